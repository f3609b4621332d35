/*
 * Converts durations between "h:mm" time texts and quarter-hour slot counts, checks whether a
 * booking can start at a row of a DaySchedule, and writes a booking's texts into a copy of the
 * day. CheckBooking runs the form's own refusals first and then hands over to CheckSlotFits, which
 * uses CheckContiguous; each refusal carries its message and whether its beep comes before or
 * after it. PlaceBooking takes the list BookedServices builds (catalogue services, then the typed
 * service) and returns the changed day, so the caller must have checked the fit before placing.
 */
#include "scheduling/Booking.h"

namespace scheduling {

int TimeTextToSlots(const QString& timeText) {
    int quarters = 0;
    // Any other ending, such as ":00" or ":20", adds no quarters.
    if (timeText.endsWith(QLatin1String(":15")))
        quarters = 1;
    else if (timeText.endsWith(QLatin1String(":30")))
        quarters = 2;
    else if (timeText.endsWith(QLatin1String(":45")))
        quarters = 3;
    if (timeText.startsWith(QLatin1String("0:"))) return quarters;
    // Only the first character counts as the hour; the catalogue's times stay below 10 hours.
    const int hour = !timeText.isEmpty() && timeText[0].isDigit() ? timeText[0].digitValue() : 0;
    // "2:45" gives 3 + 4 * 2 = 11 slots.
    return quarters + 4 * hour;
}

QString SlotsToTimeText(int count) {
    static const char* const minutes[] = {":00", ":15", ":30", ":45"};
    // A negative count reads as "0:00".
    if (count < 0) count = 0;
    // 31 slots: 31 / 4 = 7 hours and 31 % 4 = 3, giving "7:45".
    return QString::number(count / 4) + QLatin1String(minutes[count % 4]);
}

bool CheckContiguous(const DaySchedule& day, int startRow, int slotCount) {
    // A slotCount of 0 or less checks nothing and gives true; a range running past slot 48 fails
    // because isFree is false there.
    for (int n = startRow; n < startRow + slotCount; ++n)
        if (!day.isFree(n)) return false;
    return true;
}

std::optional<BookingRefusal> CheckSlotFits(const DaySchedule& day, int startRow, int slotCount) {
    // The last booked slot must be 47 or earlier: start 44 with 4 slots gives 48 and passes (slots
    // 44 to 47), start 45 gives 49 and is refused.
    if (startRow + slotCount > DaySchedule::kSlots)
        return BookingRefusal{kMsgNoTimeRemaining, BookingRefusal::Beep::AfterMessage};
    // Checked only once the range is in bounds, so "no time remaining" is the message whenever
    // both would apply.
    if (!CheckContiguous(day, startRow, slotCount))
        return BookingRefusal{kMsgNotContiguous, BookingRefusal::Beep::AfterMessage};
    return std::nullopt;
}

std::optional<BookingRefusal> CheckBooking(bool eventScheduled, int slotsNeeded, const DaySchedule& day,
                                           int startRow) {
    // An event already scheduled is refused before the slot count is looked at; these two refusals
    // beep before their message, the slot refusals after it.
    if (eventScheduled) return BookingRefusal{kMsgAlreadyScheduled, BookingRefusal::Beep::BeforeMessage};
    if (slotsNeeded < 1) return BookingRefusal{kMsgSelectServices, BookingRefusal::Beep::BeforeMessage};
    return CheckSlotFits(day, startRow, slotsNeeded);
}

std::optional<BookingRefusal> CheckAppointmentChange(bool eventScheduled) {
    if (eventScheduled) return BookingRefusal{kMsgChangeAfterBooking, BookingRefusal::Beep::BeforeMessage};
    return std::nullopt;
}

// The day comes by value, so the caller's schedule is unchanged until it takes the returned one.
DaySchedule PlaceBooking(DaySchedule day, int startRow, int slotCount, const QList<BookedService>& services,
                         const QString& customerName) {
    // An empty text would leave a booked slot free: such a slot gets the filler.
    const auto mark = [](const QString& text) { return text.trimmed().isEmpty() ? kScheduledFiller : text; };
    const QString name = customerName.trimmed();
    // Clamped to 1..48 so no write falls outside the sheet; start 10 with 5 slots covers rows 10
    // to 14.
    const int first = qMax(startRow, 1);
    const int last = qMin(startRow + slotCount - 1, int(DaySchedule::kSlots));
    int row = first;
    for (const BookedService& s : services) {
        if (row > last) break;
        // Such a service uses no row.
        if (s.count < 1) continue;
        // In that 5-slot booking from row 10, services of 3 and 4 slots take rows 10 to 12 and 13
        // to 14; the second is cut to 2 rows.
        const int rows = qMin(s.count, last - row + 1);
        if (rows == 1) {
            day.setSlot(row, mark(name + QLatin1Char(' ') + s.description));
        } else {
            day.setSlot(row, mark(name));
            for (int n = row + 1; n < row + rows; ++n)
                day.setSlot(n, mark(s.description));
        }
        row += rows;
    }
    // Rows left over get the filler; when no service wrote a row, row is still first, and that row
    // gets the customer name.
    for (int n = row; n <= last; ++n)
        day.setSlot(n, n == first ? mark(name) : kScheduledFiller);
    return day;
}

QList<BookedService> BookedServices(const QList<ServiceLine>& services, const QString& typedService,
                                    int typedSlots) {
    QList<BookedService> out;
    for (const ServiceLine& s : services)
        out.append(BookedService{s.Description, s.Slots});
    // The typed service goes last, so PlaceBooking writes it after the catalogue services.
    if (typedSlots > 0) out.append(BookedService{typedService, typedSlots});
    return out;
}

} // namespace scheduling
