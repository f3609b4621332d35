#include "scheduling/AddedServices.h"

#include "core/DataStore.h"

namespace scheduling {

std::optional<AppointmentRecord> AddServicesToAppointment(const DataStore& store, const QString& key,
                                                          const QList<ServiceLine>& added) {
    std::optional<AppointmentRecord> rec = ReadAppointmentFile(store, key);
    if (!rec) return std::nullopt;
    // The existence test puts a lost services file back from its backup copy before appending.
    store.DataFileExists(servicesFile(key));
    // The services and the raised total are one change: never one without the other.
    DataChange change(store, appointmentChangeName(key));
    if (!added.isEmpty()) change.append(servicesFile(key), encodeServices(added));
    // The new slots join the record's own total, which keeps a typed service's slots (the
    // services file never holds them). The total stops at the most a record holds.
    for (const ServiceLine& s : added)
        rec->TotalSlots = qBound(0, rec->TotalSlots + s.Slots, int(AppointmentRecord::kMaxTotalSlots));
    WriteAppointmentFile(change, *rec, true);
    change.commit();
    return rec;
}

} // namespace scheduling
