#pragma once

#include "scheduling/AppointmentFiles.h"
#include "scheduling/DaySchedule.h"

#include <QList>
#include <QString>

#include <optional>

// Booking an appointment into a day schedule: durations in slots, the checks of a start slot
// and the slot texts a booking writes.
namespace scheduling {

inline const QString kMsgAlreadyScheduled = QStringLiteral("Event has already been Scheduled");
inline const QString kMsgSelectServices = QStringLiteral("Select Services before Scheduling");
inline const QString kMsgNoTimeRemaining =
    QStringLiteral("Not enough Time remaining this day for this assignment");
inline const QString kMsgNotContiguous = QStringLiteral("Not enough contiguous Time Slots to Schedule Here");
inline const QString kMsgChangeAfterBooking =
    QStringLiteral("Event has already been Scheduled\nSelect a Different Date before changing the Services");
// Marks the booked slots that carry no service text of their own.
inline const QString kScheduledFiller = QStringLiteral("   ------Scheduled------");

// Slots of a time text "h:mm": 4 per hour of the first digit ("0:" none) plus 1, 2 or 3 for a
// text ending ":15", ":30" or ":45". "1:30" gives 6, "8:00" 32, "" 0.
int TimeTextToSlots(const QString& timeText);
// Hours, a colon and ":00", ":15", ":30" or ":45": 5 slots read "1:15", 0 "0:00".
QString SlotsToTimeText(int count);

// True when the count slots from start on all exist and are free.
bool CheckContiguous(const DaySchedule& day, int startRow, int slotCount);

// A refused booking: the message (an OK box with the application's title) and a beep, which
// sounds only when alarms are on, either before or after the message.
struct BookingRefusal {
    enum class Beep { BeforeMessage, AfterMessage };
    QString text;
    Beep beep = Beep::AfterMessage;
    bool operator==(const BookingRefusal&) const = default;
};

// Whether an appointment of slotCount slots fits from startRow on: it must end by slot 47 and
// all its slots must be free.
std::optional<BookingRefusal> CheckSlotFits(const DaySchedule& day, int startRow, int slotCount);
// The checks of a click on the appointment form's day grid, in their order: already booked,
// nothing to book, then CheckSlotFits.
std::optional<BookingRefusal> CheckBooking(bool eventScheduled, int slotsNeeded, const DaySchedule& day,
                                           int startRow);

// Adding a service or making the summary again once the appointment is booked: refused, for
// the booking has placed the day's rows, written the services file and fixed the total the
// save stores. "Select a Different Date" drops the booking, and the change can be made.
std::optional<BookingRefusal> CheckAppointmentChange(bool eventScheduled);

// A service to place in the schedule: its description and slots.
struct BookedService {
    QString description;
    int count = 0;
};

// The day with a booking of slotCount slots from startRow written in: each service in turn
// (one slot: the name, a blank and the description; more: the name, then the description in
// each further slot), then the typed service the same way, then the filler in every slot of
// the booking left over; a slot whose text would be blank gets the filler too. Nothing is written outside
// startRow .. startRow + slotCount - 1, which the caller has checked free; a service that does not fit is cut
// short there, and a service of no slots is passed over.
DaySchedule PlaceBooking(DaySchedule day, int startRow, int slotCount, const QList<BookedService>& services,
                         const QString& customerName);
// The services of a services file followed by the typed service when it has slots.
QList<BookedService> BookedServices(const QList<ServiceLine>& services, const QString& typedService,
                                    int typedSlots);

} // namespace scheduling
