#pragma once

#include "customers/CustomerRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The lists the customer form builds from the customer file, and its record navigation.
namespace customerlists {

// The navigation buttons of the customer form (cmdNav), by index.
enum NavButton {
    FirstButton = 0,
    PreviousButton = 1,
    NextButton = 2,
    LastButton = 3,
    QuarterButton = 4,       // a quarter into the file
    ThreeQuartersButton = 5, // three quarters into the file
    HalfButton = 6,          // half way into the file
};
// The record a navigation button goes to; nothing when the button does not move.
std::optional<qint64> navTarget(int button, qint64 current, qint64 count);

struct AccountEntry {
    QString name;
    qint64 record = 0;
};
struct AccountList {
    QList<AccountEntry> accounts; // sorted by name without regard to case
    QStringList cities;           // the distinct trimmed cities, in the order met
};
// The account list and service cities of the first `count` records of the file's bytes.
AccountList buildAccountList(const QByteArray& file, qint64 count);

// The search options (optSearch), by index: the field each of the nine option buttons searches;
// kListAll lists all.
enum SearchOption {
    ByBusinessName = 0,
    ByAddress1 = 1,
    ByAddress2 = 2,
    ByCity = 3,
    ByState = 4,
    ByZip = 5,
    ByTelephone = 6,
    ByLastName = 7,
    ByAccountNumber = 8,
};
inline constexpr int kListAll = 10;
QString searchField(const CustomerRecord& record, int option);

struct FoundRow {
    QString name;
    QString telephone;
    qint64 record = 0;
};
// The records among the first `count` whose option field, trimmed and upper-cased, holds the
// criteria (option kListAll: every record), in file order.
QList<FoundRow> search(const QByteArray& file, qint64 count, int option, const QString& criteria);

} // namespace customerlists
