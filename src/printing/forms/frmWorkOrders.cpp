/*
 * The work orders screen lists the stored appointments by date, by point of service or by both. It
 * loads the ticked ones into the services grid and the pick list, adds catalogue services to the
 * appointment loaded last and saves them, and prints work orders, pick lists and summary reports
 * through the print run. m_overview holds the records the overview grid shows, and list entries
 * are matched to it by trimmed key, so LoadWorkorders must fill it before Load can read an entry.
 * m_appointment holds the fields of the appointment read last, m_services and m_added back the two
 * services grids, and m_offered backs the catalogue grid. cmdWorkOrders_Click dispatches every
 * button by index and shows or hides the panels.
 */
#include "printing/forms/frmWorkOrders.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueRules.h"
#include "core/BusinessData.h"
#include "core/DataError.h"
#include "core/Formats.h"
#include "platform/App.h"
#include "platform/DatePicker.h"
#include "platform/FlexGrid.h"
#include "platform/FollowServiceAreas.h"
#include "platform/ItemChoice.h"
#include "platform/PanelColumn.h"
#include "platform/PictureBox.h"
#include "platform/ScreenWidth.h"
#include "printing/PrintOptionsFromSettings.h"
#include "printrun/PrintRun.h"
#include "scheduling/AddedServices.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/Booking.h"
#include "scheduling/DateRules.h"
#include "scheduling/forms/InvoiceHandOver.h"
#include "state/DataFolder.h"
#include "state/WorkOrderTerms.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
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
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>

using namespace scheduling;

namespace {
// The steps shown in the instructions panel, in reading order; buildInstructions lays them out in
// two columns.
const char* const kInstructionTexts[] = {"Click Load Appointments",
                                         "Select an Appointment from the Overview Grid if Visible",
                                         "Or Select a Find Option, Date and Point of Service.",
                                         "Select an Appointment from the Appointments Found List",
                                         "Add Aditional Services to the Work Order if Desired",
                                         "Click when Completed Button",
                                         "The Print Instructions Window Opens",
                                         "Select the Forms you wish to Print",
                                         "Click Print Button",
                                         "Summary"};

// The customer block a work order prints, from the appointment's customer.
void fillCustomer(printing::WorkOrderData& d, const AppointmentCustomer& c) {
    d.CustomerName = c.CustomerName;
    d.Address = c.Address;
    d.Apt = c.Apt;
    d.City = c.City;
    d.St = c.St;
    d.Zip = c.Zip;
}
} // namespace

frmWorkOrders::frmWorkOrders(App& app) : Form(app, QStringLiteral("frmWorkOrders")) {
    buildControls();
    // The return-parts box follows the setting whenever the setting changes.
    const Settings& settings = app.data().settings();
    // The last setting value is kept so that a Settings::changed about some other setting does not
    // undo a tick the user changed by hand.
    m_printReturnParts = settings.printReturnParts();
    ckInstructions->setChecked(m_printReturnParts);
    connect(&settings, &Settings::changed, this, [this, &settings] {
        if (settings.printReturnParts() == m_printReturnParts) return;
        m_printReturnParts = settings.printReturnParts();
        ckInstructions->setChecked(m_printReturnParts);
    });
    FollowServiceAreas(app, lstAssignments);
}

// The buttons are made right after the menus and before any panel, because the column and panel
// builders place buttons that must already exist.
void frmWorkOrders::buildControls() {
    setWindowTitle(QStringLiteral("Work Orders"));
    auto* root = new QVBoxLayout(this);
    menuBar = named(new QMenuBar(this), QStringLiteral("menuBar"));
    root->setMenuBar(menuBar);
    buildMenus();
    buildButtons();

    auto* top = new QHBoxLayout();
    root->addLayout(top);
    top->addLayout(buildCommandColumn(), 0);

    // Right column: the overview, the loaded appointment and the panels, scrolling when a screen
    // is too low for the panels open.
    auto* rightColumn = new PanelColumn(this);
    // The command column gets stretch 0 and the right column 1, so the right side takes the width
    // left over.
    top->addWidget(rightColumn, 1);
    QVBoxLayout* right = rightColumn->panels();
    right->addWidget(buildOverview(), 2);
    right->addWidget(buildInstructions());

    // Below: the loaded appointment's services beside the panel in use.
    auto* lower = new QHBoxLayout();
    // The services and panel row gets stretch 3 against the overview's 2, so it takes the larger
    // share of the height.
    right->addLayout(lower, 3);
    lower->addLayout(buildServices(), 1);

    // The panels take the width they wish for; the services beside them the rest, and all of it
    // while no panel shows.
    auto* panels = new QVBoxLayout();
    lower->addLayout(panels, 0);
    panels->addWidget(buildPicklist());
    panels->addWidget(buildTerms());
    // The short headings beside and in the panels hold their line: a wrapping text would make
    // the row ask for its grids' full wished-for height, where on a screen 768 px high the pick
    // list and the print options fit beneath the instructions only at their least.
    for (int i : {OverviewLabel, ServicesLabel, OldPartsLabel, PrintWithLabel})
        Label1[size_t(i)]->setWordWrap(false);

    // The customers' names (column 3) take the room the other columns leave; where it is short,
    // they and the points of service's names (column 4) give way, the wider first.
    FitGridColumns(*fgOverview, 3, StretchColumn::GivesWay, {4});
    // The descriptions take the room the other columns leave, and give way first where it is short.
    for (FlexGrid* g : {fgServices, fgAddServices, fgItemsAdded})
        FitGridColumns(*g, 0, StretchColumn::GivesWay);
    // In the pick list, column 1 (the item description) takes the room left over and gives way
    // first.
    FitGridColumns(*fgPicklist, 1, StretchColumn::GivesWay);
    // Each wishes for a few rows: where the screen has more room, they take it.
    fgOverview->setWishedRows(5);
    for (FlexGrid* g : {fgServices, fgAddServices, fgPicklist})
        g->setWishedRows(3);

    // This runs once every control exists, since the chain names widgets from every builder.
    setTabOrderAsLaidOut();

    // Checking By Date fires its toggled signal, which shows the date frame and hides the
    // point-of-service list.
    optFindBy[ByDate]->setChecked(true);
    // These wait for appointments to be loaded: Load and the completion step enable them.
    for (int i : {SaveButton, CompletedButton, AddServicesButton, HandOverButton, PurgeButton})
        cmdWorkOrders[size_t(i)]->setEnabled(false);
    resize(1100, 720);
}

// The menu bar's two toggles.
void frmWorkOrders::buildMenus() {
    mnuOverview =
        named(menuBar->addAction(QStringLiteral("&Toggle Overview")), QStringLiteral("mnuOverview"));
    mnuInstructions =
        named(menuBar->addAction(QStringLiteral("Toggle &Instuctions")), QStringLiteral("mnuInstructions"));
    connect(mnuOverview, &QAction::triggered, this, &frmWorkOrders::mnuOverview_Click);
    connect(mnuInstructions, &QAction::triggered, this, &frmWorkOrders::mnuInstructions_Click);
}

// Every command button, made at once; the panels place them.
void frmWorkOrders::buildButtons() {
    struct ButtonText {
        const char* caption;
        const char* tip;
    };
    // One entry per button index, from MenuButton to ExitOverviewButton, in the same order; the
    // loop below reads them by that index. Captions and tips stay as they stand.
    const ButtonText buttons[] = {
        {"&Menu", ""},
        {"Load  Appointment(s)", "Load all WOs based on options above"},
        {"&Print Documents", "Print the WO"},
        {"&Save Work Order with Added Services", "Adds new Items to original WO"},
        {"&Click when Completed", "Add Services Complete"},
        {"&Load", "Load the Services Grid with items from the Selected WO"},
        {"&Add Other Service(s)", "Select other Services to add to WO"},
        {"Print Invoice Now", "Print an Invoice for this WO"},
        {"Purge &Expired WO's", "Deletes WO's Scheduled for BEFORE Today"},
        {"P&repare Work Order", "Print the WO"},
        {"&Start Over", ""},
        {"&Exit Parts Screen", "Print the WO"},
        {"View Parts Pick List", "Print the WO"},
        {"Exit Screen (no print)", "Print the WO"},
        {"Exit &Overview Screen", "Print the WO"},
    };
    for (int i = MenuButton; i <= ExitOverviewButton; ++i) {
        auto* b = named(new QPushButton(QString::fromUtf8(buttons[i].caption), this),
                        controlName(QStringLiteral("cmdWorkOrders"), i));
        b->setToolTip(QString::fromUtf8(buttons[i].tip));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdWorkOrders_Click(i); });
        cmdWorkOrders[size_t(i)] = b;
    }
}

// One of the headings Label1, wrapping its text.
QLabel* frmWorkOrders::makeLabel(int index, const QString& text, QWidget* parent) {
    // The label is kept in Label1 under its index and named after it, as Label1 with that index.
    Label1[size_t(index)] = named(new QLabel(text, parent), controlName(QStringLiteral("Label1"), index));
    Label1[size_t(index)]->setWordWrap(true);
    return Label1[size_t(index)];
}

// Left column: the search, the appointments found and the commands.
QVBoxLayout* frmWorkOrders::buildCommandColumn() {
    auto* left = new QVBoxLayout();
    left->addWidget(buildFindBy());
    left->addWidget(buildDate());
    left->addWidget(buildAssignmentList());
    left->addWidget(makeLabel(FoundLabel, QStringLiteral("Appointment(s) Found"), this));
    lstWorkorders = named(new QListWidget(this), QStringLiteral("lstWorkorders"));
    lstWorkorders->setToolTip(
        QStringLiteral("Displays all Appointments for the selected date and / or Points of Service"));
    Label1[FoundLabel]->setBuddy(lstWorkorders);
    lstWorkorders->setAccessibleName(QStringLiteral("Appointment(s) Found"));
    // A click or Enter loads; Space ticks the entry and loads nothing.
    onItemChosen(lstWorkorders, this, [this](int) { lstWorkorders_Click(); },
                 {.space = ItemChoiceRules::Space::Ticks});
    left->addWidget(lstWorkorders);
    auto* pointer = new QHBoxLayout();
    left->addLayout(pointer);
    // Both arrows start hidden; LoadAppointments shows the list arrow, and the completion step
    // shows the save arrow when a service was added.
    for (int i = SavePointer; i <= ListPointer; ++i) {
        imgSave[size_t(i)] = named(new QLabel(this), controlName(QStringLiteral("imgSave"), i));
        imgSave[size_t(i)]->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(24, 24));
        imgSave[size_t(i)]->setToolTip(QStringLiteral("Should do this next"));
        imgSave[size_t(i)]->hide();
    }
    pointer->addWidget(imgSave[ListPointer]);
    pointer->addWidget(
        makeLabel(TickLabel, QStringLiteral("Click in Appointment Box [    ] to Select It"), this), 1);
    // The hint about the tick boxes shows only after appointments are listed.
    Label1[TickLabel]->hide();
    for (int i : {LoadAppointmentsButton, LoadButton, AddServicesButton, PrepareButton, StartOverButton,
                  PurgeButton, MenuButton})
        left->addWidget(cmdWorkOrders[size_t(i)]);
    auto* saveRow = new QHBoxLayout();
    saveRow->addWidget(imgSave[SavePointer]);
    saveRow->addWidget(cmdWorkOrders[SaveButton], 1);
    left->addLayout(saveRow);
    cmdWorkOrders[HandOverButton]->hide();
    left->addWidget(cmdWorkOrders[HandOverButton]);
    left->addStretch(1);
    return left;
}

// The frame fraFindby: what the search looks for.
QGroupBox* frmWorkOrders::buildFindBy() {
    fraFindby = named(new QGroupBox(this), QStringLiteral("fraFindby"));
    fraFindby->setToolTip(QStringLiteral("Select what WOs to load"));
    auto* findLayout = new QVBoxLayout(fraFindby);
    const char* findCaptions[] = {"by Date Only", "by Point of Service Only", "by Date and Point of Service"};
    for (int i = ByDate; i <= ByDateAndPointOfService; ++i) {
        optFindBy[size_t(i)] = named(new QRadioButton(QString::fromUtf8(findCaptions[i]), fraFindby),
                                     controlName(QStringLiteral("optFindBy"), i));
        findLayout->addWidget(optFindBy[size_t(i)]);
        // toggled fires for the button turning off as well as the one turning on; only the one
        // turning on updates the frames.
        connect(optFindBy[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optFindBy_Click(i);
        });
    }
    return fraFindby;
}

// The frame fraDate: the date searched for.
QGroupBox* frmWorkOrders::buildDate() {
    fraDate = named(new QGroupBox(QStringLiteral("Select Date"), this), QStringLiteral("fraDate"));
    fraDate->setToolTip(QStringLiteral("Find WO on this date"));
    // The search date has no rule of its own: the listing reads the date the picker holds.
    DTPicker1 = named(new DatePicker(fraDate), QStringLiteral("DTPicker1"));
    DTPicker1->setAccessibleName(QStringLiteral("Select Date"));
    (new QVBoxLayout(fraDate))->addWidget(DTPicker1);
    return fraDate;
}

// The frame fraAssignmentList: the point of service searched for.
QGroupBox* frmWorkOrders::buildAssignmentList() {
    fraAssignmentList = named(new QGroupBox(QStringLiteral("Select Point of Service"), this),
                              QStringLiteral("fraAssignmentList"));
    fraAssignmentList->setToolTip(QStringLiteral("Find WO for this POS"));
    auto* assignLayout = new QVBoxLayout(fraAssignmentList);
    assignLayout->addWidget(
        makeLabel(PointOfServiceLabel, QStringLiteral("Click on a Point of Service"), fraAssignmentList));
    lstAssignments = named(new QListWidget(fraAssignmentList), QStringLiteral("lstAssignments"));
    // Single selection, so selectedAssignment has at most one row to read.
    lstAssignments->setSelectionMode(QAbstractItemView::SingleSelection);
    Label1[PointOfServiceLabel]->setBuddy(lstAssignments);
    lstAssignments->setAccessibleName(QStringLiteral("Point of Service"));
    assignLayout->addWidget(lstAssignments);
    return fraAssignmentList;
}

// The frame fraOverview: every appointment, hidden until asked for.
QGroupBox* frmWorkOrders::buildOverview() {
    fraOverview =
        named(new QGroupBox(QStringLiteral("Appointmentsr Overview"), this), QStringLiteral("fraOverview"));
    auto* overviewLayout = new QVBoxLayout(fraOverview);
    // The heading beside the button that closes the overview, above the grid.
    auto* overviewTop = new QHBoxLayout();
    overviewLayout->addLayout(overviewTop);
    overviewTop->addWidget(
        makeLabel(OverviewLabel, QStringLiteral("Click any Account to Load Scheduled Date and Service Point"),
                  fraOverview),
        1);
    overviewTop->addWidget(cmdWorkOrders[ExitOverviewButton]);
    fgOverview = named(new FlexGrid(fraOverview), QStringLiteral("fgOverview"));
    fgOverview->setFormatString(
        QStringLiteral("^Appt No|^   Scheduled|^Account|Customer|^Service Point|Assgn|^Status"));
    fgOverview->setRows(2);
    fgOverview->setAccessibleName(QStringLiteral("Appointments Overview"));
    // A click on a row, or Enter or Space on the current row.
    connect(fgOverview, &FlexGrid::rowChosen, this, [this](int row, int) { fgOverview_Click(row); });
    overviewLayout->addWidget(fgOverview);
    fraOverview->hide();
    return fraOverview;
}

// The frame fraInstructions: how to use the screen, hidden until asked for.
QGroupBox* frmWorkOrders::buildInstructions() {
    fraInstructions =
        named(new QGroupBox(QStringLiteral("Instructions"), this), QStringLiteral("fraInstructions"));
    // The steps in two columns, read down the first and then the second: with the overview and
    // the panels beneath them, all fit a screen 768 px high.
    auto* instructionsLayout = new QGridLayout(fraInstructions);
    instructionsLayout->setVerticalSpacing(2);
    // With ten steps, kRows is (10 + 1) / 2 = 5. Step index i goes to row i % 5 and column i / 5,
    // so index 5 ("Click when Completed Button") heads the second column.
    constexpr int kSteps = int(std::size(kInstructionTexts));
    constexpr int kRows = (kSteps + 1) / 2;
    for (int i = 0; i < kSteps; ++i)
        instructionsLayout->addWidget(new QLabel(QString::fromUtf8(kInstructionTexts[i]), fraInstructions),
                                      i % kRows, i / kRows);
    fraInstructions->hide();
    return fraInstructions;
}

// The loaded appointment's services, the services added to it, and beneath them the frame
// fraAddServices.
QVBoxLayout* frmWorkOrders::buildServices() {
    auto* services = new QVBoxLayout();
    services->addWidget(makeLabel(ServicesLabel, QStringLiteral("Services Found This Appointment"), this));
    fgServices = named(new FlexGrid(this), QStringLiteral("fgServices"));
    fgServices->setFormatString(QStringLiteral("<Service Required|^Time|^Price|^Slots"));
    fgServices->setRows(2);
    Label1[ServicesLabel]->setBuddy(fgServices);
    fgServices->setAccessibleName(QStringLiteral("Services Found This Appointment"));
    services->addWidget(fgServices, 1);
    fgItemsAdded = named(new FlexGrid(this), QStringLiteral("fgItemsAdded"));
    // Three unheaded columns, filled by showItemsAdded with description, price and slots.
    fgItemsAdded->setCols(3);
    fgItemsAdded->horizontalHeader()->hide();
    fgItemsAdded->setRows(1);
    fgItemsAdded->setAccessibleName(QStringLiteral("Services Added"));
    // The grid of added services is capped at five lines of text so it does not crowd the
    // catalogue beneath it.
    fgItemsAdded->setMaximumHeight(fgItemsAdded->fontMetrics().height() * 5);
    services->addWidget(fgItemsAdded);
    services->addWidget(buildAddServices(), 1);
    return services;
}

// The frame fraAddServices: the catalogue's services beneath the grid they are added to; with
// the pick list and the print options beside them, all fit under the overview on a screen 768 px
// high.
QGroupBox* frmWorkOrders::buildAddServices() {
    fraAddServices = named(new QGroupBox(this), QStringLiteral("fraAddServices"));
    fraAddServices->setToolTip(QStringLiteral("Services that can be added"));
    auto* addLayout = new QVBoxLayout(fraAddServices);
    addLayout->addWidget(
        makeLabel(AddServicesLabel,
                  QStringLiteral("To Add a Service to Current Appointment, Left Click to Select it, "
                                 "then Right Click to Add it to Grid above"),
                  fraAddServices));
    fgAddServices = named(new FlexGrid(fraAddServices), QStringLiteral("fgAddServices"));
    fgAddServices->setFormatString(QStringLiteral("^Services to Add|^Time|^Price"));
    Label1[AddServicesLabel]->setBuddy(fgAddServices);
    fgAddServices->setAccessibleName(QStringLiteral("Services to Add"));
    // The right button moves no row: its release anywhere over the grid adds the current row's
    // service, the one last clicked or reached by the arrows; the context-menu key and Shift+F10
    // add it as well.
    fgAddServices->setRightButton(FlexGrid::RightButton::KeepsRowAsksOnRelease);
    connect(fgAddServices, &FlexGrid::contextRequested, this, &frmWorkOrders::AddSelectedService);
    addLayout->addWidget(fgAddServices);
    addLayout->addWidget(cmdWorkOrders[CompletedButton], 0, Qt::AlignRight);
    fraAddServices->hide();
    // The catalogue grid is refilled whenever the catalogue reloads its services, and filled once
    // now for the services already there.
    connect(&this->app().data().catalogue(), &Catalogue::servicesLoaded, this,
            &frmWorkOrders::FillAddServices);
    FillAddServices();
    return fraAddServices;
}

// The frame fraPicklist: the parts the appointment needs.
QGroupBox* frmWorkOrders::buildPicklist() {
    fraPicklist = named(new QGroupBox(QStringLiteral("Parts Required for This Appointment"), this),
                        QStringLiteral("fraPicklist"));
    auto* pickLayout = new QVBoxLayout(fraPicklist);
    fgPicklist = named(new FlexGrid(fraPicklist), QStringLiteral("fgPicklist"));
    fgPicklist->setFormatString(QStringLiteral("^Quantity|Item Description"));
    fgPicklist->setRows(2);
    fgPicklist->setAccessibleName(QStringLiteral("Parts Required for This Appointment"));
    // The button beside the grid, at its foot: below the overview and the instructions the
    // panel is as low as the grid.
    auto* pickRow = new QHBoxLayout();
    pickLayout->addLayout(pickRow);
    pickRow->addWidget(fgPicklist, 1);
    pickRow->addWidget(cmdWorkOrders[ExitPartsButton], 0, Qt::AlignBottom);
    fraPicklist->hide();
    return fraPicklist;
}

// The frame fraTerms: what prints with the work order.
QGroupBox* frmWorkOrders::buildTerms() {
    fraTerms = named(new QGroupBox(QStringLiteral("Print Instructions"), this), QStringLiteral("fraTerms"));
    fraTerms->setToolTip(QStringLiteral("See the Create Terms screen"));
    auto* termsLayout = new QVBoxLayout(fraTerms);
    // The heading beside the box it heads.
    auto* oldParts = new QHBoxLayout();
    termsLayout->addLayout(oldParts);
    oldParts->addWidget(makeLabel(OldPartsLabel, QStringLiteral("Customer wants Old Parts"), fraTerms));
    ckInstructions = named(new QCheckBox(QStringLiteral("Print Parts Return Instructions"), fraTerms),
                           QStringLiteral("ckInstructions"));
    oldParts->addWidget(ckInstructions, 1);
    termsLayout->addWidget(buildTermsandDis());
    termsLayout->addWidget(makeLabel(PrintWithLabel, QStringLiteral("Print with Work Order"), fraTerms));
    ckPick = named(new QCheckBox(QStringLiteral("Parts Pick List"), fraTerms), QStringLiteral("ckPick"));
    ckCompletion = named(new QCheckBox(QStringLiteral("Completion Summary Report"), fraTerms),
                         QStringLiteral("ckCompletion"));
    ckCompletion->setToolTip(QStringLiteral("To be Completed by Servicer"));
    ckPrintInvoice =
        named(new QCheckBox(QStringLiteral("Invoice"), fraTerms), QStringLiteral("ckPrintInvoice"));
    ckPrintInvoice->setToolTip(QStringLiteral("Once Printed, the Invoice can not be reprinted"));
    // The three side by side: with the pick list above them they fit beneath the instructions
    // on a screen 768 px high.
    auto* printWith = new QHBoxLayout();
    // The casts give the initializer list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(ckPick), static_cast<QWidget*>(ckCompletion),
                       static_cast<QWidget*>(ckPrintInvoice)})
        printWith->addWidget(w);
    termsLayout->addLayout(printWith);
    auto* printRow = new QHBoxLayout();
    for (int i : {PrintDocumentsButton, ViewPartsButton, ExitPrintButton})
        printRow->addWidget(cmdWorkOrders[size_t(i)]);
    termsLayout->addLayout(printRow);
    fraTerms->hide();
    return fraTerms;
}

// The frame fraTermsandDis inside fraTerms: which terms and which disclaimer print, one choice of
// the four.
QGroupBox* frmWorkOrders::buildTermsandDis() {
    fraTermsandDis = named(new QGroupBox(QStringLiteral("Select Tems and Disclaimer"), fraTerms),
                           QStringLiteral("fraTermsandDis"));
    auto* tdLayout = new QGridLayout(fraTermsandDis);
    // One exclusive group over all four radios, so just one of the four terms and disclaimer
    // choices can be checked at a time.
    m_termsGroup = new QButtonGroup(this);
    optTerms[Generic] = named(new QRadioButton(QStringLiteral("Generic Terms"), fraTermsandDis),
                              controlName(QStringLiteral("optTerms"), Generic));
    optTerms[Custom] = named(new QRadioButton(QStringLiteral("Custom Terms"), fraTermsandDis),
                             controlName(QStringLiteral("optTerms"), Custom));
    optDisclaimer[Custom] = named(new QRadioButton(QStringLiteral("Use Custom Disclaimer"), fraTermsandDis),
                                  controlName(QStringLiteral("optDisclaimer"), Custom));
    optDisclaimer[Generic] = named(new QRadioButton(QStringLiteral("Use Generic Disclaimer"), fraTermsandDis),
                                   controlName(QStringLiteral("optDisclaimer"), Generic));
    tdLayout->addWidget(optTerms[Generic], 0, 0);
    tdLayout->addWidget(optTerms[Custom], 1, 0);
    tdLayout->addWidget(optDisclaimer[Custom], 0, 1);
    tdLayout->addWidget(optDisclaimer[Generic], 1, 1);
    for (QRadioButton* o :
         {optTerms[Generic], optTerms[Custom], optDisclaimer[Custom], optDisclaimer[Generic]})
        m_termsGroup->addButton(o);
    return fraTermsandDis;
}

// Tab order as the layout reads: search, lists, commands, then the right-hand side.
void frmWorkOrders::setTabOrderAsLaidOut() {
    QList<QWidget*> order{optFindBy[ByDate],
                          optFindBy[ByPointOfService],
                          optFindBy[ByDateAndPointOfService],
                          DTPicker1,
                          lstAssignments,
                          lstWorkorders};
    for (int i : {LoadAppointmentsButton, LoadButton, AddServicesButton, PrepareButton, StartOverButton,
                  PurgeButton, MenuButton, SaveButton})
        order << cmdWorkOrders[size_t(i)];
    // The radios are tabbed row by row: generic terms, custom disclaimer, custom terms, generic
    // disclaimer.
    order << cmdWorkOrders[ExitOverviewButton] << fgOverview << fgServices << fgItemsAdded << fgAddServices
          << cmdWorkOrders[CompletedButton] << fgPicklist << cmdWorkOrders[ExitPartsButton] << ckInstructions
          << optTerms[Generic] << optDisclaimer[Custom] << optTerms[Custom] << optDisclaimer[Generic]
          << ckPick << ckCompletion << ckPrintInvoice << cmdWorkOrders[PrintDocumentsButton]
          << cmdWorkOrders[ViewPartsButton] << cmdWorkOrders[ExitPrintButton];
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------------------------------------
// Settings and shared lists

int frmWorkOrders::workWeek() const {
    return app().data().settings().workWeek();
}
bool frmWorkOrders::showPrompts() const {
    return app().data().settings().showPrompts();
}
// Associate sales is the opposite of the shop-repair setting.
bool frmWorkOrders::associateSales() const {
    return !app().data().settings().shopRepair();
}
bool frmWorkOrders::returnPartsTicked() const {
    return app().data().settings().printReturnParts();
}
QString frmWorkOrders::pointOfServiceName(int number) const {
    const QStringList& areas = app().data().shared().ServiceAreas;
    // Only numbers from 1 to one less than the list's size name an area; index 0 is never
    // returned. Any other number, 0 included, gives an empty name.
    return number >= 1 && number < areas.size() ? areas[number] : QString();
}

// ---------------------------------------------------------------------------------------------
// Activation, reset and listing

void frmWorkOrders::Form_Activate() {
    // Paired with UnhookGridWheel in Form_Deactivate.
    HookGridWheel(this, fgOverview);
    DTPicker1->setDate(AdjustToWorkWeek(app().today(), workWeek()));
    ResetScreen();
    // Clearing the overview and GridLoaded makes the LoadWorkorders below rebuild the overview
    // from the files on every activation.
    ClearGrid(*fgOverview);
    m_overview.clear();
    GridLoaded = false;
    LoadWorkorders();
}

void frmWorkOrders::Form_Deactivate() {
    UnhookGridWheel();
}

void frmWorkOrders::ResetScreen() {
    resetScreen(false);
}

// keepSearch true keeps the chosen find option and shows its frames again after they were hidden
// above. false goes back to By Date.
void frmWorkOrders::resetScreen(bool keepSearch) {
    for (QWidget* w : {fraTerms, fraAddServices, fraDate, fraAssignmentList})
        w->hide();
    lstWorkorders->clear();
    if (keepSearch) {
        optFindBy_Click(searchOption());
    } else {
        // Checking By Point of Service first means By Date is always toggled on, so its frames
        // show even when By Date was already checked.
        optFindBy[ByPointOfService]->setChecked(true);
        optFindBy[ByDate]->setChecked(true);
    }
    DisableWorkOrderButtons();
    clearServices();
    emptyItemsAdded();
    imgSave[SavePointer]->hide();
    // The purge button stays off until LoadWorkorders builds the overview and finds an appointment
    // dated before today.
    cmdWorkOrders[PurgeButton]->setEnabled(false);
    if (associateSales()) {
        fraTermsandDis->hide();
    } else {
        fraTermsandDis->show();
        const WorkOrderTerms& terms = app().data().terms();
        // A custom choice can be picked only while its shared text is not empty; frmTerms' boxes
        // keep that text current.
        optTerms[Custom]->setEnabled(!terms.customTerms.isEmpty());
        optDisclaimer[Custom]->setEnabled(!terms.customDisclaimer.isEmpty());
    }
    fraPicklist->hide();
    // The setting can tick the box here but never unticks it.
    if (returnPartsTicked()) ckInstructions->setChecked(true);
}

void frmWorkOrders::DisableWorkOrderButtons() {
    for (int i : {SaveButton, AddServicesButton, HandOverButton, PrepareButton})
        cmdWorkOrders[size_t(i)]->setEnabled(false);
}

void frmWorkOrders::optFindBy_Click(int index) {
    // By Point of Service, for example, shows only the list and hides the date; an option outside
    // the three hides both frames.
    fraDate->setVisible(index == ByDate || index == ByDateAndPointOfService);
    fraAssignmentList->setVisible(index == ByPointOfService || index == ByDateAndPointOfService);
}

int frmWorkOrders::searchOption() const {
    for (int i = ByDate; i <= ByDateAndPointOfService; ++i)
        if (optFindBy[size_t(i)]->isChecked()) return i;
    return ByDateAndPointOfService + 1; // none: matches nothing
}

int frmWorkOrders::selectedAssignment() const {
    const QList<QListWidgetItem*> selected = lstAssignments->selectedItems();
    // Returns -1 when no point of service is selected, which no record matches in LoadWorkorders.
    return selected.isEmpty() ? -1 : lstAssignments->row(selected.first());
}

// An entry shows its appointment's key and keeps it beside the text.
void frmWorkOrders::addWorkorder(const QString& key) {
    auto* item = new QListWidgetItem(key, lstWorkorders);
    // The key is kept in UserRole, so entryKey reads it whatever text the entry shows.
    item->setData(Qt::UserRole, key);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

QString frmWorkOrders::entryKey(const QListWidgetItem* entry) {
    return entry->data(Qt::UserRole).toString();
}

// The rows of the ticked entries, in ascending order.
QList<int> frmWorkOrders::tickedEntries() const {
    QList<int> rows;
    for (int i = 0; i < lstWorkorders->count(); ++i)
        if (lstWorkorders->item(i)->checkState() == Qt::Checked) rows.append(i);
    return rows;
}

QStringList frmWorkOrders::overviewRow(const AppointmentRecord& rec) const {
    // Seven texts, one for each column of the overview's format string.
    return {rec.ApptNo.trimmed(),
            formats::shortDate(rec.AppointmentDate),
            rec.Customer.AcctNo.trimmed(),
            rec.Customer.CustomerName.trimmed(),
            pointOfServiceName(rec.Assignment).trimmed(),
            QString::number(rec.Assignment),
            rec.Status};
}

void frmWorkOrders::LoadWorkorders() {
    lstWorkorders->clear();
    cmdWorkOrders[SaveButton]->setEnabled(false);
    const int search = searchOption();
    QList<ListedAppointment> listed;
    try {
        // A DataError is shown and leaves the list empty, so the return just below ends the
        // listing.
        listed = LoadAppointmentRecords(app().store());
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    if (listed.isEmpty()) return;
    const QDate today = app().today();
    const QDate date = DTPicker1->date();
    const int assignment = selectedAssignment();
    QList<AppointmentRecord> overview; // the overview's appointments, shown in one step
    for (const ListedAppointment& a : listed) {
        const AppointmentRecord& rec = a.record;
        // Every record read overwrites these two customer fields, so after the loop they hold the
        // last listed record's.
        m_appointment.Customer.AcctNo = rec.Customer.AcctNo;
        m_appointment.Customer.CustomerName = rec.Customer.CustomerName;
        // During a purge every record is listed, whatever the search; PurgeExpiredAppointments
        // then checks each one's date.
        if (Purge) {
            addWorkorder(rec.ApptNo);
            continue;
        }
        // The overview is built only once until GridLoaded is cleared again; later loads only
        // filter the list.
        if (!GridLoaded) {
            overview.append(rec);
            if (rec.AppointmentDate < today) cmdWorkOrders[PurgeButton]->setEnabled(true);
        }
        const bool onDate = rec.AppointmentDate == date;
        // A record's point of service is list row Assignment - 1: Assignment 3 matches row 2. With
        // no selection (-1) nothing matches by point.
        const bool atPoint = assignment >= 0 && rec.Assignment - 1 == assignment;
        if ((search == ByDate && onDate) || (search == ByPointOfService && atPoint) ||
            (search == ByDateAndPointOfService && onDate && atPoint))
            addWorkorder(rec.ApptNo);
    }
    // The grid is replaced in one step, and only when something was gathered; a purge never
    // changes it.
    if (!Purge && !overview.isEmpty()) {
        GridLoaded = true;
        m_overview = overview;
        QList<QStringList> rows;
        for (const AppointmentRecord& rec : std::as_const(m_overview))
            rows.append(overviewRow(rec));
        fgOverview->setAllRowTexts(rows);
        fraOverview->show();
    }
}

void frmWorkOrders::LoadAppointments() {
    // Both point-of-service searches need a selection, and so does the "none" option, which also
    // differs from By Date.
    if (searchOption() != ByDate && selectedAssignment() < 0) {
        app().MsgBox(QStringLiteral("Select a Point of Service before loading Work Orders"));
        return;
    }
    resetScreen(true);
    LoadWorkorders();
    Label1[TickLabel]->show();
    imgSave[ListPointer]->show();
}

// Takes the appointment of an overview row: its date, its point of service and its key.
void frmWorkOrders::fgOverview_Click(int row) {
    // Grid row 0 holds the headings, so grid row r shows m_overview[r - 1].
    if (row < 1 || row > m_overview.size()) return;
    const AppointmentRecord& rec = m_overview[row - 1];
    if (!rec.AppointmentDate.isValid()) return;
    fraInstructions->hide();
    lstWorkorders->clear();
    const QDate date = rec.AppointmentDate;
    // A past appointment stops here with the list already cleared and the instructions hidden.
    if (date < app().today()) {
        app().MsgBox(QStringLiteral("You can not modify this Appointment\nThe Appointment date has passed"));
        return;
    }
    DTPicker1->setDate(date);
    // Assignment 1 selects list row 0; a number with no row leaves no point of service selected.
    const int position = rec.Assignment - 1;
    if (position >= 0 && position < lstAssignments->count())
        lstAssignments->setCurrentRow(position);
    else
        lstAssignments->clearSelection();
    // Checking this option shows both search frames through its toggled signal, so the date and
    // point just set can be seen.
    optFindBy[ByDateAndPointOfService]->setChecked(true);
    addWorkorder(rec.ApptNo.trimmed());
    fraOverview->hide();
    // The entry is ticked, because Load reads only ticked entries.
    lstWorkorders->item(0)->setCheckState(Qt::Checked);
    // The entry taken is also the current one, so Load finds its pick list.
    lstWorkorders->setCurrentRow(0);
    Label1[TickLabel]->hide();
    imgSave[ListPointer]->hide();
}

// ---------------------------------------------------------------------------------------------
// Loading the ticked appointments

void frmWorkOrders::lstWorkorders_Click() {
    // A click or Enter on an entry loads at once, but only when the list has a current row.
    if (lstWorkorders->currentRow() != -1) cmdWorkOrders_Click(LoadButton);
}

// The services come from every ticked entry, while the pick list comes from the current entry
// alone. Both Load commands are then enabled even when nothing could be read.
void frmWorkOrders::Load() {
    ServicesAdded = false;
    clearServices();
    emptyItemsAdded();
    LoadSelectedWorkorders();
    ClearGrid(*fgPicklist);
    QListWidgetItem* current = lstWorkorders->currentItem();
    LoadSoldItems(current ? entryKey(current) : QString());
    cmdWorkOrders[HandOverButton]->setEnabled(true);
    cmdWorkOrders[PrepareButton]->setEnabled(true);
}

void frmWorkOrders::LoadSelectedWorkorders() {
    // An entry missing from the overview, or whose record cannot be read, is skipped. Each one
    // read replaces m_appointment, so the last readable ticked entry is the one kept.
    for (int p : tickedEntries()) {
        const int row = FindOverviewRow(entryKey(lstWorkorders->item(p)));
        if (row == 0) continue;
        const auto rec = ReadAppointmentHeader(m_overview[row - 1].ApptNo.trimmed());
        if (!rec) continue;
        ReadAppointmentDetails(*rec);
        // The grid holds the services of the appointment loaded last, whose fields the form holds.
        clearServices();
        LoadServices(m_appointment.ApptNo);
    }
    // Adding services is enabled whenever the list has entries, read or not.
    if (lstWorkorders->count() > 0) cmdWorkOrders[AddServicesButton]->setEnabled(true);
}

// Returns the 1-based grid row of the key, or 0 when no overview record has it.
int frmWorkOrders::FindOverviewRow(const QString& key) const {
    for (int r = 1; r <= m_overview.size(); ++r)
        if (m_overview[r - 1].ApptNo.trimmed() == key) return r;
    return 0;
}

// A DataError is shown and gives nullopt. Only the header fields are copied into m_appointment
// here; the customer and the comments wait for ReadAppointmentDetails, which a purge never calls.
std::optional<AppointmentRecord> frmWorkOrders::ReadAppointmentHeader(const QString& key) {
    std::optional<AppointmentRecord> rec;
    try {
        rec = ReadAppointmentFile(app().store(), key);
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    if (!rec) return std::nullopt;
    m_appointment.Status = rec->Status;
    m_appointment.AppointmentDate = rec->AppointmentDate;
    m_appointment.ApptNo = rec->ApptNo;
    m_appointment.Assignment = rec->Assignment;
    m_appointment.TotalSlots = rec->TotalSlots;
    m_appointment.StartRow = rec->StartRow;
    return rec;
}

void frmWorkOrders::ReadAppointmentDetails(const AppointmentRecord& rec) {
    m_appointment.Customer = rec.Customer;
    m_appointment.Comments = rec.Comments;
}

void frmWorkOrders::LoadServices(const QString& key) {
    // Without a services file the grid keeps the single empty row clearServices left.
    if (!app().store().DataFileExists(servicesFile(key))) return;
    const QList<ServiceLine> services = ReadServicesFile(app().store(), key);
    m_services.clear();
    for (const ServiceLine& s : services)
        m_services.append({s.Description, BuildTime(s.Slots), s.Charge.toCurrencyText(), s.Slots});
    showServices();
}

void frmWorkOrders::LoadSoldItems(const QString& key) {
    // Without a sold-items file the pick list cannot be printed or viewed.
    if (!app().store().DataFileExists(soldItemsFile(key))) {
        ckPick->setEnabled(false);
        cmdWorkOrders[ViewPartsButton]->setEnabled(false);
        return;
    }
    const QList<SoldItemLine> items = ReadSoldItemsFile(app().store(), key);
    int k = 0;
    for (const SoldItemLine& item : items) {
        ++k;
        // Items fill rows 1, 2 and so on, and the grid grows by one row after each item.
        fgPicklist->setRowTexts(k, {item.Quantity, item.Description});
        fgPicklist->setRows(fgPicklist->Rows() + 1);
    }
    ckPick->setEnabled(true);
    cmdWorkOrders[ViewPartsButton]->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Durations

QString frmWorkOrders::BuildTime(int slotCount) {
    return SlotsToTimeText(slotCount);
}

// ---------------------------------------------------------------------------------------------
// Commands

void frmWorkOrders::cmdWorkOrders_Click(int index) {
    // Every command button ends here by its index; an unknown index does nothing.
    switch (index) {
    case MenuButton:
        // The loaded services are let go, then back to the main menu.
        clearServices();
        emptyItemsAdded();
        cmdWorkOrders[HandOverButton]->setEnabled(false);
        ReturnToMenu();
        break;
    case LoadAppointmentsButton:
        LoadAppointments();
        break;
    case PrintDocumentsButton:
        // The summary report prints first, then the pick list, then the work orders, each only as
        // ticked. A ticked invoice then hands over the appointment loaded last instead of
        // resetting the screen.
        fraTerms->hide();
        if (ckCompletion->isChecked()) PrintSummaryReport();
        if (ckPick->isChecked()) PrintPicklist();
        PrintWorkorders();
        if (ckPrintInvoice->isChecked())
            HandOver();
        else
            ResetScreen();
        break;
    case SaveButton:
        SaveAddedServices();
        break;
    case CompletedButton:
        fraAddServices->hide();
        // Saving is offered only when a service was actually added since the last load or save.
        if (ServicesAdded) {
            cmdWorkOrders[SaveButton]->setEnabled(true);
            imgSave[SavePointer]->show();
        }
        // On to the next step: the save it has just offered, else back to adding services.
        (cmdWorkOrders[SaveButton]->isEnabled() ? cmdWorkOrders[SaveButton]
                                                : cmdWorkOrders[AddServicesButton])
            ->setFocus(Qt::OtherFocusReason);
        break;
    case LoadButton:
        Load();
        break;
    case AddServicesButton:
        // The warning shows only while the prompts setting is on; the panel opens either way.
        if (showPrompts())
            app().MsgBox(
                QStringLiteral("ONLY add Services to Appointments if Time Scheduling is NOT a Factor\n"
                               "Added Services will NOT appear in Day Schedules, do this ONLY if you "
                               "plan to\nPRINT a Work Order Now"));
        fraAddServices->show();
        fraPicklist->hide();
        fraTerms->hide();
        cmdWorkOrders[CompletedButton]->setEnabled(true);
        // The panel is for choosing from the catalogue: the focus goes there.
        fgAddServices->setFocus(Qt::OtherFocusReason);
        break;
    case HandOverButton:
        HandOver();
        break;
    case PurgeButton:
        PurgeAppointments();
        break;
    case PrepareButton:
        // The print options open only once at least one entry is ticked.
        if (tickedEntries().isEmpty())
            app().MsgBox(QStringLiteral("Select Work Order(s) to Print from the List Above"));
        else
            fraTerms->show();
        break;
    case StartOverButton:
        ResetScreen();
        break;
    case ExitPartsButton:
        fraPicklist->hide();
        break;
    case ViewPartsButton:
        fraPicklist->show();
        break;
    case ExitPrintButton:
        fraTerms->hide();
        break;
    case ExitOverviewButton:
        fraOverview->hide();
        break;
    default:
        break;
    }
}

void frmWorkOrders::emptyItemsAdded() {
    m_added.clear();
    showItemsAdded();
}

void frmWorkOrders::clearServices() {
    // One empty row rather than none. LoadServices replaces it, but services added with no
    // services file go after it and print after it.
    m_services = {ServiceRow{}};
    showServices();
}

void frmWorkOrders::showServices() {
    QList<QStringList> rows;
    for (const ServiceRow& s : m_services)
        rows.append(
            {s.description, s.time, s.price, s.slotCount ? QString::number(*s.slotCount) : QString()});
    fgServices->setAllRowTexts(rows);
}

void frmWorkOrders::showItemsAdded() {
    QList<QStringList> rows;
    for (const ServiceRow& s : m_added)
        rows.append({s.description, s.price, s.slotCount ? QString::number(*s.slotCount) : QString()});
    fgItemsAdded->setAllRowTexts(rows);
}

void frmWorkOrders::mnuOverview_Click() {
    // Showing the overview hides the instructions; showing the instructions leaves the overview as
    // it is.
    fraOverview->setVisible(!fraOverview->isVisible());
    if (fraOverview->isVisible()) fraInstructions->hide();
}

void frmWorkOrders::mnuInstructions_Click() {
    fraInstructions->setVisible(!fraInstructions->isVisible());
}

// ---------------------------------------------------------------------------------------------
// Added services

void frmWorkOrders::AddSelectedService() {
    // The duplicate test and the service added are both the current row's.
    const int source = fgAddServices->Row();
    // Grid row 0 holds the headings; grid row r is m_offered[r - 1]. No current row adds nothing.
    if (source < 1 || source > m_offered.size()) return;
    const ServiceRow SelectedService = m_offered[source - 1];
    // A duplicate is judged by description alone. One Yes adds a single copy however many rows
    // match, and No adds nothing.
    for (const ServiceRow& s : m_services) {
        if (s.description != SelectedService.description) continue;
        app().Beep();
        if (!app().Ask(SelectedService.description +
                           QStringLiteral(" already exists\nClick YES to add another entry of this Service"),
                       QStringLiteral("Accept Entry")))
            return;
        break;
    }
    ServicesAdded = true;
    m_services.append(SelectedService);
    m_added.append(SelectedService);
    showServices();
    // The new row, the last one, becomes the grid's current row.
    fgServices->setRow(fgServices->Rows() - 1);
    showItemsAdded();
}

// The added services go to the appointment loaded last, whose services the grid shows: its
// services file (made when missing) and its record, whose total grows by their slots.
void frmWorkOrders::SaveAddedServices() {
    imgSave[SavePointer]->hide();
    cmdWorkOrders[CompletedButton]->setEnabled(false);
    // A service listed without a charge is not saved.
    QList<ServiceLine> added;
    for (const ServiceRow& s : m_added)
        if (!s.price.isEmpty())
            added.append(ServiceLine{s.description, Money::valueOf(s.price), s.slotCount.value_or(0)});
    try {
        const QString key = m_appointment.ApptNo;
        const auto rec = AddServicesToAppointment(app().store(), key, added);
        // When the record cannot be read, a DataError naming its full path is shown and the screen
        // stays as it is, added services included.
        if (!rec) {
            const QString path = app().store().fullPath(appointmentFile(key));
            app().ShowFileError(DataError(QStringLiteral("Cannot read %1").arg(path), path));
            return;
        }
        // The record as rewritten, under the key it was loaded by.
        m_appointment = *rec;
        m_appointment.ApptNo = key;
    } catch (const DataError& e) {
        app().ShowFileError(e);
        return;
    }
    ServicesAdded = false;
    // On success the menu branch clears both grids and leaves the screen.
    cmdWorkOrders_Click(MenuButton);
}

// ---------------------------------------------------------------------------------------------
// Hand-over and purge

void frmWorkOrders::HandOver() {
    try {
        // A file error during the hand-over is shown and the screen stays.
        HandOverToInvoice(app(), m_appointment.ApptNo);
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
}

void frmWorkOrders::PurgeAppointments() {
    // Two confirmations must both be answered yes before anything is deleted.
    if (!app().AskBeforeLoss(QStringLiteral("This will Delete all Appointments\nCreated before ") +
                                 formats::shortDate(app().today()) +
                                 QStringLiteral("\nThey cannot be retrieved"),
                             QStringLiteral("Delete Old Appointments")))
        return;
    if (!app().AskBeforeLoss(QStringLiteral("Are you Sure?"), QStringLiteral("Delete Verification"))) return;
    lstWorkorders->clear();
    // The flag makes LoadWorkorders list every appointment, and it is cleared before ResetScreen
    // lists by the search again.
    Purge = true;
    LoadWorkorders();
    PurgeExpiredAppointments();
    Purge = false;
    ResetScreen();
}

void frmWorkOrders::PurgeExpiredAppointments() {
    const QDate today = app().today();
    for (int i = 0; i < lstWorkorders->count(); ++i) {
        const auto rec = ReadAppointmentHeader(entryKey(lstWorkorders->item(i)));
        // ReadAppointmentHeader has just set m_appointment's date from this record. Only dates
        // strictly before today are deleted, so today's appointments stay.
        if (!rec || !(m_appointment.AppointmentDate < today)) continue;
        try {
            // A failed deletion is shown and the purge goes on with the next entry.
            DeleteSlipFiles(app().store(), m_appointment.ApptNo);
        } catch (const DataError& e) {
            app().ShowFileError(e);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Printed documents

bool frmWorkOrders::colorPrinting() const {
    return app().data().settings().printColors().Color;
}

QString frmWorkOrders::returnPartsText() const {
    QString text = app().data().settings().returnPartsText();
    // Windows line ends in the setting's text become single new lines for printing.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

printing::PrintOptions frmWorkOrders::printOptions() const {
    return printing::PrintOptionsFromSettings(app().data().settings());
}

printing::WorkOrderOptions frmWorkOrders::workOrderOptions() const {
    using Extra = printing::WorkOrderOptions::Extra;
    const WorkOrderTerms& terms = app().data().terms();
    printing::WorkOrderOptions o;
    o.ShopRepair = !associateSales();
    o.Instructions = ckInstructions->isChecked();
    // The four radios are read in a fixed order. The group lets at most one be checked, and with
    // none checked the choice stays None.
    if (optDisclaimer[Custom]->isChecked())
        o.choice = Extra::CustomDisclaimer;
    else if (optDisclaimer[Generic]->isChecked())
        o.choice = Extra::GenericDisclaimer;
    else if (optTerms[Custom]->isChecked())
        o.choice = Extra::CustomTerms;
    else if (optTerms[Generic]->isChecked())
        o.choice = Extra::GenericTerms;
    o.returnParts = returnPartsText();
    // The generic texts always come from WorkOrderTerms; the custom ones are the shared texts as
    // they stand, saved or not.
    o.GenericDisclaimer = WorkOrderTerms::genericDisclaimer();
    o.GenericTerms = WorkOrderTerms::genericTerms();
    o.CustomDisclaimer = terms.customDisclaimer;
    o.CustomTerms = terms.customTerms;
    return o;
}

// Time and price text only: the slot count is dropped, and an empty row prints as an empty row.
QList<std::array<QString, 3>> frmWorkOrders::servicesOnForm() const {
    QList<std::array<QString, 3>> rows;
    for (const ServiceRow& s : m_services)
        rows.append({s.description, s.time, s.price});
    return rows;
}

// The appointment of the key as its files hold it; the one loaded last with the services grid
// as it stands (added services not saved yet included). A record that cannot be read fails the
// document.
printing::WorkOrderData frmWorkOrders::appointmentData(const QString& key) const {
    const std::optional<AppointmentRecord> rec = ReadAppointmentFile(app().store(), key);
    if (!rec) throw PrintError("Cannot read the appointment " + key.toStdString());
    printing::WorkOrderData d;
    d.SchedDate = rec->AppointmentDate;
    d.AcctNo = rec->Customer.AcctNo;
    fillCustomer(d, rec->Customer);
    d.Comments = rec->Comments;
    // The appointment loaded last takes its services from the grid. Any other key reads its
    // services file, with times and prices made the way LoadServices makes them.
    if (key == m_appointment.ApptNo) {
        d.Services = servicesOnForm();
    } else {
        for (const ServiceLine& s : ReadServicesFile(app().store(), key))
            d.Services.append({s.Description, BuildTime(s.Slots), s.Charge.toCurrencyText()});
    }
    for (const SoldItemLine& item : ReadSoldItemsFile(app().store(), key))
        d.SoldItems.append({item.Quantity, item.Description});
    return d;
}

// The current entry's appointment (the one loaded last when no entry is current), with the
// current entry's text as its number.
printing::WorkOrderData frmWorkOrders::currentEntryData() const {
    const QListWidgetItem* current = lstWorkorders->currentItem();
    // The key is trimmed to find the record, while the number printed is the entry's text
    // untrimmed. With no current entry the number is empty.
    printing::WorkOrderData d = appointmentData(current ? entryKey(current).trimmed() : m_appointment.ApptNo);
    d.Number = current ? entryKey(current) : QString();
    return d;
}

// Without a destination yet (no dialog shown so far) the printer dialog comes first.
printing::PrintResult frmWorkOrders::printJob(const QString& document, const QString& job,
                                              const std::function<void(printing::Printout&)>& draw) {
    return printing::PrintDocument(app(), document, job, printing::PrinterDialog::WhenNeeded, printOptions(),
                                   draw);
}

QString frmWorkOrders::workOrderJob(const QString& number) {
    // The job name is trimmed, so an empty number gives just "Work Order".
    return (QStringLiteral("Work Order ") + number).trimmed();
}

bool frmWorkOrders::askReprint(const QString& printed, const QString& printedTitle, const QString& reprint,
                               const QString& reprintTitle) {
    // Returns true only when the user answers no to "printed correctly" and then yes to the
    // reprint question; a yes to the first question ends the retries.
    if (app().Ask(printed, printedTitle)) return false;
    return app().Ask(reprint, reprintTitle);
}

void frmWorkOrders::PrintWorkorders() {
    static const QString kDocument = QStringLiteral("Work Order");
    const int count = lstWorkorders->count();
    // The dialog names its file after the first work order to print.
    QString first;
    // The first ticked entry in list order; with none ticked the name is just "Work Order".
    for (int i = 0; i < count && first.isEmpty(); ++i)
        if (lstWorkorders->item(i)->checkState() == Qt::Checked)
            first = entryKey(lstWorkorders->item(i)).trimmed();
    // The dialog shows once for the whole run; cancelling it prints none of the work orders.
    if (!printing::PrinterSetup(app(), workOrderJob(first))) {
        app().MsgBox(QStringLiteral("The Work Order will not be Printed"));
        return;
    }
    const printing::WorkOrderOptions options = workOrderOptions();
    const int color = colorPrinting() ? 1 : 0;
    for (int i = 0; i < count; ++i) {
        if (lstWorkorders->item(i)->checkState() != Qt::Checked) continue;
        const QString number = entryKey(lstWorkorders->item(i)).trimmed();
        do {
            // Each ticked work order is its own job. Its data is read inside draw, so a record
            // that cannot be read fails only that job.
            const auto result = printJob(kDocument, workOrderJob(number), [&](printing::Printout& p) {
                printing::WorkOrderData d = appointmentData(number);
                d.Number = number;
                p.SetupPrinter(QStringLiteral("Portrait"), color);
                printing::PrintWorkOrder(p, d, options);
            });
            // A cancelled or failed job ends the run, and the work orders after it do not print.
            if (result != printing::PrintResult::Printed) return;
        } while (askReprint(
            QStringLiteral("Was the Work Order Printed Correctly"), QStringLiteral("Printing Confirmation"),
            QStringLiteral("Would you like to Reprint this Work Order"), QStringLiteral("Print Retry")));
    }
}

void frmWorkOrders::PrintPicklist() {
    const QListWidgetItem* current = lstWorkorders->currentItem();
    const QString job =
        (QStringLiteral("Pick List ") + (current ? entryKey(current).trimmed() : QString())).trimmed();
    if (!printing::PrinterSetup(app(), job)) {
        app().MsgBox(QStringLiteral("The Picklist will not be Printed"));
        return;
    }
    do {
        const auto result = printJob(QStringLiteral("Picklist"), job, [&](printing::Printout& p) {
            // No printer setup here: PrintPicklist sets the page up itself.
            printing::PrintPicklist(p, currentEntryData());
        });
        if (result != printing::PrintResult::Printed) return;
    } while (askReprint(QStringLiteral("Was the Picklist printed Correctly?"),
                        QStringLiteral("Print Confirmation"), QStringLiteral("Would you like to reprint it?"),
                        QStringLiteral("Reprint Confirmation")));
}

void frmWorkOrders::PrintSummaryReport() {
    const int color = colorPrinting() ? 1 : 0;
    const QListWidgetItem* current = lstWorkorders->currentItem();
    const QString job =
        (QStringLiteral("Work Order Summary ") + (current ? entryKey(current).trimmed() : QString()))
            .trimmed();
    // The summary is printed once: its result is not checked and no reprint is offered.
    printJob(QStringLiteral("Work Order Summary Report"), job, [&](printing::Printout& p) {
        const printing::WorkOrderData d = currentEntryData();
        p.SetupPrinter(QStringLiteral("Portrait"), color);
        printing::PrintSummaryReport(p, d);
    });
}

// A sample with a fixed account and number, the customer of the appointment loaded last and the
// services grid as it stands; it has no comments and no sold items.
void frmWorkOrders::PrintSample() {
    printing::WorkOrderData d;
    d.SchedDate = app().today();
    d.AcctNo = QStringLiteral("12345678");
    d.Number = QStringLiteral("WO # 12345");
    fillCustomer(d, m_appointment.Customer);
    d.Services = servicesOnForm();
    const printing::WorkOrderOptions options = workOrderOptions();
    const int color = colorPrinting() ? 1 : 0;
    printJob(QStringLiteral("Work Order"), QStringLiteral("Sample Work Order"), [&](printing::Printout& p) {
        p.SetupPrinter(QStringLiteral("Portrait"), color);
        printing::PrintWorkOrder(p, d, options);
    });
}

// The catalogue's services in order of description, regardless of case, one row each; a row
// adds the slots of the duration it shows.
void frmWorkOrders::FillAddServices() {
    // m_offered runs in step with the grid's rows, so grid row r adds m_offered[r - 1].
    m_offered.clear();
    QList<QStringList> rows;
    for (const ServiceRecord& service : app().data().catalogue().listedServices()) {
        const QString duration = catalogue::durationForSlots(service.TimeSlots);
        m_offered.append(
            {service.Description, duration, service.Charge, catalogue::slotsForDuration(duration)});
        rows.append({service.Description, duration, service.Charge});
    }
    fgAddServices->setAllRowTexts(rows);
    // The first service becomes the current row, so a right-click adds it without an earlier
    // left-click.
    if (!m_offered.isEmpty()) fgAddServices->setRow(1);
}

void frmWorkOrders::SelectCustomDisclaimer() {
    // Called by frmTerms when it finds a custom disclaimer at load; the exclusive group unchecks
    // the other three choices.
    optDisclaimer[Custom]->setChecked(true);
}
