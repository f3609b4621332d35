#pragma once

class App;
class QComboBox;
class QListWidget;
class QString;

// Rebuilds the shared service-area list from "/ServiceAreas.txt"; the forms' point-of-service
// lists follow it.
void LoadServiceAreas(App& app);

// Fills a point-of-service list with the names in force now and each time they change; the
// extra entry, if any, follows the names once the file has been read.
void FollowServiceAreas(App& app, QComboBox* list);
void FollowServiceAreas(App& app, QListWidget* list, const QString& extra);
void FollowServiceAreas(App& app, QListWidget* list);
