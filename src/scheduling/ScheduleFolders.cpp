#include "scheduling/ScheduleFolders.h"

#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/SeqFile.h"

namespace schedulefolders {

QString yearFolder(int year) {
    return QStringLiteral("/%1").arg(year, 4, 10, QLatin1Char('0'));
}

QString dayScheduleFolder(int year, int pointOfService) {
    return yearFolder(year) + QStringLiteral("/DaySchedules%1").arg(pointOfService);
}

QString dayScheduleFile(int year, int pointOfService, int dayOfYear) {
    return dayScheduleFolder(year, pointOfService) + QStringLiteral("/%1.txt").arg(dayOfYear);
}

void CreateDayScheduleFolders(const DataStore& store, const QDate& date, int pointsOfService) {
    store.MakeFolder(yearFolder(date.year()));
    for (int n = 1; n <= pointsOfService; ++n)
        store.MakeFolder(dayScheduleFolder(date.year(), n));
}

namespace {
// Deletes the day files of these days of the year. A file that cannot be deleted does not keep
// the others: the first failure is returned once all were tried.
std::optional<DataError> deleteDays(const DataStore& store, int year, int pointsOfService, int firstDay,
                                    int pastLastDay) {
    std::optional<DataError> failed;
    for (int n = 1; n <= pointsOfService; ++n)
        for (int d = firstDay; d < pastLastDay; ++d)
            if (store.fileExists(dayScheduleFile(year, n, d))) {
                try {
                    store.KillIfExists(dayScheduleFile(year, n, d));
                } catch (const DataError& e) {
                    if (!failed) failed = e;
                }
            }
    return failed;
}
} // namespace

void PurgeLastYearSchedules(const DataStore& store, int currentYear, int pointsOfService) {
    const int year = currentYear - 1;
    if (!store.folderExists(yearFolder(year))) return;
    const std::optional<DataError> failed = deleteDays(store, year, pointsOfService, 1, 367);
    for (int n = 1; n <= pointsOfService; ++n)
        store.removeFolderIfEmpty(dayScheduleFolder(year, n));
    if (failed) throw *failed;
}

void PurgePastDaySchedules(const DataStore& store, const QDate& today, int todayDayOfYear,
                           int pointsOfService) {
    int first = 1;
    if (store.DataFileExists(kLastPurged)) {
        SeqReader r(store.read(kLastPurged));
        if (auto v = r.integer(); v && *v >= 1 && *v <= 366)
            first = int(*v);
        else if (v)
            r.markDamaged();
        store.reportDamaged(kLastPurged, r.fault());
    }
    store.write(kLastPurged, SeqWriter().write({todayDayOfYear}).bytes());
    // The recorded day has moved on: a file left now is not looked at again, so one that cannot
    // be deleted keeps none of the others from going.
    if (const auto failed = deleteDays(store, today.year(), pointsOfService, first, todayDayOfYear))
        throw *failed;
}

void CreateYearTeamFolders(const DataStore& store, const QString& year, int pointsOfService) {
    const QString folder = QLatin1Char('/') + year;
    if (store.folderExists(folder)) return;
    store.MakeFolder(folder);
    for (int n = 1; n <= pointsOfService; ++n)
        store.MakeFolder(folder + QStringLiteral("/Team#%1").arg(n));
}

} // namespace schedulefolders
