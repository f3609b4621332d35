/*
 * Keeps a combo box or list widget showing the shared service-area names from entry 1 on, now and
 * on each serviceAreasChanged signal; the list is the signal connection's context object, so the
 * connection goes when the list does.
 */
#include "platform/FollowServiceAreas.h"

#include "platform/App.h"
#include "state/DataFolder.h"

#include <QComboBox>
#include <QListWidget>

namespace {

template <class List> void fill(App& app, List* list, const QString& extra) {
    const QStringList& areas = app.data().shared().ServiceAreas;
    list->clear();
    for (int k = 1; k < areas.size(); ++k)
        list->addItem(areas[k]);
    // Entry 0 is a marker, not a name: the extra item is added only when it reads "populated"
    // (value() gives an empty string for an empty list).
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
