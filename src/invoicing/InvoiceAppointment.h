#pragma once

#include "printing/InvoicePrint.h"
#include "scheduling/AppointmentFiles.h"

#include <QList>
#include <QString>

#include <optional>

class DataStore;

// The appointment an invoice is made from: the key in the hand-over file, its record, its
// services and its sold items.
namespace invoiceappointment {

struct Appointment {
    scheduling::AppointmentRecord record;
    QList<scheduling::ServiceLine> services;
    QList<scheduling::SoldItemLine> soldItems;
};

struct HandOver {
    // The key the hand-over file names; empty when there is no hand-over file or key.
    QString key;
    // Nothing when the key has not the key's shape or its appointment is missing or unreadable.
    std::optional<Appointment> appointment;
};

// A key names files: "<point of service> - <day>-<counter>", digits only.
bool isAppointmentKey(const QString& key);

// Reads the hand-over file and the appointment it names. Throws DataError naming the file that
// cannot be read (a damaged record is told to the store and reads as none).
HandOver ReadHandOver(const DataStore& store);

// Deletes the appointment's record, services file and sold-items file, in this order, each
// when present; backup copies and the hand-over file stay.
void RemoveAppointmentFiles(const DataStore& store, const QString& key);

} // namespace invoiceappointment

// "/StatementTerms.txt": the default payment terms, one plain line, which the invoice prints.
namespace statementterms {
inline const QString& kFile = printing::kStatementTermsFile;
// The eleven terms offered, in list order.
QStringList list();
// The first line of the file; nothing when the file is missing.
std::optional<QString> read(const DataStore& store);
// Deletes the file and its backup copy, then writes the text as its one line.
void save(const DataStore& store, const QString& terms);
} // namespace statementterms
