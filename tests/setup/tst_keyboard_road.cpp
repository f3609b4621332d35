// A small business's first day, by the keyboard alone: every step is a key pressed on the
// control that has the focus, in the window that is active, through the real forms, from the
// empty data folder to a posted and reprinted invoice. Each step is a test function of its own
// on the one application, in the order the day goes.
#include "Controls.h"
#include "Keyboard.h"
#include "PdfText.h"
#include "TestApp.h"
#include "state/DataFolder.h"

#include "catalogue/CatalogueRecords.h"
#include "catalogue/forms/frmServices.h"
#include "core/BusinessData.h"
#include "core/ServiceAreaFile.h"
#include "core/TaxSettings.h"
#include "customers/CustomerRecord.h"
#include "customers/forms/frmNewCustomer.h"
#include "invoicing/forms/frmInvoice.h"
#include "invoicing/forms/frmReprint.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/forms/frmAppointments.h"
#include "scheduling/forms/frmBlock.h"
#include "scheduling/forms/frmCreate.h"
#include "scheduling/forms/frmDisplay.h"
#include "scheduling/forms/frmWorkSchedules.h"
#include "setup/frmSetup.h"
#include "setup/frmSplash.h"
#include "setup/frmStartup.h"
#include "state/MainMenu.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using keyboard::pageTo;
using keyboard::type;
using keyboard::typeDate;

namespace {

QString focusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() + QLatin1Char(' ') + QLatin1String(w->metaObject()->className())
             : QStringLiteral("nothing");
}

// A key pressed where the keyboard sends it: into the open menu, else to the focused control.
bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        QTest::keyClick(menu, key, modifiers);
        return true;
    }
    return keyboard::press(key, modifiers);
}

// The button shown pressed, as one is between its access key and its click; nullptr for none.
QAbstractButton* buttonDown() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isDown()) return button;
    return nullptr;
}

// The row of a grid whose column holds the text; 0 for none.
int rowOf(const FlexGrid* grid, int column, const QString& text) {
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, column).trimmed() == text) return r;
    return 0;
}

} // namespace

// Each of these fails the step, naming what the keyboard could not reach.
#define TAB_TO(widget)                                                                                       \
    QVERIFY2(keyboard::tabTo(widget),                                                                        \
             qPrintable(QStringLiteral("Tab does not reach %1; the focus is on %2; shown: %3")               \
                            .arg((widget)->objectName(), focusName(), t->prompter.texts().join(" | "))))
#define PRESS(...) QVERIFY2(keyboard::press(__VA_ARGS__), "no control has the focus")
// An access key: a button pressed by its access key shows itself pressed first and clicks a
// moment later; the step goes on once it has clicked.
#define ACCESS(key)                                                                                          \
    do {                                                                                                     \
        PRESS(key, Qt::AltModifier);                                                                         \
        const QPointer<QAbstractButton> pressed = buttonDown();                                              \
        QTRY_VERIFY_WITH_TIMEOUT(!pressed || !pressed->isDown(), 5000);                                      \
    } while (false)
#define ACTIVE(form) QTRY_COMPARE_WITH_TIMEOUT(t->app.activeForm(), static_cast<Form*>(&(form)), 5000)

class TestKeyboardRoad : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void settings();
    void catalogue();
    void customerAndAppointments();
    void appointments();
    void workOrder();
    void invoice();
    void completedInvoices();
    void daysOff();
    void dayDisplay();
    void daySchedules();
    void cleanupTestCase();

  private:
    // Opens a main-menu routine: the arrows to it, then Enter.
    bool openRoutine(int index);
    // Books the appointment form's customer: the catalogue's service, on the typed day, at the slot.
    void book(const QString& service, const QString& date, int slot);

    std::unique_ptr<TestApp> t;
};

bool TestKeyboardRoad::openRoutine(int index) {
    auto& menu = t->app.form<frmStartup>();
    if (!QTest::qWaitForWindowActive(&menu)) return false;
    QRadioButton* target = control<QRadioButton>(menu, "optMainMenuSub", index);
    // Up and down its column, then the same in the column beside it.
    for (Qt::Key side : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Right}) {
        for (Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up})
            for (int i = 0; i < 14 && QApplication::focusWidget() != target; ++i)
                if (!keyboard::press(arrow)) return false;
        if (QApplication::focusWidget() == target || !keyboard::press(side)) break;
    }
    if (QApplication::focusWidget() != target) qWarning() << "the menu's focus is on" << focusName();
    return QApplication::focusWidget() == target && keyboard::press(Qt::Key_Return);
}

void TestKeyboardRoad::initTestCase() {
    t = std::make_unique<TestApp>();
    t->clock.current = QDateTime(QDate(2027, 3, 2), QTime(8, 30)); // a Tuesday
    QVERIFY(t->start());
}

void TestKeyboardRoad::cleanupTestCase() {
    t.reset();
}

// The splash's Continue on an empty folder shows the welcome; its logo opens the settings, where
// the business, a point of service and a tax are entered and saved.
void TestKeyboardRoad::settings() {
    auto& splash = t->app.form<frmSplash>();
    QVERIFY(QTest::qWaitForWindowActive(&splash));
    TAB_TO(control<QPushButton>(splash, "cmdContinue", 0));
    PRESS(Qt::Key_Return);
    QVERIFY(!control<QGroupBox>(splash, "fraWelcome")->isHidden());
    TAB_TO(control<PictureBox>(splash, "Image1", frmSplash::WelcomeLogo));
    PRESS(Qt::Key_Space);

    auto& setup = t->app.form<frmSetup>();
    ACTIVE(setup);
    QVERIFY(QTest::qWaitForWindowActive(&setup));
    auto* pages = control<QTabWidget>(setup, "tabInfo");
    QVERIFY(pageTo(pages, frmSetup::BusinessPage));
    TAB_TO(control<QLineEdit>(setup, "txtBusiness", BusinessData::Name));
    QVERIFY(type("Harbor Repair"));
    TAB_TO(control<QLineEdit>(setup, "txtBusiness", BusinessData::Address1));
    QVERIFY(type("12 Dock Rd"));
    TAB_TO(control<QLineEdit>(setup, "txtBusiness", BusinessData::City));
    QVERIFY(type("Portland"));
    TAB_TO(control<QLineEdit>(setup, "txtBusiness", BusinessData::State));
    QVERIFY(type("ME"));
    TAB_TO(control<QLineEdit>(setup, "txtBusiness", BusinessData::Zip));
    QVERIFY(type("04101"));
    TAB_TO(control<QLineEdit>(setup, "txtBusiness", BusinessData::Phone));
    QVERIFY(type("207-555-0100"));

    QVERIFY(pageTo(pages, frmSetup::PointsOfServicePage));
    TAB_TO(control<QComboBox>(setup, "cboAssignments"));
    QVERIFY(type("Bay 1"));
    TAB_TO(control<QPushButton>(setup, "cmdSave"));
    PRESS(Qt::Key_Space);
    QCOMPARE(control<QComboBox>(setup, "cboAssignments")->count(), 1);

    QVERIFY(pageTo(pages, frmSetup::OperationsPage));
    auto* operations = control<QTabWidget>(setup, "SSTab1");
    QVERIFY(pageTo(operations, frmSetup::TaxationTab));
    TAB_TO(control<QComboBox>(setup, "cboTaxHeading1"));
    QVERIFY(type("Sales Tax"));
    TAB_TO(control<QComboBox>(setup, "cboRate1"));
    QVERIFY(type("5"));
    TAB_TO(control<QCheckBox>(setup, "ckApply1stTax"));
    if (!control<QCheckBox>(setup, "ckApply1stTax")->isChecked()) PRESS(Qt::Key_Space);

    ACCESS(Qt::Key_S); // "&Save Settings / Return to Menu"
    ACTIVE(t->app.form<frmStartup>());
    QVERIFY(t->prompter.shown.isEmpty());
    QCOMPARE(serviceareafile::read(t->data.store()).value_or(QStringList()), QStringList{"Bay 1"});
    QVERIFY(t->data.bytes(BusinessData::kFile).contains("Harbor Repair"));
    QVERIFY(t->data.bytes(TaxSettings::kFile).contains("Sales Tax"));
}

// The catalogue: two services, a sales item and a labor rate; then the item's price modified
// and the second service deleted, each row reached with the arrows and chosen with a key.
void TestKeyboardRoad::catalogue() {
    QVERIFY(openRoutine(mainmenu::kCatalogue));
    auto& f = t->app.form<frmServices>();
    ACTIVE(f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto* pages = control<QTabWidget>(f, "tabServices");
    const auto button = [&](int index) { return control<QPushButton>(f, "cmdServices", index); };

    // Services.
    QVERIFY(pageTo(pages, frmServices::ServicesPage));
    for (const auto& [name, charge, quarters] :
         {std::tuple{"Oil Change", "40", 4}, std::tuple{"Tire Rotation", "25", 2},
          std::tuple{"Brake Check", "30", 1}}) {
        TAB_TO(button(frmServices::AddServiceButton)); // Add New
        PRESS(Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(),
                 control<QLineEdit>(f, "txtDescription", frmServices::ServiceEditor));
        QVERIFY(type(name));
        TAB_TO(control<QLineEdit>(f, "txtCharge", frmServices::ServiceCharge));
        QVERIFY(type(charge));
        TAB_TO(control<QListWidget>(f, "lstTime"));
        PRESS(Qt::Key_Home);
        for (int i = 0; i < quarters; ++i)
            PRESS(Qt::Key_Down);
        TAB_TO(button(frmServices::SaveServiceButton)); // Save
        PRESS(Qt::Key_Space);
    }
    QCOMPARE(control<FlexGrid>(f, "fgServices")->Rows(), 4);

    // A sales item.
    QVERIFY(pageTo(pages, frmServices::ItemsPage));
    TAB_TO(button(frmServices::AddItemButton)); // Add New
    PRESS(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(f, "txtDescription", frmServices::ItemEditor));
    QVERIFY(type("Wiper Blade"));
    TAB_TO(control<QComboBox>(f, "cboCategory"));
    QVERIFY(type("Parts"));
    TAB_TO(control<QLineEdit>(f, "txtCost"));
    QVERIFY(type("5"));
    TAB_TO(control<QLineEdit>(f, "txtCharge", frmServices::ItemPrice));
    QVERIFY(type("12.50"));
    TAB_TO(control<QLineEdit>(f, "txtOnHand"));
    QVERIFY(type("10"));
    TAB_TO(control<QLineEdit>(f, "txtCharge", frmServices::ItemDiscountPrice));
    QVERIFY(type("12.50"));
    TAB_TO(button(frmServices::SaveItemButton)); // Save Sales Item
    PRESS(Qt::Key_Space);
    QCOMPARE(control<FlexGrid>(f, "fgItems")->Rows(), 2);

    // Labor: without a labor file the page offers "General Labor" at no rate; its rate typed.
    QVERIFY(pageTo(pages, frmServices::LaborPage));
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(f, "txtLabor", 0));
    QCOMPARE(control<QLineEdit>(f, "txtLabor", 0)->text(), QString("General Labor"));
    TAB_TO(control<QLineEdit>(f, "txtLaborRate", 0));
    QVERIFY(type("60"));
    ACCESS(Qt::Key_L); // "Save &Labor Rates"
    QCOMPARE(pages->currentIndex(), int(frmServices::ItemsPage));

    // The item's price modified: its row chosen by the keyboard unlocks Modify Item.
    FlexGrid* items = control<FlexGrid>(f, "fgItems");
    TAB_TO(items);
    QVERIFY(keyboard::arrowTo(items, 1));
    PRESS(Qt::Key_Return);
    QVERIFY(button(frmServices::ModifyItemButton)->isEnabled());
    TAB_TO(button(frmServices::ModifyItemButton));
    PRESS(Qt::Key_Space);
    TAB_TO(control<QLineEdit>(f, "txtCharge", frmServices::ItemPrice));
    PRESS(Qt::Key_End);
    for (int i = 0; i < 12; ++i)
        PRESS(Qt::Key_Backspace);
    QVERIFY(type("13"));
    TAB_TO(button(frmServices::SaveItemButton));
    PRESS(Qt::Key_Space);

    // The third service deleted.
    QVERIFY(pageTo(pages, frmServices::ServicesPage));
    FlexGrid* services = control<FlexGrid>(f, "fgServices");
    TAB_TO(services);
    QVERIFY(keyboard::arrowTo(services, 3));
    PRESS(Qt::Key_Space);
    QVERIFY(button(frmServices::DeleteServiceButton)->isEnabled());
    TAB_TO(button(frmServices::DeleteServiceButton)); // Delete Item
    t->prompter.answers.enqueue(true);
    PRESS(Qt::Key_Space);
    QCOMPARE(t->prompter.questionTitles(DefaultAnswer::No), QStringList{"Delete Service Item"});

    TAB_TO(button(frmServices::MenuButton));
    PRESS(Qt::Key_Space);
    ACTIVE(t->app.form<frmStartup>());
    const QList<ServiceRecord> savedServices = catalogfiles::read<ServiceRecord>(t->data.store());
    QCOMPARE(savedServices.size(), 2);
    QCOMPARE(savedServices[0].Description, QString("Oil Change"));
    QCOMPARE(savedServices[0].TimeSlots, 4);
    QCOMPARE(savedServices[1].Description, QString("Tire Rotation"));
    const QList<InventoriedItemRecord> savedItems =
        catalogfiles::read<InventoriedItemRecord>(t->data.store());
    QCOMPARE(savedItems.size(), 1);
    QVERIFY2(savedItems[0].Price == Money::fromCents(1300),
             qPrintable(savedItems[0].Price.toCurrencyText() + " " + t->prompter.texts().join(" | ")));
    QCOMPARE(savedItems[0].Category, QString("Parts"));
    const LaborRates labor = laborfile::decode(t->data.bytes(laborfile::kFile));
    QCOMPARE(labor[0].heading, QString("General Labor"));
    QVERIFY2(Money::parse(labor[0].rate) == Money::fromCents(6000), qPrintable(labor[0].rate));
}

// A first customer, typed into the customer form that creating an appointment opens, and three
// appointments for him: on Thursday an oil change at 9:00 and a tire rotation at 11:00, on Friday
// an oil change at 8:00; the date typed into the picker.
void TestKeyboardRoad::customerAndAppointments() {
    QVERIFY(openRoutine(mainmenu::kCreateAppointment));
    auto& c = t->app.form<frmNewCustomer>();
    ACTIVE(c);
    QVERIFY(QTest::qWaitForWindowActive(&c));
    // The empty customer file: the form starts a new customer by itself.
    QVERIFY2(t->prompter.texts().endsWith("Your Customer File is Empty\nCreate your First Customer Now"),
             qPrintable(t->prompter.texts().join(" | ")));
    t->prompter.shown.clear();
    // A business account: the type toggled to it where the form starts on a person's.
    if (control<QLineEdit>(c, "txtCustomer", CustomerEntry::Name)->isHidden()) {
        TAB_TO(control<QPushButton>(c, "cmdAcctType"));
        PRESS(Qt::Key_Space);
        QVERIFY(!control<QLineEdit>(c, "txtCustomer", CustomerEntry::Name)->isHidden());
    }
    for (const auto& [box, text] :
         {std::pair{0, "1001"}, std::pair{1, "Acme Garage"}, std::pair{2, "12 Elm St"}, std::pair{5, "04101"},
          std::pair{6, "2075550123"}}) {
        TAB_TO(control<QLineEdit>(c, "txtCustomer", box));
        QVERIFY(type(text));
    }
    TAB_TO(control<QPushButton>(c, "cmdCustomer",
                                frmNewCustomer::StartRoutineButton)); // Select this Account and Start Routine
    PRESS(Qt::Key_Space);
    QVERIFY2(t->prompter.shown.isEmpty(), qPrintable(t->prompter.texts().join(" | ")));
    QVERIFY(t->data.bytes(CustomerRecord::kFile).contains("Acme Garage"));
    book("Oil Change", "3/4/2027", 13);
    if (QTest::currentTestFailed()) return;

    // The second, for the customer the form shows.
    QVERIFY(openRoutine(mainmenu::kCreateAppointment));
    ACTIVE(c);
    QVERIFY(QTest::qWaitForWindowActive(&c));
    QCOMPARE(control<QLineEdit>(c, "txtCustomer", CustomerEntry::AcctNo)->text().trimmed(), QString("1001"));
    TAB_TO(control<QPushButton>(c, "cmdCustomer", frmNewCustomer::StartRoutineButton));
    PRESS(Qt::Key_Space);
    book("Tire Rotation", "3/4/2027", 21);
    if (QTest::currentTestFailed()) return;

    // The third, on Friday, for the day schedules to print.
    QVERIFY(openRoutine(mainmenu::kCreateAppointment));
    ACTIVE(c);
    QVERIFY(QTest::qWaitForWindowActive(&c));
    TAB_TO(control<QPushButton>(c, "cmdCustomer", frmNewCustomer::StartRoutineButton));
    PRESS(Qt::Key_Space);
    book("Oil Change", "3/5/2027", 9);
    if (QTest::currentTestFailed()) return;

    const QList<QByteArray> day = t->data.bytes("/2027/DaySchedules1/63.txt").split('\n');
    QVERIFY(day.value(12).startsWith("\"Acme Garage"));
    QVERIFY(day.value(20).startsWith("\"Acme Garage"));
    QVERIFY(t->data.exists("/Appointments/1 - 61-1.txt"));
    QVERIFY(t->data.exists("/Appointments/1 - 61-2.txt"));
    QVERIFY(t->data.bytes("/2027/DaySchedules1/64.txt").split('\n').value(8).startsWith("\"Acme Garage"));
    QVERIFY(t->data.exists("/Appointments/1 - 61-3.txt"));
}

// On the appointment form: the service in the list ticked with Space, the summary, the day
// typed into the date picker, the slot chosen with the arrows and Enter, and the booking saved.
void TestKeyboardRoad::book(const QString& service, const QString& date, int slot) {
    auto& f = t->app.form<frmCreate>();
    ACTIVE(f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    const auto button = [&](int index) { return control<QPushButton>(f, "cmdService", index); };
    auto* services = control<QListWidget>(f, "lstServices");
    TAB_TO(services);
    PRESS(Qt::Key_Home);
    for (int i = 0; i < services->count() && services->currentItem()->text() != service; ++i)
        PRESS(Qt::Key_Down);
    QCOMPARE(services->currentItem()->text(), service);
    PRESS(Qt::Key_Space);
    QCOMPARE(services->currentItem()->checkState(), Qt::Checked);
    TAB_TO(button(frmCreate::AddServiceButton)); // add the ticked services
    PRESS(Qt::Key_Space);
    TAB_TO(button(frmCreate::CreateAppointmentButton)); // the summary
    PRESS(Qt::Key_Space);
    auto* picker = control<QDateEdit>(f, "DTPicker1");
    TAB_TO(picker);
    PRESS(Qt::Key_A, Qt::ControlModifier);
    QVERIFY(type(date));
    PRESS(Qt::Key_Return);
    QCOMPARE(picker->date(), QDate::fromString(date, "M/d/yyyy"));
    TAB_TO(button(frmCreate::ShowDayButton)); // the day schedule
    PRESS(Qt::Key_Space);
    FlexGrid* day = control<FlexGrid>(f, "fgDaySchedule");
    TAB_TO(day);
    QVERIFY(keyboard::arrowTo(day, slot));
    PRESS(Qt::Key_Return);
    TAB_TO(button(frmCreate::ScheduleButton)); // save
    PRESS(Qt::Key_Space);
    ACTIVE(t->app.form<frmStartup>());
    QVERIFY2(t->prompter.shown.isEmpty(), qPrintable(t->prompter.texts().join(" | ")));
}

// The appointments form finds the first appointment and moves it to tomorrow at 10:00, the date
// typed with a two-digit year; then finds the second and deletes it. The rest of the road is
// the next morning, the day of the appointment.
void TestKeyboardRoad::appointments() {
    QVERIFY(openRoutine(mainmenu::kScheduleAppointments));
    auto& f = t->app.form<frmAppointments>();
    ACTIVE(f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    FlexGrid* found = control<FlexGrid>(f, "fgAppointments");
    TAB_TO(control<QRadioButton>(f, "optRoutine",
                                 frmAppointments::RescheduleRoutine)); // Re-Schedule an Appointment
    PRESS(Qt::Key_Space);
    QCOMPARE(found->Rows(), 4);
    const int first = rowOf(found, 2, "1 - 61-1");
    QVERIFY(first);
    TAB_TO(found);
    QVERIFY(keyboard::arrowTo(found, first));
    t->prompter.answers.enqueue(true);
    PRESS(Qt::Key_Return);
    QCOMPARE(t->prompter.questionTitles(DefaultAnswer::No), QStringList{"Remove Appointment Slip"});
    auto* picker = control<QDateEdit>(f, "DTPicker1");
    TAB_TO(picker);
    PRESS(Qt::Key_A, Qt::ControlModifier);
    QVERIFY(type("3/3/27"));
    PRESS(Qt::Key_Tab);
    QCOMPARE(picker->date(), QDate(2027, 3, 3));
    FlexGrid* day = control<FlexGrid>(f, "fgDaySchedule");
    TAB_TO(day);
    QVERIFY(keyboard::arrowTo(day, 17)); // 10:00
    PRESS(Qt::Key_Return);
    TAB_TO(control<QPushButton>(f, "cmdAppointments", frmAppointments::RescheduleButton)); // Re-Schedule
    PRESS(Qt::Key_Space);
    TAB_TO(control<QPushButton>(f, "cmdService")); // Schedule Service, Save Day Schedule
    PRESS(Qt::Key_Space);
    QVERIFY(t->data.bytes("/2027/DaySchedules1/62.txt").split('\n').value(16).startsWith("\"Acme Garage"));
    QVERIFY(t->data.bytes("/Appointments/1 - 61-1.txt").contains("#2027-03-03#"));

    TAB_TO(control<QRadioButton>(f, "optRoutine", frmAppointments::DeleteRoutine)); // Delete an Appointment
    PRESS(Qt::Key_Space);
    int second = 0;
    for (int r = 1; r < found->Rows(); ++r)
        if (found->TextMatrix(r, 2) == "1 - 61-2") second = r;
    QVERIFY(second);
    TAB_TO(found);
    QVERIFY(keyboard::arrowTo(found, second));
    PRESS(Qt::Key_Space);
    TAB_TO(control<QPushButton>(f, "cmdAppointments", frmAppointments::DeleteButton)); // Delete
    for (int i = 0; i < 3; ++i)
        t->prompter.answers.enqueue(true);
    PRESS(Qt::Key_Space);
    QVERIFY(t->prompter.answers.isEmpty());
    QVERIFY(!t->data.exists("/Appointments/1 - 61-2.txt"));
    QVERIFY(!t->data.bytes("/2027/DaySchedules1/63.txt").contains("Acme Garage"));
    TAB_TO(control<QPushButton>(f, "cmdAppointments", frmAppointments::MenuButton));
    PRESS(Qt::Key_Space);
    ACTIVE(t->app.form<frmStartup>());
    t->clock.current = QDateTime(QDate(2027, 3, 3), QTime(8, 0));
}

// The work-order form: the appointment taken from the overview, a tire rotation added to it from
// the add-services grid by the context-menu key, the work order saved; then taken again and its
// work order printed to a file.
void TestKeyboardRoad::workOrder() {
    const QString key = "1 - 61-1";
    const auto takeFromOverview = [&](frmWorkOrders& w) {
        FlexGrid* overview = control<FlexGrid>(w, "fgOverview");
        if (overview->isHidden()) ACCESS(Qt::Key_T); // "&Toggle Overview"
        QVERIFY(!overview->isHidden());
        int row = 0;
        for (int r = 1; r < overview->Rows(); ++r)
            if (overview->TextMatrix(r, 0).trimmed() == key) row = r;
        QVERIFY2(row, "the appointment is not in the overview");
        TAB_TO(overview);
        QVERIFY(keyboard::arrowTo(overview, row));
        PRESS(Qt::Key_Return);
        auto* entries = control<QListWidget>(w, "lstWorkorders");
        QCOMPARE(entries->count(), 1);
        QCOMPARE(entries->item(0)->checkState(), Qt::Checked);
    };
    QVERIFY(openRoutine(mainmenu::kWorkOrders));
    auto& w = t->app.form<frmWorkOrders>();
    ACTIVE(w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const auto button = [&](int index) { return control<QPushButton>(w, "cmdWorkOrders", index); };
    takeFromOverview(w);
    if (QTest::currentTestFailed()) return;
    TAB_TO(button(frmWorkOrders::LoadButton));
    PRESS(Qt::Key_Space);
    TAB_TO(button(frmWorkOrders::AddServicesButton)); // Add Other Service(s)
    PRESS(Qt::Key_Space);
    FlexGrid* offered = control<FlexGrid>(w, "fgAddServices");
    TAB_TO(offered);
    int tires = 0;
    for (int r = 1; r < offered->Rows(); ++r)
        if (offered->TextMatrix(r, 0) == "Tire Rotation") tires = r;
    QVERIFY(tires);
    QVERIFY(keyboard::arrowTo(offered, tires));
    PRESS(Qt::Key_Menu);
    TAB_TO(button(frmWorkOrders::CompletedButton)); // Click when Completed
    PRESS(Qt::Key_Space);
    TAB_TO(button(frmWorkOrders::SaveButton)); // Save Work Order with Added Services
    PRESS(Qt::Key_Space);
    ACTIVE(t->app.form<frmStartup>());
    QVERIFY(t->data.bytes("/Services/" + key + ".txt").contains("\"Tire Rotation\""));
    QVERIFY(t->data.bytes("/Services/" + key + ".txt").startsWith("\"Oil Change\""));

    QVERIFY(openRoutine(mainmenu::kWorkOrders));
    ACTIVE(w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    takeFromOverview(w);
    if (QTest::currentTestFailed()) return;
    TAB_TO(button(frmWorkOrders::LoadButton));
    PRESS(Qt::Key_Space);
    TAB_TO(button(frmWorkOrders::PrepareButton)); // Prepare Work Order
    PRESS(Qt::Key_Space);
    const QString pdf = QDir(t->data.path()).filePath("work order.pdf");
    t->dialogs.pdfPath = pdf;
    TAB_TO(button(frmWorkOrders::PrintDocumentsButton)); // Print Documents
    t->prompter.answers.enqueue(false);                  // not printed correctly
    t->prompter.answers.enqueue(false);                  // not printed again
    PRESS(Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pdf).size() > 0, 10000);
    t->dialogs.pdfPath.clear();
    TAB_TO(button(frmWorkOrders::MenuButton));
    PRESS(Qt::Key_Space);
    ACTIVE(t->app.form<frmStartup>());
}

// The invoice: the appointment chosen for invoicing, a labor line added through the menu bar,
// the first line's service date picked in the calendar by the keys, then finalized, printed to a
// file and posted.
void TestKeyboardRoad::invoice() {
    const QString key = "1 - 61-1";
    QVERIFY(openRoutine(mainmenu::kInvoiceAppointment));
    auto& a = t->app.form<frmAppointments>();
    ACTIVE(a);
    QVERIFY(QTest::qWaitForWindowActive(&a));
    FlexGrid* found = control<FlexGrid>(a, "fgAppointments");
    const int row = rowOf(found, 2, key);
    QVERIFY2(row, "the appointment is not listed for invoicing");
    TAB_TO(found);
    QVERIFY(keyboard::arrowTo(found, row));
    PRESS(Qt::Key_Return);
    TAB_TO(
        control<QPushButton>(a, "cmdAppointments", frmAppointments::CreateInvoiceButton)); // Create Invoice
    PRESS(Qt::Key_Space);

    auto& f = t->app.form<frmInvoice>();
    ACTIVE(f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    const auto button = [&](int index) { return control<QPushButton>(f, "cmdInvoice", index); };
    TAB_TO(button(frmInvoice::ContinueButton));
    PRESS(Qt::Key_Space);
    FlexGrid* lines = control<FlexGrid>(f, "fgInvoice");
    QCOMPARE(lines->TextMatrix(1, 1), QString("Oil Change"));
    QCOMPARE(lines->TextMatrix(2, 1), QString("Tire Rotation"));

    // Labor from the menu bar: the hours typed, "Tabulate" shows the total and leads on to "Post
    // to Invoice", which adds the line.
    ACCESS(Qt::Key_A); // "&Add to Invoice"
    auto* add = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(add && add->objectName() == "mnuToggle", "Alt+A does not open the menu");
    auto* laborItem = control<QAction>(f, "mnuLabor");
    for (int i = 0; i < add->actions().size() && add->activeAction() != laborItem; ++i)
        QVERIFY(pressKey(Qt::Key_Down));
    QCOMPARE(add->activeAction(), laborItem);
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(f, "txtHours", 0));
    QVERIFY(type("1.5"));
    TAB_TO(control<QPushButton>(f, "cmdLabor", frmInvoice::TabulateButton)); // Tabulate
    PRESS(Qt::Key_Space);
    QCOMPARE(control<QLabel>(f, "lblLaborCharge", frmInvoice::LaborTotalLine)->text(), QString("$90.00"));
    QCOMPARE(f.LineCount(), 2);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(f, "cmdLabor", frmInvoice::PostLaborButton));
    PRESS(Qt::Key_Space); // Post to Invoice
    QCOMPARE(f.LineCount(), 3);
    const QStringList labor{"1.5 Hrs", "General Labor", "", "$60.00", "$90.00", "False"};
    QStringList line;
    for (int c = 0; c < 6; ++c)
        line << f.document().cell(3, c);
    QCOMPARE(line, labor);
    QCOMPARE(lines->rowTexts(3), labor);

    // The first line's service date: yesterday, picked in the calendar.
    TAB_TO(lines);
    QVERIFY(keyboard::arrowTo(lines, 1));
    auto* picker = control<QDateEdit>(f, "DTPicker1");
    TAB_TO(picker);
    PRESS(Qt::Key_F4);
    QTRY_VERIFY(picker->calendarWidget()->isVisible());
    QVERIFY(pressKey(Qt::Key_Left));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_VERIFY(!picker->calendarWidget()->isVisible());
    QCOMPARE(lines->TextMatrix(1, 2), QString("3/2/2027"));

    TAB_TO(control<QPushButton>(f, "cmdPrint")); // Continue to the totals
    PRESS(Qt::Key_Space);
    TAB_TO(button(frmInvoice::FinalizeButton));
    PRESS(Qt::Key_Space);
    const QString pdf = QDir(t->data.path()).filePath("invoice.pdf");
    t->dialogs.pdfPath = pdf;
    t->prompter.shown.clear();
    t->prompter.answers.enqueue(true);                     // printed correctly
    t->prompter.answers.enqueue(true);                     // the appointment's files deleted
    TAB_TO(control<QPushButton>(f, "cmdInvoiceContinue")); // Print Invoice
    PRESS(Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pdf).size() > 0, 10000);
    t->dialogs.pdfPath.clear();
    ACTIVE(t->app.form<frmStartup>());
    QVERIFY(t->data.exists("/CompletedInvoices/20270001.txt"));
    QVERIFY(t->data.bytes("/VNActiveAccounts/1001.txt").contains("20270001"));
    QCOMPARE(t->data.bytes("/VNInvoiceNo.txt"), QByteArray("20270002\r\n"));
    QVERIFY(!t->data.exists("/Appointments/" + key + ".txt"));
    // The labor line once, on the paper and in the completed invoice.
    QCOMPARE(pdfText(pdf).count("General Labor"), 1);
    const QByteArray completed = t->data.bytes("/CompletedInvoices/20270001.txt");
    QCOMPARE(completed.count("General Labor"), 1);
    QVERIFY2(completed.contains("1.5 Hrs\r\nGeneral Labor\r\n\r\n$60.00\r\n$90.00\r\nFalse\r\n"),
             completed.constData());
    // The account is charged with the labor: $40.00 + $25.00 + $90.00, no tax on these lines.
    QVERIFY(t->data.bytes("/VNActiveAccounts/1001.txt").contains("$155.00"));
}

// The completed invoices, the next day: the invoice opened from the list by the keys and
// reprinted to a file; then every invoice before a typed date deleted.
void TestKeyboardRoad::completedInvoices() {
    t->clock.current = QDateTime(QDate(2027, 3, 4), QTime(8, 0));
    QVERIFY(openRoutine(mainmenu::kReprint));
    auto& r = t->app.form<frmReprint>();
    ACTIVE(r);
    QVERIFY(QTest::qWaitForWindowActive(&r));
    FlexGrid* list = control<FlexGrid>(r, "fgReceivables");
    const int row = rowOf(list, 0, "20270001");
    QVERIFY2(row, "the invoice is not listed");
    TAB_TO(list);
    QVERIFY(keyboard::arrowTo(list, row));
    PRESS(Qt::Key_Return);
    QPushButton* reprint = nullptr;
    for (QPushButton* b : r.findChildren<QPushButton*>())
        if (b->text() == "&RePrint") reprint = b;
    QVERIFY(reprint);
    const QString pdf = QDir(t->data.path()).filePath("reprint.pdf");
    t->dialogs.pdfPath = pdf;
    TAB_TO(reprint);
    PRESS(Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pdf).size() > 0, 10000);
    t->dialogs.pdfPath.clear();
    ACCESS(Qt::Key_S); // "Re-&Select"
    auto* before = control<QDateEdit>(r, "DTPicker1");
    TAB_TO(before);
    QVERIFY(typeDate("3/4/27"));
    PRESS(Qt::Key_Tab);
    QCOMPARE(before->date(), QDate(2027, 3, 4));
    t->prompter.answers.enqueue(true);
    t->prompter.answers.enqueue(true);
    QPushButton* remove = nullptr;
    for (QPushButton* b : r.findChildren<QPushButton*>())
        if (b->text().remove('&').startsWith("Delete")) remove = b;
    QVERIFY(remove);
    TAB_TO(remove);
    PRESS(Qt::Key_Space);
    QVERIFY2(t->prompter.shown.last().text.contains("3/4/2027"), qPrintable(t->prompter.texts().join(" | ")));
    QVERIFY(!t->data.exists("/CompletedInvoices/20270001.txt"));
    // The list shows again with nothing focused: the keys go to the window.
    QTest::keyClick(QApplication::activeWindow(), Qt::Key_M, Qt::AltModifier);
    ACTIVE(t->app.form<frmStartup>());
}

// Days off: next Monday reserved for the point of service, chosen in the calendar by the keys;
// then the blocked days between two typed dates listed.
void TestKeyboardRoad::daysOff() {
    QVERIFY(openRoutine(mainmenu::kDaysOff));
    auto& b = t->app.form<frmBlock>();
    ACTIVE(b);
    QVERIFY(QTest::qWaitForWindowActive(&b));
    auto* calendar = control<QCalendarWidget>(b, "Calender");
    TAB_TO(calendar->findChild<QAbstractItemView*>());
    for (int i = 0; i < 14 && calendar->selectedDate() != QDate(2027, 3, 8); ++i)
        QVERIFY(pressKey(calendar->selectedDate() < QDate(2027, 3, 8) ? Qt::Key_Right : Qt::Key_Left));
    QCOMPARE(calendar->selectedDate(), QDate(2027, 3, 8));
    PRESS(Qt::Key_Return);
    TAB_TO(control<QListWidget>(b, "lstAssignto"));
    PRESS(Qt::Key_Home);
    PRESS(Qt::Key_Space);
    TAB_TO(control<QRadioButton>(b, "optAction", frmBlock::ReserveOption)); // Reserve Days
    PRESS(Qt::Key_Space);
    TAB_TO(control<QLineEdit>(b, "txtTimeReq"));
    QVERIFY(typeDate("1"));
    TAB_TO(control<QPushButton>(b, "cmdAccept"));
    PRESS(Qt::Key_Space);
    QVERIFY2(t->data.bytes("/2027/DaySchedules1/67.txt").contains("Vacation"),
             qPrintable(t->prompter.texts().join(" | ")));

    if (control<QGroupBox>(b, "fraBlockedDays")->isHidden()) ACCESS(Qt::Key_B); // "Toggle &Blocked Days Grid"
    TAB_TO(control<QDateEdit>(b, "DTStart"));
    QVERIFY(typeDate("3/5/27"));
    TAB_TO(control<QDateEdit>(b, "DTEnd"));
    QVERIFY(typeDate("3/12/27"));
    PRESS(Qt::Key_Tab);
    TAB_TO(control<QPushButton>(b, "cmdSearch")); // Load Grid
    PRESS(Qt::Key_Space);
    QVERIFY(rowOf(control<FlexGrid>(b, "fgBlocked"), 0, "3/8/2027") ||
            rowOf(control<FlexGrid>(b, "fgBlocked"), 1, "3/8/2027"));
    TAB_TO(control<QPushButton>(b, "cmdExit")); // Menu
    PRESS(Qt::Key_Space);
    ACTIVE(t->app.form<frmStartup>());
}

// The day display: a typed date, then a day stepped by the up-down's keys, and the range of
// points of service chosen from the keyboard.
void TestKeyboardRoad::dayDisplay() {
    QVERIFY(openRoutine(mainmenu::kDayDisplay));
    auto& d = t->app.form<frmDisplay>();
    ACTIVE(d);
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto* picker = control<QDateEdit>(d, "DTPicker1");
    TAB_TO(picker);
    QVERIFY(typeDate("3/5/27"));
    PRESS(Qt::Key_Tab);
    QCOMPARE(picker->date(), QDate(2027, 3, 5));
    QVERIFY2(t->prompter.shown.isEmpty() ||
                 !t->prompter.texts().contains("Date selection cannot be before today"),
             qPrintable(t->prompter.texts().join(" | ")));
    TAB_TO(control<QWidget>(d, "UpDown1"));
    PRESS(Qt::Key_Up);
    QCOMPARE(picker->date(), QDate(2027, 3, 8)); // the next working day
    QVERIFY(control<FlexGrid>(d, "fgHours", 1)->rowTexts(1).join("").contains("Vacation"));
    // The one range there is, chosen by Enter: its point of service shows.
    auto* ranges = control<QListWidget>(d, "lstTeams");
    TAB_TO(ranges);
    PRESS(Qt::Key_Home);
    PRESS(Qt::Key_Return);
    QCOMPARE(control<QLabel>(d, "lblTeam", 1)->text(), QString("Bay 1"));
    TAB_TO(control<QPushButton>(d, "cmdMenu"));
    PRESS(Qt::Key_Space);
    ACTIVE(t->app.form<frmStartup>());
}

// The day schedules: the form opens on its date; a typed day off loaded, with nothing to print,
// then a typed day with a booking loaded and printed to a file.
void TestKeyboardRoad::daySchedules() {
    QVERIFY(openRoutine(mainmenu::kDaySchedules));
    auto& w = t->app.form<frmWorkSchedules>();
    ACTIVE(w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* picker = control<QDateEdit>(w, "DTPicker1");
    QCOMPARE(QApplication::focusWidget(), picker);
    QVERIFY(typeDate("3/8/27"));
    PRESS(Qt::Key_Tab);
    QCOMPARE(picker->date(), QDate(2027, 3, 8));
    TAB_TO(control<QListWidget>(w, "lstAssociates"));
    PRESS(Qt::Key_Home);
    PRESS(Qt::Key_Space);
    TAB_TO(control<QPushButton>(w, "cmdWorkSchedules", frmWorkSchedules::LoadDayButton)); // Load
    PRESS(Qt::Key_Space);
    // Nothing is booked that day: the day is told empty, and there is nothing to print.
    QVERIFY(!control<QPushButton>(w, "cmdWorkSchedules", frmWorkSchedules::PrintButton)->isEnabled());

    // Friday's oil change: the day loaded and printed to a file.
    TAB_TO(picker);
    QVERIFY(typeDate("3/5/27"));
    PRESS(Qt::Key_Tab);
    QCOMPARE(picker->date(), QDate(2027, 3, 5));
    TAB_TO(control<QPushButton>(w, "cmdWorkSchedules", frmWorkSchedules::LoadDayButton)); // Load
    PRESS(Qt::Key_Space);
    QPushButton* print = control<QPushButton>(w, "cmdWorkSchedules", frmWorkSchedules::PrintButton);
    QVERIFY(print->isEnabled());
    const QString pdf = QDir(t->data.path()).filePath("day schedule.pdf");
    t->dialogs.pdfPath = pdf;
    t->prompter.shown.clear();
    t->prompter.answers.enqueue(true); // printed correctly
    TAB_TO(print);
    PRESS(Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pdf).size() > 0, 10000);
    t->dialogs.pdfPath.clear();
    QCOMPARE(t->prompter.texts(), QStringList{"Did the Schedule Print Correctly?"});
    const QString printed = pdfText(pdf);
    for (const char* text :
         {"APPOINTMENTS SCHEDULED FOR:", "3/5/2027", "Bay 1", "Acme Garage", "Tel. 2075550123", "Oil Change"})
        QVERIFY2(printed.contains(text), qPrintable(QString(text) + " is not printed:\n" + printed));
    TAB_TO(control<QPushButton>(w, "cmdWorkSchedules", frmWorkSchedules::MenuButton));
    PRESS(Qt::Key_Space);
    ACTIVE(t->app.form<frmStartup>());
}

QTEST_MAIN(TestKeyboardRoad)
#include "tst_keyboard_road.moc"
