/*
 * Resets the shared service-area list to a single "empty" entry. If the file then yields names,
 * the list becomes "populated" followed by those names, and the day-schedule folders are made for
 * today and the new area count. Damaged records are reported, but the names that were read are
 * still used.
 */
#include "setup/ServiceAreas.h"

#include "core/DataError.h"
#include "core/ServiceAreaFile.h"
#include "platform/App.h"
#include "scheduling/ScheduleFolders.h"
#include "state/DataFolder.h"

void LoadServiceAreas(App& app) {
    DataFolder& data = app.data();
    data.setServiceAreas(QStringList{QStringLiteral("empty")});
    bool damaged = false;
    const std::optional<QStringList> names = serviceareafile::read(app.store(), &damaged);
    if (damaged)
        app.ShowFileError(DataError::damagedRecords(serviceareafile::damagedMessage(app.store()),
                                                    app.store().fullPath(serviceareafile::kName)));
    if (!names) return;
    data.setServiceAreas(QStringList{QStringLiteral("populated")} + *names);
    schedulefolders::CreateDayScheduleFolders(app.store(), app.today(), data.shared().serviceAreaCount());
}
