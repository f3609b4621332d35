/*
 * Chooses the days work can go on: NextWorkingDay steps over the dates ReadHolidays returns and
 * then moves off the weekdays the work-week code leaves out through AdjustToWorkWeek.
 * GetFirstScheduleDate picks today or tomorrow from the clock.
 */
#include "scheduling/DateRules.h"

#include "core/DataStore.h"
#include "core/SeqFile.h"

namespace scheduling {

QDate AdjustToWorkWeek(const QDate& date, int workWeek) {
    QDate d = date;
    switch (workWeek) {
    case kMondayToFriday:
        // Saturday plus 2 is Monday, so the Sunday test after it does not move the date again.
        if (d.dayOfWeek() == Qt::Saturday) d = d.addDays(2);
        if (d.dayOfWeek() == Qt::Sunday) d = d.addDays(1);
        break;
    case kMondayToSaturday:
        if (d.dayOfWeek() == Qt::Sunday) d = d.addDays(1);
        break;
    case kSundayToFriday:
        if (d.dayOfWeek() == Qt::Saturday) d = d.addDays(1);
        break;
    // kEveryDay and any unknown code leave the date as it is.
    default:
        break;
    }
    return d;
}

QSet<QDate> ReadHolidays(const DataStore& store) {
    QSet<QDate> holidays;
    if (!store.DataFileExists(kHolidaysFile)) return holidays;
    SeqReader r(store.read(kHolidaysFile));
    while (!r.atEnd()) {
        const auto d = r.date();
        // A file cut short is told; a date cut with it lists no day.
        if (d && !r.lastItemCut()) holidays.insert(*d);
    }
    // The reader's fault is handed on once, after the whole file has been read.
    store.reportDamaged(kHolidaysFile, r.fault());
    return holidays;
}

QDate NextWorkingDay(const QDate& date, int workWeek, const QSet<QDate>& holidays) {
    QDate d = date;
    // With the 25th and 26th listed, a start on the 25th moves to the 27th before the work week is
    // applied.
    while (holidays.contains(d))
        d = d.addDays(1);
    return AdjustToWorkWeek(d, workWeek);
}

QDate NextWorkingDay(const DataStore& store, const QDate& date, int workWeek) {
    return NextWorkingDay(date, workWeek, ReadHolidays(store));
}

QDate GetFirstScheduleDate(const QDateTime& now) {
    const QDate today = now.date();
    // Hour above 19 means 20:00 on; at 19:59 the first date is still today.
    return now.time().hour() > 19 ? today.addDays(1) : today;
}

} // namespace scheduling
