// An appointment the appointment form saved, moved to another day from the main menu, by the
// mouse and by the keyboard; one raised past the day at the work-order form, listed, invoiced,
// refused a new slot and deleted.
#include "Clicks.h"
#include "Controls.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "OpenRoutine.h"
#include "ProgramFlags.h"
#include "TestApp.h"
#include "state/DataFolder.h"

#include "catalogue/CatalogueRecords.h"
#include "core/ServiceAreaFile.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/FlexGrid.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/DaySchedule.h"
#include "scheduling/forms/frmAppointments.h"
#include "setup/frmStartup.h"
#include "state/MainMenu.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace scheduling;

namespace {
// Builds a day schedule file with one quoted line for each of the 48 slots, leaving slots absent
// from the map as empty quotes; {{1, "X"}} gives "\"X\"\r\n" followed by 47 lines of "\"\"\r\n".
QByteArray dayFile(const QMap<int, QByteArray>& filled) {
    QByteArray out;
    for (int n = 1; n <= 48; ++n)
        out += "\"" + filled.value(n) + "\"\r\n";
    return out;
}

// As the appointment form writes it: customer fields filled to their widths.
const QByteArray kRecordHead = "\"Scheduled\"\r\n#2024-02-01#\r\n\"3 - 31-1\"\r\n3\r\n3\r\n9\r\n";
// The padded widths are part of the expected bytes: every later comparison needs these fields to
// come back from a save unchanged, spaces included.
const QByteArray kRecordTail = "\"1001                \"\r\n"
                               "\"Acme Garage                                  \"\r\n"
                               "\"12 Elm St                          \"\r\n"
                               "\"                         \"\r\n"
                               "\"Springfield         \"\r\n"
                               "\"IL\"\r\n"
                               "\"62704     \"\r\n"
                               "\"(555)123-4567\"\r\n"
                               "Back gate, ring twice, then wait\r\n";
} // namespace

class TestAppointmentsEndToEnd : public QObject {
    Q_OBJECT
  private slots:
    void menuToMovedAppointment_data();
    void menuToMovedAppointment();
    void raisedPastTheDay();
};

// The move by the mouse, and by the keyboard alone: Space on the routine, Tab to each grid, the
// arrows to the row, a key on it, and Enter on the buttons.
void TestAppointmentsEndToEnd::menuToMovedAppointment_data() {
    QTest::addColumn<int>("rowKey");    // 0: a click
    QTest::addColumn<int>("buttonKey"); // 0: a click
    // Both keys 0, so the choose and press helpers use the mouse alone.
    QTest::newRow("mouse") << 0 << 0;
    QTest::newRow("Enter on the rows and the buttons") << int(Qt::Key_Return) << int(Qt::Key_Return);
    // Key_Enter is the keypad Enter, so this row checks that the buttons take it as well as
    // Return.
    QTest::newRow("Space on the rows, keypad Enter on the buttons")
        << int(Qt::Key_Space) << int(Qt::Key_Enter);
}

void TestAppointmentsEndToEnd::menuToMovedAppointment() {
    QFETCH(int, rowKey);
    QFETCH(int, buttonKey);
    TestApp t;
    // Day schedule files are named by day of the year, so 32.txt is 1 February and 33.txt is 2
    // February.
    t.clock.current = QDateTime(QDate(2024, 1, 31), QTime(9, 30)); // day 31
    serviceareafile::write(t.data.store(), {"North", "South", "East"});
    QVERIFY(t.start());
    t.data.put("/Appointments/3 - 31-1.txt", kRecordHead + kRecordTail);
    t.data.put("/Services/3 - 31-1.txt", "\"Oil Change\"\r\n40\r\n3\r\n");
    t.data.put("/SoldItems/3 - 31-1.txt", "2\r\nAir Filter, large\r\n$1,250.00\r\n");
    // The record's head places it at slot 9 for three slots, so 1 February holds it in rows 9 to
    // 11, with another booking at row 12.
    t.data.put("/2024/DaySchedules3/32.txt", dayFile({{9, "Acme Garage-Oil Change"},
                                                      {10, "See Items Required List"},
                                                      {11, "   ------Scheduled------"},
                                                      {12, "Bob Smith-Wash"}}));
    t.data.put("/2024/DaySchedules3/33.txt", dayFile({{1, "Ann Lee-Tires"}}));

    // Main menu, entry 3; routine 1; the appointment; Yes to its removal.
    auto& menu = t.app.form<frmStartup>();
    if (!menu.isVisible()) menu.Show(); // behind the splash at start-up
    // Selects the schedule-appointments entry and then Goto, the way a user leaves the main menu.
    QVERIFY(mouse::tick(control<QRadioButton>(menu, "optMainMenuSub", mainmenu::kScheduleAppointments)));
    QVERIFY(mouse::click(control<QPushButton>(menu, "cmdGoto")));
    auto& f = t.app.form<frmAppointments>();
    FlexGrid* appointments = control<FlexGrid>(f, "fgAppointments");
    QCOMPARE(t.app.activeForm(), &f);
    // With no button key the button is clicked; otherwise it is reached by Tab and pressed with
    // the row's key.
    const auto press = [&](QAbstractButton* button, Qt::Key key) {
        if (!buttonKey) {
            QVERIFY(mouse::press(button));
            return;
        }
        QVERIFY(keyboard::tabTo(button));
        QVERIFY(keyboard::press(key));
    };
    // With no row key the cell is clicked; otherwise the grid is reached by Tab, the arrows move
    // to the row, and the row's key chooses it.
    const auto choose = [&](FlexGrid* grid, int row, int col) {
        if (!rowKey) {
            QVERIFY(clickCell(grid, row, col));
            return;
        }
        QVERIFY(keyboard::tabTo(grid));
        QVERIFY(keyboard::arrowTo(grid, row));
        QVERIFY(keyboard::press(Qt::Key(rowKey)));
    };
    // Tab and key presses reach only the active window, so the keyboard rows wait for the form to
    // become active first.
    if (buttonKey) QVERIFY(QTest::qWaitForWindowActive(&f));
    // The routine's radio button always takes Space in the keyboard rows, whatever the button key
    // is.
    press(control<QRadioButton>(f, "optRoutine", frmAppointments::RescheduleRoutine), Qt::Key_Space);
    QCOMPARE(appointments->TextMatrix(1, 2), QString("3 - 31-1"));
    // The removal question comes as soon as the row is chosen, so its Yes has to be queued before
    // the choice.
    t.prompter.answers.enqueue(true);
    choose(appointments, 1, 2);
    QCOMPARE(t.prompter.texts(),
             QStringList{"This will Delete Appointment 3 - 31-1\nfrom 2/1/2024\nThen Select a new Date"});
    QVERIFY(!control<QListWidget>(f, "lstAssignments")->isEnabled()); // the appointment's own kept

    // Friday 2 February, 9:00 (slot 13).
    typeDate(control<QDateEdit>(f, "DTPicker1"), QDate(2024, 2, 2));
    // Row 1 showing Ann Lee confirms that 2 February's schedule was loaded before a slot is
    // chosen.
    QCOMPARE(control<FlexGrid>(f, "fgDaySchedule")->TextMatrix(1, 1), QString("Ann Lee-Tires"));
    choose(control<FlexGrid>(f, "fgDaySchedule"), 13, 1);
    QVERIFY(control<QPushButton>(f, "cmdAppointments", frmAppointments::RescheduleButton)->isEnabled());
    press(control<QPushButton>(f, "cmdAppointments", frmAppointments::RescheduleButton), Qt::Key(buttonKey));
    QVERIFY(control<QPushButton>(f, "cmdService")->isEnabled());
    press(control<QPushButton>(f, "cmdService"), Qt::Key(buttonKey));
    QCOMPARE(t.prompter.shown.size(), 1); // the removal question only

    // All three of the appointment's rows, 9 to 11, are cleared from 1 February, and Bob Smith's
    // row 12 stays.
    QCOMPARE(t.data.bytes("/2024/DaySchedules3/32.txt"), dayFile({{12, "Bob Smith-Wash"}}));
    // The three lines move in order to rows 13 to 15 beside Ann Lee's row 1, so the move keeps the
    // appointment's length of three slots.
    QCOMPARE(t.data.bytes("/2024/DaySchedules3/33.txt"), dayFile({{1, "Ann Lee-Tires"},
                                                                  {13, "Acme Garage-Oil Change"},
                                                                  {14, "See Items Required List"},
                                                                  {15, "   ------Scheduled------"}}));
    // Only the date and the final head line change, from 9 to 13; the padded customer tail is
    // compared byte for byte.
    QCOMPARE(t.data.bytes("/Appointments/3 - 31-1.txt"),
             QByteArray("\"Scheduled\"\r\n#2024-02-02#\r\n\"3 - 31-1\"\r\n3\r\n3\r\n13\r\n") + kRecordTail);
    QCOMPARE(t.data.bytes("/Services/3 - 31-1.txt"), QByteArray("\"Oil Change\"\r\n40\r\n3\r\n"));
    QCOMPARE(appointments->Rows(), 2);
    // After the move the date picker is back at the clock's day, 31 January.
    QCOMPARE(control<QDateEdit>(f, "DTPicker1")->date(), QDate(2024, 1, 31));
}

// A 28-slot booking given a 31-slot service at the work-order form: its total of 59 passes the
// day's 48 slots. It stays listed, goes to the invoice form, cannot take a new slot, and its
// delete frees the rows it fills, leaving the booking on file behind it and the rows of one
// whose record is gone.
void TestAppointmentsEndToEnd::raisedPastTheDay() {
    TestApp t;
    t.clock.current = QDateTime(QDate(2024, 1, 31), QTime(9, 30)); // day 31
    serviceareafile::write(t.data.store(), {"North", "South", "East"});
    // The only catalogue service, so it is the first row offered for adding: 31 slots, enough to
    // push the booking past the day.
    catalogfiles::write<ServiceRecord>(t.data.store(), {{"Overhaul", "$300.00", 31}});
    for (const char* folder : {"/Appointments", "/Services", "/SoldItems"})
        t.data.mkdir(folder);
    const QString key = "3 - 31-1";
    QByteArray head = kRecordHead;
    // Moves the record to 31 January and makes its head end 28 slots from slot 13, matching rows
    // 13 to 40 of the day file below.
    head.replace("#2024-02-01#", "#2024-01-31#").replace("\r\n3\r\n3\r\n9\r\n", "\r\n3\r\n28\r\n13\r\n");
    t.data.put("/Appointments/3 - 31-1.txt", head + kRecordTail);
    t.data.put("/Services/3 - 31-1.txt", "\"Tune-up\"\r\n120\r\n28\r\n");
    // Bob's record is written through the program's own function and booked at rows 45 and 46; it
    // must outlive the later delete untouched.
    AppointmentCustomer bobCustomer;
    bobCustomer.AcctNo = "2002";
    bobCustomer.CustomerName = "Bob Smith";
    const AppointmentRecord bob =
        NewAppointmentRecord(true, QDate(2024, 1, 31), 3, "31-2", 2, 45, bobCustomer, "");
    WriteAppointmentFile(t.data.store(), bob);
    // Ann Lee's rows 42 and 43 have no record on file, so the delete must leave rows that no
    // record accounts for.
    QMap<int, QByteArray> booked{{13, "Acme Garage"},
                                 {42, "Ann Lee"},
                                 {43, "Wash"},
                                 {45, "Bob Smith-Wash"},
                                 {46, "   ------Scheduled------"}};
    // Rows 14 to 40 plus row 13 make the 28 rows of the existing booking.
    for (int n = 14; n <= 40; ++n)
        booked[n] = "Tune-up";
    const QByteArray dayBefore = dayFile(booked);
    t.data.put("/2024/DaySchedules3/31.txt", dayBefore);
    QVERIFY(t.start());
    programflags::setPrompts(t, false);

    // The work-order form: the appointment loaded, the overhaul added and saved.
    auto& menu = t.app.form<frmStartup>();
    QVERIFY(openRoutine(t.app, mainmenu::kWorkOrders));
    auto& w = t.app.form<frmWorkOrders>();
    // The key must be listed exactly once before it is ticked and clicked.
    const auto entry = control<QListWidget>(w, "lstWorkorders")->findItems(key, Qt::MatchExactly);
    QCOMPARE(entry.size(), 1);
    QVERIFY(mouse::clickTick(control<QListWidget>(w, "lstWorkorders"), key));
    QVERIFY(clickEntry(control<QListWidget>(w, "lstWorkorders"),
                       control<QListWidget>(w, "lstWorkorders")->row(entry.first())));
    QVERIFY(mouse::press(control<QPushButton>(w, "cmdWorkOrders", frmWorkOrders::LoadButton)));
    QVERIFY(mouse::press(control<QPushButton>(w, "cmdWorkOrders", frmWorkOrders::AddServicesButton)));
    // The first service offered, right-clicked as the current row.
    FlexGrid* toAdd = control<FlexGrid>(w, "fgAddServices");
    const QPoint first = toAdd->visualItemRect(toAdd->item(0, 0)).center();
    QVERIFY(mouse::clickCell(toAdd, 1));
    // The right button held down and let go as two steps, the menu opening on the press.
    QTest::mousePress(toAdd->viewport(), Qt::RightButton, {}, first);
    QTest::mouseRelease(toAdd->viewport(), Qt::RightButton, {}, first);
    QVERIFY(mouse::press(control<QPushButton>(w, "cmdWorkOrders", frmWorkOrders::CompletedButton)));
    QVERIFY(mouse::press(control<QPushButton>(w, "cmdWorkOrders", frmWorkOrders::SaveButton)));
    // Saving leads straight back to the main menu with no prompt shown.
    QCOMPARE(t.app.activeForm(), &menu);
    QVERIFY(t.prompter.shown.isEmpty());
    QByteArray raised = head;
    // The total becomes 28 + 31 = 59 slots, from slot 13 that runs to 71, past the day's 48. The
    // expected bytes also show the line before it saved back quoted.
    raised.replace("\r\n3\r\n28\r\n", "\r\n\"3\"\r\n59\r\n");
    QCOMPARE(t.data.bytes("/Appointments/3 - 31-1.txt"), raised + kRecordTail);
    // The overhaul is appended after the tune-up, which stays as it was.
    QCOMPARE(t.data.bytes("/Services/3 - 31-1.txt"),
             QByteArray("\"Tune-up\"\r\n120\r\n28\r\n\"Overhaul\"\r\n300\r\n31\r\n"));

    // Listed for invoicing, and loaded by the invoice form.
    QVERIFY(mouse::tick(control<QRadioButton>(menu, "optMainMenuSub", mainmenu::kScheduleAppointments)));
    QVERIFY(mouse::click(control<QPushButton>(menu, "cmdGoto")));
    auto& f = t.app.form<frmAppointments>();
    FlexGrid* appointments = control<FlexGrid>(f, "fgAppointments");
    FlexGrid* daySchedule = control<FlexGrid>(f, "fgDaySchedule");
    // Scans the appointment rows from 1 and returns 0 when the key is absent, so a result above 0
    // proves the appointment is listed.
    const auto rowOf = [&]() {
        for (int r = 1; r < appointments->Rows(); ++r)
            if (appointments->TextMatrix(r, 2) == key) return r;
        return 0;
    };
    QVERIFY(mouse::press(control<QRadioButton>(f, "optRoutine", frmAppointments::InvoiceRoutine)));
    QVERIFY(rowOf() > 0);
    QVERIFY(clickCell(appointments, rowOf(), 2));
    QVERIFY(control<QPushButton>(f, "cmdAppointments", frmAppointments::CreateInvoiceButton)->isEnabled());
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdAppointments", frmAppointments::CreateInvoiceButton)));
    auto& invoice = t.app.form<frmInvoice>();
    QCOMPARE(t.app.activeForm(), &invoice);
    QVERIFY(t.prompter.shown.isEmpty());
    QCOMPARE(invoice.appointment().ApptNo, key);
    // The invoice form receives the raised total of 59, not the 28 the day file reflects.
    QCOMPARE(invoice.appointment().TotalSlots, 59);
    QVERIFY(mouse::press(control<QPushButton>(invoice, "cmdExit")));

    // Re-scheduling: the booking shows removed, and no slot can take 59 slots.
    QVERIFY(mouse::tick(control<QRadioButton>(menu, "optMainMenuSub", mainmenu::kScheduleAppointments)));
    QVERIFY(mouse::click(control<QPushButton>(menu, "cmdGoto")));
    QVERIFY(mouse::press(control<QRadioButton>(f, "optRoutine", frmAppointments::RescheduleRoutine)));
    QVERIFY(rowOf() > 0);
    // Yes to the removal question that the row choice raises.
    t.prompter.answers.enqueue(true);
    QVERIFY(clickCell(appointments, rowOf(), 2));
    QVERIFY(!control<QListWidget>(f, "lstAssignments")->isEnabled());
    // The appointment's own rows are shown freed, row 13 blank, while Ann Lee's row 42 stays
    // taken.
    QCOMPARE(daySchedule->TextMatrix(13, 1), QString());
    QCOMPARE(daySchedule->TextMatrix(42, 1), QString("Ann Lee"));
    // Slot 1 is the earliest start and 41 the last free slot before Ann Lee's rows, yet 59 slots
    // fit from neither, because 1 + 59 - 1 = 59 already passes 48.
    for (int slot : {1, 41}) {
        t.prompter.shown.clear();
        QVERIFY(clickCell(daySchedule, slot, 1));
        QCOMPARE(t.prompter.texts(), QStringList{"Not enough Time remaining this day for this assignment"});
        QVERIFY(!control<QPushButton>(f, "cmdAppointments", frmAppointments::RescheduleButton)->isEnabled());
    }
    // The refusals write nothing: the record and the day file still match what they held before
    // rescheduling began.
    QCOMPARE(t.data.bytes("/Appointments/3 - 31-1.txt"), raised + kRecordTail);
    QCOMPARE(t.data.bytes("/2024/DaySchedules3/31.txt"), dayBefore);

    // Deleted: its own rows freed, the others as they were.
    QVERIFY(mouse::press(control<QRadioButton>(f, "optRoutine", frmAppointments::DeleteRoutine)));
    QVERIFY(rowOf() > 0);
    QVERIFY(clickCell(appointments, rowOf(), 2));
    t.prompter.shown.clear();
    // Three Yes answers are queued for the four texts the delete shows.
    for (int i = 0; i < 3; ++i)
        t.prompter.answers.enqueue(true);
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdAppointments", frmAppointments::DeleteButton)));
    QCOMPARE(
        t.prompter.texts(),
        (QStringList{"This will Delete Appointment 3 - 31-1 from 1/31/2024 Day Schedule", "Are you Sure?",
                     "The Appointment has been Removed from 1/31/2024\nNow DELETE the Appointment Slip",
                     "Delete the Appointment Slip?"}));
    // The record and services files are removed; this appointment never had a sold-items file.
    for (const char* file : {"/Appointments/3 - 31-1.txt", "/Services/3 - 31-1.txt"})
        QVERIFY(!t.data.exists(file));
    // Only rows 13 to 40 are cleared; Ann Lee's 42 to 43 and Bob's 45 to 46 keep their text.
    QCOMPARE(
        t.data.bytes("/2024/DaySchedules3/31.txt"),
        dayFile({{42, "Ann Lee"}, {43, "Wash"}, {45, "Bob Smith-Wash"}, {46, "   ------Scheduled------"}}));
    // Bob's record is untouched, and he is now the first listed appointment.
    QCOMPARE(t.data.bytes(appointmentFile(bob.ApptNo)), bob.encode());
    QCOMPARE(appointments->TextMatrix(1, 2), bob.ApptNo);
}

QTEST_MAIN(TestAppointmentsEndToEnd)
#include "tst_appointments_endtoend.moc"
