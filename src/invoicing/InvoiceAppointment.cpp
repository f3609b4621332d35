/*
 * Reads and removes the files of an appointment handed over for invoicing, and lists, reads and
 * saves the default statement terms. ReadHandOver takes the key from the hand-over file and stops
 * with no appointment when the key does not have the required shape. Before reading anything, it
 * throws if any of the appointment's three files has a folder in its place. It reads the services
 * and sold items only when the appointment record itself was read.
 */
#include "invoicing/InvoiceAppointment.h"

#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/SeqFile.h"

#include <QRegularExpression>

namespace invoiceappointment {

bool isAppointmentKey(const QString& key) {
    // Anchored at both ends: "3 - 17-2" matches, but "3-17-2" and the empty string do not.
    static const QRegularExpression shape(QStringLiteral("^[0-9]+ - [0-9]+-[0-9]+$"));
    return shape.match(key).hasMatch();
}

namespace {
// A folder in a hand-over file's place cannot be read: that is the failure told, not a
// missing appointment.
void throwIfFolder(const DataStore& store, const QString& name) {
    if (store.folderExists(name)) throw DataError::folderInPlace(store.fullPath(name), false);
}
} // namespace

HandOver ReadHandOver(const DataStore& store) {
    HandOver h;
    throwIfFolder(store, scheduling::kHandOverFile);
    // A missing hand-over file reads as an empty key, which fails the shape test below and so
    // gives no appointment.
    h.key = scheduling::ReadHandOverFile(store).value_or(QString());
    if (!isAppointmentKey(h.key)) return h;
    // All three names are checked before any is read, so a folder in place of the sold-items file
    // throws even when the record itself would read.
    for (const QString& name : {scheduling::appointmentFile(h.key), scheduling::servicesFile(h.key),
                                scheduling::soldItemsFile(h.key)})
        throwIfFolder(store, name);
    std::optional<scheduling::AppointmentRecord> record = scheduling::ReadAppointmentFile(store, h.key);
    // Without a record, neither the services nor the sold items are read.
    if (!record) return h;
    h.appointment = Appointment{*record, scheduling::ReadServicesFile(store, h.key),
                                scheduling::ReadSoldItemsFile(store, h.key)};
    return h;
}

void RemoveAppointmentFiles(const DataStore& store, const QString& key) {
    store.KillIfExists(scheduling::appointmentFile(key));
    store.KillIfExists(scheduling::servicesFile(key));
    store.KillIfExists(scheduling::soldItemsFile(key));
}

} // namespace invoiceappointment

namespace statementterms {

QStringList list() {
    return {QStringLiteral("Payment due in Full upon Receipt"),
            QStringLiteral("Payment due in Full within 10 Days"),
            QStringLiteral("Payment due in Full within 15 Days"),
            QStringLiteral("Payment due in Full within 30 Days"),
            QStringLiteral("Discount 1% in 10 days, Net 15 days"),
            QStringLiteral("Discount 2% in 10 days, Net 15 days"),
            QStringLiteral("Discount 1% in 10 days, Net 20 days"),
            QStringLiteral("Discount 2% in 10 days, Net 20 days"),
            QStringLiteral("Discount 1% in 10 days, Net 30 days"),
            QStringLiteral("Discount 2% in 10 days, Net 30 days"),
            QStringLiteral(" A Discount has been Applied")};
}

std::optional<QString> read(const DataStore& store) {
    if (!store.DataFileExists(kFile)) return std::nullopt;
    // An existing file with no line reads as an empty string rather than nothing, so callers can
    // tell empty terms from a missing file.
    return SeqReader(store.read(kFile)).line().value_or(QString());
}

void save(const DataStore& store, const QString& terms) {
    store.DeleteDataFile(kFile);
    store.write(kFile, SeqWriter().line(terms).bytes());
}

} // namespace statementterms
