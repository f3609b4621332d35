// The work-order form: listing and loading appointments, added services, hand-over and purge.
#include "Controls.h"
#include "FormByHand.h"
#include "Keyboard.h"
#include "ListEntries.h"
#include "MenuClicks.h"
#include "OpenRoutine.h"
#include "ProgramFlags.h"
#include "RecordedJobs.h"
#include "SampleCustomer.h"
#include "TestApp.h"
#include "UserActions.h"
#include "state/DataFolder.h"

#include "catalogue/CatalogueRecords.h"
#include "core/ServiceAreaFile.h"
#include "customers/forms/frmNewCustomer.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/FlexGrid.h"
#include "printing/forms/frmTerms.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/Booking.h"
#include "scheduling/forms/frmCreate.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace scheduling;
using useractions::clickCell;
using useractions::clickEntry;
using useractions::clickTick;
using useractions::press;

namespace {
// Every fixture except activationOnSaturday's runs on this day at 9:30. Tomorrow then falls on a
// working day of the five-day week that open() sets.
const QDate kToday(2024, 1, 31); // a Wednesday

// Every appointment shares the account, address and phone. Only the name differs, "Cust " plus the
// slip, which lets the tests tell loaded appointments apart.
AppointmentCustomer customer(const QString& name) {
    return AppointmentCustomer{"1001", name, "12 Elm St", "", "Springfield", "IL", "62704", "(555)123-4567"};
}

// A booked appointment: its record and, when given, its services.
void book(const TempDataFolder& data, int pos, const QString& slip, const QDate& date, int slotCount,
          const QList<ServiceLine>& services = {}, const QString& status = kStatusScheduled) {
    // The appointment's key joins point and slip, as in "1 - 31-1" for point 1 and slip "31-1".
    // The tests look files up by that key.
    AppointmentRecord rec =
        NewAppointmentRecord(true, date, pos, slip, slotCount, 9, customer("Cust " + slip), "");
    rec.Status = status;
    WriteAppointmentFile(data.store(), rec);
    WriteServicesFile(data.store(), rec.ApptNo, services);
}

// Reading starts at row 1 to skip the header. A grid whose only data row is blank therefore gives
// {""}.
QStringList column(const FlexGrid* grid, int col) {
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r)
        out << grid->TextMatrix(r, col);
    return out;
}

// A shorthand for one button of the cmdWorkOrders array, used where a test presses many of them.
QPushButton* button(const frmWorkOrders& f, frmWorkOrders::WorkOrderButton index) {
    return control<QPushButton>(f, "cmdWorkOrders", index);
}

// A started program with three points of service and a catalogue of two services.
struct Fixture {
    // The constructor only writes data and leaves the program stopped. Tests can add appointments
    // before open() or their own start reads them.
    explicit Fixture(const QDate& today = kToday) {
        t.clock.current = QDateTime(today, QTime(9, 30));
        for (const char* folder : {"/Appointments", "/Services", "/SoldItems"})
            t.data.mkdir(folder);
        // The three points of service are rows 0 to 2 of lstAssignments. Point 2 is shown as
        // "South" in the overview.
        serviceareafile::write(t.data.store(), {"North", "South", "East"});
        // Rotate Tires is written first, yet the add-services grid shows Oil Change in row 1 and
        // Rotate Tires in row 2. The tests click by those row numbers.
        catalogfiles::write<ServiceRecord>(t.data.store(),
                                           {{"Rotate Tires", "$15.00", 3}, {"Oil Change", "$40.00", 6}});
    }
    // The program is started only on the first call, and its work week is then set to five days.
    // Every call opens the form through main-menu routine 9 and waits until it is active. Tests
    // that start the program themselves set started so that this does not start it twice.
    frmWorkOrders& open() {
        if (!started) {
            if (!t.start()) qFatal("start-up ended the program");
            t.app.data().settings().setWorkWeek(5);
            started = true;
        }
        frmWorkOrders& f = t.app.form<frmWorkOrders>();
        // qFatal is used here because open() returns a reference and cannot hand back a failure.
        if (!openRoutine(t.app, 9) || !QTest::qWaitForWindowActive(&f))
            qFatal("the work-order form cannot be opened from the main menu");
        return f;
    }
    TestApp t;
    bool started = false;
};
} // namespace

class TestWorkOrders : public QObject {
    Q_OBJECT
  private slots:
    void menuToSavedServices_data();
    void menuToSavedServices();
    void captionsAndFirstStates();
    void searches_data();
    void searches();
    void overviewClicks();
    void activationOnSaturday();
    void twoTickedAppointments_data();
    void twoTickedAppointments();
    void listByKeysAndClicks_data();
    void listByKeysAndClicks();
    void tickBoxMakesItsEntryCurrent();
    void addingAService();
    void addingTheCurrentRow_data();
    void addingTheCurrentRow();
    void keyboardRoad();
    void focusAroundAddingServices_data();
    void focusAroundAddingServices();
    void savingToAVanishedAppointment();
    void purge_data();
    void purge();
    void handOver_data();
    void handOver();
    void resetFromSettingsAndTerms();
    void durations();
};

// One appointment from the main menu to its added services: booked with the appointment
// form, loaded here, a service added, saved.
void TestWorkOrders::menuToSavedServices_data() {
    // When true, a typed service is added alongside the catalogue's Oil Change. It is "Detail" at
    // $25.00 lasting 1:00, so the booking grows from 6 to 10 slots.
    QTest::addColumn<bool>("typedService");
    QTest::newRow("catalogue service only") << false;
    QTest::newRow("with a typed service") << true;
}

void TestWorkOrders::menuToSavedServices() {
    QFETCH(bool, typedService);
    Fixture x;
    CustomerRecord c = acmeGarage();
    // The customer file must be in place before start so that the new-customer form can offer it.
    x.t.data.put(CustomerRecord::kFile, c.encode());
    QVERIFY(x.t.start());
    // The program is started by hand to load the customer first. Setting started keeps open() from
    // starting it again.
    x.started = true;
    x.t.app.data().settings().setWorkWeek(5);

    QVERIFY(openRoutine(x.t.app, 5));
    auto& customers = x.t.app.form<frmNewCustomer>();
    QComboBox* areas = control<QComboBox>(customers, "cboAssignments");
    // Item 2 of the areas combo makes this point 3. That is the "3" that opens the key and the
    // Assignment read back at the end.
    QVERIFY(keyboard::chooseInCombo(areas, areas->itemText(2)));
    QVERIFY(press(control<QPushButton>(customers, "cmdCustomer", frmNewCustomer::StartRoutineButton)));
    auto& create = x.t.app.form<frmCreate>();
    QVERIFY(keyboard::activate(&create));
    QVERIFY(clickTick(control<QListWidget>(create, "lstServices"), "Oil Change"));
    QVERIFY(press(control<QPushButton>(create, "cmdService", frmCreate::AddServiceButton)));
    if (typedService) {
        QVERIFY(mouse::chooseAction(control<QAction>(create, "mnuAddto")));
        QVERIFY(keyboard::typeOver(control<QLineEdit>(create, "txtAdditional"), "Detail"));
        QVERIFY(
            keyboard::typeOver(control<QLineEdit>(create, "txtCost"), "25.00")); // shown as $25.00 when left
        // A lstTime entry of 1:00 is four 15-minute slots, which is the 4 that booked adds for the
        // typed service.
        QVERIFY(clickEntry(control<QListWidget>(create, "lstTime"), 3));         // 1:00
        QCOMPARE(control<QLineEdit>(create, "txtCost")->text(), QStringLiteral("$25.00"));
        QVERIFY(press(control<QPushButton>(create, "cmdService", frmCreate::AddToAppointmentButton)));
    }
    QVERIFY(press(control<QPushButton>(create, "cmdService", frmCreate::CreateAppointmentButton)));
    // The day moves forward from Wednesday to Thursday 2024-02-01, the date the appointment file
    // holds.
    QVERIFY(press(control<QPushButton>(create, "cmdDay", frmCreate::DayForwardButton)));
    QVERIFY(press(control<QPushButton>(create, "cmdService", frmCreate::ShowDayButton)));
    QVERIFY(clickCell(control<FlexGrid>(create, "fgDaySchedule"), 9, 1));
    QVERIFY(press(control<QPushButton>(create, "cmdService", frmCreate::ScheduleButton)));
    QCOMPARE(x.t.app.activeForm(), &x.t.app.form<frmStartup>());
    const QString key = "3 - 31-1";
    // The day schedule is captured before work orders open. The last checks show that adding
    // services here leaves it untouched, as the warning text says.
    const QByteArray dayBefore = x.t.data.bytes("/2024/DaySchedules3/32.txt");
    // Oil Change books 6 slots, plus 4 when the 1:00 typed service is added.
    const int booked = typedService ? 10 : 6;

    frmWorkOrders& f = x.open();
    QCOMPARE(x.t.app.activeForm(), &f);
    // The appointment falls tomorrow and the form lists today's by date, so the list starts empty
    // while the overview still shows it.
    QVERIFY(entries(control<QListWidget>(f, "lstWorkorders")).isEmpty()); // nothing today
    QCOMPARE(column(control<FlexGrid>(f, "fgOverview"), 0), QStringList{key});
    QVERIFY(control<QGroupBox>(f, "fraOverview")->isVisible());
    // Clicking the overview's row lists that appointment, which Load then reads.
    QVERIFY(clickCell(control<FlexGrid>(f, "fgOverview"), 1, 0));
    QCOMPARE(entries(control<QListWidget>(f, "lstWorkorders")), QStringList{key});
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::LoadButton)));
    FlexGrid* services = control<FlexGrid>(f, "fgServices");
    QCOMPARE(column(services, 0), QStringList{"Oil Change"});
    // The time comes from the slot count: 6 slots of 15 minutes show as 1:30.
    QCOMPARE(services->rowTexts(1), (QStringList{"Oil Change", "1:30", "$40.00", "6"}));

    QVERIFY(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::AddServicesButton)->isEnabled());
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::AddServicesButton)));
    // Prompts are on in this fixture, so opening the panel shows the warning once.
    QCOMPARE(x.t.prompter.texts(),
             QStringList{"ONLY add Services to Appointments if Time Scheduling is NOT a Factor\n"
                         "Added Services will NOT appear in Day Schedules, do this ONLY if you plan to\n"
                         "PRINT a Work Order Now"});
    QVERIFY(control<QGroupBox>(f, "fraAddServices")->isVisible());
    FlexGrid* toAdd = control<FlexGrid>(f, "fgAddServices");
    // The item's row plus one gives the grid's own row number, in which row 0 is the header.
    const int tires = toAdd->findItems("Rotate Tires", Qt::MatchExactly).first()->row() + 1;
    QVERIFY(clickCell(toAdd, tires, 0));
    // The left click makes the row current and the right click adds it. fgItemsAdded then lists
    // its price and slots.
    QVERIFY(clickCell(toAdd, tires, 0, Qt::RightButton));
    QCOMPARE(column(services, 0), (QStringList{"Oil Change", "Rotate Tires"}));
    QCOMPARE(control<FlexGrid>(f, "fgItemsAdded")->rowTexts(1), (QStringList{"Rotate Tires", "$15.00", "3"}));
    QPushButton* save = control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::SaveButton);
    // The save stays disabled until Completed is pressed, as the next two checks show.
    QVERIFY(!save->isEnabled());
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::CompletedButton)));
    QVERIFY(save->isEnabled());
    QVERIFY(press(save));
    // A successful save returns to the startup form and hides the work-order form.
    QCOMPARE(x.t.app.activeForm(), &x.t.app.form<frmStartup>());
    QVERIFY(!f.isVisible());

    // Each service is saved as three CRLF lines: the quoted name, the price in whole dollars
    // ($40.00 as 40) and the slots.
    QCOMPARE(x.t.data.bytes("/Services/" + key + ".txt"),
             QByteArray("\"Oil Change\"\r\n40\r\n6\r\n\"Rotate Tires\"\r\n15\r\n3\r\n"));
    // Only the total slots change: booked plus Rotate Tires' 3. The date is written as
    // #2024-02-01# and the text fields are padded to fixed widths.
    QCOMPARE(x.t.data.bytes("/Appointments/" + key + ".txt"),
             QByteArray("\"Scheduled\"\r\n"
                        "#2024-02-01#\r\n"
                        "\"3 - 31-1\"\r\n"
                        "\"3\"\r\n") +
                 QByteArray::number(booked + 3) +
                 "\r\n9\r\n"
                 "\"1001                \"\r\n"
                 "\"Acme Garage                                  \"\r\n"
                 "\"12 Elm St                          \"\r\n"
                 "\"                         \"\r\n"
                 "\"Springfield         \"\r\n"
                 "\"IL\"\r\n"
                 "\"62704     \"\r\n"
                 "\"(555)123-4567\"\r\n"
                 "No Customer Instructions\r\n");
    QCOMPARE(x.t.data.bytes("/2024/DaySchedules3/32.txt"), dayBefore);
    const auto back = ReadAppointmentFile(x.t.data.store(), key);
    QVERIFY(back);
    QCOMPARE(back->Assignment, 3);
    QCOMPARE(back->TotalSlots, booked + 3);
    // After the save the added-items grid is back to its header row alone.
    QCOMPARE(control<FlexGrid>(f, "fgItemsAdded")->Rows(), 1);
}

void TestWorkOrders::captionsAndFirstStates() {
    Fixture x;
    // The form is read as it was built at start, before any open.
    QVERIFY(x.t.start());
    frmWorkOrders& f = x.t.app.form<frmWorkOrders>();
    QCOMPARE(f.windowTitle(), QString("Work Orders"));
    QGroupBox* overviewPanel = control<QGroupBox>(f, "fraOverview");
    // Captions are compared character for character, so any change to a caption's text fails here.
    QCOMPARE(overviewPanel->title(), QString("Appointmentsr Overview"));
    QCOMPARE(control<QAction>(f, "mnuInstructions")->text().remove('&'), QString("Toggle Instuctions"));
    QCOMPARE(control<QAction>(f, "mnuOverview")->text().remove('&'), QString("Toggle Overview"));
    QCOMPARE(control<QGroupBox>(f, "fraTermsandDis")->title(), QString("Select Tems and Disclaimer"));
    QCOMPARE(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::LoadAppointmentsButton)->text(),
             QString("Load  Appointment(s)"));
    // The search by date is the one chosen when the form is new.
    QVERIFY(control<QRadioButton>(f, "optFindBy", frmWorkOrders::ByDate)->isChecked());
    // Enabled as a new form: 0, 1, 2, 5, 9 to 14.
    for (int i = 0; i < 15; ++i)
        QCOMPARE(control<QPushButton>(f, "cmdWorkOrders", i)->isEnabled(),
                 QList<int>({0, 1, 2, 5, 9, 10, 11, 12, 13, 14}).contains(i));
    QVERIFY(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::HandOverButton)->isHidden());
    for (QWidget* w :
         {static_cast<QWidget*>(overviewPanel), static_cast<QWidget*>(control<QGroupBox>(f, "fraPicklist")),
          static_cast<QWidget*>(control<QGroupBox>(f, "fraAddServices")),
          static_cast<QWidget*>(control<QGroupBox>(f, "fraTerms")),
          static_cast<QWidget*>(control<QGroupBox>(f, "fraInstructions")),
          static_cast<QWidget*>(control<QLabel>(f, "Label1", frmWorkOrders::TickLabel)),
          static_cast<QWidget*>(control<QLabel>(f, "imgSave", frmWorkOrders::SavePointer)),
          static_cast<QWidget*>(control<QLabel>(f, "imgSave", frmWorkOrders::ListPointer))})
        QVERIFY(w->isHidden());
    // The header rows give the column order that other tests index: in the overview, 0 is the key
    // and 3 the customer. In fgServices, 3 is the slots.
    QCOMPARE(
        control<FlexGrid>(f, "fgOverview")->rowTexts(0),
        (QStringList{"Appt No", "   Scheduled", "Account", "Customer", "Service Point", "Assgn", "Status"}));
    QCOMPARE(control<FlexGrid>(f, "fgServices")->rowTexts(0),
             (QStringList{"Service Required", "Time", "Price", "Slots"}));

    // An empty appointment folder: nothing listed, no overview, no purge.
    x.started = true;
    // started is already true, so open() only opens the form through the menu.
    x.open();
    QCOMPARE(control<QListWidget>(f, "lstWorkorders")->count(), 0);
    // With no appointments the overview panel stays hidden and the purge stays disabled.
    QVERIFY(!overviewPanel->isVisible());
    QVERIFY(!control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::PurgeButton)->isEnabled());
}

// How the search date is given: not at all (its frame is hidden), typed after Tab, typed over a
// selection (Ctrl+A), the day stepped down by the arrow (Tab moves on to the day), or picked in the
// calendar opened by F4 (Right, then Enter).
enum DateEntry { NoEntry, Typed, OverSelection, DayDown, Calendar };

// Appointments: yesterday at 1, today at 1 and 2, tomorrow at 2 (files in name order).
void TestWorkOrders::searches_data() {
    // The index of the optFindBy button to press: by date, by point of service, or both.
    QTest::addColumn<int>("option");
    // pos is the row of lstAssignments to click: rows 0, 1 and 2 are points 1, 2 and 3.
    QTest::addColumn<int>("pos"); // row of lstAssignments, -1 none selected
    // entry takes a DateEntry value, which says how the date is given, if at all.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date"); // the picker's, when given
    // keys are the entries expected in lstWorkorders after Load Appointment(s), in order.
    QTest::addColumn<QStringList>("keys");
    // message is the one prompt expected. An empty message means no prompt at all.
    QTest::addColumn<QString>("message");
    const QDate tomorrow = kToday.addDays(1);
    const QStringList tomorrows{"2 - 31-3"};
    // Typing today's date lists both of today's appointments.
    QTest::newRow("date today") << int(frmWorkOrders::ByDate) << -1 << int(Typed) << "1/31/2024" << kToday
                                << QStringList{"1 - 31-1", "2 - 31-2"} << "";
    QTest::newRow("date tomorrow") << int(frmWorkOrders::ByDate) << -1 << int(Typed) << "2/1/2024" << tomorrow
                                   << tomorrows << "";
    QTest::newRow("date tomorrow over a selection") << int(frmWorkOrders::ByDate) << -1 << int(OverSelection)
                                                    << "2/1/2024" << tomorrow << tomorrows << "";
    // A two-digit year is read as 2024.
    QTest::newRow("date tomorrow, two-digit year")
        << int(frmWorkOrders::ByDate) << -1 << int(Typed) << "2/1/24" << tomorrow << tomorrows << "";
    // Nothing is typed. The day is stepped down from 31 to 30, which lists yesterday's appointment
    // alone.
    QTest::newRow("date yesterday by the arrow") << int(frmWorkOrders::ByDate) << -1 << int(DayDown) << ""
                                                 << kToday.addDays(-1) << QStringList{"1 - 30-1"} << "";
    QTest::newRow("date tomorrow from the calendar")
        << int(frmWorkOrders::ByDate) << -1 << int(Calendar) << "" << tomorrow << tomorrows << "";
    // By point of service the date is ignored: point 2 lists both its appointments, today's and
    // tomorrow's.
    QTest::newRow("point of service 2") << int(frmWorkOrders::ByPointOfService) << 1 << int(NoEntry) << ""
                                        << QDate() << QStringList{"2 - 31-2", "2 - 31-3"} << "";
    QTest::newRow("point of service 1") << int(frmWorkOrders::ByPointOfService) << 0 << int(NoEntry) << ""
                                        << QDate() << QStringList{"1 - 30-1", "1 - 31-1"} << "";
    // Point 3 has no appointments, so the list is empty with no message.
    QTest::newRow("point of service 3")
        << int(frmWorkOrders::ByPointOfService) << 2 << int(NoEntry) << "" << QDate() << QStringList{} << "";
    // Date and point 2 together leave only tomorrow's 2 - 31-3.
    QTest::newRow("date and point of service") << int(frmWorkOrders::ByDateAndPointOfService) << 1
                                               << int(Typed) << "2/1/2024" << tomorrow << tomorrows << "";
    // With no point chosen the message is shown. The list keeps what the form listed when opened,
    // today's two, even after a date was typed.
    const QString none = "Select a Point of Service before loading Work Orders";
    QTest::newRow("point of service, none selected")
        << int(frmWorkOrders::ByPointOfService) << -1 << int(NoEntry) << "" << QDate()
        << QStringList{"1 - 31-1", "2 - 31-2"} << none;
    QTest::newRow("date and point of service, none selected")
        << int(frmWorkOrders::ByDateAndPointOfService) << -1 << int(OverSelection) << "2/1/24" << tomorrow
        << QStringList{"1 - 31-1", "2 - 31-2"} << none;
}

void TestWorkOrders::searches() {
    QFETCH(int, option);
    QFETCH(int, pos);
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QFETCH(QStringList, keys);
    QFETCH(QString, message);
    Fixture x;
    // Four appointments, whose names sort in the order booked: yesterday's and today's at point 1,
    // then today's and tomorrow's at point 2.
    book(x.t.data, 1, "30-1", kToday.addDays(-1), 4);
    book(x.t.data, 1, "31-1", kToday, 4);
    book(x.t.data, 2, "31-2", kToday, 4);
    book(x.t.data, 2, "31-3", kToday.addDays(1), 4);
    frmWorkOrders& f = x.open();
    FlexGrid* overview = control<FlexGrid>(f, "fgOverview");
    // The overview lists every appointment in name order, yesterday's included.
    QCOMPARE(column(overview, 0), (QStringList{"1 - 30-1", "1 - 31-1", "2 - 31-2", "2 - 31-3"}));
    // Row 3 holds 2 - 31-2. The date is shown as M/D/YYYY and point 2 as "South".
    QCOMPARE(overview->rowTexts(3),
             (QStringList{"2 - 31-2", "1/31/2024", "1001", "Cust 31-2", "South", "2", "Scheduled"}));
    QVERIFY(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::PurgeButton)
                ->isEnabled()); // yesterday's appointment
    QListWidget* appointments = control<QListWidget>(f, "lstWorkorders");
    // Opening lists only today's appointments, by the date search.
    QCOMPARE(entries(appointments), (QStringList{"1 - 31-1", "2 - 31-2"}));

    QVERIFY(press(control<QRadioButton>(f, "optFindBy", option)));
    // A pos of -1 leaves no point of service selected, which produces the message rows.
    if (pos >= 0) QVERIFY(clickEntry(control<QListWidget>(f, "lstAssignments"), pos));
    auto* picker = control<QDateEdit>(f, "DTPicker1");
    // The picker starts on the clock's day in every row.
    QCOMPARE(picker->date(), kToday);
    if (entry != NoEntry) {
        QVERIFY(keyboard::tabTo(picker));
        if (entry == OverSelection) QVERIFY(keyboard::press(Qt::Key_A, Qt::ControlModifier));
        // To the day by Right (Tab leaves the picker).
        if (entry == DayDown) QVERIFY(keyboard::press(Qt::Key_Right) && keyboard::press(Qt::Key_Down));
        if (entry == Calendar) {
            // F4 opens the calendar. The wait allows up to 5 seconds for it to show with the focus
            // inside. Right then moves one day, to tomorrow, and Return picks it and closes the
            // calendar.
            QVERIFY(keyboard::press(Qt::Key_F4));
            QCalendarWidget* calendar = picker->calendarWidget();
            QTRY_VERIFY_WITH_TIMEOUT(
                calendar->isVisible() && calendar->isAncestorOf(QApplication::focusWidget()), 5000);
            QVERIFY(keyboard::press(Qt::Key_Right) && keyboard::press(Qt::Key_Return));
            QVERIFY(!calendar->isVisible());
        }
        // typed is empty for DayDown and Calendar, so nothing is sent and the picker keeps the day
        // chosen.
        QTest::keyClicks(QApplication::focusWidget(), typed);
        // The click on the command takes the focus from the picker, which commits a typed date.
        QCOMPARE(QApplication::focusWidget(), picker);
    }
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::LoadAppointmentsButton)));
    QCOMPARE(entries(appointments), keys);
    QCOMPARE(x.t.prompter.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // The picker's date is checked only where one was entered. The other rows leave their date
    // column empty.
    if (entry != NoEntry) QCOMPARE(picker->date(), date);
    QVERIFY(control<QRadioButton>(f, "optFindBy", option)->isChecked());
    // Compared by number: the date frame is hidden only for option 1 and the point-of-service list
    // only for option 0.
    QCOMPARE(control<QGroupBox>(f, "fraDate")->isVisible(), option != 1);
    QCOMPARE(control<QGroupBox>(f, "fraAssignmentList")->isVisible(), option != 0);
    // Listing leaves every entry unticked, whatever the search.
    for (int i = 0; i < appointments->count(); ++i)
        QCOMPARE(appointments->item(i)->checkState(), Qt::Unchecked);
    if (message.isEmpty()) {
        // A second listing keeps the overview and leaves the purge off.
        QVERIFY(control<QLabel>(f, "Label1", frmWorkOrders::TickLabel)->isVisible());
        // The overview still holds five rows: the header and the four appointments.
        QCOMPARE(overview->Rows(), 5);
        QVERIFY(!control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::PurgeButton)->isEnabled());
    }
}

void TestWorkOrders::overviewClicks() {
    Fixture x;
    book(x.t.data, 1, "30-1", kToday.addDays(-1), 4);
    book(x.t.data, 2, "31-2", kToday, 4);
    frmWorkOrders& f = x.open();
    QVERIFY(keyboard::press(Qt::Key_I, Qt::AltModifier)); // Toggle &Instuctions
    QVERIFY(control<QGroupBox>(f, "fraInstructions")->isVisible());

    // Row 1 is yesterday's appointment. The click is refused with the message and lists nothing.
    QVERIFY(clickCell(control<FlexGrid>(f, "fgOverview"), 1, 3)); // yesterday
    QCOMPARE(x.t.prompter.texts(),
             QStringList{"You can not modify this Appointment\nThe Appointment date has passed"});
    QListWidget* appointments = control<QListWidget>(f, "lstWorkorders");
    QVERIFY(entries(appointments).isEmpty());
    QVERIFY(!control<QGroupBox>(f, "fraInstructions")->isVisible());
    QGroupBox* overviewPanel = control<QGroupBox>(f, "fraOverview");
    QVERIFY(overviewPanel->isVisible());

    // Today's row is listed and ticked. The search is set from the appointment itself: its date,
    // and point 2 as lstAssignments row 1.
    QVERIFY(clickCell(control<FlexGrid>(f, "fgOverview"), 2, 3)); // today
    // The count is still one, the refusal from before, so accepting today's row shows no prompt.
    QCOMPARE(x.t.prompter.shown.size(), 1);
    QCOMPARE(entries(appointments), QStringList{"2 - 31-2"});
    QCOMPARE(appointments->item(0)->checkState(), Qt::Checked);
    QCOMPARE(control<QDateEdit>(f, "DTPicker1")->date(), kToday);
    QCOMPARE(control<QListWidget>(f, "lstAssignments")->currentRow(), 1);
    QVERIFY(control<QRadioButton>(f, "optFindBy", frmWorkOrders::ByDateAndPointOfService)->isChecked());
    QVERIFY(control<QGroupBox>(f, "fraDate")->isVisible() &&
            control<QGroupBox>(f, "fraAssignmentList")->isVisible());
    // Taking an appointment from the overview hides the overview panel.
    QVERIFY(!overviewPanel->isVisible());
    QVERIFY(control<FlexGrid>(f, "fgServices")->TextMatrix(1, 0).isEmpty()); // ticking does not load
    // Alt+T toggles the overview, so two presses show it and hide it again.
    QVERIFY(keyboard::press(Qt::Key_T, Qt::AltModifier));                    // &Toggle Overview
    QVERIFY(overviewPanel->isVisible());
    QVERIFY(keyboard::press(Qt::Key_T, Qt::AltModifier));
    QVERIFY(!overviewPanel->isVisible());
}

void TestWorkOrders::activationOnSaturday() {
    // The clock is on Saturday 2024-02-03, outside the five-day week. The picker moves on to
    // Monday the 5th and lists that day's appointment only.
    Fixture x(QDate(2024, 2, 3));
    book(x.t.data, 1, "34-1", QDate(2024, 2, 3), 4);
    book(x.t.data, 1, "34-2", QDate(2024, 2, 5), 4);
    frmWorkOrders& f = x.open();
    QCOMPARE(control<QDateEdit>(f, "DTPicker1")->date(), QDate(2024, 2, 5));
    QCOMPARE(entries(control<QListWidget>(f, "lstWorkorders")), QStringList{"1 - 34-2"});
    // Three rows: the header and both appointments, since the overview is not limited to the
    // picker's day.
    QCOMPARE(control<FlexGrid>(f, "fgOverview")->Rows(), 3);
}

// Several ticked appointments: the services grid and the save are the last one's.
void TestWorkOrders::twoTickedAppointments_data() {
    QTest::addColumn<bool>("lastHasServices");
    QTest::newRow("services file") << true;
    QTest::newRow("no services file") << false;
}

void TestWorkOrders::twoTickedAppointments() {
    QFETCH(bool, lastHasServices);
    Fixture x;
    // The first appointment has two services. The test proves that the save of the last ticked
    // appointment leaves these untouched.
    const QList<ServiceLine> first{{"Wash", Money::fromCents(1000), 2}, {"Wax", Money::fromCents(2000), 4}};
    const QList<ServiceLine> last{{"Oil Change", Money::fromCents(4000), 6}};
    book(x.t.data, 1, "31-1", kToday, 6, first);
    // When lastHasServices is false, 2 - 31-2 is booked with no services, as 2 - 31-3 always is.
    book(x.t.data, 2, "31-2", kToday, 6, lastHasServices ? last : QList<ServiceLine>{});
    book(x.t.data, 2, "31-3", kToday, 5);
    // Both files are captured before the form opens so they can be compared byte for byte after
    // the save.
    const QByteArray firstRecord = x.t.data.bytes("/Appointments/1 - 31-1.txt");
    const QByteArray firstServices = x.t.data.bytes("/Services/1 - 31-1.txt");
    frmWorkOrders& f = x.open();
    QListWidget* appointments = control<QListWidget>(f, "lstWorkorders");
    QCOMPARE(entries(appointments).size(), 3);
    QVERIFY(clickTick(appointments, "1 - 31-1"));
    QVERIFY(clickTick(appointments, "2 - 31-2"));
    // Two appointments are ticked, and Load takes the last one ticked.
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::LoadButton)));
    QCOMPARE(f.appointment().ApptNo, QString("2 - 31-2"));
    QCOMPARE(f.appointment().Customer.CustomerName.trimmed(), QString("Cust 31-2"));
    // Without services the grid keeps a single blank row, so the column reads {""}.
    QCOMPARE(column(control<FlexGrid>(f, "fgServices"), 0),
             lastHasServices ? QStringList{"Oil Change"} : QStringList{""});

    // Prompts are off, so no warning appears on opening the panel. The duplicate question below is
    // still asked.
    programflags::setPrompts(x.t, false);
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::AddServicesButton)));
    QVERIFY(x.t.prompter.shown.isEmpty());
    FlexGrid* toAdd = control<FlexGrid>(f, "fgAddServices");
    QVERIFY(clickCell(toAdd, 1, 0)); // Oil Change, first in the catalogue's order
    // The No answer is queued before the right click that asks the question.
    if (lastHasServices) x.t.prompter.answers.enqueue(false);
    QVERIFY(clickCell(toAdd, 1, 0, Qt::RightButton));
    if (lastHasServices) {
        QCOMPARE(x.t.prompter.shown.size(), 1);
        QCOMPARE(x.t.prompter.shown[0].text,
                 QString("Oil Change already exists\nClick YES to add another entry of this Service"));
        QCOMPARE(x.t.prompter.shown[0].title, QString("Accept Entry"));
        QCOMPARE(column(control<FlexGrid>(f, "fgServices"), 0),
                 QStringList{"Oil Change"}); // No: nothing added
        // Asked again, Yes adds the duplicate, so the services file then lists Oil Change twice.
        x.t.prompter.answers.enqueue(true);
        QVERIFY(clickCell(toAdd, 1, 0, Qt::RightButton));
    }
    // Either way fgItemsAdded holds its header and one added row, because No added nothing.
    QCOMPARE(control<FlexGrid>(f, "fgItemsAdded")->Rows(), 2);
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::CompletedButton)));
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::SaveButton)));

    const QByteArray oil = "\"Oil Change\"\r\n40\r\n6\r\n";
    QCOMPARE(x.t.data.bytes("/Services/2 - 31-2.txt"), lastHasServices ? oil + oil : oil);
    const auto rec = ReadAppointmentFile(x.t.data.store(), "2 - 31-2");
    // 12 total slots: the 6 booked plus the 6 of the added Oil Change.
    QCOMPARE(rec->TotalSlots, 12);
    QCOMPARE(x.t.data.bytes("/Appointments/1 - 31-1.txt"), firstRecord);
    QCOMPARE(x.t.data.bytes("/Services/1 - 31-1.txt"), firstServices);
    // The untouched third appointment gets no services file from the save.
    QVERIFY(!x.t.data.exists("/Services/2 - 31-3.txt"));
}

// In the list of appointments Space ticks the current entry and loads nothing; Enter, as a
// click, loads the ticked ones, also from the entry already current.
void TestWorkOrders::listByKeysAndClicks_data() {
    QTest::addColumn<bool>("click");
    QTest::newRow("Enter") << false;
    QTest::newRow("click") << true;
}

void TestWorkOrders::listByKeysAndClicks() {
    QFETCH(bool, click);
    Fixture x;
    book(x.t.data, 1, "31-1", kToday, 6, {{"Wash", Money::fromCents(1000), 2}});
    frmWorkOrders& f = x.open();
    // The test waits up to 2 seconds for the form to be the active window, so the key presses
    // reach it.
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; }, 2000));
    QListWidget* appointments = control<QListWidget>(f, "lstWorkorders");
    QCOMPARE(entries(appointments), QStringList{"1 - 31-1"});
    QVERIFY(keyboard::tabTo(appointments));
    // Space ticks the entry and makes it current, but appointment() stays empty because nothing is
    // loaded.
    QVERIFY(keyboard::press(Qt::Key_Space));
    QCOMPARE(appointments->item(0)->checkState(), Qt::Checked);
    QCOMPARE(appointments->currentRow(), 0);
    QVERIFY(f.appointment().ApptNo.isEmpty());
    // Clicking or pressing Enter loads the ticked entry even though it is already current, and the
    // tick stays.
    if (click)
        QVERIFY(clickEntry(appointments, 0));
    else
        QVERIFY(keyboard::press(Qt::Key_Return));
    QCOMPARE(f.appointment().ApptNo, QString("1 - 31-1"));
    QCOMPARE(column(control<FlexGrid>(f, "fgServices"), 0), QStringList{"Wash"});
    QCOMPARE(appointments->item(0)->checkState(), Qt::Checked);
}

// A click on an entry's tick box makes it the one last clicked: it is ticked and loaded, and
// Space then unticks that entry.
void TestWorkOrders::tickBoxMakesItsEntryCurrent() {
    Fixture x;
    for (const char* slip : {"31-1", "31-2", "31-3"})
        book(x.t.data, 1, slip, kToday, 2, {{"Wash", Money::fromCents(1000), 2}});
    frmWorkOrders& f = x.open();
    QListWidget* appointments = control<QListWidget>(f, "lstWorkorders");
    QCOMPARE(entries(appointments), (QStringList{"1 - 31-1", "1 - 31-2", "1 - 31-3"}));
    QVERIFY(keyboard::tabTo(appointments));
    // Home makes row 0 current first, so the tick-box click has to move the current row to row 2.
    QVERIFY(keyboard::press(Qt::Key_Home));
    QVERIFY(clickTick(appointments, "1 - 31-3"));
    QCOMPARE(appointments->currentRow(), 2);
    QCOMPARE(appointments->item(2)->checkState(), Qt::Checked);
    QCOMPARE(f.appointment().ApptNo, QString("1 - 31-3"));
    // Space acts on the entry made current by the tick-box click and unticks it, so no entry stays
    // ticked.
    QVERIFY(keyboard::press(Qt::Key_Space));
    for (int i = 0; i < appointments->count(); ++i)
        QCOMPARE(appointments->item(i)->checkState(), Qt::Unchecked);
}

// The right press does not move the current row; a left release adds nothing.
void TestWorkOrders::addingAService() {
    Fixture x;
    book(x.t.data, 1, "31-1", kToday, 3, {{"Wash", Money::fromCents(1000), 3}});
    frmWorkOrders& f = x.open();
    QVERIFY(clickTick(control<QListWidget>(f, "lstWorkorders"), "1 - 31-1"));
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::LoadButton)));
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::AddServicesButton)));
    FlexGrid* toAdd = control<FlexGrid>(f, "fgAddServices");
    FlexGrid* services = control<FlexGrid>(f, "fgServices");
    // Left clicking row 2 makes Rotate Tires the current row.
    QVERIFY(clickCell(toAdd, 2, 0)); // Rotate Tires
    const FlexGrid::Cell other = toAdd->item(0, 0);
    // A right press on another cell leaves the grid's current row at 2.
    QTest::mousePress(toAdd->viewport(), Qt::RightButton, {}, toAdd->visualItemRect(other).center());
    QCOMPARE(toAdd->Row(), 2);
    // The release adds the current row's service, Rotate Tires, not that of the cell under the
    // pointer.
    QTest::mouseRelease(toAdd->viewport(), Qt::RightButton, {}, toAdd->visualItemRect(other).center());
    QCOMPARE(column(services, 0), (QStringList{"Wash", "Rotate Tires"}));
    // The services grid's current row moves to the added row, row 2.
    QCOMPARE(services->Row(), 2);
    // Each service's slots; the save adds those of the one added to the record's total.
    QCOMPARE(column(services, 3), (QStringList{"3", "3"}));
    // Column 2 of fgItemsAdded holds the slots: 3 for Rotate Tires.
    QCOMPARE(column(control<FlexGrid>(f, "fgItemsAdded"), 2), QStringList{"3"});
    // Menu discards what was not saved.
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::MenuButton)));
    // The services file still holds Wash alone, with 10 for $10.00.
    QCOMPARE(x.t.data.bytes("/Services/1 - 31-1.txt"), QByteArray("\"Wash\"\r\n10\r\n3\r\n"));
    QCOMPARE(control<FlexGrid>(f, "fgItemsAdded")->Rows(), 1);
    // With nothing saved, the hand-over button stays disabled.
    QVERIFY(!control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::HandOverButton)->isEnabled());
}

// The duplicate question and the service added are both the current row's, also when the arrows
// moved the current row away from the row last clicked: by the right button released anywhere on
// the grid, by the context-menu key and by Shift+F10.
void TestWorkOrders::addingTheCurrentRow_data() {
    QTest::addColumn<int>("key"); // 0: the right button
    // The modifiers go with key. Shift turns F10 into the context-menu shortcut.
    QTest::addColumn<int>("modifiers");
    QTest::newRow("right button") << 0 << int(Qt::NoModifier);
    QTest::newRow("context-menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void TestWorkOrders::addingTheCurrentRow() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Fixture x;
    book(x.t.data, 1, "31-1", kToday, 6, {{"Oil Change", Money::fromCents(4000), 6}});
    frmWorkOrders& f = x.open();
    programflags::setPrompts(x.t, false);
    QVERIFY(clickTick(control<QListWidget>(f, "lstWorkorders"), "1 - 31-1"));
    QVERIFY(press(button(f, frmWorkOrders::LoadButton)));
    QVERIFY(press(button(f, frmWorkOrders::AddServicesButton)));
    FlexGrid* toAdd = control<FlexGrid>(f, "fgAddServices");
    FlexGrid* services = control<FlexGrid>(f, "fgServices");
    QCOMPARE(column(toAdd, 0), (QStringList{"Oil Change", "Rotate Tires"}));

    // For the right button, the click lands on clickedRow, the row the left click chose. The keys
    // press at whatever row is current, so they ignore clickedRow.
    const auto add = [&](int clickedRow) {
        if (key == 0)
            QVERIFY(clickCell(toAdd, clickedRow, 0, Qt::RightButton));
        else
            QVERIFY(keyboard::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
    };
    // Rotate Tires clicked, the arrow up to Oil Change: that one is asked about; No adds nothing.
    QVERIFY(clickCell(toAdd, 2, 0));
    // The arrow up makes row 1, Oil Change, current. That service is already in the appointment.
    QVERIFY(keyboard::arrowTo(toAdd, 1));
    x.t.prompter.answers.enqueue(false);
    // The right click lands on row 2, yet the question concerns the current row 1.
    add(2);
    QCOMPARE(x.t.prompter.texts(),
             QStringList{"Oil Change already exists\nClick YES to add another entry of this Service"});
    QCOMPARE(column(services, 0), QStringList{"Oil Change"});
    // Oil Change clicked, the arrow down to Rotate Tires: added without a question.
    x.t.prompter.shown.clear();
    QVERIFY(clickCell(toAdd, 1, 0));
    QVERIFY(keyboard::arrowTo(toAdd, 2));
    // The right click lands on Oil Change's row, but the current row is Rotate Tires, so Rotate
    // Tires is added without a question.
    add(1);
    QVERIFY(x.t.prompter.shown.isEmpty());
    QCOMPARE(column(services, 0), (QStringList{"Oil Change", "Rotate Tires"}));
    QCOMPARE(column(control<FlexGrid>(f, "fgItemsAdded"), 0), QStringList{"Rotate Tires"});

    QVERIFY(press(button(f, frmWorkOrders::CompletedButton)));
    QVERIFY(press(button(f, frmWorkOrders::SaveButton)));
    QCOMPARE(x.t.data.bytes("/Services/1 - 31-1.txt"),
             QByteArray("\"Oil Change\"\r\n40\r\n6\r\n\"Rotate Tires\"\r\n15\r\n3\r\n"));
    // 9 total slots: Oil Change's 6 plus Rotate Tires' 3.
    QCOMPARE(ReadAppointmentFile(x.t.data.store(), "1 - 31-1")->TotalSlots, 9);
}

// The whole road from the overview to the saved services by keys alone, from the focused control:
// the overview's row by Enter or Space, each button reached by Tab and pressed by Space, the
// service by the context-menu key.
void TestWorkOrders::keyboardRoad() {
    Fixture x;
    book(x.t.data, 1, "30-1", kToday.addDays(-1), 4);
    book(x.t.data, 1, "31-1", kToday, 6, {{"Oil Change", Money::fromCents(4000), 6}});
    frmWorkOrders& f = x.open();
    programflags::setPrompts(x.t, false);
    // Tabs to the button and presses Space. It fails if Tab cannot reach the button.
    const auto pressByKeys = [&](frmWorkOrders::WorkOrderButton index) {
        return keyboard::tabTo(button(f, index)) && keyboard::press(Qt::Key_Space);
    };
    FlexGrid* overview = control<FlexGrid>(f, "fgOverview");
    QListWidget* appointments = control<QListWidget>(f, "lstWorkorders");
    QVERIFY(keyboard::tabTo(overview));
    // Row 1 is yesterday's appointment, which is refused with the same message a click gets.
    QVERIFY(keyboard::arrowTo(overview, 1)); // yesterday's: refused
    QVERIFY(keyboard::press(Qt::Key_Space));
    QCOMPARE(x.t.prompter.texts(),
             QStringList{"You can not modify this Appointment\nThe Appointment date has passed"});
    QVERIFY(keyboard::arrowTo(overview, 2));
    // Return on today's row does what a click does: it lists and ticks the appointment and hides
    // the overview.
    QVERIFY(keyboard::press(Qt::Key_Return));
    QCOMPARE(entries(appointments), QStringList{"1 - 31-1"});
    QCOMPARE(appointments->item(0)->checkState(), Qt::Checked);
    QVERIFY(!control<QGroupBox>(f, "fraOverview")->isVisible());

    QVERIFY(pressByKeys(frmWorkOrders::LoadButton));
    FlexGrid* services = control<FlexGrid>(f, "fgServices");
    QCOMPARE(column(services, 0), QStringList{"Oil Change"});
    QVERIFY(pressByKeys(frmWorkOrders::AddServicesButton));
    // The panel opens with the focus in its catalogue; the save it offers takes the focus.
    FlexGrid* toAdd = control<FlexGrid>(f, "fgAddServices");
    QCOMPARE(QApplication::focusWidget(), toAdd);
    QVERIFY(keyboard::arrowTo(toAdd, 2));
    // The context-menu key adds the current row, Rotate Tires.
    QVERIFY(keyboard::press(Qt::Key_Menu));
    QCOMPARE(column(services, 0), (QStringList{"Oil Change", "Rotate Tires"}));
    QVERIFY(pressByKeys(frmWorkOrders::CompletedButton));
    QVERIFY(!control<QGroupBox>(f, "fraAddServices")->isVisible());
    // Completed hides the panel and moves the focus to the save it has just enabled, so Space
    // alone saves.
    QCOMPARE(QApplication::focusWidget(), button(f, frmWorkOrders::SaveButton));
    QVERIFY(keyboard::press(Qt::Key_Space));
    QCOMPARE(x.t.app.activeForm(), &x.t.app.form<frmStartup>());
    QCOMPARE(x.t.data.bytes("/Services/1 - 31-1.txt"),
             QByteArray("\"Oil Change\"\r\n40\r\n6\r\n\"Rotate Tires\"\r\n15\r\n3\r\n"));
    QCOMPARE(ReadAppointmentFile(x.t.data.store(), "1 - 31-1")->TotalSlots, 9);
    // The road through the keys also leaves no Change.jnl file in the data folder.
    QVERIFY(!x.t.data.exists("/Change.jnl"));
}

// Opening "Add Other Service(s)" puts the focus in its catalogue grid, with or without the
// warning first; "Click when Completed" puts it on the save it has just enabled, or back on
// "Add Other Service(s)" when nothing was added. The buttons are clicked.
void TestWorkOrders::focusAroundAddingServices_data() {
    QTest::addColumn<bool>("prompts");
    QTest::addColumn<bool>("added");
    QTest::newRow("a service added, warned first") << true << true;
    QTest::newRow("a service added") << false << true;
    QTest::newRow("nothing added") << false << false;
}

void TestWorkOrders::focusAroundAddingServices() {
    QFETCH(bool, prompts);
    QFETCH(bool, added);
    Fixture x;
    book(x.t.data, 1, "31-1", kToday, 6, {{"Oil Change", Money::fromCents(4000), 6}});
    frmWorkOrders& f = x.open();
    // prompts decides whether the warning is shown before the panel opens. The focus lands in the
    // catalogue either way.
    programflags::setPrompts(x.t, prompts);
    QVERIFY(clickTick(control<QListWidget>(f, "lstWorkorders"), "1 - 31-1"));
    QVERIFY(press(button(f, frmWorkOrders::LoadButton)));
    QVERIFY(press(button(f, frmWorkOrders::AddServicesButton)));
    QCOMPARE(x.t.prompter.shown.size(), prompts ? 1 : 0);
    FlexGrid* toAdd = control<FlexGrid>(f, "fgAddServices");
    QCOMPARE(QApplication::focusWidget(), toAdd);
    if (added) {
        QVERIFY(keyboard::arrowTo(toAdd, 2)); // Rotate Tires
        QVERIFY(keyboard::press(Qt::Key_Menu));
        QCOMPARE(column(control<FlexGrid>(f, "fgItemsAdded"), 0), QStringList{"Rotate Tires"});
    }
    QVERIFY(press(button(f, frmWorkOrders::CompletedButton)));
    // The save is enabled only when a service was added.
    QCOMPARE(button(f, frmWorkOrders::SaveButton)->isEnabled(), added);
    QCOMPARE(QApplication::focusWidget(),
             button(f, added ? frmWorkOrders::SaveButton : frmWorkOrders::AddServicesButton));
    // Space goes on from there: the save, or the panel again.
    QVERIFY(keyboard::press(Qt::Key_Space));
    if (added) {
        QCOMPARE(x.t.app.activeForm(), &x.t.app.form<frmStartup>());
        // 9 total slots: the booked 6 plus Rotate Tires' 3.
        QCOMPARE(ReadAppointmentFile(x.t.data.store(), "1 - 31-1")->TotalSlots, 9);
    } else {
        // With nothing added, Space presses Add Other Service(s) again. The panel reopens with the
        // focus back in its catalogue.
        QVERIFY(control<QGroupBox>(f, "fraAddServices")->isVisible());
        QCOMPARE(QApplication::focusWidget(), toAdd);
    }
}

// An appointment whose record went while services were being added: the save is told as the
// file error it is, and nothing is written.
void TestWorkOrders::savingToAVanishedAppointment() {
    Fixture x;
    book(x.t.data, 1, "31-1", kToday, 3, {{"Wash", Money::fromCents(1000), 3}});
    frmWorkOrders& f = x.open();
    // Alarms are on, so the file error also beeps, once.
    programflags::setAlarms(x.t, true);
    QVERIFY(clickTick(control<QListWidget>(f, "lstWorkorders"), "1 - 31-1"));
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::LoadButton)));
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::AddServicesButton)));
    // The warning shown on opening the panel is cleared, so only the save's error is left to
    // compare.
    x.t.prompter.shown.clear();
    FlexGrid* toAdd = control<FlexGrid>(f, "fgAddServices");
    QVERIFY(clickCell(toAdd, 2, 0)); // Rotate Tires
    QVERIFY(clickCell(toAdd, 2, 0, Qt::RightButton));
    // The appointment's record is removed after the service was added and before the save reads
    // it.
    QVERIFY(QFile::remove(x.t.data.full("/Appointments/1 - 31-1.txt")));
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::CompletedButton)));
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::SaveButton)));
    // The message names the full path of the missing record, under the title "File Error".
    QCOMPARE(x.t.prompter.texts(), QStringList{"Cannot read " + x.t.data.full("/Appointments/1 - 31-1.txt")});
    QCOMPARE(x.t.prompter.shown[0].title, QString("File Error"));
    QCOMPARE(x.t.beeper.count, 1);
    // The services file keeps its Wash line, so the added Rotate Tires was not written.
    QCOMPARE(x.t.data.bytes("/Services/1 - 31-1.txt"), QByteArray("\"Wash\"\r\n10\r\n3\r\n"));
}

// Purge of yesterday, today and tomorrow; either question answered No deletes nothing.
void TestWorkOrders::purge_data() {
    // answers are queued in order for the first question and the second. purged says whether
    // yesterday's files are removed.
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("purged");
    QTest::newRow("yes, yes") << QList<bool>{true, true} << true;
    // A No to the first question ends the purge before the second question is asked.
    QTest::newRow("no") << QList<bool>{false} << false;
    QTest::newRow("yes, no") << QList<bool>{true, false} << false;
}

void TestWorkOrders::purge() {
    QFETCH(QList<bool>, answers);
    QFETCH(bool, purged);
    Fixture x;
    const QList<ServiceLine> wash{{"Wash", Money::fromCents(1000), 4}};
    book(x.t.data, 1, "30-1", kToday.addDays(-1), 4, wash);
    // Only yesterday's appointment has sold items, to show the purge removes them with its other
    // files.
    x.t.data.put("/SoldItems/1 - 30-1.txt", "1\r\nBolt\r\n$1.00\r\n");
    book(x.t.data, 1, "31-1", kToday, 4, wash);
    book(x.t.data, 2, "31-2", kToday.addDays(1), 4, wash);
    // The print file names yesterday's appointment, and the day-schedule file sits beside the
    // appointments. The purge must leave both as they are.
    x.t.data.put("/FileToPrint.txt", "\"1 - 30-1\"\r\n");
    x.t.data.put("/2024/DaySchedules1/31.txt", "\"x\"\r\n");
    frmWorkOrders& f = x.open();
    QPushButton* purgeButton = control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::PurgeButton);
    QVERIFY(purgeButton->isEnabled());
    for (bool a : answers)
        x.t.prompter.answers.enqueue(a);
    QVERIFY(press(purgeButton));
    // The cutoff is the clock's day, written as M/D/YYYY.
    QCOMPARE(
        x.t.prompter.shown[0].text,
        QString("This will Delete all Appointments\nCreated before 1/31/2024\nThey cannot be retrieved"));
    QCOMPARE(x.t.prompter.shown[0].title, QString("Delete Old Appointments"));
    // The second question is shown only when the first was answered Yes.
    if (answers.size() > 1) QCOMPARE(x.t.prompter.shown[1].title, QString("Delete Verification"));
    // No question defaults to Yes, so pressing Enter answers No and deletes nothing.
    QCOMPARE(x.t.prompter.questionTitles(DefaultAnswer::Yes), QStringList()); // Enter answers No to both
    // Yesterday's record, services and sold items go only when both answers are Yes.
    for (const char* folder : {"/Appointments/", "/Services/", "/SoldItems/"})
        QCOMPARE(x.t.data.exists(QString(folder) + "1 - 30-1.txt"), !purged);
    // Appointments from today and later are kept whatever the answers.
    for (const char* key : {"1 - 31-1", "2 - 31-2"}) {
        QVERIFY(x.t.data.exists(QString("/Appointments/") + key + ".txt"));
        QVERIFY(x.t.data.exists(QString("/Services/") + key + ".txt"));
    }
    QCOMPARE(x.t.data.bytes("/FileToPrint.txt"), QByteArray("\"1 - 30-1\"\r\n"));
    QCOMPARE(x.t.data.bytes("/2024/DaySchedules1/31.txt"), QByteArray("\"x\"\r\n"));
    QListWidget* appointments = control<QListWidget>(f, "lstWorkorders");
    if (purged) {
        QVERIFY(entries(appointments).isEmpty());
        QVERIFY(!purgeButton->isEnabled());
        QCOMPARE(control<FlexGrid>(f, "fgOverview")->Rows(), 4); // kept until the next activation
        // Load Appointment(s) lists by the date search again: today's only.
        QVERIFY(press(control<QPushButton>(
            f, "cmdWorkOrders", frmWorkOrders::LoadAppointmentsButton))); // lists by the search again
        QCOMPARE(entries(appointments), QStringList{"1 - 31-1"});
    } else {
        // Without the purge the list is as opened and the purge stays enabled.
        QCOMPARE(entries(appointments), QStringList{"1 - 31-1"});
        QVERIFY(purgeButton->isEnabled());
    }
}

// The hand-over of the appointment loaded last; one already invoiced is handed over only
// when the user says so.
void TestWorkOrders::handOver_data() {
    // status is what book writes into the record. answer replies to the invoice-again question.
    // handed says whether FileToPrint.txt is written.
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("handed");
    // For a scheduled appointment the invoice question is never asked, so answer is unused.
    QTest::newRow("scheduled") << QString(kStatusScheduled) << false << true;
    QTest::newRow("invoiced, yes") << QString(kStatusInvoiced) << true << true;
    QTest::newRow("invoiced, no") << QString(kStatusInvoiced) << false << false;
}

void TestWorkOrders::handOver() {
    QFETCH(QString, status);
    QFETCH(bool, answer);
    QFETCH(bool, handed);
    Fixture x;
    book(x.t.data, 2, "31-2", kToday, 4, {}, status);
    frmWorkOrders& f = x.open();
    QPushButton* prepare = control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::PrepareButton);
    // Prepare stays disabled until an appointment is loaded.
    QVERIFY(!prepare->isEnabled());
    QListWidget* appointments = control<QListWidget>(f, "lstWorkorders");
    QVERIFY(clickTick(appointments, "2 - 31-2"));
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::LoadButton)));
    QVERIFY(!control<QCheckBox>(f, "ckPick")->isEnabled()); // no sold items
    QVERIFY(clickTick(appointments, "2 - 31-2"));           // the tick taken off again
    // With the tick taken off, Prepare asks for a selection and the terms panel stays hidden.
    QVERIFY(press(prepare));
    QCOMPARE(x.t.prompter.texts(), QStringList{"Select Work Order(s) to Print from the List Above"});
    QVERIFY(!control<QGroupBox>(f, "fraTerms")->isVisible());
    x.t.prompter.shown.clear();
    QVERIFY(clickTick(appointments, "2 - 31-2"));
    QVERIFY(press(prepare));
    QVERIFY(control<QGroupBox>(f, "fraTerms")->isVisible());
    // The four terms options are one group: a choice clears the others.
    QVERIFY(press(control<QRadioButton>(f, "optTerms", frmWorkOrders::Generic)));
    // Choosing the generic disclaimer unticks the generic terms chosen just before.
    QVERIFY(press(control<QRadioButton>(f, "optDisclaimer", frmWorkOrders::Generic)));
    QVERIFY(!control<QRadioButton>(f, "optTerms", frmWorkOrders::Generic)->isChecked());
    // The work order printed, then handed over: the invoice box ticked.
    QVERIFY(press(control<QCheckBox>(f, "ckPrintInvoice")));
    // The jobs object records the print jobs made while it exists, so the check below sees the one
    // printed.
    RecordedJobs jobs;
    // Yes, printed correctly; an invoiced appointment then asks whether to invoice it again.
    x.t.prompter.answers << true;
    if (status == kStatusInvoiced) x.t.prompter.answers << answer;
    // One press prints one job. The confirmation comes first and takes the first queued answer.
    QVERIFY(press(button(f, frmWorkOrders::PrintDocumentsButton)));
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(x.t.prompter.shown[0].title, QString("Printing Confirmation"));
    if (status == kStatusInvoiced) {
        QCOMPARE(x.t.prompter.shown.size(), 2);
        QCOMPARE(x.t.prompter.shown[1].text,
                 QString("Appointment 2 - 31-2 has already been Invoiced\nInvoice it again?"));
        QCOMPARE(x.t.prompter.shown[1].title, QString("Confirm Invoice"));
    }
    // The hand-over is written as FileToPrint.txt, holding the quoted key.
    QCOMPARE(x.t.data.exists("/FileToPrint.txt"), handed);
    if (handed) {
        QCOMPARE(x.t.data.bytes("/FileToPrint.txt"), QByteArray("\"2 - 31-2\"\r\n"));
        QVERIFY(!f.isVisible());
        // On hand-over the work-order form hides and the invoice form becomes active.
        QCOMPARE(x.t.app.activeForm(), &x.t.app.form<frmInvoice>());
    } else {
        // Answering No to invoicing again leaves the work-order form active and writes no file.
        QCOMPARE(x.t.app.activeForm(), &f);
    }
}

// The reset offers the custom texts the terms form holds and ticks the return-parts box
// when the settings ask for it, leaving it alone otherwise.
void TestWorkOrders::resetFromSettingsAndTerms() {
    Fixture x;
    book(x.t.data, 1, "31-1", kToday, 4);
    QVERIFY(x.t.start());
    x.started = true;
    frmSetup& setup = x.t.app.form<frmSetup>();
    frmWorkOrders& f = x.t.app.form<frmWorkOrders>();
    // The instructions box is read from the form object, which stays the same across each open.
    QCheckBox* instructions = control<QCheckBox>(f, "ckInstructions");
    // The return-parts box is reached on the print panel of a ticked and loaded appointment;
    // the user sets it there and goes back to the menu.
    const auto setInstructions = [&](bool ticked) {
        frmWorkOrders& opened = x.open();
        return clickTick(control<QListWidget>(opened, "lstWorkorders"), "1 - 31-1") &&
               press(button(opened, frmWorkOrders::LoadButton)) &&
               press(button(opened, frmWorkOrders::PrepareButton)) && mouse::tick(instructions, ticked) &&
               press(button(opened, frmWorkOrders::MenuButton));
    };
    // Only the disclaimer gets custom text in the terms form. On reopen the custom disclaimer
    // option is therefore enabled and the custom terms option is not.
    QVERIFY(byhand::typeOver(x.t.app.form<frmTerms>(), controlName("Text1", frmTerms::DisclaimerBox),
                             "Our disclaimer"));
    // With return parts off in the settings, the reset keeps the box as the user ticked it.
    QVERIFY(byhand::tick(setup, "ckReturnParts", false));
    QVERIFY(setInstructions(true));
    x.open();
    QVERIFY(instructions->isChecked());
    QVERIFY(!control<QRadioButton>(f, "optTerms", frmWorkOrders::Custom)->isEnabled());
    QVERIFY(control<QRadioButton>(f, "optDisclaimer", frmWorkOrders::Custom)->isEnabled());
    QVERIFY(!control<QGroupBox>(f, "fraTermsandDis")->isHidden());
    QVERIFY(press(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::MenuButton)));

    // With return parts on and the associate-sales business type, the reopened form ticks the box
    // though the user cleared it. The terms-and-disclaimer frame is hidden.
    QVERIFY(byhand::tick(setup, "ckReturnParts", true));
    QVERIFY(byhand::tick(setup, controlName("optBusinessType", frmSetup::AssociateSalesOption)));
    QVERIFY(setInstructions(false));
    x.open();
    QVERIFY(instructions->isChecked());
    QVERIFY(control<QGroupBox>(f, "fraTermsandDis")->isHidden());
}

void TestWorkOrders::durations() {
    // One slot is 15 minutes, so slots 0 to 8 read as 0:00 to 2:00 in quarter hours.
    const QStringList examples{"0:00", "0:15", "0:30", "0:45", "1:00", "1:15", "1:30", "1:45", "2:00"};
    // Every count from 0 to 32 must survive the round trip from slots to text and back to the same
    // count.
    for (int slotCount = 0; slotCount <= 32; ++slotCount) {
        const QString text = frmWorkOrders::BuildTime(slotCount);
        if (slotCount < examples.size()) QCOMPARE(text, examples[slotCount]);
        QCOMPARE(scheduling::TimeTextToSlots(text), slotCount); // as an added service's time is read
    }
    // 10 slots are 150 minutes, which is 2:30.
    QCOMPARE(frmWorkOrders::BuildTime(10), QString("2:30"));
    QCOMPARE(frmWorkOrders::BuildTime(31), QString("7:45"));
    QCOMPARE(frmWorkOrders::BuildTime(32), QString("8:00"));
    // A non-numeric hour adds no slots, and the 30 minutes give 2 slots.
    QCOMPARE(scheduling::TimeTextToSlots("x:30"), 2);
}

// QTEST_MAIN supplies main for this test class.
QTEST_MAIN(TestWorkOrders)
#include "tst_workorders.moc"
