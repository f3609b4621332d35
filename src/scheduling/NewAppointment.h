#pragma once

#include "core/Money.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/DaySchedule.h"
#include "scheduling/WorkSlipCounter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DataStore;

// An appointment being put together on the appointment form: its totals, its summary and
// the save of its files.
namespace scheduling {

// A row of the services grid: name, charge text and time text.
struct ServiceRow {
    QString Name;
    QString Charge;
    QString Time;
    bool operator==(const ServiceRow&) const = default;
};

// A row of the selected-items grid: quantity as typed, description, unit price text and the
// line total as currency text.
struct ItemRow {
    QString Quantity;
    QString Description;
    QString Price;
    QString Total;
    bool operator==(const ItemRow&) const = default;
};

// The times a typed service can take: "0:15", "0:30" .. "7:45"; entry i stands for i + 1
// quarter hours.
QStringList TypedServiceTimes();

// The service typed in by hand, with the customer's comments panel state.
struct TypedService {
    QString Text;       // its description
    QString costText;   // its price, as shown
    int Slots = 0;      // 0 when no time is chosen
    bool Added = false; // the panel was closed with something in it
};

struct AppointmentSummary {
    QString servicesText; // each service name and CR LF, then the typed service's text
    QList<ItemRow> Items;
    Money TotalCost;
    int SlotsNeeded = 0;
};

// The summary, totals recomputed from the rows as they stand: the services' charges and
// times, the typed service's price when it has a text and its time when it was added, and
// the items' line totals. Rows without a name (services) or quantity (items) are passed over.
AppointmentSummary MakeSummary(const QList<ServiceRow>& services, const TypedService& typed,
                               const QList<ItemRow>& items);

// The appointment being put together: the customer it is for (the current customer's fields,
// each filled to its width), the catalogue services and sales items added, in the order they
// were added, the items as the last summary showed them, its running totals and the start slot
// of its booking. The appointment form shows it, changes it at the user's actions and books and
// saves from it.
struct AppointmentDraft {
    AppointmentCustomer Customer;
    QList<ServiceRow> Services;
    QList<ItemRow> Items;
    // The items of the last summary: the sold-items file takes them as they were then.
    QList<ItemRow> SummaryItems;
    int SlotsNeeded = 0;
    Money TotalCost;
    int StartRow = 0;
    // The typed service's panel was closed with something in it: its time counts.
    bool AdditionalAdded = false;

    // A catalogue service added to the appointment: its charge and time join the totals.
    void addService(const ServiceRow& service);
    // Removes the service at `index` (none when out of range). The totals stay as they are
    // until the next summary.
    void removeService(int index);
    void addItem(const ItemRow& item);
    // Removes the item at `index` (none when out of range); the first item stands for all of
    // them, and removing it empties the list. The totals stay until the next summary.
    void removeItem(int index);
    // The summary of the services, the typed service and the items as they stand; its totals
    // replace the running ones and its items are kept for the save.
    AppointmentSummary summarize(const TypedService& typed);
    // The totals as the summary made them afresh.
    void takeTotals(const AppointmentSummary& summary);
    void clearTotals();
    // A fresh start for the same customer: the services, the items, the last summary's items,
    // the totals and the typed service's acceptance go.
    void clear();

    // The catalogue services as the services file and the booking take them (those with a name).
    QList<ServiceLine> serviceLines() const;
    // The sold items a save writes: the last summary's, when the appointment has items at all.
    QList<SoldItemLine> soldItems() const;
};

// "Calculate": a quantity that is not a number becomes "1"; the total is the price times it.
struct ItemTotal {
    QString Quantity;
    Money Total;
};
ItemTotal CalculateItemTotal(const QString& priceText, const QString& quantityText);

// Everything a save writes for a new appointment.
struct NewAppointment {
    AppointmentRecord Record;
    // Unscheduled saves write the services file here; a booking has written it already.
    bool writeServices = false;
    QList<ServiceLine> Services;
    QList<SoldItemLine> SoldItems;
    // Scheduled: the whole day of Record.AppointmentDate at point of service Record.Assignment.
    std::optional<DaySchedule> Day;
    // The work-slip counter whose number the key took: saved upcounted with the appointment.
    std::optional<WorkSlipCounter> Counter;
};

// Writes the day schedule (making its folders), the services and sold-items files, the
// appointment record and the upcounted work-slip counter as one change: when a write fails or
// the program is ended midway, none of them is changed (see DataChange), so no record without
// its booked slots and no booked slots without their record are ever left. A failure is passed
// on as DataError.
void SaveNewAppointment(const DataStore& store, const NewAppointment& appointment);

// Removes the services file of a key that has no appointment record: what a booking leaves
// when its appointment is never saved.
void DiscardUnsavedServices(const DataStore& store, const QString& key);

} // namespace scheduling
