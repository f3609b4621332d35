#include "setup/PhoneRoutines.h"

#include "core/DataError.h"
#include "core/PhoneSettings.h"
#include "platform/App.h"
#include "platform/SerialLine.h"
#include "setup/frmSetup.h"
#include "setup/frmSplash.h"
#include "state/DataFolder.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

namespace {
Settings& settingsOf(frmSetup& setup) {
    return setup.app().data().settings();
}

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

void LoadPhoneSettings(frmSetup& setup) {
    App& app = setup.app();
    DetectModem(setup);
    settingsOf(setup).loadPhone(app.store(), [&app](const DataError& e) { app.ShowFileError(e); });
    // A stored False unticks the box too, so that the next save keeps it.
    setup.ckPhone->setChecked(settingsOf(setup).phone().PhoneDaisyChained);
    setup.lblCallid->show();
    setup.ckCallerID->setChecked(true);
}

bool DetectModem(frmSetup& setup) {
    App& app = setup.app();
    SerialLine& line = app.serial();
    int found = 0;
    for (int n = 1; n <= 16 && !found; ++n) {
        if (line.isOpen() && line.portNumber() == n) continue;
        showProgress(app, QStringLiteral("Looking for a modem on COM %1...").arg(n));
        if (!line.open(n)) continue;
        // Only what answers this "AT" counts.
        line.clear();
        if (line.write(QByteArrayLiteral("AT\r")) && WaitForInput(line, 2, kProbeWaitMs)) found = n;
        line.close();
    }
    showProgress(app, QString());
    PhoneSettings phone = settingsOf(setup).phone();
    if (!found) {
        phone.ModemStatus = QStringLiteral("Modem Not Detected Or In Use.");
        settingsOf(setup).setPhone(phone);
        DisablePhoneFeatures(setup);
        return false;
    }
    phone.ModemPort = found;
    phone.detectedPort = found;
    phone.dialerPort = found;
    phone.ModemStatus = QStringLiteral("Your Modem Comm Port Is %1.").arg(found);
    settingsOf(setup).setPhone(phone);
    setup.txtModemPort->setText(QString::number(found));
    if (line.open(found)) {
        line.clear();
        line.write(QByteArrayLiteral("AT#CID=1\r"));
    }
    return true;
}

void DisablePhoneFeatures(frmSetup& setup) {
    // The customer form's dial picture follows the settings (no modem found).
    PhoneSettings phone = settingsOf(setup).phone();
    phone.PhoneDaisyChained = false;
    settingsOf(setup).setPhone(phone);
    setup.ckPhone->setChecked(false);
    setup.lblCallid->hide();
    setup.ckCallerID->setChecked(true);
    setup.SSTab1->setTabEnabled(2, false);
}
