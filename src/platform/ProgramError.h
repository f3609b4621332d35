#pragma once

class App;
class QString;

// A failure that is no file error, met by the last safety net (SafeApplication): told with a
// beep as a program error, with what the failure said of itself when it said anything.
void ShowProgramError(App& app, const QString& what);
