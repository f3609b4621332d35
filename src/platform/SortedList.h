#pragma once

#include <QStringList>
#include <QVariant>

class QComboBox;

// Lists that keep themselves sorted regardless of case.

// Where a sorted list takes a new entry: after every entry not above it, ignoring case.
int sortedPosition(const QStringList& entries, const QString& text);

// Adds an entry to a list that keeps itself sorted regardless of case, without changing the
// text of its box.
void addSorted(QComboBox* box, const QString& text, const QVariant& data = {});
