#pragma once

class App;
class QComboBox;
class QListWidget;
class QString;

// Fills a point-of-service list with the names in force now and each time they change; the
// extra entry, if any, follows the names once the file has been read.
void FollowServiceAreas(App& app, QComboBox* list);
void FollowServiceAreas(App& app, QListWidget* list, const QString& extra);
void FollowServiceAreas(App& app, QListWidget* list);
