/*
 * Drives the catalogue form of a whole program, started on a test data folder, through simulated
 * mouse and keyboard input, and checks what follows. It looks at the form's grids and editor
 * boxes, the lists it fills on the invoice, appointment and work-order forms, the catalogue and
 * labor files written, and the prompts and beeps the program gives. Free helpers build service,
 * inventoried-item and custom-item records and read grid rows or columns. CatalogueForm writes the
 * given records as catalogue files before the program starts, then starts it and acts as a user
 * would. Prompt answers must be queued on the test prompter before the click that raises the
 * prompt.
 */
#include "Controls.h"
#include "FormByHand.h"
#include "Keyboard.h"
#include "ListEntries.h"
#include "Mouse.h"
#include "ProgramFlags.h"
#include "Settle.h"
#include "TabChain.h"
#include "TestApp.h"
#include "UnseenParts.h"
#include "catalogue/CatalogueRecords.h"
#include "catalogue/forms/frmServices.h"
#include "core/DataError.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/FlexGrid.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/forms/frmCreate.h"
#include "setup/frmStartup.h"
#include "state/DataFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// Builds a service record with the charge kept as the text stored in the file and the duration as
// a count of quarter hours. Example: 6 quarters is shown as "1:30" and 2 as "0:30".
ServiceRecord service(const QString& d, const QString& charge, int quarters) {
    ServiceRecord r;
    r.Description = d;
    r.Charge = charge;
    r.TimeSlots = qint16(quarters);
    return r;
}

// Builds an inventoried item whose unit cost is half the price, rounded down by integer division
// (425 cents gives a cost of 212 cents, shown "$2.12"), with five on hand. The discount price and
// quantity default to zero.
InventoriedItemRecord item(const QString& d, const QString& category, qint64 priceCents, qint64 discCents = 0,
                           int discQty = 0) {
    InventoriedItemRecord r;
    r.Description = d;
    r.Category = category;
    r.UnitCost = Money::fromCents(priceCents / 2);
    r.Price = Money::fromCents(priceCents);
    r.OnHand = 5;
    r.DiscountPrice = Money::fromCents(discCents);
    r.DiscountQty = discQty;
    return r;
}

// Builds a custom item from cents. Only description, price and discount fields are set, since
// these are the fields the custom-item grid and lists show.
CustomItemRecord custom(const QString& d, qint64 priceCents, qint64 discCents = 0, int qty = 0) {
    CustomItemRecord r;
    r.Description = d;
    r.Price = Money::fromCents(priceCents);
    r.DiscountPrice = Money::fromCents(discCents);
    r.DiscountQty = qty;
    return r;
}

// The appointment form's grid of added services once the user has ticked every service of its
// list and added them: each service's row shows the charge and duration the form takes for it.
FlexGrid* everyServiceAdded(frmCreate& f) {
    // The form is shown first so that the mouse helpers can reach its controls.
    f.Show();
    QListWidget* list = control<QListWidget>(f, "lstServices");
    // Ticks each service by its own tick box. A missing box aborts the whole run through qFatal,
    // not just this test, since this helper returns a grid rather than a test result.
    for (int i = 0; i < list->count(); ++i)
        if (!mouse::clickTick(list, list->item(i)->text())) qFatal("no tick box for the service");
    // With no service to tick there is nothing to add, and the button is out of reach.
    if (mouse::click(control<QPushButton>(f, "cmdService", frmCreate::AddServiceButton)) !=
        (list->count() > 0))
        qFatal(list->count() > 0 ? "Add Service cannot be clicked" : "Add Service with nothing ticked");
    // The grid returned keeps a trailing empty row after the added services, which the callers'
    // expected columns include.
    return control<FlexGrid>(f, "fgServices");
}

// Collects one column from row 1 to the last row, skipping the heading row 0. Trailing empty rows
// are included as empty strings.
QStringList column(const FlexGrid* grid, int col) {
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r)
        out << grid->TextMatrix(r, col);
    return out;
}

// Collects every column of row `r`. Row 0 would give the headings.
QStringList row(const FlexGrid* grid, int r) {
    QStringList out;
    for (int c = 0; c < grid->Cols(); ++c)
        out << grid->TextMatrix(r, c);
    return out;
}

// A whole program started on a data folder that holds the given catalogue.
struct CatalogueForm {
    // Writes a catalogue file only for a non-empty list, so an empty argument leaves that file
    // absent, as tests of the first load without files need. The files are written here, before
    // start(), so that the program reads them at start-up.
    explicit CatalogueForm(const QList<ServiceRecord>& services = {},
                           const QList<InventoriedItemRecord>& items = {},
                           const QList<CustomItemRecord>& customs = {}) {
        if (!services.isEmpty()) catalogfiles::write(t.data.store(), services);
        if (!items.isEmpty()) catalogfiles::write(t.data.store(), items);
        if (!customs.isEmpty()) catalogfiles::write(t.data.store(), customs);
    }
    // Starts the program once; a failed start-up aborts the run. The other accessors expect the
    // program to be started first.
    frmServices& start() {
        if (!t.start()) qFatal("start-up failed");
        return t.app.form<frmServices>();
    }
    // Every accessor below looks its form up afresh in the running program instead of keeping a
    // pointer.
    frmServices& form() { return t.app.form<frmServices>(); }
    frmInvoice& invoice() { return t.app.form<frmInvoice>(); }
    frmCreate& create() { return t.app.form<frmCreate>(); }
    // The work-order form's grid of services to add, which the catalogue's service list also
    // fills.
    FlexGrid* addServices() { return control<FlexGrid>(t.app.form<frmWorkOrders>(), "fgAddServices"); }
    // Clicks button `index` as the user can: on the form shown, with the button's page in front.
    void click(int index) {
        // Buttons form one named array; `index` is one of frmServices' button numbers.
        QPushButton* button = control<QPushButton>(form(), "cmdServices", index);
        // A hidden form is shown first, and its tab page brought to the front, because a click on
        // an unseen button would not reach it.
        if (!form().isVisible()) form().Show();
        showPageOf(button);
        QVERIFY(mouse::click(button));
    }
    // Clicks grid row `r` of the grid's page, which is brought to the front first.
    void clickRow(FlexGrid* grid, int r) {
        showPageOf(grid);
        QVERIFY(mouse::clickCell(grid, r));
    }
    // Fails the current test if the tab page that holds `control` cannot be brought to the front.
    void showPageOf(QWidget* control) { QVERIFY(mouse::pageToControl(control)); }
    // The catalogue saved as the user saves it: back to the menu from the catalogue form.
    void saveByMenu() {
        // Shown first so the menu button can be clicked even after an earlier step hid the form.
        form().Show();
        click(frmServices::MenuButton);
    }
    // The window shown and active, so that the keyboard reaches it.
    void showActive() {
        // Waiting for activation matters because key presses go to the active window; without it
        // the keyboard helpers would type into nothing.
        form().Show();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
    }
    // Puts the focus in `box` by a click and erases its text with End and Backspace.
    void erase(QLineEdit* box) {
        // Erases key by key instead of setting the text, so that the box's own key handling runs
        // as it does for a user.
        QVERIFY(mouse::click(box));
        QVERIFY(keyboard::press(Qt::Key_End));
        // The loop is bounded by the starting length, so a box that refuses Backspace cannot make
        // it run forever. It stops early once the box is empty.
        for (qsizetype n = box->text().size(); n > 0 && !box->text().isEmpty(); --n)
            QVERIFY(keyboard::press(Qt::Key_Backspace));
        QVERIFY(box->text().isEmpty());
    }
    // Types text into a box of the form in place of what it holds: the form shown, the box's page
    // in front, the box emptied (a money box judges a key by its whole text, whatever is
    // selected), then the keys.
    void typeInto(QLineEdit* box, const QString& text) {
        // Erasing first matters for money boxes: as the note above says, they judge a key by their
        // whole text, so typing over a selection could be refused.
        if (!form().isVisible()) form().Show();
        showPageOf(box);
        QVERIFY(keyboard::activate(box));
        erase(box);
        QVERIFY(keyboard::type(text));
    }
    // Add New in `editor` (frmServices::Editor), on its page, and its boxes
    // filled for a whole entry: "Entry", every amount 2, one on hand.
    void startWholeEntry(int editor) {
        // Both arrays are indexed by the editor number, so their entries follow the order of the
        // service, item and custom editors.
        const int addNew[] = {frmServices::AddServiceButton, frmServices::AddItemButton,
                              frmServices::AddCustomButton};
        const int page[] = {frmServices::ServicesPage, frmServices::ItemsPage, frmServices::CustomPage};
        QTabWidget* tabs = control<QTabWidget>(form(), "tabServices");
        // The window must be active before the page switch and the typing below, which use the
        // keyboard.
        showActive();
        QVERIFY(mouse::pageTo(tabs, page[editor]));
        click(addNew[editor]);
        typeInto(control<QLineEdit>(form(), "txtDescription", editor), "Entry");
        // Several pages have boxes named txtCharge; only those on this editor's page get "2". The
        // services page has a charge, the item and custom pages a price and a discount price.
        for (QLineEdit* b : controls<QLineEdit>(form(), "txtCharge"))
            if (tabs->widget(page[editor])->isAncestorOf(b)) typeInto(b, "2");
        // Items also need a quantity on hand, since a Save with that box empty is refused (see
        // emptyOnHandIsRefused).
        if (editor == frmServices::ItemEditor) typeInto(control<QLineEdit>(form(), "txtOnHand"), "1");
    }
    // Pastes text over what a box holds, on the page that shows it.
    void pasteInto(QLineEdit* box, const QString& text) {
        if (!form().isVisible()) form().Show();
        showPageOf(box);
        // Pasting is checked separately from typing because the boxes filter pasted text on their
        // own terms (see laborHeadingRefusesDoubleQuote).
        QVERIFY(keyboard::pasteOver(box, text));
    }
    // Puts the focus in `box` by a click and leaves it with Tab.
    void leave(QLineEdit* box) {
        // Leaving a box by Tab is what triggers its checks and formatting, such as "$0.00" for an
        // empty money box.
        QVERIFY(mouse::click(box));
        QVERIFY(keyboard::press(Qt::Key_Tab));
    }
    // The texts of every prompt shown so far, oldest first; tests look at the last one or at a
    // slice after a saved count.
    QStringList messages() const { return t.prompter.texts(); }

    // Owns the program, its data folder, the prompter with its queue of answers and list of
    // prompts shown, and the beep counter.
    TestApp t;
};

} // namespace

// Each slot builds its own CatalogueForm, so the program, data folder and prompter start fresh for
// every test and every data row.
class TestFrmServices : public QObject {
    Q_OBJECT
  private slots:
    // Without any catalogue file every editor and most buttons start locked, the grids hold only
    // headings, and the labor page shows its defaults.
    void lockedAtFirstLoad() {
        CatalogueForm c;
        frmServices& f = c.start();
        const QList<int> locked{frmServices::DeleteServiceButton, frmServices::ModifyServiceButton,
                                frmServices::SaveServiceButton,   frmServices::ModifyItemButton,
                                frmServices::DeleteItemButton,    frmServices::ClearItemButton,
                                frmServices::SaveItemButton,      frmServices::ReloadLaborButton,
                                frmServices::ModifyCustomButton,  frmServices::DeleteCustomButton,
                                frmServices::ClearCustomButton,   frmServices::SaveCustomButton};
        // Walks every button number from Menu to No Discount. Each must be enabled exactly when it
        // is not in the locked list.
        for (int i = frmServices::MenuButton; i <= frmServices::NoDiscountButton; ++i) {
            // The array has no button between Clear Service and Cancel Service.
            if (i == frmServices::ClearServiceButton + 1) {
                // The number just after Clear Service names no button at all, so the check is that
                // no such child exists.
                QVERIFY(!f.findChild<QPushButton*>(controlName("cmdServices", i)));
                continue;
            }
            // The button number is the failure message, so a failing check names the button.
            QVERIFY2(control<QPushButton>(f, "cmdServices", i)->isEnabled() != locked.contains(i),
                     qPrintable(QString::number(i)));
        }
        for (QLineEdit* box : controls<QLineEdit>(f, "txtDescription"))
            QVERIFY(!box->isEnabled());
        for (QLineEdit* box : controls<QLineEdit>(f, "txtCharge"))
            QVERIFY(!box->isEnabled());
        // No catalogue files: heading rows only, the default labor page.
        for (FlexGrid* g : {control<FlexGrid>(f, "fgServices"), control<FlexGrid>(f, "fgItems"),
                            control<FlexGrid>(f, "fgCustom")})
            QCOMPARE(g->Rows(), 1);
        // Column 2 of the service grid is headed as the allotted time; the charge is column 1.
        QCOMPARE(control<FlexGrid>(f, "fgServices")->TextMatrix(0, 2), QStringLiteral("Allotted Time"));
        // The form opens on the custom-items page, not the first page.
        QCOMPARE(control<QTabWidget>(f, "tabServices")->currentIndex(), int(frmServices::CustomPage));
        // The duration list is filled even with no services loaded.
        QCOMPARE(control<QListWidget>(f, "lstTime")->count(), 33);
        const QStringList headings{control<QLineEdit>(f, "txtLabor", 0)->text(),
                                   control<QLineEdit>(f, "txtLabor", 1)->text(),
                                   control<QLineEdit>(f, "txtLabor", 2)->text()};
        // Only the first labor heading has a default name; the other two start empty.
        QCOMPARE(headings, (QStringList{"General Labor", "", ""}));
        // Every rate box shows a zero amount as currency, not an empty box.
        for (QLineEdit* rate : controls<QLineEdit>(f, "txtLaborRate"))
            QCOMPARE(rate->text(), QStringLiteral("$0.00"));
    }

    // One catalogue with mixed-case names and partly empty categories checks the ordering and
    // linking rules of every list the catalogue fills, on this form and the others.
    void listsOfOtherForms() {
        CatalogueForm c({service("banana split", "$4.00", 2), service("Zebra stripes", "$9.50", 0),
                         service("apple pie", "$3.25", 6)},
                        {item("Shampoo", "Hair", 425, 399, 10), item("Comb", "", 150),
                         item("Scissors", "Tools", 1200), item("Gel", "Hair", 300)},
                        {custom("Zed", 100, 90, 3), custom("alpha", 200), custom("Mid", 300, 250, 6)});
        frmServices& f = c.start();
        frmInvoice& inv = c.invoice();
        frmCreate& cr = c.create();

        // Services: every list ignores case; the grid ends in character order.
        const QStringList services{"apple pie", "banana split", "Zebra stripes"};
        // Invoice and appointment lists sort without regard to case, so "apple pie" comes before
        // "Zebra stripes". The prices follow the descriptions' order.
        QCOMPARE(entries(control<QComboBox>(inv, "cboDescription", frmInvoice::ServicesList)), services);
        QCOMPARE(entries(control<QComboBox>(inv, "cboPrice", frmInvoice::ServicesList)),
                 (QStringList{"$3.25", "$4.00", "$9.50"}));
        QCOMPARE(entries(control<QListWidget>(cr, "lstServices")), services);
        // Entries of the appointment list start unticked, so everyServiceAdded has to tick them
        // all.
        QCOMPARE(control<QListWidget>(cr, "lstServices")->item(0)->checkState(), Qt::Unchecked);
        FlexGrid* added = everyServiceAdded(cr);
        // The added rows follow the list order. Durations are 6 quarters = "1:30", 2 = "0:30", and
        // a stored 0 shown as "0:15". The last entry is the grid's empty row.
        QCOMPARE(column(added, 1), (QStringList{"$3.25", "$4.00", "$9.50", ""}));
        QCOMPARE(column(added, 2), (QStringList{"1:30", "0:30", "0:15", ""}));
        // The appointment form is hidden before reading the work-order grid so that it does not
        // stay open on screen.
        cr.Hide();
        // Heading plus the three services.
        QCOMPARE(c.addServices()->Rows(), 4);
        // The work-order grid puts the time before the price, unlike the catalogue grid, which
        // puts the charge before the time.
        QCOMPARE(row(c.addServices(), 3), (QStringList{"Zebra stripes", "0:15", "$9.50"}));
        // The catalogue grid sorts by character code, so the capital "Zebra stripes" comes before
        // the lower-case names.
        QCOMPARE(column(control<FlexGrid>(f, "fgServices"), 0),
                 (QStringList{"Zebra stripes", "apple pie", "banana split"}));
        QCOMPARE(row(control<FlexGrid>(f, "fgServices"), 1), (QStringList{"Zebra stripes", "$9.50", "0:15"}));

        // Inventoried items: record order in the lists, grouped by category in the grid.
        QCOMPARE(entries(control<QComboBox>(inv, "cboDescription", frmInvoice::ItemsList)),
                 (QStringList{"Shampoo", "Comb", "Scissors", "Gel"}));
        QCOMPARE(entries(control<QComboBox>(inv, "cboPrice", frmInvoice::ItemsList)),
                 (QStringList{"$4.25", "$1.50", "$12.00", "$3.00"}));
        // The invoice list starts with "All", then each non-empty category once, in the order
        // first met: Comb's empty category is skipped and Gel's "Hair" is not repeated. The
        // appointment and catalogue lists have no "All".
        QCOMPARE(entries(control<QListWidget>(inv, "lstCategories")), (QStringList{"All", "Hair", "Tools"}));
        QCOMPARE(entries(control<QListWidget>(cr, "lstCategories")), (QStringList{"Hair", "Tools"}));
        QCOMPARE(entries(control<QComboBox>(f, "cboCategory")), (QStringList{"Hair", "Tools"}));
        // Grouped by category: Comb with no category first, then the two "Hair" items, then
        // "Tools".
        QCOMPARE(column(control<FlexGrid>(f, "fgItems"), 0),
                 (QStringList{"Comb", "Shampoo", "Gel", "Scissors"}));
        // The cost column shows the helper's half price, 425 / 2 = 212 cents = "$2.12". The two
        // trailing zeros are the reorder amount and level, which the helper leaves unset.
        QCOMPARE(row(control<FlexGrid>(f, "fgItems"), 2),
                 (QStringList{"Shampoo", "Hair", "$2.12", "$4.25", "5", "$3.99", "10", "0", "0"}));

        // Custom items: a sorted description list whose entries carry their price positions.
        QComboBox* customDescriptions =
            control<QComboBox>(inv, "cboDescription", frmInvoice::CustomItemsList);
        QComboBox* customPrices = control<QComboBox>(inv, "cboPrice", frmInvoice::CustomItemsList);
        QCOMPARE(entries(customDescriptions), (QStringList{"alpha", "Mid", "Zed"}));
        QCOMPARE(entries(customPrices), (QStringList{"$1.00", "$2.00", "$3.00"}));
        QStringList linkedPrices;
        // Follows each description's stored index into the price list: alpha → 1 → "$2.00", Mid →
        // 2 → "$3.00", Zed → 0 → "$1.00".
        for (int i = 0; i < 3; ++i)
            linkedPrices << customPrices->itemText(customDescriptions->itemData(i).toInt());
        QCOMPARE(linkedPrices, (QStringList{"$2.00", "$3.00", "$1.00"}));
        // The custom grid sorts by character code, so "alpha" comes last.
        QCOMPARE(column(control<FlexGrid>(f, "fgCustom"), 0), (QStringList{"Mid", "Zed", "alpha"}));

        // The appointment form: the inventoried items followed by the custom items.
        QCOMPARE(entries(control<QComboBox>(cr, "cboItems")),
                 (QStringList{"Shampoo", "Comb", "Scissors", "Gel", "Zed", "alpha", "Mid"}));
        QCOMPARE(entries(control<QComboBox>(cr, "cboItemPrices")),
                 (QStringList{"$4.25", "$1.50", "$12.00", "$3.00", "$1.00", "$2.00", "$3.00"}));

        // The discount lists hold one more entry than there are records, with an empty first slot.
        // Shampoo, the first item, sits at index 1 with 399 cents; custom Zed at 1 and Mid at 3.
        const ::Catalogue& s = c.t.app.data().catalogue();
        QCOMPARE(s.ItemDiscountPrice(),
                 (QList<Money>{Money(), Money::fromCents(399), Money(), Money(), Money()}));
        QCOMPARE(s.ItemDiscountQty(), (QList<qint32>{0, 10, 0, 0, 0}));
        QCOMPARE(s.CustomDiscountPrice(),
                 (QList<Money>{Money(), Money::fromCents(90), Money(), Money::fromCents(250)}));
        QCOMPARE(s.CustomDiscountQty(), (QList<qint32>{0, 3, 0, 6}));

        // No entry is chosen in the lists afterwards; the Modify buttons of loaded files are unlocked.
        for (QComboBox* box : {control<QComboBox>(inv, "cboDescription", frmInvoice::ServicesList),
                               control<QComboBox>(inv, "cboPrice", frmInvoice::ItemsList), customDescriptions,
                               control<QComboBox>(cr, "cboItems")})
            QCOMPARE(box->currentIndex(), -1);
        for (int i : {3, 9, 19})
            QVERIFY(control<QPushButton>(f, "cmdServices", i)->isEnabled());

        // Categories stay single after any number of saves.
        c.saveByMenu();
        c.saveByMenu();
        QCOMPARE(entries(control<QListWidget>(inv, "lstCategories")), (QStringList{"All", "Hair", "Tools"}));
        QCOMPARE(entries(control<QListWidget>(cr, "lstCategories")), (QStringList{"Hair", "Tools"}));
        QCOMPARE(entries(control<QComboBox>(f, "cboCategory")), (QStringList{"Hair", "Tools"}));
    }

    // When every item has an empty category, only the invoice's "All" entry remains and the
    // appointment form's category list stays empty.
    void itemsWithoutCategoriesStillOfferAll() {
        CatalogueForm c({}, {item("Comb", "", 150)});
        c.start();
        QCOMPARE(entries(control<QListWidget>(c.invoice(), "lstCategories")), QStringList{"All"});
        QCOMPARE(control<QListWidget>(c.create(), "lstCategories")->count(), 0);
    }

    // Adds two services through the editor and checks that the grid changes at Save, while the
    // file is written only on the way back to the menu.
    void addServiceAndReturnToMenu() {
        CatalogueForm c;
        frmServices& f = c.start();
        f.Show();
        QLineEdit* description = control<QLineEdit>(f, "txtDescription", frmServices::ServiceEditor);
        FlexGrid* grid = control<FlexGrid>(f, "fgServices");
        c.click(frmServices::AddServiceButton);
        // Add New unlocks the editor and puts the duration list on its first entry.
        QVERIFY(description->isEnabled());
        QCOMPARE(control<QListWidget>(f, "lstTime")->currentRow(), 0);
        c.typeInto(description, "Haircut");
        c.typeInto(control<QLineEdit>(f, "txtCharge", frmServices::ServiceCharge), "25");
        // Entry 6 of the duration list is stored as 6 quarters and shown as "1:30".
        QVERIFY(mouse::clickEntry(control<QListWidget>(f, "lstTime"), 6));
        c.click(frmServices::SaveServiceButton);
        QCOMPARE(row(grid, 1), (QStringList{"Haircut", "$25.00", "1:30"}));
        // Save locks the editor again and unlocks Modify, since a row now exists.
        QVERIFY(!description->isEnabled());
        QVERIFY(control<QPushButton>(f, "cmdServices", frmServices::ModifyServiceButton)->isEnabled());
        // A second service without a duration chosen: 0:00, stored as 0.
        c.click(frmServices::AddServiceButton);
        c.typeInto(description, "Look");
        c.typeInto(control<QLineEdit>(f, "txtCharge", frmServices::ServiceCharge), "5");
        c.click(frmServices::SaveServiceButton);
        // Without a duration chosen the row shows "0:00" until the next reload.
        QCOMPARE(row(grid, 2), (QStringList{"Look", "$5.00", "0:00"}));
        // A Save in the editor changes only the grid; the services file does not exist yet.
        QVERIFY(!c.t.data.exists("/Services.txt"));

        // The menu button hides the catalogue form, activates the start-up form, and writes the
        // file.
        c.click(frmServices::MenuButton);
        QVERIFY(!f.isVisible());
        QVERIFY(c.t.app.form<frmStartup>().isActiveForm());
        const QList<ServiceRecord> saved = catalogfiles::read<ServiceRecord>(c.t.data.store());
        // The typed "25" is stored as "$25.00", and the second service's unchosen duration as 0
        // quarters.
        QCOMPARE(saved, (QList<ServiceRecord>{service("Haircut", "$25.00", 6), service("Look", "$5.00", 0)}));
        // The reload shows the stored 0 as a quarter hour and fills the other forms.
        QCOMPARE(row(grid, 2), (QStringList{"Look", "$5.00", "0:15"}));
        QCOMPARE(entries(control<QComboBox>(c.invoice(), "cboDescription", frmInvoice::ServicesList)),
                 (QStringList{"Haircut", "Look"}));
        // The appointment form's durations come from the reloaded catalogue, so the stored 0 shows
        // as "0:15" there too.
        QCOMPARE(column(everyServiceAdded(c.create()), 2), (QStringList{"1:30", "0:15", ""}));
    }

    // While a row is being modified its grid is locked and no Delete button on any page can be
    // used. Save unlocks the grid and rewrites the row in place.
    void modifyRewritesTheRowAndLocksDelete() {
        CatalogueForm c({service("Alpha", "$1.00", 4), service("Beta", "$2.00", 8)},
                        {item("Comb", "Tools", 150)});
        frmServices& f = c.start();
        f.Show();
        FlexGrid* services = control<FlexGrid>(f, "fgServices");
        QPushButton* deleteService = control<QPushButton>(f, "cmdServices", frmServices::DeleteServiceButton);
        // Row 2 is "Beta"; choosing it by mouse unlocks Delete for that grid.
        c.clickRow(services, 2);
        QVERIFY(deleteService->isEnabled());
        c.click(frmServices::ModifyServiceButton);
        QCOMPARE(control<QLineEdit>(f, "txtDescription", frmServices::ServiceEditor)->text(),
                 QStringLiteral("Beta"));
        QCOMPARE(control<QLineEdit>(f, "txtCharge", frmServices::ServiceCharge)->text(),
                 QStringLiteral("$2.00"));
        // 8 quarters selects the "2:00" entry of the duration list.
        QCOMPARE(control<QListWidget>(f, "lstTime")->currentItem()->text(), QStringLiteral("2:00"));
        QVERIFY(!services->isEnabled());
        // Nothing can be deleted while a row is being modified, on any page.
        QVERIFY(!deleteService->isEnabled());
        // On the items page, choosing a row still unlocks Modify but leaves Delete locked while
        // the service is being modified.
        c.clickRow(control<FlexGrid>(f, "fgItems"), 1);
        QVERIFY(!control<QPushButton>(f, "cmdServices", frmServices::DeleteItemButton)->isEnabled());
        QVERIFY(control<QPushButton>(f, "cmdServices", frmServices::ModifyItemButton)->isEnabled());

        c.typeInto(control<QLineEdit>(f, "txtDescription", frmServices::ServiceEditor), "Beta plus");
        c.click(frmServices::SaveServiceButton);
        // After Save the grid is usable again and still holds two rows; the renamed row stays
        // second.
        QVERIFY(services->isEnabled());
        QCOMPARE(column(services, 0), (QStringList{"Alpha", "Beta plus"}));
        c.clickRow(services, 1);
        QVERIFY(deleteService->isEnabled());
    }

    // Modify Item fills each box of the editor with the text its column shows for the row.
    void modifyShowsTheRowInTheBoxes_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("modify");
        QTest::addColumn<QStringList>("boxes"); // the boxes of the columns, in column order
        QTest::newRow("service") << "fgServices" << int(frmServices::ModifyServiceButton)
                                 << QStringList{controlName("txtDescription", frmServices::ServiceEditor),
                                                controlName("txtCharge", frmServices::ServiceCharge),
                                                "lstTime"};
        QTest::newRow("item") << "fgItems" << int(frmServices::ModifyItemButton)
                              << QStringList{controlName("txtDescription", frmServices::ItemEditor),
                                             "cboCategory",
                                             "txtCost",
                                             controlName("txtCharge", frmServices::ItemPrice),
                                             "txtOnHand",
                                             controlName("txtCharge", frmServices::ItemDiscountPrice),
                                             "txtDiscountQty",
                                             "txtReorderAmount",
                                             "txtReorderAt"};
        QTest::newRow("custom item") << "fgCustom" << int(frmServices::ModifyCustomButton)
                                     << QStringList{
                                            controlName("txtDescription", frmServices::CustomEditor),
                                            controlName("txtCharge", frmServices::CustomPrice),
                                            controlName("txtCharge", frmServices::CustomDiscountPrice),
                                            "txtCustomDiscItems"};
    }
    // The fixture uses a seven-digit price, a negative quantity on hand, reorder values and a
    // charge with a thousands separator, so the boxes must show each value exactly as the grid
    // formats it.
    void modifyShowsTheRowInTheBoxes() {
        QFETCH(QString, grid);
        QFETCH(int, modify);
        QFETCH(QStringList, boxes);
        InventoriedItemRecord brush = item("Brush", "Brushes", 1234567, 1199, 12);
        brush.OnHand = -3;
        brush.ReorderAmount = 40;
        brush.ReorderAt = 7;
        CatalogueForm c({service("Alpha", "$1.00", 4), service("Beta", "$1,002.50", 0)},
                        {item("Comb", "Tools", 150), brush},
                        {custom("Apron", 900), custom("Mat", 2105, 1999, 3)});
        frmServices& f = c.start();
        f.Show();
        // Whatever row 2 holds in each grid is the expected value, so the test checks the round
        // trip from grid to boxes, not a particular record.
        FlexGrid* rows = control<FlexGrid>(f, grid);
        c.clickRow(rows, 2);
        c.click(modify);
        QStringList shown;
        for (const QString& name : boxes) {
            QWidget* box = control<QWidget>(f, name);
            // A duration list yields its current entry's text, or an empty string when nothing is
            // current. A category combo yields its current text, and the rest are line edits.
            if (auto* list = qobject_cast<QListWidget*>(box))
                shown << (list->currentItem() ? list->currentItem()->text() : QString());
            else if (auto* combo = qobject_cast<QComboBox*>(box))
                shown << combo->currentText();
            else
                shown << qobject_cast<QLineEdit*>(box)->text();
        }
        QCOMPARE(shown, row(rows, 2));
    }

    // One data row for each editor: its Modify and Cancel buttons and its editor number.
    void cancelLocksAndEmptiesTheEditor_data() {
        QTest::addColumn<int>("modify");
        QTest::addColumn<int>("cancel");
        QTest::addColumn<int>("editor");
        QTest::newRow("services") << int(frmServices::ModifyServiceButton)
                                  << int(frmServices::CancelServiceButton) << int(frmServices::ServiceEditor);
        QTest::newRow("inventoried items")
            << int(frmServices::ModifyItemButton) << int(frmServices::CancelItemButton)
            << int(frmServices::ItemEditor);
        QTest::newRow("custom items")
            << int(frmServices::ModifyCustomButton) << int(frmServices::CancelCustomButton)
            << int(frmServices::CustomEditor);
    }
    void cancelLocksAndEmptiesTheEditor() {
        QFETCH(int, modify);
        QFETCH(int, cancel);
        QFETCH(int, editor);
        CatalogueForm c({service("Alpha", "$1.00", 4)}, {item("Comb", "Tools", 150)}, {custom("Wrap", 100)});
        frmServices& f = c.start();
        f.Show();
        FlexGrid* grid = editor == frmServices::ServiceEditor ? control<FlexGrid>(f, "fgServices")
                         : editor == frmServices::ItemEditor  ? control<FlexGrid>(f, "fgItems")
                                                              : control<FlexGrid>(f, "fgCustom");
        QLineEdit* description = control<QLineEdit>(f, "txtDescription", editor);
        // Modify on row 1 fills the description and locks the grid. Cancel must undo both, leaving
        // the description locked and empty.
        c.clickRow(grid, 1);
        c.click(modify);
        QVERIFY(!description->text().isEmpty());
        QVERIFY(!grid->isEnabled());
        c.click(cancel);
        QVERIFY(grid->isEnabled());
        QVERIFY(!description->isEnabled());
        QVERIFY(description->text().isEmpty());
    }

    // Each delete button's prompt text and title, and the file it rewrites. The custom-item prompt
    // uses the same title as the sales-item prompt.
    void deletePrompts_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("editor");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::newRow("service") << int(frmServices::DeleteServiceButton) << int(frmServices::ServiceEditor)
                                 << "This will DELETE the Selected Service"
                                 << "Delete Service Item"
                                 << "/Services.txt";
        QTest::newRow("sales item") << int(frmServices::DeleteItemButton) << int(frmServices::ItemEditor)
                                    << "This will DELETE the Selected Sales Item"
                                    << "Delete Sales Item"
                                    << "/VNInventoriedItems.txt";
        QTest::newRow("custom item") << int(frmServices::DeleteCustomButton) << int(frmServices::CustomEditor)
                                     << "This will DELETE the Selected Custom Item"
                                     << "Delete Sales Item"
                                     << "/CustomItems.txt";
    }
    void deletePrompts() {
        QFETCH(int, button);
        QFETCH(int, editor);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QFETCH(QString, file);
        CatalogueForm c({service("Alpha", "$1.00", 4), service("Beta", "$2.00", 4)},
                        {item("Comb", "Tools", 150), item("Brush", "Tools", 250)},
                        {custom("Wrap", 100), custom("Bow", 50)});
        frmServices& f = c.start();
        f.Show();
        FlexGrid* grid = editor == frmServices::ServiceEditor ? control<FlexGrid>(f, "fgServices")
                         : editor == frmServices::ItemEditor  ? control<FlexGrid>(f, "fgItems")
                                                              : control<FlexGrid>(f, "fgCustom");
        // The file's bytes are kept to prove that a No answer writes nothing.
        const QByteArray before = c.t.data.bytes(file);

        c.clickRow(grid, 1);
        // The answer is queued before the click because the prompt is answered during the click.
        c.t.prompter.answers.enqueue(false);
        c.click(button);
        QCOMPARE(c.t.prompter.shown.last().text, prompt);
        QCOMPARE(c.t.prompter.shown.last().title, title);
        QVERIFY(c.t.prompter.shown.last().question);
        // The prompt is a question whose default is No, so pressing Enter at it keeps the row.
        QCOMPARE(c.t.prompter.shown.last().byDefault, DefaultAnswer::No); // Enter keeps the row
        // Heading plus both rows: nothing was removed.
        QCOMPARE(grid->Rows(), 3);
        QCOMPARE(c.t.data.bytes(file), before);

        // Yes removes the row and saves the catalogue at once; Delete is locked again.
        const QString kept = grid->TextMatrix(2, 0);
        c.clickRow(grid, 1);
        c.t.prompter.answers.enqueue(true);
        c.click(button);
        QCOMPARE(column(grid, 0), QStringList{kept});
        // Two records before and one after, with the file expected at half its size, so each
        // record in these fixtures takes the same number of bytes.
        QCOMPARE(c.t.data.bytes(file).size(), before.size() / 2);
        // After the deletion no row is chosen, so Delete locks again.
        QVERIFY(!control<QPushButton>(f, "cmdServices", button)->isEnabled());
    }

    // From the keyboard alone: Tab into a grid, the arrows to a row, Enter or Space chooses it
    // (unlocking "Delete Item", and "Modify Item" on the item pages), Tab to "Delete Item" and
    // Space: after Yes the row is gone from the grid and from the catalogue file.
    void rowDeletedByKeyboard_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("deleteButton");
        QTest::addColumn<int>("modifyButton"); // -1: none unlocked by the choice
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("left");
        const int services = frmServices::ServicesPage, items = frmServices::ItemsPage,
                  customs = frmServices::CustomPage;
        const QStringList keptServices{"Alpha", "Gamma"}, keptItems{"Brush", "Wax"},
            keptCustoms{"Bow", "Wrap"};
        for (auto [name, key] :
             {std::pair{"Enter", int(Qt::Key_Return)}, std::pair{"Space", int(Qt::Key_Space)}}) {
            QTest::addRow("services, %s", name)
                << services << "fgServices" << int(frmServices::DeleteServiceButton) << -1 << key
                << "/Services.txt" << keptServices;
            QTest::addRow("items, %s", name)
                << items << "fgItems" << int(frmServices::DeleteItemButton)
                << int(frmServices::ModifyItemButton) << key << "/VNInventoriedItems.txt" << keptItems;
            QTest::addRow("custom items, %s", name)
                << customs << "fgCustom" << int(frmServices::DeleteCustomButton)
                << int(frmServices::ModifyCustomButton) << key << "/CustomItems.txt" << keptCustoms;
        }
    }
    void rowDeletedByKeyboard() {
        QFETCH(int, page);
        QFETCH(QString, grid);
        QFETCH(int, deleteButton);
        QFETCH(int, modifyButton);
        QFETCH(int, key);
        QFETCH(QString, file);
        QFETCH(QStringList, left);
        // The second row of each grid goes: "Beta", "Comb" (grouped under "Tools", after "Brush"
        // of no category) and "Tie" (grids in description order).
        CatalogueForm c(
            {service("Alpha", "$1.00", 4), service("Beta", "$2.00", 4), service("Gamma", "$3.00", 4)},
            {item("Brush", "", 250), item("Comb", "Tools", 150), item("Wax", "Tools", 300)},
            {custom("Bow", 50), custom("Tie", 80), custom("Wrap", 100)});
        frmServices& f = c.start();
        // The window must be active for the key presses below to reach it.
        c.showActive();
        QVERIFY(mouse::pageTo(control<QTabWidget>(f, "tabServices"), page));
        FlexGrid* g = control<FlexGrid>(f, grid);
        QPushButton* remove = control<QPushButton>(f, "cmdServices", deleteButton);
        QVERIFY(!remove->isEnabled());
        // Tab moves focus into the grid and the arrows move to data row 2.
        QVERIFY(keyboard::tabTo(g));
        QVERIFY(keyboard::arrowTo(g, 2));
        QVERIFY(!remove->isEnabled()); // the arrows alone choose nothing
        // Only Return or Space chooses the row, which unlocks Delete and, on the item pages,
        // Modify.
        QVERIFY(keyboard::press(Qt::Key(key)));
        QVERIFY(remove->isEnabled());
        if (modifyButton >= 0) QVERIFY(control<QPushButton>(f, "cmdServices", modifyButton)->isEnabled());
        // Heading plus three rows: choosing removed nothing.
        QCOMPARE(g->Rows(), 4);
        QVERIFY(keyboard::tabTo(remove));
        // Yes is queued before Space presses the Delete button, because the prompt is raised by
        // that key press.
        c.t.prompter.answers.enqueue(true);
        QVERIFY(keyboard::press(Qt::Key_Space));
        QCOMPARE(c.t.prompter.shown.last().byDefault, DefaultAnswer::No);
        QCOMPARE(column(g, 0), left);
        QVERIFY(!remove->isEnabled());
        // Reads the catalogue file of the grid's type back and compares its descriptions with the
        // rows left, so the file was rewritten as well as the grid.
        QStringList inFile;
        if (file == "/Services.txt")
            for (const ServiceRecord& r : catalogfiles::read<ServiceRecord>(c.t.data.store()))
                inFile << r.Description;
        else if (file == "/VNInventoriedItems.txt")
            for (const InventoriedItemRecord& r : catalogfiles::read<InventoriedItemRecord>(c.t.data.store()))
                inFile << r.Description;
        else
            for (const CustomItemRecord& r : catalogfiles::read<CustomItemRecord>(c.t.data.store()))
                inFile << r.Description;
        QCOMPARE(inFile, left);
    }

    // Deletes the one row of each grid and checks that the files, their backup copies and every
    // list fed by them are emptied, and that no later save restores them.
    void deletingTheLastEntryEmptiesEveryList() {
        CatalogueForm c({service("Alpha", "$1.00", 4)}, {item("Comb", "Tools", 150, 100, 4)},
                        {custom("Wrap", 100, 80, 2)});
        // Backup copies are placed beside the files so that the test can check that deleting the
        // last entry removes them too.
        c.t.data.put("/Backup/CustomItems.txt", c.t.data.bytes("/CustomItems.txt"));
        c.t.data.put("/Backup/Services.txt", c.t.data.bytes("/Services.txt"));
        frmServices& f = c.start();
        f.Show();
        // Each pair is a raw button number and the grid whose single row is chosen before it. Yes
        // is queued each time.
        for (auto [button, grid] :
             {std::pair{20, control<FlexGrid>(f, "fgCustom")}, std::pair{10, control<FlexGrid>(f, "fgItems")},
              std::pair{2, control<FlexGrid>(f, "fgServices")}}) {
            c.clickRow(grid, 1);
            c.t.prompter.answers.enqueue(true);
            c.click(button);
            QCOMPARE(grid->Rows(), 1);
        }
        // Each file and its copy under /Backup must be gone.
        for (const char* file : {"/CustomItems.txt", "/VNInventoriedItems.txt", "/Services.txt"}) {
            QVERIFY(!c.t.data.exists(file));
            QVERIFY(!c.t.data.exists(QString("/Backup") + file));
        }
        // The invoice's description and price combos come in three pairs, numbered 0 to 2.
        frmInvoice& inv = c.invoice();
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(control<QComboBox>(inv, "cboDescription", k)->count(), 0);
            QCOMPARE(control<QComboBox>(inv, "cboPrice", k)->count(), 0);
        }
        QCOMPARE(control<QListWidget>(inv, "lstCategories")->count(), 0);
        QCOMPARE(control<QComboBox>(c.create(), "cboItems")->count(), 0);
        QCOMPARE(control<QListWidget>(c.create(), "lstServices")->count(), 0);
        QCOMPARE(control<QListWidget>(c.create(), "lstCategories")->count(), 0);
        QCOMPARE(c.addServices()->Rows(), 1);
        QCOMPARE(control<QComboBox>(f, "cboCategory")->count(), 0);
        // The discount lists keep only their empty first slot.
        const ::Catalogue& s = c.t.app.data().catalogue();
        QCOMPARE(s.ItemDiscountQty(), QList<qint32>{0});
        QCOMPARE(s.CustomDiscountPrice(), QList<Money>{Money()});
        // A later save does not bring the files back.
        c.click(frmServices::MenuButton);
        for (const char* file : {"/CustomItems.txt", "/VNInventoriedItems.txt", "/Services.txt"})
            QVERIFY(!c.t.data.exists(file));
        // Nothing is left to modify.
        c.click(frmServices::ModifyServiceButton);
        QVERIFY(!control<QLineEdit>(f, "txtDescription", frmServices::ServiceEditor)->isEnabled());
        QCOMPARE(control<FlexGrid>(f, "fgServices")->TextMatrix(0, 0), QStringLiteral("Service Description"));
    }

    // Files whose first record has an empty description still fill the other forms at load: two
    // services on the invoice, and two items plus two custom items on the appointment form. The
    // first save then leaves the files deleted and empties every list.
    void saveThatLeavesFilesAbsentEmptiesTheirLists() {
        // Files whose first record has no description: the next save leaves them deleted.
        CatalogueForm c;
        c.t.data.put("/Services.txt",
                     service("", "$1.00", 1).encode() + service("Beta", "$2.00", 4).encode());
        c.t.data.put("/VNInventoriedItems.txt",
                     item("", "", 100, 90, 2).encode() + item("Comb", "Tools", 150, 100, 4).encode());
        c.t.data.put("/CustomItems.txt", custom("", 100).encode() + custom("Wrap", 100, 80, 2).encode());
        frmServices& f = c.start();
        QCOMPARE(control<QComboBox>(c.invoice(), "cboDescription", frmInvoice::ServicesList)->count(), 2);
        QCOMPARE(control<QComboBox>(c.create(), "cboItems")->count(), 4);
        c.saveByMenu();
        for (const char* file : {"/CustomItems.txt", "/VNInventoriedItems.txt", "/Services.txt"})
            QVERIFY(!c.t.data.exists(file));
        frmInvoice& inv = c.invoice();
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(control<QComboBox>(inv, "cboDescription", k)->count(), 0);
            QCOMPARE(control<QComboBox>(inv, "cboPrice", k)->count(), 0);
        }
        QCOMPARE(control<QListWidget>(inv, "lstCategories")->count(), 0);
        QCOMPARE(control<QComboBox>(c.create(), "cboItems")->count(), 0);
        QCOMPARE(control<QComboBox>(c.create(), "cboItemPrices")->count(), 0);
        QCOMPARE(control<QListWidget>(c.create(), "lstServices")->count(), 0);
        // With no services, the appointment form's Add Service is out of reach. Its grid holds
        // only the empty row, so the column has one empty entry.
        QCOMPARE(column(everyServiceAdded(c.create()), 2), QStringList{""}); // none to add
        QCOMPARE(control<QListWidget>(c.create(), "lstCategories")->count(), 0);
        QCOMPARE(c.addServices()->Rows(), 1);
        QCOMPARE(control<QComboBox>(f, "cboCategory")->count(), 0);
        for (FlexGrid* g : {control<FlexGrid>(f, "fgServices"), control<FlexGrid>(f, "fgItems"),
                            control<FlexGrid>(f, "fgCustom")})
            QCOMPARE(g->Rows(), 1);
        const ::Catalogue& s = c.t.app.data().catalogue();
        QCOMPARE(s.ItemDiscountPrice(), QList<Money>{Money()});
        QCOMPARE(s.CustomDiscountQty(), QList<qint32>{0});
    }

    // Delete must do nothing, not even prompt, once a reload has cleared the chosen row.
    void deleteWithNoRowChosenDeletesNothing() {
        CatalogueForm c(
            {service("Alpha", "$1.00", 4), service("Beta", "$2.00", 4), service("Gamma", "$3.00", 4)},
            {item("Comb", "Tools", 150), item("Brush", "Tools", 250)});
        frmServices& f = c.start();
        f.Show();
        // Row 3 is "Gamma"; choosing it unlocks Delete Service.
        c.clickRow(control<FlexGrid>(f, "fgServices"), 3);
        QVERIFY(control<QPushButton>(f, "cmdServices", frmServices::DeleteServiceButton)->isEnabled());
        // Deleting an item saves and reloads every grid: the service chosen is no longer chosen.
        c.clickRow(control<FlexGrid>(f, "fgItems"), 1);
        c.t.prompter.answers.enqueue(true);
        c.click(frmServices::DeleteItemButton);
        QCOMPARE(control<FlexGrid>(f, "fgItems")->Rows(), 2);
        const QByteArray before = c.t.data.bytes("/Services.txt");
        // The prompt count and the file bytes are kept to show that the next Delete neither asks
        // nor writes.
        const int asked = c.t.prompter.shown.size();
        c.t.prompter.answers.enqueue(true);
        c.click(frmServices::DeleteServiceButton);
        QCOMPARE(c.t.prompter.shown.size(), asked);
        QCOMPARE(column(control<FlexGrid>(f, "fgServices"), 0), (QStringList{"Alpha", "Beta", "Gamma"}));
        QCOMPARE(c.t.data.bytes("/Services.txt"), before);
        QVERIFY(!control<QPushButton>(f, "cmdServices", frmServices::DeleteServiceButton)->isEnabled());
        // The Yes queued for the Delete Service click was never used; it is removed here.
        c.t.prompter.answers.clear();
    }

    // The custom items must appear once in the appointment lists whether or not an
    // inventoried-items file exists, and a reload of the items must keep them after the
    // inventoried items.
    void appointmentItemListsHoldEachItemOnce() {
        // Without an inventoried-items file, saves must not add the custom items again.
        CatalogueForm c({}, {}, {custom("Wrap", 100), custom("Bow", 50)});
        c.start();
        c.saveByMenu();
        c.saveByMenu();
        // (a save writes the grid's order, sorted by description)
        QCOMPARE(entries(control<QComboBox>(c.create(), "cboItems")), (QStringList{"Bow", "Wrap"}));
        QCOMPARE(entries(control<QComboBox>(c.create(), "cboItemPrices")), (QStringList{"$0.50", "$1.00"}));
        // The invoice form's reload of the inventoried items keeps the custom items behind them.
        catalogfiles::write(c.t.data.store(), QList<InventoriedItemRecord>{item("Comb", "Tools", 150)});
        c.t.app.data().catalogue().loadItems(c.t.app.store()); // as the invoice form does
        QCOMPARE(entries(control<QComboBox>(c.create(), "cboItems")), (QStringList{"Comb", "Bow", "Wrap"}));
        QCOMPARE(entries(control<QComboBox>(c.create(), "cboItemPrices")),
                 (QStringList{"$1.50", "$0.50", "$1.00"}));
    }

    // Saves a new item, checking formatting, rounding, defaults, category lists and how the Clear
    // tick box decides whether the category is kept.
    void saveItem() {
        CatalogueForm c({}, {item("Comb", "Tools", 150)});
        frmServices& f = c.start();
        f.Show();
        QLineEdit* description = control<QLineEdit>(f, "txtDescription", frmServices::ItemEditor);
        QComboBox* category = control<QComboBox>(f, "cboCategory");
        QLineEdit* price = control<QLineEdit>(f, "txtCharge", frmServices::ItemPrice);
        FlexGrid* grid = control<FlexGrid>(f, "fgItems");
        c.click(frmServices::AddItemButton);
        c.typeInto(description, "Brush");
        // The category is typed into the editable combo, which adds a new category.
        QVERIFY(keyboard::typeOver(category, "Brushes"));
        c.typeInto(price, "4.5");
        c.typeInto(control<QLineEdit>(f, "txtCharge", frmServices::ItemDiscountPrice), "4");
        c.typeInto(control<QLineEdit>(f, "txtOnHand"), "12.6");
        c.click(frmServices::SaveItemButton);
        // Unset quantities are stored as 0; the cost defaults to zero.
        QCOMPARE(row(grid, 2),
                 (QStringList{"Brush", "Brushes", "$0.00", "$4.50", "13", "$4.00", "0", "0", "0"}));
        // With the Clear tick box unticked, Save empties the category.
        QCOMPARE(category->currentText(), QString());
        // The catalogue's combo is sorted, while the invoice list keeps first-seen order: Comb's
        // "Tools", then "Brushes".
        QCOMPARE(entries(category), (QStringList{"Brushes", "Tools"}));
        QCOMPARE(entries(control<QListWidget>(c.invoice(), "lstCategories")),
                 (QStringList{"All", "Tools", "Brushes"}));
        // Save resets the price box to zero and locks itself.
        QCOMPARE(price->text(), QStringLiteral("$0.00"));
        QVERIFY(!control<QPushButton>(f, "cmdServices", frmServices::SaveItemButton)->isEnabled());

        // Keeping the category: a Save leaves it, a Modify does not replace it.
        QVERIFY(byhand::tick(f, "ckClearItem", true));
        c.click(frmServices::AddItemButton);
        c.typeInto(description, "Razor");
        QVERIFY(keyboard::typeOver(category, "Tools"));
        c.typeInto(price, "9");
        c.typeInto(control<QLineEdit>(f, "txtCharge", frmServices::ItemDiscountPrice), "9");
        c.typeInto(control<QLineEdit>(f, "txtOnHand"), "1");
        c.click(frmServices::SaveItemButton);
        QCOMPARE(category->currentText(), QStringLiteral("Tools"));
        c.clickRow(grid, 2);
        c.click(frmServices::ModifyItemButton);
        QCOMPARE(description->text(), QStringLiteral("Brush"));
        QCOMPARE(category->currentText(), QStringLiteral("Tools"));
        c.click(frmServices::CancelItemButton);
        // With the tick box cleared again, Modify shows the row's own category.
        QVERIFY(byhand::tick(f, "ckClearItem", false));
        c.clickRow(grid, 2);
        c.click(frmServices::ModifyItemButton);
        QCOMPARE(category->currentText(), QStringLiteral("Brushes"));

        c.click(frmServices::MenuButton);
        const QList<InventoriedItemRecord> saved =
            catalogfiles::read<InventoriedItemRecord>(c.t.data.store());
        // Three records after the menu save; the second, "Brush", keeps the rounded quantity on
        // hand and a zero discount quantity.
        QCOMPARE(saved.size(), 3);
        QCOMPARE(saved[1].Description, QStringLiteral("Brush"));
        QCOMPARE(saved[1].OnHand, qint16(13));
        QCOMPARE(saved[1].DiscountQty, 0);
    }

    // Run with the alarm setting on and off, because the refusal beeps only when the alarm is on.
    void emptyOnHandIsRefused_data() {
        QTest::addColumn<bool>("alarm");
        QTest::newRow("alarm on") << true;
        QTest::newRow("alarm off") << false;
    }
    // A Save with the on-hand box empty is refused. The box is set to "0", no row is added, and
    // Save stays enabled for another try.
    void emptyOnHandIsRefused() {
        QFETCH(bool, alarm);
        CatalogueForm c;
        frmServices& f = c.start();
        programflags::setAlarms(c.t, alarm);
        f.Show();
        c.click(frmServices::AddItemButton);
        c.typeInto(control<QLineEdit>(f, "txtDescription", frmServices::ItemEditor), "Brush");
        c.typeInto(control<QLineEdit>(f, "txtCharge", frmServices::ItemPrice), "4");
        c.typeInto(control<QLineEdit>(f, "txtCharge", frmServices::ItemDiscountPrice), "4");
        const int beeps = c.t.beeper.count;
        c.click(frmServices::SaveItemButton);
        QCOMPARE(control<QLineEdit>(f, "txtOnHand")->text(), QStringLiteral("0"));
        QCOMPARE(c.t.beeper.count, beeps + (alarm ? 1 : 0));
        QCOMPARE(control<FlexGrid>(f, "fgItems")->Rows(), 1);
        QVERIFY(control<QPushButton>(f, "cmdServices", frmServices::SaveItemButton)->isEnabled());
    }

    // Each data row puts one value that its record cannot hold into one box of an otherwise whole
    // entry: an oversized charge, a lone point, or quantities past 16 or 32 bits.
    void unstorableEntriesAreRefusedAtSave_data() {
        QTest::addColumn<int>("editor");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("service charge too long for its field")
            << int(frmServices::ServiceEditor) << controlName("txtCharge", frmServices::ServiceCharge)
            << "100000.5";
        QTest::newRow("cost, lone point") << int(frmServices::ItemEditor) << "txtCost"
                                          << ".";
        QTest::newRow("on-hand beyond 16 bits") << int(frmServices::ItemEditor) << "txtOnHand"
                                                << "40000";
        QTest::newRow("reorder beyond 16 bits") << int(frmServices::ItemEditor) << "txtReorderAmount"
                                                << "32768";
        QTest::newRow("reorder level not whole") << int(frmServices::ItemEditor) << "txtReorderAt"
                                                 << "1.5";
        QTest::newRow("discount quantity beyond 32 bits") << int(frmServices::ItemEditor) << "txtDiscountQty"
                                                          << "3000000000";
        QTest::newRow("custom price, lone point")
            << int(frmServices::CustomEditor) << controlName("txtCharge", frmServices::CustomPrice) << ".";
        QTest::newRow("custom discount price, lone point")
            << int(frmServices::CustomEditor) << controlName("txtCharge", frmServices::CustomDiscountPrice)
            << ".";
        QTest::newRow("custom discount quantity beyond 32 bits")
            << int(frmServices::CustomEditor) << "txtCustomDiscItems"
            << "2147483648";
    }
    // Save must refuse the entry with one beep, put the focus back in the bad box, add no row and
    // keep Save enabled.
    void unstorableEntriesAreRefusedAtSave() {
        QFETCH(int, editor);
        QFETCH(QString, box);
        QFETCH(QString, text);
        CatalogueForm c;
        frmServices& f = c.start();
        const int save[] = {frmServices::SaveServiceButton, frmServices::SaveItemButton,
                            frmServices::SaveCustomButton};
        c.startWholeEntry(editor);
        // Looked up by name alone because the data names already carry the array number.
        auto* target = f.findChild<QLineEdit*>(box);
        QVERIFY(target);
        c.typeInto(target, text);
        const int beeps = c.t.beeper.count;
        c.click(save[editor]);
        QCOMPARE(c.t.beeper.count, beeps + 1);
        QCOMPARE(QApplication::focusWidget(), target);
        FlexGrid* grid = editor == frmServices::ServiceEditor ? control<FlexGrid>(f, "fgServices")
                         : editor == frmServices::ItemEditor  ? control<FlexGrid>(f, "fgItems")
                                                              : control<FlexGrid>(f, "fgCustom");
        QCOMPARE(grid->Rows(), 1);
        QVERIFY(control<QPushButton>(f, "cmdServices", save[editor])->isEnabled());
        // The program's end saves what the grids hold.
        c.t.app.EndProgram();
        QVERIFY(c.t.quitCalled);
    }

    // A lone point in the charge, the price or the discount price never reaches a Save: leaving
    // the box beeps and mends it, to zero (the box keeps the focus) or to the price.
    void lonePointMendedWhenTheBoxIsLeft_data() {
        QTest::addColumn<int>("editor");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("mended");
        QTest::addColumn<bool>("keepsFocus");
        QTest::newRow("service charge")
            << int(frmServices::ServiceEditor) << controlName("txtCharge", frmServices::ServiceCharge)
            << "$0.00" << true;
        QTest::newRow("price") << int(frmServices::ItemEditor)
                               << controlName("txtCharge", frmServices::ItemPrice) << "$0.00" << true;
        QTest::newRow("discount price")
            << int(frmServices::ItemEditor) << controlName("txtCharge", frmServices::ItemDiscountPrice)
            << "$2.00" << false;
    }
    void lonePointMendedWhenTheBoxIsLeft() {
        QFETCH(int, editor);
        QFETCH(QString, box);
        QFETCH(QString, mended);
        QFETCH(bool, keepsFocus);
        CatalogueForm c;
        frmServices& f = c.start();
        // Alarms are switched on so that the mending beep is counted.
        programflags::setAlarms(c.t, true);
        c.startWholeEntry(editor);
        auto* target = f.findChild<QLineEdit*>(box);
        QVERIFY(target);
        c.typeInto(target, ".");
        // The point is accepted while typing; only leaving the box judges it.
        QCOMPARE(target->text(), QStringLiteral("."));
        const int beeps = c.t.beeper.count;
        QVERIFY(keyboard::press(Qt::Key_Tab));
        QCOMPARE(c.t.beeper.count, beeps + 1);
        QCOMPARE(target->text(), mended);
        QCOMPARE(QApplication::focusWidget() == target, keepsFocus);
        // The Save takes the entry as mended.
        const int save[] = {frmServices::SaveServiceButton, frmServices::SaveItemButton,
                            frmServices::SaveCustomButton};
        c.click(save[editor]);
        // Only services and items are in the data, so only their grids are checked. Two rows means
        // the Save added the mended entry.
        FlexGrid* grid = editor == frmServices::ServiceEditor ? control<FlexGrid>(f, "fgServices")
                                                              : control<FlexGrid>(f, "fgItems");
        QCOMPARE(grid->Rows(), 2);
    }

    // Checks the money and quantity boxes of the item editor key by key: the placeholder, refused
    // keys, formatting on leaving, fallbacks and the Clear Prices and No Discount buttons.
    void moneyBoxes() {
        CatalogueForm c;
        frmServices& f = c.start();
        c.showActive();
        QVERIFY(mouse::pageTo(control<QTabWidget>(f, "tabServices"), frmServices::ItemsPage));
        QLineEdit* price = control<QLineEdit>(f, "txtCharge", frmServices::ItemPrice);
        QLineEdit* discountPrice = control<QLineEdit>(f, "txtCharge", frmServices::ItemDiscountPrice);
        QLineEdit* discountQty = control<QLineEdit>(f, "txtDiscountQty");
        c.click(frmServices::AddItemButton);
        // The placeholder goes at the first key; a leading zero is refused. (A price box left
        // empty takes the placeholder and keeps the focus.)
        c.leave(price);
        QCOMPARE(price->text(), QStringLiteral("$0.00"));
        QCOMPARE(QApplication::focusWidget(), price);
        // The first key replaces the placeholder. The leading 0 is refused, and so is a third
        // decimal, so "07.255" ends as "7.25".
        QTest::keyClicks(price, "07.255");
        QCOMPARE(price->text(), QStringLiteral("7.25"));
        // Leaving formats the amount as currency.
        QVERIFY(keyboard::press(Qt::Key_Tab));
        QCOMPARE(price->text(), QStringLiteral("$7.25"));
        // A discount price that is no amount falls back to the price.
        c.erase(discountPrice);
        // A lone point in the discount price is no amount, so leaving the box copies the price
        // into it.
        QTest::keyClicks(discountPrice, ".");
        QVERIFY(keyboard::press(Qt::Key_Tab));
        QCOMPARE(discountPrice->text(), QStringLiteral("$7.25"));
        // A price box left empty: zero with a beep, and the focus stays in it.
        c.erase(price);
        const int beeps = c.t.beeper.count;
        QVERIFY(keyboard::press(Qt::Key_Tab));
        QCOMPARE(price->text(), QStringLiteral("$0.00"));
        QCOMPARE(c.t.beeper.count, beeps + 1);
        QCOMPARE(QApplication::focusWidget(), price);
        // An empty discount quantity becomes "0" on leaving, and typing "12" then replaces that 0
        // instead of appending to it.
        c.erase(discountQty);
        QVERIFY(keyboard::press(Qt::Key_Tab));
        QCOMPARE(discountQty->text(), QStringLiteral("0"));
        QTest::keyClicks(discountQty, "12");
        QCOMPARE(discountQty->text(), QStringLiteral("12"));
        // Clear Prices zeroes the cost, and No Discount sets the quantity back to "0".
        c.click(frmServices::ClearPricesButton);
        QCOMPARE(control<QLineEdit>(f, "txtCost")->text(), QStringLiteral("$0.00"));
        c.click(frmServices::NoDiscountButton);
        QCOMPARE(discountQty->text(), QStringLiteral("0"));
    }

    // A custom list already holding 254 entries refuses Add New with a message and must save
    // unchanged.
    void fullListTakesNoNewEntry() {
        QList<CustomItemRecord> customs;
        // The zero-padded names ("Item 000" to "Item 253") sort in record order, so the file
        // rewritten from the sorted grid can equal the records.
        for (int i = 0; i < 254; ++i)
            customs << custom(QStringLiteral("Item %1").arg(i, 3, 10, QChar('0')), 100 + i);
        CatalogueForm c({}, {}, customs);
        frmServices& f = c.start();
        QCOMPARE(control<QComboBox>(c.invoice(), "cboDescription", frmInvoice::CustomItemsList)->count(),
                 254);
        QCOMPARE(control<QComboBox>(c.create(), "cboItems")->count(), 254);
        // Add New is refused: the editor stays locked and the prompt states the limit.
        c.click(frmServices::AddCustomButton);
        QVERIFY(!control<QLineEdit>(f, "txtDescription", frmServices::CustomEditor)->isEnabled());
        QCOMPARE(c.messages().last(), QStringLiteral("This list is full: it holds at most 254 entries"));
        c.click(frmServices::MenuButton);
        // The save on returning to the menu writes back exactly the 254 records.
        QCOMPARE(catalogfiles::read<CustomItemRecord>(c.t.data.store()), customs);
    }

    // Switching pages by mouse puts the focus on each page's first control: the Add button on the
    // editing pages, the first heading box on the labor page.
    void pages() {
        CatalogueForm c;
        frmServices& f = c.start();
        f.Show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTabWidget* tabs = control<QTabWidget>(f, "tabServices");
        const std::pair<int, QWidget*> focus[] = {
            {frmServices::ItemsPage, control<QPushButton>(f, "cmdServices", frmServices::AddItemButton)},
            {frmServices::CustomPage, control<QPushButton>(f, "cmdServices", frmServices::AddCustomButton)},
            {frmServices::ServicesPage,
             control<QPushButton>(f, "cmdServices", frmServices::AddServiceButton)},
            {frmServices::LaborPage, control<QLineEdit>(f, "txtLabor", 0)}};
        for (auto [page, widget] : focus) {
            QVERIFY(mouse::pageTo(tabs, page));
            QCOMPARE(QApplication::focusWidget(), widget);
        }
        QVERIFY(mouse::pageTo(tabs, frmServices::InstructionsPage));
        // Clicking the picture on the instructions page jumps to the items page with Add Item
        // focused.
        QVERIFY(mouse::click(control<QLabel>(f, "Image1")));
        QCOMPARE(tabs->currentIndex(), int(frmServices::ItemsPage));
        QCOMPARE(QApplication::focusWidget(),
                 control<QPushButton>(f, "cmdServices", frmServices::AddItemButton));
    }

    // From the first box of each editor, Tab goes through the boxes as they stand and then Save.
    void tabFollowsTheEditors_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("addNew");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("items") << int(frmServices::ItemsPage) << int(frmServices::AddItemButton)
                               << QStringList{controlName("txtDescription", frmServices::ItemEditor),
                                              "cboCategory",
                                              "txtCost",
                                              controlName("txtCharge", frmServices::ItemPrice),
                                              "txtOnHand",
                                              controlName("txtCharge", frmServices::ItemDiscountPrice),
                                              "txtDiscountQty",
                                              "txtReorderAmount",
                                              "txtReorderAt",
                                              "ckClearItem",
                                              controlName("cmdServices", frmServices::SaveItemButton)};
        QTest::newRow("services") << int(frmServices::ServicesPage) << int(frmServices::AddServiceButton)
                                  << QStringList{controlName("txtDescription", frmServices::ServiceEditor),
                                                 controlName("txtCharge", frmServices::ServiceCharge),
                                                 "lstTime",
                                                 controlName("cmdServices", frmServices::SaveServiceButton)};
    }
    void tabFollowsTheEditors() {
        QFETCH(int, page);
        QFETCH(int, addNew);
        QFETCH(QStringList, chain);
        CatalogueForm c;
        frmServices& f = c.start();
        f.Show();
        QVERIFY(mouse::pageTo(control<QTabWidget>(f, "tabServices"), page));
        c.click(addNew);
        auto* first = f.findChild<QWidget*>(chain.first());
        QVERIFY(first);
        // Walks Tab from the first control for as many steps as the chain is long and compares the
        // names visited.
        QCOMPARE(tabChain(&f, first, int(chain.size())), chain);
    }

    // At the form's first size every heading and cell of the lists shows whole.
    void listTextsAreNotCut() {
        CatalogueForm c({service("Bicycle tune-up with wheel truing", "$145.00", 8)},
                        {item("Shampoo for long and curly hair", "Hair care", 425, 399, 10)},
                        {custom("Gift wrapping with ribbon and card", 100, 90, 3)});
        frmServices& f = c.start();
        f.Show();
        const std::pair<int, FlexGrid*> grids[] = {
            {frmServices::ServicesPage, control<FlexGrid>(f, "fgServices")},
            {frmServices::ItemsPage, control<FlexGrid>(f, "fgItems")},
            {frmServices::CustomPage, control<FlexGrid>(f, "fgCustom")}};
        for (auto [page, grid] : grids) {
            QVERIFY(mouse::pageTo(control<QTabWidget>(f, "tabServices"), page));
            // Lets the newly shown page lay out and size its columns before they are measured.
            QApplication::processEvents();
            for (int col = 0; col < grid->Cols(); ++col)
                for (int r = 0; r < grid->Rows(); ++r) {
                    const QString text = grid->TextMatrix(r, col);
                    // Headings are measured with the header's font, and cells with the grid's own
                    // font.
                    const QFontMetrics fm(r == 0 ? grid->horizontalHeader()->font() : grid->font());
                    // The 6 pixels allow for the cell's padding, so text exactly as wide as its
                    // column still counts as cut. The grid and cell text are the failure message.
                    QVERIFY2(grid->columnWidth(col) >= fm.horizontalAdvance(text) + 6,
                             qPrintable(grid->objectName() + QStringLiteral(": ") + text));
                }
        }
    }

    // On a screen of 1024x768, with 45 services and items named as long as their records allow,
    // every column of each list lies inside the list: the descriptions give way (cut) before any
    // other column leaves it, and no list scrolls sideways.
    void longDescriptionsGiveWayOnTheLeastScreen() {
        QList<ServiceRecord> services;
        QList<InventoriedItemRecord> items;
        QList<CustomItemRecord> customs;
        // Each name starts with a two-digit number, and left(60) or left(50) cuts it to the length
        // the service or item records hold. The prices are as large as eight digits of currency.
        for (int i = 0; i < 45; ++i) {
            const QString name = QStringLiteral("%1 Heavy duty serpentine belt tensioner & idler pulley, OEM")
                                     .arg(i, 2, 10, QLatin1Char('0'));
            services << service(name.left(60), "$1,250.00", 32);
            items << item(name.left(50), QStringLiteral("Belts & Pulleys 4567"), 123456789, 123456700, 99999);
            customs << custom(name.left(50), 123456789, 123456700, 99999);
        }
        CatalogueForm c(services, items, customs);
        frmServices& f = c.start();
        // Places the form on the screen named "projector", the smallest screen of this test.
        unseen::placeOn(f, QStringLiteral("projector"));
        f.Show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        for (const char* name : {"fgServices", "fgItems", "fgCustom"}) {
            FlexGrid* grid = control<FlexGrid>(f, name);
            c.showPageOf(grid);
            // Waits for the layout to finish before checking which parts of the form are hidden.
            settle();
            // An empty list of unseen parts means every column of the grid lies inside its list.
            QCOMPARE(unseen::parts(f).join(QStringLiteral("; ")), QString());
            QVERIFY2(!grid->horizontalScrollBar()->isVisible(), name);
        }
        // Where the items' nine columns need more than the screen has, the description is cut, not
        // the columns beside it.
        FlexGrid* itemGrid = control<FlexGrid>(f, "fgItems");
        // The description column is narrower than its contents need, so it was cut in place of the
        // other columns.
        QVERIFY(itemGrid->columnWidth(0) < itemGrid->sizeHintForColumn(0));
    }

    // A damaged labor file is told through the one file-error path (its title, the beep by the
    // alarm setting), naming the file and the item, once per place; the boxes show what was read.
    void damagedLaborFileTold() {
        CatalogueForm c;
        // Two lines of quoted items, with the second line's rate missing: three items are read, so
        // the message says the file ends before item 4.
        c.t.data.put("/Labor.txt", "\"General Labor\",\"$25.00\"\r\n\"Travel\"\r\n");
        // Collects the texts of the file-error prompts only, so that other prompts do not disturb
        // the count.
        const auto told = [&c] {
            QStringList out;
            for (const Shown& s : c.t.prompter.shown)
                if (s.title == "File Error") out << s.text;
            return out;
        };
        frmServices& f = c.start();
        const QString path = c.t.data.full("/Labor.txt");
        QCOMPARE(told(), QStringList{"The file " + path + " is damaged: it ends before item 4."});
        // The box shows what was read before the file ended.
        QCOMPARE(control<QLineEdit>(f, "txtLabor", 1)->text(), QStringLiteral("Travel"));

        // With alarms on, the second damage report must beep once.
        programflags::setAlarms(c.t, true);
        const int beeps = c.t.beeper.count;
        // Five items this time, so the report names item 6.
        c.t.data.put("/Labor.txt",
                     "\"General Labor\",\"$25.00\"\r\n\"Travel\",\"$30.00\"\r\n\"Mileage\"\r\n");
        c.click(frmServices::ReloadLaborButton); // the labor page's Cancel reads the file again
        QCOMPARE(told().size(), 2);
        QCOMPARE(told().last(), "The file " + path + " is damaged: it ends before item 6.");
        QCOMPARE(c.t.beeper.count, beeps + 1);
        QCOMPARE(control<QLineEdit>(f, "txtLabor", 2)->text(), QStringLiteral("Mileage"));
        // A second reload of the same file adds no report, and reading it does not rewrite it.
        c.click(frmServices::ReloadLaborButton);
        QCOMPARE(told().size(), 2); // told once
        QVERIFY(c.t.data.bytes("/Labor.txt").endsWith("\"Mileage\"\r\n"));
    }

    // Covers saving, reloading and clearing the three labor headings and rates, the rate box's
    // formatting, and the rule that a heading needs a rate above zero.
    void laborRates() {
        CatalogueForm c;
        frmServices& f = c.start();
        QLineEdit* secondHeading = control<QLineEdit>(f, "txtLabor", 1);
        QLineEdit* secondRate = control<QLineEdit>(f, "txtLaborRate", 1);
        QLineEdit* thirdRate = control<QLineEdit>(f, "txtLaborRate", 2);
        c.typeInto(secondHeading, "Overtime");
        c.typeInto(secondRate, "60");
        c.click(frmServices::SaveLaborButton);
        // Each of the three lines holds a quoted heading and a quoted rate. The empty third
        // heading still has a "$0.00" rate.
        QCOMPARE(c.t.data.bytes("/Labor.txt"),
                 QByteArray("\"General Labor\",\"$0.00\"\r\n\"Overtime\",\"$60.00\"\r\n\"\",\"$0.00\"\r\n"));
        // After Save Labor the form switches to the items page.
        QCOMPARE(control<QTabWidget>(f, "tabServices")->currentIndex(), int(frmServices::ItemsPage));
        c.typeInto(secondHeading, "Changed");
        c.typeInto(secondRate, "1");
        // Reload throws away the unsaved edits and shows the file again.
        c.click(frmServices::ReloadLaborButton);
        QCOMPARE(secondHeading->text(), QStringLiteral("Overtime"));
        QCOMPARE(secondRate->text(), QStringLiteral("$60.00"));

        // The rate box: typing replaces the placeholder and the amount is shown as currency.
        c.showActive();
        QVERIFY(mouse::pageTo(control<QTabWidget>(f, "tabServices"), frmServices::LaborPage));
        // The first key replaces the "$0.00" placeholder, and leaving formats the typed 45.
        QVERIFY(mouse::click(thirdRate));
        QTest::keyClicks(thirdRate, "45");
        QCOMPARE(thirdRate->text(), QStringLiteral("45"));
        QVERIFY(keyboard::press(Qt::Key_Tab));
        QCOMPARE(thirdRate->text(), QStringLiteral("$45.00"));

        // General Labor resets the first heading, empties the other two, and empties every rate.
        c.click(frmServices::GeneralLaborButton);
        QCOMPARE(control<QLineEdit>(f, "txtLabor", 0)->text(), QStringLiteral("General Labor"));
        for (int i : {1, 2})
            QVERIFY(control<QLineEdit>(f, "txtLabor", i)->text().isEmpty());
        for (QLineEdit* rate : controls<QLineEdit>(f, "txtLaborRate"))
            QVERIFY(rate->text().isEmpty());
        // Leaving an empty rate gives a message titled with the program's title.
        c.leave(control<QLineEdit>(f, "txtLaborRate", 0));
        QCOMPARE(c.messages().last(), QStringLiteral("Labor Rate must be greater than Zero"));
        QCOMPARE(c.t.prompter.shown.last().title, c.t.app.title());
        // A heading without a readable rate is not offered, and the menu is refused until it has one.
        QVERIFY(c.t.app.data().catalogue().laborCategories().isEmpty());
        const int shown = c.t.prompter.shown.size();
        // (the click leaves the empty rate box, which tells it first; then the menu refuses)
        c.click(frmServices::MenuButton);
        QCOMPARE(c.messages().mid(shown),
                 QStringList(2, QStringLiteral("Labor Rate must be greater than Zero")));
        QCOMPARE(control<QTabWidget>(f, "tabServices")->currentIndex(), int(frmServices::LaborPage));
        QVERIFY(!c.t.app.form<frmStartup>().isActiveForm());
        // A lone point is not a readable rate, so no category is offered until "45" is typed; that
        // gives one category at 4500 cents.
        c.typeInto(control<QLineEdit>(f, "txtLaborRate", 0), ".");
        QVERIFY(c.t.app.data().catalogue().laborCategories().isEmpty());
        c.typeInto(control<QLineEdit>(f, "txtLaborRate", 0), "45");
        QCOMPARE(c.t.app.data().catalogue().laborCategories().size(), 1);
        QCOMPARE(c.t.app.data().catalogue().laborCategories().first().rate, Money::fromCents(4500));

        // Clear All then Save: three lines of empty texts, and nothing is offered.
        c.click(frmServices::ClearLaborButton);
        c.click(frmServices::SaveLaborButton);
        // After Clear All the rates are saved as empty quotes too, not as "$0.00".
        QCOMPARE(c.t.data.bytes("/Labor.txt"), QByteArray("\"\",\"\"\r\n\"\",\"\"\r\n\"\",\"\"\r\n"));
        QVERIFY(c.t.app.data().catalogue().laborCategories().isEmpty());
    }

    // Leaving an empty rate box for another one must complain once, about the box that was left,
    // and take the focus back to it.
    void rateBoxLeftEmptyTakesTheFocusBack() {
        CatalogueForm c;
        frmServices& f = c.start();
        f.Show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QLineEdit* firstRate = control<QLineEdit>(f, "txtLaborRate", 0);
        QVERIFY(mouse::pageTo(control<QTabWidget>(f, "tabServices"), frmServices::LaborPage));
        // General Labor puts the focus in the first rate box, which it has just emptied.
        c.click(frmServices::GeneralLaborButton);
        QCOMPARE(QApplication::focusWidget(), firstRate);
        const int shown = c.t.prompter.shown.size();
        // Leaving for another empty rate box complains once, about the box left.
        QVERIFY(mouse::click(control<QLineEdit>(f, "txtLaborRate", 1)));
        QCOMPARE(c.t.prompter.shown.size(), shown + 1);
        QCOMPARE(c.messages().last(), QStringLiteral("Labor Rate must be greater than Zero"));
        QCOMPARE(QApplication::focusWidget(), firstRate);
        QTest::keyClicks(firstRate, "45");
        // Leaving a filled rate formats it and gives no new message.
        QVERIFY(mouse::click(control<QLineEdit>(f, "txtLabor", 1)));
        QCOMPARE(firstRate->text(), QStringLiteral("$45.00"));
        QCOMPARE(c.t.prompter.shown.size(), shown + 1);
    }

    // The labor file quotes each item, so a double quote must never enter a heading or rate,
    // whether typed or pasted.
    void laborHeadingRefusesDoubleQuote() {
        CatalogueForm c;
        frmServices& f = c.start();
        QLineEdit* heading = control<QLineEdit>(f, "txtLabor", 0);
        QLineEdit* rate = control<QLineEdit>(f, "txtLaborRate", 0);
        c.typeInto(heading, "Shop");
        // The quote key is refused with a prompt, and the "a" typed after it is still taken.
        QTest::keyClicks(heading, "\"a");
        QCOMPARE(heading->text(), QStringLiteral("Shopa"));
        QCOMPARE(c.t.prompter.shown.last().text,
                 QStringLiteral("This character, (\") is invalid for this field"));
        QCOMPARE(c.t.prompter.shown.last().title, QStringLiteral("Invalid Key entry"));
        // Pasted text loses its quotes.
        c.pasteInto(heading, "Say \"hi\"");
        QCOMPARE(heading->text(), QStringLiteral("Say hi"));
        // The rate boxes refuse a pasted quote too, so the file keeps its two items a line.
        c.typeInto(rate, "45");
        QVERIFY(keyboard::press(Qt::Key_Tab));
        // The paste over the formatted rate leaves the box as it was.
        c.pasteInto(rate, "4\"5");
        QCOMPARE(rate->text(), QStringLiteral("$45.00"));
        c.click(frmServices::SaveLaborButton);
        // The saved first line has the pasted heading without quotes and the rate as currency.
        QVERIFY(c.t.data.bytes("/Labor.txt").startsWith("\"Say hi\",\"$45.00\"\r\n"));
    }

    // Closing the form's window saves the catalogue and the labor rates, quits, and unloads every
    // form window.
    void closeBoxSavesCatalogueAndLabor() {
        CatalogueForm c;
        frmServices& f = c.start();
        f.Show();
        c.click(frmServices::AddCustomButton);
        c.typeInto(control<QLineEdit>(f, "txtDescription", frmServices::CustomEditor), "Gift wrap");
        c.typeInto(control<QLineEdit>(f, "txtCharge", frmServices::CustomPrice), "3");
        c.typeInto(control<QLineEdit>(f, "txtCharge", frmServices::CustomDiscountPrice), "2.5");
        c.typeInto(control<QLineEdit>(f, "txtCustomDiscItems"), "10");
        c.click(frmServices::SaveCustomButton);
        // The rate is shown as currency once its box is left.
        c.typeInto(control<QLineEdit>(f, "txtLaborRate", 0), "50");
        // Tab leaves the rate box so that the rate is formatted before the window closes.
        QVERIFY(keyboard::press(Qt::Key_Tab));
        f.close();
        QVERIFY(c.t.quitCalled);
        QVERIFY(loadedFormWindows().isEmpty());
        // The custom item is stored in cents: price "3" as 300, discount price "2.5" as 250,
        // discount quantity 10.
        QCOMPARE(catalogfiles::read<CustomItemRecord>(c.t.data.store()),
                 QList<CustomItemRecord>{custom("Gift wrap", 300, 250, 10)});
        QVERIFY(c.t.data.bytes("/Labor.txt").startsWith("\"General Labor\",\"$50.00\"\r\n"));
    }

    // At the end of the program the catalogue and the labor rates are saved each on its own: one
    // that cannot be written is told, and the other is saved all the same.
    void endSavesCatalogueAndLaborEachOnItsOwn_data() {
        QTest::addColumn<QStringList>("failing"); // the files whose write fails
        QTest::newRow("catalogue") << QStringList{"/Services.txt"};
        QTest::newRow("labor rates") << QStringList{"/Labor.txt"};
        QTest::newRow("both") << QStringList{"/Services.txt", "/Labor.txt"};
    }
    void endSavesCatalogueAndLaborEachOnItsOwn() {
        QFETCH(QStringList, failing);
        CatalogueForm c({service("Alpha", "$1.00", 4)});
        c.t.data.put("/Labor.txt", "\"General Labor\",\"$25.00\"\r\n\"\",\"$0.00\"\r\n\"\",\"$0.00\"\r\n");
        frmServices& f = c.start();
        f.Show();
        c.click(frmServices::AddServiceButton);
        c.typeInto(control<QLineEdit>(f, "txtDescription", frmServices::ServiceEditor), "Beta");
        c.typeInto(control<QLineEdit>(f, "txtCharge", frmServices::ServiceCharge), "2");
        // Entry 2 of the duration list stores 2 quarters for "Beta".
        QVERIFY(mouse::clickEntry(control<QListWidget>(f, "lstTime"), 2));
        c.click(frmServices::SaveServiceButton);
        c.typeInto(control<QLineEdit>(f, "txtLaborRate", 0), "50");
        QVERIFY(keyboard::press(Qt::Key_Tab));
        // The files' bytes before closing, to show that a failed write leaves its file unchanged.
        const QMap<QString, QByteArray> before{{"/Services.txt", c.t.data.bytes("/Services.txt")},
                                               {"/Labor.txt", c.t.data.bytes("/Labor.txt")}};
        QStringList paths;
        for (const QString& file : failing)
            paths << c.t.data.full(file);
        // Scoped guard: while it lives, every write to a listed full path throws a DataError
        // carrying that path; its destructor removes the hook. The hook is set through a static
        // call, so removing it keeps it from reaching later tests.
        struct FailingWrites {
            explicit FailingWrites(const QStringList& paths) {
                DataStore::setFaultHook([paths](FileOp op, const QString& path, bool) {
                    if (op == FileOp::Write && paths.contains(path))
                        throw DataError("Cannot write " + path, path);
                });
            }
            ~FailingWrites() { DataStore::setFaultHook({}); }
        } fault(paths);
        // Closing the window runs the end-of-program saves while the guard is in force.
        f.close();
        QVERIFY(c.t.quitCalled);
        QStringList told;
        // Each failed file is reported once, with the error's text, and in the order the data
        // lists them.
        for (const Shown& s : c.t.prompter.shown)
            if (s.title == "File Error") told << s.text;
        QStringList expected;
        for (const QString& path : paths)
            expected << "Cannot write " + path;
        QCOMPARE(told, expected);
        // A failed file keeps its old bytes; the file that did not fail is saved with the new
        // entry or the new rate.
        for (const QString& file : {QStringLiteral("/Services.txt"), QStringLiteral("/Labor.txt")})
            if (failing.contains(file)) QCOMPARE(c.t.data.bytes(file), before[file]);
        if (!failing.contains("/Services.txt"))
            QCOMPARE(catalogfiles::read<ServiceRecord>(c.t.data.store()),
                     (QList<ServiceRecord>{service("Alpha", "$1.00", 4), service("Beta", "$2.00", 2)}));
        if (!failing.contains("/Labor.txt"))
            QVERIFY(c.t.data.bytes("/Labor.txt").startsWith("\"General Labor\",\"$50.00\"\r\n"));
    }

    // Returning to the menu in the middle of a Modify ends that edit: when shown again the editor
    // and its Save are locked and the grid is usable.
    void returningLocksTheEditors() {
        CatalogueForm c({service("Alpha", "$1.00", 4)});
        frmServices& f = c.start();
        f.Show();
        FlexGrid* grid = control<FlexGrid>(f, "fgServices");
        c.clickRow(grid, 1);
        c.click(frmServices::ModifyServiceButton);
        QVERIFY(!grid->isEnabled());
        c.click(frmServices::MenuButton);
        f.Show();
        QVERIFY(!control<QLineEdit>(f, "txtDescription", frmServices::ServiceEditor)->isEnabled());
        QVERIFY(!control<QPushButton>(f, "cmdServices", frmServices::SaveServiceButton)->isEnabled());
        QVERIFY(grid->isEnabled());
    }
};

// QTEST_MAIN creates the application object and runs every private slot; including the generated
// moc file is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFrmServices)
#include "tst_frmservices.moc"
