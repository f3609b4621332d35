#pragma once

class App;

// Rebuilds the shared service-area list from "/ServiceAreas.txt" and refills the nine
// point-of-service lists of the forms.
void LoadServiceAreas(App& app);
void FillServiceAreaLists(App& app);
