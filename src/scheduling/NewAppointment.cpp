/*
 * Holds the appointment form's working data in AppointmentDraft. addService raises the running
 * totals at once; removals leave them as they are until summarize rebuilds everything through
 * MakeSummary and keeps its items. serviceLines and soldItems turn the draft into file lines.
 * SaveNewAppointment stages every write in one DataChange and commits it at the end.
 * DiscardUnsavedServices clears the services file a booking left when its appointment was never
 * saved.
 */
#include "scheduling/NewAppointment.h"

#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/Formats.h"
#include "scheduling/Booking.h"
#include "scheduling/WorkSlipCounter.h"

namespace scheduling {

QStringList TypedServiceTimes() {
    QStringList times;
    // Counts 1 to 31 give 31 entries, "0:15" through "7:45".
    for (int count = 1; count <= 31; ++count)
        times << SlotsToTimeText(count);
    return times;
}

AppointmentSummary MakeSummary(const QList<ServiceRow>& services, const TypedService& typed,
                               const QList<ItemRow>& items) {
    AppointmentSummary s;
    for (const ServiceRow& row : services) {
        // A nameless row adds neither charge nor time.
        if (row.Name.isEmpty()) continue;
        s.servicesText += row.Name + QLatin1String("\r\n");
        s.TotalCost += Money::valueOf(row.Charge);
        s.SlotsNeeded += TimeTextToSlots(row.Time);
    }
    // The typed service's time counts only once its panel was accepted, while its price counts
    // whenever it has text; a text that was never added raises the cost but not the slots.
    if (typed.Added) s.SlotsNeeded += typed.Slots;
    if (!typed.Text.isEmpty()) {
        // Appended without a CR LF of its own.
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

void AppointmentDraft::addService(const ServiceRow& service) {
    Services.append(service);
    // Adding raises the totals at once; removeService does not lower them.
    TotalCost += Money::valueOf(service.Charge);
    SlotsNeeded += TimeTextToSlots(service.Time);
}

void AppointmentDraft::removeService(int index) {
    if (index >= 0 && index < Services.size()) Services.removeAt(index);
}

void AppointmentDraft::addItem(const ItemRow& item) {
    Items.append(item);
}

void AppointmentDraft::removeItem(int index) {
    // Index 0 stands for the whole list.
    if (index == 0)
        Items.clear();
    else if (index > 0 && index < Items.size())
        Items.removeAt(index);
}

AppointmentSummary AppointmentDraft::summarize(const TypedService& typed) {
    AppointmentSummary s = MakeSummary(Services, typed, Items);
    // The totals are replaced, not added to, so changes made since the last summary are counted
    // once.
    takeTotals(s);
    SummaryItems = s.Items;
    return s;
}

void AppointmentDraft::takeTotals(const AppointmentSummary& summary) {
    SlotsNeeded = summary.SlotsNeeded;
    TotalCost = summary.TotalCost;
}

void AppointmentDraft::clearTotals() {
    SlotsNeeded = 0;
    TotalCost = Money();
}

void AppointmentDraft::clear() {
    Services.clear();
    Items.clear();
    SummaryItems.clear();
    clearTotals();
    AdditionalAdded = false;
}

QList<ServiceLine> AppointmentDraft::serviceLines() const {
    QList<ServiceLine> lines;
    for (const ServiceRow& s : Services)
        if (!s.Name.isEmpty()) lines.append(ServiceLine::fromTexts(s.Name, s.Charge, s.Time));
    return lines;
}

QList<SoldItemLine> AppointmentDraft::soldItems() const {
    QList<SoldItemLine> lines;
    // With no items now, a summary's items from before are not written.
    if (Items.isEmpty()) return lines;
    for (const ItemRow& row : SummaryItems)
        lines.append({row.Quantity, row.Description, row.Price});
    return lines;
}

ItemTotal CalculateItemTotal(const QString& priceText, const QString& quantityText) {
    ItemTotal t;
    // Quantity "abc" becomes "1"; price 2.50 and quantity "3" give 7.50.
    t.Quantity = formats::isNumeric(quantityText) ? quantityText : QStringLiteral("1");
    t.Total = Money::valueOf(priceText) * Money::valueOf(t.Quantity).toDouble();
    return t;
}

void SaveNewAppointment(const DataStore& store, const NewAppointment& a) {
    const QString key = a.Record.ApptNo;
    // Every write below is only staged in the change until commit.
    DataChange change(store, appointmentChangeName(key));
    if (a.Day) SaveDaySchedule(change, store, a.Record.AppointmentDate, a.Record.Assignment, *a.Day);
    if (a.writeServices) {
        // With no catalogue service, a services file left by an unsaved booking of the key goes.
        if (a.Services.isEmpty() && !store.fileExists(appointmentFile(key))) change.remove(servicesFile(key));
        WriteServicesFile(change, key, a.Services);
    }
    WriteSoldItemsFile(change, key, a.SoldItems);
    WriteAppointmentFile(change, a.Record);
    if (a.Counter) {
        // The counter is written one past the number the key took, and its backup name is removed
        // in the same change.
        change.write(WorkSlipCounter::kFile, a.Counter->upcounted().encode());
        change.remove(DataStore::backupName(WorkSlipCounter::kFile));
    }
    change.commit();
}

void DiscardUnsavedServices(const DataStore& store, const QString& key) {
    // A saved appointment keeps its services file.
    if (store.fileExists(appointmentFile(key))) return;
    store.KillIfExists(servicesFile(key));
}

} // namespace scheduling
