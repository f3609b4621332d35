#include "invoicing/InvoiceAppointment.h"

#include "core/DataStore.h"
#include "core/SeqFile.h"

#include <QRegularExpression>

namespace invoiceappointment {

bool isAppointmentKey(const QString& key) {
    static const QRegularExpression shape(QStringLiteral("^[0-9]+ - [0-9]+-[0-9]+$"));
    return shape.match(key).hasMatch();
}

HandOver ReadHandOver(const DataStore& store) {
    HandOver h;
    h.key = scheduling::ReadHandOverFile(store).value_or(QString());
    if (!isAppointmentKey(h.key)) return h;
    std::optional<scheduling::AppointmentRecord> record = scheduling::ReadAppointmentFile(store, h.key);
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
    return SeqReader(store.read(kFile)).line().value_or(QString());
}

void save(const DataStore& store, const QString& terms) {
    store.DeleteDataFile(kFile);
    store.write(kFile, SeqWriter().line(terms).bytes());
}

} // namespace statementterms
