// Every date picker of the scheduling forms driven by the keyboard alone, as a table: a date
// typed and committed, typed over the whole selection, with a two-digit year, stepped by an
// arrow, and picked in the calendar opened by F4. Each form's own rule runs on the committed
// date only.
#include "Controls.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "OpenRoutine.h"
#include "ProgramFlags.h"
#include "TestApp.h"
#include "state/DataFolder.h"

#include "catalogue/CatalogueRecords.h"
#include "core/ServiceAreaFile.h"
#include "customers/forms/frmNewCustomer.h"
#include "platform/FlexGrid.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/forms/frmAppointments.h"
#include "scheduling/forms/frmBlock.h"
#include "scheduling/forms/frmCreate.h"
#include "scheduling/forms/frmDisplay.h"
#include "scheduling/forms/frmWorkSchedules.h"
#include "setup/frmStartup.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>

using namespace scheduling;

namespace {

const QDate kToday(2024, 1, 31); // a Wednesday
const QString kInvalid = QStringLiteral("Your Calendar Selection is Invalid");
const QString kBeforeToday = QStringLiteral("Date selection cannot be before today");

// Shows a form as the user reaches it and returns it; the picker is then in view.
using Open = std::function<Form*(TestApp&)>;

Form* openAppointment(TestApp& t) {
    CustomerRecord& c = t.app.data().CustRec();
    c = CustomerRecord();
    c.AcctNo = "1001";
    c.AcctName = "Jane Doe";
    c.Assignment = 0;
    // The customer form shows the first point of service, as it does from the start.
    if (control<QComboBox>(t.app.form<frmNewCustomer>(), "cboAssignments")->currentIndex() != 0)
        return nullptr;
    t.app.data().CurrentCustomer() = "Jane Doe";
    auto& f = t.app.form<frmCreate>();
    f.Show();
    if (!QTest::qWaitForWindowActive(&f)) return nullptr;
    if (!mouse::press(control<QPushButton>(f, "cmdService", frmCreate::CreateAppointmentButton)))
        return nullptr;
    return &f;
}

Form* fromMenu(TestApp& t, int entry) {
    auto& menu = t.app.form<frmStartup>();
    menu.Show();
    if (!openRoutine(t.app, entry)) return nullptr;
    Form* f = t.app.activeForm();
    return f && QTest::qWaitForWindowActive(f) ? f : nullptr;
}

Form* openAppointments(TestApp& t) {
    AppointmentRecord r;
    r.Status = kStatusUnscheduled;
    r.AppointmentDate = kToday;
    r.ApptNo = "1 - 31-1";
    r.Assignment = 1;
    r.TotalSlots = 2;
    WriteAppointmentFile(t.data.store(), r);
    Form* f = fromMenu(t, 3);
    if (!f || !mouse::press(control<QRadioButton>(f, "optRoutine", frmAppointments::ScheduleRoutine)))
        return nullptr;
    return f;
}

// Routine 1: a booking of tomorrow chosen, and its removal confirmed.
Form* openAppointmentsReschedule(TestApp& t) {
    AppointmentRecord r;
    r.Status = kStatusScheduled;
    r.AppointmentDate = kToday.addDays(1);
    r.ApptNo = "1 - 31-1";
    r.Assignment = 1;
    r.TotalSlots = 2;
    r.StartRow = 5;
    WriteAppointmentFile(t.data.store(), r);
    Form* f = fromMenu(t, 3);
    if (!f) return nullptr;
    if (!mouse::press(control<QRadioButton>(f, "optRoutine", frmAppointments::RescheduleRoutine)))
        return nullptr;
    t.prompter.answers.enqueue(true);
    FlexGrid* found = control<FlexGrid>(f, "fgAppointments");
    if (!mouse::clickCell(found, 1, 2)) return nullptr;
    t.prompter.shown.clear();
    return f;
}

Form* openDaySchedules(TestApp& t) {
    return fromMenu(t, 8);
}

Form* openDaysOff(TestApp& t) {
    Form* f = fromMenu(t, 10);
    // "Toggle &Blocked Days Grid" shows the search range.
    return f && keyboard::press(Qt::Key_B, Qt::AltModifier) ? f : nullptr;
}

Form* openDayDisplay(TestApp& t) {
    return fromMenu(t, 11);
}

// How the user gives the date, from the picker with the focus.
enum Way { Typed, OverSelection, TwoDigitYear, ArrowUp, Calendar, TypedBeforeToday, ArrowDown };

// The program started on `today` with three points of service, a Monday-to-Friday week, alarms
// and prompts on; then the form `open` opens (null when the program or the form cannot start).
Form* openOn(TestApp& t, const QDate& today, const Open& open) {
    t.clock.current = QDateTime(today, QTime(10, 0));
    serviceareafile::write(t.data.store(), {"North", "South", "East"});
    if (!t.start()) return nullptr;
    t.app.data().settings().setWorkWeek(5);
    programflags::setAlarms(t, true);
    programflags::setPrompts(t, true);
    return open(t);
}

void give(QDateEdit* picker, Way way) {
    switch (way) {
    case Typed:
        QTest::keyClicks(picker, "2/9/2024");
        QTest::keyClick(picker, Qt::Key_Return);
        break;
    case OverSelection:
        QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(picker, "2/9/2024");
        QTest::keyClick(picker, Qt::Key_Return);
        break;
    case TwoDigitYear:
        QTest::keyClicks(picker, "2/9/24");
        QVERIFY(keyboard::press(Qt::Key_Tab)); // committed by leaving the box
        break;
    case ArrowUp:
        QTest::keyClick(picker, Qt::Key_Up); // the month: a month later
        break;
    case Calendar: {
        QTest::keyClick(picker, Qt::Key_F4);
        QCalendarWidget* calendar = picker->calendarWidget();
        if (!QTest::qWaitFor([&] { return calendar->isVisible(); }, 5000)) QFAIL("no calendar opened");
        QVERIFY(keyboard::press(Qt::Key_Right)); // the next day
        QVERIFY(keyboard::press(Qt::Key_Return));
        if (!QTest::qWaitFor([&] { return !calendar->isVisible(); }, 5000)) QFAIL("the calendar stayed");
        break;
    }
    case TypedBeforeToday:
        QTest::keyClicks(picker, "1/29/2024");
        QTest::keyClick(picker, Qt::Key_Return);
        break;
    case ArrowDown:
        // To the day (Tab would leave the picker).
        QVERIFY(keyboard::press(Qt::Key_Right));
        QVERIFY(keyboard::press(Qt::Key_Down)); // the day before
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Open)

class TestDatePickers : public QObject {
    Q_OBJECT
  private slots:
    void keyboard_data();
    void keyboard();
    void typedBeforeToday_data();
    void typedBeforeToday();
};

void TestDatePickers::keyboard_data() {
    QTest::addColumn<Open>("open");
    QTest::addColumn<QString>("picker");
    QTest::addColumn<int>("way");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QStringList>("messages");
    const QDate fri(2024, 2, 9), thu(2024, 2, 1), leap(2024, 2, 29);
    struct Picker {
        const char* name;
        Open open;
        const char* picker;
        QDate arrowUp, calendar; // from the date the form opens with
        QDate beforeToday;
        int beepsBeforeToday;
        QStringList messagesBeforeToday;
        QDate arrowDown; // the day before the date the form opens with
        int beepsArrowDown;
        QStringList messagesArrowDown;
    };
    const QList<Picker> pickers{
        // Earliest date today: a day before it typed beeps and shows today; the arrows stop at
        // today.
        {"appointment", openAppointment, "DTPicker1", leap, thu, kToday, 1, {}, kToday, 0, {}},
        {"day schedules date", openDaySchedules, "DTPicker1", leap, thu, kToday, 1, {}, kToday, 0, {}},
        // Today the earliest by the form's rule: a day before it, typed or stepped to, beeps and
        // shows today, in both routines that book.
        {"appointments schedule", openAppointments, "DTPicker1", leap, thu, kToday, 1, {}, kToday, 1, {}},
        {"appointments re-schedule",
         openAppointmentsReschedule,
         "DTPicker1",
         leap,
         thu,
         kToday,
         1,
         {},
         kToday,
         1,
         {}},
        // The start: today at the earliest, then a working day.
        {"day schedules start", openDaySchedules, "DTStart", leap, thu, kToday, 0, {}, kToday, 0, {}},
        // The end opens on the start plus 6 (Tuesday 2/6); before the start: the start plus 7.
        {"day schedules end",
         openDaySchedules,
         "DTEnd",
         QDate(2024, 3, 6),
         QDate(2024, 2, 7),
         QDate(2024, 2, 7),
         1,
         {},
         QDate(2024, 2, 5),
         0,
         {}},
        // The search range: refused with the message, and reset to today .. a month on.
        {"days off start", openDaysOff, "DTStart", leap, thu, kToday, 1, {kInvalid}, kToday, 0, {}},
        {"days off end",
         openDaysOff,
         "DTEnd",
         QDate(2024, 3, 29),
         QDate(2024, 3, 1),
         leap,
         1,
         {kInvalid},
         QDate(2024, 2, 28),
         0,
         {}},
        // No earliest date: the message, today, then a working day.
        {"day display",
         openDayDisplay,
         "DTPicker1",
         leap,
         thu,
         kToday,
         1,
         {kBeforeToday},
         kToday,
         1,
         {kBeforeToday}},
    };
    for (const Picker& p : pickers) {
        const auto row = [&](const char* way) -> QTestData& { return QTest::addRow("%s, %s", p.name, way); };
        row("typed") << p.open << p.picker << int(Typed) << fri << 0 << QStringList();
        row("typed over a selection")
            << p.open << p.picker << int(OverSelection) << fri << 0 << QStringList();
        row("two-digit year") << p.open << p.picker << int(TwoDigitYear) << fri << 0 << QStringList();
        row("arrow up") << p.open << p.picker << int(ArrowUp) << p.arrowUp << 0 << QStringList();
        row("calendar") << p.open << p.picker << int(Calendar) << p.calendar << 0 << QStringList();
        row("typed before today") << p.open << p.picker << int(TypedBeforeToday) << p.beforeToday
                                  << p.beepsBeforeToday << p.messagesBeforeToday;
        row("arrow down") << p.open << p.picker << int(ArrowDown) << p.arrowDown << p.beepsArrowDown
                          << p.messagesArrowDown;
    }
}

void TestDatePickers::keyboard() {
    QFETCH(Open, open);
    QFETCH(QString, picker);
    QFETCH(int, way);
    QFETCH(QDate, shown);
    QFETCH(int, beeps);
    QFETCH(QStringList, messages);
    TestApp t;
    Form* f = openOn(t, kToday, open);
    QVERIFY(f);
    auto* box = control<QDateEdit>(f, picker);
    QVERIFY(box->isVisible());
    QVERIFY(keyboard::tabTo(box));
    give(box, Way(way));
    QCOMPARE(box->date(), shown);
    QCOMPARE(t.beeper.count, beeps);
    QCOMPARE(t.prompter.texts(), messages);
}

// A date typed before today is refused as each form refuses it, and the form's rule then runs on
// the date the picker shows: no picker is left on a day its form would move it off, with today a
// working day or a day the work week leaves out.
void TestDatePickers::typedBeforeToday_data() {
    QTest::addColumn<Open>("open");
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QString>("other"); // a picker the form's rule sets as well
    QTest::addColumn<QDate>("otherShown");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QStringList>("messages");
    const QDate saturday(2024, 2, 3), monday(2024, 2, 5);
    QTest::newRow("appointment, on a Wednesday")
        << Open(openAppointment) << "DTPicker1" << kToday << kToday << "" << QDate() << 1 << QStringList();
    QTest::newRow("appointment, on a Saturday: the Monday after")
        << Open(openAppointment) << "DTPicker1" << saturday << monday << "" << QDate() << 1 << QStringList();
    QTest::newRow("day schedules start, on a Wednesday: the end a week after")
        << Open(openDaySchedules) << "DTStart" << kToday << kToday << "DTEnd" << kToday.addDays(7) << 0
        << QStringList();
    QTest::newRow("day schedules start, on a Saturday: Monday, the end a week after")
        << Open(openDaySchedules) << "DTStart" << saturday << monday << "DTEnd" << monday.addDays(7) << 0
        << QStringList();
    QTest::newRow("day schedules end, on a Saturday: a week after the start")
        << Open(openDaySchedules) << "DTEnd" << saturday << monday.addDays(7) << "DTStart" << monday << 1
        << QStringList();
    // The day view's date refuses past days only.
    QTest::newRow("day schedules date, on a Saturday") << Open(openDaySchedules) << "DTPicker1" << saturday
                                                       << saturday << "" << QDate() << 1 << QStringList();
    QTest::newRow("appointments, on a Saturday") << Open(openAppointments) << "DTPicker1" << saturday
                                                 << saturday << "" << QDate() << 1 << QStringList();
    QTest::newRow("days off start, on a Saturday: the range reset")
        << Open(openDaysOff) << "DTStart" << saturday << saturday << "DTEnd" << saturday.addMonths(1) << 1
        << QStringList{kInvalid};
    QTest::newRow("day display, on a Saturday: the Monday after")
        << Open(openDayDisplay) << "DTPicker1" << saturday << monday << "" << QDate() << 1
        << QStringList{kBeforeToday};
}

void TestDatePickers::typedBeforeToday() {
    QFETCH(Open, open);
    QFETCH(QString, picker);
    QFETCH(QDate, today);
    QFETCH(QString, other);
    QFETCH(QStringList, messages);
    TestApp t;
    Form* f = openOn(t, today, open);
    QVERIFY(f);
    auto* box = control<QDateEdit>(f, picker);
    QVERIFY(keyboard::tabTo(box));
    QTest::keyClicks(box, "1/29/24");
    QVERIFY(keyboard::press(Qt::Key_Tab));
    QTEST(box->date(), "shown");
    if (!other.isEmpty()) QTEST(control<QDateEdit>(f, other)->date(), "otherShown");
    QTEST(t.beeper.count, "beeps");
    QCOMPARE(t.prompter.texts(), messages);
}

QTEST_MAIN(TestDatePickers)
#include "tst_datepickers.moc"
