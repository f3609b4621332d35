/*
 * Runs the program's start-up against fake serial ports and checks how it finds a modem and what
 * it makes of the phone files. Each test creates FakeModem ports in a temporary folder and passes
 * their links to the TestApp's serial layer with setDevices. Only then does it call start(),
 * because the port probe runs during start-up. The checks read the result from three places that
 * must agree: the PhoneSettings in the app's data, the setup, dialer and new-customer forms, and
 * the bytes each fake port received. The two data-driven tests cover the COM-number table and how
 * the phone files are read and rewritten.
 */
#include "Controls.h"
#include "FakeModem.h"
#include "Mouse.h"
#include "TestApp.h"
#include "core/PhoneSettings.h"
#include "customers/forms/frmNewCustomer.h"
#include "dialer/frmDialer.h"
#include "setup/PhoneRoutines.h"
#include "setup/frmSetup.h"
#include "setup/frmSplash.h"
#include "state/DataFolder.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Each slot builds its own ports and TestApp, so nothing carries over from one test to the next.
class TestPhone : public QObject {
    Q_OBJECT
  private slots:
    // With no overrides the defaults come in three runs. COM1 to COM4 map to ttyS0 to ttyS3, COM5
    // to COM10 to ttyACM0 to ttyACM5, and COM11 to COM16 to ttyUSB0 to ttyUSB5. For example, COM10
    // is the sixth number of the second run, so it maps to ttyACM5. An override string is a
    // comma-separated list of number=device pairs. An empty device, as in "5=", leaves that number
    // with no device. Numbers that are not named keep their default devices.
    void comPortTable_data() {
        QTest::addColumn<QString>("overrides");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("device");
        QTest::newRow("COM1") << "" << 1 << "/dev/ttyS0";
        QTest::newRow("COM4") << "" << 4 << "/dev/ttyS3";
        QTest::newRow("COM5") << "" << 5 << "/dev/ttyACM0";
        QTest::newRow("COM10") << "" << 10 << "/dev/ttyACM5";
        QTest::newRow("COM11") << "" << 11 << "/dev/ttyUSB0";
        QTest::newRow("COM16") << "" << 16 << "/dev/ttyUSB5";
        QTest::newRow("set") << "3=/dev/serial/by-id/usb-x,5=" << 3 << "/dev/serial/by-id/usb-x";
        QTest::newRow("none") << "3=/dev/serial/by-id/usb-x,5=" << 5 << "";
        QTest::newRow("others kept") << "3=/dev/x" << 2 << "/dev/ttyS1";
    }
    void comPortTable() {
        QFETCH(QString, overrides);
        QFETCH(int, number);
        QFETCH(QString, device);
        // The size check fixes the table at 16 entries even when overrides are applied. The "none"
        // row depends on value(5) coming back empty.
        const auto devices = ComPortDevices(overrides);
        QCOMPARE(devices.size(), 16);
        QCOMPARE(devices.value(number), device);
    }

    // COM1 silent, COM2 a single character, COM3 the modem.
    void probeFindsTheModemOnCom3() {
        QTemporaryDir dir;
        // The ports are declared before the TestApp, so they are destroyed after it and stay open
        // for as long as the program may write to them.
        FakeModem com1(dir.path(), 1, {"silent"}), com2(dir.path(), 2, {"one"}),
            com3(dir.path(), 3, {"modem"});
        QVERIFY(com1.started() && com2.started() && com3.started());
        TestApp t;
        // The devices must be set before start(), because the probe runs inside it.
        t.serial.setDevices({{1, com1.link()}, {2, com2.link()}, {3, com3.link()}});
        QVERIFY(t.start());
        // Each silent or wrong port gets exactly one "AT\r" and nothing more. Only COM3 also gets
        // the caller-ID command. Waiting for that command is therefore a way to wait until the
        // probe has settled on COM3.
        QVERIFY(com3.waitFor("AT#CID=1\r"));
        QCOMPARE(com1.received(), QByteArray("AT\r"));
        QCOMPARE(com2.received(), QByteArray("AT\r"));
        QCOMPARE(com3.received(), QByteArray("AT\rAT#CID=1\r"));
        // The probe's result goes into the settings first. The forms checked below are filled from
        // the same result: the setup port box, the third SSTab1 page being enabled, the dialer's
        // status text and port label, and the visible dial picture on the new-customer form.
        const PhoneSettings& phone = t.app.data().settings().phone();
        QCOMPARE(phone.ModemPort, 3);
        QCOMPARE(phone.ModemStatus, QString("Your Modem Comm Port Is 3."));
        QVERIFY(t.serial.isOpen());
        QCOMPARE(t.serial.portNumber(), 3);
        frmSetup& setup = t.app.form<frmSetup>();
        QCOMPARE(control<QLineEdit>(setup, "txtModemPort")->text(), QString("3"));
        QVERIFY(control<QTabWidget>(setup, "SSTab1")->isTabEnabled(2));
        frmDialer& dialer = t.app.form<frmDialer>();
        QCOMPARE(control<QLineEdit>(dialer, "Text1")->text(), QString("Your Modem Comm Port Is 3."));
        QCOMPARE(control<QLabel>(dialer, "Label2", frmDialer::PortLabel)->text(), QString("COM Port # 3"));
        frmNewCustomer& customers = t.app.form<frmNewCustomer>();
        customers.Show();
        QVERIFY(!control<QLabel>(customers, "Image1", frmNewCustomer::DialPicture)->isHidden());
        // Leaving the program hangs up and closes the port.
        t.app.EndProgram();
        // The wait matches the whole received stream, so ATH must come directly after the
        // caller-ID command with nothing in between.
        QVERIFY(com3.waitFor("AT#CID=1\rATH\r"));
        QVERIFY(!t.serial.isOpen());
    }

    // Continue pressed while the probe waits on a silent port is carried out once start-up has
    // finished (here: no setup files, so the welcome panel opens).
    void continuePressedDuringTheProbe() {
        QTemporaryDir dir;
        FakeModem com1(dir.path(), 1, {"silent"});
        TestApp t;
        t.serial.setDevices({{1, com1.link()}});
        frmSplash& splash = t.app.form<frmSplash>();
        bool pressedDuringStartup = false;
        // A zero-delay timer fires on the first pass of the event loop. That pass happens inside
        // t.start() while the probe is waiting on the silent port. The lambda records that
        // start-up is not yet done and presses Continue at that moment.
        QTimer::singleShot(0, &splash, [&] {
            pressedDuringStartup = !splash.startupDone();
            QVERIFY(mouse::press(control<QPushButton>(splash, "cmdContinue", 0)));
        });
        QVERIFY(t.start());
        // This proves the press happened during start-up. The welcome panel showing afterwards
        // shows the press was acted on once start-up ended, and quitCalled staying false shows the
        // press did not end the program.
        QVERIFY(pressedDuringStartup);
        QVERIFY(!control<QGroupBox>(splash, "fraWelcome")->isHidden());
        QVERIFY(!t.quitCalled);
    }

    void noModem() {
        QTemporaryDir dir;
        FakeModem com1(dir.path(), 1, {"silent"}), com2(dir.path(), 2, {"one"});
        // The same start-up without ports, just before, is what the machine takes for the rest
        // (a loaded machine, or a build with sanitizers, takes seconds).
        QElapsedTimer clock;
        {
            // A plain start with no ports measures how long this machine takes for everything
            // except the probe. The timed start below is allowed that time, plus one probe wait
            // for each of the two silent ports, plus 1500 ms of slack. For example, if the plain
            // start took 800 ms, the limit is 2300 ms plus twice kProbeWaitMs.
            TestApp plain;
            clock.start();
            QVERIFY(plain.start());
        }
        const qint64 rest = clock.elapsed();
        TestApp t;
        t.serial.setDevices({{1, com1.link()}, {2, com2.link()}});
        clock.start();
        QVERIFY(t.start());
        // Each silent port is given up within its bound, and the splash's timer ran meanwhile.
        QVERIFY2(clock.elapsed() < rest + 2 * kProbeWaitMs + 1500,
                 qPrintable(QStringLiteral("%1 ms, %2 ms without ports").arg(clock.elapsed()).arg(rest)));
        frmSplash& splash = t.app.form<frmSplash>();
        // A progress value above zero shows that the splash form's timer kept running while the
        // probe was waiting on ports.
        QVERIFY(control<QProgressBar>(splash, "ProgressBar1")->value() > 0);
        QVERIFY(control<QLabel>(splash, "lblProgress")->isHidden());
        QCOMPARE(com1.received(), QByteArray("AT\r"));
        QCOMPARE(com2.received(), QByteArray("AT\r"));
        const PhoneSettings& phone = t.app.data().settings().phone();
        // With no answering port the program records port 0 and the not-detected status, and
        // leaves no port open. The forms fall back accordingly: setup shows 0, the phone page is
        // disabled and its box unticked, the caller-ID box stays ticked with its label showing,
        // and the dial picture is hidden.
        QCOMPARE(phone.ModemPort, 0);
        QCOMPARE(phone.ModemStatus, QString("Modem Not Detected Or In Use."));
        QVERIFY(!t.serial.isOpen());
        frmSetup& setup = t.app.form<frmSetup>();
        QCOMPARE(control<QLineEdit>(setup, "txtModemPort")->text(), QString("0"));
        QVERIFY(!control<QTabWidget>(setup, "SSTab1")->isTabEnabled(2));
        QVERIFY(!control<QCheckBox>(setup, "ckPhone")->isChecked());
        QVERIFY(control<QCheckBox>(setup, "ckCallerID")->isChecked());
        QVERIFY(!control<QLabel>(setup, "lblCallid")->isHidden());
        frmNewCustomer& customers = t.app.form<frmNewCustomer>();
        customers.Show();
        QVERIFY(control<QLabel>(customers, "Image1", frmNewCustomer::DialPicture)->isHidden());
    }

    // The phone files at start-up and as the next save writes them.
    void phoneFiles_data() {
        // Each file starts with a #TRUE# or #FALSE# flag line, and Phone.txt adds a port line. A
        // readable port in Phone.txt wins over the probe: "true and 5, modem on 3" keeps 5, while
        // the port box still shows the probe's 3. A missing or unreadable port falls back to the
        // probe's port. Each unreadable value raises one File Error, so "damaged port" gives 1 and
        // "damaged flags" gives 2. CallID.txt is saved as #FALSE# unless it was read as #TRUE#,
        // even though the caller-ID box is ticked in every row.
        QTest::addColumn<bool>("modem");
        QTest::addColumn<QByteArray>("phoneFile"); // empty: missing
        QTest::addColumn<QByteArray>("callIdFile");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("modemPort");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QByteArray>("phoneSaved");
        QTest::addColumn<QByteArray>("callIdSaved");
        QTest::newRow("first start, no modem") << false << QByteArray() << QByteArray() << false << 0 << 0
                                               << QByteArray("#FALSE#\r\n0\r\n") << QByteArray("#FALSE#\r\n");
        QTest::newRow("first start, modem") << true << QByteArray() << QByteArray() << false << 3 << 0
                                            << QByteArray("#FALSE#\r\n3\r\n") << QByteArray("#FALSE#\r\n");
        QTest::newRow("true and 5, modem on 3")
            << true << QByteArray("#TRUE#\r\n5\r\n") << QByteArray("#TRUE#\r\n") << true << 5 << 0
            << QByteArray("#TRUE#\r\n5\r\n") << QByteArray("#TRUE#\r\n");
        QTest::newRow("true, no modem") << false << QByteArray("#TRUE#\r\n5\r\n") << QByteArray() << true << 5
                                        << 0 << QByteArray("#TRUE#\r\n5\r\n") << QByteArray("#FALSE#\r\n");
        QTest::newRow("false, modem")
            << true << QByteArray("#FALSE#\r\n3\r\n") << QByteArray("#FALSE#\r\n") << false << 3 << 0
            << QByteArray("#FALSE#\r\n3\r\n") << QByteArray("#FALSE#\r\n");
        QTest::newRow("damaged port") << true << QByteArray("#TRUE#\r\nabc\r\n") << QByteArray() << true << 3
                                      << 1 << QByteArray("#TRUE#\r\n3\r\n") << QByteArray("#FALSE#\r\n");
        QTest::newRow("damaged flags")
            << false << QByteArray("maybe\r\n4\r\n") << QByteArray("what\r\n") << false << 4 << 2
            << QByteArray("#FALSE#\r\n4\r\n") << QByteArray("#FALSE#\r\n");
    }
    void phoneFiles() {
        QFETCH(bool, modem);
        QFETCH(QByteArray, phoneFile);
        QFETCH(QByteArray, callIdFile);
        QFETCH(bool, ticked);
        QFETCH(int, modemPort);
        QFETCH(int, errors);
        QFETCH(QByteArray, phoneSaved);
        QFETCH(QByteArray, callIdSaved);
        QTemporaryDir dir;
        // COM3 is created only in the rows that have a modem. It is declared before the TestApp,
        // so it outlives it.
        std::unique_ptr<FakeModem> com3;
        TestApp t;
        if (modem) {
            com3 = std::make_unique<FakeModem>(dir.path(), 3, QStringList{"modem"});
            t.serial.setDevices({{3, com3->link()}});
        }
        // An empty array in the table means the file is left out altogether, not written empty.
        if (!phoneFile.isEmpty()) t.data.put("/Phone.txt", phoneFile);
        if (!callIdFile.isEmpty()) t.data.put("/CallID.txt", callIdFile);
        QVERIFY(t.start());
        frmSetup& setup = t.app.form<frmSetup>();
        QCOMPARE(control<QCheckBox>(setup, "ckPhone")->isChecked(), ticked);
        QVERIFY(control<QCheckBox>(setup, "ckCallerID")->isChecked());
        QCOMPARE(t.app.data().settings().phone().ModemPort, modemPort);
        QCOMPARE(control<QLineEdit>(setup, "txtModemPort")->text(), QString(modem ? "3" : "0"));
        // Only prompts titled File Error are counted, so any other message shown during start-up
        // does not change the count.
        int fileErrors = 0;
        for (const Shown& s : t.prompter.shown)
            fileErrors += s.title == "File Error";
        QCOMPARE(fileErrors, errors);
        // savePhone writes both files from the settings as they were read. The last two columns
        // check the result byte for byte.
        t.app.data().settings().savePhone(t.app.store());
        QCOMPARE(t.data.bytes("/Phone.txt"), phoneSaved);
        QCOMPARE(t.data.bytes("/CallID.txt"), callIdSaved);
    }
};

QTEST_MAIN(TestPhone)
#include "tst_phone.moc"
