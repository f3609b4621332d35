#pragma once

// The completed-invoice file "/CompletedInvoices/<number>.txt": one per posted invoice,
// written by posting and read by the completed-invoice list.
//
//   1-5    plain: number, account, sold-to name, invoice date (short date), grand total
//   6-11   one quoted item each: bill-to name, address, apartment, city, state, zip
//   12-17  the ship-to block, the same six again
//   18-23  plain: ship via, ship date, number, account, reference, attention
//   24     plain: n, the number of invoice lines
//   then   six plain lines per invoice line: units, description, date, unit price,
//          amount, taxable flag
//   last   seven quoted items: sub-total, tax, second tax, grand total, shipping,
//          handling, discount
//
// A plain line is read back whole: its commas and quotes belong to its text.

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <array>

namespace completedinvoice {

using Address = std::array<QString, 6>;
using Line = std::array<QString, 6>;

struct Invoice {
    // Lines 1-5, what the list shows.
    QString number, account, soldTo, date, grandTotal;
    Address billTo, shipTo;
    QString shipVia, shipDate, headerNumber, headerAccount, reference, attention;
    QList<Line> lines;
    std::array<QString, 7> totals;
};

inline const QString kFolder = QStringLiteral("/CompletedInvoices");
QString fileName(const QString& number); // "/CompletedInvoices/<number>.txt"

QByteArray write(const Invoice& invoice);

// What a file gave when read: `badLine` is 0 when it read in full, otherwise the number
// of the first line that is missing or not in the file's form.
struct Read {
    Invoice invoice;
    int badLine = 0;
};

// The whole file; the list lines are not checked beyond being there.
Read read(const QByteArray& bytes);

// What the completed-invoice list shows of one file: lines 1-5, and `badLine` as read() gives
// it for the whole file.
struct Listed {
    QString number, account, soldTo, date, grandTotal;
    int badLine = 0;
};

// Reads the files of one listing: each file is checked in full as read() checks it, but only
// lines 1-5 are decoded, and a total's text already found to be an amount (or not) is not
// parsed again. For one pass over the folder: the amounts are read in the locale of the time.
class ListReader {
  public:
    Listed read(const QByteArray& bytes);

  private:
    bool isAmount(QByteArrayView text);
    QHash<QByteArray, bool> m_amounts;
};

// The sort key of an invoice date: the year, then the day of the year plus 100
// (5 Jan 2017: "2017105"); empty for an invalid date.
QString dateKey(const QDate& date);

} // namespace completedinvoice
