/*
 * Qt Test cases for the splash form: its fixed texts, the timer-driven progress bar, where
 * Continue and the two logos lead depending on which setup files exist, and what closing it does.
 * Each test builds its own TestApp, most of them start it, then find child controls by name and
 * index through control<> and drive them with the mouse and keyboard helpers. Setup files are
 * written into the test data store before t.start(), so start-up sees them. The two tests that
 * remove a file do it after start, so only Continue's own check can notice. buttonsWaitForStartup
 * instead shows the splash without starting, so its presses land while start-up has not run.
 */
#include "Controls.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "TestApp.h"

#include "core/BusinessData.h"
#include "core/ServiceAreaFile.h"
#include "core/TaxSettings.h"
#include "platform/PictureBox.h"
#include "setup/frmSetup.h"
#include "setup/frmSplash.h"
#include "setup/frmStartup.h"
#include "state/MainMenu.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

namespace {
// Gives a business data file with name and phone and a service-area file with one entry. Together
// with a TaxSettings write these are the setup files whose presence sends Continue straight to the
// menu instead of the welcome panel.
void businessAndAreas(TestApp& t) {
    BusinessData b;
    b.items[BusinessData::Name] = "Hill Repairs";
    b.items[BusinessData::Phone] = "555-0100";
    b.write(t.data.store());
    serviceareafile::write(t.data.store(), {"Front Desk"});
}
} // namespace

class TestSplash : public QObject {
    Q_OBJECT
  private slots:
    // Checks the splash right after a start with no setup files: it is the active form, the
    // welcome panel is still hidden, and the bar stands at 0 while its 100 ms timer is already
    // running.
    void textsAndStart() {
        TestApp t;
        QVERIFY(t.start());
        frmSplash& s = t.app.form<frmSplash>();
        QVERIFY(s.isVisible());
        QVERIFY(s.isActiveForm());
        QCOMPARE(s.windowTitle(), QString("Appointment Scheduler by VELMARSOFT"));
        QCOMPARE(control<QGroupBox>(s, "fraWelcome")->title(), QString("Welcome to Appointment Scheduler"));
        QVERIFY(control<QGroupBox>(s, "fraWelcome")->isHidden());
        QCOMPARE(control<QLabel>(s, "lblProductName", 1)->text(), QString("Velmarsoft's"));
        QCOMPARE(control<QLabel>(s, "lblProductName", 2)->text(), QString("Appointment Scheduler"));
        QCOMPARE(control<QLabel>(s, "lblProductName", 3)->text(), QString("Appointment Scheduler"));
        QCOMPARE(control<QLabel>(s, "lblVersion")->text(), QString("Version 1.0.0"));
        QCOMPARE(control<QLabel>(s, "lblRunning", 0)->text(), QString("Velmarsoft Programs share files."));
        QCOMPARE(control<QLabel>(s, "lblRunning", 1)->text(), QString("Exit all other Velmarsoft Programs"));
        QCOMPARE(control<QLabel>(s, "lblRunning", 2)->text(), QString("before continuing...."));
        QCOMPARE(control<QPushButton>(s, "cmdContinue", 0)->text(), QString("Continue"));
        QCOMPARE(control<QPushButton>(s, "cmdContinue", 0)->toolTip(), QString("Starts the Program"));
        // HeadingLogo and WelcomeLogo are frmSplash's indexes into the Image1 control array, one
        // logo in the heading and one inside the welcome panel.
        QCOMPARE(control<PictureBox>(s, "Image1", frmSplash::HeadingLogo)->toolTip(),
                 QString("Shows the Setup Screen"));
        QCOMPARE(control<PictureBox>(s, "Image1", frmSplash::WelcomeLogo)->toolTip(),
                 QString("Yes me, I'm the LOGO"));
        QCOMPARE(control<QProgressBar>(s, "ProgressBar1")->value(), 0);
        QVERIFY(control<QTimer>(s, "Timer1")->isActive());
        QCOMPARE(control<QTimer>(s, "Timer1")->interval(), 100);
    }

    // 10, 20, 30, 40, then 100 and gone after the fifth tick.
    void progressBar() {
        TestApp t;
        QVERIFY(t.start());
        frmSplash& s = t.app.form<frmSplash>();
        QProgressBar* progress = control<QProgressBar>(s, "ProgressBar1");
        // The timer is stopped and restarted around the spy so that every valueChanged from the
        // first tick on is recorded; ticks fired before the spy existed would be lost.
        control<QTimer>(s, "Timer1")->stop();
        QSignalSpy steps(progress, &QProgressBar::valueChanged);
        control<QTimer>(s, "Timer1")->start();
        // The 10 s limit is far above the few 100 ms ticks needed; the bar hiding marks the end of
        // the run.
        QTRY_VERIFY_WITH_TIMEOUT(progress->isHidden(), 10000);
        QList<int> values;
        for (const QList<QVariant>& step : steps)
            values << step.at(0).toInt();
        // Six changes are expected, so the jump to 100 arrives as its own valueChanged after 50.
        QCOMPARE(values, (QList<int>{10, 20, 30, 40, 50, 100})); // the fifth tick fills the bar
        QVERIFY(control<QLabel>(s, "lblLoading")->isHidden());
        QVERIFY(!control<QTimer>(s, "Timer1")->isActive());
    }

    // No restart here: the timer set going by start() alone must carry the bar to 100 and hide it
    // within 3 s.
    void progressBarRunsOnItsTimer() {
        TestApp t;
        QVERIFY(t.start());
        frmSplash& s = t.app.form<frmSplash>();
        QTRY_VERIFY_WITH_TIMEOUT(control<QProgressBar>(s, "ProgressBar1")->isHidden(), 3000);
        QCOMPARE(control<QProgressBar>(s, "ProgressBar1")->value(), 100);
    }

    // Before start-up has loaded everything the buttons do nothing; the first press is carried
    // out as soon as start-up has finished.
    void buttonsWaitForStartup_data() {
        QTest::addColumn<bool>("setupFiles");
        // Press codes as used in the loop of buttonsWaitForStartup: 0 presses Continue, 1 clicks
        // the heading logo, 2 clicks the welcome logo.
        QTest::addColumn<QList<int>>("presses"); // 0 Continue, 1 and 2 the logos 0 and 1
        QTest::addColumn<QString>("opened");     // "menu", "welcome" or "settings"
        QTest::newRow("continue") << true << QList<int>{0} << "menu";
        // Rows with two presses check that only the first press is carried out: a second Continue,
        // or a logo after Continue, changes nothing.
        QTest::newRow("continue twice") << true << QList<int>{0, 0} << "menu";
        QTest::newRow("continue, first start") << false << QList<int>{0} << "welcome";
        QTest::newRow("continue, then logo") << true << QList<int>{0, 1} << "menu";
        QTest::newRow("logo") << true << QList<int>{1} << "settings";
        // The welcome logo shows only after start-up, on a first start: before it, out of reach.
        QTest::newRow("welcome logo out of reach, then continue") << true << QList<int>{2, 0} << "menu";
    }
    // The splash is shown before t.start(), so the presses happen while nothing is loaded yet. The
    // checks before the start prove they had no effect; the checks after it prove the first press
    // took effect once start-up ended.
    void buttonsWaitForStartup() {
        QFETCH(bool, setupFiles);
        QFETCH(QList<int>, presses);
        QFETCH(QString, opened);
        TestApp t;
        // Without these files the start counts as a first start and Continue leads to the welcome
        // panel.
        if (setupFiles) {
            businessAndAreas(t);
            TaxSettings().write(t.data.store());
        }
        frmSplash& s = t.app.form<frmSplash>();
        // The splash is up while start-up runs; the presses are made then.
        s.Show();
        QVERIFY(keyboard::activate(&s));
        for (int press : presses) {
            if (press == 0)
                QVERIFY(mouse::press(control<QPushButton>(s, "cmdContinue", 0)));
            else if (press == 1)
                QVERIFY(mouse::click(control<PictureBox>(s, "Image1", frmSplash::HeadingLogo)));
            else
                QVERIFY(!mouse::click(control<PictureBox>(s, "Image1", frmSplash::WelcomeLogo)));
        }
        QVERIFY(control<QGroupBox>(s, "fraWelcome")->isHidden());
        QVERIFY(t.app.isLoaded<frmSplash>());
        QVERIFY(!t.app.isLoaded<frmSetup>());
        QVERIFY(!t.app.isLoaded<frmStartup>());
        QVERIFY(t.start());
        QVERIFY(!t.quitCalled);
        QVERIFY(t.prompter.shown.isEmpty());
        // The splash stays loaded only on the welcome route; the menu and settings routes unload
        // it.
        QCOMPARE(t.app.isLoaded<frmSplash>(), opened == "welcome");
        if (opened == "menu") QVERIFY(t.app.form<frmStartup>().isActiveForm());
        if (opened == "settings") QVERIFY(t.app.form<frmSetup>().isActiveForm());
        if (opened == "welcome") {
            QVERIFY(!control<QGroupBox>(s, "fraWelcome")->isHidden());
            QVERIFY(!t.app.form<frmStartup>().isVisible());
        }
    }

    // First start: Continue opens the welcome panel; the logo then opens the settings form,
    // whose save leads to the main menu.
    void firstStartLeadsThroughTheSettings() {
        // A fresh folder has no setup files, so this start is a first start.
        TestApp t;
        QVERIFY(t.start());
        frmSplash& s = t.app.form<frmSplash>();
        QVERIFY(mouse::press(control<QPushButton>(s, "cmdContinue", 0)));
        QVERIFY(!control<QGroupBox>(s, "fraWelcome")->isHidden());
        QVERIFY(t.app.isLoaded<frmSplash>());
        QVERIFY(!t.app.form<frmStartup>().isVisible());
        QVERIFY(mouse::click(control<PictureBox>(s, "Image1", frmSplash::WelcomeLogo)));
        QVERIFY(!t.app.isLoaded<frmSplash>());
        QVERIFY(!t.quitCalled);
        frmSetup& setup = t.app.form<frmSetup>();
        QVERIFY(setup.isActiveForm());
        // The settings form opens on its business page, where the name and phone are typed in.
        QCOMPARE(control<QTabWidget>(setup, "tabInfo")->currentIndex(), int(frmSetup::BusinessPage));
        QVERIFY(
            keyboard::typeOver(control<QLineEdit>(setup, "txtBusiness", BusinessData::Name), "Hill Repairs"));
        QVERIFY(
            keyboard::typeOver(control<QLineEdit>(setup, "txtBusiness", BusinessData::Phone), "555-0100"));
        QVERIFY(mouse::press(control<QPushButton>(setup, "cmdQuit")));
        frmStartup& menu = t.app.form<frmStartup>();
        QVERIFY(menu.isActiveForm());
        // The new menu comes up with the catalogue choice selected and the sales report choice
        // disabled.
        QVERIFY(control<QRadioButton>(menu, "optMainMenuSub", mainmenu::kCatalogue)->isChecked());
        QVERIFY(!control<QRadioButton>(menu, "optMainMenuSub", mainmenu::kSalesReport)->isEnabled());
        // Without a points-of-service file the next start still shows the welcome panel.
        QVERIFY(!t.data.exists("/ServiceAreas.txt"));
    }

    void continueWithTheSetupFiles_data() {
        QTest::addColumn<bool>("taxFromBackup");
        QTest::newRow("all present") << false;
        QTest::newRow("tax settings put back") << true;
    }
    // Continue with every setup file present, once as written and once with the tax settings left
    // only in the Backup folder.
    void continueWithTheSetupFiles() {
        QFETCH(bool, taxFromBackup);
        TestApp t;
        businessAndAreas(t);
        TaxSettings().write(t.data.store());
        // The backup copy is made from the file just written, so a restore yields the same bytes.
        if (taxFromBackup) t.data.put("/Backup/TaxSettings.txt", t.data.bytes("/TaxSettings.txt"));
        QVERIFY(t.start());
        if (taxFromBackup) QFile::remove(t.data.full("/TaxSettings.txt"));
        frmSplash& s = t.app.form<frmSplash>();
        // Continue is pressed while the progress bar is still visible, so it must not wait for the
        // bar to finish.
        QVERIFY(!control<QProgressBar>(s, "ProgressBar1")->isHidden()); // before the bar has finished
        QVERIFY(mouse::press(control<QPushButton>(s, "cmdContinue", 0)));
        QVERIFY(t.data.exists("/TaxSettings.txt"));
        QVERIFY(!t.app.isLoaded<frmSplash>());
        QVERIFY(t.app.form<frmStartup>().isActiveForm());
        QVERIFY(!t.quitCalled);
        QVERIFY(t.prompter.shown.isEmpty());
    }

    void missingSetupFileShowsTheWelcome_data() {
        QTest::addColumn<QString>("missing");
        QTest::newRow("business data") << "/MyBusinessData.txt";
        QTest::newRow("service areas") << "/ServiceAreas.txt";
        QTest::newRow("tax settings") << "/TaxSettings.txt";
        QTest::newRow("program settings") << "/appointmentsSettings.txt";
    }
    // Each row removes one setup file after start; Continue must then show the welcome panel and
    // keep the splash active instead of opening the menu.
    void missingSetupFileShowsTheWelcome() {
        QFETCH(QString, missing);
        TestApp t;
        businessAndAreas(t);
        TaxSettings().write(t.data.store());
        QVERIFY(t.start());
        QFile::remove(t.data.full(missing));
        frmSplash& s = t.app.form<frmSplash>();
        QVERIFY(mouse::press(control<QPushButton>(s, "cmdContinue", 0)));
        QVERIFY(!control<QGroupBox>(s, "fraWelcome")->isHidden());
        QVERIFY(s.isActiveForm());
        QVERIFY(!t.app.form<frmStartup>().isVisible());
    }

    // The welcome panel's small logo is shown whole: its box lies inside the panel and the
    // window, its picture fits the box, and the window cannot be made too small for it.
    void welcomeLogoIsWhole_data() {
        QTest::addColumn<QSize>("resizedTo"); // empty: as opened
        QTest::newRow("as opened") << QSize();
        QTest::newRow("window made smaller") << QSize(300, 200);
    }
    // Continue opens the welcome panel, then the window is left as opened or shrunk to 300 by 200
    // before the geometry is checked.
    void welcomeLogoIsWhole() {
        QFETCH(QSize, resizedTo);
        TestApp t;
        QVERIFY(t.start());
        frmSplash& s = t.app.form<frmSplash>();
        QVERIFY(mouse::press(control<QPushButton>(s, "cmdContinue", 0)));
        // The "as opened" row carries a default QSize, which is invalid, so no resize is made.
        if (resizedTo.isValid()) s.resize(resizedTo);
        // Lets the layout apply the new geometry before positions and sizes are read.
        QApplication::processEvents();
        PictureBox* logo = control<PictureBox>(s, "Image1", frmSplash::WelcomeLogo);
        QGroupBox* welcome = control<QGroupBox>(s, "fraWelcome");
        // The logo's rectangle in panel coordinates, so it can be compared with the panel's
        // contents rectangle.
        const QRect box(logo->mapTo(welcome, QPoint(0, 0)), logo->size());
        QVERIFY2(welcome->contentsRect().contains(box),
                 qPrintable(QString("box bottom %1, panel %2").arg(box.bottom()).arg(welcome->height())));
        // The panel's rectangle is taken in its parent's coordinates and compared with the
        // window's own rectangle.
        QVERIFY(s.rect().contains(QRect(welcome->pos(), welcome->size())));
        QVERIFY(!logo->pixmap().isNull());
        QVERIFY(logo->contentsRect().width() >= logo->pixmap().width());
        QVERIFY(logo->contentsRect().height() >= logo->pixmap().height());
        // The wrapped lines above it get the height they need at the window's width.
        QVERIFY(s.height() >= s.layout()->totalHeightForWidth(s.width()));
    }

    // The heading logo works straight after start, without Continue, and replaces the splash with
    // the settings form.
    void logoOpensTheSettingsDirectly() {
        TestApp t;
        QVERIFY(t.start());
        QVERIFY(mouse::click(control<PictureBox>(t.app.form<frmSplash>(), "Image1", frmSplash::HeadingLogo)));
        QVERIFY(!t.app.isLoaded<frmSplash>());
        QVERIFY(t.app.form<frmSetup>().isActiveForm());
        QVERIFY(!t.quitCalled);
    }

    // Closing the splash ends the program: quit is requested and no form window is left loaded.
    void closeBoxEndsTheProgram() {
        TestApp t;
        QVERIFY(t.start());
        t.app.form<frmSplash>().close();
        QVERIFY(t.quitCalled);
        QVERIFY(loadedFormWindows().isEmpty());
    }
};

// QTEST_MAIN builds the application object and runs every private slot, feeding each test the rows
// of its _data slot.
QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
