#pragma once

#include <QtGlobal>

class App;
class SerialLine;
class Settings;

// The modem probe at start-up and the phone settings files, for the settings form.

// What the probe and the phone files found, for the settings form's phone page to show.
struct PhoneFound {
    int port = 0;              // the port a modem answered on; 0 for none
    bool daisyChained = false; // a phone is daisy-chained behind the modem
};

// The probe, then "/Phone.txt" and "/CallID.txt" read into the settings (a file error is
// shown). The settings' save writes the two files.
PhoneFound LoadPhoneSettings(App& app);
// Tries ports 1 to 16 for a modem that answers "AT"; leaves the line open on it and
// switches caller identification on, or switches the phone features off. Returns the port
// found, 0 for none; the settings' phone settings hold it.
int DetectModem(App& app);
// No modem: no phone is daisy-chained, and the customer form's dial picture (which follows
// the settings) goes.
void DisablePhoneFeatures(Settings& settings);

// Lets the event loop run (without user input) until at least `count` characters wait on
// the line or `ms` milliseconds have passed; true when they arrived.
bool WaitForInput(SerialLine& line, qint64 count, int ms);

// How long the probe waits for a port's answer.
inline constexpr int kProbeWaitMs = 500;
