#pragma once

#include <QDate>
#include <QString>

class DataStore;

// Day-schedule folders "/<year>/DaySchedules<n>" and the purge of past day schedules.
namespace schedulefolders {

inline const QString kLastPurged = QStringLiteral("/LastPurged.txt");

QString yearFolder(int year);
QString dayScheduleFolder(int year, int pointOfService);
QString dayScheduleFile(int year, int pointOfService, int dayOfYear);

// Makes the year folder when missing, then one day-schedule folder per point of service.
void CreateDayScheduleFolders(const DataStore& store, const QDate& date, int pointsOfService);
// Deletes last year's day files and removes their folders; the year folder stays.
// Both purges go on past a day file that cannot be deleted and then throw the first failure
// (DataError).
void PurgeLastYearSchedules(const DataStore& store, int currentYear, int pointsOfService);
// Deletes this year's day files from the last-purge day up to yesterday, after recording
// today as the last-purge day. A last-purge file that holds no number counts as day 1.
void PurgePastDaySchedules(const DataStore& store, const QDate& today, int todayDayOfYear,
                           int pointsOfService);
// For a later year: the year folder and its "/Team#<n>" folders, unless the year folder exists.
void CreateYearTeamFolders(const DataStore& store, const QString& year, int pointsOfService);

} // namespace schedulefolders
