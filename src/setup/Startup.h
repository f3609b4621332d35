#pragma once

class App;
class SingleInstance;

// The start-up sequence. Returns false when the program must end at once (a second copy,
// or a folder or file that could not be made or read, already reported to the user).
bool Main(App& app, SingleInstance& instance);

bool CheckPrevInstance(App& app, SingleInstance& instance);
void CreateDataFolders(App& app);
void CreateSlipFolders(App& app);
// After the settings form's load: looks for a modem on COM 1 to 16, reads the phone settings
// files, and shows on the settings form's phone page what was found.
void ProbeForModem(App& app);
