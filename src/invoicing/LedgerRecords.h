#pragma once

// The record layouts of the ledger files that posting appends to, and the sales journal's
// reading and range deletion. Each record is fixed-length (see core/Record.h); text fields
// are Windows-1252, filled with blanks or cut to their width.

#include "core/Money.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class DataStore;

namespace ledger {

// Account files ("/VNActiveAccounts/<account>.txt") and "/VKPaymentRecords.txt".
struct AccountEntry {
    static constexpr int kLength = 155;
    static constexpr int kAmountWidth = 10;
    QString name;        // 45
    QString account;     // 25, as handed in (not trimmed)
    QString date;        // 15, short date text
    QString description; // 60
    QString amount;      // 10, currency text
    QByteArray encode() const;
    static AccountEntry decode(const QByteArray& record);
};

// "/AssociateJournal.txt": one record per invoice of an associate sales business.
struct JournalRecord {
    static constexpr int kLength = 115;
    static constexpr int kCustomerWidth = 30, kInvoiceWidth = 20, kAssociateWidth = 25;
    QString customer;  // 30
    QString invoice;   // 20
    QDate date;        // 8-byte day number
    QString associate; // 25
    Money subtotal;
    Money tax;
    Money discount;
    Money total;
    QByteArray encode() const;
    static JournalRecord decode(const QByteArray& record);
};

// "/TaxRecords.txt".
struct TaxRecord {
    static constexpr int kLength = 75;
    static constexpr int kAmountWidth = 10;
    QString heading;       // 20
    QString date;          // 15, short date text
    QString invoiceNumber; // 30
    QString amount;        // 10, plain decimal text (see taxAmountText)
    QByteArray encode() const;
    static TaxRecord decode(const QByteArray& record);
};

// "/SoldItems.txt".
struct SoldItemRecord {
    static constexpr int kLength = 90;
    QString description;   // 60
    QDate saleDate;        // 8-byte day number
    QString invoiceNumber; // 20
    qint16 quantity = 0;
    QByteArray encode() const;
    static SoldItemRecord decode(const QByteArray& record);
};

inline const QString kPaymentRecords = QStringLiteral("/VKPaymentRecords.txt");
inline const QString kJournal = QStringLiteral("/AssociateJournal.txt");
inline const QString kTaxRecords = QStringLiteral("/TaxRecords.txt");
inline const QString kSoldItems = QStringLiteral("/SoldItems.txt");
inline const QString kJournalTemp = QStringLiteral("/TempFile.txt");
// The customer's account file, where the customer files name it ("/VNActiveAccounts/<trimmed
// account>.txt").
QString accountFile(const QString& account);

// A tax amount as the tax records store it: no symbol, no grouping, no trailing zeros.
QString taxAmountText(Money amount);

// A point-of-service name as the journal gives it back: Windows-1252, cut to 25, trimmed.
QString storedAssociate(const QString& name);

// The journal as the sales list shows it: each record dated from `from` to `to` (of the point of
// service `associate`, as stored, or of all when there is none) appended to `cells` as seven
// texts: invoice, date, customer, subtotal, discount, tax, total less discount. Returns the
// sums of those records. A journal of years is read in one pass: names, days and amounts that
// recur are written once and shared by the rows that show them.
struct JournalSums {
    Money subtotal, discount, tax, total;
};
JournalSums listJournal(const DataStore& store, const QDate& from, const QDate& to,
                        const std::optional<QString>& associate, std::vector<QString>& cells);

// Removes the journal records dated from `from` to `to` (both included): the journal is
// replaced in one step, then its backup copy is refreshed. Returns the number of records
// kept; throws DataError when the journal could not be replaced (the old one stays) or
// the backup could not be made (the new journal stays).
qint64 deleteJournalRange(const DataStore& store, const QDate& from, const QDate& to);

} // namespace ledger
