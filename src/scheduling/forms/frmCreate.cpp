#include "scheduling/forms/frmCreate.h"
#include "platform/TabOrder.h"
#include "state/DataFolder.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueRules.h"
#include "core/DataError.h"
#include "core/Formats.h"
#include "customers/CustomerRecord.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/App.h"
#include "platform/DatePicker.h"
#include "platform/FlexGrid.h"
#include "platform/FollowServiceAreas.h"
#include "platform/ItemChoice.h"
#include "platform/KeyFilter.h"
#include "platform/LayoutStore.h"
#include "platform/ListWidth.h"
#include "platform/PanelColumn.h"
#include "platform/ScreenWidth.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/Booking.h"
#include "scheduling/DateRules.h"
#include "scheduling/forms/DayGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace scheduling;

namespace {

// Shows the rows in one fill, with the blank row that takes the next entry below them, and
// makes `current` the current row (the blank row when past it).
void showRows(FlexGrid& grid, QList<QStringList> rows, int current) {
    rows.append(QStringList());
    grid.setAllRowTexts(rows);
    grid.setRow(std::clamp(current, 1, grid.Rows() - 1));
}

// The texts of the item grids' rows: quantity, description, unit price and line total.
QList<QStringList> itemTexts(const QList<ItemRow>& items) {
    QList<QStringList> rows;
    for (const ItemRow& row : items)
        rows.append({row.Quantity, row.Description, row.Price, row.Total});
    return rows;
}

// Takes the current row from the grid; a grid with one row below its headings is emptied
// instead, so that it never loses its last row. The blank row below the entries goes like any
// other, and the next entry shows it again.
void removeCurrentRow(FlexGrid& grid) {
    if (grid.Rows() <= 2)
        ClearGrid(grid);
    else
        grid.RemoveItem(grid.Row());
}

// The grid is tall enough for its headings and `rows` rows.
void showRowsAtLeast(FlexGrid& grid, int rows) {
    grid.setMinimumHeight(2 * grid.frameWidth() + grid.horizontalHeader()->sizeHint().height() +
                          rows * grid.verticalHeader()->defaultSectionSize());
}

const QString kInstructions =
    QStringLiteral("1. Tick the services wanted and click \"Add Service to Appointment\".\n"
                   "2. Add a service of your own and the customer's comments under \"Add To Appointment\".\n"
                   "3. Choose a category, an item and a quantity, then \"Add Item to Appointment\".\n"
                   "4. Click \"Create Appointment\" to see the summary.\n"
                   "5. Save it unscheduled, or choose a date, click \"Schedule Appointment for This Date\", "
                   "click the starting time in the day schedule and save the day schedule.\n"
                   "A right-click removes the selected row of the services or items list; "
                   "on the first item it empties the items list.");

} // namespace

frmCreate::frmCreate(App& app) : Form(app, QStringLiteral("frmCreate")) {
    setLayoutKeys({LayoutStore::kAppointment, LayoutStore::kAppointment, LayoutStore::kAppointment});
    lstAssignments = new QListWidget(this);
    lstAssignments->setObjectName(QStringLiteral("lstAssignments"));
    lstServices = new QListWidget(this);
    lstServices->setObjectName(QStringLiteral("lstServices"));
    FitListToEntries(lstServices);
    lstCategories = new QListWidget(this);
    lstCategories->setObjectName(QStringLiteral("lstCategories"));
    cboItems = new QComboBox(this);
    cboItems->setObjectName(QStringLiteral("cboItems"));
    cboItemPrices = new QComboBox(this);
    cboItemPrices->setObjectName(QStringLiteral("cboItemPrices"));
    buildControls();
    // Names for assistive technology where no caption or label beside a control gives one.
    lstAssignments->setAccessibleName(QStringLiteral("Point of Service"));
    lstServices->setAccessibleName(QStringLiteral("Services"));
    lstCategories->setAccessibleName(QStringLiteral("Item Categories"));
    fgServices->setAccessibleName(QStringLiteral("Services Selected"));
    fgItems->setAccessibleName(QStringLiteral("Selected Items"));
    txtAdditional->setAccessibleName(QStringLiteral("Added Service"));
    txtCost->setAccessibleName(QStringLiteral("Added Service Price"));
    lstTime->setAccessibleName(QStringLiteral("Added Service Time"));
    txtComments->setAccessibleName(QStringLiteral("Customer Comments"));
    txtServicesSummary->setAccessibleName(QStringLiteral("Services Summary"));
    fgItemSummary->setAccessibleName(QStringLiteral("Items Summary"));
    DTPicker1->setAccessibleName(QStringLiteral("Appointment Date"));
    cmdService[SummaryStartOverButton]->setAccessibleName(QStringLiteral("Clear - Start Over (Summary)"));
    fgDaySchedule->setAccessibleName(QStringLiteral("Day Schedule"));
    FollowServiceAreas(app, lstAssignments);
    SetTabOrderFromLayout(this);
}

QPushButton* frmCreate::makeButton(int index, const QString& caption, QWidget* parent) {
    auto* b = named(new QPushButton(caption, parent), controlName(QStringLiteral("cmdService"), index));
    cmdService[size_t(index)] = b;
    connect(b, &QPushButton::clicked, this, [this, index] { cmdService_Click(index); });
    return b;
}

void frmCreate::buildControls() {
    setWindowTitle(QStringLiteral("Appointment Creation"));
    auto* root = new QVBoxLayout(this);
    buildMenu(root);

    auto* grid = new QGridLayout();
    root->addLayout(grid);

    // Left: point of service, catalogue services and sales items.
    QVBoxLayout* left = buildChoices();
    grid->addLayout(left, 0, 0);
    // The main buttons beneath the lists, whose entries scroll: the panels beside them keep the
    // window's whole height.
    auto* mainButtons = new QGridLayout();
    left->addLayout(mainButtons);

    // Middle: the panels the menu toggles, in a column that scrolls only when a screen is too
    // low for those shown.
    auto* column = new PanelColumn(this);
    grid->addWidget(column, 0, 1);
    // Wide enough that the instructions wrap to few lines beside the summary, and the column's
    // panels show whole together on a screen 768 px high; the room left goes to the column.
    grid->setColumnStretch(1, 1);
    QVBoxLayout* panels = column->panels();
    panels->addItem(
        new QSpacerItem(56 * fontMetrics().averageCharWidth(), 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    panels->addWidget(buildInstructions());
    panels->addWidget(buildAccountInformation());
    panels->addWidget(buildServicesSelected());
    panels->addWidget(buildSelectedItems());
    panels->addWidget(buildAddToAppointment());
    fraAddTo->hide();
    panels->addStretch();
    buildMainButtons(mainButtons);

    // Right: the summary, covered by the day schedule while a day is shown.
    grid->addWidget(buildAppointmentSummary(), 0, 2);
    grid->addWidget(buildDaySchedule(), 0, 2);
    for (FlexGrid* g : {fgServices, fgItems, fgItemSummary, fgDaySchedule})
        g->horizontalHeader()->setStretchLastSection(true);
    // The columns take the width of their texts; the names take what is left.
    FitGridColumns(*fgServices, 0, StretchColumn::GivesWay);
    FitGridColumns(*fgItems, 1, StretchColumn::GivesWay);
    FitGridColumns(*fgItemSummary, 1, StretchColumn::GivesWay);
    fitDayGridWidth(false);

    // On a screen too narrow for the three columns (1024 px), the day's times take a narrower
    // column.
    NarrowOnSmallScreens(this, [this](bool narrow) { fitDayGridWidth(narrow); });

    lstWorkorders = named(new QListWidget(this), QStringLiteral("lstWorkorders"));
    lstWorkorders->hide();

    cmdService[ScheduleButton]->setEnabled(false);
    cmdService[ClearAddedServiceButton]->setEnabled(false);

    // The lists' entries are chosen by a move of the current entry, and again by a click, Enter
    // or Space on it; a service by a click, Enter or a tick (Space ticks it).
    onItemChosen(lstAssignments, this, [this](int row) { lstAssignments_Click(row); }, {.moveChooses = true});
    onItemChosen(lstServices, this, [this](int) { lstServices_Click(); },
                 {.space = ItemChoiceRules::Space::TicksAndChooses});
    // Only the user's choice counts: the catalogue refills the list while the form is hidden.
    onItemChosen(lstCategories, this,
                 [this](int row) {
                     if (isVisible()) lstCategories_Click(row);
                 },
                 {.moveChooses = true});
    connect(cboItems, &QComboBox::activated, this, &frmCreate::cboItems_Click);
    connect(DTPicker1, &DatePicker::dateCommitted, this, [this] { DTPicker1_Change(); });
    connect(fgDaySchedule, &FlexGrid::rowChosen, this, [this] { fgDaySchedule_Click(); });
    EnterAtFirstFreeSlot(*fgDaySchedule);
    KeyFilter::install(app(), KeyFilter::Kind::Money, txtCost);
    // Installed after the key filter, so it sees each key first.
    txtCost->installEventFilter(this);
    txtAdditional->installEventFilter(this);
    // The row removed is the one chosen before: the right button moves no row and removes on its
    // press, wherever it is pressed over the rows; the context-menu key and Shift+F10 do the same.
    for (FlexGrid* grid : {fgServices, fgItems})
        grid->setRightButton(FlexGrid::RightButton::KeepsRowAsksOnPress);
    connect(fgServices, &FlexGrid::contextRequested, this, &frmCreate::fgServices_MouseDown);
    connect(fgItems, &FlexGrid::contextRequested, this, &frmCreate::fgItems_MouseDown);

    const Catalogue& catalogue = this->app().data().catalogue();
    connect(&catalogue, &Catalogue::servicesLoaded, this, &frmCreate::FillServiceList);
    connect(&catalogue, &Catalogue::itemsLoaded, this, [this] {
        lstCategories->clear();
        FillCategoryList();
        FillItemLists();
    });
    connect(&catalogue, &Catalogue::customItemsLoaded, this, &frmCreate::FillItemLists);
    connect(&catalogue, &Catalogue::edited, this, &frmCreate::FillCategoryList);
    FillServiceList();
    FillCategoryList();
    FillItemLists();
}

void frmCreate::buildMenu(QVBoxLayout* root) {
    menuBar = named(new QMenuBar(this), QStringLiteral("menuBar"));
    root->setMenuBar(menuBar);
    mnuCustomer =
        named(menuBar->addAction(QStringLiteral("Toggle &Customer Info")), QStringLiteral("mnuCustomer"));
    mnuServices = named(menuBar->addAction(QStringLiteral("&Services Added")), QStringLiteral("mnuServices"));
    mnuItems = named(menuBar->addAction(QStringLiteral("Sales &Items added")), QStringLiteral("mnuItems"));
    mnuAddto = named(menuBar->addAction(QStringLiteral("&Add To Appointment")), QStringLiteral("mnuAddto"));
    mnuInstructions =
        named(menuBar->addAction(QStringLiteral("Toggle I&nstructions")), QStringLiteral("mnuInstructions"));
    mnuToggle = named(menuBar->addAction(QStringLiteral("Toggle &Grids")), QStringLiteral("mnuToggle"));
    connect(mnuCustomer, &QAction::triggered, this, &frmCreate::mnuCustomer_Click);
    connect(mnuServices, &QAction::triggered, this, &frmCreate::mnuServices_Click);
    connect(mnuItems, &QAction::triggered, this, &frmCreate::mnuItems_Click);
    connect(mnuAddto, &QAction::triggered, this, &frmCreate::mnuAddto_Click);
    connect(mnuInstructions, &QAction::triggered, this, &frmCreate::mnuInstructions_Click);
}

QVBoxLayout* frmCreate::buildChoices() {
    auto* left = new QVBoxLayout();
    lblAccount = named(new QLabel(this), QStringLiteral("lblAccount"));
    // A long name wraps rather than widen the column.
    lblAccount->setWordWrap(true);
    left->addWidget(lblAccount);
    left->addWidget(new QLabel(QStringLiteral("Point of Service"), this));
    left->addWidget(lstAssignments);
    left->addWidget(new QLabel(QStringLiteral("Services"), this));
    left->addWidget(lstServices);
    left->addWidget(makeButton(AddServiceButton, QStringLiteral("Add Service to Appointment"), this));
    left->addWidget(new QLabel(QStringLiteral("Item Categories"), this));
    left->addWidget(lstCategories);
    // Each box beside its label, which also names it to a screen reader (a closed list box is
    // read out by its current entry, not by a name of its own).
    auto* itemBoxes = new QGridLayout();
    left->addLayout(itemBoxes);
    txtQuantity = named(new QLineEdit(this), QStringLiteral("txtQuantity"));
    lblItemTotal = named(new QLabel(this), QStringLiteral("lblItemTotal"));
    const std::pair<const char*, QWidget*> boxes[] = {
        {"Item", cboItems}, {"Price", cboItemPrices}, {"Quantity", txtQuantity}};
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(QString::fromLatin1(boxes[row].first), this);
        label->setBuddy(boxes[row].second);
        itemBoxes->addWidget(label, row, 0);
        itemBoxes->addWidget(boxes[row].second, row, 1, 1, row < 2 ? 2 : 1);
    }
    itemBoxes->addWidget(lblItemTotal, 2, 2);
    itemBoxes->setColumnStretch(1, 1);
    // One above the other: the column is as narrow as its longest caption, and the lists above
    // give the height.
    left->addWidget(makeButton(CalculateButton, QStringLiteral("Calculate"), this));
    left->addWidget(makeButton(AddItemButton, QStringLiteral("Add Item to Appointment"), this));
    return left;
}

// Created after the panels, so that they follow them among the form's children.
void frmCreate::buildMainButtons(QGridLayout* mainButtons) {
    mainButtons->addWidget(makeButton(CreateAppointmentButton, QStringLiteral("Create Appointment"), this), 0,
                           0, 1, 2);
    mainButtons->addWidget(makeButton(StartOverButton, QStringLiteral("Clear - Start Over"), this), 1, 0);
    mainButtons->addWidget(makeButton(MenuButton, QStringLiteral("Menu"), this), 1, 1);
}

QGroupBox* frmCreate::buildInstructions() {
    fraInstructions =
        named(new QGroupBox(QStringLiteral("Instructions"), this), QStringLiteral("fraInstructions"));
    lblInstructions = named(new QLabel(kInstructions, fraInstructions), QStringLiteral("lblInstructions"));
    lblInstructions->setWordWrap(true);
    (new QVBoxLayout(fraInstructions))->addWidget(lblInstructions);
    return fraInstructions;
}

QGroupBox* frmCreate::buildAccountInformation() {
    fraAccount =
        named(new QGroupBox(QStringLiteral("Account Information"), this), QStringLiteral("fraAccount"));
    // The lines of one address, close together, as an address is written: the account number and
    // telephone, the name, the two address lines, then the city, state and zip on one line.
    auto* accountLayout = new QGridLayout(fraAccount);
    accountLayout->setVerticalSpacing(0);
    for (int i = 0; i < int(lblCustomer.size()); ++i) {
        lblCustomer[size_t(i)] = named(new QLabel(fraAccount), controlName(QStringLiteral("lblCustomer"), i));
        lblCustomer[size_t(i)]->hide(); // shown with a line of the account
    }
    const struct {
        int line, row, column, span;
    } places[] = {{0, 0, 0, 2}, {7, 0, 2, 1}, {1, 1, 0, 3}, {2, 2, 0, 3},
                  {3, 3, 0, 3}, {4, 4, 0, 1}, {5, 4, 1, 1}, {6, 4, 2, 1}};
    for (const auto& p : places)
        accountLayout->addWidget(lblCustomer[size_t(p.line)], p.row, p.column, 1, p.span);
    accountLayout->setColumnStretch(2, 1);
    return fraAccount;
}

QGroupBox* frmCreate::buildServicesSelected() {
    fraServices =
        named(new QGroupBox(QStringLiteral("Services Selected"), this), QStringLiteral("fraServices"));
    auto* servicesLayout = new QVBoxLayout(fraServices);
    fgServices = named(new FlexGrid(fraServices), QStringLiteral("fgServices"));
    fgServices->setFormatString(QStringLiteral("<Service|>Cost|^Time"));
    // Two rows at the least, more where the window has room: on a screen 768 px high the panels
    // of the column show whole together, and a longer list scrolls in its grid.
    showRowsAtLeast(*fgServices, 2);
    servicesLayout->addWidget(fgServices);
    servicesLayout->addWidget(
        makeButton(ServicesSelectedButton, QStringLiteral("All Services have been Selected"), fraServices));
    return fraServices;
}

QGroupBox* frmCreate::buildSelectedItems() {
    fraItems = named(new QGroupBox(QStringLiteral("Selected Items"), this), QStringLiteral("fraItems"));
    fgItems = named(new FlexGrid(fraItems), QStringLiteral("fgItems"));
    fgItems->setFormatString(QStringLiteral(">Qty|<Name|>Cost|>Total"));
    showRowsAtLeast(*fgItems, 3);
    (new QVBoxLayout(fraItems))->addWidget(fgItems);
    return fraItems;
}

QGroupBox* frmCreate::buildAddToAppointment() {
    fraAddTo = named(new QGroupBox(QStringLiteral("Add to Appointment"), this), QStringLiteral("fraAddTo"));
    auto* addLayout = new QGridLayout(fraAddTo);
    txtAdditional = named(new QLineEdit(fraAddTo), QStringLiteral("txtAdditional"));
    txtCost = named(new QLineEdit(fraAddTo), QStringLiteral("txtCost"));
    lstTime = named(new QListWidget(fraAddTo), QStringLiteral("lstTime"));
    txtComments = named(new QPlainTextEdit(fraAddTo), QStringLiteral("txtComments"));
    // Tab leaves the comments, as it leaves every other box.
    txtComments->setTabChangesFocus(true);
    addLayout->addWidget(new QLabel(QStringLiteral("Service"), fraAddTo), 0, 0);
    addLayout->addWidget(txtAdditional, 0, 1);
    addLayout->addWidget(new QLabel(QStringLiteral("Price"), fraAddTo), 1, 0);
    addLayout->addWidget(txtCost, 1, 1);
    addLayout->addWidget(new QLabel(QStringLiteral("Time"), fraAddTo), 2, 0);
    addLayout->addWidget(lstTime, 2, 1);
    addLayout->addWidget(
        makeButton(ClearAddedServiceButton, QStringLiteral("Clear Added Service / Redo"), fraAddTo), 3, 1);
    addLayout->addWidget(new QLabel(QStringLiteral("Customer Comments"), fraAddTo), 4, 0);
    addLayout->addWidget(txtComments, 4, 1);
    addLayout->addWidget(makeButton(ClearCommentsButton, QStringLiteral("Clear Customer Comments"), fraAddTo),
                         5, 1);
    auto* addButtons = new QHBoxLayout();
    addButtons->addWidget(
        makeButton(CloseWithoutSavingButton, QStringLiteral("Close Without Saving"), fraAddTo));
    addButtons->addWidget(
        makeButton(AddToAppointmentButton, QStringLiteral("Close Window\nAdd to Appointment"), fraAddTo));
    addLayout->addLayout(addButtons, 6, 0, 1, 2);
    return fraAddTo;
}

// The summary, with the date to book and the buttons that show and step its day.
QGroupBox* frmCreate::buildAppointmentSummary() {
    fraSummary =
        named(new QGroupBox(QStringLiteral("Appointment Summary"), this), QStringLiteral("fraSummary"));
    auto* summaryLayout = new QVBoxLayout(fraSummary);
    txtServicesSummary = named(new QPlainTextEdit(fraSummary), QStringLiteral("txtServicesSummary"));
    txtServicesSummary->setReadOnly(true);
    txtServicesSummary->setTabChangesFocus(true);
    summaryLayout->addWidget(txtServicesSummary);
    fgItemSummary = named(new FlexGrid(fraSummary), QStringLiteral("fgItemSummary"));
    fgItemSummary->setFormatString(QStringLiteral(">Quantity|<Description|>Unit Cost|>Total"));
    summaryLayout->addWidget(fgItemSummary);
    auto* totals = new QHBoxLayout();
    summaryLayout->addLayout(totals);
    totals->addWidget(new QLabel(QStringLiteral("Total Cost"), fraSummary));
    lblCost = named(new QLabel(fraSummary), QStringLiteral("lblCost"));
    totals->addWidget(lblCost);
    totals->addWidget(new QLabel(QStringLiteral("Time Required"), fraSummary));
    lblTime = named(new QLabel(fraSummary), QStringLiteral("lblTime"));
    totals->addWidget(lblTime);
    // The date, the button that shows its day beneath it, then the steps of the date.
    auto* dateRow = new QGridLayout();
    summaryLayout->addLayout(dateRow);
    DTPicker1 = named(new DatePicker(fraSummary), QStringLiteral("DTPicker1"));
    dateRow->addWidget(DTPicker1, 0, 0, 1, 4);
    dateRow->addWidget(
        makeButton(ShowDayButton, QStringLiteral("Schedule Appointment for This Date"), fraSummary), 1, 0, 1,
        4);
    const QStringList dayCaptions{QStringLiteral("- 1 Day"), QStringLiteral("+ 1 Day"),
                                  QStringLiteral("- 1 Week"), QStringLiteral("+ 1 Week")};
    for (int i = 0; i < int(cmdDay.size()); ++i) {
        cmdDay[size_t(i)] =
            named(new QPushButton(dayCaptions[i], fraSummary), controlName(QStringLiteral("cmdDay"), i));
        connect(cmdDay[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdDay_Click(i); });
        dateRow->addWidget(cmdDay[size_t(i)], 2, i);
    }
    summaryLayout->addWidget(
        makeButton(SaveUnscheduledButton, QStringLiteral("Save Unscheduled Appointment "), fraSummary));
    summaryLayout->addWidget(
        makeButton(SummaryStartOverButton, QStringLiteral("Clear - Start Over"), fraSummary));
    return fraSummary;
}

// The day schedule, laid over the summary while it shows.
QGroupBox* frmCreate::buildDaySchedule() {
    fraSchedule = named(new QGroupBox(QStringLiteral("Day Schedule "), this), QStringLiteral("fraSchedule"));
    auto* scheduleLayout = new QVBoxLayout(fraSchedule);
    fgDaySchedule = named(new FlexGrid(fraSchedule), QStringLiteral("fgDaySchedule"));
    fgDaySchedule->setFormatString(QStringLiteral("^Time|<Scheduled Appointments"));
    scheduleLayout->addWidget(fgDaySchedule);
    ckPrintInvoice =
        named(new QCheckBox(QStringLiteral("Print Invoice AFTER Saving Day Schdule"), fraSchedule),
              QStringLiteral("ckPrintInvoice"));
    scheduleLayout->addWidget(ckPrintInvoice);
    scheduleLayout->addWidget(
        makeButton(ScheduleButton, QStringLiteral("Schedule Appointment    Save Day Schedule"), fraSchedule));
    scheduleLayout->addWidget(
        makeButton(DifferentDateButton, QStringLiteral("Select a Different Date"), fraSchedule));
    // It covers the summary while shown.
    fraSchedule->setAutoFillBackground(true);
    fraSchedule->installEventFilter(this);
    return fraSchedule;
}

// The day grid is wide enough for the heading of any day, also in the bold it takes while the
// grid has the focus (the heading's size hint is measured in bold); the times' column is as
// wide as it always was, or, narrow, as its times need.
void frmCreate::fitDayGridWidth(bool narrow) {
    const QString heading = fgDaySchedule->TextMatrix(0, 1);
    fgDaySchedule->setTextMatrix(
        0, 1, QStringLiteral("Scheduled Appointments for ") + formats::shortDate(QDate(2024, 12, 28)));
    QHeaderView* header = fgDaySchedule->horizontalHeader();
    header->resizeSection(
        0, narrow ? qMax(header->sectionSizeHint(0),
                         fgDaySchedule->fontMetrics().horizontalAdvance(QStringLiteral("12:45")) + 16)
                  : header->defaultSectionSize());
    fgDaySchedule->setMinimumWidth(2 * fgDaySchedule->frameWidth() + header->sectionSize(0) +
                                   header->sectionSizeHint(1) +
                                   fgDaySchedule->verticalScrollBar()->sizeHint().width());
    fgDaySchedule->setTextMatrix(0, 1, heading);
}

// The services in the order of the list.
void frmCreate::FillServiceList() {
    lstServices->clear();
    for (const ServiceRecord& service : app().data().catalogue().listedServices()) {
        auto* item = new QListWidgetItem(service.Description, lstServices);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Adds the categories the list does not hold yet, in the catalogue's order.
void frmCreate::FillCategoryList() {
    for (const QString& category : app().data().catalogue().categories())
        if (lstCategories->findItems(category, Qt::MatchExactly).isEmpty()) lstCategories->addItem(category);
}

// The inventoried items followed by the custom items, each in record order.
void frmCreate::FillItemLists() {
    const Catalogue& catalogue = app().data().catalogue();
    cboItems->clear();
    cboItemPrices->clear();
    for (int i = 0; i < catalogue.items().size() && i < catalogue::kMaxEntries; ++i) {
        cboItems->addItem(catalogue.items()[i].Description, i);
        cboItemPrices->addItem(catalogue.items()[i].Price.toCurrencyText());
    }
    for (int i = 0; i < catalogue.customItems().size() && i < catalogue::kMaxEntries; ++i) {
        cboItems->addItem(catalogue.customItems()[i].Description, i);
        cboItemPrices->addItem(catalogue.customItems()[i].Price.toCurrencyText());
    }
    cboItems->setCurrentIndex(-1);
    cboItemPrices->setCurrentIndex(-1);
}

QString frmCreate::serviceCharge(int position) const {
    return app().data().catalogue().listedServices().value(position).Charge;
}

QString frmCreate::serviceTime(int position) const {
    const QList<ServiceRecord>& services = app().data().catalogue().listedServices();
    if (position < 0 || position >= services.size()) return QString();
    return catalogue::durationForSlots(services[position].TimeSlots);
}

bool frmCreate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fraSchedule &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        followDayCover();
    } else if (watched == txtAdditional && event->type() == QEvent::FocusIn) {
        txtAdditional_GotFocus();
    } else if (watched == txtCost && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (txtCost->text() == Money::zeroText() && !key->text().isEmpty()) txtCost->clear();
    } else if (watched == txtCost && event->type() == QEvent::FocusOut) {
        txtCost_LostFocus();
    }
    return Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Loading, activating and resetting

void frmCreate::Form_Load() {
    HookGridWheel(this, fgDaySchedule);
    FillTimeColumn(*fgDaySchedule);
    ClearScheduleColumn(*fgDaySchedule);
    BuildTimeList();
    DTPicker1->setMinimumDate(app().today());
    showItems(1);
    showServices(1);
}

void frmCreate::Form_Activate() {
    // The counter is loaded even when the listing fails: a work-slip number left from the
    // last save would write over that appointment.
    try {
        LoadWorkorders();
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    try {
        LoadWorkSlipCounter();
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    CustomerRecord& c = app().data().CustRec();
    using C = AppointmentCustomer;
    const std::array<std::pair<QString, int>, 8> fields{{{c.AcctNo, C::kAcctNoWidth},
                                                         {c.AcctName, C::kNameWidth},
                                                         {c.Address1, C::kAddressWidth},
                                                         {c.Address2, C::kAptWidth},
                                                         {c.ServiceCity, C::kCityWidth},
                                                         {c.State, C::kStWidth},
                                                         {c.Zip, C::kZipWidth},
                                                         {c.Telephone, C::kTelephoneWidth}}};
    std::array<QString*, 8> customer{&m_draft.Customer.AcctNo,  &m_draft.Customer.CustomerName,
                                     &m_draft.Customer.Address, &m_draft.Customer.Apt,
                                     &m_draft.Customer.City,    &m_draft.Customer.St,
                                     &m_draft.Customer.Zip,     &m_draft.Customer.Telephone};
    for (size_t i = 0; i < fields.size(); ++i) {
        *customer[i] = fields[i].first.leftJustified(fields[i].second, QLatin1Char(' '));
        lblCustomer[i]->setText(*customer[i]);
        // A line the account lacks takes no room from the grids below.
        lblCustomer[i]->setVisible(!customer[i]->trimmed().isEmpty());
    }
    Assignment = c.Assignment;
    if (Assignment < 0) {
        Assignment = 0;
        c.Assignment = 0;
    }
    lblAccount->setText(app().data().CurrentCustomer());
    ResetForm();
}

void frmCreate::Form_Deactivate() {
    UnhookGridWheel();
}

void frmCreate::Form_Unload() {
    try {
        DiscardBooking();
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
}

void frmCreate::BuildTimeList() {
    lstTime->clear();
    const QStringList times = TypedServiceTimes();
    for (int i = 0; i < times.size(); ++i) {
        auto* item = new QListWidgetItem(times[i], lstTime);
        item->setData(Qt::UserRole, i + 1);
    }
}

void frmCreate::UncheckServices() {
    const QSignalBlocker block(lstServices);
    for (int i = 0; i < lstServices->count(); ++i)
        lstServices->item(i)->setCheckState(Qt::Unchecked);
}

void frmCreate::LoadWorkorders() {
    lstWorkorders->clear();
    const QList<ListedAppointment> listed = LoadAppointmentRecords(app().store());
    for (const ListedAppointment& a : listed)
        lstWorkorders->addItem(a.record.ApptNo);
}

void frmCreate::LoadWorkSlipCounter() {
    // A load that fails leaves no number, so nothing is booked or saved under an old one.
    m_workSlip.WorkSlipNo.clear();
    m_workSlip.LoadWorkSlipCounter(app().store(), app().today());
}

// The work-slip number the appointment's files are written under, loaded when the form holds
// none. When every number of the day is in use, nothing may be written: the user is told so.
bool frmCreate::TakeWorkSlipNumber() {
    if (m_workSlip.WorkSlipNo.isEmpty()) LoadWorkSlipCounter();
    if (m_workSlip.numberLeft()) return true;
    app().MsgBox(QStringLiteral("All %1 work-slip numbers of today are in use.\n"
                                "No more appointments can be created today.")
                     .arg(WorkSlipCounter::kMaxCounter));
    return false;
}

QString frmCreate::appointmentKey() const {
    return AppointmentKey(Assignment, m_workSlip.WorkSlipNo);
}

void frmCreate::ResetForm() {
    try {
        DiscardBooking();
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    m_draft.clear();
    showItems(1);
    showServices(1);
    showItemSummary(1);
    UncheckServices();
    ClearScheduleColumn(*fgDaySchedule);

    cmdService[AddServiceButton]->setEnabled(false);
    cmdService[ScheduleButton]->setEnabled(false);
    lstAssignments->setEnabled(true);
    mnuAddto->setEnabled(true);
    for (QGroupBox* panel : {fraItems, fraServices, fraSchedule, fraSummary})
        panel->hide();

    txtAdditional->clear();
    lstTime->setCurrentRow(-1);
    lstTime->clearSelection();
    txtComments->clear();

    txtServicesSummary->clear();
    txtQuantity->clear();
    cboItems->setCurrentIndex(-1);
    cboItemPrices->setCurrentIndex(-1);
    lblItemTotal->setText(Money::zeroText());
    lblCost->setText(Money::zeroText());
    txtCost->setText(Money::zeroText());
    lblTime->clear();

    setAdjustedDate(app().today());
    EventScheduled = false;

    const int position = app().data().CurrentAssignment();
    if (lstAssignments->count() > 0) {
        const int row = position >= 0 && position < lstAssignments->count() ? position : 0;
        const QSignalBlocker block(lstAssignments);
        lstAssignments->setCurrentRow(row);
        lstAssignments_Click(row);
    }
}

void frmCreate::lstAssignments_Click(int row) {
    Assignment = row + 1;
}

// ---------------------------------------------------------------------------------------------
// The date

void frmCreate::setAdjustedDate(const QDate& date) {
    DTPicker1->setDate(date);
    DTPicker1_Change();
}

// Run on the date the user commits and after every date the form sets: moved off the days the
// work week leaves out; a day before today beeps. (The picker then moves a typed day before today
// to its earliest date, today, and the rule runs again on that.)
void frmCreate::DTPicker1_Change() {
    DTPicker1->setDate(AdjustToWorkWeek(DTPicker1->date(), app().data().settings().workWeek()));
    if (DTPicker1->date() < app().today()) app().Beep();
}

void frmCreate::cmdDay_Click(int index) {
    const QDate date = DTPicker1->date();
    switch (index) {
    case DayBackButton:
        setAdjustedDate(date > app().today() ? date.addDays(-1) : date);
        break;
    case DayForwardButton:
        setAdjustedDate(date.addDays(1));
        break;
    case WeekBackButton:
        setAdjustedDate(app().today());
        break;
    case WeekForwardButton:
        setAdjustedDate(date.addDays(7));
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Buttons and menus

void frmCreate::cmdService_Click(int index) {
    switch (index) {
    case MenuButton:
        LeaveForMenu();
        break;
    case CloseWithoutSavingButton:
        ClearAddedService();
        txtComments->clear();
        mnuAddto->setEnabled(true);
        fraAddTo->hide();
        break;
    case ScheduleButton:
        SaveScheduled();
        break;
    case ClearAddedServiceButton:
        ClearAddedService();
        break;
    case SaveUnscheduledButton:
        SaveUnscheduled();
        break;
    case AddToAppointmentButton:
        AddTypedService();
        break;
    case CreateAppointmentButton:
        if (!refusedWhileBooked()) CreateSummary();
        break;
    case ClearCommentsButton:
        txtComments->clear();
        break;
    case SummaryStartOverButton:
    case StartOverButton:
        StartOver();
        break;
    case AddItemButton:
        AddItem();
        break;
    case CalculateButton:
        Calculate();
        break;
    case AddServiceButton: {
        if (refusedWhileBooked()) return;
        lstAssignments->setEnabled(false);
        QList<int> ticked;
        for (int i = 0; i < lstServices->count(); ++i)
            if (lstServices->item(i)->checkState() == Qt::Checked) ticked << i;
        if (ticked.isEmpty()) {
            app().MsgBox(QStringLiteral("Click on the Services Checkbox [] to Proceed"));
            return;
        }
        const QSignalBlocker block(lstServices);
        // One row per ticked service, each with its own charge and time.
        for (int i : ticked) {
            AddServiceToGrid(i);
            lstServices->item(i)->setCheckState(Qt::Unchecked);
        }
        fraServices->show();
        cmdService[AddServiceButton]->setEnabled(false);
        break;
    }
    case ShowDayButton:
        ShowDay();
        break;
    case DifferentDateButton:
        SelectDifferentDate();
        break;
    case ServicesSelectedButton:
        fraServices->hide();
        break;
    default:
        break;
    }
}

// The booking holds the services, the total and the rows as they were at its click.
bool frmCreate::refusedWhileBooked() {
    const auto refusal = CheckAppointmentChange(EventScheduled);
    if (!refusal) return false;
    app().Beep();
    app().MsgBox(refusal->text);
    return true;
}

void frmCreate::togglePanel(QGroupBox* panel, std::initializer_list<QGroupBox*> others) {
    if (!panel->isHidden()) {
        panel->hide();
        return;
    }
    panel->show();
    for (QGroupBox* other : others)
        other->hide();
}

void frmCreate::mnuCustomer_Click() {
    togglePanel(fraAccount, {fraAddTo, fraItems, fraServices});
}
void frmCreate::mnuServices_Click() {
    togglePanel(fraServices, {fraAddTo, fraAccount, fraItems});
}
void frmCreate::mnuItems_Click() {
    togglePanel(fraItems, {fraAddTo, fraAccount, fraServices});
}
void frmCreate::mnuAddto_Click() {
    togglePanel(fraAddTo, {fraItems, fraAccount, fraServices});
}
void frmCreate::mnuInstructions_Click() {
    togglePanel(fraInstructions, {});
}

void frmCreate::LeaveForMenu() {
    try {
        DiscardBooking();
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    for (QGroupBox* panel : {fraSchedule, fraSummary, fraAccount})
        panel->hide();
    ReturnToMenu();
}

void frmCreate::StartOver() {
    if (!app().AskBeforeLoss(QStringLiteral("This will Remove this Appointment Data"),
                             QStringLiteral("Delete Appointment")))
        return;
    if (!app().AskBeforeLoss(QStringLiteral("Are You Sure?"), QStringLiteral("Confirm Delete Appointment")))
        return;
    cmdService_Click(1);
    cmdService_Click(3);
    ResetForm();
    lstAssignments->setEnabled(true);
    m_draft.TotalCost = Money();
    txtCost->setText(Money::zeroText());
}

// A booking's services file stays only with its appointment record.
void frmCreate::DiscardBooking() {
    if (m_bookingKey.isEmpty()) return;
    const QString key = m_bookingKey;
    m_bookingKey.clear();
    DiscardUnsavedServices(app().store(), key);
}

// ---------------------------------------------------------------------------------------------
// Catalogue services, the typed service and comments

void frmCreate::lstServices_Click() {
    cmdService[AddServiceButton]->setEnabled(true);
}

void frmCreate::AddServiceToGrid(int position) {
    m_draft.addService({lstServices->item(position)->text(), serviceCharge(position), serviceTime(position)});
    showServices(int(m_draft.Services.size()) + 1);
}

void frmCreate::showServices(int current) {
    QList<QStringList> rows;
    for (const ServiceRow& s : m_draft.Services)
        rows.append({s.Name, s.Charge, s.Time});
    showRows(*fgServices, rows, current);
}

void frmCreate::txtAdditional_GotFocus() {
    cmdService[ClearAddedServiceButton]->setEnabled(true);
}

void frmCreate::txtCost_LostFocus() {
    txtCost->setText(Money::valueOf(txtCost->text()).toCurrencyText());
}

void frmCreate::ClearAddedService() {
    txtAdditional->clear();
    txtCost->setText(Money::zeroText());
    lstTime->setCurrentRow(-1);
    lstTime->clearSelection();
}

void frmCreate::AddTypedService() {
    if (!txtAdditional->text().isEmpty() && lstTime->currentRow() < 0) {
        app().MsgBox(QStringLiteral("Select a Time before Exiting"));
        return;
    }
    lstAssignments->setEnabled(false);
    m_draft.AdditionalAdded = true;
    if (txtAdditional->text().isEmpty() && txtComments->toPlainText().isEmpty()) {
        m_draft.AdditionalAdded = false;
        return;
    }
    fraAddTo->hide();
    mnuAddto->setEnabled(false);
}

TypedService frmCreate::typedService() const {
    TypedService t;
    t.Text = txtAdditional->text();
    t.costText = txtCost->text();
    t.Slots = lstTime->currentRow() >= 0 ? lstTime->currentRow() + 1 : 0;
    t.Added = m_draft.AdditionalAdded;
    return t;
}

// ---------------------------------------------------------------------------------------------
// Sales items

void frmCreate::lstCategories_Click(int row) {
    if (row < 0 || row >= lstCategories->count()) return;
    const QString category = lstCategories->item(row)->text();
    cboItems->clear();
    cboItemPrices->clear();
    txtQuantity->clear();
    // The catalogue's items of the category, in the order the catalogue form shows them.
    for (const InventoriedItemRecord& item : app().data().catalogue().itemsInCategory(category)) {
        cboItems->addItem(item.Description);
        cboItemPrices->addItem(item.Price.toCurrencyText());
    }
    if (cboItems->count() > 0) {
        cboItems->setCurrentIndex(0);
        cboItems_Click(0);
        cboItems->setFocus();
    }
}

void frmCreate::cboItems_Click(int index) {
    cboItemPrices->setCurrentIndex(index);
    txtQuantity->clear();
    txtQuantity->setFocus();
}

void frmCreate::Calculate() {
    const QString price = cboItemPrices->currentIndex() >= 0 ? cboItemPrices->currentText() : QString();
    const ItemTotal t = CalculateItemTotal(price, txtQuantity->text());
    txtQuantity->setText(t.Quantity);
    lblItemTotal->setText(t.Total.toCurrencyText());
}

void frmCreate::AddItem() {
    lstAssignments->setEnabled(false);
    if (txtQuantity->text().isEmpty()) {
        app().MsgBox(QStringLiteral("Enter a Quantity for this Item"));
        txtQuantity->setFocus();
        return;
    }
    if (cboItems->currentIndex() < 0) {
        app().MsgBox(QStringLiteral("Select an Item before Adding it to the Appointment"));
        cboItems->setFocus();
        return;
    }
    fraItems->show();
    // The total always follows the quantity as it stands now.
    Calculate();
    AddItemToGrid();
    lblItemTotal->clear();
    txtQuantity->clear();
}

void frmCreate::AddItemToGrid() {
    m_draft.addItem(
        {txtQuantity->text(), cboItems->currentText(), cboItemPrices->currentText(), lblItemTotal->text()});
    showItems(int(m_draft.Items.size()) + 1);
}

void frmCreate::showItems(int current) {
    showRows(*fgItems, itemTexts(m_draft.Items), current);
}

// The row removed is the grid's current row (the blank row holds no service).
void frmCreate::fgServices_MouseDown() {
    m_draft.removeService(fgServices->Row() - 1);
    removeCurrentRow(*fgServices);
}

// Row 1 is the gesture for "remove every item"; any other row removes only itself.
void frmCreate::fgItems_MouseDown() {
    const int row = fgItems->Row();
    m_draft.removeItem(row - 1);
    if (row == 1)
        ClearGrid(*fgItems);
    else
        removeCurrentRow(*fgItems);
}

// ---------------------------------------------------------------------------------------------
// The summary

void frmCreate::CreateSummary() {
    // The totals are made afresh from what the appointment and the typed service hold now.
    const AppointmentSummary s = m_draft.summarize(typedService());
    txtServicesSummary->setPlainText(
        QString(s.servicesText).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    ShowTimeRequired();
    showItemSummary(int(m_draft.SummaryItems.size()) + 1);
    lblCost->setText(m_draft.TotalCost.toCurrencyText());
    fraSummary->show();
    // Next the user picks the date to book (the button that shows its day is one Tab away).
    DTPicker1->setFocus(Qt::OtherFocusReason);
    // The window grows to hold the panel, within the room it has on the screen.
    const QSize wanted = size().expandedTo(sizeHint());
    resize(screen() ? wanted.boundedTo(WindowRoom(this)) : wanted);
}

void frmCreate::showItemSummary(int current) {
    showRows(*fgItemSummary, itemTexts(m_draft.SummaryItems), current);
}

void frmCreate::ShowTimeRequired() {
    lblTime->setText(SlotsToTimeText(m_draft.SlotsNeeded));
}

// ---------------------------------------------------------------------------------------------
// The day schedule and the booking

void frmCreate::ShowDay() {
    fraSchedule->show();
    fraSchedule->raise();
    m_dayShown = DTPicker1->date();
    EventScheduled = false;
    cmdService[ScheduleButton]->setEnabled(false);
    ClearScheduleColumn(*fgDaySchedule);
    try {
        LoadDaySchedule();
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    fgDaySchedule->setTextMatrix(
        0, 1, QStringLiteral("Scheduled Appointments for ") + formats::shortDate(m_dayShown));
    // The focus left in the covered summary goes on to the day, as Tab takes it there.
    if (fraSummary->isAncestorOf(QApplication::focusWidget())) fgDaySchedule->setFocus(Qt::TabFocusReason);
}

// The summary under the day schedule cannot be seen: its controls leave the Tab order while
// they are covered and take their places in it again when the day goes.
void frmCreate::followDayCover() {
    if (!fraSchedule->isHidden()) {
        for (QWidget* w : fraSummary->findChildren<QWidget*>()) {
            if (w->focusPolicy() == Qt::NoFocus || m_coveredFocus.contains(w)) continue;
            m_coveredFocus.insert(w, w->focusPolicy());
            w->setFocusPolicy(Qt::NoFocus);
        }
    } else {
        for (auto it = m_coveredFocus.cbegin(); it != m_coveredFocus.cend(); ++it)
            it.key()->setFocusPolicy(it.value());
        m_coveredFocus.clear();
    }
}

void frmCreate::LoadDaySchedule() {
    const int pointOfService = lstAssignments->currentRow() + 1;
    ShowSchedule(*fgDaySchedule,
                 scheduling::LoadDaySchedule(app().store(), DTPicker1->date(), pointOfService));
}

void frmCreate::SelectDifferentDate() {
    ClearScheduleColumn(*fgDaySchedule);
    EventScheduled = false;
    // A save needs a booking in the day it saves.
    cmdService[ScheduleButton]->setEnabled(false);
    const bool hadFocus = fraSchedule->isAncestorOf(QApplication::focusWidget());
    fraSchedule->hide();
    // Back to the summary: the focus goes to the date, which the user came to change.
    if (hadFocus) DTPicker1->setFocus(Qt::TabFocusReason);
}

void frmCreate::fgDaySchedule_Click() {
    const int row = fgDaySchedule->Row();
    const DaySchedule day = ScheduleFromGrid(*fgDaySchedule);
    // A damaged day file is shown as read, but nothing is booked into it.
    std::optional<DataError> damaged;
    try {
        const int pointOfService = lstAssignments->currentRow() + 1;
        if (const auto text = DamagedDaySchedule(app().store(), m_dayShown, pointOfService))
            damaged = DataError(*text, app().store().fullPath(dayScheduleFile(m_dayShown, pointOfService)));
    } catch (const DataError& e) {
        damaged = e;
    }
    if (damaged && !EventScheduled) {
        app().ShowFileError(*damaged, QString(), app().title());
        return;
    }
    if (const auto refusal = CheckBooking(EventScheduled, m_draft.SlotsNeeded, day, row)) {
        if (refusal->beep == BookingRefusal::Beep::BeforeMessage) app().Beep();
        app().MsgBox(refusal->text);
        if (refusal->beep == BookingRefusal::Beep::AfterMessage) app().Beep();
        return;
    }
    const QList<ServiceLine> services = m_draft.serviceLines();
    QString key;
    try {
        if (!TakeWorkSlipNumber()) return;
        key = appointmentKey();
        // A services file left by an earlier booking of this appointment goes when it has none now.
        if (services.isEmpty()) DiscardUnsavedServices(app().store(), key);
        WriteServicesFile(app().store(), key, services);
    } catch (const DataError& e) {
        app().ShowFileError(e);
        return;
    }
    m_bookingKey = key;
    m_draft.StartRow = row;
    const TypedService typed = typedService();
    const int typedSlots = typed.Added ? typed.Slots : 0;
    ShowSchedule(*fgDaySchedule, PlaceBooking(day, m_draft.StartRow, m_draft.SlotsNeeded,
                                              BookedServices(services, typed.Text, typedSlots),
                                              m_draft.Customer.CustomerName));
    EventScheduled = true;
    cmdService[ScheduleButton]->setEnabled(true);
    // Next the user saves the booking.
    cmdService[ScheduleButton]->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Saving

bool frmCreate::SaveAppointment(bool scheduled) {
    const DataStore& store = app().store();
    try {
        if (!TakeWorkSlipNumber()) return false;
        if (txtComments->toPlainText().isEmpty()) txtComments->setPlainText(kNoComments);
        NewAppointment a;
        a.Record = NewAppointmentRecord(scheduled, scheduled ? m_dayShown : DTPicker1->date(), Assignment,
                                        m_workSlip.WorkSlipNo, m_draft.SlotsNeeded, m_draft.StartRow,
                                        m_draft.Customer, txtComments->toPlainText());
        if (!scheduled) {
            a.writeServices = true;
            a.Services = m_draft.serviceLines();
        }
        a.SoldItems = m_draft.soldItems();
        if (scheduled) a.Day = ScheduleFromGrid(*fgDaySchedule);
        a.Counter = m_workSlip;
        SaveNewAppointment(store, a);
    } catch (const DataError& e) {
        app().ShowFileError(e);
        return false;
    }
    m_bookingKey.clear();
    m_workSlip = m_workSlip.upcounted();
    fraSummary->hide();
    fraSchedule->hide();
    return true;
}

void frmCreate::SaveScheduled() {
    if (!EventScheduled) return;
    const QString key = appointmentKey();
    if (!SaveAppointment(true)) return;
    ClearScheduleColumn(*fgDaySchedule);
    txtServicesSummary->clear();
    cmdService[ScheduleButton]->setEnabled(false);
    EventScheduled = true;
    if (!ckPrintInvoice->isChecked()) {
        LeaveForMenu();
        return;
    }
    try {
        WriteHandOverFile(app().store(), key);
    } catch (const DataError& e) {
        app().ShowFileError(e);
        LeaveForMenu();
        return;
    }
    Hide();
    app().form<frmInvoice>().Show();
}

void frmCreate::SaveUnscheduled() {
    if (SaveAppointment(false)) LeaveForMenu();
}
