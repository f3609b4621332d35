/*
 * Works out which slots of a day belong to an appointment's booking, and writes bookings, moves
 * and removals. OtherStartSlots collects where the other bookings of the same day and point of
 * service begin. RemovalRange then cuts the appointment's own span short of those starts, and
 * BookedRows cuts it again at the first free slot. DayWithoutOwnBooking empties that span from the
 * day as loaded from its file. SaveBooking and UnscheduleAppointment start from that day and put
 * their day writes and the record into one DataChange, committed last.
 */
#include "scheduling/Rescheduling.h"

#include "core/DataError.h"
#include "core/DataStore.h"

namespace scheduling {

namespace {

// A record that holds rows of its day. One without slots (no services) holds none, even when
// it starts where another booking lies.
bool isBooked(const AppointmentRecord& r) {
    // A start slot must be 1 to kSlots - 1 here, while HoldsBooking also accepts kSlots itself.
    return (r.Status == kStatusScheduled || r.Status == kStatusInvoiced) && r.TotalSlots >= 1 &&
           r.StartRow >= 1 && r.StartRow <= DaySchedule::kSlots - 1;
}

// The day is taken by value and the cleared copy is returned; an empty range (last < first) clears
// nothing.
DaySchedule emptied(DaySchedule day, const SlotRange& range) {
    for (int n = range.first; n <= range.last; ++n)
        day.setSlot(n, QString());
    return day;
}

} // namespace

bool HoldsBooking(const AppointmentRecord& a) {
    return a.Status == kStatusScheduled && a.StartRow >= 1 && a.StartRow <= DaySchedule::kSlots;
}

QList<int> OtherStartSlots(const QList<ListedAppointment>& all, const AppointmentRecord& a) {
    QList<int> starts;
    for (const ListedAppointment& l : all) {
        const AppointmentRecord& r = l.record;
        if (r.ApptNo != a.ApptNo && r.Assignment == a.Assignment && r.AppointmentDate == a.AppointmentDate &&
            isBooked(r))
            starts.append(r.StartRow);
    }
    return starts;
}

SlotRange RemovalRange(const AppointmentRecord& a, const QList<int>& otherStarts) {
    if (!HoldsBooking(a) || a.TotalSlots < 1) return {};
    // The span is clipped at the last slot of the day: with kSlots 48, a start of 46 with 5 slots
    // gives 46..48.
    SlotRange range{a.StartRow, qMin(a.StartRow + a.TotalSlots - 1, int(DaySchedule::kSlots))};
    // Each start inside the span pulls its end to just before that start, so the nearest later
    // start wins. For 10..15 with starts 13 and 11, the span ends at 10. A start equal to the
    // first slot leaves the span empty.
    for (int start : otherStarts)
        if (start >= range.first && start <= range.last) range.last = start - 1;
    return range;
}

SlotRange BookedRows(const DaySchedule& day, const SlotRange& range) {
    // The span starts empty (last = first - 1) and grows one occupied slot at a time. For a range
    // of 10..12 with slot 11 free it gives 10..10; with slot 10 free it stays empty.
    SlotRange held{range.first, range.first - 1};
    while (held.last < range.last && !day.isFree(held.last + 1))
        ++held.last;
    return held;
}

DaySchedule DayWithoutOwnBooking(const DataStore& store, const AppointmentRecord& a, const QDate& date,
                                 const QList<ListedAppointment>& all) {
    DaySchedule day = LoadDaySchedule(store, date, a.Assignment);
    // The day is only emptied when the booking lies on this date; any other date comes back
    // exactly as its file holds it.
    if (HoldsBooking(a) && a.AppointmentDate == date)
        day = emptied(day, BookedRows(day, RemovalRange(a, OtherStartSlots(all, a))));
    return day;
}

std::optional<BookingRefusal> SaveBooking(const DataStore& store, const AppointmentRecord& a,
                                          const QDate& date, int startRow, const QStringList& rows) {
    const int pointOfService = a.Assignment;
    // The records are read once, so the new day and the old day are both emptied against the same
    // list of other bookings.
    const QList<ListedAppointment> all = LoadAppointmentRecords(store);
    DaySchedule day = DayWithoutOwnBooking(store, a, date, all);
    // The fit is checked on the day without the appointment's old booking, so a booking can move
    // into slots it already held. A refusal returns before any DataChange exists, so nothing is
    // written.
    if (auto refusal = CheckSlotFits(day, startRow, a.TotalSlots)) return refusal;
    // At most TotalSlots rows are written; any extra rows are ignored.
    for (int i = 0; i < rows.size() && i < a.TotalSlots; ++i)
        day.setSlot(startRow + i, rows[i]);

    // A booking is only treated as moved when it is held on another date. On the same date, the
    // day written above already lacks the old booking, so one write covers both.
    const bool moved = HoldsBooking(a) && a.AppointmentDate != date;
    const QString newFile = dayScheduleFile(date, pointOfService);
    const QString oldFile = moved ? dayScheduleFile(a.AppointmentDate, pointOfService) : QString();
    // Every field except status, date and start slot is copied from the record as passed in.
    AppointmentRecord record = a;
    record.Status = kStatusScheduled;
    record.AppointmentDate = date;
    record.StartRow = startRow;

    DataChange change(store, appointmentChangeName(a.ApptNo));
    SaveDaySchedule(change, store, date, pointOfService, day);
    if (moved && store.DataFileExists(oldFile))
        SaveDaySchedule(change, store, a.AppointmentDate, pointOfService,
                        DayWithoutOwnBooking(store, a, a.AppointmentDate, all));
    WriteAppointmentFile(change, record);
    // Nothing becomes final before this commit, after the day or days and the record have all been
    // written.
    change.commit();
    return std::nullopt;
}

void UnscheduleAppointment(const DataStore& store, const AppointmentRecord& a) {
    DataChange change(store, appointmentChangeName(a.ApptNo));
    // A day file is only rewritten when the record holds a booking and that day's file exists.
    if (HoldsBooking(a) && store.DataFileExists(dayScheduleFile(a.AppointmentDate, a.Assignment)))
        SaveDaySchedule(change, store, a.AppointmentDate, a.Assignment,
                        DayWithoutOwnBooking(store, a, a.AppointmentDate, LoadAppointmentRecords(store)));
    AppointmentRecord unscheduled = a;
    unscheduled.Status = kStatusUnscheduled;
    // With start slot 0, HoldsBooking is false for the rewritten record, so no later removal looks
    // for its slots.
    unscheduled.StartRow = 0;
    WriteAppointmentFile(change, unscheduled);
    change.commit();
}

} // namespace scheduling
