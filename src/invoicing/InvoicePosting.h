#pragma once

// Posting a printed invoice: the sold items, the associate sales journal, the account file,
// the payment records, the completed-invoice file, the stock counts, the tax records, the
// next invoice number and the appointment's status, made in one change of the data folder
// (all of it or nothing).

#include "core/Money.h"
#include "invoicing/InvoiceDocument.h"
#include "scheduling/AppointmentFiles.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class DataStore;

namespace posting {

// What posting reads besides the invoice: the settings and the catalogue in force, and today.
struct Context {
    bool associateSales = false;
    QString taxHeading1, taxHeading2;
    QStringList itemNames; // inventoried then custom item names, as the catalogue lists them
    QDate today;
    // The appointment the invoice is made from, as it was read. Its file, while there, is
    // written back with the status "Invoiced" in the posting's own change: a posted appointment
    // never stays "Scheduled", and a second invoice of it asks first. Nothing for none.
    std::optional<scheduling::AppointmentRecord> appointment;
};

// An amount as an account entry stores it in its 10 characters: the text itself, or without
// its digit grouping when that is too long; nothing when even that does not fit.
std::optional<QString> entryAmount(const QString& text);

// The units of a line as a whole number (halves to even); nothing for text that is no number
// or lies outside 16 bits. Empty units give 0.
std::optional<qint16> unitsOf(const QString& units);

// Why the invoice cannot be posted (empty: it can). Checked before anything is printed.
QString refusal(const DataStore& store, const InvoiceDocument& invoice);

struct Result {
    qint32 number = 0;
    QStringList lowStock; // item names whose stock fell below zero (set to zero)
};

// Posts the invoice; throws DataError naming the file, with every file as it was, when it
// cannot. The invoice must have passed refusal(). The totals posted are the summary's.
Result post(const DataStore& store, const InvoiceDocument& invoice, const Context& context);

// "Item <name> may be low in Inventory"
QString lowStockMessage(const QString& item);

} // namespace posting
