// The invoice form: the handed-over appointment, the number, the panels, totals, terms and
// pre-payment, through the real forms offscreen.
#include "Controls.h"
#include "FormByHand.h"
#include "Keyboard.h"
#include "MenuClicks.h"
#include "Mouse.h"
#include "OpenRoutine.h"
#include "RecordedJobs.h"
#include "SampleCustomer.h"
#include "TestApp.h"
#include "invoicing/CompletedInvoice.h"
#include "invoicing/LedgerRecords.h"
#include "state/DataFolder.h"

#include "catalogue/CatalogueRecords.h"
#include "catalogue/forms/frmServices.h"
#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/ServiceAreaFile.h"
#include "customers/forms/frmNewCustomer.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/FlexGrid.h"
#include "platform/QtServices.h"
#include "platform/UpDown.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/forms/InvoiceHandOver.h"
#include "scheduling/forms/frmCreate.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"
#include "state/MainMenu.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace scheduling;

namespace {

// The appointment key every hand-over uses unless told otherwise; it names the appointment's
// files, and the part after " - " goes into the record.
const QString kKey = "3 - 31-1";

// The customer written into each handed-over appointment; printFlows copies it and changes only
// the account number.
scheduling::AppointmentCustomer customer() {
    scheduling::AppointmentCustomer c;
    c.AcctNo = "1001";
    c.CustomerName = "Acme Garage";
    c.Address = "12 Elm St";
    c.City = "Springfield";
    c.St = "IL";
    c.Zip = "62704";
    c.Telephone = "(555)123-4567";
    return c;
}

// Service areas and a services catalogue, then the start-up.
void start(TestApp& t) {
    // Three areas; an appointment's point of service is shown against this list, and
    // pointOfServiceOutsideTheList hands over 7, past all three, so the form picks no area.
    serviceareafile::write(t.data.store(), {"North", "South", "East"});
    catalogfiles::write<ServiceRecord>(t.data.store(), {{"Rotate Tires", "$15.00", 3}});
    // A failed check returns from this helper only; the test that called it goes on, already
    // marked failed.
    QVERIFY(t.start());
}

// An appointment on file, handed over to the invoice form.
void handOver(TestApp& t, const QList<ServiceLine>& services, const QList<SoldItemLine>& items,
              int pointOfService = 3, const QString& key = kKey,
              const scheduling::AppointmentCustomer& who = customer()) {
    // For kKey the part after " - " is "31-1"; the whole key replaces the record's number next,
    // since the files are named after it.
    AppointmentRecord rec =
        NewAppointmentRecord(true, QDate(2024, 2, 1), pointOfService, key.section(" - ", 1), 6, 9, who, "");
    rec.ApptNo = key;
    // The three folders are made before anything is written into them.
    t.data.mkdir("/Appointments");
    t.data.mkdir("/Services");
    t.data.mkdir("/SoldItems");
    WriteAppointmentFile(t.data.store(), rec);
    WriteServicesFile(t.data.store(), key, services);
    WriteSoldItemsFile(t.data.store(), key, items);
    // The hand-over file is written last; show() then finds the appointment, its services and its
    // sold items all in place.
    WriteHandOverFile(t.data.store(), key);
}

// Show() runs the form's activation, which reads the hand-over; the same form object comes back
// each time, so a second show() reloads it.
frmInvoice& show(TestApp& t) {
    auto& f = t.app.form<frmInvoice>();
    f.Show();
    return f;
}

// Row 0 of the grid holds the headings, so invoice lines start at row 1.
QStringList row(const frmInvoice& f, int r) {
    return control<FlexGrid>(f, "fgInvoice")->rowTexts(r);
}

// 4000 cents by default, the $40.00 that startWithCatalogue lists for the same service.
QList<ServiceLine> oneService(int cents = 4000) {
    return {{"Oil Change", Money::fromCents(cents), 6}};
}

// A catalogue with services, three inventoried items of two categories, custom items and labor.
void startWithCatalogue(TestApp& t,
                        const LaborRates& labor = {
                            {{"General Labor", "$40.00"}, {"", "$0.00"}, {"Painting", "$30.00"}}}) {
    // Bulb and Wiper Blade lie in two categories; Fuse copies Wiper Blade, so Parts holds two
    // items and Lights one.
    serviceareafile::write(t.data.store(), {"North", "South", "East"});
    catalogfiles::write<ServiceRecord>(t.data.store(),
                                       {{"Oil Change", "$40.00", 6}, {"Rotate Tires", "$15.00", 3}});
    InventoriedItemRecord wiper, bulb;
    wiper.Description = "Wiper Blade";
    wiper.Category = "Parts";
    wiper.Price = Money::fromCents(250);
    // Wiper Blade: $2.50, or $2.00 each from 10 units when volume pricing is on.
    wiper.DiscountPrice = Money::fromCents(200);
    wiper.DiscountQty = 10;
    bulb.Description = "Bulb";
    bulb.Category = "Lights";
    bulb.Price = Money::fromCents(500);
    bulb.DiscountPrice = Money::fromCents(400);
    // A discount quantity of 0: Bulb has no volume price, so 50 units cost 50 × $5.00 = $250.00.
    bulb.DiscountQty = 0;
    InventoriedItemRecord fuse = wiper;
    fuse.Description = "Fuse";
    fuse.Price = Money::fromCents(150);
    // Fuse: $1.50, or $1.00 each from 5 units, the price it takes under the Parts filter.
    fuse.DiscountPrice = Money::fromCents(100);
    fuse.DiscountQty = 5;
    // Written in this order: the unfiltered list offers Bulb, Wiper Blade, Fuse, so entry 1 is
    // Wiper Blade; filtered by Parts it offers Wiper Blade, Fuse.
    catalogfiles::write<InventoriedItemRecord>(t.data.store(), {bulb, wiper, fuse});
    CustomItemRecord mat, cover;
    mat.Description = "Mat";
    mat.Price = Money::fromCents(1000);
    mat.DiscountPrice = Money::fromCents(800);
    // Mat: $10.00, or $8.00 each from 2 units; Cover has no volume price, and being sorted ahead
    // of Mat it is the custom list's first entry.
    mat.DiscountQty = 2;
    cover.Description = "Cover";
    cover.Price = Money::fromCents(2000);
    catalogfiles::write<CustomItemRecord>(t.data.store(), {mat, cover});
    // The middle labor category has no heading, so its row is hidden on the labor panel while
    // General Labor and Painting show.
    laborfile::save(t.data.store(), labor);
    QVERIFY(t.start());
}

// Picks entry `index` of a list box from its open list.
bool pick(QComboBox* box, int index) {
    // The entry is picked by its text, as the user picks it from the open list, not by setting the
    // index.
    return keyboard::chooseInCombo(box, box->itemText(index));
}

// The instruction panel shown (frmInvoice::InstructionPanel); -1 for none.
int shownInstructions(const frmInvoice& f) {
    // The panels are named "fraInstructions(n)": for "fraInstructions(2)", section gives "2)" and
    // chopped(1) "2"; the first panel not hidden is the answer.
    for (QGroupBox* panel : controls<QGroupBox>(f, "fraInstructions"))
        if (!panel->isHidden()) return panel->objectName().section('(', 1).chopped(1).toInt();
    return -1;
}

// A click of the mouse on a cell of the line grid (rows from 1), scrolled into view first: the
// cell becomes the current one, and the grid takes the focus.
using mouse::clickCell;

// Line `row` deleted as the user does it: a right-click on it opens the popup, whose "Delete
// Item" asks; the question is answered `yes`.
void deleteLine(TestApp& t, frmInvoice& f, int row, bool yes) {
    FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
    QMenu* popup = control<QMenu>(f, "mnupopup");
    // The left click makes the row current and the right click then opens the popup for that
    // current row.
    QVERIFY(clickCell(grid, row, 1));
    QVERIFY(clickCell(grid, row, 1, Qt::RightButton));
    QTRY_VERIFY(popup->isVisible());
    // The answer is queued before the menu item is chosen, since the prompter takes it from the
    // queue the moment the question is asked.
    t.prompter.answers.enqueue(yes);
    QVERIFY(mouse::chooseInMenu(popup, control<QAction>(f, "mnuDeleteItem")));
    QTRY_VERIFY(!popup->isVisible());
    // The offscreen platform gives the focus back to no control once the popup is gone: the
    // user's next click on the grid does.
    if (!QApplication::focusWidget()) {
        // Only when no control has the focus: the window is made active again and the grid
        // clicked, as the user would, so that later key presses reach the form.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(clickCell(grid, row, 1));
    }
}

// A category of the inventoried items' panel clicked with the mouse.
void clickCategory(frmInvoice& f, const QString& category) {
    QListWidget* list = control<QListWidget>(f, "lstCategories");
    // value(0) gives a null item when the category is not listed, which QVERIFY2 reports by name.
    QListWidgetItem* item = list->findItems(category, Qt::MatchExactly).value(0);
    QVERIFY2(item, qPrintable(category));
    QVERIFY(mouse::clickEntry(list, list->row(item)));
}

// Hours typed into a labor box, over what it holds, and the box left with Tab.
void typeHours(frmInvoice& f, int i, const QString& hours) {
    // Box i of the labor boxes: one per labor category, in the catalogue's order.
    QLineEdit* box = control<QLineEdit>(f, "txtHours", i);
    QVERIFY(keyboard::tabTo(box));
    QTest::keyClick(box, Qt::Key_End);
    // At most twenty Backspaces, so a box that stops taking them cannot keep the loop running.
    for (int n = 0; n < 20 && !box->text().isEmpty(); ++n)
        QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, hours);
    // Tab is what leaves the box; the last check makes sure the box let the focus go and did not
    // call it back.
    QVERIFY(keyboard::press(Qt::Key_Tab));
    QVERIFY(QApplication::focusWidget() != box);
}

// Whether a control is laid out where a click reaches it, once the panel just shown has its
// place.
bool inSight(QWidget* control) {
    // qWaitFor polls until the region is not empty or its time runs out, giving a panel just shown
    // time to be laid out.
    return QTest::qWaitFor([control] { return !control->visibleRegion().isEmpty(); });
}

// A left click on a button; false when the button cannot be reached or the click does not
// press it.
[[nodiscard]] bool clickButton(QAbstractButton* button) {
    // Exactly one clicked signal: none means the click missed or the button was off, two would
    // mean it was pressed twice.
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    return mouse::press(button) && clicked.count() == 1;
}

void finalize(frmInvoice& f) {
    // Finalize is one button of the cmdInvoice array; the tests use it to compute the taxes and
    // turn printing on.
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::FinalizeButton)));
}

// Opens a line panel (frmInvoice::LineList) from the "Add to Invoice" menu, laid out where a
// click reaches its boxes.
bool openLines(frmInvoice& f, int panel) {
    // The array is indexed by the panel, so services, items and custom items must be panels 0, 1
    // and 2 in that order; the wait is on the panel's own description box.
    static const char* const entries[] = {"mnuServices", "mnuItems", "mnuCItems"};
    return mouse::chooseAction(control<QAction>(f, entries[panel])) &&
           inSight(control<QComboBox>(f, "cboDescription", panel));
}

// The line panel (frmInvoice::LineList) whose post button is `post` (frmInvoice::PostKind).
int linesOf(int post) {
    // Any post kind other than services or items maps to the custom items' panel.
    return post == frmInvoice::ServicesPost ? frmInvoice::ServicesList
           : post == frmInvoice::ItemsPost  ? frmInvoice::ItemsList
                                            : frmInvoice::CustomItemsList;
}

// The additional charge box, once its panel is laid out where a click reaches it.
QLineEdit* chargeBox(frmInvoice& f) {
    QLineEdit* box = control<QLineEdit>(f, "txtMisc");
    // Only a warning: the box is returned all the same, and a click that cannot reach it fails
    // later where it is used.
    if (!inSight(box)) qWarning() << "The additional charge box is not in sight";
    return box;
}

// A button pressed from the keyboard: Tab to it (which scrolls it into view), then Space.
void pressButton(QAbstractButton* button) {
    // Tab moves the focus through the form until the button has it, which scrolls it into view;
    // Space then presses whatever button has the focus.
    QVERIFY2(keyboard::tabTo(button), qPrintable(button->objectName()));
    QVERIFY(keyboard::press(Qt::Key_Space));
}

void clickLabor(frmInvoice& f, int i) {
    // i picks the button of the labor panel: the tests press Tabulate, then Post to Invoice.
    pressButton(control<QPushButton>(f, "cmdLabor", i));
}

// Entry `entry` of the services list posted as the user posts it: the panel opened from the
// menu, the entry picked, "Post to Invoice" clicked.
void postService(frmInvoice& f, int entry) {
    // The panel is opened from the menu first, since the description box can be picked only once
    // it is in sight.
    QVERIFY(openLines(f, frmInvoice::ServicesList));
    QVERIFY(pick(control<QComboBox>(f, "cboDescription", frmInvoice::ServicesList), entry));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPost", frmInvoice::ServicesPost)));
}

// Hours of the first labor category posted as the user posts them: typed, tabulated, posted.
void postLabor(frmInvoice& f, const QString& hours) {
    // Typed, tabulated, posted: Tabulate alone adds no line (laborLines checks this), so the post
    // is needed.
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuLabor")));
    typeHours(f, 0, hours);
    clickLabor(f, frmInvoice::TabulateButton);
    clickLabor(f, frmInvoice::PostLaborButton);
}

// A day chosen in the service-date picker's calendar: opened, moved by the keys, taken by Enter.
void pickDay(frmInvoice& f, const QList<Qt::Key>& moves) {
    auto* picker = control<QDateEdit>(f, "DTPicker1");
    // Six pixels in from the right edge, halfway down, where the drop-down button lies; a click
    // elsewhere would put the cursor in the date's text.
    QVERIFY(mouse::click(picker, QPoint(picker->width() - 6, picker->height() / 2))); // its drop-down button
    QCalendarWidget* calendar = picker->calendarWidget();
    QTRY_VERIFY(calendar->isVisible());
    // Each key moves the calendar's day from the date the picker shows: Left one day back, Right
    // one day on.
    for (Qt::Key key : moves)
        QVERIFY(keyboard::press(key));
    QVERIFY(keyboard::press(Qt::Key_Return));
    // Return takes the day and shuts the calendar; the wait lets the form act on the new date
    // before the test reads the grid.
    QTRY_VERIFY(!calendar->isVisible());
}

} // namespace

// Each private slot is one test, run on the real forms offscreen; a slot ending in _data gives the
// rows of the slot of the same name.
class TestFrmInvoice : public QObject {
    Q_OBJECT
  private slots:
    void roadFromAppointmentForm();
    void roadToPrintedInvoice_data();
    void roadToPrintedInvoice();
    void printFlows_data();
    void printFlows();
    void postingFailureSaysWhatWasSaved_data();
    void postingFailureSaysWhatWasSaved();
    void appointmentsThatCannotBeWritten();
    void taxBoxesByLineKind_data();
    void taxBoxesByLineKind();
    void activatingTwiceGivesTheSameInvoice();
    void pointOfServiceOutsideTheList();
    void tooManyLinesLoadAHundred();
    void refusesWhatIsNoAppointment_data();
    void refusesWhatIsNoAppointment();
    void unreadableHandOver_data();
    void unreadableHandOver();
    void buttonsUnderTheGridTakeTheKeyboard();
    void numberAndReload();
    void numberBoxRefusals();
    void continueChecksTheNumber();
    void clearing_data();
    void clearing();
    void terms_data();
    void terms();
    void totalsOnTheForm();
    void changesAfterFinalizeNeedFinalizeAgain_data();
    void changesAfterFinalizeNeedFinalizeAgain();
    void everyChangeAfterFinalize_data();
    void everyChangeAfterFinalize();
    void additionalCharge();
    void prepayment();
    void prepaidRefusals_data();
    void prepaidRefusals();
    void paymentAsTheFrameHoldsIt_data();
    void paymentAsTheFrameHoldsIt();
    void paperPrompt();
    void linePosts_data();
    void linePosts();
    void volumePricing_data();
    void volumePricing();
    void postRefusals();
    void categoriesByKeys_data();
    void categoriesByKeys();
    void limitOfAHundredLines();
    void labor();
    void laborLines_data();
    void laborLines();
    void editingCells_data();
    void editingCells();
    void deleteMoveToggleDate();
    void erasedUnitsGoWithTheLine();
    void deleteThroughThePopup();
    void typeAhead();
    void roadToFinalize();
};

// A customer booked on the appointment form with a service and two sold items, handed over
// to the invoice form.
void roadToInvoice(TestApp& t) {
    // The start-up data of the road: three areas, one taxed service and one $1,250.00 filter at
    // 125000 cents, a customer on file and the slip counter.
    serviceareafile::write(t.data.store(), {"North", "South", "East"});
    catalogfiles::write<ServiceRecord>(t.data.store(), {{"Oil Change", "$40.00", 6}});
    InventoriedItemRecord filter;
    filter.Description = "Air Filter, large";
    filter.Category = "Parts";
    filter.Price = Money::fromCents(125000);
    catalogfiles::write<InventoriedItemRecord>(t.data.store(), {filter});
    CustomerRecord c = acmeGarage();
    t.data.put(CustomerRecord::kFile, c.encode());
    t.data.put("/SlipCounter.txt", "\"30\",7\r\n");
    QVERIFY(t.start());
    t.app.data().settings().setWorkWeek(5);
    // Services taxed, sales items not: on the invoice the oil change is taxed and the filter is
    // not.
    QVERIFY(byhand::tick(t.app.form<frmSetup>(), "ckServices", true));
    QVERIFY(byhand::tick(t.app.form<frmSetup>(), "ckSalesItems", false));

    QVERIFY(openRoutine(t.app, mainmenu::kCreateAppointment));
    auto& customers = t.app.form<frmNewCustomer>();
    QComboBox* areas = control<QComboBox>(customers, "cboAssignments");
    // Area index 2, the third area, "East"; the appointment's key then begins with 3, as kKey
    // does.
    QVERIFY(keyboard::chooseInCombo(areas, areas->itemText(2)));
    QVERIFY(clickButton(control<QPushButton>(customers, "cmdCustomer", frmNewCustomer::StartRoutineButton)));
    auto& create = t.app.form<frmCreate>();
    QListWidget* services = control<QListWidget>(create, "lstServices");
    QVERIFY(mouse::clickTick(services, services->item(0)->text()));
    QVERIFY(clickButton(control<QPushButton>(create, "cmdService", frmCreate::AddServiceButton)));
    QVERIFY(mouse::clickEntry(control<QListWidget>(create, "lstCategories"), 0));
    QComboBox* items = control<QComboBox>(create, "cboItems");
    QVERIFY(keyboard::chooseInCombo(items, items->itemText(0)));
    // Two filters at $1,250.00: the invoice line's extension is $2,500.00.
    QTest::keyClicks(control<QLineEdit>(create, "txtQuantity"), "2");
    QVERIFY(clickButton(control<QPushButton>(create, "cmdService", frmCreate::AddItemButton)));
    QVERIFY(clickButton(control<QPushButton>(create, "cmdService", frmCreate::CreateAppointmentButton)));
    // A day forward before showing the day: the appointment lands on 2/1/2024, the date the
    // service line carries on the invoice.
    QVERIFY(clickButton(control<QPushButton>(create, "cmdDay", frmCreate::DayForwardButton)));
    QVERIFY(clickButton(control<QPushButton>(create, "cmdService", frmCreate::ShowDayButton)));
    FlexGrid* daySchedule = control<FlexGrid>(create, "fgDaySchedule");
    QVERIFY(mouse::clickCell(daySchedule, 9, 1));
    // With the box ticked, scheduling hands the appointment over to the invoice form, which is
    // active when the helper returns.
    QVERIFY(mouse::tick(control<QCheckBox>(create, "ckPrintInvoice")));
    QVERIFY(clickButton(control<QPushButton>(create, "cmdService", frmCreate::ScheduleButton)));
}

// The invoice form as the road from the appointment form leaves it: customer labels, area, lines,
// totals and the number on the setup panel.
void TestFrmInvoice::roadFromAppointmentForm() {
    TestApp t;
    roadToInvoice(t);
    auto& f = t.app.form<frmInvoice>();
    QCOMPARE(t.app.activeForm(), &f);
    QCOMPARE(f.windowTitle(), QString("Invoice Creation"));
    QVERIFY(t.prompter.shown.isEmpty());
    // The account number is shown padded with blanks to its field.
    QCOMPARE(control<QLabel>(f, "lblAcctNo")->text(), QString("1001                "));
    QCOMPARE(control<QLabel>(f, "lblAcct")->text(), QString("1001                "));
    QStringList labels;
    for (QLabel* l : controls<QLabel>(f, "lblCustomer"))
        labels << l->text();
    // Thirteen labels: two sets of name, address, an empty line, city, state and zip, then the
    // telephone.
    QCOMPARE(labels, QStringList({"Acme Garage", "12 Elm St", "", "Springfield", "IL", "62704", "Acme Garage",
                                  "12 Elm St", "", "Springfield", "IL", "62704", "(555)123-4567"}));
    QCOMPARE(control<QLineEdit>(f, "txtAppointment")->text(), kKey);
    QCOMPARE(control<QComboBox>(f, "cboAssignments")->currentIndex(), 2);
    QCOMPARE(f.document().associate(), QString("East"));
    QCOMPARE(f.LineCount(), 2);
    FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
    // A heading row and a hundred line rows, whatever the number of lines.
    QCOMPARE(grid->Rows(), 101);
    QCOMPARE(row(f, 1), QStringList({"1", "Oil Change", "2/1/2024", "$40.00", "$40.00", "True"}));
    QCOMPARE(row(f, 2), QStringList({"2", "Air Filter, large", "", "$1,250.00", "$2,500.00", "False"}));
    QCOMPARE(row(f, 3), QStringList({"", "", "", "", "", ""}));
    // $40.00 + $2,500.00 = $2,540.00, but only the taxed service counts toward the taxable total.
    QCOMPARE(control<QLineEdit>(f, "txtTotal")->text(), QString("$2,540.00"));
    QCOMPARE(f.document().summary().Total, Money::fromCents(254000));
    QCOMPARE(f.document().totals().TaxableTotal, Money::fromCents(4000));
    // No number file was written, so the form shows 20240001 and puts it into the file at once.
    QCOMPARE(control<QLineEdit>(f, "txtInvoiceNo")->text(), QString("20240001"));
    QCOMPARE(t.data.bytes("/VNInvoiceNo.txt"), QByteArray("20240001\r\n"));
    QVERIFY(!control<QGroupBox>(f, "fraSetup")->isHidden());
    QCOMPARE(shownInstructions(f), int(frmInvoice::SetupInstructions));
    QVERIFY(!control<QPushButton>(f, "cmdInvoiceContinue")->isEnabled());
    QCOMPARE(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)->text(),
             QString("Continue......"));
    QVERIFY(!control<QLabel>(f, "lblInvoiceNo")->isHidden());
    QCOMPARE(control<QLabel>(f, "lblInvoiceNo")->text(), QString("Next Invoice No ->"));
    QCOMPARE(grid->TextMatrix(0, 0), QString(" Quantity "));
    QCOMPARE(grid->TextMatrix(0, 1), QString("Item Description") + QString(33, ' '));
    QCOMPARE(grid->TextMatrix(0, 3), QString("Unit Price     "));
    QCOMPARE(grid->TextMatrix(0, 4), QString("Extension    "));
    QCOMPARE(grid->ColAlignment(3), 7);
}

void TestFrmInvoice::taxBoxesByLineKind_data() {
    QTest::addColumn<bool>("services");
    QTest::addColumn<bool>("items");
    QTest::newRow("neither") << false << false;
    QTest::newRow("services only") << true << false;
    QTest::newRow("items only") << false << true;
    QTest::newRow("both") << true << true;
}

void TestFrmInvoice::taxBoxesByLineKind() {
    QFETCH(bool, services);
    QFETCH(bool, items);
    TestApp t;
    start(t);
    frmSetup& setup = t.app.form<frmSetup>();
    QVERIFY(byhand::tick(setup, "ckServices", services));
    QVERIFY(byhand::tick(setup, "ckSalesItems", items));
    // Labor's box is set against the services' box, so a line flag taken from the wrong setting
    // would show.
    QVERIFY(byhand::tick(setup, "ckLabor", !services)); // other kinds' boxes play no part
    // The price comes without a dollar sign; the line shows $2.50 and 3 × $2.50 = $7.50.
    handOver(t, oneService(), {{"3", "Wiper", "2.50"}});
    auto& f = show(t);
    QCOMPARE(control<FlexGrid>(f, "fgInvoice")->TextMatrix(1, 5), QString(services ? "True" : "False"));
    QCOMPARE(row(f, 2), QStringList({"3", "Wiper", "", "$2.50", "$7.50", items ? "True" : "False"}));
    // For "both": 4000 + 750 = 4750 cents taxable; each kind counts only when its box is ticked.
    QCOMPARE(f.document().totals().TaxableTotal, Money::fromCents((services ? 4000 : 0) + (items ? 750 : 0)));
}

void TestFrmInvoice::activatingTwiceGivesTheSameInvoice() {
    TestApp t;
    start(t);
    handOver(t, oneService(), {{"1", "Wiper", "$2.50"}});
    auto& f = show(t);
    // The two handed-over rows, kept to compare after the reload.
    const QStringList first = row(f, 1) + row(f, 2);
    QTest::keyClicks(control<QLineEdit>(f, "txtReference"), "PO 77");
    // A posted service makes a third line, one the hand-over does not hold.
    postService(f, 0);
    QCOMPARE(f.LineCount(), 3);
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuSetup")));
    // The Menu button is on the setup panel, so that panel is opened first; it leaves the invoice
    // for the start-up form.
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::MenuButton)));
    QCOMPARE(t.app.activeForm(), &t.app.form<frmStartup>());
    // Showing the form again reloads the hand-over: the posted line goes, the two lines come back
    // as they were.
    show(t);
    QCOMPARE(row(f, 1) + row(f, 2), first);
    QCOMPARE(row(f, 3), QStringList({"", "", "", "", "", ""}));
    QCOMPARE(f.LineCount(), 2);
    QCOMPARE(control<QLineEdit>(f, "txtReference")->text(),
             QString("PO 77")); // an activation keeps the reference
    QCOMPARE(control<QLineEdit>(f, "txtInvoiceNo")->text(), QString("20240001"));
}

void TestFrmInvoice::pointOfServiceOutsideTheList() {
    TestApp t;
    start(t);
    // Point of service 7 with a key that begins with 7; the form picks no area and names no
    // associate, but the line loads.
    handOver(t, oneService(), {}, 7, "7 - 31-1");
    auto& f = show(t);
    QCOMPARE(control<QComboBox>(f, "cboAssignments")->currentIndex(), -1);
    QCOMPARE(f.document().associate(), QString());
    QCOMPARE(f.LineCount(), 1);
}

void TestFrmInvoice::tooManyLinesLoadAHundred() {
    TestApp t;
    start(t);
    QList<SoldItemLine> items;
    // 101 items, one more than the grid has line rows.
    for (int i = 1; i <= 101; ++i)
        items.append({"1", QString("Item %1").arg(i), "$1.00"});
    handOver(t, {}, items);
    auto& f = show(t);
    QCOMPARE(f.LineCount(), 100);
    QCOMPARE(control<FlexGrid>(f, "fgInvoice")->Rows(), 101);
    QCOMPARE(control<FlexGrid>(f, "fgInvoice")->TextMatrix(100, 1), QString("Item 100"));
    // The form loads the first hundred, keeps 101 rows, says the invoice is full once, and the
    // document refuses any line after that.
    QCOMPARE(t.prompter.texts(), QStringList{"The Invoice is full"});
    QVERIFY(!f.document().addLine({"1", "More", std::nullopt, "$1.00", "$1.00", "False"}));
}

void TestFrmInvoice::refusesWhatIsNoAppointment_data() {
    // An empty key removes the hand-over file and writes none in its place.
    QTest::addColumn<QString>("handOverKey"); // empty: no hand-over file
    QTest::addColumn<QString>("message");
    QTest::newRow("no hand-over file") << ""
                                       << "No Appointment has been handed over for an Invoice";
    QTest::newRow("missing appointment")
        << "3 - 31-9"
        << "Appointment 3 - 31-9 could not be found\nNo Invoice can be created";
    // A key that climbs out of the appointments folder and back in is not taken as a path: it is
    // quoted as given and not found.
    QTest::newRow("path-shaped key") << "../Appointments/3 - 31-1"
                                     << "Appointment ../Appointments/3 - 31-1 could not be found\n"
                                        "No Invoice can be created";
}

void TestFrmInvoice::refusesWhatIsNoAppointment() {
    QFETCH(QString, handOverKey);
    QFETCH(QString, message);
    TestApp t;
    start(t);
    handOver(t, oneService(), {{"1", "Wiper", "$2.50"}});
    auto& f = show(t);
    QCOMPARE(f.LineCount(), 2);
    // Menu leaves the form with its lines, so what follows shows the refusal clears them.
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::MenuButton)));
    // The next hand-over names no appointment: nothing of the last one stays.
    t.data.store().KillIfExists(kHandOverFile);
    if (!handOverKey.isEmpty()) WriteHandOverFile(t.data.store(), handOverKey);
    show(t);
    QCOMPARE(t.prompter.texts(), QStringList{message});
    QCOMPARE(t.app.activeForm(), &t.app.form<frmStartup>());
    // Lines, grid, customer labels, appointment record, totals and area all return to empty.
    QCOMPARE(f.LineCount(), 0);
    QCOMPARE(row(f, 1), QStringList({"", "", "", "", "", ""}));
    QCOMPARE(control<QLabel>(f, "lblCustomer", frmInvoice::ViewSoldToLabel)->text(), QString());
    QCOMPARE(control<QLabel>(f, "lblAcctNo")->text(), QString());
    QCOMPARE(f.appointment(), scheduling::AppointmentRecord());
    QCOMPARE(f.appointment().ApptNo, QString());
    QCOMPARE(f.document().summary().Total, Money());
    QCOMPARE(control<QComboBox>(f, "cboAssignments")->currentIndex(), -1);
}

void TestFrmInvoice::unreadableHandOver_data() {
    // Each path is turned into a folder, in turn.
    QTest::addColumn<QString>("unreadable"); // made a folder
    QTest::newRow("hand-over file") << "/FileToPrint.txt";
    QTest::newRow("appointment record") << "/Appointments/" + kKey + ".txt";
    QTest::newRow("services file") << "/Services/" + kKey + ".txt";
}

// A hand-over that cannot be read is told as a file error, once, and makes no invoice.
void TestFrmInvoice::unreadableHandOver() {
    QFETCH(QString, unreadable);
    TestApp t;
    start(t);
    handOver(t, oneService(), {});
    // A folder in the file's place, with a backup copy beside it: the store finds the file and
    // cannot read it.
    t.data.put(DataStore::backupName(unreadable), t.data.bytes(unreadable));
    QVERIFY(QFile::remove(t.data.path() + unreadable));
    t.data.mkdir(unreadable);
    // The beeps are counted before the form is shown, since the file error beeps once while the
    // form activates.
    const int beeps = t.beeper.count;
    auto& f = show(t);
    // One message, titled as a file error and naming the file that could not be read; the invoice
    // is not made and the start-up form stays.
    QCOMPARE(t.prompter.shown.size(), 1);
    QCOMPARE(t.prompter.shown[0].title, QString("File Error"));
    QVERIFY2(t.prompter.shown[0].text.contains(unreadable.section('/', -1)),
             qPrintable(t.prompter.shown[0].text));
    QCOMPARE(t.beeper.count, beeps + 1);
    QCOMPARE(t.app.activeForm(), &t.app.form<frmStartup>());
    QCOMPARE(f.LineCount(), 0);
    QCOMPARE(control<QLabel>(f, "lblCustomer", frmInvoice::ViewSoldToLabel)->text(), QString());
}

// Under the grid, Tab goes on through the date, ReDo and Continue.
void TestFrmInvoice::buttonsUnderTheGridTakeTheKeyboard() {
    TestApp t;
    start(t);
    handOver(t, oneService(), {});
    auto& f = show(t);
    // Continue goes from the setup panel to the creation view, where the date, ReDo and Continue
    // sit under the grid.
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
    QVERIFY(keyboard::activate(&f));
    QVERIFY(keyboard::tabTo(control<QPushButton>(f, "cmdResetDate")));
    QList<QWidget*> reached;
    QPushButton* continueToPrint = control<QPushButton>(f, "cmdPrint");
    // Six Tabs at most, stopping once Continue has the focus; every control reached is kept so
    // their order can be checked.
    for (int i = 0; i < 6 && !reached.contains(continueToPrint); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    QPushButton* redo = control<QPushButton>(f, "cmdRedo");
    QVERIFY(reached.contains(redo));
    QVERIFY(reached.contains(continueToPrint));
    QVERIFY(reached.indexOf(redo) < reached.indexOf(continueToPrint));
    // Each has a key of its own, too.
    for (QPushButton* b : {redo, continueToPrint}) {
        // An ampersand in the text marks the letter that presses the button with Alt.
        QVERIFY2(b->text().contains('&'), qPrintable(b->text()));
        QVERIFY(!b->accessibleName().isEmpty() || !b->text().isEmpty());
    }
}

void TestFrmInvoice::numberAndReload() {
    TestApp t;
    start(t);
    t.data.put("/VNInvoiceNo.txt", "20240457\r\n");
    handOver(t, oneService(), {});
    auto& f = show(t);
    QLineEdit* number = control<QLineEdit>(f, "txtInvoiceNo");
    // The number file's value is shown as it stands.
    QCOMPARE(number->text(), QString("20240457"));
    // Typed, not taken: Reload shows the loaded number.
    QVERIFY(keyboard::typeOver(number, "20245000"));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ReloadNumberButton)));
    QCOMPARE(number->text(), QString("20240457"));
    // Typed and taken by Continue: Reload shows the typed number.
    QVERIFY(keyboard::typeOver(number, "20245000"));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuSetup"))); // the number is on the setup panel
    QVERIFY(inSight(number));
    QVERIFY(keyboard::typeOver(number, "20249999"));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ReloadNumberButton)));
    QCOMPARE(number->text(), QString("20245000"));
    // Neither Reload nor Continue writes the number file; it still holds the loaded number.
    QCOMPARE(t.data.bytes("/VNInvoiceNo.txt"), QByteArray("20240457\r\n"));
}

void TestFrmInvoice::numberBoxRefusals() {
    TestApp t;
    start(t);
    handOver(t, oneService(), {});
    auto& f = show(t);
    QLineEdit* box = control<QLineEdit>(f, "txtInvoiceNo");
    // Pasted text that is no whole number is refused whole, behind what the box holds or over it.
    const auto paste = [](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        return keyboard::press(Qt::Key_V, Qt::ControlModifier);
    };
    // A path, a decimal, a number too long for the field and 2147483647: each is refused after "4"
    // and again typed over a selected "4".
    for (const QString pasted : {"12/../3", "20240001.5", "99999999999", "2147483647"}) {
        QVERIFY(keyboard::typeOver(box, "4"));
        QCOMPARE(box->text(), QString("4"));
        // mid(1) drops the first character, so "12/../3" arrives after "4" as "42/../3"; the box
        // keeps "4".
        QVERIFY(paste(pasted.mid(1)));
        QCOMPARE(box->text(), QString("4"));
        // Ctrl+A selects the "4", so the second paste would replace it whole; it is refused too.
        QVERIFY(keyboard::press(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(paste(pasted));
        QCOMPARE(box->text(), QString("4"));
    }
    QVERIFY(t.prompter.shown.isEmpty());
    QVERIFY(keyboard::typeOver(box, ""));
    // On an empty box, "0." leaves it empty and brings one message for the point.
    QTest::keyClicks(box, "0.");
    QCOMPARE(box->text(), QString());
    QCOMPARE(t.prompter.texts(), QStringList{"This character, (.) is invalid for this field"});
    QCOMPARE(t.prompter.shown.last().title, QString("Invalid Key entry"));
    // Once the box holds digits, the point, the letter and the slash are dropped without a
    // message: "12.5a/3" leaves "1253".
    QTest::keyClicks(box, "12.5a/3");
    QCOMPARE(box->text(), QString("1253"));
    QCOMPARE(t.prompter.shown.size(), 1); // once the box holds a number, no message
    // Left empty: a message and the focus back.
    QVERIFY(keyboard::typeOver(box, ""));
    // Clicking the reference box leaves the number box, which checks that it is not empty.
    QVERIFY(mouse::click(control<QLineEdit>(f, "txtReference")));
    QCOMPARE(t.prompter.texts().last(), QString("Enter an Invoice Number"));
    QCOMPARE(QApplication::focusWidget(), box);
}

void TestFrmInvoice::continueChecksTheNumber() {
    TestApp t;
    start(t);
    handOver(t, oneService(), {});
    // A completed invoice filed under 20240001 marks that number as posted.
    t.data.put("/CompletedInvoices/20240001.txt", "posted\r\n");
    auto& f = show(t);
    QPushButton* continueToLines = control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton);
    QVERIFY(clickButton(continueToLines));
    QCOMPARE(t.prompter.texts(),
             QStringList{"Invoice No 20240001 has already been Posted\nEnter a different Invoice Number"});
    QGroupBox* setupPanel = control<QGroupBox>(f, "fraSetup");
    QVERIFY(!setupPanel->isHidden());
    // The reference box stays empty until a Continue is taken.
    QVERIFY(control<QLineEdit>(f, "txtReference")->text().isEmpty());
    // An empty number stays on the setup panel.
    QVERIFY(keyboard::typeOver(control<QLineEdit>(f, "txtInvoiceNo"), ""));
    // The click leaves the box, which asks for a number first; then Continue refuses.
    QVERIFY(clickButton(continueToLines));
    // mid(1) skips the "already been Posted" message from the first Continue.
    QCOMPARE(t.prompter.texts().mid(1),
             QStringList({"Enter an Invoice Number", "You have not entered an Invoice Number"}));
    QVERIFY(!setupPanel->isHidden());
    QCOMPARE(shownInstructions(f), int(frmInvoice::SetupInstructions));
    QPushButton* continueToPrint = control<QPushButton>(f, "cmdPrint");
    QVERIFY(continueToPrint->isHidden());
    // A free number goes on to the creation view with the default reference.
    QTest::keyClicks(control<QLineEdit>(f, "txtInvoiceNo"), "20240002");
    QVERIFY(clickButton(continueToLines));
    QVERIFY(setupPanel->isHidden());
    QCOMPARE(shownInstructions(f), int(frmInvoice::InvoiceInstructions));
    // A taken Continue fills the reference with "Prepared " and the day the tests run at.
    QCOMPARE(control<QLineEdit>(f, "txtReference")->text(), QString("Prepared 1/31/2024"));
    QVERIFY(!continueToPrint->isHidden());
    QVERIFY(continueToPrint->isEnabled());
}

void TestFrmInvoice::clearing_data() {
    // The action to take after finalizing, and which parts it should keep: lines, number,
    // reference, and whether the start-up menu shows.
    QTest::addColumn<int>("action"); // 0 ReDo, 1 Menu, 2 Return to Menu
    QTest::addColumn<bool>("linesKept");
    QTest::addColumn<bool>("numberKept");
    QTest::addColumn<bool>("referenceKept");
    QTest::addColumn<bool>("menuShown");
    QTest::newRow("ReDo") << 0 << false << true << false << false;
    QTest::newRow("Menu") << 1 << true << true << true << true;
    QTest::newRow("Return to Menu") << 2 << false << false << false << true;
}

void TestFrmInvoice::clearing() {
    QFETCH(int, action);
    QFETCH(bool, linesKept);
    QFETCH(bool, numberKept);
    QFETCH(bool, referenceKept);
    QFETCH(bool, menuShown);
    TestApp t;
    start(t);
    // The second tax applies by the settings; the form's box is then unticked, so a reset from the
    // settings can be seen.
    QVERIFY(byhand::tick(t.app.form<frmSetup>(), "ckApply2ndTax", true));
    handOver(t, oneService(), {});
    auto& f = show(t);
    QVERIFY(mouse::tick(control<QCheckBox>(f, "ck2ndTax"), false));
    QVERIFY(mouse::tick(control<QCheckBox>(f, "ckExempt")));
    QVERIFY(keyboard::typeOver(control<QLineEdit>(f, "txtReference"), "PO 77"));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPrint")));
    // A $5.00 charge and a typed date, so each clearing can be seen putting them back or keeping
    // them.
    QVERIFY(keyboard::typeOver(chargeBox(f), "$5.00"));
    QVERIFY(keyboard::press(Qt::Key_Tab));
    finalize(f);
    QVERIFY(keyboard::typeOver(control<QDateEdit>(f, "DTPicker1"), "1/2/2024"));
    QVERIFY(keyboard::press(Qt::Key_Tab));
    QCOMPARE(control<QDateEdit>(f, "DTPicker1")->date(), QDate(2024, 1, 2));
    // The charge is not part of the lines' total: $40.00 for the one service.
    QCOMPARE(control<QLineEdit>(f, "txtTotal")->text(), QString("$40.00"));

    if (action == 0) QVERIFY(clickButton(control<QPushButton>(f, "cmdRedo")));
    if (action == 1) {
        QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuSetup")));
        QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::MenuButton)));
    }
    if (action == 2) QVERIFY(clickButton(control<QPushButton>(f, "cmdExit")));

    QCOMPARE(f.LineCount(), linesKept ? 1 : 0);
    QCOMPARE(control<FlexGrid>(f, "fgInvoice")->TextMatrix(1, 1).isEmpty(), !linesKept);
    QCOMPARE(control<QLineEdit>(f, "txtInvoiceNo")->text(), numberKept ? QString("20240001") : QString());
    QCOMPARE(control<QLineEdit>(f, "txtReference")->text(), referenceKept ? QString("PO 77") : QString());
    QCOMPARE(control<QLineEdit>(f, "txtMisc")->text(), linesKept ? QString("$5.00") : QString("$0.00"));
    QCOMPARE(control<QLineEdit>(f, "txtTotal")->text(), linesKept ? QString("$40.00") : QString("$0.00"));
    // Cleared, the picker goes back to 1/31/2024, the day the tests run at.
    QCOMPARE(control<QDateEdit>(f, "DTPicker1")->date(), linesKept ? QDate(2024, 1, 2) : QDate(2024, 1, 31));
    QCOMPARE(t.app.activeForm() == &t.app.form<frmStartup>(), menuShown);
    QVERIFY(control<QCheckBox>(f, "ckExempt")->isChecked()); // options last until the print step ends
    QCOMPARE(control<QCheckBox>(f, "ck2ndTax")->isChecked(), action == 0); // ReDo resets it from the settings
    if (action == 0) QVERIFY(control<QGroupBox>(f, "fraPrintReady")->isHidden());
}

void TestFrmInvoice::terms_data() {
    // "-" writes no terms file at all.
    QTest::addColumn<QByteArray>("file"); // "-" for none
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no file") << QByteArray("-") << 0 << "Payment due in Full upon Receipt";
    // Only text that matches an entry, leading blank and all, selects it: without the blank the
    // same words show as typed text, index -1.
    QTest::newRow("entry 10 with its blank")
        << QByteArray(" A Discount has been Applied\r\n") << 10 << " A Discount has been Applied";
    QTest::newRow("without the blank is typed text")
        << QByteArray("A Discount has been Applied\r\n") << -1 << "A Discount has been Applied";
    // Only the file's first line is used.
    QTest::newRow("custom text") << QByteArray("Net 45, no discount\r\nsecond line\r\n") << -1
                                 << "Net 45, no discount";
}

void TestFrmInvoice::terms() {
    QFETCH(QByteArray, file);
    QFETCH(int, index);
    QFETCH(QString, shown);
    TestApp t;
    start(t);
    if (file != "-") t.data.put("/StatementTerms.txt", file);
    handOver(t, oneService(), {});
    auto& f = show(t);
    QComboBox* termsBox = control<QComboBox>(f, "cboTerms");
    // Eleven entries are offered, whatever the file holds.
    QCOMPARE(termsBox->count(), 11);
    QCOMPARE(termsBox->currentIndex(), index);
    QCOMPARE(termsBox->currentText(), shown);
    // A choice not saved does not last; a saved one is the file's one line. The terms are on the
    // print setup panel.
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuPrint")));
    // A choice from the list without Ready Print is not saved, so after leaving and showing again
    // the box shows the file's terms.
    QVERIFY(keyboard::chooseInCombo(termsBox, termsBox->itemText(3)));
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuSetup")));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::MenuButton)));
    show(t);
    QCOMPARE(termsBox->currentText(), shown);
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuPrint")));
    // Text with a comma and quotes is written to the file as it was typed, on one line, once Ready
    // Print is clicked.
    QVERIFY(keyboard::typeOver(termsBox, "Due on delivery, \"net\""));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdReadyPrint")));
    QCOMPARE(t.data.bytes("/StatementTerms.txt"), QByteArray("Due on delivery, \"net\"\r\n"));
}

void TestFrmInvoice::totalsOnTheForm() {
    TestApp t;
    start(t);
    frmSetup& setup = t.app.form<frmSetup>();
    QVERIFY(byhand::tick(setup, "ckServices"));
    QVERIFY(byhand::tick(setup, "ckApply2ndTax"));
    QVERIFY(byhand::typeOver(setup, "cboRate1", "4.0"));
    QVERIFY(byhand::typeOver(setup, "cboRate2", "4.0"));
    QVERIFY(byhand::typeOver(setup, "cboTaxHeading1", "State Tax"));
    QVERIFY(byhand::typeOver(setup, "cboTaxHeading2", "City Tax"));
    // $10.37, taxed: 4.0% of 1037 cents is 41.48 cents, shown as $0.41 in each box, and $10.37 +
    // $0.41 + $0.41 = $11.19.
    handOver(t, oneService(1037), {});
    auto& f = show(t);
    // The first heading goes to Label1(2) and the second to Label1(0).
    QCOMPARE(control<QLabel>(f, "Label1(2)")->text(), QString("State Tax"));
    QCOMPARE(control<QLabel>(f, "Label1(0)")->text(), QString("City Tax"));
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuPrint")));
    QCOMPARE(control<QLineEdit>(f, "txtTax")->text(), QString("$0.00")); // only Finalize shows the taxes
    finalize(f);
    QCOMPARE(control<QLineEdit>(f, "txtTotal")->text(), QString("$10.37"));
    QCOMPARE(control<QLineEdit>(f, "txtTax")->text(), QString("$0.41"));
    QLineEdit* tax2 = control<QLineEdit>(f, "txtTax2");
    QCOMPARE(tax2->text(), QString("$0.41"));
    QCOMPARE(control<QLineEdit>(f, "txtGrandTotal")->text(), QString("$11.19"));
    QCOMPARE(f.document().summary().GrandTotal, Money::fromCents(1119));
    QVERIFY(control<QPushButton>(f, "cmdInvoiceContinue")->isEnabled());
    // The graduated scheme names the second box.
    QVERIFY(byhand::tick(setup, "ckApplyGraduated"));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::MenuButton)));
    show(t);
    QCOMPARE(control<QLabel>(f, "Label1(0)")->text(), QString("Tax Surcharge"));
    // A charge box left empty shows zero once printing starts.
    QVERIFY(keyboard::activate(&f));
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuPrint")));
    QLineEdit* charge = control<QLineEdit>(f, "txtMisc");
    QVERIFY(keyboard::tabTo(charge));
    QTest::keyClick(charge, Qt::Key_End);
    // Up to ten Backspaces empty the charge box that showed $0.00.
    for (int n = 0; n < 10 && !charge->text().isEmpty(); ++n)
        QTest::keyClick(charge, Qt::Key_Backspace);
    // Finalize leaves the emptied box empty; only the start of printing writes $0.00 into it.
    pressButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::FinalizeButton));
    QCOMPARE(charge->text(), QString());
    // The printer dialog is answered Cancel, so printing starts and no job is made.
    t.dialogs.printOk = false;
    pressButton(control<QPushButton>(f, "cmdInvoiceContinue"));
    QCOMPARE(t.dialogs.printerDialogs, 1);
    QCOMPARE(charge->text(), QString("$0.00"));
}

void TestFrmInvoice::changesAfterFinalizeNeedFinalizeAgain_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("line deleted") << 0;
    QTest::newRow("line edited") << 1;
    QTest::newRow("line added") << 2;
    QTest::newRow("exempt ticked") << 3;
    QTest::newRow("second tax unticked") << 4;
}

void TestFrmInvoice::changesAfterFinalizeNeedFinalizeAgain() {
    QFETCH(int, change);
    TestApp t;
    start(t);
    frmSetup& setup = t.app.form<frmSetup>();
    QVERIFY(byhand::tick(setup, "ckServices"));
    QVERIFY(byhand::tick(setup, "ckApply2ndTax"));
    QList<ServiceLine> services;
    // Five taxed services, $10.00 to $50.00: $150.00 in all before any change.
    for (int i = 1; i <= 5; ++i)
        services.append({QString("Service %1").arg(i), Money::fromCents(1000 * i), 1});
    handOver(t, services, {});
    auto& f = show(t);
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPrint")));
    finalize(f);
    QPushButton* printInvoice = control<QPushButton>(f, "cmdInvoiceContinue");
    QVERIFY(printInvoice->isEnabled());
    QLineEdit* tax = control<QLineEdit>(f, "txtTax");
    // The tax shown before the change, to check the change itself leaves the box alone.
    const QString taxShown = tax->text();
    switch (change) {
    case 0:
        deleteLine(t, f, 3, true);
        break;
    case 1: { // the price of line 2 typed over in the grid
        FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
        // Column 3 holds the price: Backspace erases it and "99" with Return gives an extension of
        // 1 × $99.00.
        QVERIFY(clickCell(grid, 2, 3));
        QTest::keyClick(grid, Qt::Key_Backspace);
        QTest::keyClicks(grid, "99");
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(grid->TextMatrix(2, 4), QString("$99.00"));
        break;
    }
    case 2:
        postService(f, 0);
        QCOMPARE(f.LineCount(), 6);
        break;
    case 3: // on the setup panel, opened again from the menu
        QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuSetup")));
        QVERIFY(mouse::tick(control<QCheckBox>(f, "ckExempt")));
        break;
    case 4:
        QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuSetup")));
        QVERIFY(mouse::tick(control<QCheckBox>(f, "ck2ndTax"), false));
        break;
    }
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuPrint")));
    // The change turns printing off; the tax box keeps its old amount until Finalize.
    QVERIFY(!printInvoice->isEnabled());
    QCOMPARE(tax->text(), taxShown);
    QVERIFY(keyboard::activate(&f));
    // The window must be active again before Tab can walk the form.
    f.activateWindow(); // a menu or popup just shut may leave the window without the focus
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(keyboard::tabTo(control<QPushButton>(f, "cmdInvoice", frmInvoice::FinalizeButton)));
    // Alt+P would print; with printing off, no printer dialog comes.
    QVERIFY(keyboard::press(Qt::Key_P, Qt::AltModifier)); // printing is refused
    QCOMPARE(t.dialogs.printerDialogs, 0);
    finalize(f);
    QVERIFY(printInvoice->isEnabled());
    QCOMPARE(t.dialogs.printerDialogs, 0);
    t.dialogs.printOk = false; // printing starts: the printer dialog comes, and is cancelled
    QVERIFY(mouse::press(printInvoice));
    QCOMPARE(t.dialogs.printerDialogs, 1);
    const Money taxable = f.document().totals().TaxableTotal;
    // With no additional charge, the grand total is the total plus both taxes.
    QCOMPARE(f.document().summary().GrandTotal,
             f.document().summary().Total + f.document().summary().Tax + f.document().summary().Tax2);
    // The first tax is the taxable total at 4.0%, the rate this test leaves in place.
    QCOMPARE(tax->text(), taxable.timesPercent("4.0")->toCurrencyText());
}

void TestFrmInvoice::everyChangeAfterFinalize_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("charge"); // typed into the charge box before the first Finalize
    QTest::newRow("line added") << "line added"
                                << "12.5";
    QTest::newRow("line edited") << "line edited"
                                 << "12.5";
    QTest::newRow("line deleted") << "line deleted"
                                  << "12.5";
    QTest::newRow("Clear Totals and Continue") << "clear totals"
                                               << "";
    QTest::newRow("charge box entered") << "charge entered"
                                        << "12.5";
    QTest::newRow("charge box changed") << "charge changed"
                                        << "12.5";
    // The charge box was empty at the first Finalize, then 7.25 is typed into it.
    QTest::newRow("charge typed where none was") << "charge changed"
                                                 << "";
    QTest::newRow("charge box left") << "charge left"
                                     << "12.5";
    QTest::newRow("exempt") << "exempt"
                            << "12.5";
    QTest::newRow("second tax") << "second tax"
                                << "12.5";
    QTest::newRow("pre-payment") << "prepaid"
                                 << "12.5";
}

// Any change after Finalize turns printing off until Finalize again; what is then posted is
// exactly what the summary shows: the account entry, the journal, the tax records and the
// completed invoice.
void TestFrmInvoice::everyChangeAfterFinalize() {
    QFETCH(QString, change);
    QFETCH(QString, charge);
    TestApp t;
    startWithCatalogue(t);
    frmSetup& setup = t.app.form<frmSetup>();
    QVERIFY(byhand::tick(setup, "ckServices", true));
    QVERIFY(byhand::tick(setup, "ckSalesItems", true));
    QVERIFY(byhand::tick(setup, "ckApply2ndTax", true));
    // Rates of 6.0 and 2.0: on the $25.00 service and two $2.50 wipers, $30.00 taxed, they give
    // $1.80 and $0.60.
    QVERIFY(byhand::typeOver(setup, "cboRate1", "6.0"));
    QVERIFY(byhand::typeOver(setup, "cboRate2", "2.0"));
    QVERIFY(byhand::typeOver(setup, "cboTaxHeading1", "State Tax"));
    QVERIFY(byhand::typeOver(setup, "cboTaxHeading2", "City Tax"));
    // Associate sales: a journal record per invoice.
    QVERIFY(byhand::tick(setup, controlName("optBusinessType", frmSetup::AssociateSalesOption)));
    handOver(t, oneService(2500), {{"2", "Wiper Blade", "$2.50"}});
    // Print jobs are recorded from here, so the jobs made by the later print are all counted.
    RecordedJobs recorded;
    auto& f = show(t);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
    QPushButton* continueToPrint = control<QPushButton>(f, "cmdPrint");
    QVERIFY(clickButton(continueToPrint));
    QLineEdit* charged = chargeBox(f);
    // 12.5 is typed into the charge box and left with Tab before the first Finalize; an empty cell
    // types nothing.
    if (!charge.isEmpty()) {
        QVERIFY(keyboard::typeOver(charged, charge));
        QVERIFY(keyboard::press(Qt::Key_Tab));
        QVERIFY(!charged->hasFocus());
    }
    finalize(f);
    QPushButton* printInvoice = control<QPushButton>(f, "cmdInvoiceContinue");
    QVERIFY(printInvoice->isEnabled());

    QLineEdit* totalBox = control<QLineEdit>(f, "txtTotal");
    if (change == "line added") {
        // Rotate Tires is posted from the services panel; Continue is then clicked again to come
        // back to the print step.
        QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuServices")));
        QVERIFY(pick(control<QComboBox>(f, "cboDescription", frmInvoice::ServicesList), 1)); // Rotate Tires
        QVERIFY(clickButton(control<QPushButton>(f, "cmdPost", frmInvoice::ServicesPost)));
        QVERIFY(clickButton(continueToPrint));
    } else if (change == "line edited") {
        FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
        QVERIFY(clickCell(grid, 1, 3));
        QTest::keyClick(grid, Qt::Key_Backspace);
        QTest::keyClicks(grid, "30");
        QTest::keyClick(grid, Qt::Key_Return);
    } else if (change == "line deleted") {
        deleteLine(t, f, 2, true);
    } else if (change == "clear totals") {
        // Clear Totals and Continue: the total stays at $30.00 while the tax and grand total go
        // back to $0.00.
        QVERIFY(clickButton(control<QPushButton>(f, "cmdCancelPrint")));
        QVERIFY(clickButton(continueToPrint));
        QCOMPARE(totalBox->text(), QString("$30.00"));
        QCOMPARE(control<QLineEdit>(f, "txtTax")->text(), QString("$0.00"));
        QCOMPARE(control<QLineEdit>(f, "txtGrandTotal")->text(), QString("$0.00"));
    } else if (change.startsWith("charge")) {
        QVERIFY(keyboard::activate(charged));
        QVERIFY(mouse::click(charged));
        QVERIFY(charged->hasFocus());
        // Entering the box is the change in "charge entered"; the other cases type 7.25, and
        // "charge left" also Tabs out.
        if (change != "charge entered") QVERIFY(keyboard::typeOver(charged, "7.25"));
        if (change == "charge left") QVERIFY(keyboard::press(Qt::Key_Tab));
    } else {
        // The options are on the setup panel, opened again from the menu.
        const QString option = change == "exempt"       ? "ckExempt"
                               : change == "second tax" ? "ck2ndTax"
                                                        : "ckPrepaid";
        QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuSetup")));
        QVERIFY(mouse::press(control<QCheckBox>(f, option)));
        QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuPrint")));
    }
    QVERIFY(!printInvoice->isEnabled());
    QVERIFY(keyboard::press(Qt::Key_P, Qt::AltModifier)); // Alt+P does not print either
    QCOMPARE(t.dialogs.printerDialogs, 0);
    // Nothing was printed while printing was off.
    QCOMPARE(recorded.size(), 0);

    if (charged->hasFocus()) QVERIFY(keyboard::press(Qt::Key_Tab)); // the box is left for Finalize
    finalize(f);
    QVERIFY(printInvoice->isEnabled());
    const QString total = totalBox->text(), tax = control<QLineEdit>(f, "txtTax")->text(),
                  tax2 = control<QLineEdit>(f, "txtTax2")->text();
    const QString misc = charged->text(), grand = control<QLineEdit>(f, "txtGrandTotal")->text();
    // The grand total is the total, both taxes and the charge, as the boxes show them.
    QCOMPARE(Money::valueOf(grand),
             Money::valueOf(total) + Money::valueOf(tax) + Money::valueOf(tax2) + Money::valueOf(misc));
    // The answers are taken in order by the questions after printing.
    t.prompter.answers.enqueue(true);  // printed correctly
    t.prompter.answers.enqueue(false); // keep the appointment
    if (change == "prepaid") {
        // The pre-paid frame offers the grand total as the payment; Accept prints.
        QVERIFY(!control<QGroupBox>(f, "fraPrePaid")->isHidden());
        QCOMPARE(control<QLineEdit>(f, "txtPrepaid")->text(), grand);
        QVERIFY(keyboard::typeOver(control<QComboBox>(f, "cboPrepaid"), "Cash"));
        QVERIFY(clickButton(control<QPushButton>(f, "cmdPrepaid", frmInvoice::AcceptPrepaidButton)));
    } else {
        QVERIFY(clickButton(printInvoice));
    }
    // One job, holding the grand total as shown.
    QCOMPARE(recorded.size(), 1);
    QVERIFY(recorded[0].find(grand));

    const QByteArray account = t.data.bytes("/VNActiveAccounts/1001.txt");
    // Fixed-length entries: the previous balance and the invoice, and a third for the payment when
    // pre-paid.
    QCOMPARE(account.size(), (change == "prepaid" ? 3 : 2) * ledger::AccountEntry::kLength);
    const auto entryAt = [&account](int i) {
        return ledger::AccountEntry::decode(account.mid(i * ledger::AccountEntry::kLength));
    };
    QCOMPARE(entryAt(1).description.trimmed(), QString("20240001"));
    QCOMPARE(entryAt(1).amount.trimmed(), grand);
    if (change == "prepaid") QCOMPARE(entryAt(2).amount.trimmed(), grand);
    // Associate sales writes one journal record, its tax the sum of both boxes.
    const ledger::JournalRecord journal = ledger::JournalRecord::decode(t.data.bytes(ledger::kJournal));
    QCOMPARE(journal.subtotal, Money::valueOf(total));
    QCOMPARE(journal.tax, Money::valueOf(tax) + Money::valueOf(tax2));
    QCOMPARE(journal.total, Money::valueOf(grand));
    const QByteArray taxBytes = t.data.bytes(ledger::kTaxRecords);
    QStringList taxes;
    // The tax records are read in fixed-length steps, each as heading=amount.
    for (int at = 0; at < taxBytes.size(); at += ledger::TaxRecord::kLength) {
        const ledger::TaxRecord r = ledger::TaxRecord::decode(taxBytes.mid(at, ledger::TaxRecord::kLength));
        taxes << r.heading.trimmed() + "=" + r.amount.trimmed();
    }
    QStringList shownTaxes;
    // Only taxes above zero get a record, under the headings set above.
    if (Money::valueOf(tax) > Money())
        shownTaxes << "State Tax=" + ledger::taxAmountText(Money::valueOf(tax));
    if (Money::valueOf(tax2) > Money())
        shownTaxes << "City Tax=" + ledger::taxAmountText(Money::valueOf(tax2));
    QCOMPARE(taxes, shownTaxes);
    const completedinvoice::Read completed =
        completedinvoice::read(t.data.bytes("/CompletedInvoices/20240001.txt"));
    QCOMPARE(completed.badLine, 0);
    QCOMPARE(completed.invoice.grandTotal, grand);
    // A charge box left empty (a key going down empties the zero it shows) is stored as zero.
    QCOMPARE(QStringList(completed.invoice.totals.begin(), completed.invoice.totals.end()),
             QStringList({total, tax, tax2, grand, "$0.00", misc.isEmpty() ? "$0.00" : misc, "$0.00"}));
}

void TestFrmInvoice::additionalCharge() {
    TestApp t;
    start(t);
    handOver(t, oneService(), {});
    auto& f = show(t);
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPrint")));
    finalize(f);
    QPushButton* printInvoice = control<QPushButton>(f, "cmdInvoiceContinue");
    QVERIFY(printInvoice->isEnabled());
    QLineEdit* charge = chargeBox(f);
    QVERIFY(keyboard::activate(charge));
    QVERIFY(mouse::click(charge));
    // Entered, the box shows $0.00; "12.5" is shown as $12.50 once left, and that turns printing
    // off.
    QCOMPARE(charge->text(), QString("$0.00"));
    QVERIFY(keyboard::typeOver(charge, "12.5"));
    QVERIFY(keyboard::press(Qt::Key_Tab));
    QVERIFY(!charge->hasFocus());
    QCOMPARE(charge->text(), QString("$12.50"));
    QVERIFY(!printInvoice->isEnabled());
    finalize(f);
    // $40.00 + $12.50 = $52.50.
    QCOMPARE(control<QLineEdit>(f, "txtGrandTotal")->text(), QString("$52.50"));
    // No amount: a beep and no charge.
    const int beeps = t.beeper.count;
    // "abc" is no amount: one beep, the box back to $0.00 and no charge, so the grand total is
    // $40.00 again.
    QVERIFY(keyboard::typeOver(charge, "abc"));
    QVERIFY(keyboard::press(Qt::Key_Tab));
    QVERIFY(!charge->hasFocus());
    QCOMPARE(t.beeper.count, beeps + 1);
    QCOMPARE(charge->text(), QString("$0.00"));
    QCOMPARE(f.document().charge(), Money());
    finalize(f);
    QCOMPARE(control<QLineEdit>(f, "txtGrandTotal")->text(), QString("$40.00"));
    // Reset Additional Charge needs Finalize again.
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ResetChargeButton)));
    QVERIFY(!printInvoice->isEnabled());
}

void TestFrmInvoice::prepayment() {
    TestApp t;
    start(t);
    handOver(t, oneService(10750), {});
    auto& f = show(t);
    QComboBox* paidBy = control<QComboBox>(f, "cboPrepaid");
    // Three kinds of payment, the first "Check # ".
    QCOMPARE(paidBy->count(), 3);
    QCOMPARE(paidBy->itemText(0), QString("Check # "));
    QCheckBox* prepaid = control<QCheckBox>(f, "ckPrepaid");
    // Pre-paid is ticked on the setup panel, before Continue.
    QVERIFY(mouse::tick(prepaid));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPrint")));
    finalize(f);
    QGroupBox* prepaidFrame = control<QGroupBox>(f, "fraPrePaid");
    QVERIFY(!prepaidFrame->isHidden());
    // The frame opens at Finalize with the grand total as the payment and no kind chosen.
    QCOMPARE(control<QLineEdit>(f, "txtPrepaid")->text(), QString("$107.50"));
    QCOMPARE(paidBy->currentText(), QString());
    QVERIFY(keyboard::chooseInCombo(paidBy, "Check # "));
    // Label2(88) shows for the check entry and hides for entry 2.
    QVERIFY(!control<QLabel>(f, "Label2(88)")->isHidden());
    QVERIFY(keyboard::chooseInCombo(paidBy, paidBy->itemText(2)));
    QVERIFY(control<QLabel>(f, "Label2(88)")->isHidden());
    // Cancel answered No: the frame closes and comes back at the next Finalize.
    t.prompter.answers.enqueue(false);
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPrepaid", frmInvoice::CancelPrepaidButton)));
    QVERIFY(prepaidFrame->isHidden());
    QCOMPARE(t.prompter.shown.last().text, QString("Click YES to Cancel Prepaid Posting"));
    QCOMPARE(t.prompter.shown.last().title, QString("Cancel PrePaid"));
    // Cancel answered No leaves the invoice pre-paid, which is why the next Finalize opens the
    // frame again.
    QVERIFY(prepaid->isChecked());
    finalize(f);
    QVERIFY(!prepaidFrame->isHidden());
    // Answered Yes: no longer pre-paid.
    t.prompter.answers.enqueue(true);
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPrepaid", frmInvoice::CancelPrepaidButton)));
    QVERIFY(!prepaid->isChecked());
    finalize(f);
    QVERIFY(prepaidFrame->isHidden());
}

void TestFrmInvoice::prepaidRefusals_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shownAfter");
    // Each refusal beeps once and leaves the amount as typed; a sound amount without a kind is
    // shown as currency yet still refused.
    QTest::newRow("letters") << "abc"
                             << "Cash" << false << "abc";
    QTest::newRow("empty") << ""
                           << "Cash" << false << "";
    QTest::newRow("lone point") << "."
                                << "Cash" << false << ".";
    QTest::newRow("zero") << "0"
                          << "Cash" << false << "0";
    QTest::newRow("no kind") << "12.5"
                             << "" << false << "$12.50";
    QTest::newRow("sound") << "12.5"
                           << "Check # 1203" << true << "$12.50";
}

void TestFrmInvoice::prepaidRefusals() {
    QFETCH(QString, amount);
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    QFETCH(QString, shownAfter);
    TestApp t;
    start(t);
    handOver(t, oneService(), {});
    auto& f = show(t);
    QVERIFY(mouse::tick(control<QCheckBox>(f, "ckPrepaid")));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPrint")));
    finalize(f);
    QVERIFY(keyboard::typeOver(control<QLineEdit>(f, "txtPrepaid"), amount));
    QVERIFY(keyboard::typeOver(control<QComboBox>(f, "cboPrepaid"), kind));
    const int beeps = t.beeper.count;
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPrepaid", frmInvoice::AcceptPrepaidButton)));
    // One beep per refusal, none when accepted.
    QCOMPARE(t.beeper.count, beeps + (accepted ? 0 : 1));
    QCOMPARE(control<QLineEdit>(f, "txtPrepaid")->text(), shownAfter);
}

void TestFrmInvoice::paymentAsTheFrameHoldsIt_data() {
    QTest::addColumn<bool>("accept"); // Accept/Continue, or Print Invoice with the frame open
    QTest::newRow("Accept/Continue") << true;
    QTest::newRow("Print Invoice") << false;
}

// A pre-paid invoice posts the payment the frame holds when printing starts, whichever button
// starts it; the next invoice's payment is its own.
void TestFrmInvoice::paymentAsTheFrameHoldsIt() {
    QFETCH(bool, accept);
    TestApp t;
    start(t);
    RecordedJobs recorded;
    // Two invoices in turn in one app: each round writes the hand-over again and pays with its own
    // kind.
    for (const QString& kind : QStringList{"Check # 101", "Cash"}) {
        handOver(t, oneService(), {});
        auto& f = show(t);
        QVERIFY(mouse::tick(control<QCheckBox>(f, "ckPrepaid")));
        QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
        QVERIFY(clickButton(control<QPushButton>(f, "cmdPrint")));
        finalize(f);
        QVERIFY(keyboard::typeOver(control<QLineEdit>(f, "txtPrepaid"), "$10.00"));
        QVERIFY(keyboard::typeOver(control<QComboBox>(f, "cboPrepaid"), kind));
        // Printed correctly; the appointment is kept.
        t.prompter.answers = QQueue<bool>({true, false});
        QVERIFY(clickButton(accept ? control<QPushButton>(f, "cmdPrepaid", frmInvoice::AcceptPrepaidButton)
                                   : control<QPushButton>(f, "cmdInvoiceContinue")));
    }
    // Two payment entries, in the order posted, each with the kind its frame held.
    const QByteArray payments = t.data.bytes("/VKPaymentRecords.txt");
    QCOMPARE(payments.size(), 2 * ledger::AccountEntry::kLength);
    QCOMPARE(ledger::AccountEntry::decode(payments).description.trimmed(), QString("Check # 101"));
    const ledger::AccountEntry second =
        ledger::AccountEntry::decode(payments.mid(ledger::AccountEntry::kLength));
    QCOMPARE(second.description.trimmed(), QString("Cash"));
    QCOMPARE(second.amount.trimmed(), QString("$10.00"));
}

void TestFrmInvoice::paperPrompt() {
    TestApp t;
    start(t);
    handOver(t, oneService(), {});
    auto& f = show(t);
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
    // The return option asks for perforated paper and shows Label2(6); the plain option asks for
    // standard paper and hides it.
    QVERIFY(byhand::tick(t.app.form<frmSetup>(), "optReturn", true));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPrint")));
    QGroupBox* printReady = control<QGroupBox>(f, "fraPrintReady");
    QCOMPARE(printReady->title(), QString("Insert Perforated Response Paper"));
    QVERIFY(!control<QLabel>(f, "Label2(6)")->isHidden());
    QCOMPARE(shownInstructions(f), int(frmInvoice::TotalsInstructions));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::DiscountInstructionsButton)));
    QCOMPARE(shownInstructions(f), int(frmInvoice::DiscountInstructions));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::PrintingInstructionsButton)));
    QCOMPARE(shownInstructions(f), int(frmInvoice::TotalsInstructions));
    // Cancel Print hides the print panel and shows the invoice instructions again.
    QVERIFY(clickButton(control<QPushButton>(f, "cmdCancelPrint")));
    QVERIFY(printReady->isHidden());
    QCOMPARE(shownInstructions(f), int(frmInvoice::InvoiceInstructions));
    QVERIFY(byhand::tick(t.app.form<frmSetup>(), "optPlain", true));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPrint")));
    QCOMPARE(printReady->title(), QString("Insert Standard Paper"));
    QVERIFY(control<QLabel>(f, "Label2(6)")->isHidden());
}

void TestFrmInvoice::linePosts_data() {
    QTest::addColumn<int>("post");
    QTest::addColumn<bool>("taxed");
    QTest::addColumn<QStringList>("cells");
    // A service carries the date typed into the picker; items and custom items carry the day
    // chosen in the calendar, which the test writes into the row's cells.
    QTest::newRow("service") << int(frmInvoice::ServicesPost) << true
                             << QStringList{"", "Oil Change", "1/15/2024", "$40.00", "$40.00", "True"};
    QTest::newRow("service untaxed") << int(frmInvoice::ServicesPost) << false
                                     << QStringList{"",       "Oil Change", "1/15/2024",
                                                    "$40.00", "$40.00",     "False"};
    QTest::newRow("item") << int(frmInvoice::ItemsPost) << true
                          << QStringList{"3", "Wiper Blade", "", "$2.50", "$7.50", "True"};
    // Cover is $20.00; three units give $60.00.
    QTest::newRow("custom item, sorted") << int(frmInvoice::CustomItemsPost) << false
                                         << QStringList{"3", "Cover", "", "$20.00", "$60.00", "False"};
}

void TestFrmInvoice::linePosts() {
    QFETCH(int, post);
    QFETCH(bool, taxed);
    QFETCH(QStringList, cells);
    TestApp t;
    startWithCatalogue(t);
    frmSetup& setup = t.app.form<frmSetup>();
    QCheckBox* taxServices = control<QCheckBox>(setup, "ckServices");
    QCheckBox* taxItems = control<QCheckBox>(setup, "ckSalesItems");
    QCheckBox* taxCustom = control<QCheckBox>(setup, "ckCustom");
    // The custom items' box never shows: it keeps what the settings file says.
    QCheckBox* taxedKind = post == frmInvoice::ServicesPost ? taxServices
                           : post == frmInvoice::ItemsPost  ? taxItems
                                                            : taxCustom;
    taxCustom->setChecked(taxedKind == taxCustom ? taxed : !taxed);
    // The kind posted gets `taxed` and each other kind the opposite, so the line's flag shows
    // which box was read.
    for (QCheckBox* ck : {taxServices, taxItems, control<QCheckBox>(setup, "ckLabor")})
        QVERIFY(byhand::tick(setup, ck->objectName(), ck == taxedKind ? taxed : !taxed));
    handOver(t, {}, {});
    auto& f = show(t);
    QVERIFY(keyboard::activate(&f));
    // A date typed over the picker's (it is only the picker's) goes to the line posted next.
    // A day chosen in the calendar dates the current row, the empty first one: a cell the post
    // does not write stays.
    FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
    // Row 1 is made current, and one day back in the calendar dates it, 1/30/2024.
    QVERIFY(clickCell(grid, 1, 1));
    pickDay(f, {Qt::Key_Left});
    const QString chosenDay = grid->TextMatrix(1, 2);
    QVERIFY(!chosenDay.isEmpty());
    QDateEdit* picker = control<QDateEdit>(f, "DTPicker1");
    // The date typed over the picker dates the next service posted, not the current row.
    QVERIFY(keyboard::tabTo(picker));
    QVERIFY(keyboard::press(Qt::Key_A, Qt::ControlModifier));
    QTest::keyClicks(picker, "1/15/2024");
    QVERIFY(keyboard::press(Qt::Key_Tab));
    QCOMPARE(picker->date(), QDate(2024, 1, 15));
    const int k = linesOf(post);
    QVERIFY(openLines(f, k));
    QVERIFY(pick(control<QComboBox>(f, "cboDescription", k),
                 post == frmInvoice::ItemsPost ? 1 : 0)); // Wiper Blade; Cover first in the sorted list
    // Post 0 is the services post: services take no units and keep the typed date; the others get
    // 3 units and keep the calendar's day.
    if (post != 0)
        QVERIFY(keyboard::typeOver(
            control<QLineEdit>(f, post == frmInvoice::ItemsPost ? "txtUnits" : "txtCUnits"), "3"));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPost", post)));
    if (post != 0) cells[2] = chosenDay;
    QCOMPARE(row(f, 1), cells);
    QCOMPARE(f.LineCount(), 1);
    // A settings box changed later leaves the written line alone. The settings form shown by
    // hand would bring the invoice back anew (its activation reloads the appointment), so the
    // boxes change beneath the open invoice.
    taxServices->setChecked(!taxed);
    taxItems->setChecked(!taxed);
    taxCustom->setChecked(!taxed);
    QCOMPARE(row(f, 1), cells);
    QVERIFY(control<QGroupBox>(f, "fraServices")->isHidden());
    // After a post the panel's description goes back to its first entry.
    QCOMPARE(control<QComboBox>(f, "cboDescription", k)->currentIndex(),
             0); // the first entry offered again
}

void TestFrmInvoice::volumePricing_data() {
    QTest::addColumn<int>("post");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("units");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("typedPrice"); // empty: the listed price
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("note");
    QTest::addColumn<QString>("category"); // empty: all items listed
    // 10 Wiper Blades reach the $2.00 price: $20.00, with the note shown.
    QTest::newRow("quantity reached") << int(frmInvoice::ItemsPost) << 1 << "10" << true << ""
                                      << "$20.00" << true << "";
    // 9.99 × $2.50 = $24.975, shown as $24.98, under the volume quantity.
    QTest::newRow("just under") << int(frmInvoice::ItemsPost) << 1 << "9.99" << true << ""
                                << "$24.98" << false << "";
    QTest::newRow("box not ticked") << int(frmInvoice::ItemsPost) << 1 << "10" << false << ""
                                    << "$25.00" << false << "";
    QTest::newRow("no volume price") << int(frmInvoice::ItemsPost) << 0 << "50" << true << ""
                                     << "$250.00" << false << "";
    // A typed price overrides the volume price: 10 × $3.00 = $30.00, no note.
    QTest::newRow("typed price") << int(frmInvoice::ItemsPost) << 1 << "10" << true << "3"
                                 << "$30.00" << false << "";
    // Mat, entry 1 of the sorted custom list: 2 × $8.00 = $16.00; custom items show no note.
    QTest::newRow("custom entry carries its position")
        << int(frmInvoice::CustomItemsPost) << 1 << "2" << true << ""
        << "$16.00" << false << "";
    // Under Parts, entry 1 is Fuse: 5 × $1.00 = $5.00, with the note.
    QTest::newRow("second item under a filter uses position 2")
        << int(frmInvoice::ItemsPost) << 1 << "5" << true << ""
        << "$5.00" << true << "Parts";
}

void TestFrmInvoice::volumePricing() {
    QFETCH(int, post);
    QFETCH(int, entry);
    QFETCH(QString, units);
    QFETCH(bool, ticked);
    QFETCH(QString, typedPrice);
    QFETCH(QString, amount);
    QFETCH(bool, note);
    QFETCH(QString, category);
    TestApp t;
    startWithCatalogue(t);
    handOver(t, {}, {});
    auto& f = show(t);
    QVERIFY(mouse::tick(control<QCheckBox>(f, "ckApplyVolumeDiscount"), ticked));
    const int k = linesOf(post);
    QVERIFY(openLines(f, k));
    if (!category.isEmpty()) clickCategory(f, category);
    QVERIFY(
        pick(control<QComboBox>(f, "cboDescription", k), entry)); // custom entry 1 is "Mat", price position 0
    if (!typedPrice.isEmpty()) QVERIFY(keyboard::typeOver(control<QComboBox>(f, "cboPrice", k), typedPrice));
    QVERIFY(keyboard::typeOver(
        control<QLineEdit>(f, post == frmInvoice::ItemsPost ? "txtUnits" : "txtCUnits"), units));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPost", post)));
    QCOMPARE(control<FlexGrid>(f, "fgInvoice")->TextMatrix(1, 4), amount);
    // Label4(42) is the note shown when a volume price is used.
    QCOMPARE(!control<QLabel>(f, "Label4(42)")->isHidden(), note);
}

void TestFrmInvoice::postRefusals() {
    TestApp t;
    startWithCatalogue(t);
    handOver(t, {}, {});
    auto& f = show(t);
    int beeps = t.beeper.count;
    // Custom units that are no number, an empty description, an empty price.
    QComboBox* customItems = control<QComboBox>(f, "cboDescription", frmInvoice::CustomItemsList);
    QVERIFY(openLines(f, frmInvoice::CustomItemsList));
    QVERIFY(pick(customItems, 0));
    // Units "abc" for a custom item: one beep and no line.
    QVERIFY(keyboard::typeOver(control<QLineEdit>(f, "txtCUnits"), "abc"));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPost", frmInvoice::CustomItemsPost)));
    QCOMPARE(t.beeper.count, ++beeps);
    QVERIFY(openLines(f, frmInvoice::ServicesList));
    // An empty description with a price: one beep.
    QVERIFY(keyboard::typeOver(control<QComboBox>(f, "cboDescription", frmInvoice::ServicesList), ""));
    QVERIFY(keyboard::typeOver(control<QComboBox>(f, "cboPrice", frmInvoice::ServicesList), "$5.00"));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPost", frmInvoice::ServicesPost)));
    QCOMPARE(t.beeper.count, ++beeps);
    QVERIFY(
        keyboard::typeOver(control<QComboBox>(f, "cboDescription", frmInvoice::ServicesList), "Custom job"));
    // A lone point as a price: one beep; three refusals, no line and no message.
    QVERIFY(keyboard::typeOver(control<QComboBox>(f, "cboPrice", frmInvoice::ServicesList), "."));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPost", frmInvoice::ServicesPost)));
    QCOMPARE(t.beeper.count, ++beeps);
    QCOMPARE(f.LineCount(), 0);
    QVERIFY(t.prompter.shown.isEmpty());
    // A post from an empty list of descriptions, typed in: a catalogue whose custom items'
    // file is there and holds none (without the file the menu offers no custom items).
    TestApp e;
    serviceareafile::write(e.data.store(), {"North"});
    e.data.put(CustomItemRecord::kFile, QByteArray());
    QVERIFY(e.start());
    handOver(e, {}, {});
    auto& g = show(e);
    QComboBox* noCustomItems = control<QComboBox>(g, "cboDescription", frmInvoice::CustomItemsList);
    QCOMPARE(noCustomItems->count(), 0);
    QVERIFY(openLines(g, frmInvoice::CustomItemsList));
    QVERIFY(keyboard::typeOver(noCustomItems, "Hand made"));
    QVERIFY(keyboard::typeOver(control<QComboBox>(g, "cboPrice", frmInvoice::CustomItemsList), "12.5"));
    QVERIFY(keyboard::typeOver(control<QLineEdit>(g, "txtCUnits"), "2"));
    QVERIFY(clickButton(control<QPushButton>(g, "cmdPost", frmInvoice::CustomItemsPost)));
    // Typed in: 2 × $12.50 = $25.00.
    QCOMPARE(row(g, 1), QStringList({"2", "Hand made", "", "$12.50", "$25.00", "True"}));
    // A category filter lists its items with their volume data at positions from 1: each
    // takes its own discount price at its own quantity; "All" brings back every item's data.
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuSetup"))); // the option is on the setup panel
    QVERIFY(mouse::tick(control<QCheckBox>(f, "ckApplyVolumeDiscount")));
    QVERIFY(openLines(f, frmInvoice::ItemsList));
    clickCategory(f, "Parts");
    QComboBox* items = control<QComboBox>(f, "cboDescription", frmInvoice::ItemsList);
    QCOMPARE(items->count(), 2);
    QCOMPARE(items->itemText(0), QString("Wiper Blade"));
    // Returns the extension of the last line, or the step that failed, so QCOMPARE shows what went
    // wrong.
    const auto postItem = [&](int entry, const QString& units) {
        if (!pick(items, entry)) return QStringLiteral("entry %1 not picked").arg(entry);
        if (!keyboard::typeOver(control<QLineEdit>(f, "txtUnits"), units))
            return QStringLiteral("units not typed");
        if (!clickButton(control<QPushButton>(f, "cmdPost", frmInvoice::ItemsPost)))
            return QStringLiteral("not posted");
        return control<FlexGrid>(f, "fgInvoice")->TextMatrix(f.LineCount(), 4);
    };
    QCOMPARE(postItem(0, "10"), QString("$20.00")); // Wiper Blade: $2.00 from 10
    QCOMPARE(postItem(1, "5"), QString("$5.00"));   // Fuse: $1.00 from 5
    clickCategory(f, "All");
    QCOMPARE(items->count(), 3);
    // "All" lists the three items again, Bulb first.
    QCOMPARE(postItem(0, "10"), QString("$50.00")); // Bulb: no volume price
}

// A category is chosen from the keyboard as by a click: Enter or Space on the current entry
// filters the items; moving through the list with the arrows alone does not.
void TestFrmInvoice::categoriesByKeys_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestFrmInvoice::categoriesByKeys() {
    QFETCH(int, key);
    TestApp t;
    startWithCatalogue(t);
    handOver(t, {}, {});
    auto& f = show(t);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuItems")));
    QListWidget* list = control<QListWidget>(f, "lstCategories");
    QComboBox* items = control<QComboBox>(f, "cboDescription", frmInvoice::ItemsList);
    QCOMPARE(items->count(), 3);
    QVERIFY(keyboard::tabTo(list));
    // The arrow keys up or down to a category, from the entry the list is on.
    const auto arrowTo = [list](const QString& category) {
        const QList<QListWidgetItem*> found = list->findItems(category, Qt::MatchExactly);
        if (found.isEmpty()) return false;
        const int row = list->row(found.first());
        for (int n = 0; n <= list->count() && list->currentRow() != row; ++n)
            if (!keyboard::press(list->currentRow() < row ? Qt::Key_Down : Qt::Key_Up)) return false;
        return list->currentRow() == row;
    };
    QVERIFY(arrowTo("Parts"));
    // The arrows alone leave the items unfiltered.
    QCOMPARE(items->count(), 3);
    QVERIFY(keyboard::press(Qt::Key(key)));
    QCOMPARE(items->count(), 2);
    QCOMPARE(items->itemText(0), QString("Wiper Blade"));
    QVERIFY(keyboard::tabTo(list)); // the choice took the focus to the items
    QVERIFY(arrowTo("All"));
    QCOMPARE(items->count(), 2);
    QVERIFY(keyboard::press(Qt::Key(key)));
    QCOMPARE(items->count(), 3);
}

void TestFrmInvoice::limitOfAHundredLines() {
    TestApp t;
    startWithCatalogue(t);
    QList<SoldItemLine> items;
    // 99 lines handed over, one short of full.
    for (int i = 1; i <= 99; ++i)
        items.append({"1", QString("Item %1").arg(i), "$1.00"});
    handOver(t, {}, items);
    auto& f = show(t);
    QCOMPARE(f.LineCount(), 99);
    QVERIFY(openLines(f, frmInvoice::ItemsList));
    QVERIFY(pick(control<QComboBox>(f, "cboDescription", frmInvoice::ItemsList), 1));
    QVERIFY(keyboard::typeOver(control<QLineEdit>(f, "txtUnits"), "1"));
    QPushButton* postItem = control<QPushButton>(f, "cmdPost", frmInvoice::ItemsPost);
    // The hundredth line: the full message once, and the items' post button turns off while the
    // services' stays on.
    QVERIFY(clickButton(postItem));
    QCOMPARE(f.LineCount(), 100);
    QCOMPARE(t.prompter.texts(), QStringList{"The Invoice is full"});
    QVERIFY(!postItem->isEnabled());
    QVERIFY(control<QPushButton>(f, "cmdPost", frmInvoice::ServicesPost)->isEnabled());
    // Every other add is refused; nothing reaches row 101.
    QVERIFY(openLines(f, frmInvoice::ServicesList));
    QVERIFY(pick(control<QComboBox>(f, "cboDescription", frmInvoice::ServicesList), 0));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPost", frmInvoice::ServicesPost)));
    QVERIFY(openLines(f, frmInvoice::CustomItemsList));
    QVERIFY(pick(control<QComboBox>(f, "cboDescription", frmInvoice::CustomItemsList), 0));
    QVERIFY(keyboard::typeOver(control<QLineEdit>(f, "txtCUnits"), "1"));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPost", frmInvoice::CustomItemsPost)));
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuLabor")));
    typeHours(f, 0, "1");
    clickLabor(f, 0);
    clickLabor(f, 1);
    // Four messages: the first at the hundredth line, then the service, custom item and labor
    // posts each refused.
    QCOMPARE(t.prompter.texts(), QStringList(4, "The Invoice is full"));
    QCOMPARE(f.LineCount(), 100);
    QCOMPARE(control<FlexGrid>(f, "fgInvoice")->Rows(), 101);
    // A deletion makes room again.
    deleteLine(t, f, 100, true);
    QCOMPARE(f.LineCount(), 99);
    QVERIFY(postItem->isEnabled());
    // Full once more; the next invoice has room again.
    QVERIFY(openLines(f, frmInvoice::ItemsList));
    QVERIFY(pick(control<QComboBox>(f, "cboDescription", frmInvoice::ItemsList), 1));
    QVERIFY(keyboard::typeOver(control<QLineEdit>(f, "txtUnits"), "1"));
    QVERIFY(clickButton(postItem));
    QCOMPARE(f.LineCount(), 100);
    QVERIFY(!postItem->isEnabled());
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuSetup")));
    // Leaving and showing again reloads the 99 handed-over lines, so the post button is on again.
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::MenuButton)));
    show(t);
    QVERIFY(postItem->isEnabled());
}

void TestFrmInvoice::labor() {
    TestApp t;
    startWithCatalogue(t);
    QVERIFY(byhand::tick(t.app.form<frmSetup>(), "ckLabor", true));
    handOver(t, {}, {});
    auto& f = show(t);
    QVERIFY(control<QAction>(f, "mnuLabor")->isEnabled());
    // Each labor row shows its heading and rate; the middle category has no heading and is hidden.
    QCOMPARE(control<QLabel>(f, "lblLaborHeading", 0)->text(), QString("General Labor at $40.00 per Hour"));
    QVERIFY(control<QLabel>(f, "lblLaborHeading", 1)->isHidden());
    QVERIFY(!control<QLabel>(f, "lblLaborHeading", 2)->isHidden());
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuLabor")));
    typeHours(f, 0, "2.5");
    // 2.5 × $40.00 = $100.00.
    QCOMPARE(control<QLabel>(f, "lblLaborCharge", 0)->text(), QString("$100.00"));
    // Hours typed for Painting and then emptied leave no charge and no line.
    typeHours(f, 2, "1");
    // Emptied after a charge: no charge and no line.
    typeHours(f, 2, "");
    clickLabor(f, 0);
    QCOMPARE(control<QLabel>(f, "lblLaborCharge", frmInvoice::LaborTotalLine)->text(), QString("$100.00"));
    clickLabor(f, 1);
    QCOMPARE(f.LineCount(), 1);
    // Labor lines show their units as hours; the line is taxed since the Tax Labor box is ticked.
    QCOMPARE(row(f, 1), QStringList({"2.5 Hrs", "General Labor", "", "$40.00", "$100.00", "True"}));
    QVERIFY(!control<QPushButton>(f, "cmdLabor", frmInvoice::PostLaborButton)->isEnabled());
    QVERIFY(!control<QGroupBox>(f, "fraServices")->isHidden());
    // Zero rates leave the menu item off.
    TestApp z;
    // No labor rate above zero: the Labor menu item is off.
    startWithCatalogue(z, {{{"General Labor", "$0.00"}, {"", ""}, {"", ""}}});
    handOver(z, {}, {});
    QVERIFY(!control<QAction>(show(z), "mnuLabor")->isEnabled());
    // Labor typed into the catalogue form and not saved yet is offered at the next invoice;
    // a heading whose rate is no amount is not.
    auto& catalogue = z.app.form<frmServices>();
    // Labor typed into the catalogue form, which is not saved.
    QVERIFY(byhand::onForm(catalogue, control<QLineEdit>(catalogue, "txtLabor", 1), [&] {
        return keyboard::typeOver(control<QLineEdit>(catalogue, "txtLabor", 1), "Overtime") &&
               keyboard::typeOver(control<QLineEdit>(catalogue, "txtLaborRate", 1), "$60.00") &&
               keyboard::typeOver(control<QLineEdit>(catalogue, "txtLabor", 2), "Painting") &&
               keyboard::typeOver(control<QLineEdit>(catalogue, "txtLaborRate", 2), ".");
    }));
    QCOMPARE(control<QLineEdit>(catalogue, "txtLaborRate", 2)->text(), QString("."));
    QVERIFY(
        clickButton(control<QPushButton>(z.app.form<frmInvoice>(), "cmdInvoice", frmInvoice::MenuButton)));
    handOver(z, {}, {});
    auto& g = show(z);
    // The unsaved Overtime rate is offered at the next invoice; Painting with "." as its rate is
    // hidden.
    QVERIFY(control<QAction>(g, "mnuLabor")->isEnabled());
    QCOMPARE(control<QLabel>(g, "lblLaborHeading", 1)->text(), QString("Overtime at $60.00 per Hour"));
    QVERIFY(control<QLabel>(g, "lblLaborHeading", 2)->isHidden());
    // Nothing of it reached the labor file.
    QVERIFY(!z.data.exists("/Labor.txt") || !z.data.bytes("/Labor.txt").contains("Overtime"));
}

// The categories the catalogue offers, their rows and the lines posted, in category order; the
// lines' taxable flag follows "Tax Labor" alone.
void TestFrmInvoice::laborLines_data() {
    QTest::addColumn<QStringList>("categories"); // heading and rate of the three boxes
    QTest::addColumn<QStringList>("hours");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("only heading 0") << QStringList{"General Labor", "$40.00", "", "", "", ""}
                                    << QStringList{"2.5", "", ""}
                                    << QStringList{"2.5 Hrs|General Labor||$40.00|$100.00|False"};
    QTest::newRow("two categories in order")
        << QStringList{"General Labor", "$40.00", "", "", "Painting", "$30.00"} << QStringList{"1", "", "2"}
        << QStringList{"1 Hrs|General Labor||$40.00|$40.00|False", "2 Hrs|Painting||$30.00|$60.00|False"};
}

void TestFrmInvoice::laborLines() {
    QFETCH(QStringList, categories);
    QFETCH(QStringList, hours);
    QFETCH(QStringList, lines);
    LaborRates rates;
    // The six strings give three categories, a heading and a rate each.
    for (size_t i = 0; i < 3; ++i)
        rates[i] = {categories[int(2 * i)], categories[int(2 * i + 1)]};
    TestApp t;
    startWithCatalogue(t, rates);
    frmSetup& setup = t.app.form<frmSetup>();
    for (QCheckBox* ck : {control<QCheckBox>(setup, "ckServices"), control<QCheckBox>(setup, "ckSalesItems"),
                          control<QCheckBox>(setup, "ckCustom")})
        QVERIFY(byhand::tick(setup, ck->objectName(), true));
    // Every kind but labor is taxed, so each labor line shows False.
    QVERIFY(byhand::tick(setup, "ckLabor", false));
    handOver(t, {}, {});
    auto& f = show(t);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuLabor")));
    for (int i = 0; i < 3; ++i) {
        QLineEdit* hoursBox = control<QLineEdit>(f, "txtHours", i);
        // A category without a heading has no hours box shown.
        QCOMPARE(hoursBox->isHidden(), rates[size_t(i)].heading.isEmpty());
        if (hoursBox->isHidden()) continue;
        typeHours(f, i, hours[i]);
    }
    // "Tabulate" only totals and leads on to "Post to Invoice", which adds the lines.
    clickLabor(f, 0);
    QCOMPARE(f.LineCount(), 0);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(f, "cmdLabor", frmInvoice::PostLaborButton));
    clickLabor(f, 1);
    QStringList posted;
    for (int r = 1; r <= f.LineCount(); ++r)
        posted << row(f, r).join('|');
    QCOMPARE(posted, lines);
}

void TestFrmInvoice::editingCells_data() {
    QTest::addColumn<int>("line"); // 1 item "2" x $10.00, 2 service without units, 3 labor
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("keys");      // \b Backspace, \n Enter, > to the price, < to the units
    QTest::addColumn<QStringList>("cells"); // units, price, amount
    QTest::addColumn<int>(
        "beeps"); // Enter in the units or price column is refused with a beep, then recomputes
    // Enter in the price column beeps once and shows the price as currency; 2 × $12.50 = $25.00.
    QTest::newRow("retyped price") << 1 << 3 << "\b12.5\n" << QStringList{"2", "$12.50", "$25.00"} << 1;
    // Before Enter the cell keeps the typed text while the amount already follows it.
    QTest::newRow("amount follows before Enter")
        << 1 << 3 << "\b12.5" << QStringList{"2", "12.5", "$25.00"} << 0;
    // The second point and the letter are refused, one beep each, and Enter beeps: three; 2 ×
    // $1.20 = $2.40.
    QTest::newRow("second point and letters") << 1 << 3 << "\b1.2.x\n"
                                              << QStringList{"2", "$1.20", "$2.40"} << 3;
    // A third decimal is taken; the amount is the units times the price as Enter shows it.
    QTest::newRow("third decimal") << 1 << 3 << "\b12.345\n" << QStringList{"2", "$12.34", "$24.68"} << 1;
    QTest::newRow("third decimal before Enter")
        << 1 << 3 << "\b12.345" << QStringList{"2", "12.345", "$24.68"} << 0;
    // 0.005 is cut to $0.00, and so is the amount.
    QTest::newRow("half a cent") << 1 << 3 << "\b0.005\n" << QStringList{"2", "$0.00", "$0.00"} << 1;
    // Without Backspace, "5" joins "$10.00" as "$10.005", which Enter cuts back to $10.00.
    QTest::newRow("digit added to a posted price") << 1 << 3 << "5\n"
                                                   << QStringList{"2", "$10.00", "$20.00"} << 1;
    // A lone point stays in the cell, the amount $0.00, with two beeps.
    QTest::newRow("lone point") << 1 << 3 << "\b.\n" << QStringList{"2", ".", "$0.00"} << 2;
    QTest::newRow("retyped units") << 1 << 0 << "\b3\n" << QStringList{"3", "$10.00", "$30.00"} << 1;
    QTest::newRow("units emptied") << 1 << 0 << "\b" << QStringList{"", "$10.00", "$0.00"} << 0;
    // Both characters are refused, one beep each, and the units stay 2.
    QTest::newRow("letters in units") << 1 << 0 << "a." << QStringList{"2", "$10.00", "$20.00"} << 2;
    // The service line has no units: the price 15 stays as typed and the amount is 1 × $15.00.
    QTest::newRow("price of a service") << 2 << 3 << "\b15\n" << QStringList{"", "15", "$15.00"} << 1;
    // While a line's units are erased, its amount stays $0.00 whatever the price.
    QTest::newRow("units erased, price retyped") << 1 << 0 << "\b>\b15\n"
                                                 << QStringList{"", "15", "$0.00"} << 1;
    QTest::newRow("units erased, price appended")
        << 1 << 0 << "\b>5" << QStringList{"", "$10.005", "$0.00"} << 0;
    // Units typed again price the line as usual: 3 × $15.00 = $45.00.
    QTest::newRow("units typed again") << 1 << 0 << "\b>\b15<3\n"
                                       << QStringList{"3", "$15.00", "$45.00"} << 1;
    QTest::newRow("description column") << 1 << 1 << "ab" << QStringList{"2", "$10.00", "$20.00"} << 0;
}

void TestFrmInvoice::editingCells() {
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, keys);
    QFETCH(QStringList, cells);
    QFETCH(int, beeps);
    TestApp t;
    startWithCatalogue(t);
    QVERIFY(byhand::tick(t.app.form<frmSetup>(), "ckLabor", true));
    handOver(t, {}, {{"2", "Wiper", "$10.00"}});
    auto& f = show(t);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // Three lines: the handed-over Wiper, the service, and labor at 2.5 hours.
    postService(f, 0); // Oil Change, $40.00
    postLabor(f, "2.5");
    QCOMPARE(f.LineCount(), 3);
    QVERIFY(keyboard::activate(&f));
    FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
    QVERIFY(clickCell(grid, line, column));
    const int before = t.beeper.count;
    // ">" and "<" click the price or units cell of the same line, "\b" and "\n" press Backspace
    // and Return, and any other character is typed.
    for (const QChar c : keys) {
        if (c == '>' || c == '<')
            QVERIFY(clickCell(grid, line, c == '>' ? 3 : 0));
        else if (c == '\b')
            QTest::keyClick(grid, Qt::Key_Backspace);
        else if (c == '\n')
            QTest::keyClick(grid, Qt::Key_Return);
        else
            QTest::keyClick(grid, c.toLatin1());
    }
    QCOMPARE(QStringList({grid->TextMatrix(line, 0), grid->TextMatrix(line, 3), grid->TextMatrix(line, 4)}),
             cells);
    QCOMPARE(t.beeper.count - before, beeps);
    // Any key on a labor line shows the labor message and changes nothing.
    QVERIFY(clickCell(grid, 3, 1));
    QTest::keyClick(grid, '5');
    QCOMPARE(t.prompter.texts(), QStringList{"Labor cannot be changed inside the Invoice Body\n"
                                             "Delete the Labor Item and Re-enter from the labor Grid)"});
    QCOMPARE(row(f, 3), QStringList({"2.5 Hrs", "General Labor", "", "$40.00", "$100.00", "True"}));
}

void TestFrmInvoice::deleteMoveToggleDate() {
    TestApp t;
    start(t);
    QList<SoldItemLine> items;
    for (int i = 1; i <= 5; ++i)
        items.append({"1", QString("Item %1").arg(i), "$1.00"});
    handOver(t, {}, items);
    auto& f = show(t);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // Deleting line 3 of 5.
    FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
    // No keeps all five lines.
    deleteLine(t, f, 3, false);
    QCOMPARE(f.LineCount(), 5);
    deleteLine(t, f, 3, true);
    QCOMPARE(t.prompter.shown.last().text, QString("Delete item Item 3 from Invoice?"));
    QCOMPARE(t.prompter.shown.last().title, QString("Item Deletion"));
    QCOMPARE(t.prompter.shown.last().byDefault, DefaultAnswer::No); // Enter keeps the line
    QCOMPARE(f.LineCount(), 4);
    QCOMPARE(grid->Rows(), 101);
    QStringList names;
    for (int r = 1; r <= 5; ++r)
        names << grid->TextMatrix(r, 1);
    // The lines below close up and the grid keeps its 101 rows.
    QCOMPARE(names, QStringList({"Item 1", "Item 2", "Item 4", "Item 5", ""}));
    // Moves: line 1 up and the last line down do nothing; line 2 up twice swaps back.
    UpDown* move = control<UpDown>(f, "UpDown1");
    // Clicks the up or down arrow of the move control.
    const auto arrow = [move](bool up) { return mouse::click(up ? move->upButton() : move->downButton()); };
    QVERIFY(clickCell(grid, 1, 1));
    QVERIFY(arrow(true));
    QVERIFY(clickCell(grid, 4, 1));
    QVERIFY(arrow(false));
    QCOMPARE(grid->TextMatrix(1, 1), QString("Item 1"));
    QCOMPARE(grid->TextMatrix(4, 1), QString("Item 5"));
    QVERIFY(clickCell(grid, 2, 1));
    QVERIFY(arrow(true));
    QCOMPARE(grid->TextMatrix(1, 1), QString("Item 2"));
    QVERIFY(arrow(true));
    QCOMPARE(grid->TextMatrix(1, 1), QString("Item 1"));
    // Taxable switches on a line with units only.
    const QString flag = grid->TextMatrix(1, 5);
    // A click in the taxable column turns the flag over, and a second click turns it back.
    QVERIFY(clickCell(grid, 1, 5));
    QVERIFY(grid->TextMatrix(1, 5) != flag);
    QVERIFY(clickCell(grid, 1, 5));
    QCOMPARE(grid->TextMatrix(1, 5), flag);
    // Row 5 has no line: the click sets no flag and the move control turns off.
    QVERIFY(clickCell(grid, 5, 5));
    QCOMPARE(grid->TextMatrix(5, 5), QString());
    QVERIFY(!move->isEnabled());
    // Service dates: a future one is refused.
    QVERIFY(clickCell(grid, 2, 1));
    const int beeps = t.beeper.count;
    // One day ahead is a future date: a beep, and the row gets no date.
    pickDay(f, {Qt::Key_Right}); // tomorrow
    QCOMPARE(t.beeper.count, beeps + 1);
    QCOMPARE(grid->TextMatrix(2, 2), QString());
    // After the refused day the picker shows tomorrow, so two days back give 1/30/2024.
    pickDay(f, {Qt::Key_Left, Qt::Key_Left}); // the picker shows tomorrow: two days back
    QCOMPARE(grid->TextMatrix(2, 2), QString("1/30/2024"));
    // Reset Date empties the current row's date.
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdResetDate")));
    QCOMPARE(grid->TextMatrix(2, 2), QString());
}

// Units erased by Backspace stay with their line through a move and a deletion, until units
// are typed again; a line written anew into a marked row is priced as its own.
void TestFrmInvoice::erasedUnitsGoWithTheLine() {
    TestApp t;
    start(t);
    handOver(t, {}, {{"1", "Item 1", "$1.00"}, {"2", "Item 2", "$2.00"}, {"3", "Item 3", "$3.00"}});
    auto& f = show(t);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
    // Clicks a cell, then Backspace for "\b" and the key of any other character.
    const auto keys = [grid](int row, int col, const QString& typed) {
        QVERIFY(clickCell(grid, row, col));
        for (const QChar c : typed)
            if (c == '\b')
                QTest::keyClick(grid, Qt::Key_Backspace);
            else
                QTest::keyClick(grid, c.toLatin1());
    };
    // The first five cells of a row, leaving out the taxable flag.
    const auto line = [grid](int row) { return grid->rowTexts(row).mid(0, 5); };
    // Item 2's units are erased in row 2.
    keys(2, 0, "\b");
    QVERIFY(clickCell(grid, 3, 1)); // line 3 up: the erased line goes to row 3
    QVERIFY(mouse::click(control<UpDown>(f, "UpDown1")->upButton()));
    // Priced at 9 with its units erased: $0.00.
    keys(3, 3, "\b9");
    QCOMPARE(line(3), QStringList({"", "Item 2", "", "9", "$0.00"}));
    // Item 3, now in row 2 with 3 units: 3 × 9 = $27.00.
    keys(2, 3, "\b9");
    QCOMPARE(line(2), QStringList({"3", "Item 3", "", "9", "$27.00"}));
    deleteLine(t, f, 1, true); // the erased line moves up to row 2
    // "5" joins "9" as 95, and the amount stays $0.00.
    keys(2, 3, "5");
    QCOMPARE(line(2), QStringList({"", "Item 2", "", "95", "$0.00"}));
    // 4 units typed: 4 × 95 = $380.00.
    keys(2, 0, "4");
    QCOMPARE(line(2), QStringList({"4", "Item 2", "", "95", "$380.00"}));
    // A new price with units: 4 × $7.00 = $28.00.
    keys(2, 3, "\b7");
    QCOMPARE(line(2), QStringList({"4", "Item 2", "", "7", "$28.00"}));
    // Units erased in the empty row after the last line; a service posted there is its own line.
    keys(3, 0, "\b");
    // The one service of start(): Rotate Tires, posted into row 3.
    postService(f, 0); // Rotate Tires, $15.00
    // A service without units is priced at its price, $5.00: the erased mark of the empty row did
    // not carry to it.
    keys(3, 3, "\b5");
    // Reset Date empties the date the post wrote into the line.
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdResetDate")));
    QCOMPARE(line(3), QStringList({"", "Rotate Tires", "", "5", "$5.00"}));
}

// A right-button release over the grid opens the popup for the current line; its one item asks
// before deleting. A left-button release, or a current row without a description, opens nothing.
void TestFrmInvoice::deleteThroughThePopup() {
    TestApp t;
    start(t);
    handOver(t, {}, {{"1", "Item 1", "$1.00"}, {"2", "Item 2", "$2.00"}});
    auto& f = show(t);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
    QWidget* viewport = grid->viewport();
    QMenu* popup = control<QMenu>(f, "mnupopup");
    const auto release = [&](int row, Qt::MouseButton button) {
        // qVerify is called by hand since a QVERIFY inside a lambda returning bool cannot return
        // false.
        if (!QTest::qVerify(clickCell(grid, row, 1), "clickCell(grid, row, 1)", "", __FILE__, __LINE__))
            return false;
        // Grid rows count from 1 and the model's from 0, so grid row r is model row r - 1.
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, 1));
        QTest::mouseRelease(viewport, button, {}, cell.center());
        return popup->isVisible();
    };
    // A left release opens nothing; row 3 has no description, so a right release there opens
    // nothing either.
    QVERIFY(!release(2, Qt::LeftButton));
    QVERIFY(!release(3, Qt::RightButton));
    // No keeps the line; Yes deletes it and leaves row 2 empty.
    for (const bool yes : {false, true}) {
        QVERIFY(release(2, Qt::RightButton));
        t.prompter.answers.enqueue(yes);
        QVERIFY(mouse::chooseInMenu(popup, control<QAction>(f, "mnuDeleteItem")));
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(t.prompter.shown.last().text, QString("Delete item Item 2 from Invoice?"));
        QCOMPARE(t.prompter.shown.last().title, QString("Item Deletion"));
        QCOMPARE(f.LineCount(), yes ? 1 : 2);
        QCOMPARE(grid->TextMatrix(2, 1), yes ? QString() : QString("Item 2"));
    }
    // Two questions, one per right release on row 2.
    QCOMPARE(t.prompter.shown.size(), 2);
    QCOMPARE(grid->Rows(), 101);
}

void TestFrmInvoice::typeAhead() {
    TestApp t;
    startWithCatalogue(t);
    handOver(t, {}, {});
    auto& f = show(t);
    QVERIFY(openLines(f, frmInvoice::ServicesList));
    QLineEdit* edit = control<QComboBox>(f, "cboDescription", frmInvoice::ServicesList)->lineEdit();
    QComboBox* price = control<QComboBox>(f, "cboPrice", frmInvoice::ServicesList);
    // The price is filled first, so a change in the description can be seen emptying it.
    QVERIFY(keyboard::typeOver(price, "$9.00"));
    QVERIFY(mouse::click(edit)); // the user goes into the box to type in it
    // "oi" completes to "oil Change": the typed letters keep their case and the rest is selected.
    QTest::keyClicks(edit, "oi");
    QCOMPARE(edit->text(), QString("oil Change"));
    QCOMPARE(edit->selectedText(), QString("l Change"));
    QCOMPARE(price->currentText(), QString()); // any change empties the price
    // Backspace removes the selected completion and leaves "oi".
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString("oi"));
    QTest::keyClicks(edit, "l change");
    QCOMPARE(control<QComboBox>(f, "cboDescription", frmInvoice::ServicesList)->currentIndex(), 0);
    // A whole match in other case picks entry 0 and shows its catalogue text and price.
    QCOMPARE(edit->text(), QString("Oil Change"));
    QCOMPARE(price->currentText(), QString("$40.00"));
    // A price typed into the box is shown as currency once left.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // A typed price is shown as currency once the box is left.
    QVERIFY(keyboard::typeOver(price, "12.5"));
    QVERIFY(mouse::click(edit));
    QCOMPARE(price->currentText(), QString("$12.50"));
}

// A loaded appointment; a service, items with volume pricing, a custom item and labor added;
// a price edited, a line deleted; then Finalize.
void TestFrmInvoice::roadToFinalize() {
    TestApp t;
    startWithCatalogue(t);
    frmSetup& setup = t.app.form<frmSetup>();
    // All four kinds taxed at 6.0%.
    for (QCheckBox* ck : {control<QCheckBox>(setup, "ckServices"), control<QCheckBox>(setup, "ckSalesItems"),
                          control<QCheckBox>(setup, "ckCustom"), control<QCheckBox>(setup, "ckLabor")})
        QVERIFY(byhand::tick(setup, ck->objectName(), true));
    QVERIFY(byhand::typeOver(setup, "cboRate1", "6.0"));
    handOver(t, oneService(), {});
    auto& f = show(t);
    QVERIFY(mouse::tick(control<QCheckBox>(f, "ckApplyVolumeDiscount")));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuServices")));
    QVERIFY(pick(control<QComboBox>(f, "cboDescription", frmInvoice::ServicesList), 1)); // Rotate Tires
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPost", frmInvoice::ServicesPost)));
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuItems")));
    QVERIFY(pick(control<QComboBox>(f, "cboDescription", frmInvoice::ItemsList),
                 1)); // Wiper Blade, $2.50, $2.00 from 10
    // 3 units, under the 10 that would bring the volume price.
    QTest::keyClicks(control<QLineEdit>(f, "txtUnits"), "3");
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPost", frmInvoice::ItemsPost)));
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuCItems")));
    QVERIFY(pick(control<QComboBox>(f, "cboDescription", frmInvoice::CustomItemsList),
                 1)); // Mat, $10.00, $8.00 from 2
    QVERIFY(keyboard::typeOver(control<QLineEdit>(f, "txtCUnits"), "2"));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPost", frmInvoice::CustomItemsPost)));
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(mouse::chooseAction(control<QAction>(f, "mnuLabor")));
    typeHours(f, 0, "2.5");
    clickLabor(f, 0);
    clickLabor(f, 1);
    QCOMPARE(f.LineCount(), 5);
    // The service's price edited, the item line deleted.
    FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
    // Rotate Tires' price becomes 20, shown as typed; 1 × $20.00.
    QVERIFY(clickCell(grid, 2, 3));
    QTest::keyClick(grid, Qt::Key_Backspace);
    QTest::keyClicks(grid, "20");
    QTest::keyClick(grid, Qt::Key_Return);
    // Row 3 is the item line.
    deleteLine(t, f, 3, true);
    QStringList lines;
    for (int r = 1; r <= 5; ++r)
        lines << grid->rowTexts(r).join('|');
    QCOMPARE(lines, QStringList({"1|Oil Change|2/1/2024|$40.00|$40.00|True",
                                 "|Rotate Tires|1/31/2024|20|$20.00|True", "2|Mat||$8.00|$16.00|True",
                                 "2.5 Hrs|General Labor||$40.00|$100.00|True", "|||||"}));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPrint")));
    finalize(f);
    // $40.00 + $20.00 + $16.00 + $100.00 = $176.00; 6% is $10.56, so $186.56.
    QCOMPARE(control<QLineEdit>(f, "txtTotal")->text(), QString("$176.00"));
    QCOMPARE(control<QLineEdit>(f, "txtTax")->text(), QString("$10.56"));
    QCOMPARE(control<QLineEdit>(f, "txtGrandTotal")->text(), QString("$186.56"));
    t.dialogs.printOk = false; // printing starts: the printer dialog comes, and is cancelled
    // By the keyboard: Tab passes the charge box, whose entry asks for Finalize again.
    pressButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::FinalizeButton));
    pressButton(control<QPushButton>(f, "cmdInvoiceContinue"));
    QCOMPARE(t.dialogs.printerDialogs, 1);
}

namespace {
// Cut to w bytes, or filled with blanks up to w.
QByteArray pad(const QByteArray& b, int w) {
    return b.left(w) + QByteArray(qMax(0, w - int(b.size())), ' ');
}
QByteArray entry(const QByteArray& what, const QByteArray& amount) {
    // Fields of 45, 25, 15, 60 and 10 bytes: 155 bytes an entry, so two entries make 310.
    return pad("Acme Garage", 45) + pad("1001", 25) + pad("1/31/2024", 15) + pad(what, 60) + pad(amount, 10);
}
const QString kDeleteQuestion =
    "Would you like to DELETE the Appointment Files?\r\nThis cannot be reversed, the Day Schedule is not "
    "DELETED\r\nYou can DELETE these files manually via the Work Order Routine\r\n\r\nThe Day Schedule is "
    "automatically DELETED\r\nThe Day after it's Scheduled Date";
} // namespace

void TestFrmInvoice::roadToPrintedInvoice_data() {
    QTest::addColumn<bool>("deleteFiles");
    QTest::newRow("Yes, Yes") << true;
    QTest::newRow("Yes, No") << false;
}

// From the appointment form to a printed and posted invoice, printed to a PDF file.
void TestFrmInvoice::roadToPrintedInvoice() {
    QFETCH(bool, deleteFiles);
    TestApp t;
    roadToInvoice(t);
    auto& f = t.app.form<frmInvoice>();
    const QString apptFile = "/Appointments/" + kKey + ".txt";
    const QByteArray appointment = t.data.bytes(apptFile);
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPrint")));
    finalize(f);
    const QString grand = control<QLineEdit>(f, "txtGrandTotal")->text();
    QPushButton* printInvoice = control<QPushButton>(f, "cmdInvoiceContinue");
    QVERIFY(printInvoice->isEnabled());
    // The PDF goes into a temporary folder, removed when the test ends.
    QTemporaryDir pdfDir;
    t.dialogs.pdfPath = pdfDir.filePath("invoice.pdf");
    t.prompter.shown.clear();
    // Printed correctly, then the answer to deleting the appointment's files.
    t.prompter.answers.enqueue(true);
    t.prompter.answers.enqueue(deleteFiles);
    QVERIFY(clickButton(printInvoice));
    QCOMPARE(t.dialogs.printerDialogs, 1);
    QFile pdf(t.dialogs.pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // "%PDF" opens every PDF file.
    QVERIFY(pdf.readAll().startsWith("%PDF"));
    // The low-stock message comes once the posting is complete.
    QCOMPARE(t.prompter.texts(),
             QStringList({"Was the Invoice Printed Correctly",
                          "Item Air Filter, large may be low in Inventory", kDeleteQuestion}));
    QCOMPARE(t.prompter.shown[0].title, QString("Printing Confirmation"));
    QCOMPARE(t.prompter.shown[2].title, QString("Delete Appointment Records"));
    // Only the deletion answers No to Enter.
    QCOMPARE(t.prompter.questionTitles(DefaultAnswer::No), QStringList{"Delete Appointment Records"});
    // Every file the posting writes.
    QCOMPARE(t.data.bytes("/VNActiveAccounts/1001.txt"),
             entry("Previous Balance", "$0.00") + entry("20240001", grand.toLatin1()));
    const QByteArray sold = t.data.bytes("/SoldItems.txt");
    // One sold-item record of 90 bytes.
    QCOMPARE(sold.size(), 90);
    const ledger::SoldItemRecord item = ledger::SoldItemRecord::decode(sold);
    QCOMPARE(item.description.trimmed(), QString("Air Filter, large"));
    QCOMPARE(item.invoiceNumber.trimmed(), QString("20240001"));
    QCOMPARE(item.quantity, qint16(2));
    QCOMPARE(item.saleDate, QDate(2024, 1, 31));
    QCOMPARE(InventoriedItemRecord::decode(t.data.bytes(InventoriedItemRecord::kFile)).OnHand, qint16(0));
    QVERIFY(t.prompter.texts().contains("Item Air Filter, large may be low in Inventory"));
    const QList<QByteArray> completed = t.data.bytes("/CompletedInvoices/20240001.txt").split('\n');
    // split() leaves one piece after the last line end: 24 lines before the lines, two lines of
    // six and one of totals.
    QCOMPARE(completed.size() - 1, 24 + 6 * 2 + 1);
    QCOMPARE(completed[0], QByteArray("20240001\r"));
    QCOMPARE(completed[4], grand.toLatin1() + "\r");
    // Index 31 is the second field of the second line, which starts at index 30: the filter's
    // description.
    QCOMPARE(completed[31], QByteArray("Air Filter, large\r"));
    // The number file moves on to the next number once posted.
    QCOMPARE(t.data.bytes("/VNInvoiceNo.txt"), QByteArray("20240002\r\n"));
    QVERIFY(!t.data.exists("/AssociateJournal.txt"));
    QVERIFY(!t.data.exists("/VKPaymentRecords.txt"));
    if (deleteFiles) {
        QVERIFY(!t.data.exists(apptFile));
        QVERIFY(!t.data.exists("/Services/" + kKey + ".txt"));
        QVERIFY(!t.data.exists("/SoldItems/" + kKey + ".txt"));
        QVERIFY(!t.data.exists("/FileToPrint.txt"));
    } else {
        // Only the status changes.
        QList<QByteArray> lines = appointment.split('\n');
        // Only the first line changes, to "Invoiced".
        lines[0] = "\"Invoiced\"\r";
        QCOMPARE(t.data.bytes(apptFile), lines.join('\n'));
        QVERIFY(t.data.exists("/FileToPrint.txt"));
    }
    // Posting hides the form and empties it, with printing off.
    QVERIFY(f.isHidden());
    QCOMPARE(f.LineCount(), 0);
    QVERIFY(!printInvoice->isEnabled());
}

void TestFrmInvoice::printFlows_data() {
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<bool>("posted");
    QTest::addColumn<QString>("lastShown");
    // The printer dialog cancelled: no job and no posting.
    QTest::newRow("cancel") << "cancel" << QList<bool>{} << 0 << false << "The Report will not be Printed";
    QTest::newRow("Yes, Yes") << "" << QList<bool>{true, true} << 1 << true << kDeleteQuestion;
    // Not printed correctly, retry, then printed correctly and the files kept: two jobs, one
    // posting.
    QTest::newRow("No, Yes, then Yes, No")
        << "" << QList<bool>{false, true, true, false} << 2 << true << kDeleteQuestion;
    // Not printed and no retry: one job, no posting, yet the form ends.
    QTest::newRow("No, No") << "" << QList<bool>{false, false} << 1 << false
                            << "Would you like to Retry Printing this Invoice";
    // The job fails and ends the print; the invoice stays.
    QTest::newRow("print fails") << "fail" << QList<bool>{} << 1 << false << "A Print Error has occurred";
    // Printed correctly, but the completed invoices' folder is a file: posting fails.
    QTest::newRow("posting fails") << "folder" << QList<bool>{true} << 1 << false << "";
    // The account number is quoted as it names the file, without the blanks that fill its field.
    QTest::newRow("refused") << "refused" << QList<bool>{} << 0 << false
                             << "The Account No \"../1001\" cannot name an account file\nThe Invoice "
                                "cannot be posted";
    // The return option adds the detachable slip to the print.
    QTest::newRow("remittance slip") << "slip" << QList<bool>{true, false} << 1 << true << kDeleteQuestion;
}

// The questions after printing: a cancel or a failure keeps the invoice on the form; posting
// happens once, after "printed correctly"; the appointment is touched only once posted.
void TestFrmInvoice::printFlows() {
    QFETCH(QString, flow);
    QFETCH(QList<bool>, answers);
    QFETCH(int, jobs);
    QFETCH(bool, posted);
    QFETCH(QString, lastShown);
    TestApp t;
    start(t);
    // An account number that cannot name a file: the customer form refuses it, so only an
    // appointment another program wrote brings one.
    scheduling::AppointmentCustomer who = customer();
    if (flow == "refused") who.AcctNo = "../1001";
    handOver(t, oneService(), {}, 3, kKey, who);
    RecordedJobs recorded;
    if (flow == "slip") QVERIFY(byhand::tick(t.app.form<frmSetup>(), "optReturn"));
    auto& f = show(t);
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
    QVERIFY(clickButton(control<QPushButton>(f, "cmdPrint")));
    finalize(f);
    const QByteArray appointment = t.data.bytes("/Appointments/" + kKey + ".txt");
    if (flow == "cancel") t.dialogs.printOk = false;
    // The recorded job is set to fail partway.
    if (flow == "fail") recorded.failAt = 5;
    // A file in the folder's place.
    if (flow == "folder") t.data.put("/CompletedInvoices", "not a folder");
    t.prompter.shown.clear();
    t.prompter.answers = QQueue<bool>(answers);
    QVERIFY(clickButton(control<QPushButton>(f, "cmdInvoiceContinue")));
    QCOMPARE(recorded.size(), jobs);
    for (int i = 0; i < recorded.size(); ++i) {
        // A failed job is recorded as not ended.
        QCOMPARE(recorded[i].ended, flow != "fail");
        if (flow == "fail") continue;
        QCOMPARE(recorded[i].name, QString("Invoice 20240001")); // each try under the invoice's number
        QVERIFY(recorded[i].find("INVOICE"));
        QVERIFY(recorded[i].find("Oil Change"));
    }
    QCOMPARE(t.data.exists("/CompletedInvoices/20240001.txt"), posted);
    QCOMPARE(t.data.bytes("/VNInvoiceNo.txt"), QByteArray(posted ? "20240002\r\n" : "20240001\r\n"));
    // Two 155-byte entries when posted, none otherwise.
    QCOMPARE(t.data.bytes("/VNActiveAccounts/1001.txt").size(), posted ? 310 : 0);
    if (flow == "folder") {
        QCOMPARE(t.prompter.shown.last().title, QString("Posting Error"));
        QVERIFY(t.prompter.shown.last().text.startsWith("Invoice 20240001 was not posted"));
        QVERIFY(t.prompter.shown.last().text.contains("CompletedInvoices"));
    } else {
        QCOMPARE(t.prompter.shown.last().text, lastShown);
        if (flow == "refused") QCOMPARE(t.dialogs.printerDialogs, 0);
    }
    // The form ends when the invoice is posted or, with no special flow, when the user answers No,
    // No.
    const bool ended = posted || flow.isEmpty();
    QCOMPARE(f.isHidden(), ended);
    QCOMPARE(f.LineCount(), ended ? 0 : 1);
    // Before posting, the appointment's file stays as it was.
    if (!posted) QCOMPARE(t.data.bytes("/Appointments/" + kKey + ".txt"), appointment);
    if (!ended) QVERIFY(!control<QPushButton>(f, "cmdInvoiceContinue")->isEnabled());
    // Only the return option puts the slip's text into the print.
    if (flow != "fail" && jobs > 0)
        QCOMPARE(recorded[0].find("Detach Here and Return Top Section") != nullptr, flow == "slip");
}

void TestFrmInvoice::postingFailureSaysWhatWasSaved_data() {
    QTest::addColumn<bool>("undoFails");
    QTest::addColumn<bool>("rewrittenMeanwhile");
    QTest::newRow("put back") << false << false;
    QTest::newRow("could not be put back") << true << false;
    QTest::newRow("number file rewritten by another program") << false << true;
}

// The posting fails at its last file, after the ledgers, the account file and the completed
// invoice were written. Put back, the message says nothing was saved; when putting it back
// fails too (the disk stays full), it says so, and the next start puts the data back. Where
// another program rewrote the number file meanwhile, that file is left as it is and named: the
// message never says that nothing was saved.
void TestFrmInvoice::postingFailureSaysWhatWasSaved() {
    QFETCH(bool, undoFails);
    QFETCH(bool, rewrittenMeanwhile);
    TestApp t;
    start(t);
    handOver(t, oneService(), {});
    RecordedJobs recorded;
    auto& f = show(t);
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdPrint")));
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdInvoice", frmInvoice::FinalizeButton)));
    QVERIFY(!t.data.exists("/VNActiveAccounts/1001.txt"));
    bool failing = false;
    const QByteArray othersNumber = "20249999\r\n";
    // At the first touch of the number file the hook can rewrite it as another program would, then
    // makes every write of it fail; with undoFails every later file operation fails, the undo
    // included.
    DataStore::setFaultHook([&](FileOp, const QString& path, bool) {
        if (path.contains("VNInvoiceNo")) {
            if (!failing && rewrittenMeanwhile) {
                QFile other(t.data.store().fullPath("/VNInvoiceNo.txt"));
                QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
                QCOMPARE(other.write(othersNumber), othersNumber.size());
            }
            failing = true;
        }
        if (failing && (undoFails || path.contains("VNInvoiceNo")))
            throw DataError("Cannot write " + path, path);
    });
    t.prompter.shown.clear();
    t.prompter.answers = QQueue<bool>({true});
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdInvoiceContinue")));
    // The hook is cleared before the checks, so they read the files freely.
    DataStore::setFaultHook({});
    QVERIFY(failing);
    QCOMPARE(t.prompter.shown.last().title, QString("Posting Error"));
    const QString told = t.prompter.shown.last().text;
    // The first line of the message says how the failure ended.
    const QString said = told.section('\n', 0, 0);
    QCOMPARE(said, undoFails ? QString("Invoice 20240001 was not posted completely, and what was saved of it "
                                       "could not be undone yet; the program puts it right before it saves "
                                       "the next change, or at its next start.")
                   : rewrittenMeanwhile
                       ? QString("Invoice 20240001 could not be posted as it was to be.")
                       : QString("Invoice 20240001 was not posted: nothing of it was saved."));
    if (rewrittenMeanwhile) {
        QVERIFY2(told.contains("These files were changed since by another program and were left as they "
                               "are:\n") &&
                     told.contains("VNInvoiceNo.txt"),
                 qPrintable(told));
        QCOMPARE(t.data.bytes("/VNInvoiceNo.txt"), othersNumber);
        // With the number file left to the other program, the other checks do not apply.
        return;
    }
    // The journal and the completed invoice remain only when the undo failed; the recovery then
    // has something to put back.
    QCOMPARE(t.data.exists(DataStore::kJournal), undoFails);
    QCOMPARE(t.data.exists("/CompletedInvoices/20240001.txt"), undoFails);
    if (undoFails) QVERIFY(!t.data.store().RecoverUnfinishedChange().isEmpty());
    // Either way the data is as before the posting.
    QVERIFY(!t.data.exists(DataStore::kJournal));
    QVERIFY(!t.data.exists("/CompletedInvoices/20240001.txt"));
    QCOMPARE(t.data.bytes("/VNInvoiceNo.txt"), QByteArray("20240001\r\n"));
    QCOMPARE(t.data.bytes("/VNActiveAccounts/1001.txt").size(), 0);
    QCOMPARE(t.data.bytes(ledger::kJournal).size(), 0);
}

// The appointments folder cannot be written (through the store's fault hook: tests may run as
// root, whom no permission bit stops). The posting marks the appointment "Invoiced" as a part of
// itself, so it is refused whole and nothing of the invoice is saved. Once the appointment can be
// written but not deleted, the invoice posts with its appointment marked, and the deletion that
// fails is told beside the invoice's number; handed over again, the appointment asks first.
void TestFrmInvoice::appointmentsThatCannotBeWritten() {
    TestApp t;
    start(t);
    handOver(t, oneService(), {});
    RecordedJobs recorded;
    auto& f = show(t);
    const QString apptFile = "/Appointments/" + kKey + ".txt";
    const QByteArray scheduled = t.data.bytes(apptFile);
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdInvoice", frmInvoice::ContinueButton)));
    QVERIFY(mouse::press(control<QPushButton>(f, "cmdPrint")));
    finalize(f);
    QPushButton* printInvoice = control<QPushButton>(f, "cmdInvoiceContinue");
    // The appointment's own file fails; the copy a change keeps of a file it replaces (".old")
    // is the change's own bookkeeping.
    const auto failOn = [](std::optional<FileOp> only) {
        DataStore::setFaultHook([only](FileOp op, const QString& path, bool) {
            if ((!only || op == *only) && path.contains("/Appointments/") && !path.endsWith(".old"))
                throw DataError("Cannot write " + path, path);
        });
    };
    failOn(std::nullopt);
    t.prompter.shown.clear();
    t.prompter.answers = QQueue<bool>({true}); // printed correctly
    QVERIFY(mouse::press(printInvoice));
    DataStore::setFaultHook({});
    QVERIFY(!t.prompter.shown.isEmpty());
    QCOMPARE(t.prompter.shown.last().title, QString("Posting Error"));
    QVERIFY2(t.prompter.shown.last().text.startsWith(
                 "Invoice 20240001 was not posted: nothing of it was saved.\n"),
             qPrintable(t.prompter.shown.last().text));
    // The message names the appointment's file.
    QVERIFY(t.prompter.shown.last().text.contains(kKey + ".txt"));
    QVERIFY(!t.data.exists("/CompletedInvoices/20240001.txt"));
    QCOMPARE(t.data.bytes("/VNActiveAccounts/1001.txt").size(), 0);
    QCOMPARE(t.data.bytes("/VNInvoiceNo.txt"), QByteArray("20240001\r\n"));
    QCOMPARE(t.data.bytes(apptFile), scheduled);
    QVERIFY(!f.isHidden());
    QCOMPARE(f.LineCount(), 1);

    // Printed again: posted, the appointment marked; its files are kept, as they cannot go.
    finalize(f);
    failOn(FileOp::Delete);
    t.prompter.shown.clear();
    t.prompter.answers = QQueue<bool>({true, true}); // printed correctly; delete the files
    QVERIFY(mouse::press(printInvoice));
    DataStore::setFaultHook({});
    // Printed correctly, the deletion question, then the message that the deletion failed.
    QCOMPARE(t.prompter.shown.size(), 3);
    QCOMPARE(t.prompter.shown[1].title, QString("Delete Appointment Records"));
    QCOMPARE(t.prompter.shown[2].title, QString("Delete Appointment Records"));
    QVERIFY2(t.prompter.shown[2].text.startsWith("Invoice 20240001 was posted, and Appointment 3 - 31-1 "
                                                 "was marked Invoiced; its files could not all be "
                                                 "deleted.\n"),
             qPrintable(t.prompter.shown[2].text));
    QVERIFY(t.data.exists("/CompletedInvoices/20240001.txt"));
    QCOMPARE(t.data.bytes("/VNInvoiceNo.txt"), QByteArray("20240002\r\n"));
    QList<QByteArray> lines = scheduled.split('\n');
    // The appointment is marked Invoiced in its first line; the rest of its file is kept.
    lines[0] = "\"Invoiced\"\r";
    QCOMPARE(t.data.bytes(apptFile), lines.join('\n'));
    QVERIFY(f.isHidden());
    QCOMPARE(t.app.activeForm(), &t.app.form<frmStartup>());

    // Handed over once more, the appointment asks before a second invoice, in the platform's own
    // message box; Escape, once the box has the focus, answers No and keeps it. A box that does
    // not take the focus within ten seconds is closed, and the test fails.
    t.prompter.shown.clear();
    MessageBoxPrompter boxes;
    t.prompter.real = &boxes;
    // Ten seconds for the box to take the focus.
    QDeadlineTimer limit(10000);
    QString asked;
    QTimer answer;
    // Every 10 ms: once a modal message box has the focus, its text is kept and Escape pressed;
    // once the time runs out the box is rejected instead; after one answer the timer does nothing.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !asked.isEmpty()) return;
        if (limit.hasExpired()) {
            box->reject();
            return;
        }
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !box->isAncestorOf(focus)) return;
        asked = box->text();
        QTest::keyClick(focus, Qt::Key_Escape);
    });
    answer.start(10);
    // HandOverToInvoice returns false when the question is answered No.
    const bool handedOver = scheduling::HandOverToInvoice(t.app, kKey);
    answer.stop();
    t.prompter.real = nullptr;
    QVERIFY(!handedOver);
    QCOMPARE(asked, QString("Appointment 3 - 31-1 has already been Invoiced\nInvoice it again?"));
    QCOMPARE(t.prompter.texts(),
             QStringList{"Appointment 3 - 31-1 has already been Invoiced\nInvoice it again?"});
    QVERIFY(f.isHidden());
    // No second invoice: the number file still holds the next number.
    QCOMPARE(t.data.bytes("/VNInvoiceNo.txt"), QByteArray("20240002\r\n"));
}

// QTEST_MAIN, not the GUI-less one, since the forms need a full application.
QTEST_MAIN(TestFrmInvoice)
#include "tst_frminvoice.moc"
