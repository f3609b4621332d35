// One appointment from the main menu to its files, through the real forms.
#include "Clicks.h"
#include "Controls.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "OpenRoutine.h"
#include "SampleCustomer.h"
#include "TestApp.h"
#include "state/DataFolder.h"

#include "catalogue/CatalogueRecords.h"
#include "core/ServiceAreaFile.h"
#include "customers/forms/frmNewCustomer.h"
#include "platform/FlexGrid.h"
#include "scheduling/forms/frmCreate.h"
#include "setup/frmStartup.h"
#include "state/MainMenu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {
// Encodes the sample customer with Assignment set to 0; the saved files below carry point of
// service 3, the entry chosen on the customer form.
QByteArray customerFile() {
    CustomerRecord c = acmeGarage();
    c.Assignment = 0;
    return c.encode();
}

} // namespace

class TestCreateEndToEnd : public QObject {
    Q_OBJECT
  private slots:
    void menuToSavedAppointment_data();
    void menuToSavedAppointment();
};

// The booking by the mouse, and by the keyboard alone: Tab to the day grid, the arrows to the
// slot, a key on it, and Enter on the buttons.
void TestCreateEndToEnd::menuToSavedAppointment_data() {
    // Each column holds a Qt key code, and 0 means the step is done with the mouse instead.
    QTest::addColumn<int>("slotKey");   // 0: a click
    QTest::addColumn<int>("buttonKey"); // 0: a click
    QTest::newRow("mouse") << 0 << 0;
    QTest::newRow("Enter on the slot and the buttons") << int(Qt::Key_Return) << int(Qt::Key_Return);
    QTest::newRow("Space on the slot, keypad Enter on the buttons")
        << int(Qt::Key_Space) << int(Qt::Key_Enter);
}

void TestCreateEndToEnd::menuToSavedAppointment() {
    QFETCH(int, slotKey);
    QFETCH(int, buttonKey);
    TestApp t;
    // From 31 January the day-forward button gives 1 February, the year's day 32, which names the
    // day file checked at the end.
    t.clock.current = QDateTime(QDate(2024, 1, 31), QTime(9, 30)); // a Wednesday, day 31
    // Three points of service: itemText(2) below is "East", and the saved files then carry 3
    // ("DaySchedules3", "3 - 31-1").
    serviceareafile::write(t.data.store(), {"North", "South", "East"});
    // Oil Change takes 6 quarter hours, so the summary time is "1:30" and the day file holds its
    // texts in 6 slots.
    catalogfiles::write<ServiceRecord>(t.data.store(),
                                       {{"Rotate Tires", "$15.00", 3}, {"Oil Change", "$40.00", 6}});
    InventoriedItemRecord wiper, filter;
    wiper.Description = "Wiper Blade";
    wiper.Category = "Parts";
    wiper.Price = Money::fromCents(1250);
    filter.Description = "Air Filter, large";
    filter.Category = "Parts";
    // 125000 cents is $1,250.00; two of these filters plus the $40.00 Oil Change give the
    // summary's $2,540.00.
    filter.Price = Money::fromCents(125000);
    catalogfiles::write<InventoriedItemRecord>(t.data.store(), {wiper, filter});
    t.data.put(CustomerRecord::kFile, customerFile());
    // After the booking this counter reads "31",2 and the appointment files are named "3 - 31-1",
    // so the stored count of 7 is not carried over.
    t.data.put("/SlipCounter.txt", "\"30\",7\r\n"); // yesterday's counter
    QVERIFY(t.start());
    t.app.data().settings().setWorkWeek(5);

    // Main menu, routine 5: the customer form, then the customer at the third point of service.
    QVERIFY(openRoutine(t.app, mainmenu::kCreateAppointment));
    auto& customers = t.app.form<frmNewCustomer>();
    QCOMPARE(t.app.activeForm(), &customers);
    QCOMPARE(customers.windowTitle(), QString("Creating an Appointment"));
    QComboBox* areas = control<QComboBox>(customers, "cboAssignments");
    // The third entry is chosen on the customer form; the appointment form then shows the same
    // entry as row 2 of lstAssignments.
    QVERIFY(keyboard::chooseInCombo(areas, areas->itemText(2)));
    QVERIFY(mouse::press(control<QPushButton>(customers, "cmdCustomer", frmNewCustomer::StartRoutineButton)));
    auto& f = t.app.form<frmCreate>();
    QCOMPARE(t.app.activeForm(), &f);
    QCOMPARE(control<QLabel>(f, "lblAccount")->text(), QString("Acme Garage"));
    QCOMPARE(control<QListWidget>(f, "lstAssignments")->currentRow(), 2);

    // A catalogue service and a sales item.
    QVERIFY(mouse::clickTick(control<QListWidget>(f, "lstServices"), "Oil Change"));
    QVERIFY(control<QPushButton>(f, "cmdService", frmCreate::AddServiceButton)->isEnabled());
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdService", frmCreate::AddServiceButton)));
    QVERIFY(clickEntry(control<QListWidget>(f, "lstCategories"), 0));
    QComboBox* items = control<QComboBox>(f, "cboItems");
    QCOMPARE(items->count(), 2);
    // Entry 1 of the two items is the one whose total and sold-items file below show the Air
    // Filter.
    QVERIFY(keyboard::chooseInCombo(items, items->itemText(1)));
    QTest::keyClicks(control<QLineEdit>(f, "txtQuantity"), "2");
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdService", frmCreate::AddItemButton)));

    // The summary, tomorrow's day and a booking at 8:00.
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdService", frmCreate::CreateAppointmentButton)));
    QCOMPARE(control<QLabel>(f, "lblCost")->text(), QString("$2,540.00"));
    QCOMPARE(control<QLabel>(f, "lblTime")->text(), QString("1:30"));
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdDay", frmCreate::DayForwardButton)));
    QCOMPARE(control<QDateEdit>(f, "DTPicker1")->date(), QDate(2024, 2, 1));
    // A failing QVERIFY inside the lambda leaves only the lambda: the failure is recorded, but the
    // test function goes on to its next step.
    const auto press = [&](QPushButton* button) {
        if (!buttonKey) {
            QVERIFY(mouse::press(button));
            return;
        }
        QVERIFY(keyboard::tabTo(button));
        QVERIFY(keyboard::press(Qt::Key(buttonKey)));
    };
    press(control<QPushButton>(f, "cmdService", frmCreate::ShowDayButton));
    QVERIFY(!control<QGroupBox>(f, "fraSchedule")->isHidden());
    FlexGrid* daySchedule = control<FlexGrid>(f, "fgDaySchedule");
    if (slotKey) {
        QVERIFY(keyboard::tabTo(daySchedule));
        // Row 9 is the slot that the day file below shows holding the customer's name.
        QVERIFY(keyboard::arrowTo(daySchedule, 9));
        QVERIFY(keyboard::press(Qt::Key(slotKey)));
    } else {
        QVERIFY(clickCell(daySchedule, 9, 1));
    }
    QVERIFY(control<QPushButton>(f, "cmdService", frmCreate::ScheduleButton)->isEnabled());
    press(control<QPushButton>(f, "cmdService", frmCreate::ScheduleButton));
    // No prompt was shown and the startup form is active again, so saving ended without any
    // question to the user.
    QVERIFY(t.prompter.shown.isEmpty());
    QCOMPARE(t.app.activeForm(), &t.app.form<frmStartup>());

    QByteArray day;
    // The expected day file has 48 quoted lines ending in CR LF: slot 9 holds the name, slots 10
    // to 14 the service, and the others an empty text.
    for (int n = 1; n <= 48; ++n)
        day += n == 9 ? "\"Acme Garage\"\r\n" : (n >= 10 && n <= 14) ? "\"Oil Change\"\r\n" : "\"\"\r\n";
    QCOMPARE(t.data.bytes("/2024/DaySchedules3/32.txt"), day);
    QCOMPARE(t.data.bytes("/Appointments/3 - 31-1.txt"),
             QByteArray("\"Scheduled\"\r\n"
                        "#2024-02-01#\r\n"
                        "\"3 - 31-1\"\r\n"
                        "3\r\n"
                        "6\r\n"
                        "9\r\n"
                        "\"1001                \"\r\n"
                        "\"Acme Garage                                  \"\r\n"
                        "\"12 Elm St                          \"\r\n"
                        "\"                         \"\r\n"
                        "\"Springfield         \"\r\n"
                        "\"IL\"\r\n"
                        "\"62704     \"\r\n"
                        "\"(555)123-4567\"\r\n"
                        "No Customer Instructions\r\n"));
    // The services file holds, for each service, its description, its charge (40) and its slot
    // count (6).
    QCOMPARE(t.data.bytes("/Services/3 - 31-1.txt"), QByteArray("\"Oil Change\"\r\n40\r\n6\r\n"));
    // A sold item is written as quantity, description and the price as the catalogue lists it.
    QCOMPARE(t.data.bytes("/SoldItems/3 - 31-1.txt"), QByteArray("2\r\nAir Filter, large\r\n$1,250.00\r\n"));
    QCOMPARE(t.data.bytes("/SlipCounter.txt"), QByteArray("\"31\",2\r\n"));
    QVERIFY(!t.data.exists("/FileToPrint.txt"));
}

QTEST_MAIN(TestCreateEndToEnd)
#include "tst_create_endtoend.moc"
