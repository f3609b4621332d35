#include "setup/ServiceAreas.h"

#include "core/ServiceAreaFile.h"
#include "platform/App.h"
#include "scheduling/ScheduleFolders.h"
#include "state/DataFolder.h"

#include <QComboBox>
#include <QListWidget>

namespace {

template <class List> void fill(App& app, List* list, const QString& extra) {
    const QStringList& areas = app.data().shared().ServiceAreas;
    list->clear();
    for (int k = 1; k < areas.size(); ++k)
        list->addItem(areas[k]);
    if (!extra.isEmpty() && areas.value(0) == QStringLiteral("populated")) list->addItem(extra);
}

template <class List> void follow(App& app, List* list, const QString& extra) {
    QObject::connect(&app.data(), &DataFolder::serviceAreasChanged, list,
                     [&app, list, extra] { fill(app, list, extra); });
    fill(app, list, extra);
}

} // namespace

void FollowServiceAreas(App& app, QComboBox* list) {
    follow(app, list, QString());
}

void FollowServiceAreas(App& app, QListWidget* list, const QString& extra) {
    follow(app, list, extra);
}

void FollowServiceAreas(App& app, QListWidget* list) {
    follow(app, list, QString());
}

void LoadServiceAreas(App& app) {
    DataFolder& data = app.data();
    data.setServiceAreas(QStringList{QStringLiteral("empty")});
    bool damaged = false;
    const std::optional<QStringList> names = serviceareafile::read(app.store(), &damaged);
    if (damaged) app.MsgBox(serviceareafile::damagedMessage(app.store()), app.title());
    if (!names) return;
    data.setServiceAreas(QStringList{QStringLiteral("populated")} + *names);
    schedulefolders::CreateDayScheduleFolders(app.store(), app.today(), data.shared().serviceAreaCount());
}
