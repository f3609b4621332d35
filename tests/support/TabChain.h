#pragma once

#include <QStringList>
#include <QWidget>

// The object names Tab reaches from `first` (itself included), at most `steps` of them, walking
// the focus chain as Tab does: visible, enabled controls that take focus by Tab and pass it to
// no other. An unnamed inner control (the box of an editable list, the bar of a tab control) goes
// by its parent's name.
inline QStringList tabChain(QWidget* window, QWidget* first, int steps) {
    auto reachable = [window](QWidget* w) {
        return w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
               !w->focusProxy();
    };
    auto name = [](QWidget* w) {
        const bool inner = w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"));
        return inner && w->parentWidget() ? w->parentWidget()->objectName() : w->objectName();
    };
    QStringList names;
    QWidget* w = first;
    while (w->focusProxy())
        w = w->focusProxy();
    QWidget* const start = w;
    while (names.size() < steps) {
        names << name(w);
        do
            w = w->nextInFocusChain();
        while (w != start && !reachable(w));
        if (w == start) break;
    }
    return names;
}
