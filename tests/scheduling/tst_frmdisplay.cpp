/*
 * Qt Test cases for the day display form, frmDisplay, each built on its own Fixture around a
 * TestApp. The Fixture seeds the app's clock, its list of points of service, its holiday file and
 * its day schedules before start-up. open() then reaches the form through the main menu, as a user
 * would. ranges(), labels() and slot() read back the range list, the four column labels and one
 * row of the four grids. Day schedules written with putSlot before open() show on the form's first
 * fill, so most tests write their data first.
 */
#include "Arrows.h"
#include "Clicks.h"
#include "Controls.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "OpenRoutine.h"
#include "ProgramFlags.h"
#include "Settle.h"
#include "TestApp.h"
#include "UnseenParts.h"
#include "state/DataFolder.h"

#include "core/ServiceAreaFile.h"
#include "platform/Captions.h"
#include "platform/FlexGrid.h"
#include "scheduling/DateRules.h"
#include "scheduling/DaySchedule.h"
#include "scheduling/forms/frmDisplay.h"
#include "setup/ServiceAreas.h"
#include "setup/frmStartup.h"
#include "state/MainMenu.h"

#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

using namespace scheduling;

namespace {

// Default "today" for every Fixture; the clock is set to 10:00 on this day, and past-date refusals
// are measured against it.
const QDate kWednesday(2024, 1, 31);
// Point-of-service names; a Fixture keeps only the first `points` of them, so 6 gives P1 to P6.
const QStringList kPoints{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"};
// Wider than a grid's cell on any screen the four grids share.
const QString kLongBooking =
    "Mr/Mrs Carla Diaz-Brake Inner tube 26in, Rotate Tires, Oil Change, Inspection, 1 - 340-1 555-0100";

// Owns the TestApp for one test; f stays null until open() has run.
struct Fixture {
    TestApp t;
    frmDisplay* f = nullptr;

    // With points 0 no service-area file is written at all. Holidays go one per line as "#" + ISO
    // date + "#\r\n", so 2024-02-06 becomes "#2024-02-06#\r\n".
    explicit Fixture(int points, const QDate& today = kWednesday, const QList<QDate>& holidays = {},
                     const QStringList& names = kPoints) {
        t.clock.current = QDateTime(today, QTime(10, 0));
        if (points > 0) serviceareafile::write(t.data.store(), names.mid(0, points));
        QByteArray list;
        for (const QDate& d : holidays)
            list += "#" + d.toString(Qt::ISODate).toLatin1() + "#\r\n";
        // The holiday file is written only when there is at least one holiday.
        if (!list.isEmpty()) t.data.put(kHolidaysFile, list);
        // qFatal ends the whole test run, not just this test.
        if (!t.start()) qFatal("start-up failed");
        // A five-day work week and alarms on are set after start-up, on the started app's
        // settings.
        t.app.data().settings().setWorkWeek(5);
        programflags::setAlarms(t, true);
    }
    // Opens the form from the main menu, as the user does.
    void open() {
        // A failed QVERIFY in open() returns from open() alone and leaves f as it was; the test is
        // still marked failed.
        t.app.form<frmStartup>().Show();
        QVERIFY(openRoutine(t.app, mainmenu::kDayDisplay));
        f = &t.app.form<frmDisplay>();
    }
    // Texts of the lstTeams entries, in list order.
    QStringList ranges() const {
        QStringList out;
        for (int i = 0; i < control<QListWidget>(f, "lstTeams")->count(); ++i)
            out << control<QListWidget>(f, "lstTeams")->item(i)->text();
        return out;
    }
    // Texts of the four labels lblTeam 1 to 4; an unused column reads "".
    QStringList labels() const {
        QStringList out;
        for (int i = 1; i <= 4; ++i)
            out << control<QLabel>(f, "lblTeam", i)->text();
        return out;
    }
    // Slot n of each grid.
    QStringList slot(int n) const {
        QStringList out;
        for (int i = 1; i <= 4; ++i)
            out << control<FlexGrid>(f, "fgHours", i)->TextMatrix(n, 1);
        return out;
    }
    // Writes a fresh schedule holding only this slot, replacing any file already kept for that
    // date and point.
    void putSlot(const QDate& d, int point, int slot, const QString& text) {
        DaySchedule day;
        day.setSlot(slot, text);
        t.data.put(dayScheduleFile(d, point), day.encode());
    }
};

} // namespace

// Each slot makes its own Fixture, so no state carries from one test to the next.
class TestFrmDisplay : public QObject {
    Q_OBJECT
  private slots:
    // Ranges cover four points each: 6 and 8 points give two ranges, 4 points give one.
    void rangesOnceEachOpening_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("ranges");
        QTest::newRow("six") << 6 << QStringList{"Points 1-4", "Points 5-8"};
        QTest::newRow("eight") << 8 << QStringList{"Points 1-4", "Points 5-8"};
        QTest::newRow("four") << 4 << QStringList{"Points 1-4"};
    }
    void rangesOnceEachOpening() {
        QFETCH(int, points);
        QFETCH(QStringList, ranges);
        Fixture x(points);
        // Three openings, each closed by cmdMenu; the list must read the same every time, with no
        // entries added again.
        for (int i = 0; i < 3; ++i) {
            x.open();
            QCOMPARE(x.ranges(), ranges);
            QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdMenu")));
        }
        // The title is checked after the last close through cmdMenu.
        QCOMPARE(x.f->windowTitle(), QString("Work Schedules"));
    }

    // With six points, the second range shows P5 and P6 and leaves two labels blank.
    void secondRangeOfSix() {
        Fixture x(6);
        // Point 1 belongs to the first range only, so its job must vanish once the second range is
        // chosen.
        x.putSlot(QDate(2024, 1, 31), 1, 9, "first range");
        x.putSlot(QDate(2024, 1, 31), 6, 48, "Late Job");
        x.open();
        QCOMPARE(x.labels(), (QStringList{"P1", "P2", "P3", "P4"}));
        QCOMPARE(x.slot(9), (QStringList{"first range", "", "", ""}));
        // Entry 1 is "Points 5-8"; point 6 is then the second column.
        QVERIFY(clickEntry(control<QListWidget>(x.f, "lstTeams"), 1));
        QCOMPARE(x.labels(), (QStringList{"P5", "P6", "", ""}));
        QCOMPARE(x.slot(9), (QStringList{"", "", "", ""}));
        QCOMPARE(x.slot(48), (QStringList{"", "Late Job", "", ""}));
        QCOMPARE(control<FlexGrid>(x.f, "fgHours", 2)->TextMatrix(0, 1), QString("Event"));
        // Column 0 holds the time of each row; row 48 reads "6:45".
        QCOMPARE(control<FlexGrid>(x.f, "fgHours", 2)->TextMatrix(48, 0), QString("6:45"));
    }

    // From the keyboard: Tab to the ranges, Down to "Points 5-8", Enter or Space chooses it as a
    // click does.
    void rangeByKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    // Down only moves the current row; the labels change only when Enter or Space is pressed.
    void rangeByKeyboard() {
        QFETCH(int, key);
        Fixture x(6);
        x.putSlot(kWednesday, 6, 48, "Late Job");
        x.open();
        // Waits until the form is active so that key presses reach it.
        QVERIFY(QTest::qWaitForWindowActive(x.f));
        QListWidget* ranges = control<QListWidget>(x.f, "lstTeams");
        QVERIFY(keyboard::tabTo(ranges));
        QVERIFY(keyboard::press(Qt::Key_Down));
        QCOMPARE(ranges->currentRow(), 1);
        QCOMPARE(x.labels(), (QStringList{"P1", "P2", "P3", "P4"}));
        QVERIFY(keyboard::press(Qt::Key(key)));
        QCOMPARE(x.labels(), (QStringList{"P5", "P6", "", ""}));
        QCOMPARE(x.slot(48), (QStringList{"", "Late Job", "", ""}));
    }

    void oneDaySteps_data() {
        QTest::addColumn<QList<QDate>>("holidays");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QDate>("shown");
        const QDate fri(2024, 2, 2), mon(2024, 2, 5), tue(2024, 2, 6), wed(2024, 2, 7);
        // With a five-day week, one step up from Friday skips the weekend to Monday.
        QTest::newRow("friday up") << QList<QDate>{} << fri << true << mon;
        QTest::newRow("monday down") << QList<QDate>{} << mon << false << mon;
        // One step up from Monday passes over the holiday Tuesday to Wednesday.
        QTest::newRow("tuesday holiday") << QList<QDate>{tue} << mon << true << wed;
        QTest::newRow("monday holiday from weekend") << QList<QDate>{mon} << fri << true << mon;
        // One step down from Tuesday gives Monday, still after today.
        QTest::newRow("tuesday down") << QList<QDate>{} << tue << false << mon;
    }
    void oneDaySteps() {
        QFETCH(QList<QDate>, holidays);
        QFETCH(QDate, from);
        QFETCH(bool, up);
        QFETCH(QDate, shown);
        Fixture x(4, kWednesday, holidays);
        x.open();
        QDateEdit* picker = control<QDateEdit>(x.f, "DTPicker1");
        // Every "from" date falls after 2024-01-31, so the picker takes it as typed.
        typeDate(picker, from);
        QCOMPARE(picker->date(), from);
        // true presses the up arrow, false the down arrow.
        QVERIFY(clickArrow(control<UpDown>(x.f, "UpDown1"), up));
        QCOMPARE(picker->date(), shown);
    }

    // The prompts flag decides only whether the message shows; both rows expect exactly one beep.
    void pastDate_data() {
        QTest::addColumn<bool>("prompts");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("prompts on") << true << QStringList{"Date selection cannot be before today"};
        QTest::newRow("prompts off") << false << QStringList{};
    }
    void pastDate() {
        QFETCH(bool, prompts);
        QFETCH(QStringList, messages);
        Fixture x(4);
        programflags::setPrompts(x.t, prompts);
        x.open();
        // Written after the form is open, so slot 1 shows today's job only if the refused date
        // makes the form read today's schedule again.
        x.putSlot(kWednesday, 2, 1, "today's job");
        // Two days before today.
        typeDate(control<QDateEdit>(x.f, "DTPicker1"), QDate(2024, 1, 29));
        QCOMPARE(x.t.prompter.texts(), messages);
        QCOMPARE(x.t.beeper.count, 1);
        QCOMPARE(control<QDateEdit>(x.f, "DTPicker1")->date(), kWednesday);
        QCOMPARE(x.slot(1), (QStringList{"", "today's job", "", ""}));
    }

    // The day before today, by the down arrow held a while or by the Down key, is refused with
    // one message and today stays; the form answers the next step as usual.
    void dayBeforeTodayRefusedOnce_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("down arrow held") << false;
        QTest::newRow("Down key") << true;
    }
    // The held arrow stays down for 700 ms, long enough to repeat, yet only one message and one
    // beep may come.
    void dayBeforeTodayRefusedOnce() {
        QFETCH(bool, byKey);
        Fixture x(4);
        programflags::setPrompts(x.t, true);
        x.putSlot(kWednesday.addDays(1), 3, 12, "tomorrow's job");
        x.open();
        QVERIFY(QTest::qWaitForWindowActive(x.f));
        UpDown* upDown = control<UpDown>(x.f, "UpDown1");
        QDateEdit* picker = control<QDateEdit>(x.f, "DTPicker1");
        QCOMPARE(picker->date(), kWednesday);
        if (byKey) {
            upDown->setFocus();
            QTest::keyClick(upDown, Qt::Key_Down);
        } else {
            QTest::mousePress(upDown->downButton(), Qt::LeftButton);
            QTest::qWait(700); // longer than a held arrow waits before repeating
            QTest::mouseRelease(upDown->downButton(), Qt::LeftButton);
        }
        settle();
        QCOMPARE(x.t.prompter.texts(), QStringList{"Date selection cannot be before today"});
        QCOMPARE(x.t.beeper.count, 1);
        QCOMPARE(picker->date(), kWednesday);
        // The next step up must work as usual: tomorrow, with point 3's job in the third grid and
        // no new prompt.
        if (byKey)
            QTest::keyClick(upDown, Qt::Key_Up);
        else
            QVERIFY(clickArrow(upDown, true));
        QCOMPARE(picker->date(), kWednesday.addDays(1));
        QCOMPARE(x.slot(12), (QStringList{"", "", "tomorrow's job", ""}));
        QCOMPARE(x.t.prompter.shown.size(), 1);
        // And back to today, which is no step into the past.
        QVERIFY(clickArrow(upDown, false));
        QCOMPARE(picker->date(), kWednesday);
        QCOMPARE(x.t.prompter.shown.size(), 1);
    }

    // Tab into a day's grid lands on its first free slot, shown and chosen, whatever row a
    // click chose before.
    void tabEntersAGridAtItsFirstFreeSlot() {
        // Point 2 has slots 1 to 3 taken, so its first free slot is 4.
        Fixture x(4);
        DaySchedule day;
        for (int slot = 1; slot <= 3; ++slot)
            day.setSlot(slot, "early job");
        x.t.data.put(dayScheduleFile(kWednesday, 2), day.encode());
        x.open();
        QVERIFY(QTest::qWaitForWindowActive(x.f));
        FlexGrid* first = control<FlexGrid>(x.f, "fgHours", 1);
        FlexGrid* second = control<FlexGrid>(x.f, "fgHours", 2);
        // Chooses row 31 by a click first, so reaching row 4 proves that Tab moves the row.
        QVERIFY(mouse::clickCell(second, 31, 1));
        QCOMPARE(second->Row(), 31);
        first->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), second);
        QCOMPARE(second->Row(), 4);
        // The chosen row must lie inside the visible part of the grid.
        QVERIFY(second->viewport()->rect().intersects(second->visualRect(second->currentIndex())));
    }

    // The app's wheel hook keeps the grid that last got focus and drops it on focus out; the
    // events are sent straight to the grid, not through a real change of focus.
    void wheelFollowsGridFocus() {
        Fixture x(4);
        x.open();
        FlexGrid* grid = control<FlexGrid>(x.f, "fgHours", 3);
        QCOMPARE(x.t.app.wheelHook().grid(), nullptr);
        QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
        QCoreApplication::sendEvent(grid, &in);
        QCOMPARE(x.t.app.wheelHook().grid(), grid);
        QCoreApplication::sendEvent(grid, &out);
        QCOMPARE(x.t.app.wheelHook().grid(), nullptr);
    }

    // A booking wider than its grid's cell shows cut, and whole as the cell's tooltip where the
    // pointer rests on it; a text that fits, or an empty slot, shows the grid's own tooltip. The
    // grids never scroll sideways: no scroll bar covers a row.
    void cutTextShowsWholeAsTooltip_data() {
        // Slot 5 holds the long booking, slot 6 the short "Oil", and slot 7 stays empty.
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("tip");
        const QString grid = "Displays Appointments for this Date, this Point of Service";
        QTest::newRow("cut") << 5 << kLongBooking;
        QTest::newRow("whole") << 6 << grid;
        QTest::newRow("empty") << 7 << grid;
    }
    void cutTextShowsWholeAsTooltip() {
        QFETCH(int, slot);
        QFETCH(QString, tip);
        Fixture x(4);
        DaySchedule day;
        day.setSlot(5, kLongBooking);
        day.setSlot(6, "Oil");
        x.t.data.put(dayScheduleFile(kWednesday, 1), day.encode());
        x.open();
        QVERIFY(QTest::qWaitForWindowActive(x.f));
        FlexGrid* grid = control<FlexGrid>(x.f, "fgHours", 1);
        QCOMPARE(grid->TextMatrix(5, 1), kLongBooking);
        // None of the four grids may show a sideways scroll bar, and column 1 must end inside the
        // viewport.
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!control<FlexGrid>(x.f, "fgHours", i)->horizontalScrollBar()->isVisible());
        QVERIFY(grid->columnViewportPosition(1) + grid->columnWidth(1) <= grid->viewport()->width());
        // Scrolling to the top keeps rows 5 to 7 in view.
        grid->scrollToTop();
        // The model index is one less than the TextMatrix row: slot 5 is model row 4.
        const QPoint at = grid->visualRect(grid->model()->index(slot - 1, 1)).center();
        QToolTip::hideText();
        // The pointer comes to rest on the cell; the request for its tooltip that the desktop
        // sends after a pause does not come on a screen without a display: it is sent here.
        QTest::mouseMove(grid->viewport(), at);
        // Sent by hand, with both the local and the global position of the resting point.
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &help);
        // Waits up to five seconds for the tooltip to appear.
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
        QCOMPARE(QToolTip::text(), tip);
        QToolTip::hideText();
    }

    // Above each grid the name of its point of service, whole where its column has room for it;
    // a longer one shows its start, with "…", and whole as the label's tooltip where the pointer
    // rests on it. Eight names of 40 capitals leave the window within the 1024x768 screen; the
    // 1280x1024 one has room for them whole.
    void namesCutToTheirColumns_data() {
        // "projector" and "desk" name screens for unseen::placeOn; cut says whether the 40-capital
        // names must be shortened there.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("cut");
        QStringList longNames;
        for (int n = 1; n <= 8; ++n)
            longNames << QString("BAY %1 HEAVY DUTY TRUCK & TRAILER SERVICE").arg(n);
        QTest::newRow("40 capitals, 1024x768") << longNames << "projector" << true;
        QTest::newRow("40 capitals, 1280x1024: room for them") << longNames << "desk" << false;
        QTest::newRow("short names with &, 1024x768")
            << QStringList{"Heating & Air", "P2", "P3", "P4", "P5", "P6", "P7", "P8"} << "projector" << false;
    }
    void namesCutToTheirColumns() {
        QFETCH(QStringList, names);
        QFETCH(QString, screen);
        QFETCH(bool, cut);
        // Eight names, so both ranges are filled.
        Fixture x(8, kWednesday, {}, names);
        unseen::placeOn(x.t.app.form<frmDisplay>(), screen);
        x.open();
        QVERIFY(QTest::qWaitForWindowActive(x.f));
        settle();
        // The whole window frame must fit the screen's available area.
        const QRect area = x.f->screen()->availableGeometry();
        QVERIFY2(area.contains(x.f->frameGeometry()),
                 qPrintable(unseen::where(x.f->frameGeometry()) + " outside " + unseen::where(area)));
        for (int range = 0; range < 2; ++range) {
            // range 1 chooses "Points 5-8" before its labels are checked.
            if (range > 0) QVERIFY(clickEntry(control<QListWidget>(x.f, "lstTeams"), range));
            settle();
            for (int i = 1; i <= 4; ++i) {
                // Label i of range r shows name r*4+i-1; for example range 1, label 2 is names[5].
                const QString name = names[range * 4 + i - 1];
                QLabel* label = control<QLabel>(x.f, "lblTeam", i);
                QString drawn = label->text();
                // The label text doubles each "&" so that it draws as one; width is measured on
                // the drawn form.
                drawn.replace("&&", "&");
                const QString what = QString("label %1: \"%2\"").arg(i).arg(drawn);
                // The drawn text must fit the label, and the label must be no wider than its grid.
                QVERIFY2(label->fontMetrics().horizontalAdvance(drawn) <= label->contentsRect().width(),
                         qPrintable(what));
                QVERIFY2(label->width() <= control<FlexGrid>(x.f, "fgHours", i)->width(), qPrintable(what));
                const std::optional<QString> tip = mouse::tipAt(label, label->rect().center());
                QVERIFY2(tip, qPrintable(what));
                if (cut) {
                    // A cut name keeps more than three characters, ends in "…" (U+2026), and what
                    // comes before that is the start of the full name.
                    QVERIFY2(drawn.size() > 3 && drawn.endsWith(QChar(0x2026)) &&
                                 name.startsWith(drawn.chopped(1)),
                             qPrintable(what));
                    QCOMPARE(*tip, name);
                } else {
                    // An uncut label shows the whole caption and no tooltip of its own.
                    QCOMPARE(label->text(), asCaption(name));
                    QCOMPARE(*tip, QString());
                }
            }
        }
    }

    void decemberToJanuary() {
        // Today is 2024-12-31, a Tuesday; one step up must reach 2025-01-01, since no holidays are
        // given.
        Fixture x(4, QDate(2024, 12, 31));
        x.putSlot(QDate(2025, 1, 1), 3, 5, "new year");
        x.open();
        QVERIFY(clickArrow(control<UpDown>(x.f, "UpDown1"), true));
        QCOMPARE(control<QDateEdit>(x.f, "DTPicker1")->date(), QDate(2025, 1, 1));
        QCOMPARE(x.slot(5), (QStringList{"", "", "new year", ""}));
    }

    // With no points of service, the first opening shows one message and one beep, hides the form
    // and leaves the start-up form active.
    void noPointsOfServiceGoesBackToTheMenu() {
        Fixture x(0);
        x.open();
        QCOMPARE(x.t.prompter.texts(), QStringList{"No assignments Found"});
        QCOMPARE(x.t.beeper.count, 1);
        QVERIFY(x.f->isHidden());
        QCOMPARE(x.t.app.activeForm(), &x.t.app.form<frmStartup>());
        // A later opening shows the form, with an empty range list.
        x.open();
        QVERIFY(!x.f->isHidden());
        QCOMPARE(x.ranges(), QStringList{});
        QCOMPARE(x.t.prompter.shown.size(), 1);
        // Points of service added since: the next opening lists them.
        QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdMenu")));
        // One point is written and loaded again before the next opening, which gives one range
        // labelled "North".
        serviceareafile::write(x.t.data.store(), {"North"});
        LoadServiceAreas(x.t.app);
        x.open();
        QCOMPARE(x.ranges(), QStringList{"Points 1-4"});
        QCOMPARE(x.labels(), (QStringList{"North", "", "", ""}));
    }
};

// QTEST_MAIN supplies main() and runs every private slot, each _data slot first for its test.
QTEST_MAIN(TestFrmDisplay)
#include "tst_frmdisplay.moc"
