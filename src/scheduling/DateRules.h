#pragma once

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>

class DataStore;

// Which calendar days are offered for work: the work week and the holidays file.
namespace scheduling {

inline const QString kHolidaysFile = QStringLiteral("/Holidays.txt");

// Work-week codes of the settings; any other code works every day.
inline constexpr int kMondayToFriday = 5;
inline constexpr int kMondayToSaturday = 61;
inline constexpr int kSundayToFriday = 62;
inline constexpr int kEveryDay = 7;

// Moves a date forward off the weekdays the work week leaves out (by at most two days).
QDate AdjustToWorkWeek(const QDate& date, int workWeek);

// The dates of the holidays file; none when it is missing (a backup copy is put back first).
// Items that are not dates are passed over, and so is a date the file was cut within (the file
// is told as damaged either way).
QSet<QDate> ReadHolidays(const DataStore& store);

// Steps forward over listed holidays, then applies the work week once; the result is not
// checked against the holidays again.
QDate NextWorkingDay(const QDate& date, int workWeek, const QSet<QDate>& holidays);
QDate NextWorkingDay(const DataStore& store, const QDate& date, int workWeek);

// The first date days off may be reserved for: today, or tomorrow from 20:00 on.
QDate GetFirstScheduleDate(const QDateTime& now);

} // namespace scheduling
