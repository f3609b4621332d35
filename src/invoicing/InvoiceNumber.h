#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

class DataStore;

// Invoice numbers: the year and a counter, YYYYNNNN. "/VNInvoiceNo.txt" holds the number the
// next invoice is to get, as one plain number on one line.
namespace invoicenumber {

inline const QString kFile = QStringLiteral("/VNInvoiceNo.txt");
// The largest number an invoice may carry: the counter must still hold the number after it.
inline constexpr qint32 kLargest = 2147483646;

// The next number from the counter file's bytes (nothing: no file) in the given year: a missing
// file starts the year at 0001, a value of 0 or no number at 0000 (a negative number, or one
// the file was cut within, is no number); a number whose first four characters read lower, as
// text, than the year restarts at the year's 0001.
qint32 next(const std::optional<QByteArray>& file, int year);

QByteArray encode(qint32 number);
// Rewrites the counter file with the number; the old file and its backup copy go first.
void save(const DataStore& store, qint32 number);
// Derives the next number from the file, writes it back at once and returns it.
qint32 load(const DataStore& store, int year);

// A number typed or pasted into the number box: digits only, no leading zero, at most
// kLargest. Nothing for anything else.
std::optional<qint32> typed(const QString& text);

// The file of a posted invoice (completedinvoice::fileName), where the number box looks for it.
QString completedFile(const QString& number);

} // namespace invoicenumber
