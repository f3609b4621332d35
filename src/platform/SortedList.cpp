/*
 * Finds by binary search, ignoring case, where a text goes in a sorted list, and inserts a combo
 * box entry there.
 */
#include "platform/SortedList.h"

#include <QComboBox>
#include <QStringList>

#include <algorithm>

int sortedPosition(const QStringList& entries, const QString& text) {
    const auto it =
        std::upper_bound(entries.begin(), entries.end(), text, [](const QString& t, const QString& e) {
            // upper_bound places a text after any entries equal to it ignoring case: with "Apple"
            // and "Bob", "apple" goes at 1.
            return t.compare(e, Qt::CaseInsensitive) < 0;
        });
    return int(it - entries.begin());
}

void addSorted(QComboBox* box, const QString& text, const QVariant& data) {
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    const QString shown = box->currentText();
    const int index = box->currentIndex();
    box->insertItem(sortedPosition(entries, text), text, data);
    // An insert can shift the current entry and change the box's text; an editable box gets its
    // typed text back, with no entry selected.
    if (box->isEditable() && (index < 0 || box->currentText() != shown)) {
        box->setCurrentIndex(-1);
        box->setEditText(shown);
    }
}
