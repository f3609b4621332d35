#pragma once

#include <QtGlobal>

class App;
class SerialLine;
class frmSetup;

// The modem probe at start-up and the phone settings files, for the settings form.

// The probe, then "/Phone.txt" and "/CallID.txt" read into the settings (a file error is
// shown), and the phone page set from them. The settings' save writes the two files.
void LoadPhoneSettings(frmSetup& setup);
// Tries ports 1 to 16 for a modem that answers "AT"; leaves the line open on it and
// switches caller identification on, or switches the phone features off. True when found.
bool DetectModem(frmSetup& setup);
void DisablePhoneFeatures(frmSetup& setup);

// Lets the event loop run (without user input) until at least `count` characters wait on
// the line or `ms` milliseconds have passed; true when they arrived.
bool WaitForInput(SerialLine& line, qint64 count, int ms);

// How long the probe waits for a port's answer.
inline constexpr int kProbeWaitMs = 500;
