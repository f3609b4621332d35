/*
 * Probes serial ports 1 to 16 for a modem by writing "AT" to each and waiting briefly for a reply.
 * It then records in the phone settings either the port that answered or that no modem was found.
 * WaitForInput does the waiting in a nested event loop bounded by a single-shot timer, so timers
 * and painting go on while user input is held back. While ports are tried, the splash form, if it
 * is loaded, names each one. LoadPhoneSettings runs the probe before reading the phone files and
 * takes the daisy-chain flag only after the read, so the value after the read is the one reported.
 */
#include "setup/PhoneRoutines.h"

#include "core/DataError.h"
#include "core/PhoneSettings.h"
#include "platform/App.h"
#include "platform/SerialLine.h"
#include "setup/frmSplash.h"
#include "state/DataFolder.h"

#include <QEventLoop>
#include <QTimer>

namespace {
void showProgress(App& app, const QString& line) {
    if (app.isLoaded<frmSplash>()) app.form<frmSplash>().ShowProgress(line);
}
} // namespace

bool WaitForInput(SerialLine& line, qint64 count, int ms) {
    if (line.bytesAvailable() >= count) return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&line, &SerialLine::readyRead, &loop, [&] {
        if (line.bytesAvailable() >= count) loop.quit();
    });
    timer.start(ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return line.bytesAvailable() >= count;
}

PhoneFound LoadPhoneSettings(App& app) {
    Settings& settings = app.data().settings();
    PhoneFound found;
    found.port = DetectModem(app);
    settings.loadPhone(app.store(), [&app](const DataError& e) { app.ShowFileError(e); });
    // A stored False unticks the box too, so that the next save keeps it.
    found.daisyChained = settings.phone().PhoneDaisyChained;
    return found;
}

int DetectModem(App& app) {
    SerialLine& line = app.serial();
    Settings& settings = app.data().settings();
    int found = 0;
    for (int n = 1; n <= 16 && !found; ++n) {
        if (line.isOpen() && line.portNumber() == n) continue;
        showProgress(app, QStringLiteral("Looking for a modem on COM %1...").arg(n));
        if (!line.open(n)) continue;
        // Only what answers this "AT" counts.
        line.clear();
        // Each port waits at most kProbeWaitMs, 500 ms, for two characters, so sixteen silent
        // ports take about eight seconds.
        if (line.write(QByteArrayLiteral("AT\r")) && WaitForInput(line, 2, kProbeWaitMs)) found = n;
        line.close();
    }
    showProgress(app, QString());
    PhoneSettings phone = settings.phone();
    if (!found) {
        phone.ModemStatus = QStringLiteral("Modem Not Detected Or In Use.");
        settings.setPhone(phone);
        DisablePhoneFeatures(settings);
        return 0;
    }
    phone.ModemPort = found;
    phone.detectedPort = found;
    phone.dialerPort = found;
    phone.ModemStatus = QStringLiteral("Your Modem Comm Port Is %1.").arg(found);
    settings.setPhone(phone);
    if (line.open(found)) {
        line.clear();
        line.write(QByteArrayLiteral("AT#CID=1\r"));
    }
    return found;
}

void DisablePhoneFeatures(Settings& settings) {
    PhoneSettings phone = settings.phone();
    phone.PhoneDaisyChained = false;
    settings.setPhone(phone);
}
