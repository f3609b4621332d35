#pragma once

class App;

// Rebuilds the shared service-area list from "/ServiceAreas.txt"; the forms' point-of-service
// lists follow it (FollowServiceAreas).
void LoadServiceAreas(App& app);
