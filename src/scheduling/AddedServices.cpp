#include "scheduling/AddedServices.h"

#include "core/DataStore.h"

namespace scheduling {

std::optional<AppointmentRecord> AddServicesToAppointment(const DataStore& store, const QString& key,
                                                          const QList<ServiceLine>& added) {
    std::optional<AppointmentRecord> rec = ReadAppointmentFile(store, key);
    if (!rec) return std::nullopt;
    // The existence test puts a lost services file back from its backup copy before appending.
    store.DataFileExists(servicesFile(key));
    if (!added.isEmpty()) store.append(servicesFile(key), encodeServices(added));
    for (const ServiceLine& s : added)
        rec->TotalSlots += s.Slots;
    store.write(appointmentFile(key), rec->encode(true));
    return rec;
}

} // namespace scheduling
