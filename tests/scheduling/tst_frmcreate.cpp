/*
 * Drives the appointment form through simulated mouse clicks and key presses, then checks its
 * widgets, its prompts, its beeps and the files it writes. Each test slot builds its own Fixture:
 * a started program whose clock is fixed on kToday, with three points of service, a service
 * catalogue, sales items and a current customer of the third point, and the form shown. The
 * Fixture helpers move the form through its panels in the order a user would: add services or
 * items, open the summary, show the day, click a slot, then save. Data-driven slots feed their
 * rows through QFETCH, and a Reach lambda carries the panel state a row needs. Each check reads
 * back either a grid column, the prompter's recorded texts, the beeper count, or the bytes under
 * the data folder: appointment, services, sold items, day schedule and the slip counter.
 */
#include "Clicks.h"
#include "Controls.h"
#include "FolderSnapshot.h"
#include "Keyboard.h"
#include "MenuClicks.h"
#include "Mouse.h"
#include "ProgramFlags.h"
#include "TabChain.h"
#include "TestApp.h"
#include "state/DataFolder.h"

#include "catalogue/CatalogueRecords.h"
#include "core/ServiceAreaFile.h"
#include "customers/forms/frmNewCustomer.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/FlexGrid.h"
#include "platform/LayoutStore.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/DaySchedule.h"
#include "scheduling/forms/DayGrid.h"
#include "scheduling/forms/frmCreate.h"
#include "setup/frmStartup.h"

#include <QAction>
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
#include <QtTest>

using namespace scheduling;

namespace {

// Day 31 shows up in every expected appointment key ("3 - 31-n"), in the slip counter ("\"31\",n")
// and in the day file path.
const QDate kToday(2024, 1, 31); // a Wednesday, day 31

// Whether the user sees the control: shown, not scrolled away or covered by another, and not
// in the summary while the day schedule lies over it.
bool seen(frmCreate& f, QWidget* w) {
    const bool covered = control<QGroupBox>(f, "fraSchedule")->isVisible() &&
                         control<QGroupBox>(f, "fraSummary")->isAncestorOf(w);
    // An empty visibleRegion catches a control that is clipped by a scrolled parent or lies under
    // a sibling, even though isVisible still reports true.
    return w->isVisible() && !w->visibleRegion().isEmpty() && !covered;
}

// A started program with three points of service, a small catalogue and a current customer
// of the third point of service, and the appointment form shown for it.
struct Fixture {
    // Holds the clock, the data folder, the prompter (recorded messages and queued answers), the
    // beeper count and the running application.
    TestApp t;
    // Points at the form owned by the application; it is set at the end of the constructor, and
    // the Fixture never deletes it.
    frmCreate* f = nullptr;

    // A non-empty dayFile is stored as today's schedule for point of service 3 before start-up, so
    // the form finds those slots already taken when it shows the day.
    explicit Fixture(const QDate& today = kToday, const QByteArray& dayFile = {}) {
        // The form takes this date as the earliest one it allows and as the day in its work-slip
        // keys.
        t.clock.current = QDateTime(today, QTime(10, 0));
        // The customer is put on the third of these (index 2), which makes point of service 3 in
        // the keys and file names.
        serviceareafile::write(t.data.store(), {"North", "South", "East"});
        // The third number is the service's length in 15-minute slots: Rotate Tires 3 (0:45), Oil
        // Change 6 (1:30), Inspection 1 (0:15).
        catalogfiles::write<ServiceRecord>(
            t.data.store(),
            {{"Rotate Tires", "$15.00", 3}, {"Oil Change", "$40.00", 6}, {"Inspection", "$20.00", 1}});
        // Two items in Parts and one in Supplies. They are written in the order wiper, wax,
        // filter, yet the tests expect Parts to list Wiper Blade at index 0 and Air Filter at
        // index 1.
        InventoriedItemRecord wiper, filter, wax;
        wiper.Description = "Wiper Blade";
        wiper.Category = "Parts";
        wiper.Price = Money::fromCents(1250);
        filter.Description = "Air Filter";
        filter.Category = "Parts";
        filter.Price = Money::fromCents(2000);
        wax.Description = "Wax";
        wax.Category = "Supplies";
        wax.Price = Money::fromCents(800);
        catalogfiles::write<InventoriedItemRecord>(t.data.store(), {wiper, wax, filter});
        // With no day file, every slot of today starts free.
        if (!dayFile.isEmpty()) t.data.put(dayScheduleFile(today, 3), dayFile);
        // Start-up runs only after the catalogue and point-of-service files are on file, so the
        // started program finds them there.
        if (!t.start()) qFatal("start-up failed");
        // With a five-day week, the date tests expect a Saturday or Sunday to move on to the
        // Monday after.
        t.app.data().settings().setWorkWeek(5);
        programflags::setAlarms(t, true);

        // The point of service chosen on the customer form, by the keys.
        auto& customers = t.app.form<frmNewCustomer>();
        // The point of service is chosen through the customer form with real key presses, the same
        // way a user reaches it, before the appointment form opens.
        customers.Show();
        if (!QTest::qWaitForWindowActive(&customers)) qFatal("the customer form is not active");
        auto* assignments = control<QComboBox>(customers, "cboAssignments");
        if (!keyboard::tabTo(assignments)) qFatal("Tab does not reach the point of service");
        // Entry 2 is the third point of service, "East", which the appointment form later shows as
        // its current row 2.
        if (!keyboard::chooseEntry(assignments, 2)) qFatal("the point of service is not chosen");
        customers.Hide();
        // The customer form told of the empty customer file as it opened.
        if (t.prompter.texts() != QStringList{"Your Customer File is Empty\nCreate your First Customer Now"})
            qFatal("the customer form told: %s", qPrintable(t.prompter.texts().join("; ")));
        // Cleared so that, in every test, prompter.texts() holds only what the appointment form
        // itself tells.
        t.prompter.shown.clear();

        // The current customer record is overwritten directly, with no customer file behind it.
        // Its fields come back padded to fixed widths in the labels and in recordBytes.
        CustomerRecord& c = t.app.data().CustRec();
        c = CustomerRecord();
        c.AcctNo = "1001";
        c.AcctName = "Jane Doe";
        c.Address1 = "12 Elm St";
        c.ServiceCity = "Springfield";
        c.State = "IL";
        c.Zip = "62704";
        c.Telephone = "(555)123-4567";
        // Zero-based: 2 is the third point of service, written as "3" in keys, in the day file
        // folder and in the record.
        c.Assignment = 2;
        t.app.data().CurrentCustomer() = "Jane Doe";
        // Fetched only after the customer is set, so the form opens on Jane Doe's account.
        f = &t.app.form<frmCreate>();
        show();
    }

    // The key is built as "<point of service> - <day>-<counter>"; the first appointment of the day
    // is "3 - 31-1", and the next save takes counter 2.
    QString key(int counter = 1) const { return QString("3 - 31-%1").arg(counter); }
    // Shows the form as the active window, as the user meets it, for keys and clicks.
    void show() {
        f->Show();
        // Key and mouse simulation only reaches the active window, so a form that never becomes
        // active stops the whole run.
        if (!QTest::qWaitForWindowActive(f)) qFatal("the appointment form is not active");
    }
    // A left click on a button of cmdService or cmdDay the user sees and can press.
    void clickButton(int index, const char* array = "cmdService") {
        // The form's buttons form an indexed array under one object name. The check fails for a
        // button that is hidden, clipped, or lies in the summary while the schedule covers it.
        QPushButton* b = control<QPushButton>(f, array, index);
        QVERIFY2(seen(*f, b) && mouse::press(b), qPrintable(b->objectName()));
    }
    // A left click on an entry of the menu bar.
    void menu(const char* entry) { QVERIFY2(mouse::chooseAction(control<QAction>(f, entry)), entry); }
    // Clicks into a box and types over what it holds.
    template <class Box> void type(const char* box, const QString& text) {
        // Focus must land in the box, or the Ctrl+A and Delete that follow would clear some other
        // control. Passing an empty text just empties the box.
        Box* w = control<Box>(f, box);
        QVERIFY2(seen(*f, w) && mouse::click(w), box);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w));
        // Select-all then Delete takes out the old text, so the keyClicks replace it rather than
        // add to it.
        QVERIFY(keyboard::press(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(keyboard::press(Qt::Key_Delete));
        QTest::keyClicks(w, text);
    }
    void tick(const QString& service) {
        // Clicks the tick box of the entry with that text; tickBoxMakesItsServiceCurrent shows
        // this also makes the entry current.
        QVERIFY(mouse::clickTick(control<QListWidget>(f, "lstServices"), service));
    }
    void addServices(const QStringList& services) {
        // With no services, the Add button is not pressed at all, so the "nothing added" booking
        // reaches the summary with an empty services grid.
        if (services.isEmpty()) return;
        for (const QString& s : services)
            tick(s);
        // One Add press takes every ticked service. The grid rows follow the list's order
        // (Inspection before Oil Change), not the order of the ticks.
        clickButton(frmCreate::AddServiceButton);
    }
    // The typed service and its time, added with the panel's button; the panel is opened from
    // the menu when it is not open.
    void typeService(const QString& text, const QString& cost, int timeRow) {
        // The menu entry toggles the panel, so it is pressed only when the panel is hidden;
        // pressing it while open would close it.
        if (control<QGroupBox>(f, "fraAddTo")->isHidden()) menu("mnuAddto");
        type<QLineEdit>("txtAdditional", text);
        type<QLineEdit>("txtCost", cost);
        // lstTime row r stands for r + 1 slots: row 0 is 0:15, row 1 is 0:30, row 2 is 0:45, up to
        // row 30 with 31 slots.
        QVERIFY(clickEntry(control<QListWidget>(f, "lstTime"), timeRow));
        clickButton(frmCreate::AddToAppointmentButton);
    }
    // The category clicked, the item chosen from its list by the arrows, the quantity typed.
    void addItem(const QString& category, int index, const QString& quantity) {
        auto* categories = control<QListWidget>(f, "lstCategories");
        // The category's row is looked up by its exact text; first() assumes the category exists
        // in the list.
        QVERIFY(clickEntry(categories,
                           categories->row(categories->findItems(category, Qt::MatchExactly).first())));
        auto* items = control<QComboBox>(f, "cboItems");
        QVERIFY(keyboard::tabTo(items));
        // The index counts within the chosen category's items, e.g. Parts index 1 is Air Filter.
        QVERIFY(keyboard::chooseEntry(items, index));
        type<QLineEdit>("txtQuantity", quantity);
        clickButton(frmCreate::AddItemButton);
    }
    void book(int row) {
        // The summary button is pressed again on each booking, so the summary is rebuilt from the
        // grids as they stand just then.
        clickButton(frmCreate::CreateAppointmentButton); // summary
        clickButton(frmCreate::ShowDayButton);           // show the day
        // Grid row n is slot n, with row 0 holding the headings; column 1 is where a booking is
        // placed.
        QVERIFY(clickCell(control<FlexGrid>(f, "fgDaySchedule"), row, 1));
    }
    // A left click on a row of the grid, then a right click there.
    void rightClickRow(FlexGrid* grid, int row) {
        QVERIFY(grid->isVisible());
        // The left click makes the row current; the right click that follows removes the current
        // row.
        QVERIFY(clickCell(grid, row, 0));
        QVERIFY(clickCell(grid, row, 0, Qt::RightButton));
    }
    QStringList column(FlexGrid* grid, int col) const {
        QStringList out;
        // Starts below the headings and keeps the blank row after the entries, which is why
        // expected lists end in "".
        for (int r = 1; r < grid->Rows(); ++r)
            out << grid->TextMatrix(r, col);
        return out;
    }
    // A booking is placed in the day shown: it can be saved.
    bool booked() const {
        // The Schedule button is enabled only while a booking is placed in the day shown.
        return control<QPushButton>(f, "cmdService", frmCreate::ScheduleButton)->isEnabled();
    }
    // Holds the quoted day and the next work-slip number, e.g. "\"31\",1" after the form opens and
    // "\"31\",2" after one save.
    QByteArray slipCounter() const { return t.data.bytes("/SlipCounter.txt"); }
    // Makes the form the active window, as the user sees it, for keys and clicks.
    void activate() {
        // Some tests need the form active before their first key press, not only shown.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
};

} // namespace

// Brings the shown appointment form to one of its panel states.
using Reach = std::function<void(Fixture&)>;
// Registers the lambda type with Qt's meta-type system, so test data rows can carry it and QFETCH
// can take it back out.
Q_DECLARE_METATYPE(Reach)

namespace {} // namespace

// Each private slot runs as one test, each with a fresh Fixture. A slot named X_data supplies the
// rows for slot X, which then runs once for each row.
class TestFrmCreate : public QObject {
    Q_OBJECT
  private slots:
    // Walks 11 Tab stops from the point-of-service list and expects exactly the controls of the
    // opening state, in their on-screen order.
    void tabFollowsTheLayout() {
        Fixture x;
        frmCreate& f = *x.f;
        x.show();
        // Point of service, services, then the sales items from category to quantity and their
        // buttons, then the form's buttons.
        QCOMPARE(tabChain(&f, control<QListWidget>(f, "lstAssignments"), 11),
                 (QStringList{"lstAssignments", "lstServices", "lstCategories", "cboItems", "cboItemPrices",
                              "txtQuantity", controlName("cmdService", frmCreate::CalculateButton),
                              controlName("cmdService", frmCreate::AddItemButton),
                              controlName("cmdService", frmCreate::CreateAppointmentButton),
                              controlName("cmdService", frmCreate::StartOverButton),
                              controlName("cmdService", frmCreate::MenuButton)}));
    }
    void activation();
    void dateButtons_data();
    void dateButtons();
    void typedDates_data();
    void typedDates();
    void refusedBookings_data();
    void refusedBookings();
    void bookingWritesSlotsAndServices();
    void typedServiceOnlyBooking();
    void differentDateDisablesSave();
    void summaryRecomputed();
    void changeAfterBooking_data();
    void changeAfterBooking();
    void salesItems();
    void typedServicePanel();
    void unscheduledSave();
    void scheduledSaveHandsOverToInvoice();
    void failedSaveKeepsBooking();
    void damagedDayRefusesEveryBooking();
    void startOver_data();
    void startOver();
    void menuDropsAbandonedBooking();
    void nextAppointmentAfterSave();
    void failedListingTakesAFreshNumber();
    void noNumberLeftForTheDay_data();
    void noNumberLeftForTheDay();
    void layoutKeptUnderAppointmentKey();
    void rightClickRemovesTheCurrentRow_data();
    void rightClickRemovesTheCurrentRow();
    void tabOnlyWhereSeen_data();
    void tabOnlyWhereSeen();
    void keyboardEntersTheDayAtAFreeSlot_data();
    void keyboardEntersTheDayAtAFreeSlot();
    void menuByAccessKeys_data();
    void menuByAccessKeys();
    void removeRowByKeys_data();
    void removeRowByKeys();
    void categoryChosenAgain_data();
    void categoryChosenAgain();
    void tickBoxMakesItsServiceCurrent();
};

// A click on a service's tick box makes that service the current one: Space then unticks it.
void TestFrmCreate::tickBoxMakesItsServiceCurrent() {
    // Home makes the first entry, Inspection, current before the tick, so that a change of the
    // current item can be seen.
    Fixture x;
    auto* services = control<QListWidget>(x.f, "lstServices");
    QVERIFY(keyboard::tabTo(services));
    QVERIFY(keyboard::press(Qt::Key_Home));
    QCOMPARE(services->currentItem()->text(), QString("Inspection"));
    x.tick("Oil Change");
    QCOMPARE(services->currentItem()->text(), QString("Oil Change"));
    QCOMPARE(services->findItems("Oil Change", Qt::MatchExactly)[0]->checkState(), Qt::Checked);
    // Space toggles the current item; since Oil Change is current and was the only one ticked, no
    // entry is left ticked afterwards.
    QVERIFY(keyboard::press(Qt::Key_Space));
    for (int i = 0; i < services->count(); ++i)
        QCOMPARE(services->item(i)->checkState(), Qt::Unchecked);
}

// The next appointment opens with the category of the last item still current and the item
// boxes empty: a click, Space or Enter on that category fills them, as on any other.
void TestFrmCreate::categoryChosenAgain_data() {
    // Holds a Qt key code; 0 means the category is clicked with the mouse instead.
    QTest::addColumn<int>("key"); // 0: a click
    QTest::newRow("click") << 0;
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void TestFrmCreate::categoryChosenAgain() {
    QFETCH(int, key);
    Fixture x;
    frmCreate& f = *x.f;
    auto* categories = control<QListWidget>(f, "lstCategories");
    auto* items = control<QComboBox>(f, "cboItems");
    // An item is added and the appointment saved unscheduled, so the form then reopens for the
    // next appointment with Parts still current.
    x.addItem("Parts", 1, "2");
    x.clickButton(frmCreate::CreateAppointmentButton);
    x.clickButton(frmCreate::SaveUnscheduledButton);
    QVERIFY(x.t.data.exists(appointmentFile(x.key())));
    x.show();
    // Showing the form again may take events to finish, so the test waits up to two seconds for
    // the form to become the active window.
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; }, 2000));
    QCOMPARE(categories->currentItem()->text(), QString("Parts"));
    // -1 means the items box shows no item yet, even though its category is current.
    QCOMPARE(items->currentIndex(), -1);
    if (key) {
        // Typing nothing into the quantity box puts the focus back in the form, so the Tab that
        // follows starts from inside it.
        x.type<QLineEdit>("txtQuantity", ""); // the focus in the form, where the last user left it
        QVERIFY(keyboard::tabTo(categories));
        QVERIFY(keyboard::press(Qt::Key(key)));
    } else {
        QVERIFY(clickEntry(categories, categories->currentRow()));
    }
    // Re-choosing Parts fills the box with its first item, Wiper Blade, and its price $12.50, and
    // moves the focus into the items box.
    QCOMPARE(items->currentText(), QString("Wiper Blade"));
    QCOMPARE(control<QComboBox>(f, "cboItemPrices")->currentText(), QString("$12.50"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(items));
    // The item is then added as any other.
    x.type<QLineEdit>("txtQuantity", "1");
    x.clickButton(frmCreate::AddItemButton);
    // Only the new item is listed; the item added before belongs to the appointment already saved.
    QCOMPARE(x.column(control<FlexGrid>(f, "fgItems"), 1), (QStringList{"Wiper Blade", ""}));
    QVERIFY(x.t.prompter.texts().isEmpty());
}

void TestFrmCreate::removeRowByKeys_data() {
    // Names the grid the row works on: either the services grid or the items grid.
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("key"); // 0: the right mouse button
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("left"); // column 1 after row 2 is removed
    for (const char* grid : {"fgServices", "fgItems"}) {
        // Column 1 holds the charge in the services grid and the item name in the items grid. Row
        // 2 is Oil Change ($40.00) in one and Wax in the other, so those are the entries that go.
        const QStringList left = QString(grid) == "fgServices" ? QStringList{"$15.00", "$20.00", ""}
                                                               : QStringList{"Wiper Blade", "Air Filter", ""};
        QTest::addRow("%s, right button", grid) << grid << 0 << int(Qt::NoModifier) << left;
        QTest::addRow("%s, context-menu key", grid)
            << grid << int(Qt::Key_Menu) << int(Qt::NoModifier) << left;
        QTest::addRow("%s, Shift+F10", grid) << grid << int(Qt::Key_F10) << int(Qt::ShiftModifier) << left;
    }
}

// The row chosen by the arrows is removed by the context-menu key or Shift+F10, as the right
// button removes the row chosen before with a click, wherever it is pressed.
void TestFrmCreate::removeRowByKeys() {
    QFETCH(QString, grid);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Fixture x;
    x.activate();
    // Each service is added on its own, so the rows follow the add order: Rotate Tires, Oil
    // Change, Inspection.
    for (const char* s : {"Rotate Tires", "Oil Change", "Inspection"})
        x.addServices({s});
    x.addItem("Parts", 0, "1");
    x.addItem("Supplies", 0, "1");
    // Items are listed in add order: Wiper Blade, Wax, Air Filter.
    x.addItem("Parts", 1, "1");
    FlexGrid* g = control<FlexGrid>(x.f, grid);
    QVERIFY(g->isVisible());
    if (key) {
        QVERIFY(keyboard::tabTo(g));
        // The arrows make row 2 current before the key asks for the removal.
        QVERIFY(keyboard::arrowTo(g, 2));
        QVERIFY(keyboard::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
    } else {
        // Row 2 is made current, then the right button is pressed over row 1; the expected columns
        // still lose row 2.
        QVERIFY(mouse::clickCell(g, 2));
        QVERIFY(mouse::clickCell(g, 1, 0, Qt::RightButton));
    }
    QTEST(x.column(g, 1), "left");
}

void TestFrmCreate::menuByAccessKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("panel");
    // The row name is the menu caption, where & marks the access key pressed with Alt.
    QTest::newRow("Toggle &Customer Info") << int(Qt::Key_C) << "fraAccount";
    QTest::newRow("&Services Added") << int(Qt::Key_S) << "fraServices";
    QTest::newRow("Sales &Items added") << int(Qt::Key_I) << "fraItems";
    QTest::newRow("&Add To Appointment") << int(Qt::Key_A) << "fraAddTo";
    QTest::newRow("Toggle I&nstructions") << int(Qt::Key_N) << "fraInstructions";
}

// Each menu entry is reached by its access key from the focused control, and toggles its panel.
void TestFrmCreate::menuByAccessKeys() {
    QFETCH(int, key);
    QFETCH(QString, panel);
    Fixture x;
    x.activate();
    QGroupBox* shown = control<QGroupBox>(x.f, panel);
    // The state is read first, so the check holds whether a panel starts shown or hidden; two
    // presses must bring it back.
    const bool before = shown->isVisible();
    QVERIFY(keyboard::press(Qt::Key(key), Qt::AltModifier));
    QCOMPARE(shown->isVisible(), !before);
    QVERIFY(keyboard::press(Qt::Key(key), Qt::AltModifier));
    QCOMPARE(shown->isVisible(), before);
}

void TestFrmCreate::tabOnlyWhereSeen_data() {
    QTest::addColumn<Reach>("reach");
    QTest::addColumn<QStringList>("reached"); // among the controls Tab must reach
    // Reaches the summary with one service and one item; three rows build on it.
    auto summary = [](Fixture& x) {
        x.addServices({"Inspection"});
        x.addItem("Parts", 0, "2");
        x.clickButton(frmCreate::CreateAppointmentButton);
    };
    // Nothing is done: the opening state.
    QTest::newRow("start") << Reach([](Fixture&) {
    }) << QStringList{"lstServices", controlName("cmdService", frmCreate::CreateAppointmentButton)};
    QTest::newRow("services and items") << Reach([](Fixture& x) {
        x.addServices({"Inspection"});
        x.addItem("Parts", 0, "2");
    }) << QStringList{"fgServices", controlName("cmdService", frmCreate::ServicesSelectedButton), "fgItems"};
    // Opening the typed-service panel from the menu.
    QTest::newRow("typed service") << Reach([](Fixture& x) { x.menu("mnuAddto"); })
                                   << QStringList{
                                          "txtAdditional", "txtComments",
                                          controlName("cmdService", frmCreate::AddToAppointmentButton)};
    QTest::newRow("summary") << Reach(summary)
                             << QStringList{"DTPicker1", controlName("cmdService", frmCreate::ShowDayButton),
                                            controlName("cmdService", frmCreate::SaveUnscheduledButton)};
    // The day grid is shown over the summary, and Tab must then pass over the summary's controls.
    QTest::newRow("day over the summary")
        << Reach([summary](Fixture& x) {
               summary(x);
               x.clickButton(frmCreate::ShowDayButton);
           })
        << QStringList{"fgDaySchedule", "ckPrintInvoice",
                       controlName("cmdService", frmCreate::DifferentDateButton)};
    // After "Select a Different Date", the summary's date controls must be reachable again.
    QTest::newRow("summary again after another date")
        << Reach([summary](Fixture& x) {
               summary(x);
               x.clickButton(frmCreate::ShowDayButton);
               x.clickButton(frmCreate::DifferentDateButton);
           })
        << QStringList{"DTPicker1", controlName("cmdService", frmCreate::ShowDayButton),
                       controlName("cmdService", frmCreate::SaveUnscheduledButton)};
}

// Tab and Shift+Tab round the form in each of its panel states land only on controls the user
// sees, and reach those of the panels shown.
void TestFrmCreate::tabOnlyWhereSeen() {
    QFETCH(Reach, reach);
    QFETCH(QStringList, reached);
    Fixture x;
    frmCreate& f = *x.f;
    x.activate();
    reach(x);
    // Lets focus changes queued by the reach steps take effect before the starting focus is read.
    QApplication::processEvents();
    QWidget* start = QApplication::focusWidget();
    // The control that holds the focus at the start must itself be one the user sees.
    QVERIFY(start && seen(f, start));
    QStringList unseen;
    QSet<QString> landed;
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        // More than once round: a date's sections take a Tab each.
        for (int i = 0; i < 80; ++i) {
            QVERIFY(keyboard::press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier));
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now);
            // A composite's inner widget (e.g. the date edit's line edit, whose name is empty or
            // starts with "qt_") is recorded under its parent's name, so "DTPicker1" can be
            // matched.
            const QString name = now->objectName().isEmpty() || now->objectName().startsWith("qt_")
                                     ? now->parentWidget()->objectName()
                                     : now->objectName();
            landed << name;
            if (!seen(f, now)) unseen << name;
        }
    }
    // Joining the unseen names and comparing against an empty string puts every offending control
    // into the failure message.
    QCOMPARE(unseen.join(", "), QString());
    for (const QString& name : reached)
        QVERIFY2(landed.contains(name), qPrintable(name));
}

void TestFrmCreate::keyboardEntersTheDayAtAFreeSlot_data() {
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<int>("row");
    // Each row lists the slots taken and the grid row expected to be current. A free day starts on
    // row 1, and with slots 1 to 4 taken it starts on row 5.
    QTest::newRow("a free day") << QList<int>() << 1;
    QTest::newRow("its first hour taken") << QList<int>{1, 2, 3, 4} << 5;
    QList<int> all;
    for (int n = 1; n <= DaySchedule::kSlots; ++n)
        all << n;
    // With no free slot, the grid falls back to row 1.
    QTest::newRow("every slot taken") << all << 1;
}

// The day's grid, reached by the keyboard (from the schedule button, or by Tab back into it
// after the arrows chose a row far down), starts on the first free slot, in view and shown
// chosen; Enter books there.
void TestFrmCreate::keyboardEntersTheDayAtAFreeSlot() {
    QFETCH(QList<int>, taken);
    QFETCH(int, row);
    DaySchedule day;
    for (int n : taken)
        day.setSlot(n, "Bob Smith");
    // The day file is written only when slots are taken, so the free day runs with no file at all.
    Fixture x(kToday, taken.isEmpty() ? QByteArray() : day.encode());
    frmCreate& f = *x.f;
    x.activate();
    x.addServices({"Inspection"});
    x.clickButton(frmCreate::CreateAppointmentButton);
    auto* schedule = control<QPushButton>(f, "cmdService", frmCreate::ShowDayButton);
    QVERIFY(keyboard::tabTo(schedule));
    // Space presses the show-day button that Tab reached, and the focus must then go into the day
    // grid.
    QVERIFY(keyboard::press(Qt::Key_Space));
    auto* grid = control<FlexGrid>(f, "fgDaySchedule");
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
    QCOMPARE(grid->Row(), row);
    // The arrows move far down to row 40, so that coming back into the grid has a row to reset.
    QVERIFY(keyboard::arrowTo(grid, 40));
    QVERIFY(keyboard::press(Qt::Key_Tab));
    QVERIFY(QApplication::focusWidget() != grid);
    QVERIFY(keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
    QCOMPARE(grid->Row(), row);
    // The grid's Row() counts the heading row, while model rows are zero-based, so grid row n is
    // model row n - 1. The row must lie wholly inside the viewport.
    const int y = grid->rowViewportPosition(row - 1);
    QVERIFY(y >= 0 && y + grid->rowHeight(row - 1) <= grid->viewport()->height());
    QCOMPARE(grid->selectionModel()->selectedRows(), QModelIndexList{grid->model()->index(row - 1, 0)});
    // With every slot taken there is nowhere to book, so the case ends before Enter.
    if (taken.size() == DaySchedule::kSlots) return;
    QVERIFY(keyboard::press(Qt::Key_Return));
    QVERIFY(x.booked());
    // Enter books the service into the current row; a one-slot service fills just that row, with
    // the customer name and the service.
    QCOMPARE(grid->TextMatrix(row, 1), QString("Jane Doe Inspection"));
}

void TestFrmCreate::activation() {
    Fixture x;
    frmCreate& f = *x.f;
    QCOMPARE(f.windowTitle(), QString("Appointment Creation"));
    // The account number and the name are padded to 20 and 45 characters, as in the saved record.
    QCOMPARE(control<QLabel>(f, "lblCustomer", 0)->text(), QString("1001").leftJustified(20));
    QCOMPARE(control<QLabel>(f, "lblCustomer", 1)->text(), QString("Jane Doe").leftJustified(45));
    QCOMPARE(control<QLabel>(f, "lblCustomer", 7)->text(), QString("(555)123-4567"));
    QCOMPARE(control<QLabel>(f, "lblAccount")->text(), QString("Jane Doe"));
    // The third point of service of the customer form's list.
    QCOMPARE(control<QListWidget>(f, "lstAssignments")->currentRow(), 2);
    // Opening the form already wrote the counter for day 31, with 1 as the next number.
    QCOMPARE(x.slipCounter(), QByteArray("\"31\",1\r\n"));
    QCOMPARE(control<QDateEdit>(f, "DTPicker1")->date(), kToday);
    // 31 time choices, the last carrying 31 slots as its data.
    QCOMPARE(control<QListWidget>(f, "lstTime")->count(), 31);
    QCOMPARE(control<QListWidget>(f, "lstTime")->item(30)->data(Qt::UserRole).toInt(), 31);
    // Row 25 shows 1:00.
    QCOMPARE(control<FlexGrid>(f, "fgDaySchedule")->TextMatrix(25, 0), QString("1:00"));
    QCOMPARE(control<QListWidget>(f, "lstServices")->item(0)->text(), QString("Inspection"));
    for (int i : {2, 3, 11})
        QVERIFY(!control<QPushButton>(f, "cmdService", i)->isEnabled());
    QVERIFY(control<QGroupBox>(f, "fraSummary")->isHidden());
    QVERIFY(control<QGroupBox>(f, "fraSchedule")->isHidden());
    // The button and box texts are compared exactly, including spacing and spelling.
    QCOMPARE(control<QPushButton>(f, "cmdService", frmCreate::ScheduleButton)->text(),
             QString("Schedule Appointment    Save Day Schedule"));
    QCOMPARE(control<QPushButton>(f, "cmdService", frmCreate::SaveUnscheduledButton)->text(),
             QString("Save Unscheduled Appointment "));
    QCOMPARE(control<QCheckBox>(f, "ckPrintInvoice")->text(),
             QString("Print Invoice AFTER Saving Day Schdule"));
    QCOMPARE(control<FlexGrid>(f, "fgDaySchedule")->TextMatrix(0, 1), QString("Scheduled Appointments"));
    // Saved, the appointment takes the point of service and today's first work-slip number.
    x.clickButton(frmCreate::CreateAppointmentButton);
    x.clickButton(frmCreate::SaveUnscheduledButton);
    QVERIFY(x.t.data.exists(appointmentFile(x.key())));
}

void TestFrmCreate::dateButtons_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("button");
    QTest::addColumn<QDate>("expected");
    // 2024-02-05 is a Monday. Each row is today's date, the date typed into the picker, the date
    // button pressed, and the date expected after the press.
    const QDate monday(2024, 2, 5);
    // Sunday is moved forward to the same Monday: the date does not change.
    QTest::newRow("-1 day on a Monday") << kToday << monday << int(frmCreate::DayBackButton) << monday;
    QTest::newRow("-1 day on today") << kToday << kToday << int(frmCreate::DayBackButton) << kToday;
    // Thursday 2024-02-01 goes back one day to today.
    QTest::newRow("-1 day on Thursday")
        << kToday << QDate(2024, 2, 1) << int(frmCreate::DayBackButton) << kToday;
    // Friday plus one day is Saturday, which moves on to Monday 2024-02-05.
    QTest::newRow("+1 day on Friday")
        << kToday << QDate(2024, 2, 2) << int(frmCreate::DayForwardButton) << monday;
    QTest::newRow("-1 week") << kToday << QDate(2024, 2, 14) << int(frmCreate::WeekBackButton) << kToday;
    // Today is Saturday 2024-02-03, so a week back from Monday 02-05 lands on 01-29, before today.
    // The date is held at today and then moved on to the Monday after, 02-05.
    QTest::newRow("-1 week on a Saturday")
        << QDate(2024, 2, 3) << monday << int(frmCreate::WeekBackButton) << monday;
    // A week forward from Thursday 02-01 is Thursday 02-08.
    QTest::newRow("+1 week") << kToday << QDate(2024, 2, 1) << int(frmCreate::WeekForwardButton)
                             << QDate(2024, 2, 8);
}

void TestFrmCreate::dateButtons() {
    QFETCH(QDate, today);
    QFETCH(QDate, start);
    QFETCH(int, button);
    // The row's own today sets the clock, and with it the earliest date the picker allows.
    Fixture x(today);
    QDateEdit* picker = control<QDateEdit>(x.f, "DTPicker1");
    // The date picker lives in the summary panel, so the summary is opened before the date can be
    // typed.
    x.clickButton(frmCreate::CreateAppointmentButton); // the summary, with the date
    typeDate(picker, start);
    QCOMPARE(picker->date(), start);
    x.clickButton(button, "cmdDay");
    QTEST(picker->date(), "expected");
    // None of these moves beeps, not even those that the earliest date or the weekend bend.
    QCOMPARE(x.t.beeper.count, 0);
}

// A whole date typed over the shown one is taken when committed; one before today beeps and
// goes back to today.
void TestFrmCreate::typedDates_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("taken");
    QTest::addColumn<int>("beeps");
    // Dates are typed month/day/year.
    QTest::newRow("a later day") << "12/19/2024" << QDate(2024, 12, 19) << 0;
    // 2024-02-10 is a Saturday, so the Monday after, 02-12, is taken.
    QTest::newRow("a Saturday: the Monday after") << "2/10/2024" << QDate(2024, 2, 12) << 0;
    // A date before today is refused with one beep and goes back to today.
    QTest::newRow("before today") << "1/15/2024" << kToday << 1;
}

void TestFrmCreate::typedDates() {
    QFETCH(QString, typed);
    QFETCH(QDate, taken);
    QFETCH(int, beeps);
    Fixture x;
    QDateEdit* picker = control<QDateEdit>(x.f, "DTPicker1");
    x.clickButton(frmCreate::CreateAppointmentButton); // the summary, with the date
    QVERIFY(QTest::qWaitForWindowActive(x.f));
    // Focus with the Tab reason puts the picker on its first section, so the typed text fills
    // month, day and year in order.
    picker->setFocus(Qt::TabFocusReason); // as Tab leaves it: the month chosen for typing
    QTest::keyClicks(picker, typed);
    QTest::keyClick(picker, Qt::Key_Return);
    QCOMPARE(picker->date(), taken);
    QCOMPARE(x.t.beeper.count, beeps);
    // The picker's minimum date stays at today, whatever was typed.
    QCOMPARE(picker->minimumDate(), kToday);
}

void TestFrmCreate::refusedBookings_data() {
    QTest::addColumn<QStringList>("services");
    // A non-zero value puts another customer in that slot of today's file before the form opens.
    QTest::addColumn<int>("occupied"); // a slot taken by another booking, 0 for none
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing added") << QStringList() << 0 << 10 << "Select Services before Scheduling";
    // Rows 46 and 48 are refused as too late in the day, for a three-slot and a one-slot service
    // alike.
    QTest::newRow("3 slots at 46") << QStringList{"Rotate Tires"} << 0 << 46
                                   << "Not enough Time remaining this day for this assignment";
    QTest::newRow("1 slot at 48") << QStringList{"Inspection"} << 0 << 48
                                  << "Not enough Time remaining this day for this assignment";
    // A one-slot service clicked on the taken slot 20.
    QTest::newRow("occupied slot") << QStringList{"Inspection"} << 20 << 20
                                   << "Not enough contiguous Time Slots to Schedule Here";
    // Rotate Tires from row 44 would take 44 to 46, and 46 is taken.
    QTest::newRow("following slot occupied")
        << QStringList{"Rotate Tires"} << 46 << 44 << "Not enough contiguous Time Slots to Schedule Here";
}

void TestFrmCreate::refusedBookings() {
    QFETCH(QStringList, services);
    QFETCH(int, occupied);
    QFETCH(int, row);
    QFETCH(QString, message);
    // With no occupied slot, this stays an empty schedule, and no day file is written.
    DaySchedule other;
    if (occupied) other.setSlot(occupied, "Bob Smith");
    Fixture x(kToday, occupied ? other.encode() : QByteArray());
    x.addServices(services);
    x.book(row);
    QCOMPARE(x.t.prompter.texts(), QStringList{message});
    QCOMPARE(x.t.prompter.shown.first().title, x.t.app.title());
    QCOMPARE(x.t.beeper.count, 1);
    // The grid still holds exactly what the day file held: the refused booking placed nothing.
    QCOMPARE(ScheduleFromGrid(*control<FlexGrid>(x.f, "fgDaySchedule")), other);
    QVERIFY(!x.booked());
    // A refused booking writes no services file.
    QVERIFY(!x.t.data.exists(servicesFile(x.key())));
}

void TestFrmCreate::bookingWritesSlotsAndServices() {
    Fixture x;
    frmCreate& f = *x.f;
    FlexGrid* services = control<FlexGrid>(f, "fgServices");
    FlexGrid* daySchedule = control<FlexGrid>(f, "fgDaySchedule");
    // Ticked together, each service gets its own row with its own charge and time.
    x.addServices({"Oil Change", "Inspection"});
    QCOMPARE(x.column(services, 0), (QStringList{"Inspection", "Oil Change", ""}));
    QCOMPARE(x.column(services, 1), (QStringList{"$20.00", "$40.00", ""}));
    // 0:15 and 1:30: one and six slots of 15 minutes.
    QCOMPARE(x.column(services, 2), (QStringList{"0:15", "1:30", ""}));
    QVERIFY(!control<QGroupBox>(f, "fraServices")->isHidden());
    x.clickButton(frmCreate::CreateAppointmentButton);
    // 1 + 6 = 7 slots of 15 minutes make 1:45.
    QCOMPARE(control<QLabel>(f, "lblTime")->text(), QString("1:45")); // 7 slots
    // Once the summary is open, the point of service can no longer be changed.
    QVERIFY(!control<QListWidget>(f, "lstAssignments")->isEnabled());
    // The typed service is added after the first summary, and the booking opens the summary again
    // with it included.
    x.typeService("Detail", "$25.00", 1); // 0:30
    x.book(10);
    QVERIFY(x.t.prompter.shown.isEmpty());
    // 7 + 2 slots for the 0:30 Detail = 9 slots, 2:15.
    QCOMPARE(control<QLabel>(f, "lblTime")->text(), QString("2:15"));
    QCOMPARE(daySchedule->TextMatrix(0, 1), QString("Scheduled Appointments for 1/31/2024"));

    // From row 10: Inspection takes one row with the name in front (10). Oil Change's six slots
    // take a "Jane Doe" row (11) and five rows (12–16). Detail's two take 17 and 18. That is 9
    // rows in all.
    DaySchedule expected;
    expected.setSlot(10, "Jane Doe Inspection");
    expected.setSlot(11, "Jane Doe");
    for (int n = 12; n <= 16; ++n)
        expected.setSlot(n, "Oil Change");
    expected.setSlot(17, "Jane Doe");
    expected.setSlot(18, "Detail");
    QCOMPARE(ScheduleFromGrid(*daySchedule), expected);
    QVERIFY(x.booked());
    // Each catalogue service is written as quoted name, price in whole dollars, and slot count.
    // The typed Detail is not in this file.
    QCOMPARE(x.t.data.bytes(servicesFile(x.key())),
             QByteArray("\"Inspection\"\r\n20\r\n1\r\n\"Oil Change\"\r\n40\r\n6\r\n"));
    QVERIFY(!x.t.data.exists(dayScheduleFile(kToday, 3))); // written by the save only

    // A second click on another row is refused while a booking is placed, and the grid keeps the
    // first booking.
    QVERIFY(clickCell(daySchedule, 30, 1));
    QCOMPARE(x.t.prompter.texts(), QStringList{"Event has already been Scheduled"});
    QCOMPARE(x.t.beeper.count, 1);
    QCOMPARE(ScheduleFromGrid(*daySchedule), expected);
    // The booking saved is the first.
    x.clickButton(frmCreate::ScheduleButton);
    const auto rec = ReadAppointmentFile(x.t.data.store(), x.key());
    QVERIFY(rec);
    QCOMPARE(rec->StartRow, 10);
    // The record starts on row 10 and spans all 9 slots.
    QCOMPARE(rec->TotalSlots, 9);
}

void TestFrmCreate::typedServiceOnlyBooking() {
    Fixture x;
    // lstTime row 2 is 0:45, three slots.
    x.typeService("Detail", "$25.00", 2); // 0:45
    x.book(5);
    QVERIFY(x.t.prompter.shown.isEmpty());
    QVERIFY(x.booked());
    // With no catalogue service added, no services file is written.
    QVERIFY(!x.t.data.exists(servicesFile(x.key())));
    DaySchedule expected;
    // The name row plus two Detail rows cover the three slots from row 5.
    expected.setSlot(5, "Jane Doe");
    expected.setSlot(6, "Detail");
    expected.setSlot(7, "Detail");
    QCOMPARE(ScheduleFromGrid(*control<FlexGrid>(x.f, "fgDaySchedule")), expected);
}

void TestFrmCreate::differentDateDisablesSave() {
    Fixture x;
    frmCreate& f = *x.f;
    FlexGrid* daySchedule = control<FlexGrid>(f, "fgDaySchedule");
    x.addServices({"Inspection"});
    x.book(10);
    // "Select a Different Date" takes the booking off the grid, hides the day and disables saving.
    x.clickButton(frmCreate::DifferentDateButton);
    QVERIFY(!x.booked());
    QVERIFY(control<QGroupBox>(f, "fraSchedule")->isHidden());
    QCOMPARE(ScheduleFromGrid(*daySchedule), DaySchedule());

    // One day forward from Wednesday 01-31 is Thursday 02-01.
    x.clickButton(frmCreate::DayForwardButton, "cmdDay");
    x.clickButton(frmCreate::ShowDayButton);
    QCOMPARE(daySchedule->TextMatrix(0, 1), QString("Scheduled Appointments for 2/1/2024"));
    // Showing the new day alone does not enable saving; a slot must be clicked first.
    QVERIFY(!control<QPushButton>(f, "cmdService", frmCreate::ScheduleButton)->isEnabled());
    QVERIFY(clickCell(daySchedule, 12, 1));
    x.clickButton(frmCreate::ScheduleButton);
    QVERIFY(x.t.prompter.shown.isEmpty());
    // Nothing is written for the first date; the save writes only the new day's file.
    QVERIFY(!x.t.data.exists(dayScheduleFile(kToday, 3)));
    QCOMPARE(LoadDaySchedule(x.t.data.store(), QDate(2024, 2, 1), 3).slot(12),
             QString("Jane Doe Inspection"));
    const auto rec = ReadAppointmentFile(x.t.data.store(), x.key());
    QVERIFY(rec);
    // The saved record carries the new date and row.
    QCOMPARE(rec->AppointmentDate, QDate(2024, 2, 1));
    QCOMPARE(rec->StartRow, 12);
}

void TestFrmCreate::summaryRecomputed() {
    Fixture x;
    frmCreate& f = *x.f;
    // Added in two presses, so the order is Oil Change, then Rotate Tires.
    x.addServices({"Oil Change"});
    x.addServices({"Rotate Tires"});
    // lstTime row 0 is one slot.
    x.typeService("Detail", "$25.00", 0); // 0:15
    x.addItem("Parts", 0, "3");           // 3 x $12.50
    // The summary is built twice, and the second pass must give the same totals: it is recomputed
    // each time, not added to.
    for (int pass = 0; pass < 2; ++pass) {
        x.clickButton(frmCreate::CreateAppointmentButton);
        // $40 + $15 + $25 typed + 3 × $12.50 = $117.50.
        QCOMPARE(control<QLabel>(f, "lblCost")->text(), QString("$117.50"));
        // 6 + 3 + 1 slots = 10 slots = 2:30.
        QCOMPARE(control<QLabel>(f, "lblTime")->text(), QString("2:30"));
        QCOMPARE(control<QPlainTextEdit>(f, "txtServicesSummary")->toPlainText(),
                 QString("Oil Change\nRotate Tires\nDetail"));
        QCOMPARE(x.column(control<FlexGrid>(f, "fgItemSummary"), 3), (QStringList{"$37.50", ""}));
        QVERIFY(!control<QGroupBox>(f, "fraSummary")->isHidden());
    }
    x.menu("mnuServices"); // the added services, under the typed service's panel
    // Row 2 is Rotate Tires.
    x.rightClickRow(control<FlexGrid>(f, "fgServices"), 2);
    QCOMPARE(x.column(control<FlexGrid>(f, "fgServices"), 0), (QStringList{"Oil Change", ""}));
    x.clickButton(frmCreate::CreateAppointmentButton);
    // $117.50 − $15.00 = $102.50, and 10 − 3 = 7 slots = 1:45.
    QCOMPARE(control<QLabel>(f, "lblCost")->text(), QString("$102.50"));
    QCOMPARE(control<QLabel>(f, "lblTime")->text(), QString("1:45"));
    QCOMPARE(control<QPlainTextEdit>(f, "txtServicesSummary")->toPlainText(), QString("Oil Change\nDetail"));
}

// Once booked, a further service and a new summary are refused until "Select a Different
// Date": the saved record, the day's rows and the services file tell the same appointment.
void TestFrmCreate::changeAfterBooking_data() {
    // True makes the change a typed service followed by a new summary; false makes it a further
    // catalogue service.
    QTest::addColumn<bool>("summary"); // the change: the summary again with a typed service, or a service
    QTest::addColumn<bool>("differentDate"); // "Select a Different Date" before the change
    // The slots the saved record must span.
    QTest::addColumn<int>("total");
    QTest::addColumn<QByteArray>("services");
    const QByteArray tires = "\"Rotate Tires\"\r\n15\r\n3\r\n";
    // Refused changes leave the 3 slots of Rotate Tires.
    QTest::newRow("service while booked") << false << false << 3 << tires;
    QTest::newRow("summary while booked") << true << false << 3 << tires;
    // After a different date, Inspection is taken: 3 + 1 = 4 slots, and both services are on file.
    QTest::newRow("service after a different date")
        << false << true << 4 << tires + "\"Inspection\"\r\n20\r\n1\r\n";
    // The typed 0:30 Detail adds 2 slots (3 + 2 = 5) but is not written to the services file.
    QTest::newRow("summary after a different date") << true << true << 5 << tires;
}

void TestFrmCreate::changeAfterBooking() {
    QFETCH(bool, summary);
    QFETCH(bool, differentDate);
    QFETCH(int, total);
    QFETCH(QByteArray, services);
    Fixture x;
    frmCreate& f = *x.f;
    x.addServices({"Rotate Tires"});
    // Rotate Tires booked from row 13 takes rows 13 to 15.
    x.book(13);
    QVERIFY(x.booked());
    if (differentDate) x.clickButton(frmCreate::DifferentDateButton);
    if (summary) {
        x.typeService("Detail", "$25.00", 1); // 0:30
        x.clickButton(frmCreate::CreateAppointmentButton);
    } else {
        x.addServices({"Inspection"});
    }
    if (differentDate) {
        QVERIFY(x.t.prompter.shown.isEmpty());
        // The different date cleared the booking, so it is booked again on the same row with the
        // changed services.
        x.book(13);
    } else {
        QCOMPARE(x.t.prompter.texts(), QStringList{"Event has already been Scheduled\n"
                                                   "Select a Different Date before changing the Services"});
        QCOMPARE(x.t.beeper.count, 1);
        QCOMPARE(x.column(control<FlexGrid>(f, "fgServices"), 0), (QStringList{"Rotate Tires", ""}));
        // Still 3 slots, 0:45: the refused change did not reach the summary.
        QCOMPARE(control<QLabel>(f, "lblTime")->text(), QString("0:45"));
    }
    QVERIFY(x.booked());
    x.clickButton(frmCreate::ScheduleButton);
    // Saving without the print box ticked hands over to the start-up form.
    QCOMPARE(x.t.app.activeForm(), &x.t.app.form<frmStartup>());

    const auto rec = ReadAppointmentFile(x.t.data.store(), x.key());
    QVERIFY(rec);
    QCOMPARE(rec->StartRow, 13);
    QCOMPARE(rec->TotalSlots, total);
    const DaySchedule day = LoadDaySchedule(x.t.data.store(), kToday, 3);
    // Exactly the slots from 13 to 13 + total − 1 are taken in the saved day.
    for (int n = 1; n <= DaySchedule::kSlots; ++n)
        QCOMPARE(day.isFree(n), n < 13 || n >= 13 + total);
    QCOMPARE(x.t.data.bytes(servicesFile(x.key())), services);
}

void TestFrmCreate::salesItems() {
    Fixture x;
    frmCreate& f = *x.f;
    QComboBox* items = control<QComboBox>(f, "cboItems");
    QComboBox* itemPrices = control<QComboBox>(f, "cboItemPrices");
    QLineEdit* quantity = control<QLineEdit>(f, "txtQuantity");
    FlexGrid* addedItems = control<FlexGrid>(f, "fgItems");
    // Two categories: Parts and Supplies.
    QCOMPARE(control<QListWidget>(f, "lstCategories")->count(), 2);
    QVERIFY(clickEntry(control<QListWidget>(f, "lstCategories"), 0));
    // Parts holds two items, and the price list beside them follows them index for index.
    QCOMPARE(items->count(), 2);
    QCOMPARE(items->itemText(1), QString("Air Filter"));
    QCOMPARE(itemPrices->itemText(1), QString("$20.00"));
    QCOMPARE(itemPrices->currentIndex(), 0);

    QVERIFY(keyboard::tabTo(items));
    // Choosing the second item also moves the price box to its price.
    QVERIFY(keyboard::chooseEntry(items, 1));
    QCOMPARE(itemPrices->currentIndex(), 1);
    x.type<QLineEdit>("txtQuantity", "abc");
    x.clickButton(frmCreate::CalculateButton);
    // Quantity text that is not a number is replaced with 1, giving a total of 1 × $20.00.
    QCOMPARE(quantity->text(), QString("1"));
    QCOMPARE(control<QLabel>(f, "lblItemTotal")->text(), QString("$20.00"));

    x.type<QLineEdit>("txtQuantity", "");
    x.clickButton(frmCreate::AddItemButton);
    // An empty quantity is refused with a prompt, and nothing is added, so the items panel stays
    // hidden.
    QCOMPARE(x.t.prompter.texts(), QStringList{"Enter a Quantity for this Item"});
    QVERIFY(control<QGroupBox>(f, "fraItems")->isHidden());
    QVERIFY(!control<QListWidget>(f, "lstAssignments")->isEnabled());

    // The line total follows the quantity as it stands when the item is added.
    x.type<QLineEdit>("txtQuantity", "1");
    x.clickButton(frmCreate::CalculateButton);
    x.type<QLineEdit>("txtQuantity", "3");
    x.clickButton(frmCreate::AddItemButton);
    QVERIFY(!control<QGroupBox>(f, "fraItems")->isHidden());
    QCOMPARE(x.column(addedItems, 0), (QStringList{"3", ""}));
    // 3 × $20.00 = $60.00, from the quantity at the time of adding rather than the earlier
    // calculation.
    QCOMPARE(x.column(addedItems, 3), (QStringList{"$60.00", ""}));
    // Adding an item empties the quantity and the line total, ready for the next item.
    QVERIFY(control<QLabel>(f, "lblItemTotal")->text().isEmpty());
    QVERIFY(quantity->text().isEmpty());
    x.addItem("Supplies", 0, "2");
    QCOMPARE(x.column(addedItems, 1), (QStringList{"Air Filter", "Wax", ""}));
    // Each row carries its own unit price.
    QCOMPARE(x.column(addedItems, 2), (QStringList{"$20.00", "$8.00", ""}));

    // A right-click on row 2 removes that item; on row 1 it empties the whole grid.
    x.addItem("Supplies", 0, "1");
    QCOMPARE(x.column(addedItems, 1), (QStringList{"Air Filter", "Wax", "Wax", ""}));
    // Row 2 is the first Wax; the Wax added last, with quantity 1, stays.
    x.rightClickRow(addedItems, 2);
    QCOMPARE(x.column(addedItems, 0), (QStringList{"3", "1", ""}));
    x.rightClickRow(addedItems, 1);
    QCOMPARE(x.column(addedItems, 1), QStringList{""});
    // A right click on a grid that is already empty leaves it empty and tells nothing.
    x.rightClickRow(addedItems, 1);
    QCOMPARE(x.column(addedItems, 1), QStringList{""});
    // The one prompt is the empty-quantity refusal from earlier.
    QCOMPARE(x.t.prompter.shown.size(), 1);
}

void TestFrmCreate::typedServicePanel() {
    Fixture x;
    frmCreate& f = *x.f;
    QGroupBox* addToPanel = control<QGroupBox>(f, "fraAddTo");
    QLineEdit* cost = control<QLineEdit>(f, "txtCost");
    x.menu("mnuAddto");
    QVERIFY(!addToPanel->isHidden());
    // Opening this panel hides the account panel.
    QVERIFY(control<QGroupBox>(f, "fraAccount")->isHidden());
    x.type<QLineEdit>("txtAdditional", "Detail");
    // A typed service with no time chosen is refused, and the panel stays open for a time to be
    // chosen.
    x.clickButton(frmCreate::AddToAppointmentButton);
    QCOMPARE(x.t.prompter.texts(), QStringList{"Select a Time before Exiting"});
    QVERIFY(!addToPanel->isHidden());

    // Both boxes empty: the panel stays open and adds nothing, not even the time chosen.
    x.type<QLineEdit>("txtAdditional", "");
    QVERIFY(clickEntry(control<QListWidget>(f, "lstTime"), 3));
    // With an empty service box and no cost, the chosen time is not added.
    x.clickButton(frmCreate::AddToAppointmentButton);
    QVERIFY(!addToPanel->isHidden());
    x.clickButton(frmCreate::CreateAppointmentButton);
    // Nothing was added, so the summary's time is 0:00.
    QCOMPARE(control<QLabel>(f, "lblTime")->text(), QString("0:00"));

    x.clickButton(frmCreate::ClearAddedServiceButton);
    // Clearing resets the cost to $0.00 and leaves no time row chosen.
    QCOMPARE(cost->text(), QString("$0.00"));
    QCOMPARE(control<QListWidget>(f, "lstTime")->currentRow(), -1);
    x.type<QLineEdit>("txtCost", "12.505");
    // Only two decimals are accepted as the cost is typed.
    QCOMPARE(cost->text(), QString("12.50"));
    QVERIFY(keyboard::press(Qt::Key_Tab)); // the price is left
    // Leaving the cost box formats it as a dollar amount.
    QCOMPARE(cost->text(), QString("$12.50"));

    x.type<QPlainTextEdit>("txtComments", "Gate code 1234");
    x.clickButton(frmCreate::AddToAppointmentButton);
    // A complete entry closes the panel and disables its menu entry. The only prompt of the whole
    // test is the earlier missing-time refusal.
    QVERIFY(addToPanel->isHidden());
    QVERIFY(!control<QAction>(f, "mnuAddto")->isEnabled());
    QVERIFY(!control<QListWidget>(f, "lstAssignments")->isEnabled());
    QCOMPARE(x.t.prompter.shown.size(), 1);
}

namespace {
// Builds the appointment file bytes a save is expected to write, with CRLF line ends: quoted
// status, #date#, quoted key, point of service 3, total slots and start row (0 when unscheduled),
// the customer fields padded to fixed widths, the telephone, then the comments without quotes.
QByteArray recordBytes(const QString& status, const QString& date, int total, int start,
                       const QString& comments) {
    QByteArray b;
    const auto item = [&b](const QString& text) { b += "\"" + text.toLatin1() + "\"\r\n"; };
    item(status);
    b += "#" + date.toLatin1() + "#\r\n";
    // The key is fixed at "3 - 31-1"; noNumberLeftForTheDay swaps it for another key afterwards.
    item("3 - 31-1");
    b += "3\r\n" + QByteArray::number(total) + "\r\n" + QByteArray::number(start) + "\r\n";
    item("1001                ");
    item("Jane Doe                                     ");
    item("12 Elm St                          ");
    // A blank field, written padded to 25 spaces.
    item("                         ");
    item("Springfield         ");
    item("IL");
    item("62704     ");
    item("(555)123-4567");
    b += comments.toLatin1() + "\r\n";
    return b;
}
} // namespace

void TestFrmCreate::unscheduledSave() {
    Fixture x;
    frmCreate& f = *x.f;
    x.addServices({"Oil Change"});
    x.addItem("Parts", 0, "2");
    x.clickButton(frmCreate::CreateAppointmentButton);
    // The date moves to 2024-02-01 before saving, and the record carries that date with start row
    // 0.
    x.clickButton(frmCreate::DayForwardButton, "cmdDay");
    x.clickButton(frmCreate::SaveUnscheduledButton);
    QVERIFY(x.t.prompter.shown.isEmpty());
    QCOMPARE(x.t.data.bytes(appointmentFile(x.key())),
             recordBytes("Unscheduled", "2024-02-01", 6, 0, "No Customer Instructions"));
    QCOMPARE(x.t.data.bytes(servicesFile(x.key())), QByteArray("\"Oil Change\"\r\n40\r\n6\r\n"));
    // The sold items file holds the quantity, the description and the unit price.
    QCOMPARE(x.t.data.bytes(soldItemsFile(x.key())), QByteArray("2\r\nWiper Blade\r\n$12.50\r\n"));
    // An unscheduled save writes no day file.
    QVERIFY(!x.t.data.exists(dayScheduleFile(QDate(2024, 2, 1), 3)));
    // The save used number 1 and moved the counter on to 2.
    QCOMPARE(x.slipCounter(), QByteArray("\"31\",2\r\n"));
    // With no instructions typed, the save fills in a default text.
    QCOMPARE(control<QPlainTextEdit>(f, "txtComments")->toPlainText(), QString("No Customer Instructions"));
    QVERIFY(f.isHidden());
    QCOMPARE(x.t.app.activeForm(), &x.t.app.form<frmStartup>());
}

void TestFrmCreate::scheduledSaveHandsOverToInvoice() {
    Fixture x;
    frmCreate& f = *x.f;
    x.addServices({"Rotate Tires"});
    x.book(44);
    // With the print box ticked, the save hands over to the invoice form.
    QVERIFY(clickBox(control<QCheckBox>(f, "ckPrintInvoice")));
    QVERIFY(control<QCheckBox>(f, "ckPrintInvoice")->isChecked());
    // The print file is filled beforehand with another key, so the test can show it gets
    // overwritten with this appointment's key.
    x.t.data.put("/FileToPrint.txt", "\"1 - 20-4\"\r\n");
    x.clickButton(frmCreate::ScheduleButton);
    QVERIFY(x.t.prompter.shown.isEmpty());
    QCOMPARE(x.t.data.bytes("/FileToPrint.txt"), QByteArray("\"3 - 31-1\"\r\n"));
    QCOMPARE(x.t.app.activeForm(), &x.t.app.form<frmInvoice>());
    QVERIFY(f.isHidden());
    QVERIFY(!control<QPushButton>(f, "cmdService", frmCreate::ScheduleButton)->isEnabled());

    QByteArray day;
    // The day file holds 48 quoted lines: the name row at 44, Rotate Tires on 45 and 46, and empty
    // quotes elsewhere.
    for (int n = 1; n <= 48; ++n)
        day += n == 44 ? "\"Jane Doe\"\r\n" : (n == 45 || n == 46) ? "\"Rotate Tires\"\r\n" : "\"\"\r\n";
    // The day file path is built from the year, the point of service and the day.
    QCOMPARE(x.t.data.bytes("/2024/DaySchedules3/31.txt"), day);
    QCOMPARE(x.t.data.bytes(appointmentFile(x.key())),
             recordBytes("Scheduled", "2024-01-31", 3, 44, "No Customer Instructions"));
    QCOMPARE(x.t.data.bytes(servicesFile(x.key())), QByteArray("\"Rotate Tires\"\r\n15\r\n3\r\n"));
    // No items were added, so no sold items file is written.
    QVERIFY(!x.t.data.exists(soldItemsFile(x.key())));
    QCOMPARE(x.slipCounter(), QByteArray("\"31\",2\r\n"));
}

void TestFrmCreate::failedSaveKeepsBooking() {
    Fixture x;
    frmCreate& f = *x.f;
    x.addServices({"Inspection"});
    x.book(10);
    // The appointment folder is replaced with a plain file of the same name, so writing the
    // appointment fails.
    QDir(x.t.data.full("/Appointments")).removeRecursively();
    x.t.data.put("/Appointments", "in the way");
    x.clickButton(frmCreate::ScheduleButton);
    QCOMPARE(x.t.prompter.shown.size(), 1);
    QCOMPARE(x.t.prompter.shown.first().title, QString("File Error"));
    // After the failure the form stays active, the booking stays placed, no day file is written
    // and the counter does not move.
    QCOMPARE(x.t.app.activeForm(), &f);
    QVERIFY(x.booked());
    QVERIFY(!x.t.data.exists(dayScheduleFile(kToday, 3)));
    QCOMPARE(x.slipCounter(), QByteArray("\"31\",1\r\n"));

    // With the folder back, the same press saves, and no further prompt is added to the single
    // File Error.
    QFile::remove(x.t.data.full("/Appointments"));
    x.t.data.mkdir("/Appointments");
    x.clickButton(frmCreate::ScheduleButton);
    QCOMPARE(x.t.prompter.shown.size(), 1);
    QVERIFY(x.t.data.exists(appointmentFile(x.key())));
    QCOMPARE(LoadDaySchedule(x.t.data.store(), kToday, 3).slot(10), QString("Jane Doe Inspection"));
}

// A day file cut short is shown as read, and every press on it is refused with the file error,
// under the program's name.
void TestFrmCreate::damagedDayRefusesEveryBooking() {
    Fixture x;
    // A day file holding only one of its 48 entries.
    x.t.data.put(dayScheduleFile(kToday, 3), "\"8:00 taken\"\r\n");
    x.addServices({"Inspection"});
    const QString path = x.t.data.full(dayScheduleFile(kToday, 3));
    const QString told =
        "The day schedule " + path +
        " is damaged: it does not hold its 48 time slots.\nNothing can be booked into this day.";
    // The reader's damage is told once, when the day is first shown; the refusal at every press.
    const QList<QStringList> expected{{"The file " + path + " is damaged: it ends before item 2.", told},
                                      {told}};
    for (const QStringList& texts : expected) {
        x.t.prompter.shown.clear();
        const int beeps = x.t.beeper.count;
        // Again from the summary, back from the day by "Select a Different Date".
        if (texts != expected.first()) x.clickButton(frmCreate::DifferentDateButton);
        x.book(10);
        QCOMPARE(x.t.prompter.texts(), texts);
        QCOMPARE(x.t.prompter.shown.last().title, x.t.app.title());
        // One beep for each message.
        QCOMPARE(x.t.beeper.count, beeps + int(texts.size()));
        QVERIFY(!x.booked());
    }
    // The damaged file is left as it was.
    QCOMPARE(x.t.data.bytes(dayScheduleFile(kToday, 3)), QByteArray("\"8:00 taken\"\r\n"));
}

void TestFrmCreate::startOver_data() {
    QTest::addColumn<QList<bool>>("answers");
    // The answers are queued for the prompts in turn. No at the first prompt ends it there, while
    // Yes leads to a second prompt.
    QTest::newRow("No") << QList<bool>{false};
    QTest::newRow("Yes, then No") << QList<bool>{true, false};
    QTest::newRow("Yes, Yes") << QList<bool>{true, true};
}

void TestFrmCreate::startOver() {
    QFETCH(QList<bool>, answers);
    Fixture x;
    frmCreate& f = *x.f;
    x.addServices({"Inspection"});
    x.book(10);
    for (bool a : answers)
        x.t.prompter.answers.enqueue(a);
    x.clickButton(frmCreate::StartOverButton);
    const QStringList titles{"Delete Appointment", "Confirm Delete Appointment"};
    QCOMPARE(x.t.prompter.shown.size(), answers.size());
    for (int i = 0; i < answers.size(); ++i) {
        QCOMPARE(x.t.prompter.shown[i].title, titles[i]);
        // Both prompts default to No.
        QCOMPARE(x.t.prompter.shown[i].byDefault, DefaultAnswer::No);
    }
    QCOMPARE(x.t.prompter.shown.first().text, QString("This will Remove this Appointment Data"));

    // Only two Yes answers clear the appointment.
    const bool cleared = answers == QList<bool>{true, true};
    QCOMPARE(x.column(control<FlexGrid>(f, "fgServices"), 0),
             (cleared ? QStringList{""} : QStringList{"Inspection", ""}));
    QCOMPARE(x.booked(), !cleared);
    QCOMPARE(control<QGroupBox>(f, "fraSchedule")->isHidden(), cleared);
    QCOMPARE(control<QLabel>(f, "lblTime")->text(), cleared ? QString() : QString("0:15"));
    // Clearing the appointment unlocks the point of service again.
    QCOMPARE(control<QListWidget>(f, "lstAssignments")->isEnabled(), cleared);
    QCOMPARE(ScheduleFromGrid(*control<FlexGrid>(f, "fgDaySchedule")) == DaySchedule(), cleared);
    // The abandoned booking leaves no services file behind.
    QCOMPARE(x.t.data.exists(servicesFile(x.key())), !cleared);
}

void TestFrmCreate::menuDropsAbandonedBooking() {
    Fixture x;
    frmCreate& f = *x.f;
    x.addServices({"Inspection"});
    x.clickButton(frmCreate::CreateAppointmentButton);
    // This saved appointment must survive the later abandonment.
    x.clickButton(frmCreate::SaveUnscheduledButton); // saved, unscheduled, as 3 - 31-1

    x.show();
    x.addServices({"Oil Change"});
    // The second appointment is booked under counter 2, and booking alone writes its services
    // file.
    x.book(10);
    QVERIFY(x.t.data.exists(servicesFile(x.key(2))));
    // Leaving through the menu with a booking still unsaved deletes that booking's services file
    // and writes no record, while the saved appointment 1 keeps its file.
    x.clickButton(frmCreate::MenuButton);
    QCOMPARE(x.t.app.activeForm(), &x.t.app.form<frmStartup>());
    QVERIFY(!x.t.data.exists(servicesFile(x.key(2))));
    QVERIFY(!x.t.data.exists(appointmentFile(x.key(2))));
    QVERIFY(x.t.data.exists(servicesFile(x.key(1))));
    QVERIFY(control<QGroupBox>(f, "fraAccount")->isHidden());
}

void TestFrmCreate::nextAppointmentAfterSave() {
    Fixture x;
    frmCreate& f = *x.f;
    // The comments are typed first, in the panel opened from the menu; typeService then finds the
    // panel already open.
    x.menu("mnuAddto");
    x.type<QPlainTextEdit>("txtComments", "Ring twice");
    x.typeService("Detail", "$25.00", 0);
    x.clickButton(frmCreate::CreateAppointmentButton);
    x.clickButton(frmCreate::SaveUnscheduledButton);
    QCOMPARE(x.t.data.bytes(appointmentFile(x.key())),
             recordBytes("Unscheduled", "2024-01-31", 1, 0, "Ring twice"));
    QVERIFY(!x.t.data.exists(servicesFile(x.key())));

    x.show();
    // Reopened, the form lists the saved appointment's key and starts with empty fields, the
    // default cost, and the menu and the point of service enabled again.
    QCOMPARE(control<QListWidget>(f, "lstWorkorders")->count(), 1);
    QCOMPARE(control<QListWidget>(f, "lstWorkorders")->item(0)->text(), x.key());
    QVERIFY(control<QPlainTextEdit>(f, "txtComments")->toPlainText().isEmpty());
    QVERIFY(control<QLineEdit>(f, "txtAdditional")->text().isEmpty());
    QCOMPARE(control<QLineEdit>(f, "txtCost")->text(), QString("$0.00"));
    QVERIFY(control<QLabel>(f, "lblTime")->text().isEmpty());
    QVERIFY(control<QAction>(f, "mnuAddto")->isEnabled());
    QVERIFY(control<QListWidget>(f, "lstAssignments")->isEnabled());
    QCOMPARE(x.column(control<FlexGrid>(f, "fgServices"), 0), QStringList{""});
    // The next appointment takes the next work-slip number.
    x.clickButton(frmCreate::CreateAppointmentButton);
    x.clickButton(frmCreate::SaveUnscheduledButton);
    QVERIFY(x.t.data.exists(appointmentFile(x.key(2))));
}

// A file in the appointment folder that names no appointment (a name no key has, which the
// data store would even read as a path) is passed over by the listing; the next appointment
// takes a fresh number, never the one saved before it.
void TestFrmCreate::failedListingTakesAFreshNumber() {
    Fixture x;
    frmCreate& f = *x.f;
    x.addServices({"Inspection"});
    x.clickButton(frmCreate::CreateAppointmentButton);
    x.clickButton(frmCreate::SaveUnscheduledButton);
    const QByteArray first = x.t.data.bytes(appointmentFile(x.key(1)));

    // The file name holds a backslash, so it matches no appointment key.
    QFile unreadable(x.t.data.full("/Appointments") + QStringLiteral("/x\\y.txt"));
    QVERIFY(unreadable.open(QIODevice::WriteOnly));
    unreadable.close();
    x.show();
    // The odd file is passed over without any message, and only the real appointment is listed.
    QVERIFY(x.t.prompter.shown.isEmpty());
    QCOMPARE(control<QListWidget>(f, "lstWorkorders")->count(), 1);

    x.addServices({"Oil Change"});
    x.clickButton(frmCreate::CreateAppointmentButton);
    x.clickButton(frmCreate::SaveUnscheduledButton);
    // The first record is untouched, the new one is saved under key 2 with Oil Change's 6 slots,
    // and the counter moves on to 3.
    QCOMPARE(x.t.data.bytes(appointmentFile(x.key(1))), first);
    QCOMPARE(ReadAppointmentFile(x.t.data.store(), x.key(2))->TotalSlots, 6);
    QCOMPARE(x.slipCounter(), QByteArray("\"31\",3\r\n"));
}

void TestFrmCreate::noNumberLeftForTheDay_data() {
    QTest::addColumn<bool>("scheduled");
    QTest::newRow("booking") << true;
    QTest::newRow("unscheduled save") << false;
}

// With the counter at its highest value and that number on file, an appointment would take
// the key of one on file: the booking and the save are refused, and nothing is written.
void TestFrmCreate::noNumberLeftForTheDay() {
    QFETCH(bool, scheduled);
    Fixture x;
    frmCreate& f = *x.f;
    // The form is left through its menu first, so the counter and the file are changed while it is
    // closed, and showing it again reads them.
    x.clickButton(frmCreate::MenuButton);
    x.t.data.put("/SlipCounter.txt", "\"31\",32767\r\n");
    // An appointment of the very key the form would take.
    const QByteArray onFile = recordBytes("Unscheduled", "2024-02-01", 6, 0, "Ring twice")
                                  .replace("3 - 31-1", x.key(32767).toLatin1());
    x.t.data.put(appointmentFile(x.key(32767)), onFile);
    x.show();
    x.addServices({"Inspection"});
    // A snapshot of the whole data folder; an empty describe() afterwards means nothing was
    // written or changed.
    const auto before = snapshot(x.t.data.path());
    if (scheduled) {
        x.book(10);
        QVERIFY(!x.booked());
    } else {
        x.clickButton(frmCreate::CreateAppointmentButton);
        x.clickButton(frmCreate::SaveUnscheduledButton);
    }
    QCOMPARE(x.t.prompter.texts(), QStringList{"All 32767 work-slip numbers of today are in use.\n"
                                               "No more appointments can be created today."});
    QCOMPARE(describe(snapshot(x.t.data.path()), before), QString());
    QCOMPARE(x.t.data.bytes(appointmentFile(x.key(32767))), onFile);
    // The refusal keeps the form open.
    QCOMPARE(x.t.app.activeForm(), &f);
}

// The window's place and size are restored at load and kept when the form is left.
void TestFrmCreate::layoutKeptUnderAppointmentKey() {
    // The layout is saved to separate settings, so the test does not touch the user's own stored
    // layout.
    UsePrivateSettings();
    QWidget saved;
    // The layout is stored for a widget of this object name under the appointment key, so a
    // stand-alone widget can seed it and read it back.
    saved.setObjectName("frmCreate");
    saved.setGeometry(40, 50, 1200, 760);
    LayoutStore::save(&saved, LayoutStore::kAppointment);

    Fixture x;
    // The form opens at the stored size.
    QCOMPARE(x.f->size(), QSize(1200, 760));
    x.f->resize(1150, 720);
    // Leaving the form through its menu stores its current size, which a fresh widget then reads
    // back.
    x.clickButton(frmCreate::MenuButton);
    QWidget restored;
    restored.setObjectName("frmCreate");
    LayoutStore::restore(&restored, LayoutStore::kAppointment);
    QCOMPARE(restored.size(), QSize(1150, 720));
}

// A right-click takes the current row from the grid, the blank row below the entries included
// (the next entry shows it again); a grid with one row below its headings is emptied instead.
// What the summary counts is what the grid still lists.
void TestFrmCreate::rightClickRemovesTheCurrentRow_data() {
    QTest::addColumn<QList<int>>("clicks"); // the rows right-clicked, one after the other
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("afterAnother"); // once "Inspection" is added
    QTest::addColumn<QString>("cost");             // the summary then
    // Rotate Tires on row 1 goes, and with Inspection added the cost is $40 + $20 = $60.
    QTest::newRow("a service") << QList<int>{1} << QStringList{"Oil Change", ""}
                               << QStringList{"Oil Change", "Inspection", ""} << "$60.00";
    // Removing the blank row 3 leaves no blank row; the next add brings it back, and the cost is
    // $15 + $40 + $20 = $75.
    QTest::newRow("the blank row") << QList<int>{3} << QStringList{"Rotate Tires", "Oil Change"}
                                   << QStringList{"Rotate Tires", "Oil Change", "Inspection", ""} << "$75.00";
    // The blank row goes, then Oil Change: Rotate Tires + Inspection = $35.
    QTest::newRow("the blank row, then the last service")
        << QList<int>{3, 2} << QStringList{"Rotate Tires"} << QStringList{"Rotate Tires", "Inspection", ""}
        << "$35.00";
    // The grid is emptied to a single blank row, so only Inspection is counted: $20.
    QTest::newRow("down to one row, then that row")
        << QList<int>{3, 2, 1} << QStringList{""} << QStringList{"Inspection", ""} << "$20.00";
}

void TestFrmCreate::rightClickRemovesTheCurrentRow() {
    QFETCH(QList<int>, clicks);
    Fixture x;
    frmCreate& f = *x.f;
    FlexGrid* services = control<FlexGrid>(f, "fgServices");
    x.addServices({"Rotate Tires"});
    x.addServices({"Oil Change"});
    // Each right click works on the grid as the previous one left it.
    for (int row : clicks) {
        x.rightClickRow(services, row);
    }
    QTEST(x.column(services, 0), "shown");
    x.addServices({"Inspection"});
    QTEST(x.column(services, 0), "afterAnother");
    x.clickButton(frmCreate::CreateAppointmentButton);
    QTEST(control<QLabel>(f, "lblCost")->text(), "cost");
}

// Builds the application object these widgets need and runs each private slot in turn.
QTEST_MAIN(TestFrmCreate)
#include "tst_frmcreate.moc"
