#include "scheduling/NewAppointment.h"

#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/Formats.h"
#include "scheduling/Booking.h"

namespace scheduling {

QStringList TypedServiceTimes() {
    QStringList times;
    for (int count = 1; count <= 31; ++count)
        times << SlotsToTimeText(count);
    return times;
}

AppointmentSummary MakeSummary(const QList<ServiceRow>& services, const TypedService& typed,
                               const QList<ItemRow>& items) {
    AppointmentSummary s;
    for (const ServiceRow& row : services) {
        if (row.Name.isEmpty()) continue;
        s.servicesText += row.Name + QLatin1String("\r\n");
        s.TotalCost += Money::valueOf(row.Charge);
        s.SlotsNeeded += TimeTextToSlots(row.Time);
    }
    if (typed.Added) s.SlotsNeeded += typed.Slots;
    if (!typed.Text.isEmpty()) {
        s.servicesText += typed.Text;
        s.TotalCost += Money::valueOf(typed.costText);
    }
    for (const ItemRow& row : items) {
        if (row.Quantity.isEmpty()) continue;
        s.Items.append(row);
        s.TotalCost += Money::valueOf(row.Total);
    }
    return s;
}

ItemTotal CalculateItemTotal(const QString& priceText, const QString& quantityText) {
    ItemTotal t;
    t.Quantity = formats::isNumeric(quantityText) ? quantityText : QStringLiteral("1");
    t.Total = Money::valueOf(priceText) * Money::valueOf(t.Quantity).toDouble();
    return t;
}

void SaveNewAppointment(const DataStore& store, const NewAppointment& a) {
    const QString key = a.Record.ApptNo;
    std::optional<QByteArray> dayBefore;
    bool dayWritten = false;
    bool itemsWritten = false;
    try {
        if (a.Day) {
            const QString dayFile = dayScheduleFile(a.Record.AppointmentDate, a.Record.Assignment);
            dayBefore = store.readIfExists(dayFile);
            SaveDaySchedule(store, a.Record.AppointmentDate, a.Record.Assignment, *a.Day);
            dayWritten = true;
        }
        if (a.writeServices) {
            if (a.Services.isEmpty()) DiscardUnsavedServices(store, key);
            WriteServicesFile(store, key, a.Services);
        }
        WriteSoldItemsFile(store, key, a.SoldItems);
        itemsWritten = !a.SoldItems.isEmpty();
        WriteAppointmentFile(store, a.Record);
    } catch (const DataError&) {
        // Undo what this save wrote; a failure here leaves the first error to report.
        try {
            if (itemsWritten) store.KillIfExists(soldItemsFile(key));
            if (dayWritten) {
                const QString dayFile = dayScheduleFile(a.Record.AppointmentDate, a.Record.Assignment);
                if (dayBefore)
                    store.write(dayFile, *dayBefore);
                else
                    store.KillIfExists(dayFile);
            }
        } catch (const DataError&) {
        }
        throw;
    }
}

void DiscardUnsavedServices(const DataStore& store, const QString& key) {
    if (store.fileExists(appointmentFile(key))) return;
    store.KillIfExists(servicesFile(key));
}

} // namespace scheduling
