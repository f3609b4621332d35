#pragma once

#include "scheduling/AppointmentFiles.h"
#include "scheduling/Booking.h"
#include "scheduling/DaySchedule.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <optional>

class DataStore;

// Scheduling, moving and removing the booking of an appointment that is on file.
namespace scheduling {

// Slots first to last of a day; empty when last < first.
struct SlotRange {
    int first = 1;
    int last = 0;
    bool isEmpty() const { return last < first; }
    bool contains(int slot) const { return slot >= first && slot <= last; }
    bool operator==(const SlotRange&) const = default;
};

// True for a "Scheduled" record whose start slot is a slot of the day.
bool HoldsBooking(const AppointmentRecord& appointment);

// The start slots (1 to 47) of the other appointments booked in the same day and point of
// service as the appointment: "Scheduled" or "Invoiced" records of its date and point of
// service, other keys, that hold at least one slot.
QList<int> OtherStartSlots(const QList<ListedAppointment>& all, const AppointmentRecord& appointment);

// The slots a removal of the appointment's booking empties: from its start slot for its total
// of slots (line 5, which services added later can raise above what was booked), within 1 to
// 48, and never from the start slot of another appointment that begins at or after its own.
// Empty when it holds no booking.
SlotRange RemovalRange(const AppointmentRecord& appointment, const QList<int>& otherStarts);

// The rows of the range a booking still holds in the day: from the range's first slot up to
// the first free slot. A booking fills every slot it takes, so a slot past a free one holds
// another booking's text (one whose record is gone, say): it is not the appointment's own.
SlotRange BookedRows(const DaySchedule& day, const SlotRange& range);

// The day of a date at the appointment's point of service as its file holds it, less the
// appointment's own booking when that lies in this day (its RemovalRange, cut to BookedRows);
// allAppointments names the other bookings a removal must leave alone.
DaySchedule DayWithoutOwnBooking(const DataStore& store, const AppointmentRecord& appointment,
                                 const QDate& date, const QList<ListedAppointment>& allAppointments);

// Books the appointment at startRow of date, rows being the texts of its booking
// (BookingRows). The day is read from its file at this moment, less the appointment's old
// booking when it is that day, and the range is checked free again: a refusal writes nothing.
// Otherwise one change writes the new day, the old day without the old booking (one write
// when it is the same day; none when the old day has no file) and the record as "Scheduled"
// with the new date and start slot, all other lines as read: all of them or, when a write
// fails or the program is ended midway, none (a failure is passed on as DataError).
std::optional<BookingRefusal> SaveBooking(const DataStore& store, const AppointmentRecord& appointment,
                                          const QDate& date, int startRow, const QStringList& rows);

// Both as one change: the booking emptied from its day (when that file exists) and the record
// rewritten "Unscheduled" with start slot 0. All or nothing; a failure throws DataError.
void UnscheduleAppointment(const DataStore& store, const AppointmentRecord& appointment);

} // namespace scheduling
