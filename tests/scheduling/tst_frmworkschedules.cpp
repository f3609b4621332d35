/*
 * Exercises the day-schedule form from its controls. Each test builds a Fixture, which starts the
 * application with a fixed clock, three work areas and any holidays, writes appointment files into
 * the data store, and then shows the form. The tests drive the form with clicks, typed dates and
 * keys, and read back the date boxes, both grids, the beeper count, the prompter's messages and
 * the print jobs captured while a RecordedJobs lives. Appointments must be written before Show or
 * loadDay so the form reads them. Each *_data slot feeds the slot of the same name through QFETCH
 * columns.
 */
#include "Clicks.h"
#include "Controls.h"
#include "FormByHand.h"
#include "Keyboard.h"
#include "ModalAnswers.h"
#include "Mouse.h"
#include "OpenRoutine.h"
#include "PdfText.h"
#include "ProgramFlags.h"
#include "RecordedJobs.h"
#include "Settle.h"
#include "TestApp.h"
#include "UnseenParts.h"
#include "state/DataFolder.h"

#include "core/Formats.h"
#include "core/ServiceAreaFile.h"
#include "dialer/frmDialer.h"
#include "platform/FlexGrid.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/DateRules.h"
#include "scheduling/DaySchedule.h"
#include "scheduling/forms/frmWorkSchedules.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"
#include "state/MainMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace scheduling;

namespace {

// A Wednesday, then the Thursday and Friday after it; Saturday 2024-02-03 and Monday 2024-02-05
// appear below as dates the form moves to.
const QDate kWednesday(2024, 1, 31);
const QDate kThursday(2024, 2, 1);
const QDate kFriday(2024, 2, 2);
// The text the schedule's Service column shows on an appointment's rows that are left after its
// services and any sold-items note are listed (dayView rows 11 and 12).
const QString F = QStringLiteral("   ------Scheduled------");

// Builds the holidays file one date per line, each wrapped in '#' with a CRLF ending; {2024-02-02}
// gives "#2024-02-02#\r\n". The Fixture writes no file for an empty list.
QByteArray holidays(const QList<QDate>& dates) {
    QByteArray out;
    for (const QDate& d : dates)
        out += "#" + d.toString(Qt::ISODate).toLatin1() + "#\r\n";
    return out;
}

// A started program with three points of service; the day-schedule form not shown yet.
struct Fixture {
    // The started application with the fake clock, data store, beeper, prompter and print dialogs
    // that the tests set and inspect.
    TestApp t;
    // Owned by the application, set in the constructor and never shown by it.
    frmWorkSchedules* f = nullptr;

    // The clock, the work areas and the holidays are set before start() so that start-up reads
    // them, and the work week and alarms are set afterwards. A failed start ends the whole run
    // through qFatal rather than a single test.
    explicit Fixture(const QDate& today = kWednesday, const QList<QDate>& holidayDates = {}) {
        t.clock.current = QDateTime(today, QTime(10, 0));
        // The areas are numbered by position: North is point 1, South point 2 and East point 3, as
        // the overview's last column shows.
        serviceareafile::write(t.data.store(), {"North", "South", "East"});
        if (!holidayDates.isEmpty()) t.data.put(kHolidaysFile, holidays(holidayDates));
        if (!t.start()) qFatal("start-up failed");
        t.app.data().settings().setWorkWeek(5);
        programflags::setAlarms(t, true);
        f = &t.app.form<frmWorkSchedules>();
    }
    // An appointment of point of service 2 on Thursday unless told otherwise.
    void appointment(const QString& key, const QString& status, int start, int total,
                     const QList<ServiceLine>& services = {}, bool soldItems = false,
                     const QDate& date = kThursday, int point = 2, const QString& name = "Jane Doe") {
        // The account number comes from the key's last character, so "2 - 31-1" gives "A-1", which
        // is the value the grids expect.
        AppointmentRecord r;
        r.Status = status;
        r.AppointmentDate = date;
        r.ApptNo = key;
        r.Assignment = point;
        r.TotalSlots = total;
        r.StartRow = start;
        r.Customer.AcctNo = "A-" + key.right(1);
        r.Customer.CustomerName = name;
        r.Customer.Telephone = "(555)123-4567";
        r.Comments = kNoComments;
        WriteAppointmentFile(t.data.store(), r);
        // The services and sold-items files are written only when asked for; sold items add the
        // "See Items Required List" note to the day view.
        if (!services.isEmpty()) WriteServicesFile(t.data.store(), key, services);
        if (soldItems) WriteSoldItemsFile(t.data.store(), key, {{"1", "Filter", "$5.00"}});
    }
    // The point of service clicked, the date typed, then "Load".
    void loadDay(int point, const QDate& date) {
        // The list rows start at zero, so point 2 is row 1.
        QVERIFY(clickEntry(control<QListWidget>(f, "lstAssociates"), point - 1));
        typeDate(control<QDateEdit>(f, "DTPicker1"), date);
        QVERIFY(mouse::press(control<QPushButton>(f, "cmdWorkSchedules", frmWorkSchedules::LoadDayButton)));
    }
    QStringList cells(FlexGrid* g, int row) const { return g->rowTexts(row); }
};

const QString kPrintedCorrectly = QStringLiteral("Did the Schedule Print Correctly?");

ServiceLine line(const QString& description, int slots) {
    return ServiceLine{description, Money(), slots};
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name.
class TestFrmWorkSchedules : public QObject {
    Q_OBJECT
  private slots:
    // On a Friday the first date is that Friday. When that Friday is a holiday, the weekend is
    // also passed over and the first date is Monday 2/5. The business-type option chooses the
    // caption.
    void activation_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QList<QDate>>("holidays");
        QTest::addColumn<bool>("associates");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QString>("caption");
        QTest::newRow("friday") << kFriday << QList<QDate>{} << false << kFriday << "Select Work Area";
        QTest::newRow("friday holiday")
            << kFriday << QList<QDate>{kFriday} << true << QDate(2024, 2, 5) << "Select Associate";
    }
    void activation() {
        QFETCH(QDate, today);
        QFETCH(QList<QDate>, holidays);
        QFETCH(bool, associates);
        QFETCH(QDate, first);
        QFETCH(QString, caption);
        Fixture x(today, holidays);
        QVERIFY(
            byhand::tick(x.t.app.form<frmSetup>(), controlName("optBusinessType", associates ? 1 : 0), true));
        x.f->Show();
        QCOMPARE(x.f->windowTitle(), QString("Print Work Schedules"));
        QCOMPARE(control<QDateEdit>(x.f, "DTPicker1")->date(), first);
        QCOMPARE(control<QDateEdit>(x.f, "DTStart")->date(), first);
        // The end date is the first date plus six days, so Monday 2/5 gives Sunday 2/11.
        QCOMPARE(control<QDateEdit>(x.f, "DTEnd")->date(), first.addDays(6));
        // The earliest allowed date stays today even when the first date shown is later.
        QCOMPARE(control<QDateEdit>(x.f, "DTPicker1")->minimumDate(), today);
        QCOMPARE(control<QLabel>(x.f, "Label1", 0)->text(), caption);
        QCOMPARE(x.t.beeper.count, 0); // dates the form sets itself run no rules
    }

    // A whole date typed over the shown one is taken when committed by Enter or by leaving the
    // box, though its first digits make a date before today; one before today is then refused as
    // a picked one is (the day's picker: today, with a beep; the end: a week after the start).
    void typedDates_data() {
        // A day before today goes back to today with one beep, and a start before today goes back
        // to today silently. With the start on 1/31, an end of 1/15 becomes 1/31 + 7 = 2/7 with
        // one beep.
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("commit");
        QTest::addColumn<QDate>("taken");
        QTest::addColumn<int>("beeps");
        QTest::newRow("day, Enter") << "DTPicker1"
                                    << "12/19/2024" << int(Qt::Key_Return) << QDate(2024, 12, 19) << 0;
        QTest::newRow("day, Tab away") << "DTPicker1"
                                       << "2/9/2024" << int(Qt::Key_Tab) << QDate(2024, 2, 9) << 0;
        QTest::newRow("day before today") << "DTPicker1"
                                          << "1/15/2024" << int(Qt::Key_Return) << kWednesday << 1;
        QTest::newRow("start") << "DTStart"
                               << "2/12/2024" << int(Qt::Key_Return) << QDate(2024, 2, 12) << 0;
        QTest::newRow("start before today") << "DTStart"
                                            << "1/15/2024" << int(Qt::Key_Tab) << kWednesday << 0;
        QTest::newRow("end") << "DTEnd"
                             << "12/20/2024" << int(Qt::Key_Return) << QDate(2024, 12, 20) << 0;
        QTest::newRow("end before today and the start")
            << "DTEnd"
            << "1/15/2024" << int(Qt::Key_Return) << QDate(2024, 2, 7) << 1;
    }
    void typedDates() {
        QFETCH(QString, picker);
        QFETCH(QString, typed);
        QFETCH(int, commit);
        QFETCH(QDate, taken);
        QFETCH(int, beeps);
        Fixture x;
        x.f->Show();
        QVERIFY(QTest::qWaitForWindowActive(x.f));
        auto* box = control<QDateEdit>(x.f, picker);
        box->setFocus(Qt::TabFocusReason); // as Tab leaves it: the month chosen for typing
        // Keys go to the box one at a time, so "1/15/2024" passes through partial dates before it
        // is committed.
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key(commit));
        QCOMPARE(box->date(), taken);
        QCOMPARE(x.t.beeper.count, beeps);
        // None of the three boxes moves its minimum away from today, whatever is typed.
        QCOMPARE(box->minimumDate(), kWednesday);
        // Refused dates are handled by beeping, never by a message box.
        QVERIFY(x.t.prompter.shown.isEmpty());
    }

    void rangeDates_data() {
        QTest::addColumn<QList<QDate>>("holidays");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QDate>("startAfter");
        QTest::addColumn<QDate>("endAfter");
        QTest::addColumn<int>("beeps");
        // Start on a Saturday: Monday, and the end the Monday after.
        QTest::newRow("start saturday")
            << QList<QDate>{} << QDate(2024, 2, 3) << QDate() << QDate(2024, 2, 5) << QDate(2024, 2, 12) << 0;
        // An end before the start: start + 7, then off holidays and weekends.
        QTest::newRow("end before start")
            << QList<QDate>{} << kThursday << kWednesday << kThursday << QDate(2024, 2, 8) << 1;
        // Start + 7 is 2/8, a holiday, and 2/9 is a holiday too. The weekend 2/10–2/11 follows, so
        // the end lands on Monday 2/12.
        QTest::newRow("end before start, holiday")
            << QList<QDate>{QDate(2024, 2, 8), QDate(2024, 2, 9)} << kThursday << kWednesday << kThursday
            << QDate(2024, 2, 12) << 1;
    }
    void rangeDates() {
        QFETCH(QList<QDate>, holidays);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QDate, startAfter);
        QFETCH(QDate, endAfter);
        QFETCH(int, beeps);
        Fixture x(kWednesday, holidays);
        x.f->Show();
        typeDate(control<QDateEdit>(x.f, "DTStart"), start);
        // An invalid end in a row means only the start is typed, which checks the end the form
        // derives by itself.
        if (end.isValid()) typeDate(control<QDateEdit>(x.f, "DTEnd"), end);
        QCOMPARE(control<QDateEdit>(x.f, "DTStart")->date(), startAfter);
        QCOMPARE(control<QDateEdit>(x.f, "DTEnd")->date(), endAfter);
        QCOMPARE(x.t.beeper.count, beeps);
    }

    // Lists appointments of every status inside the date range, including one whose point of
    // service has no work area. A later section checks the click and toggle behaviour of these
    // rows.
    void overviewListsEveryStatus() {
        Fixture x;
        // Five files: a scheduled one, an unscheduled one, an invoiced one, one dated 2/7 after
        // the end date, and one for point 5, which has no area.
        x.appointment("2 - 31-1", kStatusScheduled, 9, 4);
        x.appointment("1 - 31-2", kStatusUnscheduled, 0, 2, {}, false, QDate(2024, 2, 6), 1, "Bob Roe");
        x.appointment("3 - 31-3", kStatusInvoiced, 5, 1, {}, false, kWednesday, 3, "Ann Poe");
        x.appointment("2 - 31-4", kStatusScheduled, 5, 1, {}, false, QDate(2024, 2, 7)); // past the range
        x.appointment("5 - 31-5", kStatusScheduled, 5, 1, {}, false, kThursday, 5, "Gone Point");
        x.f->Show();
        QVERIFY(QTest::qWaitForWindowActive(x.f));
        FlexGrid* g = control<FlexGrid>(x.f, "fgOverview");
        QListWidget* associates = control<QListWidget>(x.f, "lstAssociates");
        QGroupBox* overview = control<QGroupBox>(x.f, "fraOverview");
        FlexGrid* schedule = control<FlexGrid>(x.f, "fgSchedule");
        // A heading row plus four; the 2/7 appointment falls after DTEnd, which is 1/31 + 6 = 2/6.
        QCOMPARE(g->Rows(), 5);
        // Here the rows come in the order of their keys ("1 - …", "2 - …", "3 - …", "5 - …"), not
        // by date.
        QCOMPARE(x.cells(g, 1), (QStringList{"2/6/2024", "A-2", "Bob Roe", "North"}));
        QCOMPARE(x.cells(g, 2), (QStringList{"2/1/2024", "A-1", "Jane Doe", "South"}));
        QCOMPARE(x.cells(g, 3), (QStringList{"1/31/2024", "A-3", "Ann Poe", "East"}));
        // Point 5 has no work area, so its area cell is empty.
        QCOMPARE(x.cells(g, 4), (QStringList{"2/1/2024", "A-5", "Gone Point", ""}));

        // A row whose point of service is gone changes the date only.
        const int selected = associates->currentRow();
        // A click in column 0 of the row without an area only copies its date into DTPicker1.
        QVERIFY(clickCell(g, 4, 0));
        QCOMPARE(control<QDateEdit>(x.f, "DTPicker1")->date(), kThursday);
        QVERIFY(!overview->isHidden());
        QCOMPARE(associates->currentRow(), selected);
        // A row of a listed point of service opens its day.
        QVERIFY(clickCell(g, 3, 2));
        QCOMPARE(control<QDateEdit>(x.f, "DTPicker1")->date(), kWednesday);
        // Row 2 of the list is East, point 3, Ann Poe's point of service.
        QCOMPARE(associates->currentRow(), 2);
        // Opening a day hides the overview; the toggle shows it again so that another row can be
        // clicked.
        QVERIFY(keyboard::press(Qt::Key_G, Qt::AltModifier)); // "Toggle &Grids"
        QVERIFY(clickCell(g, 2, 1));
        QVERIFY(overview->isHidden());
        QVERIFY(!schedule->isHidden());
        QCOMPARE(associates->currentRow(), 1);
        // Grid row 9 is slot 9, 8:00, where Jane Doe's appointment starts.
        QCOMPARE(schedule->TextMatrix(9, 1), QString("Jane Doe"));
        // Toggle Grids brings the overview back.
        QVERIFY(keyboard::press(Qt::Key_G, Qt::AltModifier));
        QVERIFY(!overview->isHidden());
        QVERIFY(schedule->isHidden());
        QCOMPARE(x.t.beeper.count, 0);
    }

    // Tab to the overview, the arrows to a row, Enter or Space on it: its day opens, as after a
    // click on the row.
    void overviewRowByKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void overviewRowByKeyboard() {
        QFETCH(int, key);
        Fixture x;
        x.appointment("1 - 31-2", kStatusScheduled, 5, 2, {}, false, QDate(2024, 2, 6), 1, "Bob Roe");
        x.appointment("2 - 31-1", kStatusScheduled, 9, 4, {line("Tune Up", 4)});
        x.f->Show();
        QVERIFY(QTest::qWaitForWindowActive(x.f));
        FlexGrid* g = control<FlexGrid>(x.f, "fgOverview");
        QCOMPARE(g->Rows(), 3);
        // The test does not rely on the overview's row order; it finds Jane Doe's row by name.
        const int row = g->TextMatrix(1, 2) == "Jane Doe" ? 1 : 2;
        QVERIFY(keyboard::tabTo(g));
        QVERIFY(keyboard::arrowTo(g, row));
        QVERIFY(!control<QGroupBox>(x.f, "fraOverview")->isHidden());
        QVERIFY(keyboard::press(Qt::Key(key)));
        QCOMPARE(control<QDateEdit>(x.f, "DTPicker1")->date(), kThursday);
        QVERIFY(control<QGroupBox>(x.f, "fraOverview")->isHidden());
        QVERIFY(!control<FlexGrid>(x.f, "fgSchedule")->isHidden());
        // Row 1 is South, point 2, the point of the appointment opened.
        QCOMPARE(control<QListWidget>(x.f, "lstAssociates")->currentRow(), 1);
        QCOMPARE(control<FlexGrid>(x.f, "fgSchedule")->TextMatrix(9, 1), QString("Jane Doe"));
        QVERIFY(x.t.prompter.shown.isEmpty());
    }

    // Loads point 2's Thursday and checks each schedule row. Row r is slot r: row 1 is 6:00, and
    // each row adds 15 minutes, so row 9 is 6:00 + 8 × 15 = 8:00.
    void dayView() {
        Fixture x;
        // 8:00, 4 slots, sold items.
        x.appointment("2 - 31-1", kStatusScheduled, 9, 4, {line("Tune Up", 4)}, true);
        // Its successor's total was raised by services added later: it keeps to 13 and 14.
        x.appointment("2 - 31-2", kStatusInvoiced, 13, 8, {line("Wash", 2), line("Detail", 6)}, false,
                      kThursday, 2, "Bob Roe");
        x.appointment("2 - 31-3", kStatusScheduled, 15, 1, {line("Oil", 1)}, false, kThursday, 2, "Ann Poe");
        // Created unscheduled that day: listed, not placed.
        x.appointment("2 - 31-4", kStatusUnscheduled, 0, 2, {line("Brakes", 2)}, false, kThursday, 2,
                      "Cy Coe");
        // Point 1's appointment on the same day appears neither in the grid nor in the work-order
        // list.
        x.appointment("1 - 31-5", kStatusScheduled, 1, 2, {line("Other", 2)}, false, kThursday, 1,
                      "Other Point");
        // The day file: 6:00 free, its texts are not what the view shows.
        DaySchedule day;
        day.setSlot(9, "raw text");
        x.t.data.put(dayScheduleFile(kThursday, 2), day.encode());
        x.f->Show();
        x.loadDay(2, kThursday);

        FlexGrid* g = control<FlexGrid>(x.f, "fgSchedule");
        QLabel* found = control<QLabel>(x.f, "lblFound");
        // Row 0 holds the headings, not a slot.
        QCOMPARE(x.cells(g, 0), (QStringList{"Time", "Acct Name", "Service"}));
        QCOMPARE(x.cells(g, 1), (QStringList{"6:00", "", ""}));
        QCOMPARE(x.cells(g, 9), (QStringList{"8:00", "Jane Doe", "Tune Up"}));
        // An appointment's second row shows "Tel." and two spaces before the telephone number;
        // here the sold-items note takes the Service cell.
        QCOMPARE(x.cells(g, 10), (QStringList{"8:15", "Tel.  (555)123-4567", "See Items Required List"}));
        QCOMPARE(x.cells(g, 11), (QStringList{"8:30", "", F}));
        QCOMPARE(x.cells(g, 12), (QStringList{"8:45", "", F}));
        QCOMPARE(x.cells(g, 13), (QStringList{"9:00", "Bob Roe", "Wash"}));
        // Bob Roe's 8 slots would reach row 20, but Ann Poe starts at row 15, so his rows stop at
        // 14.
        QCOMPARE(x.cells(g, 14), (QStringList{"9:15", "Tel.  (555)123-4567", "Detail"}));
        QCOMPARE(x.cells(g, 15), (QStringList{"9:30", "Ann Poe", "Oil"}));
        // Nothing is placed after 9:30: rows 16 to 48 keep only their times.
        for (int r = 16; r <= 48; ++r)
            QCOMPARE(x.cells(g, r).mid(1), (QStringList{"", ""}));
        QStringList keys;
        for (int i = 0; i < control<QListWidget>(x.f, "lstWorkorders")->count(); ++i)
            keys << control<QListWidget>(x.f, "lstWorkorders")->item(i)->text();
        // Every point 2 key for the day is listed, the unscheduled one included, in this order.
        QCOMPARE(keys, (QStringList{"2 - 31-1", "2 - 31-2", "2 - 31-3", "2 - 31-4"}));
        // The label texts are compared exactly as the form sets them.
        QCOMPARE(found->text(), QString("Appiontments Found"));
        QVERIFY(!found->isHidden());
        QVERIFY(control<QPushButton>(x.f, "cmdWorkSchedules", frmWorkSchedules::PrintButton)->isEnabled());

        // A day without appointments: red lamp, nothing to print.
        x.loadDay(3, kThursday);
        QCOMPARE(found->text(), QString(" No Appiontments Found"));
        QVERIFY(!control<QPushButton>(x.f, "cmdWorkSchedules", frmWorkSchedules::PrintButton)->isEnabled());
        QCOMPARE(x.cells(g, 9), (QStringList{"8:00", "", ""}));
    }

    // An appointment starting at slot 47 with 3 slots would need rows 47–49. The grid ends at row
    // 48 (49 rows with the heading), so the third slot is dropped.
    void slotFortySevenEndsAtTheLastRow() {
        Fixture x;
        x.appointment("2 - 31-1", kStatusScheduled, 47, 3, {line("Late", 3)});
        x.f->Show();
        x.loadDay(2, kThursday);
        FlexGrid* schedule = control<FlexGrid>(x.f, "fgSchedule");
        QCOMPARE(x.cells(schedule, 47).mid(1), (QStringList{"Jane Doe", "Late"}));
        QCOMPARE(x.cells(schedule, 48).mid(1), (QStringList{"Tel.  (555)123-4567", F}));
        QCOMPARE(schedule->Rows(), 49);
    }

    // The right button on a telephone row, or the context-menu key or Shift+F10 on it, opens the
    // dialer for its customer.
    void telephoneRowOpensTheDialer_data() {
        // Zero selects a right click in column 2; any other value is a key pressed after tabbing
        // to the grid and arrowing to the row.
        QTest::addColumn<int>("key"); // 0: the right mouse button
        QTest::addColumn<int>("modifiers");
        QTest::newRow("right button") << 0 << int(Qt::NoModifier);
        QTest::newRow("context-menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void telephoneRowOpensTheDialer() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Fixture x;
        x.appointment("2 - 31-1", kStatusScheduled, 9, 4, {line("Tune Up", 4)}, true);
        x.f->Show();
        x.loadDay(2, kThursday);
        auto& dialer = x.t.app.form<frmDialer>();
        FlexGrid* schedule = control<FlexGrid>(x.f, "fgSchedule");
        const auto ask = [&](int row) {
            // QVERIFY inside the lambda returns only from the lambda when it fails, but the test
            // still records the failure.
            if (!key) {
                QVERIFY(clickCell(schedule, row, 2, Qt::RightButton));
                return;
            }
            QVERIFY(keyboard::tabTo(schedule));
            QVERIFY(keyboard::arrowTo(schedule, row));
            QVERIFY(keyboard::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
        };
        // Not a telephone row, or not the right button: nothing.
        ask(9);
        QVERIFY(clickCell(schedule, 10, 1, Qt::LeftButton));
        QVERIFY(dialer.isHidden());
        QCOMPARE(x.t.beeper.count, 0);

        bool shownModally = false;
        // The handler runs while the dialer is shown. It records whether the dialer was visible
        // and modal, then hides it so the test can go on.
        ModalAnswers answers({[&](QWidget*) {
            shownModally = dialer.isVisible() && dialer.isModal();
            dialer.Hide();
        }});
        ask(10);
        QVERIFY(shownModally);
        QCOMPARE(control<QLabel>(dialer, "lblNumber")->text(), QString("(555)123-4567"));
        QCOMPARE(control<QLabel>(dialer, "lblName")->text(), QString("Jane Doe"));
        // Opening the dialer beeps once, in contrast to the cases above, which left the count at
        // zero.
        QCOMPARE(x.t.beeper.count, 1);
        // Once the modal dialer closes, the schedule form is active again.
        QVERIFY(x.f->isActiveForm());
    }

    // More appointment files than a byte counts: the overview lists every one.
    void countsEveryAppointmentFile() {
        Fixture x;
        // There are 260 files, more than 255, each written directly under its key. The grid must
        // then hold 260 rows plus the heading.
        for (int i = 1; i <= 260; ++i) {
            const QString key = QString("1 - 31-%1").arg(i);
            x.t.data.put("/Appointments/" + key + ".txt",
                         AppointmentRecord{kStatusScheduled, kThursday, key, 1, 1, 5, {}, ""}.encode());
        }
        x.f->Show();
        QCOMPARE(control<FlexGrid>(x.f, "fgOverview")->Rows(), 261);
    }

    void print_data() {
        // printOk is the answer to the printer dialog. A nonzero failAt makes the captured job
        // fail. answers are queued replies to the confirmation, jobs is the count of jobs
        // expected, and emptied says whether the schedule is cleared afterwards.
        QTest::addColumn<bool>("printOk");
        QTest::addColumn<int>("failAt");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("jobs");
        QTest::addColumn<QStringList>("shown"); // "title: text"
        QTest::addColumn<bool>("emptied");
        const QString asked = "Confirm Print: " + kPrintedCorrectly;
        // A cancelled printer dialog makes no job and shows one message under the application's
        // title.
        QTest::newRow("cancel") << false << 0 << QList<bool>{} << 0
                                << QStringList{"<app>: The Report will not be Printed"} << false;
        // A failing job shows only the error; no confirmation is asked.
        QTest::newRow("printer failure") << true << 5 << QList<bool>{} << 1
                                         << QStringList{"Print Error: A Print Error has occurred"} << false;
        QTest::newRow("yes") << true << 0 << QList<bool>{true} << 1 << QStringList{asked} << true;
        // "No" prints the page again without a second printer dialog and asks again, so two jobs
        // and two questions.
        QTest::newRow("no then yes") << true << 0 << QList<bool>{false, true} << 2
                                     << QStringList{asked, asked} << true;
    }
    void print() {
        QFETCH(bool, printOk);
        QFETCH(int, failAt);
        QFETCH(QList<bool>, answers);
        QFETCH(int, jobs);
        QFETCH(QStringList, shown);
        QFETCH(bool, emptied);
        Fixture x;
        // Captures every print job started while it lives; failAt 0 leaves every job to finish,
        // which is why ended is expected exactly when failAt is 0.
        RecordedJobs recorded;
        recorded.failAt = failAt;
        x.t.dialogs.printOk = printOk;
        for (bool a : answers)
            x.t.prompter.answers.enqueue(a);
        // Ticking ckColor in setup is what makes each job colour.
        QVERIFY(byhand::tick(x.t.app.form<frmSetup>(), "ckColor", true));
        x.appointment("2 - 31-1", kStatusScheduled, 9, 4, {line("Tune Up", 4)}, true);
        x.f->Show();
        x.loadDay(2, kThursday);
        QPushButton* printButton =
            control<QPushButton>(x.f, "cmdWorkSchedules", frmWorkSchedules::PrintButton);
        QVERIFY(mouse::press(printButton));

        QCOMPARE(x.t.dialogs.printerDialogs, 1); // reprints go without the dialog
        QCOMPARE(recorded.size(), jobs);
        QStringList seen;
        for (const Shown& m : x.t.prompter.shown)
            seen << (m.title == x.t.app.title() ? "<app>" : m.title) + ": " + m.text;
        QCOMPARE(seen, shown);
        for (int i = 0; i < recorded.size(); ++i) {
            RecordingPrinter& job = recorded[i];
            QCOMPARE(job.name, QString("Day Schedule 2024-02-01")); // named for its day
            QCOMPARE(job.ended, failAt == 0);
            QVERIFY(job.color);
            QVERIFY(!job.landscape);
            if (failAt) continue;
            QVERIFY(job.texts().contains("South"));
            QVERIFY(job.texts().contains(formats::shortDate(kThursday)));
            QVERIFY(job.texts().contains("Tel.  (555)123-4567"));
            // Each reprint has the same lines as the first job.
            QCOMPARE(job.lines(), recorded[0].lines()); // the same page again
        }
        // Emptied after a confirmed print, kept otherwise; either way both buttons wait.
        QCOMPARE(x.cells(control<FlexGrid>(x.f, "fgSchedule"), 9),
                 emptied ? (QStringList{"8:00", "", ""}) : (QStringList{"8:00", "Jane Doe", "Tune Up"}));
        QCOMPARE(x.cells(control<FlexGrid>(x.f, "fgSchedule"), 0),
                 (QStringList{"Time", "Acct Name", "Service"}));
        // In every row, whether printed, failed or cancelled, Load and Print are disabled after
        // the Print press.
        QVERIFY(!control<QPushButton>(x.f, "cmdWorkSchedules", frmWorkSchedules::LoadDayButton)->isEnabled());
        QVERIFY(!printButton->isEnabled());
    }

    // After a confirmed print Load waits; a click, Space or Enter on the point of service still
    // current unlocks it, as on any other.
    void pointOfServiceChosenAgain_data() {
        QTest::addColumn<int>("key"); // 0: a click
        QTest::newRow("click") << 0;
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void pointOfServiceChosenAgain() {
        QFETCH(int, key);
        Fixture x;
        RecordedJobs printed;
        x.t.dialogs.printOk = true;
        x.t.prompter.answers.enqueue(true); // it printed correctly
        x.appointment("2 - 31-1", kStatusScheduled, 9, 4, {line("Tune Up", 4)});
        x.f->Show();
        // Waits up to 2000 ms for the form to become the active window, so the keys and clicks
        // below reach it.
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == x.f; }, 2000));
        x.loadDay(2, kThursday);
        QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdWorkSchedules", frmWorkSchedules::PrintButton)));
        QCOMPARE(printed.size(), 1);
        QCOMPARE(x.cells(control<FlexGrid>(x.f, "fgSchedule"), 9), (QStringList{"8:00", "", ""}));
        QPushButton* load = control<QPushButton>(x.f, "cmdWorkSchedules", frmWorkSchedules::LoadDayButton);
        QVERIFY(!load->isEnabled());
        auto* points = control<QListWidget>(x.f, "lstAssociates");
        // After the print the list still has South, row 1, current; the test chooses that same row
        // again.
        QCOMPARE(points->currentRow(), 1);
        if (key) {
            QVERIFY(keyboard::tabTo(points));
            QVERIFY(keyboard::press(Qt::Key(key)));
        } else {
            QVERIFY(clickEntry(points, 1));
        }
        // Load is enabled again only by choosing the point of service, and it reloads the day from
        // the files.
        QVERIFY(mouse::press(load));
        QCOMPARE(x.cells(control<FlexGrid>(x.f, "fgSchedule"), 9),
                 (QStringList{"8:00", "Jane Doe", "Tune Up"}));
    }

    // The page follows the day as the view shows it: the appointments placed, not the day file's
    // texts (slot 20 at 10:45 stays empty); a name printed where it changes.
    void printsTheDayShown() {
        Fixture x;
        x.appointment("2 - 31-1", kStatusScheduled, 9, 4, {line("Tune Up", 4)}, true);
        x.appointment("2 - 31-2", kStatusInvoiced, 13, 8, {line("Wash", 2), line("Detail", 6)}, false,
                      kThursday, 2, "Bob Roe");
        x.appointment("2 - 31-3", kStatusScheduled, 15, 1, {line("Oil", 1)}, false, kThursday, 2, "Ann Poe");
        DaySchedule day;
        day.setSlot(9, "raw text");
        day.setSlot(20, "from the day file");
        x.t.data.put(dayScheduleFile(kThursday, 2), day.encode());
        RecordedJobs recorded;
        x.t.prompter.answers.enqueue(true);
        x.f->Show();
        x.loadDay(2, kThursday);
        QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdWorkSchedules", frmWorkSchedules::PrintButton)));
        // One confirmed answer gives one job.
        QCOMPARE(recorded.size(), 1);
        const QStringList texts = recorded[0].texts();
        // The texts are read in page order; "7:45" must come after the headings, so its index is
        // above 0.
        const qsizetype from = texts.indexOf("7:45");
        QVERIFY(from > 0);
        const QString tel = "Tel.  (555)123-4567";
        // Compares 33 texts starting at 7:45. Slot 20 is 6:00 + 19 × 15 = 10:45, and its text from
        // the day file does not appear.
        QCOMPARE(texts.mid(from, 33), (QStringList{"7:45",    "",      "8:00",    "Jane Doe",
                                                   "Tune Up", "8:15",  tel,       "See Items Required List",
                                                   "8:30",    "",      F,         "8:45",
                                                   F,         "9:00",  "Bob Roe", "Wash",
                                                   "9:15",    tel,     "Detail",  "9:30",
                                                   "Ann Poe", "Oil",   "9:45",    "",
                                                   "",        "10:00", "",        "10:15",
                                                   "",        "10:30", "",        "10:45",
                                                   ""}));
    }

    void printsOnePageOfPdf() {
        Fixture x;
        QTemporaryDir dir;
        // Setting a PDF path sends the job to that file, which the poppler tools read afterwards.
        x.t.dialogs.pdfPath = dir.filePath("day.pdf");
        x.t.prompter.answers.enqueue(true);
        // Every row with a text of its own, to find each on the page: a day-long appointment of
        // 48 one-slot services.
        QList<ServiceLine> services;
        for (int r = 1; r <= 48; ++r)
            services << line(QStringLiteral("Row%1").arg(r), 1);
        // One appointment fills slots 1–48 with one-slot services Row1…Row48, so every row has
        // text of its own.
        x.appointment("2 - 31-1", kStatusScheduled, 1, 48, services);
        x.f->Show();
        x.loadDay(2, kThursday);
        QVERIFY(mouse::press(control<QPushButton>(x.f, "cmdWorkSchedules", frmWorkSchedules::PrintButton)));
        // The only message is the confirmation; a message before it would show that the PDF output
        // failed.
        QCOMPARE(x.t.prompter.texts(), QStringList{kPrintedCorrectly});

        // An empty string from runTool means the tool could not be run, and the next check reports
        // that.
        const QString info = runTool("pdfinfo", {dir.filePath("day.pdf")});
        QVERIFY2(!info.isEmpty(), "pdfinfo (poppler-utils) is needed");
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        // 612 × 792 points is the page size required: one portrait letter page.
        QVERIFY2(info.contains("612 x 792 pts"), qPrintable(info));
        const QString html = runTool("pdftotext", {"-bbox-layout", dir.filePath("day.pdf"), "-"});
        static const QRegularExpression word(
            R"re(<word xMin="[\d.]+" yMin="[\d.]+" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
        QMap<QString, double> bottoms; // word -> its lowest edge, points
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            // A word seen more than once keeps its lowest edge, so the margin check uses the worst
            // case.
            bottoms[m.captured(2)] = qMax(bottoms.value(m.captured(2)), m.captured(1).toDouble());
        }
        for (int r = 1; r <= 48; ++r) {
            const QString w = QStringLiteral("Row%1").arg(r);
            QVERIFY2(bottoms.contains(w), qPrintable(w));
            // Every row must end at least 18 points above the bottom edge of the 792-point page.
            QVERIFY2(bottoms[w] <= 792 - 18, qPrintable(QString("%1 at %2").arg(w).arg(bottoms[w])));
        }
        for (const char* w :
             {"APPOINTMENTS", "START", "ACCOUNT", "SERVICE", "REMARKS", "South", "6:45", "Tel."})
            QVERIFY2(bottoms.contains(w), w);
        // The booking starts at 6:00: its customer on that line, as the screen shows it.
        QVERIFY(bottoms.contains("Jane") && bottoms.contains("Doe"));
        for (const char* w : {"Jane", "Doe"})
            QVERIFY2(qAbs(bottoms[w] - bottoms["Row1"]) < 1, w);
    }

    // Enter on "Menu" goes back to the main menu; the next opening starts on "Select Date", so
    // an Enter there does not leave the form again.
    void menuReturnsAndReopensOnTheDate() {
        Fixture x;
        x.f->Show();
        QVERIFY(QTest::qWaitForWindowActive(x.f));
        // On opening, focus starts on DTPicker1.
        QCOMPARE(QApplication::focusWidget(), control<QDateEdit>(x.f, "DTPicker1"));
        QVERIFY(keyboard::tabTo(control<QPushButton>(x.f, "cmdWorkSchedules", frmWorkSchedules::MenuButton)));
        QVERIFY(keyboard::press(Qt::Key_Return));
        QVERIFY(x.f->isHidden());
        // The form hides and the start-up form becomes active.
        QVERIFY(x.t.app.activeForm() && x.t.app.activeForm()->objectName() == "frmStartup");
        QVERIFY(openRoutine(x.t.app, mainmenu::kDaySchedules));
        // On reopening, focus is put back on DTPicker1 after a delay, so the test waits up to 5000
        // ms.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), control<QDateEdit>(x.f, "DTPicker1"), 5000);
        QVERIFY(keyboard::press(Qt::Key_Return));
        // Enter in the date box leaves the form open, unlike Enter on Menu.
        QVERIFY(x.f->isVisible());
    }

    // A work area's name shows whole in "Select Work Area" where the screen has room for it; a
    // name longer than the screen allows is cut at its end, and the list does not scroll sideways.
    void workAreaNamesShowWhereThereIsRoom_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        // The "desk" and "projector" screens both fit this name; six copies of it joined by spaces
        // do not fit the projector screen.
        const QString truck = QStringLiteral("Bay 3 Heavy Duty Truck & Trailer Service");
        QTest::newRow("desk") << "desk" << truck << true;
        QTest::newRow("1024x768") << "projector" << truck << true;
        QTest::newRow("longer than the screen")
            << "projector" << QString(truck + QLatin1Char(' ')).repeated(6).trimmed() << false;
    }
    void workAreaNamesShowWhereThereIsRoom() {
        QFETCH(QString, screen);
        QFETCH(QString, name);
        QFETCH(bool, whole);
        Fixture x;
        // The list shows two entries for these three strings, so item 1 is the name under test.
        x.t.app.data().setServiceAreas({QStringLiteral("populated"), QStringLiteral("North"), name});
        // The form is placed on the named screen before Show, so the list's width follows that
        // screen.
        unseen::placeOn(*x.f, screen);
        x.f->Show();
        QVERIFY(QTest::qWaitForWindowActive(x.f));
        // Layout is given time to finish before any widths are measured.
        settle();
        auto* list = control<QListWidget>(x.f, "lstAssociates");
        QCOMPARE(list->count(), 2);
        const int textWidth = list->fontMetrics().horizontalAdvance(name);
        // Compares the item's width with the text's width plus 6 pixels; the expected result
        // matches whole only when the name fits.
        QCOMPARE(list->visualItemRect(list->item(1)).width() >= textWidth + 6, whole);
        // unseen::parts of the form must report nothing, whatever the name's length.
        QCOMPARE(unseen::parts(*x.f).join(QStringLiteral("; ")), QString());
    }
};

// QTEST_MAIN provides main, which runs every private slot; the .moc include is required because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestFrmWorkSchedules)
#include "tst_frmworkschedules.moc"
