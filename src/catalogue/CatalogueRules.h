#pragma once

#include "catalogue/CatalogueRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The catalogue's rules without widgets: durations, the grid rows of each record kind,
// the orders of the grids and lists, and the readings of the entry boxes.
namespace catalogue {

// No list or file built from the catalogue holds more entries.
inline constexpr int kMaxEntries = 254;

// The 33 duration texts 0:00, 0:15 ... 8:00; a text's position is its number of quarter hours.
const QStringList& durationTexts();
// The duration shown for a stored number of quarter hours: 0 shows as 0:15.
QString durationForSlots(int quarters);
// A stored number of quarter hours as the catalogue reads it: 0 is read as 1, and so stored as
// 1 at the next save.
qint16 slotsAsRead(qint16 quarters);
// The position of the first duration text equal to the text; 0 when none is.
qint16 slotsForDuration(const QString& text);

// A whole number within the range of the field; nothing for other text.
std::optional<qint16> int16Value(const QString& text);
std::optional<qint32> int32Value(const QString& text);
// The nearest whole number (halves to even) when it fits a 16-bit field.
std::optional<qint16> nearestInt16(const QString& text);
// A service charge must keep its currency text whole in its 10-character field.
bool chargeFits(const QString& text);

// Grid rows (one text per column) and the records saved from them.
QStringList serviceRow(const ServiceRecord& record);
ServiceRecord serviceFromRow(const QStringList& row);
QStringList itemRow(const InventoriedItemRecord& record);
InventoriedItemRecord itemFromRow(const QStringList& row);
QStringList customRow(const CustomItemRecord& record);
CustomItemRecord customFromRow(const QStringList& row);

// Stable ascending orders, as positions into the keys: text without regard to case, and the
// grid's generic order (numbers by value before texts, texts by character code).
QList<int> caseInsensitiveOrder(const QStringList& keys);
QList<int> genericOrder(const QStringList& keys);
bool genericLess(const QString& a, const QString& b);

// The first `count` positions of the case-insensitive order (all when count is negative).
QList<int> firstInCaseInsensitiveOrder(const QStringList& keys, int count);

// The order in which services are offered by the other forms' lists, and the order the
// catalogue's own services grid ends in. With a limit, only the services the lists offer
// are ordered: the first `limit` of the lists' order.
struct ServiceOrder {
    QList<int> lists;
    QList<int> grid;
};
ServiceOrder serviceOrder(const QList<ServiceRecord>& records, int limit = -1);

} // namespace catalogue
