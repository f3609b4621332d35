/*
 * Tests the days-off form (frmBlock) by driving it as a user would, through Tab and arrow keys,
 * access keys and mouse presses, with answers to its prompts queued beforehand. A Fixture starts a
 * TestApp with a fixed clock, three points of service, alarms on and a chosen work week, then
 * shows the form. Its helpers fill in a request and press Accept, and read back day files, prompt
 * titles and texts, and appointment records. Each test slot builds its own Fixture, so no data
 * store, prompter or beeper state carries from one slot to the next. The checks cover which day
 * files exist afterwards, what they hold, the exact prompt wording and where the calendar
 * selection ends up.
 */
#include "Arrows.h"
#include "Clicks.h"
#include "Controls.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "ProgramFlags.h"
#include "TestApp.h"
#include "state/DataFolder.h"

#include "core/Formats.h"
#include "core/ServiceAreaFile.h"
#include "platform/FlexGrid.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/DateRules.h"
#include "scheduling/DaySchedule.h"
#include "scheduling/forms/frmBlock.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>

using namespace scheduling;

namespace {

// The default "today" for every Fixture; kThursday is the next day, the first of February 2024, so
// most requests fall in the month that februaryFiles scans.
const QDate kWednesday(2024, 1, 31);
const QDate kThursday(2024, 2, 1);

// A day whose 48 slots all hold the same text; tests compare reserved days against filled(reason),
// so a reserved day is expected to carry the reason in every slot.
DaySchedule filled(const QString& text) {
    return DaySchedule(QStringList(48, text));
}

// A started program with three points of service and the days-off form shown.
struct Fixture {
    // Owns the application, its clock, data store, prompter and beeper; the form pointer below
    // points into it.
    TestApp t;
    frmBlock* f = nullptr;

    // The default now is 10:00 on the Wednesday, which is before the evening time that moves the
    // calendar's first day to tomorrow, so the calendar opens on kWednesday.
    explicit Fixture(const QDateTime& now = QDateTime(kWednesday, QTime(10, 0)), int workWeek = 5) {
        // The clock and the points of service are set before start-up so the form's opening date
        // and its assignment list come from them.
        t.clock.current = now;
        serviceareafile::write(t.data.store(), {"North", "South", "East"});
        // A constructor cannot use QVERIFY, so a failed start-up aborts the whole test run instead
        // of a single slot.
        if (!t.start()) qFatal("start-up failed");
        programflags::setAlarms(t, true);
        t.app.data().settings().setWorkWeek(workWeek);
        f = &t.app.form<frmBlock>();
        f->Show();
    }
    QCalendarWidget* calendar() const { return control<QCalendarWidget>(f, "Calender"); }
    // Positions 0 to 2 pick a point of service and 3 picks "All Assignments"; the first radio
    // reserves and the second restores; answers go to the prompter in the order the form asks.
    void request(int position, const QDate& start, int count, bool reserve, QList<bool> answers) {
        QVERIFY(clickEntry(control<QListWidget>(f, "lstAssignto"), position));
        pickDay(start);
        setCount(count);
        QVERIFY(mouse::press(control<QRadioButton>(f, "optAction", reserve ? 0 : 1)));
        for (bool a : answers)
            t.prompter.answers.enqueue(a);
        // Clearing what was shown leaves only this request's prompts, so shown[0] is always its
        // "Action Selection" question.
        t.prompter.shown.clear();
        accept();
    }
    void accept() { QVERIFY(mouse::press(control<QPushButton>(f, "cmdAccept"))); }
    // Tab to the calendar, the arrows to the day, Enter: as a click on it.
    void pickDay(const QDate& day) {
        // Key presses go to the active window, so the form must be active before Tab can reach the
        // calendar.
        if (!QTest::qWaitForWindowActive(f)) qFatal("the days-off form is not active");
        if (!keyboard::tabTo(calendar()->findChild<QAbstractItemView*>())) qFatal("no calendar by Tab");
        // Steps a week at a time while the target is at least 7 days away, then a day at a time;
        // for example, from 1/31 to 2/12 is Down once to 2/7, then Right five times. The 800-step
        // cap keeps a stuck calendar from looping forever.
        for (int i = 0; i < 800 && calendar()->selectedDate() != day; ++i) {
            const qint64 ahead = calendar()->selectedDate().daysTo(day);
            if (!keyboard::press(ahead >= 7    ? Qt::Key_Down
                                 : ahead <= -7 ? Qt::Key_Up
                                 : ahead > 0   ? Qt::Key_Right
                                               : Qt::Key_Left))
                qFatal("no control has the focus");
        }
        if (calendar()->selectedDate() != day)
            qFatal("the arrows did not reach %s", qPrintable(day.toString()));
        // Enter commits the day as a click would, so the form applies its own day rules, for
        // example a Saturday becoming the following Monday.
        QVERIFY(keyboard::press(Qt::Key_Return));
    }
    // "Toggle &Blocked Days Grid" by its access key.
    void toggleBlocked() {
        if (!QTest::qWaitForWindowActive(f)) qFatal("the days-off form is not active");
        QVERIFY(keyboard::press(Qt::Key_B, Qt::AltModifier));
    }
    // The day count, stepped to `count` by the up-down's arrows.
    void setCount(int count) {
        UpDown* days = control<UpDown>(f, "sldTimeReq");
        // Each arrow click must change the value; if the up-down stops moving (it is held between
        // 1 and 30), the run stops instead of looping.
        for (int shown = days->value(); shown != count; shown = days->value()) {
            QVERIFY(clickArrow(days, shown < count));
            if (days->value() == shown) qFatal("the day count stopped at %d", shown);
        }
    }
    void putDay(const QDate& d, int point, const DaySchedule& day) {
        // Writes the encoded schedule straight into the data store under the day-file name,
        // bypassing the form, to set up days that already have events.
        t.data.put(dayScheduleFile(d, point), day.encode());
    }
    // The days of February with a day file for the point of service.
    QList<int> februaryFiles(int point) const {
        // Scans days 1 to 29 because 2024 is a leap year; the list comes out ascending, so tests
        // can compare it with literal lists.
        QList<int> days;
        for (int d = 1; d <= 29; ++d)
            if (t.data.exists(dayScheduleFile(QDate(2024, 2, d), point))) days << d;
        return days;
    }
    DaySchedule day(const QDate& d, int point) const { return LoadDaySchedule(t.data.store(), d, point); }
    QStringList questionTitles() const {
        QStringList titles;
        for (const Shown& s : t.prompter.shown)
            titles << s.title;
        return titles;
    }
    void appointment(const QString& key, const QString& status, const QDate& date, int point, int start) {
        // Every appointment spans four slots from its start row; the tests change only the key,
        // status, date, point and start row.
        AppointmentRecord r;
        r.Status = status;
        r.AppointmentDate = date;
        r.ApptNo = key;
        r.Assignment = point;
        r.TotalSlots = 4;
        r.StartRow = start;
        r.Customer.CustomerName = "Jane Doe";
        r.Comments = "Gate code 12";
        WriteAppointmentFile(t.data.store(), r);
    }
};

} // namespace

class TestFrmBlock : public QObject {
    Q_OBJECT
  private slots:
    // Two things are checked here: the opening defaults, and that choosing Restore switches the
    // reason to "No Events" and disables it. The search end of 2/29 is a month on from today,
    // 1/31, and the calendar's last date is 700 days after today.
    void initialisation() {
        Fixture x;
        QComboBox* reason = control<QComboBox>(x.f, "lstReason");
        QCOMPARE(x.f->windowTitle(), QString("Holiday and Vacation Days"));
        QCOMPARE(control<QListWidget>(x.f, "lstAssignto")->currentItem()->text(), QString("North"));
        QCOMPARE(control<QListWidget>(x.f, "lstAssignto")->item(3)->text(), QString("All Assignments"));
        QCOMPARE(reason->currentText(), QString("Vacation"));
        QCOMPARE(control<QLineEdit>(x.f, "txtTimeReq")->text(), QString("1"));
        QCOMPARE(x.calendar()->selectedDate(), kWednesday);
        QCOMPARE(x.calendar()->maximumDate(), kWednesday.addDays(700));
        QCOMPARE(control<QDateEdit>(x.f, "DTEnd")->date(), QDate(2024, 2, 29));
        QVERIFY(control<QGroupBox>(x.f, "fraBlockedDays")->isHidden());
        QVERIFY(mouse::press(control<QRadioButton>(x.f, "optAction", frmBlock::RestoreOption)));
        QCOMPARE(reason->currentText(), QString("No Events"));
        QVERIFY(!reason->isEnabled());
    }

    void lateEveningStartsTomorrow_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("calendar");
        // Late in the evening the first day moves forward. A Friday moves past the weekend to
        // Monday 2/5, and 19:59 still counts as today.
        QTest::newRow("wednesday 20:15") << QDateTime(kWednesday, QTime(20, 15)) << kThursday;
        QTest::newRow("friday 20:15") << QDateTime(QDate(2024, 2, 2), QTime(20, 15)) << QDate(2024, 2, 5);
        QTest::newRow("friday 19:59") << QDateTime(QDate(2024, 2, 2), QTime(19, 59)) << QDate(2024, 2, 2);
    }
    void lateEveningStartsTomorrow() {
        QFETCH(QDateTime, now);
        QFETCH(QDate, calendar);
        Fixture x(now);
        QCOMPARE(x.calendar()->selectedDate(), calendar);
    }

    void actionSelectionText() {
        Fixture x;
        // Answers No to the action question; the text shows the doubled space before the count and
        // the day as M/D/YYYY.
        x.request(0, kThursday, 5, true, {false});
        QCOMPARE(x.t.prompter.shown.size(), 1);
        QCOMPARE(x.t.prompter.shown[0].text,
                 QString("You have Selected to\nPrevent Work Scheduling\nof  5 Consecutive "
                         "WORKDAYS\nStarting on 2/1/2024\nfor North"));
        QCOMPARE(x.t.prompter.shown[0].title, QString("Action Selection"));
        // No starts over and changes nothing.
        QCOMPARE(control<QLineEdit>(x.f, "txtTimeReq")->text(), QString("1"));
        QCOMPARE(x.februaryFiles(1), QList<int>{});
        // Restore from "All Assignments" uses its own wording and ends with the list entry's text.
        x.request(3, kThursday, 2, false, {false});
        QVERIFY(x.t.prompter.shown[0].text.startsWith(
            "You have Selected to\nClear Previous Blocked Days\nof  2 "));
        QVERIFY(x.t.prompter.shown[0].text.endsWith("\nfor All Assignments"));
    }

    void reserveAndRestore_data() {
        QTest::addColumn<int>("workWeek");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("reserve");
        QTest::addColumn<QList<int>>("before"); // February days with a day file
        QTest::addColumn<QList<int>>("after");
        // With Monday to Friday, five days from Thursday 2/1 are 2/1 and 2/2, skip the weekend,
        // then 2/5, 2/6 and 2/7.
        QTest::newRow("mon-fri, 5 from thursday")
            << 5 << kThursday << 5 << true << QList<int>{} << QList<int>{1, 2, 5, 6, 7};
        // Three days from Friday take Saturday 2/3 and skip Sunday, giving 2, 3, 5; the next row
        // skips Saturday instead, giving 2 and 4.
        QTest::newRow("mon-sat, 3 from friday")
            << 61 << QDate(2024, 2, 2) << 3 << true << QList<int>{} << QList<int>{2, 3, 5};
        QTest::newRow("sun-fri, 2 from friday")
            << 62 << QDate(2024, 2, 2) << 2 << true << QList<int>{} << QList<int>{2, 4};
        QTest::newRow("every day, 2 from saturday")
            << 7 << QDate(2024, 2, 3) << 2 << true << QList<int>{} << QList<int>{3, 4};
        QTest::newRow("start on saturday moves to monday")
            << 5 << QDate(2024, 2, 3) << 1 << true << QList<int>{} << QList<int>{5};
        // Restoring three days from Thursday covers 2/1, 2/2 and 2/5, so the files on 1 and 5 go
        // and the file on 7 stays.
        QTest::newRow("restore") << 5 << kThursday << 3 << false << QList<int>{1, 5, 7} << QList<int>{7};
        QTest::newRow("restore, no day files")
            << 5 << kThursday << 3 << false << QList<int>{} << QList<int>{};
    }
    void reserveAndRestore() {
        QFETCH(int, workWeek);
        QFETCH(QDate, start);
        QFETCH(int, count);
        QFETCH(bool, reserve);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        Fixture x(QDateTime(kWednesday, QTime(10, 0)), workWeek);
        for (int d : before)
            x.putDay(QDate(2024, 2, d), 1, filled("Holiday"));
        // Yes to the action, then Yes for each day in the range that has a file, which goes.
        const auto inRange =
            std::count_if(before.begin(), before.end(), [&](int d) { return !after.contains(d); });
        x.request(0, start, count, reserve, QList<bool>(1 + inRange, true));
        QCOMPARE(x.februaryFiles(1), after);
        QCOMPARE(x.februaryFiles(2), QList<int>{});
        if (reserve)
            for (int d : after)
                QCOMPARE(x.day(QDate(2024, 2, d), 1), filled("Vacation"));
        // The calendar ends on the start adjusted to the work week, for example Saturday 2/3
        // becomes Monday 2/5 with a Monday-to-Friday week.
        QCOMPARE(x.calendar()->selectedDate(), AdjustToWorkWeek(start, workWeek));
    }

    void allAssignmentsInOrder() {
        Fixture x;
        for (int p = 1; p <= 3; ++p)
            for (const QDate& d : {kThursday, QDate(2024, 2, 2)})
                x.putDay(d, p, filled("Sick Day"));
        // Two days across three points give six files with events, so six Verify Change answers
        // plus the action question make seven.
        x.request(3, kThursday, 2, true, QList<bool>(7, true));
        QStringList dates;
        for (const Shown& s : x.t.prompter.shown.mid(1)) {
            QCOMPARE(s.title, QString("Verify Change"));
            QCOMPARE(s.byDefault, DefaultAnswer::No); // Enter keeps the day's events
            dates << s.text.section('\n', 0, 0);
        }
        const QString thu = "Events are Scheduled for 2/1/2024", fri = "Events are Scheduled for 2/2/2024";
        // Questions come point by point, each point's days in date order.
        QCOMPARE(dates, (QStringList{thu, fri, thu, fri, thu, fri}));
        QCOMPARE(x.t.prompter.shown[1].text, thu + "\nDo you want to DELETE these Events)");
        for (int p = 1; p <= 3; ++p)
            QCOMPARE(x.februaryFiles(p), (QList<int>{1, 2}));
        QCOMPARE(x.day(QDate(2024, 2, 2), 3), filled("Vacation"));
        QCOMPARE(x.calendar()->selectedDate(), kThursday);
    }

    void verifyChange_data() {
        QTest::addColumn<bool>("reserve");
        QTest::addColumn<bool>("yes");
        QTest::newRow("reserve, no") << true << false;
        QTest::newRow("reserve, yes") << true << true;
        QTest::newRow("restore, yes") << false << true;
    }
    void verifyChange() {
        QFETCH(bool, reserve);
        QFETCH(bool, yes);
        Fixture x;
        DaySchedule booked;
        for (int s = 9; s <= 12; ++s)
            booked.setSlot(s, "Jane Doe Tune Up");
        x.putDay(kThursday, 1, booked);
        // Only 31-1 is both scheduled and on Thursday at point 1. 31-2 is invoiced, 31-3 is at
        // point 2 and 31-4 falls on Friday, so a Yes must leave those three unchanged.
        x.appointment("1 - 31-1", kStatusScheduled, kThursday, 1, 9);
        x.appointment("1 - 31-2", kStatusInvoiced, kThursday, 1, 13);
        x.appointment("2 - 31-3", kStatusScheduled, kThursday, 2, 9);
        x.appointment("1 - 31-4", kStatusScheduled, QDate(2024, 2, 2), 1, 9);
        // Records are compared by index, so this relies on LoadAppointmentRecords returning them
        // in the same order after the form rewrites them.
        const auto before = LoadAppointmentRecords(x.t.data.store());
        x.request(0, kThursday, 1, reserve, {true, yes});
        QCOMPARE(x.questionTitles(), (QStringList{"Action Selection", "Verify Change"}));
        QCOMPARE(control<FlexGrid>(x.f, "fgDaySchedule")->TextMatrix(9, 1),
                 yes && reserve ? QString("Vacation") : QString("Jane Doe Tune Up"));
        // The day-schedule frame is shown only after a Yes to Verify Change, for both reserve and
        // restore.
        QCOMPARE(control<QGroupBox>(x.f, "fraSchedule")->isHidden(), !yes);

        const auto after = LoadAppointmentRecords(x.t.data.store());
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i) {
            AppointmentRecord expected = before[i].record;
            if (yes && expected.ApptNo == "1 - 31-1") {
                // A Yes frees the displaced appointment: it becomes unscheduled with start row 0,
                // and every other field stays as it was.
                expected.Status = kStatusUnscheduled;
                expected.StartRow = 0;
            }
            QCOMPARE(after[i].record, expected);
        }
        if (!yes)
            QCOMPARE(x.day(kThursday, 1), booked);
        else if (reserve)
            QCOMPARE(x.day(kThursday, 1), filled("Vacation"));
        else
            QVERIFY(!x.t.data.exists(dayScheduleFile(kThursday, 1)));
    }

    // Tab to the calendar, the arrows to a Saturday, Enter: the Monday after, and the focus on
    // Accept, as after a click on the Saturday.
    void calendarDayByKeyboard() {
        Fixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.f));
        QVERIFY(keyboard::tabTo(x.calendar()->findChild<QAbstractItemView*>()));
        // Three days right from Wednesday 1/31 lands on Saturday 2/3; Enter then moves it to
        // Monday 2/5.
        for (int i = 0; i < 3; ++i)
            QVERIFY(keyboard::press(Qt::Key_Right));
        QCOMPARE(x.calendar()->selectedDate(), QDate(2024, 2, 3));
        QVERIFY(keyboard::press(Qt::Key_Return));
        QCOMPARE(x.calendar()->selectedDate(), QDate(2024, 2, 5));
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(x.f, "cmdAccept"));
    }

    void emptyReasonRefused() {
        Fixture x;
        // An emptied reason must be refused at Accept before any action question: one message, one
        // beep and no day file.
        QVERIFY(keyboard::typeOver(control<QComboBox>(x.f, "lstReason"), ""));
        x.pickDay(kThursday);
        x.accept();
        QCOMPARE(x.t.prompter.texts(),
                 QStringList{"Select a Reason for Reserving Days from the drop down Reason Box."});
        QCOMPARE(x.t.beeper.count, 1);
        QCOMPARE(x.februaryFiles(1), QList<int>{});
    }

    void failedWriteStopsTheRequest() {
        Fixture x;
        // The first point of service's folder is a file: none of its days can be written.
        QDir(x.t.data.full("/2024/DaySchedules1")).removeRecursively();
        x.t.data.put("/2024/DaySchedules1", "not a folder");
        const int beeps = x.t.beeper.count;
        // One Yes answers the action question. The error then stops the whole All-Assignments
        // request, so points 2 and 3 get no files and no further prompts follow.
        x.request(3, kThursday, 2, true, {true});
        QCOMPARE(x.t.prompter.shown.size(), 2);
        QVERIFY(!x.t.prompter.shown[1].question);
        // Told through the file-error path: the beep, the file, the title.
        QCOMPARE(x.t.prompter.shown[1].title, QString("File Error"));
        QVERIFY(x.t.prompter.shown[1].text.contains("DaySchedules1"));
        QCOMPARE(x.t.beeper.count, beeps + 1);
        QCOMPARE(x.februaryFiles(2), QList<int>{});
        QCOMPARE(x.februaryFiles(3), QList<int>{});
        QCOMPARE(x.calendar()->selectedDate(), kThursday);
    }

    // The calendar offers dates up to 700 days ahead (here Wednesday 12/31/2025); a request that
    // runs past that end goes on day by day, each day changed and asked about once.
    void requestPastTheCalendarsEnd_data() {
        QTest::addColumn<bool>("reserve");
        QTest::addColumn<QList<QDate>>("before"); // days with a day file
        QTest::addColumn<QList<QDate>>("after");
        QTest::addColumn<QStringList>("asked"); // the dates of the "Verify Change" questions
        const QDate tue(2025, 12, 30), wed(2025, 12, 31), thu(2026, 1, 1), fri(2026, 1, 2);
        // Tuesday 12/30/2025 plus four workdays runs to Friday 1/2/2026, past the calendar's last
        // date. When reserving, only Wednesday had a file, so only it is asked about.
        QTest::newRow("reserve") << true << QList<QDate>{wed} << QList<QDate>{tue, wed, thu, fri}
                                 << QStringList{"12/31/2025"};
        // When restoring, all four days have files, so each is asked about once in date order.
        QTest::newRow("restore") << false << QList<QDate>{tue, wed, thu, fri} << QList<QDate>{}
                                 << QStringList{"12/30/2025", "12/31/2025", "1/1/2026", "1/2/2026"};
    }
    void requestPastTheCalendarsEnd() {
        QFETCH(bool, reserve);
        QFETCH(QList<QDate>, before);
        QFETCH(QList<QDate>, after);
        QFETCH(QStringList, asked);
        Fixture x;
        const QDate last = x.calendar()->maximumDate();
        QCOMPARE(last, QDate(2025, 12, 31));
        for (const QDate& d : before) {
            // The calendar cannot select past its last date, so dates after it are clamped to the
            // last one before being picked.
            x.pickDay(qMin(d, last)); // makes the later year's folders (a day past the end: the last)
            x.putDay(d, 1, filled("Holiday"));
        }
        // One Yes for the action question, then one for each expected Verify Change question.
        x.request(0, last.addDays(-1), 4, reserve, QList<bool>(asked.size() + 1, true));
        QCOMPARE(x.t.prompter.shown[0].text.section('\n', 3, 3), QString("Starting on 12/30/2025"));
        QStringList dates;
        for (const Shown& q : x.t.prompter.shown.mid(1)) {
            QCOMPARE(q.title, QString("Verify Change"));
            // The date is the last word of each question's first line, "Events are Scheduled for
            // M/D/YYYY".
            dates << q.text.section('\n', 0, 0).section(' ', -1);
        }
        QCOMPARE(dates, asked);
        // The neighbouring Mondays, 12/29 and 1/5, lie outside the range and must have no file
        // either way.
        for (const QDate& d : {QDate(2025, 12, 29), QDate(2025, 12, 30), QDate(2025, 12, 31),
                               QDate(2026, 1, 1), QDate(2026, 1, 2), QDate(2026, 1, 5)}) {
            QCOMPARE(x.t.data.exists(dayScheduleFile(d, 1)), after.contains(d));
            if (after.contains(d)) QCOMPARE(x.day(d, 1), filled("Vacation"));
        }
        QCOMPARE(x.calendar()->selectedDate(), last.addDays(-1));
    }

    void nextYearFolders() {
        // Today is 12/30/2024 and the request is for South (position 1) on 1/2/2025. The checks
        // below expect the 2025 folders of the first and third points as well, not only South's.
        Fixture x(QDateTime(QDate(2024, 12, 30), QTime(10, 0)));
        x.request(1, QDate(2025, 1, 2), 1, true, {true});
        for (const char* folder :
             {"/2025/Team#1", "/2025/Team#3", "/2025/DaySchedules1", "/2025/DaySchedules3"})
            QVERIFY2(x.t.data.isDir(folder), qPrintable(folder));
        QCOMPARE(x.day(QDate(2025, 1, 2), 2), filled("Vacation"));
    }

    void searchListsExactReasons() {
        Fixture x;
        x.putDay(kThursday, 1, filled("Vacation"));
        x.putDay(QDate(2024, 2, 7), 1, filled("Sick Day"));
        // Only days whose every slot holds a listed reason are found. The typed "Travel", the
        // one-slot appointment day and the March day after the search end must not appear.
        x.putDay(QDate(2024, 2, 5), 1, filled("Travel")); // typed reason
        x.putDay(QDate(2024, 2, 2), 2, filled("Holiday"));
        DaySchedule appointment;
        appointment.setSlot(1, "Jane Doe Tune Up");
        x.putDay(QDate(2024, 2, 6), 3, appointment);
        x.putDay(QDate(2024, 3, 1), 3, filled("Holiday")); // past the range
        x.toggleBlocked();
        QVERIFY(!control<QGroupBox>(x.f, "fraBlockedDays")->isHidden());
        QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdSearch")));
        FlexGrid* g = control<FlexGrid>(x.f, "fgBlocked");
        // Five rows: the header, the three found days sorted by point and then date, and one blank
        // trailing row.
        QCOMPARE(g->Rows(), 5);
        QCOMPARE(g->rowTexts(1), (QStringList{"North", "2/1/2024", "Vacation"}));
        QCOMPARE(g->rowTexts(2), (QStringList{"North", "2/7/2024", "Sick Day"}));
        QCOMPARE(g->rowTexts(3), (QStringList{"South", "2/2/2024", "Holiday"}));
        QCOMPARE(g->rowTexts(4), (QStringList{"", "", ""}));
    }

    void searchRangeRefused() {
        Fixture x;
        x.toggleBlocked();
        // A start later than the end is refused: one message, one beep, and both dates reset to
        // today and 2/29.
        typeDate(control<QDateEdit>(x.f, "DTStart"), QDate(2024, 2, 10));
        typeDate(control<QDateEdit>(x.f, "DTEnd"), QDate(2024, 2, 5));
        QCOMPARE(x.t.prompter.texts(), QStringList{"Your Calendar Selection is Invalid"});
        QCOMPARE(x.t.beeper.count, 1);
        QCOMPARE(control<QDateEdit>(x.f, "DTStart")->date(), kWednesday);
        QCOMPARE(control<QDateEdit>(x.f, "DTEnd")->date(), QDate(2024, 2, 29));
    }

    // A whole search start typed over the shown one is taken when committed; one before today
    // is refused as a picked one is: the message, and the range back to today and a month on.
    void typedSearchStart_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("a later day") << "2/12/2024" << QDate(2024, 2, 12) << QDate(2024, 2, 29)
                                     << QStringList();
        QTest::newRow("before today") << "1/15/2024" << kWednesday << QDate(2024, 2, 29)
                                      << QStringList{"Your Calendar Selection is Invalid"};
    }
    void typedSearchStart() {
        QFETCH(QString, typed);
        Fixture x;
        x.toggleBlocked();
        QVERIFY(QTest::qWaitForWindowActive(x.f));
        auto* start = control<QDateEdit>(x.f, "DTStart");
        start->setFocus(Qt::TabFocusReason); // as Tab leaves it: the month chosen for typing
        // Types a whole date over the month section that Tab focus selects, then commits it with
        // Return.
        QTest::keyClicks(start, typed);
        QTest::keyClick(start, Qt::Key_Return);
        // QTEST compares against the data column of that name; a date before today is refused and
        // the range goes back to today through 2/29.
        QTEST(start->date(), "start");
        QTEST(control<QDateEdit>(x.f, "DTEnd")->date(), "end");
        QTEST(x.t.prompter.texts(), "messages");
        // Each message shown comes with exactly one beep.
        QCOMPARE(x.t.beeper.count, int(x.t.prompter.shown.size()));
    }

    // The up arrow raises the count and the down arrow lowers it, each by one between 1 and 30;
    // a click on the box raises it too, never past 30.
    void countStopsAtOneAndThirty() {
        Fixture x;
        UpDown* days = control<UpDown>(x.f, "sldTimeReq");
        QLineEdit* box = control<QLineEdit>(x.f, "txtTimeReq");
        QVERIFY(clickArrow(days, true));
        QCOMPARE(box->text(), QString("2"));
        QCOMPARE(days->value(), 2);
        QVERIFY(clickArrow(days, false));
        // The second down press at 1 must leave the count at 1.
        QVERIFY(clickArrow(days, false));
        QCOMPARE(box->text(), QString("1"));
        QCOMPARE(days->value(), 1);
        // A click on the box raises the count as the up arrow does: 1 to 2 here, and later 29 to
        // 30, where the second click does nothing.
        QVERIFY(mouse::click(box));
        QCOMPARE(days->value(), 2);
        for (int i = 0; i < 27; ++i)
            QVERIFY(clickArrow(days, true));
        QCOMPARE(box->text(), QString("29"));
        QVERIFY(mouse::click(box));
        QVERIFY(mouse::click(box));
        QCOMPARE(box->text(), QString("30"));
        QCOMPARE(days->value(), 30);
        QVERIFY(clickArrow(days, true));
        QCOMPARE(box->text(), QString("30"));
        QCOMPARE(days->value(), 30);
        // The count the arrows set is the one a request uses.
        QVERIFY(clickArrow(days, false));
        x.t.prompter.answers.enqueue(false);
        // Answering No to the action question leaves the data alone; only the text's count of 29
        // is checked.
        x.accept();
        QVERIFY(x.t.prompter.shown.last().text.contains("of  29 Consecutive WORKDAYS"));
    }
};

QTEST_MAIN(TestFrmBlock)
#include "tst_frmblock.moc"
