/*
 * Edits the catalogue's three lists (inventoried items, custom items and services) and its three
 * labor rates on a tabbed form, each list shown in a grid with entry boxes and buttons below it.
 * The grids are drawn from the Catalogue's entries whenever it signals that a list was read. Add
 * New or Modify unlocks a list's editor, and m_mode records which of the two is under way. Save
 * checks the boxes, builds a record through the CatalogueRules row readers, and either replaces
 * the chosen entry or appends one, then redraws that grid row. Returning to the menu checks the
 * labor rates and saves and rereads the whole catalogue. The labor boxes put their text in force
 * on every change, and the rates go to a file only when saved.
 */
#include "catalogue/forms/frmServices.h"
#include "platform/TabOrder.h"
#include "state/DataFolder.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueRules.h"
#include "core/DataError.h"
#include "core/Formats.h"
#include "platform/App.h"
#include "platform/FlexGrid.h"
#include "platform/KeyFilter.h"
#include "platform/SortedList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace catalogue;

namespace {

// Runs a handler for each event a widget receives, before the widget sees it.
class EventHook : public QObject {
  public:
    // Parented to the target, so the hook is destroyed with the widget; it watches as the widget's
    // own event filter.
    EventHook(QObject* target, std::function<void(QEvent*)> handler)
        : QObject(target), m_handler(std::move(handler)) {
        target->installEventFilter(this);
    }

  protected:
    // Returns false for every event, so the widget still handles it: the handler only observes and
    // never swallows a key, click or focus change.
    bool eventFilter(QObject*, QEvent* event) override {
        m_handler(event);
        return false;
    }

  private:
    std::function<void(QEvent*)> m_handler;
};

// A key that reaches a box's key-down handler: not a lone modifier and not focus navigation.
bool isKeyDown(QEvent* event) {
    // Only key presses qualify; key releases and every other event type are not key-downs.
    if (event->type() != QEvent::KeyPress) return false;
    // Tab, Backtab and the lone modifiers are left out, so tabbing into a box that holds a zero
    // does not clear it; only a key that edits or moves within the text counts.
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return false;
    default:
        return true;
    }
}

// The focus moved to another control of the program (not to another window or a popup).
bool isLostFocus(QEvent* event) {
    // Only a focus loss counts; a FocusIn or any other event gives false.
    if (event->type() != QEvent::FocusOut) return false;
    // A switch to another window, a popup or the menu bar leaves the box's text unchecked, because
    // the user has not left the box for another control of the form.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

// Draws a grid with one row per entry, in the entries' order, with no row chosen.
template <class R> void drawGrid(FlexGrid* grid, const QList<R>& entries, QStringList (*row)(const R&)) {
    // The grid drops to its heading row and then grows to one row per entry plus the heading; with
    // 3 entries it has 4 rows, and row r + 1 shows entry r.
    grid->setRows(1);
    grid->setRows(int(entries.size()) + 1);
    for (int r = 0; r < entries.size(); ++r)
        grid->setRowTexts(r + 1, row(entries[r]));
}

// An entry saved as it was shown stays as it was read: values shown rounded (a unit cost of
// 1.2345 shows as $1.23) come back unchanged.
ServiceRecord keptIfSame(const ServiceRecord& old, const ServiceRecord& edited) {
    // The whole shown row is compared, so a change to any one column makes the edited record
    // replace the old one in full.
    return serviceRow(old) == serviceRow(edited) ? old : edited;
}
InventoriedItemRecord keptIfSame(const InventoriedItemRecord& old, const InventoriedItemRecord& edited) {
    return itemRow(old) == itemRow(edited) ? old : edited;
}
CustomItemRecord keptIfSame(const CustomItemRecord& old, const CustomItemRecord& edited) {
    return customRow(old) == customRow(edited) ? old : edited;
}

} // namespace

namespace {

// Shown by CheckLaborRates and by a rate box that loses the focus holding text that is no amount.
const QString kMessageLaborRate = QStringLiteral("Labor Rate must be greater than Zero");
// Shown by FullList when a grid already holds kMaxEntries data rows.
const QString kMessageFullList =
    QStringLiteral("This list is full: it holds at most %1 entries").arg(kMaxEntries);

} // namespace

// Builds every page first, then hooks the grids, locks the buttons and connects to the Catalogue,
// so each hook and lock finds its control already made.
frmServices::frmServices(App& app) : Form(app, QStringLiteral("frmServices")) {
    setWindowTitle(QStringLiteral("Services & Products Creation Screen"));
    auto* layout = new QVBoxLayout(this);

    tabServices = new QTabWidget(this);
    tabServices->setObjectName(QStringLiteral("tabServices"));
    layout->addWidget(tabServices);
    // The captions are in tab order, so ItemsPage through InstructionsPage must be positions 0 to
    // 4 in this order for each page to sit under its own caption.
    const QStringList captions{QStringLiteral("Inventoried Items"), QStringLiteral("Custom Items"),
                               QStringLiteral("Services"), QStringLiteral("Labor Rates"),
                               QStringLiteral("Instructions")};
    std::array<QWidget*, 5> pages{};
    for (int i = 0; i < 5; ++i) {
        pages[i] = new QWidget(tabServices);
        tabServices->addTab(pages[i], captions[i]);
    }
    buildItemsPage(pages[ItemsPage]);
    buildCustomPage(pages[CustomPage]);
    buildServicesPage(pages[ServicesPage]);
    buildLaborPage(pages[LaborPage]);
    buildInstructionsPage(pages[InstructionsPage]);

    auto* bottom = new QHBoxLayout();
    layout->addLayout(bottom);
    // makeButton records each button in cmdServices under its index, which setLocked and FocusTab
    // later rely on.
    bottom->addWidget(makeButton(MenuButton, QStringLiteral("Menu")));
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("Toggles Tab  >"), this));
    // A plain label serves as the tab-toggle button: the hook below turns a mouse release on it
    // into Image1_Click.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral("Toggles the Tab Selection"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(24, 24));
    new EventHook(Image1, [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonRelease) Image1_Click();
    });
    bottom->addWidget(Image1);

    // The same focus and choice handling is set up for each of the three grids, with the editor
    // index passed along so each handler knows which grid it serves.
    for (int which : {ServiceEditor, ItemEditor, CustomEditor}) {
        FlexGrid* g = grid(which);
        new EventHook(g, [this, which](QEvent* e) {
            if (e->type() == QEvent::FocusIn)
                grid_GotFocus(which);
            else if (e->type() == QEvent::FocusOut)
                grid_LostFocus(which);
        });
        // A row is chosen by a click, or by Enter or Space on the current row.
        connect(g, &FlexGrid::rowChosen, this, [this, which] { grid_Click(which); });
    }

    // Nothing can be saved, modified, deleted or cleared until a list is read, a row is chosen, or
    // an editor is opened.
    for (int i : {DeleteServiceButton, ModifyServiceButton, SaveServiceButton, ModifyItemButton,
                  DeleteItemButton, ClearItemButton, SaveItemButton, ReloadLaborButton, ModifyCustomButton,
                  DeleteCustomButton, ClearCustomButton, SaveCustomButton})
        setLocked(i, true);
    // Every editor starts locked; only Add New or Modify unlocks one.
    for (int e : {ServiceEditor, ItemEditor, CustomEditor})
        DisableEditor(e);

    const Catalogue& catalogue = this->app().data().catalogue();
    // The grids show the catalogue's entries as each file is read; a file read with entries
    // has them to modify.
    connect(&catalogue, &Catalogue::servicesLoaded, this, [this] {
        DrawServices();
        // An empty list keeps Modify locked, since there is no row to modify.
        if (!this->app().data().catalogue().services().isEmpty()) setLocked(ModifyServiceButton, false);
    });
    connect(&catalogue, &Catalogue::itemsLoaded, this, [this] {
        // The categories are refilled before the items are drawn, so the category box matches the
        // items just read.
        FillCategories();
        DrawItems();
        if (!this->app().data().catalogue().items().isEmpty()) setLocked(ModifyItemButton, false);
    });
    connect(&catalogue, &Catalogue::customItemsLoaded, this, [this] {
        DrawCustomItems();
        if (!this->app().data().catalogue().customItems().isEmpty()) setLocked(ModifyCustomButton, false);
    });

    // The first showing has the custom items in front; afterwards the page last shown.
    tabServices->setCurrentIndex(CustomPage);
    // The signal's page index is dropped: tabServices_Click reads the current page itself.
    connect(tabServices, &QTabWidget::currentChanged, this, &frmServices::tabServices_Click);
    // The tab order follows the layouts, which is why each page adds its Save button before Add
    // New.
    SetTabOrderFromLayout(this);
}

// Deletes only the EventHook children; the form's widgets are then taken down by Qt's usual parent
// ownership.
frmServices::~frmServices() {
    // The hooks call into this form: they go first, as its controls still receive events while
    // they are taken down (the grid that has the focus loses it).
    for (QObject* child : findChildren<QObject*>())
        if (dynamic_cast<EventHook*>(child)) delete child;
}

// The object name carries the index, and the click handler gets the same index, so one switch in
// cmdServices_Click serves every button.
QPushButton* frmServices::makeButton(int index, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(controlName(QStringLiteral("cmdServices"), index));
    cmdServices[size_t(index)] = b;
    connect(b, &QPushButton::clicked, this, [this, index] { cmdServices_Click(index); });
    return b;
}

QLineEdit* frmServices::makeBox(const QString& name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    return box;
}

// A slot with no button in it is skipped, so locking a button index that was never made does
// nothing.
void frmServices::setLocked(int index, bool locked) {
    if (QPushButton* b = cmdServices[size_t(index)]) b->setEnabled(!locked);
}

// Any editor index other than the service and item editors gives the custom items grid.
FlexGrid* frmServices::grid(int editor) const {
    switch (editor) {
    case ServiceEditor:
        return fgServices;
    case ItemEditor:
        return fgItems;
    default:
        return fgCustom;
    }
}

void frmServices::buildItemsPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    fgItems = new FlexGrid(page);
    fgItems->setObjectName(QStringLiteral("fgItems"));
    fgItems->setAccessibleName(QStringLiteral("Sales Items"));
    // The nine columns follow the order of the nine texts that itemRow gives and itemFromRow
    // reads, so the two must change together.
    fgItems->setFormatString(QStringLiteral(
        "<Description|<Category|>Cost (Unit)|>Price|>On-Hand|>Disc Price|>Disc Qty|>Reorder|>When At"));
    FitGridColumns(*fgItems, 0, StretchColumn::GivesWay);
    // Only the heading row until the items are drawn.
    fgItems->setRows(1);
    layout->addWidget(fgItems);

    auto* form = new QGridLayout();
    layout->addLayout(form);
    txtDescription[ItemEditor] = makeBox(QStringLiteral("txtDescription(1)"));
    cboCategory = new QComboBox(page);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->setEditable(true);
    // Typing a new category does not add it to the list; AddCategory adds it when an item is
    // saved.
    cboCategory->setInsertPolicy(QComboBox::NoInsert);
    // Completes a typed category in place from the existing ones, whatever the case of the typing.
    cboCategory->completer()->setCompletionMode(QCompleter::InlineCompletion);
    cboCategory->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    // When this is checked the category stays in the box after a save, and Modify does not replace
    // a category already typed.
    ckClearItem = new QCheckBox(QStringLiteral("Do not clear Category when Saving"), page);
    ckClearItem->setObjectName(QStringLiteral("ckClearItem"));
    txtCost = makeBox(QStringLiteral("txtCost"));
    txtCharge[ItemPrice] = makeBox(QStringLiteral("txtCharge(1)"));
    txtCharge[ItemDiscountPrice] = makeBox(QStringLiteral("txtCharge(2)"));
    txtOnHand = makeBox(QStringLiteral("txtOnHand"));
    txtDiscountQty = makeBox(QStringLiteral("txtDiscountQty"));
    txtReorderAmount = makeBox(QStringLiteral("txtReorderAmount"));
    txtReorderAt = makeBox(QStringLiteral("txtReorderAt"));
    // Each heading goes in row 0 above its box in row 1, one column per field, in the grid's
    // column order.
    const std::pair<QString, QWidget*> fields[] = {
        {QStringLiteral("Description"), txtDescription[ItemEditor]},
        {QStringLiteral("Category"), cboCategory},
        {QStringLiteral("Cost (Unit)"), txtCost},
        {QStringLiteral("Price"), txtCharge[ItemPrice]},
        {QStringLiteral("On-Hand"), txtOnHand},
        {QStringLiteral("Disc Price"), txtCharge[ItemDiscountPrice]},
        {QStringLiteral("Disc Qty"), txtDiscountQty},
        {QStringLiteral("Reorder"), txtReorderAmount},
        {QStringLiteral("When At"), txtReorderAt}};
    int n = 0;
    for (const auto& [caption, box] : fields) {
        form->addWidget(new QLabel(caption, page), 0, n);
        form->addWidget(box, 1, n++);
        box->setAccessibleName(caption); // the heading above it, for a screen reader
    }
    // The checkbox sits on its own row beneath the first three columns.
    form->addWidget(ckClearItem, 2, 0, 1, 3);
    // A description of a few words shows whole; the amounts and counts share the rest.
    txtDescription[ItemEditor]->setMinimumWidth(
        txtDescription[ItemEditor]->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('n'))));

    auto* buttons = new QHBoxLayout();
    layout->addLayout(buttons);
    // Save comes first after the boxes, so Tab reaches it before Add New clears them.
    buttons->addWidget(makeButton(SaveItemButton, QStringLiteral("Save Sales Item")));
    buttons->addWidget(makeButton(AddItemButton, QStringLiteral("Add New")));
    buttons->addWidget(makeButton(ModifyItemButton, QStringLiteral("Modify Item")));
    buttons->addWidget(makeButton(ClearItemButton, QStringLiteral("Clear Item")));
    buttons->addWidget(makeButton(ClearPricesButton, QStringLiteral("Clear Prices")));
    buttons->addWidget(makeButton(NoDiscountButton, QStringLiteral("No Discount")));
    buttons->addWidget(makeButton(CancelItemButton, QStringLiteral("Cancel Add New or Modify")));
    buttons->addWidget(makeButton(DeleteItemButton, QStringLiteral("Delete Item")));

    // The cost and both item prices accept only money keys.
    for (QLineEdit* box : {txtCharge[ItemPrice], txtCharge[ItemDiscountPrice], txtCost})
        KeyFilter::install(app(), KeyFilter::Kind::Money, box);
    // The two item price boxes clear a zero on the first key and reformat or refuse their text
    // when the focus moves on.
    for (int i : {ItemPrice, ItemDiscountPrice}) {
        new EventHook(txtCharge[i], [this, i](QEvent* e) {
            if (isKeyDown(e))
                txtCharge_KeyDown(i);
            else if (isLostFocus(e))
                txtCharge_LostFocus(i);
        });
    }
    // The cost box clears a zero on the first key and reformats its amount on leaving, but unlike
    // the prices it never takes the focus back.
    new EventHook(txtCost, [this](QEvent* e) {
        if (isKeyDown(e) && txtCost->text() == Money::zeroText())
            txtCost->clear();
        else if (isLostFocus(e))
            txtCost_LostFocus();
    });
    // A discount quantity of 0 is cleared on the first key, and an emptied box gets 0 back when
    // the focus leaves it.
    new EventHook(txtDiscountQty, [this](QEvent* e) {
        if (isKeyDown(e) && txtDiscountQty->text() == QLatin1String("0"))
            txtDiscountQty->clear();
        else if (isLostFocus(e))
            txtDiscountQty_LostFocus();
    });
    // The count boxes clear a lone 0 on the first key, so typing replaces it; they have no
    // lost-focus check.
    for (QLineEdit* box : {txtOnHand, txtReorderAmount, txtReorderAt}) {
        new EventHook(box, [box](QEvent* e) {
            if (isKeyDown(e) && box->text() == QLatin1String("0")) box->clear();
        });
    }
}

void frmServices::buildCustomPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    fgCustom = new FlexGrid(page);
    fgCustom->setObjectName(QStringLiteral("fgCustom"));
    fgCustom->setAccessibleName(QStringLiteral("Custom Items"));
    // The four columns follow customRow's texts and the order customFromRow reads them in.
    fgCustom->setFormatString(QStringLiteral("<Description|>Price|>Discount Price|>Discount Qty"));
    FitGridColumns(*fgCustom, 0, StretchColumn::GivesWay);
    fgCustom->setRows(1);
    layout->addWidget(fgCustom);

    auto* form = new QGridLayout();
    layout->addLayout(form);
    txtDescription[CustomEditor] = makeBox(QStringLiteral("txtDescription(2)"));
    txtCharge[CustomPrice] = makeBox(QStringLiteral("txtCharge(3)"));
    txtCharge[CustomDiscountPrice] = makeBox(QStringLiteral("txtCharge(4)"));
    txtCustomDiscItems = makeBox(QStringLiteral("txtCustomDiscItems"));
    const std::pair<QString, QWidget*> fields[] = {
        {QStringLiteral("Description"), txtDescription[CustomEditor]},
        {QStringLiteral("Price"), txtCharge[CustomPrice]},
        {QStringLiteral("Discount Price"), txtCharge[CustomDiscountPrice]},
        {QStringLiteral("Discount Qty"), txtCustomDiscItems}};
    int n = 0;
    for (const auto& [caption, box] : fields) {
        form->addWidget(new QLabel(caption, page), 0, n);
        form->addWidget(box, 1, n++);
        box->setAccessibleName(caption); // the heading above it, for a screen reader
    }

    auto* buttons = new QHBoxLayout();
    layout->addLayout(buttons);
    // Save comes first after the boxes, so Tab reaches it before Add New clears them.
    buttons->addWidget(makeButton(SaveCustomButton, QStringLiteral("Save Custom Item")));
    buttons->addWidget(makeButton(AddCustomButton, QStringLiteral("Add New")));
    buttons->addWidget(makeButton(ModifyCustomButton, QStringLiteral("Modify Item")));
    buttons->addWidget(makeButton(ClearCustomButton, QStringLiteral(" Clear Item")));
    buttons->addWidget(makeButton(CancelCustomButton, QStringLiteral("Cancel Add New or Modify ")));
    buttons->addWidget(makeButton(DeleteCustomButton, QStringLiteral("Delete Item")));

    // The custom prices clear a zero on the first key but are not checked on leaving; their
    // amounts are checked only by Save.
    for (int i : {CustomPrice, CustomDiscountPrice}) {
        KeyFilter::install(app(), KeyFilter::Kind::Money, txtCharge[i]);
        new EventHook(txtCharge[i], [this, i](QEvent* e) {
            if (isKeyDown(e)) txtCharge_KeyDown(i);
        });
    }
}

void frmServices::buildServicesPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    fgServices = new FlexGrid(page);
    fgServices->setObjectName(QStringLiteral("fgServices"));
    fgServices->setAccessibleName(QStringLiteral("Services"));
    // The three columns follow serviceRow's texts and the order serviceFromRow reads them in.
    fgServices->setFormatString(QStringLiteral("<Service Description|>Charge|^Allotted Time"));
    FitGridColumns(*fgServices, 0, StretchColumn::GivesWay);
    fgServices->setRows(1);
    layout->addWidget(fgServices);

    auto* form = new QGridLayout();
    layout->addLayout(form);
    txtDescription[ServiceEditor] = makeBox(QStringLiteral("txtDescription(0)"));
    // A description longer than 34 characters cannot be typed or pasted in.
    txtDescription[ServiceEditor]->setMaxLength(34);
    txtCharge[ServiceCharge] = makeBox(QStringLiteral("txtCharge(0)"));
    // Filled by Form_Load with the duration texts, so a row's position is its number of quarter
    // hours.
    lstTime = new QListWidget(page);
    lstTime->setObjectName(QStringLiteral("lstTime"));
    form->addWidget(new QLabel(QStringLiteral("Service Description"), page), 0, 0);
    form->addWidget(txtDescription[ServiceEditor], 1, 0);
    form->addWidget(new QLabel(QStringLiteral("Charge"), page), 0, 1);
    form->addWidget(txtCharge[ServiceCharge], 1, 1);
    form->addWidget(new QLabel(QStringLiteral("Allotted Time"), page), 0, 2);
    // The time list spans two rows of the form, beside the description and charge boxes.
    form->addWidget(lstTime, 1, 2, 2, 1);
    txtDescription[ServiceEditor]->setAccessibleName(QStringLiteral("Service Description"));
    txtCharge[ServiceCharge]->setAccessibleName(QStringLiteral("Charge"));
    lstTime->setAccessibleName(QStringLiteral("Allotted Time"));

    auto* buttons = new QHBoxLayout();
    layout->addLayout(buttons);
    // Save comes first after the boxes, so Tab reaches it before Add New clears them.
    buttons->addWidget(makeButton(SaveServiceButton, QStringLiteral("Save")));
    buttons->addWidget(makeButton(AddServiceButton, QStringLiteral("Add New")));
    buttons->addWidget(makeButton(ModifyServiceButton, QStringLiteral("Modify Item")));
    buttons->addWidget(makeButton(ClearServiceButton, QStringLiteral("Clear")));
    buttons->addWidget(makeButton(CancelServiceButton, QStringLiteral("Cancel Add New or Modify")));
    buttons->addWidget(makeButton(DeleteServiceButton, QStringLiteral("Delete Item")));

    // The charge accepts only money keys, clears a zero on the first key, and is reformatted or
    // refused on leaving.
    KeyFilter::install(app(), KeyFilter::Kind::Money, txtCharge[ServiceCharge]);
    new EventHook(txtCharge[ServiceCharge], [this](QEvent* e) {
        if (isKeyDown(e))
            txtCharge_KeyDown(ServiceCharge);
        else if (isLostFocus(e))
            txtCharge_LostFocus(ServiceCharge);
    });
}

void frmServices::buildLaborPage(QWidget* page) {
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Labor Heading"), page), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Hourly Rate"), page), 0, 1);
    // A double quote would end a rate early in the labor file (the headings' quote filter
    // keeps pasted quotes out as well).
    static const QRegularExpression noQuote(QStringLiteral("[^\"]*"));
    // Three heading and rate pairs, named txtLabor(0..2) and txtLaborRate(0..2).
    for (int i = 0; i < 3; ++i) {
        txtLabor[i] = makeBox(controlName(QStringLiteral("txtLabor"), i));
        // Headings get the quote key filter; the rates get a validator as well as the money
        // filter.
        KeyFilter::install(app(), KeyFilter::Kind::Quote, txtLabor[i]);
        txtLaborRate[i] = makeBox(controlName(QStringLiteral("txtLaborRate"), i));
        txtLaborRate[i]->setValidator(new QRegularExpressionValidator(noQuote, txtLaborRate[i]));
        KeyFilter::install(app(), KeyFilter::Kind::Money, txtLaborRate[i]);
        // Every edit to a heading or rate puts all three pairs in force at once through
        // PublishLabor.
        connect(txtLabor[i], &QLineEdit::textChanged, this, &frmServices::PublishLabor);
        connect(txtLaborRate[i], &QLineEdit::textChanged, this, &frmServices::PublishLabor);
        new EventHook(txtLaborRate[i], [this, i](QEvent* e) {
            if (isKeyDown(e))
                txtLaborRate_KeyDown(i);
            else if (isLostFocus(e))
                txtLaborRate_LostFocus(i);
        });
        layout->addWidget(txtLabor[i], i + 1, 0);
        layout->addWidget(txtLaborRate[i], i + 1, 1);
        txtLabor[i]->setAccessibleName(QStringLiteral("Labor Heading %1").arg(i + 1));
        txtLaborRate[i]->setAccessibleName(QStringLiteral("Hourly Rate %1").arg(i + 1));
    }
    auto* buttons = new QHBoxLayout();
    layout->addLayout(buttons, 4, 0, 1, 2);
    buttons->addWidget(makeButton(GeneralLaborButton, QStringLiteral("Create General Labor")));
    buttons->addWidget(makeButton(ClearLaborButton, QStringLiteral("&Clear All")));
    buttons->addWidget(makeButton(ReloadLaborButton, QStringLiteral("Reload from File")));
    buttons->addWidget(makeButton(SaveLaborButton, QStringLiteral("Save &Labor Rates")));
    // An empty stretching row below the buttons keeps the boxes at the top of the page.
    layout->setRowStretch(5, 1);
}

void frmServices::buildInstructionsPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* text = new QLabel(page);
    text->setWordWrap(true);
    text->setText(QStringLiteral(
        "Choose Add New to enter an entry, or click a row of a list and choose Modify Item to change it; "
        "Save puts the entry into the list. The lists are written to the catalogue files when you return "
        "to the menu. Delete Item removes the selected row at once.\n\n"
        "Labor Rates: up to three labor headings with their hourly rates are offered on invoices. "
        "Use Save Labor Rates to keep them."));
    layout->addWidget(text);
    layout->addStretch();
}

// ---------------------------------------------------------------------------------------------
// Loading and saving the catalogue

void frmServices::Form_Load() {
    // The time list is refilled on each load, so it holds exactly the duration texts, 0:00 at row
    // 0.
    lstTime->clear();
    lstTime->addItems(durationTexts());
    // The catalogue was read when the data folder was opened: the form shows it as it stands.
    const Catalogue& catalogue = app().data().catalogue();
    // The categories go in before the items are drawn, matching the order of the itemsLoaded
    // handler.
    FillCategories();
    DrawServices();
    DrawItems();
    DrawCustomItems();
    ShowLabor();
    const DataStore& store = app().store();
    // Modify is unlocked for each catalogue file that exists, whatever the grid then shows.
    if (store.DataFileExists(ServiceRecord::kFile)) setLocked(ModifyServiceButton, false);
    if (store.DataFileExists(InventoriedItemRecord::kFile)) setLocked(ModifyItemButton, false);
    if (store.DataFileExists(CustomItemRecord::kFile)) setLocked(ModifyCustomButton, false);
    // Reload stays locked until a labor file exists to reload from.
    setLocked(ReloadLaborButton, !catalogue.hasLaborFile());
}

void frmServices::DrawServices() {
    drawGrid(fgServices, app().data().catalogue().serviceEntries(), &serviceRow);
}

void frmServices::DrawItems() {
    drawGrid(fgItems, app().data().catalogue().itemEntries(), &itemRow);
}

void frmServices::DrawCustomItems() {
    drawGrid(fgCustom, app().data().catalogue().customEntries(), &customRow);
}

// The category box holds the categories of the items read, each once, sorted.
void frmServices::FillCategories() {
    // The box is emptied first; AddCategory then skips empty and repeated names as each one is put
    // back.
    cboCategory->clear();
    for (const QString& category : app().data().catalogue().categories())
        AddCategory(category);
}

// Unlocks Modify before reading, so the file that exists can be modified once its entries are
// drawn.
void frmServices::LoadServices() {
    setLocked(ModifyServiceButton, false);
    app().data().catalogue().loadServices(app().store());
}

void frmServices::LoadAdditionalItems() {
    setLocked(ModifyItemButton, false);
    app().data().catalogue().loadItems(app().store());
}

void frmServices::LoadCustomItems() {
    setLocked(ModifyCustomButton, false);
    app().data().catalogue().loadCustomItems(app().store());
}

// An empty name is ignored; the match is exact and case-sensitive, so "Tools" and "tools" are both
// kept.
void frmServices::AddCategory(const QString& category) {
    if (category.isEmpty()) return;
    for (int i = 0; i < cboCategory->count(); ++i)
        if (cboCategory->itemText(i) == category) return;
    // Each new category goes both into the box, in sorted position, and into the Catalogue.
    addSorted(cboCategory, category);
    app().data().catalogue().addCategory(category);
}

// A catalogue file that is gone takes its entries out of every list built from it.
void frmServices::ForgetServices() {
    // The same read as LoadServices but without unlocking Modify, since there is no file to read
    // entries from.
    app().data().catalogue().loadServices(app().store());
}

void frmServices::ForgetItems() {
    app().data().catalogue().loadItems(app().store());
}

void frmServices::ForgetCustomItems() {
    app().data().catalogue().loadCustomItems(app().store());
}

void frmServices::SaveCatalog() {
    // A DataError from the write leaves this method before the reload, so the grids keep what was
    // shown.
    app().data().catalogue().saveEntries(app().store());
    // Rereading puts in the grids the lists as the files now hold them.
    ReloadCatalog();
}

void frmServices::ReloadCatalog() {
    const DataStore& store = app().store();
    // Each file is handled on its own: a file that exists is read, and one that is gone has its
    // list forgotten.
    if (store.DataFileExists(ServiceRecord::kFile))
        LoadServices();
    else
        ForgetServices();
    if (store.DataFileExists(InventoriedItemRecord::kFile))
        LoadAdditionalItems();
    else
        ForgetItems();
    if (store.DataFileExists(CustomItemRecord::kFile))
        LoadCustomItems();
    else
        ForgetCustomItems();
}

// ---------------------------------------------------------------------------------------------
// Buttons

void frmServices::cmdServices_Click(int index) {
    switch (index) {
    case MenuButton:
        // A heading without a valid rate keeps the form open on the labor page.
        if (!CheckLaborRates()) return;
        try {
            // A catalogue that cannot be written keeps the form open after the error is shown.
            SaveCatalog();
        } catch (const DataError& e) {
            app().ShowFileError(e);
            return;
        }
        // The grid wheel hook is released before the form goes back to the menu.
        UnhookGridWheel();
        ReturnToMenu();
        break;
    case AddServiceButton:
        AddNew(ServiceEditor);
        break;
    case DeleteServiceButton:
        Delete(ServiceEditor);
        break;
    case ModifyServiceButton:
        Modify(ServiceEditor);
        break;
    case SaveServiceButton:
        SaveService();
        break;
    case ClearServiceButton:
        // Clear empties only the description and charge; the chosen duration stays.
        txtDescription[ServiceEditor]->clear();
        txtCharge[ServiceCharge]->clear();
        // The focus goes to the description only while the editor is unlocked.
        if (txtDescription[ServiceEditor]->isEnabled()) txtDescription[ServiceEditor]->setFocus();
        break;
    case CancelServiceButton:
        Cancel(ServiceEditor);
        break;
    case AddItemButton:
        AddNew(ItemEditor);
        break;
    case ModifyItemButton:
        Modify(ItemEditor);
        break;
    case DeleteItemButton:
        Delete(ItemEditor);
        break;
    case ClearItemButton:
        ClearEditor(ClearItemEditor);
        break;
    case GeneralLaborButton:
        // All three pairs are cleared, and the first heading takes the general labor text with an
        // empty rate ready to type.
        ClearLabor();
        txtLabor[0]->setText(laborfile::kGeneralLabor);
        txtLaborRate[0]->clear();
        txtLaborRate[0]->setFocus();
        break;
    case SaveItemButton:
        SaveItem();
        break;
    case CancelItemButton:
        Cancel(ItemEditor);
        break;
    case ClearLaborButton:
        ClearLabor();
        txtLabor[0]->setFocus();
        break;
    case ReloadLaborButton:
        try {
            // A labor file that cannot be read shows its error, and the form stays on the labor
            // page.
            LoadLabor();
        } catch (const DataError& e) {
            app().ShowFileError(e);
        }
        break;
    case SaveLaborButton:
        try {
            SaveLabor();
        } catch (const DataError& e) {
            app().ShowFileError(e);
            return;
        }
        // After a save the form moves to the items page; if it is already there currentChanged
        // would not fire, so tabServices_Click is called directly to set the focus.
        if (tabServices->currentIndex() == ItemsPage)
            tabServices_Click();
        else
            tabServices->setCurrentIndex(ItemsPage);
        break;
    case AddCustomButton:
        AddNew(CustomEditor);
        break;
    case ModifyCustomButton:
        Modify(CustomEditor);
        break;
    case DeleteCustomButton:
        Delete(CustomEditor);
        break;
    case ClearCustomButton:
        ClearEditor(ClearCustomEditor);
        break;
    case SaveCustomButton:
        SaveCustomItem();
        break;
    case CancelCustomButton:
        Cancel(CustomEditor);
        break;
    case ClearPricesButton:
        // Cost and both item prices go back to the zero amount, and the cost box takes the focus.
        txtCharge[ItemPrice]->setText(Money::zeroText());
        txtCharge[ItemDiscountPrice]->setText(Money::zeroText());
        txtCost->setText(Money::zeroText());
        txtCost->setFocus();
        break;
    case NoDiscountButton:
        // Sets the discount quantity to 0 and the discount price to zero.
        txtDiscountQty->setText(QStringLiteral("0"));
        txtCharge[ItemDiscountPrice]->setText(Money::zeroText());
        break;
    default:
        break;
    }
}

bool frmServices::FullList(const FlexGrid* g) {
    // The heading row is not an entry: with 255 rows the grid holds 254 entries and the list is
    // full.
    if (g->Rows() - 1 < kMaxEntries) return false;
    app().Beep();
    app().MsgBox(kMessageFullList);
    return true;
}

void frmServices::AddNew(int editor) {
    // A full list refuses Add New, beeping and showing the full-list message.
    if (FullList(grid(editor))) return;
    // Adding clears the form-wide Modifying flag and marks this editor as adding.
    Modifying = false;
    m_mode[size_t(editor)] = EditorMode::Adding;
    EnableEditor(editor);
    // The custom editor takes the focus before its boxes are cleared, and its Clear button is
    // unlocked for the new entry.
    if (editor == CustomEditor) {
        txtDescription[CustomEditor]->setFocus();
        ClearEditor(ClearCustomEditor);
        setLocked(ClearCustomButton, false);
        return;
    }
    ClearEditor(editor);
    txtDescription[size_t(editor)]->setFocus();
}

bool frmServices::anyModifying() const {
    return std::any_of(m_mode.begin(), m_mode.end(), [](EditorMode m) { return m == EditorMode::Modifying; });
}

void frmServices::Modify(int editor) {
    FlexGrid* g = grid(editor);
    const int r = g->Row();
    // Row 0 is the heading: with no data rows, or none chosen, there is nothing to modify.
    if (g->Rows() < 2 || r < 1) return; // no row to modify
    // The boxes show the record's fields as the grid's columns show them (serviceRow, itemRow,
    // customRow).
    const Catalogue& catalogue = app().data().catalogue();
    switch (editor) {
    case ServiceEditor: {
        // Grid row r shows entry r - 1; QList::value gives a default record for a position out of
        // range.
        const ServiceRecord service = catalogue.serviceEntries().value(r - 1);
        EnableEditor(ServiceEditor);
        txtDescription[ServiceEditor]->setText(service.Description);
        txtCharge[ServiceCharge]->setText(service.Charge);
        // The list row whose text is the stored duration becomes current; a stored 0 shows as
        // 0:15. When no row matches, the list keeps its current row.
        const QList<QListWidgetItem*> found =
            lstTime->findItems(durationForSlots(service.TimeSlots), Qt::MatchExactly);
        if (!found.isEmpty()) lstTime->setCurrentItem(found.first());
        break;
    }
    case ItemEditor: {
        const InventoriedItemRecord item = catalogue.itemEntries().value(r - 1);
        setLocked(ClearItemButton, false);
        EnableEditor(ItemEditor);
        txtDescription[ItemEditor]->setText(item.Description);
        // The item's category replaces the box's text unless the checkbox is checked and the box
        // already holds a category; an empty box always takes the item's.
        if (!(ckClearItem->isChecked() && !cboCategory->currentText().isEmpty()))
            cboCategory->setEditText(item.Category);
        // Amounts are shown as currency text, possibly rounded; keptIfSame keeps the stored values
        // when the shown texts come back unchanged.
        txtCost->setText(item.UnitCost.toCurrencyText());
        txtCharge[ItemPrice]->setText(item.Price.toCurrencyText());
        txtOnHand->setText(QString::number(item.OnHand));
        txtCharge[ItemDiscountPrice]->setText(item.DiscountPrice.toCurrencyText());
        txtDiscountQty->setText(QString::number(item.DiscountQty));
        txtReorderAmount->setText(QString::number(item.ReorderAmount));
        txtReorderAt->setText(QString::number(item.ReorderAt));
        break;
    }
    default: {
        const CustomItemRecord custom = catalogue.customEntries().value(r - 1);
        setLocked(ClearCustomButton, false);
        EnableEditor(CustomEditor);
        txtDescription[CustomEditor]->setText(custom.Description);
        txtCharge[CustomPrice]->setText(custom.Price.toCurrencyText());
        txtCharge[CustomDiscountPrice]->setText(custom.DiscountPrice.toCurrencyText());
        txtCustomDiscItems->setText(QString::number(custom.DiscountQty));
        break;
    }
    }
    // The editor is marked as modifying, which keeps Delete locked until a Save, a Cancel or a new
    // activation.
    Modifying = true;
    m_mode[size_t(editor)] = EditorMode::Modifying;
    // The row being modified must stay where it is until the Save: no other row can be
    // chosen and nothing may be deleted meanwhile.
    g->setEnabled(false);
    // All three Delete buttons are locked, since anyModifying now holds.
    for (int i : {DeleteServiceButton, DeleteItemButton, DeleteCustomButton})
        setLocked(i, true);
}

// Beeps and puts the focus on the box that failed.
bool frmServices::Refuse(QWidget* box) {
    app().Beep();
    box->setFocus();
    return false;
}

void frmServices::SaveService() {
    // A service needs a description.
    if (txtDescription[ServiceEditor]->text().isEmpty()) {
        Refuse(txtDescription[ServiceEditor]);
        return;
    }
    // The charge must be an amount whose currency text fits its field whole.
    if (txtCharge[ServiceCharge]->text().isEmpty() || !chargeFits(txtCharge[ServiceCharge]->text())) {
        Refuse(txtCharge[ServiceCharge]);
        return;
    }
    // The grid is enabled again only once the boxes have passed their checks.
    fgServices->setEnabled(true);
    const QListWidgetItem* time = lstTime->currentItem();
    // The charge is stored as its currency text; with no duration row chosen the first text, 0:00,
    // is taken.
    const ServiceRecord record = serviceFromRow({txtDescription[ServiceEditor]->text(),
                                                 *Money::currencyTextOf(txtCharge[ServiceCharge]->text()),
                                                 time ? time->text() : durationTexts().first()});
    Catalogue& catalogue = app().data().catalogue();
    // In modify mode the grid's chosen row is replaced; otherwise the service goes to a new last
    // row. With 3 services the grid has 4 rows, target becomes 4 and the grid grows to 5.
    int target = fgServices->Row();
    if (m_mode[ServiceEditor] == EditorMode::Modifying && target >= 1) {
        catalogue.replaceService(target - 1,
                                 keptIfSame(catalogue.serviceEntries().value(target - 1), record));
    } else {
        catalogue.addService(record);
        target = fgServices->Rows();
        fgServices->setRows(target + 1);
    }
    // The row shows the duration as chosen: a 0:00 shows as a quarter hour only once read back.
    fgServices->setRowTexts(target,
                            {record.Description, record.Charge, durationTexts().value(record.TimeSlots)});
    // The editor is cleared and locked again, and Modify unlocked, since the list now has at least
    // one entry.
    ClearEditor(ClearServiceEditor);
    DisableEditor(ServiceEditor);
    m_mode[ServiceEditor] = EditorMode::Locked;
    setLocked(ModifyServiceButton, false);
}

void frmServices::SaveItem() {
    // An item needs a description and both prices; an empty price box is refused.
    if (txtDescription[ItemEditor]->text().isEmpty()) {
        Refuse(txtDescription[ItemEditor]);
        return;
    }
    for (QLineEdit* box : {txtCharge[ItemPrice], txtCharge[ItemDiscountPrice]})
        if (box->text().isEmpty()) {
            Refuse(box);
            return;
        }
    // An on-hand text that is no number is replaced by 0 and refused, so the user sees the value
    // that will be used.
    if (!formats::isNumeric(txtOnHand->text())) {
        txtOnHand->setText(QStringLiteral("0"));
        Refuse(txtOnHand);
        return;
    }
    // An empty cost counts as zero, and empty reorder and discount counts as 0.
    if (txtCost->text().isEmpty()) txtCost->setText(Money::zeroText());
    for (QLineEdit* box : {txtReorderAmount, txtReorderAt, txtDiscountQty})
        if (box->text().isEmpty()) box->setText(QStringLiteral("0"));

    // Every value must fit its field in the file.
    const std::optional<QString> cost = Money::currencyTextOf(txtCost->text());
    const std::optional<QString> price = Money::currencyTextOf(txtCharge[ItemPrice]->text());
    const std::optional<QString> discountPrice = Money::currencyTextOf(txtCharge[ItemDiscountPrice]->text());
    // On-hand is rounded to the nearest whole number, halves to even: 12.5 gives 12 and 13.5 gives
    // 14.
    const std::optional<qint16> onHand = nearestInt16(txtOnHand->text());
    // The discount quantity is read as a 32-bit value, while the reorder counts must fit 16 bits.
    const std::optional<qint32> discountQty = int32Value(txtDiscountQty->text());
    const std::optional<qint16> reorder = int16Value(txtReorderAmount->text());
    const std::optional<qint16> reorderAt = int16Value(txtReorderAt->text());
    // The checks run in this order, and the first box whose value does not fit is refused.
    const std::pair<bool, QLineEdit*> checks[] = {{bool(cost), txtCost},
                                                  {bool(price), txtCharge[ItemPrice]},
                                                  {bool(discountPrice), txtCharge[ItemDiscountPrice]},
                                                  {bool(onHand), txtOnHand},
                                                  {bool(discountQty), txtDiscountQty},
                                                  {bool(reorder), txtReorderAmount},
                                                  {bool(reorderAt), txtReorderAt}};
    for (const auto& [ok, box] : checks)
        if (!ok) {
            Refuse(box);
            return;
        }

    fgItems->setEnabled(true);
    // The typed category joins the box and the Catalogue before the record is made.
    AddCategory(cboCategory->currentText());
    // The record is read from nine texts in the grid's column order.
    const InventoriedItemRecord record =
        itemFromRow({txtDescription[ItemEditor]->text(), cboCategory->currentText(), *cost, *price,
                     QString::number(*onHand), *discountPrice, QString::number(*discountQty),
                     QString::number(*reorder), QString::number(*reorderAt)});
    Catalogue& catalogue = app().data().catalogue();
    // Modifying with a chosen row replaces that entry; otherwise the item is appended and the new
    // last row becomes the chosen one.
    if (m_mode[ItemEditor] == EditorMode::Modifying && fgItems->Row() >= 1) {
        const int target = fgItems->Row() - 1;
        catalogue.replaceItem(target, keptIfSame(catalogue.itemEntries().value(target), record));
    } else {
        catalogue.addItem(record);
        fgItems->setRows(fgItems->Rows() + 1);
        fgItems->setRow(fgItems->Rows() - 1);
    }
    // The row is drawn from the entry as stored, so an unchanged entry kept by keptIfSame shows as
    // it was read.
    fgItems->setRowTexts(fgItems->Row(), itemRow(catalogue.itemEntries().value(fgItems->Row() - 1)));
    ClearEditor(ClearItemEditor);
    // The category is cleared unless the checkbox asks to keep it for the next item.
    if (!ckClearItem->isChecked()) {
        cboCategory->setCurrentIndex(-1);
        cboCategory->clearEditText();
    }
    // The cost is emptied and the prices set to zero, ready for the next item.
    txtCost->clear();
    txtCharge[ItemPrice]->setText(Money::zeroText());
    txtCharge[ItemDiscountPrice]->setText(Money::zeroText());
    DisableEditor(ItemEditor);
    m_mode[ItemEditor] = EditorMode::Locked;
    setLocked(ClearItemButton, true);
}

void frmServices::SaveCustomItem() {
    // A custom item needs a description and both prices.
    if (txtDescription[CustomEditor]->text().isEmpty()) {
        Refuse(txtDescription[CustomEditor]);
        return;
    }
    for (QLineEdit* box : {txtCharge[CustomPrice], txtCharge[CustomDiscountPrice]})
        if (box->text().isEmpty()) {
            Refuse(box);
            return;
        }
    // An empty discount quantity counts as 0.
    if (txtCustomDiscItems->text().isEmpty()) txtCustomDiscItems->setText(QStringLiteral("0"));
    const std::optional<QString> price = Money::currencyTextOf(txtCharge[CustomPrice]->text());
    const std::optional<QString> discountPrice =
        Money::currencyTextOf(txtCharge[CustomDiscountPrice]->text());
    const std::optional<qint32> discountQty = int32Value(txtCustomDiscItems->text());
    // The price, then the discount price, then the quantity are checked, and the first that does
    // not fit is refused.
    if (!price) {
        Refuse(txtCharge[CustomPrice]);
        return;
    }
    if (!discountPrice) {
        Refuse(txtCharge[CustomDiscountPrice]);
        return;
    }
    if (!discountQty) {
        Refuse(txtCustomDiscItems);
        return;
    }
    fgCustom->setEnabled(true);
    const CustomItemRecord record = customFromRow(
        {txtDescription[CustomEditor]->text(), *price, *discountPrice, QString::number(*discountQty)});
    Catalogue& catalogue = app().data().catalogue();
    // Modifying with a chosen row replaces that entry; otherwise the item is appended and the new
    // last row becomes the chosen one.
    if (m_mode[CustomEditor] == EditorMode::Modifying && fgCustom->Row() >= 1) {
        const int target = fgCustom->Row() - 1;
        catalogue.replaceCustomItem(target, keptIfSame(catalogue.customEntries().value(target), record));
    } else {
        catalogue.addCustomItem(record);
        fgCustom->setRows(fgCustom->Rows() + 1);
        fgCustom->setRow(fgCustom->Rows() - 1);
    }
    // The row is drawn from the stored entry, as for inventoried items.
    fgCustom->setRowTexts(fgCustom->Row(), customRow(catalogue.customEntries().value(fgCustom->Row() - 1)));
    ClearEditor(ClearCustomEditor);
    DisableEditor(CustomEditor);
    m_mode[CustomEditor] = EditorMode::Locked;
    setLocked(ClearCustomButton, true);
}

void frmServices::Delete(int editor) {
    struct Target {
        int button;
        QString prompt;
        QString title;
        QString file;
    };
    // Indexed by editor, so ServiceEditor, ItemEditor and CustomEditor must be 0, 1 and 2 in that
    // order.
    static const Target targets[] = {
        {DeleteServiceButton, QStringLiteral("This will DELETE the Selected Service"),
         QStringLiteral("Delete Service Item"), ServiceRecord::kFile},
        {DeleteItemButton, QStringLiteral("This will DELETE the Selected Sales Item"),
         QStringLiteral("Delete Sales Item"), InventoriedItemRecord::kFile},
        {DeleteCustomButton, QStringLiteral("This will DELETE the Selected Custom Item"),
         QStringLiteral("Delete Sales Item"), CustomItemRecord::kFile}};
    const Target& t = targets[editor];
    FlexGrid* g = grid(editor);
    // A reload leaves no row chosen: nothing is deleted until the user picks one again.
    if (anyModifying() || g->Rows() < 2 || g->currentRow() < 0) {
        setLocked(t.button, true);
        return;
    }
    // The user must confirm the loss before anything is removed.
    if (!app().AskBeforeLoss(t.prompt, t.title)) return;
    try {
        // Deleting the only entry deletes the list's file, and the list is then forgotten rather
        // than written empty.
        if (g->Rows() == 2 && g->Row() == 1) {
            app().store().DeleteDataFile(t.file);
            if (editor == ServiceEditor)
                ForgetServices();
            else if (editor == ItemEditor)
                ForgetItems();
            else
                ForgetCustomItems();
        } else {
            Catalogue& catalogue = app().data().catalogue();
            if (editor == ServiceEditor)
                catalogue.removeService(g->Row() - 1);
            else if (editor == ItemEditor)
                catalogue.removeItem(g->Row() - 1);
            else
                catalogue.removeCustomItem(g->Row() - 1);
            // The remaining entries of every list are written and then read back.
            SaveCatalog();
        }
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    // Delete stays locked after each attempt until a row is chosen again.
    setLocked(t.button, true);
}

void frmServices::Cancel(int editor) {
    grid(editor)->setEnabled(true);
    DisableEditor(editor);
    // The custom editor is cleared by its own kind; the others pass their editor index.
    ClearEditor(editor == CustomEditor ? ClearCustomEditor : editor);
    m_mode[size_t(editor)] = EditorMode::Locked;
}

void frmServices::EnableEditor(int which) {
    setEditorEnabled(which, true);
}

void frmServices::DisableEditor(int which) {
    setEditorEnabled(which, false);
}

// An editor's Save button, description box and price boxes, unlocked or locked together.
void frmServices::setEditorEnabled(int which, bool on) {
    // Any index outside the three editors is ignored.
    if (which < ServiceEditor || which > CustomEditor) return;
    // Only the Save button, the description and the price boxes follow the lock; the category,
    // cost, count and time controls stay enabled.
    static const int save[] = {SaveServiceButton, SaveItemButton, SaveCustomButton};
    static const std::initializer_list<int> prices[] = {
        {ServiceCharge}, {ItemPrice, ItemDiscountPrice}, {CustomPrice, CustomDiscountPrice}};
    setLocked(save[which], !on);
    txtDescription[size_t(which)]->setEnabled(on);
    for (int i : prices[which])
        txtCharge[size_t(i)]->setEnabled(on);
}

void frmServices::ClearEditor(int which) {
    // A single charge index clears just that box before the cases below.
    if (which >= ServiceCharge && which <= CustomDiscountPrice) txtCharge[size_t(which)]->clear();
    switch (which) {
    case ClearServiceEditor:
        // The time list goes back to its first duration, 0:00.
        lstTime->setCurrentRow(0);
        txtDescription[ServiceEditor]->clear();
        txtCharge[ServiceCharge]->clear();
        break;
    case ClearItemEditor:
        for (QLineEdit* box :
             {txtDescription[ItemEditor], txtOnHand, txtDiscountQty, txtReorderAmount, txtReorderAt})
            box->clear();
        break;
    case ClearCustomEditor:
        // The custom clear empties all four custom boxes, prices included.
        for (QLineEdit* box : {txtDescription[CustomEditor], txtCharge[CustomPrice],
                               txtCharge[CustomDiscountPrice], txtCustomDiscItems})
            box->clear();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Pages and grids

void frmServices::tabServices_Click() {
    // A page change releases the grid wheel hook and puts the focus on that page's first control.
    FocusTab();
}

void frmServices::Image1_Click() {
    // Steps through the five pages, wrapping from the last back to the first.
    tabServices->setCurrentIndex((tabServices->currentIndex() + 1) % 5);
}

void frmServices::FocusTab() {
    UnhookGridWheel();
    switch (tabServices->currentIndex()) {
    case ItemsPage:
        // Each list page starts on its Add New button, the labor page on its first heading, and
        // the instructions page takes no focus.
        cmdServices[AddItemButton]->setFocus();
        break;
    case CustomPage:
        cmdServices[AddCustomButton]->setFocus();
        break;
    case ServicesPage:
        cmdServices[AddServiceButton]->setFocus();
        break;
    case LaborPage:
        txtLabor[0]->setFocus();
        break;
    default:
        break;
    }
}

void frmServices::grid_GotFocus(int which) {
    // Any earlier hook is released first, so only the focused grid is hooked to the wheel.
    UnhookGridWheel();
    HookGridWheel(this, grid(which));
}

void frmServices::grid_LostFocus(int) {
    UnhookGridWheel();
}

void frmServices::grid_Click(int which) {
    FlexGrid* g = grid(which);
    UnhookGridWheel();
    HookGridWheel(this, g);
    // Clicking the heading or an empty grid unlocks nothing.
    if (g->Rows() < 2 || g->Row() < 1) return;
    static const int deleteButton[] = {DeleteServiceButton, DeleteItemButton, DeleteCustomButton};
    // Delete is unlocked only while no editor is modifying.
    if (!anyModifying()) setLocked(deleteButton[which], false);
    // Items and custom items unlock Modify on a chosen row; the services Modify button is unlocked
    // when the list is read or saved.
    if (which == ItemEditor) setLocked(ModifyItemButton, false);
    if (which == CustomEditor) setLocked(ModifyCustomButton, false);
}

// ---------------------------------------------------------------------------------------------
// Entry boxes

void frmServices::txtCharge_KeyDown(int index) {
    // The zero amount is cleared on the first key, so typing replaces it rather than adding to it.
    if (txtCharge[size_t(index)]->text() == Money::zeroText()) txtCharge[size_t(index)]->clear();
}

void frmServices::txtCharge_LostFocus(int index) {
    QLineEdit* box = txtCharge[size_t(index)];
    // Only the service charge and item prices are checked here; a locked box is skipped, and so is
    // a focus loss caused by TakeFocusBack.
    if (index > ItemDiscountPrice || !box->isEnabled() || m_takingFocusBack) return;
    const std::optional<QString> amount =
        formats::isNumeric(box->text()) ? Money::currencyTextOf(box->text()) : std::nullopt;
    if (amount) {
        box->setText(*amount);
        return;
    }
    app().Beep();
    // The discount price does not take the focus back: a price of 12 makes it the currency text of
    // 12, and an unreadable price makes it zero.
    if (index == ItemDiscountPrice) {
        // The discount price falls back to the single-unit price.
        box->setText(Money::currencyTextOf(txtCharge[ItemPrice]->text()).value_or(Money::zeroText()));
        return;
    }
    // Any other refused amount becomes zero, and the box takes the focus back.
    box->setText(Money::zeroText());
    TakeFocusBack(box);
}

void frmServices::txtCost_LostFocus() {
    // An empty cost is left empty here, and Save stores it as zero; an unreadable cost is left as
    // typed and refused by Save.
    if (txtCost->text().isEmpty()) return;
    if (const std::optional<QString> amount = Money::currencyTextOf(txtCost->text()))
        txtCost->setText(*amount);
}

void frmServices::txtDiscountQty_LostFocus() {
    // The discount quantity is never left empty.
    if (txtDiscountQty->text().isEmpty()) txtDiscountQty->setText(QStringLiteral("0"));
}

// ---------------------------------------------------------------------------------------------
// Labor rates

void frmServices::LoadLabor() {
    Catalogue& catalogue = app().data().catalogue();
    catalogue.loadLabor(app().store());
    ShowLabor();
    // Reload stays unlocked only while a labor file exists.
    setLocked(ReloadLaborButton, !catalogue.hasLaborFile());
}

// The labor boxes show the rates in force.
void frmServices::ShowLabor() {
    const LaborRates rates = app().data().catalogue().laborInForce();
    // The flag keeps each setText's change signal from publishing while the boxes are half filled
    // with the new rates.
    m_showingLabor = true;
    for (size_t i = 0; i < 3; ++i) {
        txtLabor[i]->setText(rates[i].heading);
        txtLaborRate[i]->setText(rates[i].rate);
    }
    m_showingLabor = false;
}

void frmServices::SaveLabor() {
    // The boxes are put in force first, so the rates saved are exactly what they show.
    PublishLabor();
    app().data().catalogue().saveLabor(app().store());
    // The file now exists: what was saved can be read back.
    setLocked(ReloadLaborButton, false);
}

// What the labor boxes hold is in force at once: the invoice offers it, saved or not.
void frmServices::PublishLabor() {
    // Changes made by ShowLabor are not published.
    if (m_showingLabor) return;
    LaborRates rates;
    for (size_t i = 0; i < 3; ++i)
        rates[i] = {txtLabor[i]->text(), txtLaborRate[i]->text()};
    app().data().catalogue().setLaborInForce(rates);
}

void frmServices::ClearLabor() {
    for (size_t i = 0; i < 3; ++i) {
        txtLabor[i]->clear();
        txtLaborRate[i]->clear();
    }
}

// A heading whose rate is empty or no amount cannot go to an invoice.
bool frmServices::CheckLaborRates() {
    for (size_t i = 0; i < 3; ++i) {
        // An empty heading needs no rate; a heading with a rate that Money::parse rejects, such as
        // an empty one, stops the check.
        if (txtLabor[i]->text().isEmpty() || Money::parse(txtLaborRate[i]->text())) continue;
        app().MsgBox(kMessageLaborRate);
        // The form shows the labor page with the focus on the failing rate.
        tabServices->setCurrentIndex(LaborPage);
        txtLaborRate[i]->setFocus();
        return false;
    }
    return true;
}

void frmServices::txtLaborRate_KeyDown(int index) {
    // The zero amount is cleared on the first key, as for the charges.
    if (txtLaborRate[size_t(index)]->text() == Money::zeroText()) txtLaborRate[size_t(index)]->clear();
}

void frmServices::txtLaborRate_LostFocus(int index) {
    QLineEdit* box = txtLaborRate[size_t(index)];
    // The focus loss caused by TakeFocusBack is ignored, so the check does not run again for the
    // box being left.
    if (m_takingFocusBack) return;
    // A readable rate is rewritten as its currency text; any other shows the message and the box
    // takes the focus back.
    if (const std::optional<QString> amount = Money::currencyTextOf(box->text())) {
        box->setText(*amount);
        return;
    }
    app().MsgBox(kMessageLaborRate);
    TakeFocusBack(box);
}

// The box that takes the focus back makes another box lose it: that loss is not the user's.
void frmServices::TakeFocusBack(QWidget* box) {
    // The flag is raised only while the focus moves, so the lost-focus handlers ignore just that
    // one move.
    m_takingFocusBack = true;
    box->setFocus();
    m_takingFocusBack = false;
}

// ---------------------------------------------------------------------------------------------
// Form events

void frmServices::Form_Activate() {
    // Each of the three editors is locked with its grid enabled again, whatever editing was left
    // when the form was last shown.
    for (int e = 0; e < 3; ++e) {
        DisableEditor(e);
        m_mode[size_t(e)] = EditorMode::Locked;
        // With every editor locked no row is being modified.
        grid(e)->setEnabled(true);
    }
}

void frmServices::Form_Deactivate() {
    // A form that is no longer active releases the grid wheel hook.
    UnhookGridWheel();
}

void frmServices::Form_QueryUnload(bool byUser) {
    // The user's close is followed by the program's unload of every form, which saves.
    if (byUser) return;
    // Each is saved on its own: a catalogue that cannot be saved does not keep the labor rates
    // from being saved.
    try {
        // A catalogue save error is shown and the unload goes on.
        SaveCatalog();
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    try {
        SaveLabor();
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
}
