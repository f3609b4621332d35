#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

// The entries of a list as the user sees them.
inline QStringList entries(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}
inline QStringList entries(const QListWidget* w) {
    QStringList l;
    for (int i = 0; i < w->count(); ++i)
        l << w->item(i)->text();
    return l;
}
