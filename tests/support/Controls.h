#pragma once

// Reaches a form's controls the way the program names them: by object name. A control array's
// element is named "name(index)". A name the form does not have ends the test program with a
// message that names it.

#include "platform/Form.h"

#include <QList>
#include <QObject>
#include <QRegularExpression>

#include <algorithm>

template <class W> W* control(const QObject& form, const QString& name) {
    W* found = form.findChild<W*>(name);
    if (!found)
        qFatal("%s has no %s named \"%s\"", qPrintable(form.objectName()), W::staticMetaObject.className(),
               qPrintable(name));
    return found;
}

template <class W> W* control(const QObject* form, const QString& name) {
    return control<W>(*form, name);
}

template <class W> W* control(const QObject& form, const QString& name, int index) {
    return control<W>(form, controlName(name, index));
}

template <class W> W* control(const QObject* form, const QString& name, int index) {
    return control<W>(*form, controlName(name, index));
}

// Every element of a control array, in the order of their indices.
template <class W> QList<W*> controls(const QObject& form, const QString& name) {
    const QRegularExpression element(QRegularExpression::anchoredPattern(QRegularExpression::escape(name) +
                                                                         QStringLiteral("\\((\\d+)\\)")));
    QList<std::pair<int, W*>> found;
    for (W* w : form.findChildren<W*>(element))
        found.append({element.match(w->objectName()).captured(1).toInt(), w});
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (found.isEmpty())
        qFatal("%s has no %s array named \"%s\"", qPrintable(form.objectName()),
               W::staticMetaObject.className(), qPrintable(name));
    QList<W*> elements;
    for (const auto& [index, w] : found)
        elements.append(w);
    return elements;
}

template <class W> QList<W*> controls(const QObject* form, const QString& name) {
    return controls<W>(*form, name);
}
