/*
 * The customer selection form builds its controls in code, reads one customer at a time by record
 * number from the customer file through m_files, shows the record in the boxes and writes it back
 * together with its contract and cycle records. CurrentRecord and RecordCount are record numbers
 * counted from 1, and the shared CustRec in the app data holds the customer as last loaded or
 * saved. ContractRec and CycleRec belong to the record named by m_contractFor, and 0 there means
 * they belong to no record. Form_Load fills the fixed lists once, and each Form_Activate resets
 * the contract state, loads the headings, the account list and the current customer. Navigating,
 * searching and leaving the form all save first and go on only when SaveOK is set. Data errors are
 * caught by guarded and shown to the user.
 */
#include "customers/forms/frmNewCustomer.h"
#include "dialer/frmDialer.h"
#include "platform/Captions.h"
#include "platform/TabOrder.h"
#include "state/DataFolder.h"
#include "state/MainMenu.h"

#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/Formats.h"
#include "core/SeqFile.h"
#include "customers/AccountNumber.h"
#include "customers/AuxData.h"
#include "customers/CustomerFiles.h"
#include "customers/CustomerLists.h"
#include "customers/forms/frmContract.h"
#include "platform/App.h"
#include "platform/Captions.h"
#include "platform/FlexGrid.h"
#include "platform/FollowServiceAreas.h"
#include "platform/KeyFilter.h"
#include "platform/LayoutStore.h"
#include "platform/PanelColumn.h"
#include "platform/PictureBox.h"
#include "platform/TypingLimit.h"
#include "scheduling/forms/frmCreate.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
using Box = CustomerEntry::Box;
// The box numbers that have a line edit, in the order the boxes are read and written. Every loop
// over txtCustomer goes through this list rather than a plain range, because the caption table
// below has an unused slot at index 4.
constexpr int kBoxes[] = {Box::AcctNo, Box::Name,  Box::Address1, Box::Address2, Box::Postal, Box::Telephone,
                          Box::Email,  Box::First, Box::Initial,  Box::Last,     Box::Cell};
// The account type is kept as the type label's text. SetAccountType treats only an exact match of
// kBusiness as a business, so any other stored type shows as an individual.
const QString kBusiness = QStringLiteral("Business");
const QString kIndividual = QStringLiteral("Individual");
// The two captions of the menu entry that shows or hides the complete list, with its access key.
const QString kViewCustomerList = QStringLiteral("&View Customer List");
const QString kCloseCustomerList = QStringLiteral("&Close Customer List");
// The heading boxes' own tooltip.
const QString kHeadingTip = QStringLiteral("Applies to All Accounts");
// The characters of a heading its box widens for; a longer heading shows whole as its tooltip.
constexpr int kHeadingChars = 19;
// The found customers' rows in sight at the least: the rows a wheel notch moves.
constexpr int kLeastFoundRows = 10;
} // namespace

// The form owns m_files from here until the destructor. USAStyle is read now and is read again
// whenever the settings change.
frmNewCustomer::frmNewCustomer(App& app) : Form(app, QStringLiteral("frmNewCustomer")) {
    setWindowTitle(QStringLiteral("Customer Selection"));
    setLayoutKeys({LayoutStore::kInvoicer, LayoutStore::kAppointment, LayoutStore::kAppointment});
    // Created before buildControls and deleted in the destructor; every file access on the form
    // goes through it.
    m_files = new CustomerFiles(app.store());
    // The address style follows the settings.
    USAStyle = app.data().settings().usaStyle();
    connect(&app.data().settings(), &Settings::changed, this,
            [this] { USAStyle = this->app().data().settings().usaStyle(); });
    buildControls();
    // Names for assistive technology where no caption or label beside a control gives one.
    cboCity->setAccessibleName(QStringLiteral("City"));
    cboStates->setAccessibleName(QStringLiteral("State"));
    cboAssignments->setAccessibleName(QStringLiteral("Point of Service"));
    txtAdd3->setAccessibleName(QStringLiteral("Address 3"));
    txtAdd4->setAccessibleName(QStringLiteral("Address 4"));
    txtSearchfor->setAccessibleName(QStringLiteral("Enter Search Data"));
    fgCustomersFound->setAccessibleName(QStringLiteral("Customers Found"));
    cmdNav[customerlists::FirstButton]->setAccessibleName(QStringLiteral("First Customer"));
    cmdNav[customerlists::PreviousButton]->setAccessibleName(QStringLiteral("Previous Customer"));
    cmdNav[customerlists::NextButton]->setAccessibleName(QStringLiteral("Next Customer"));
    cmdNav[customerlists::LastButton]->setAccessibleName(QStringLiteral("Last Customer"));
    cmdNav[customerlists::QuarterButton]->setAccessibleName(QStringLiteral("Position 25% of File"));
    cmdNav[customerlists::HalfButton]->setAccessibleName(QStringLiteral("Position 50% of File"));
    cmdNav[customerlists::ThreeQuartersButton]->setAccessibleName(QStringLiteral("Position 75% of File"));
    for (int i = 0; i < 6; ++i)
        txtHeading[i]->setAccessibleName(QStringLiteral("Heading of Data Box %1").arg(i + 1));
    for (int i = 0; i < 6; ++i)
        txtAux[i]->setAccessibleName(QStringLiteral("Data Box %1").arg(i + 1));
    // The app's current assignment starts at the combo's index and is then kept equal to it on
    // every change, so the point of service picked here is the one held in the app data.
    FollowServiceAreas(app, cboAssignments);
    app.data().CurrentAssignment() = cboAssignments->currentIndex();
    connect(cboAssignments, &QComboBox::currentIndexChanged, this,
            [this](int index) { this->app().data().CurrentAssignment() = index; });
}

// m_files is not parented to the form, so it is released here by hand.
frmNewCustomer::~frmNewCustomer() {
    delete m_files;
}

// Runs fn and turns a DataError into the app's file-error message, so the caller carries on after
// the failure. Code after a guarded call runs whether or not fn finished, and any other exception
// still propagates.
template <class Fn> void frmNewCustomer::guarded(Fn fn) {
    try {
        fn();
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
}

// Order matters here. The menu bar must exist before buildMenus. The customer's boxes and their
// labels must exist before the address frames use the postal box. The aux buttons must exist
// before buildBig takes three of them.
void frmNewCustomer::buildControls() {
    auto* root = new QVBoxLayout(this);
    menuBar = named(new QMenuBar(this), QStringLiteral("menuBar"));
    root->setMenuBar(menuBar);
    // The menus' actions are added to menuBar, so menuBar has to be set first.
    buildMenus();
    // The customer's boxes, and beside them the navigation, finding and leaving.
    auto* top = new QHBoxLayout;
    root->addLayout(top);
    // The boxes get three parts of the width and the navigation column two.
    top->addLayout(buildCustomerBoxes(), 3);
    top->addLayout(buildNavigation(), 2);
    // The frames beneath the boxes, in a column that scrolls when a screen is too low for them.
    auto* column = new PanelColumn(this);
    root->addWidget(column);
    QVBoxLayout* panels = column->panels();
    panels->addWidget(buildSearch());
    panels->addWidget(buildCustomersFound());
    QGroupBox* aux = buildAux();
    // Beneath the customer's boxes a screen 768 px high holds the search, or what it found, or
    // the data screen, not two of them: while the search or what it found shows, the data
    // screen gives way to it, and comes back as it was when they go.
    m_auxPlace = new QWidget(this);
    auto* auxPlace = new QVBoxLayout(m_auxPlace);
    auxPlace->setContentsMargins(0, 0, 0, 0);
    auxPlace->addWidget(aux);
    panels->addWidget(m_auxPlace);
    // The data screen names the account as the name boxes show it.
    for (int i : {Box::Name, Box::First, Box::Last})
        connect(txtCustomer[i], &QLineEdit::textChanged, this, &frmNewCustomer::ShowAccountName);
    connect(cboTitle, &QComboBox::editTextChanged, this, &frmNewCustomer::ShowAccountName);
    // Tab order follows the finished layout, so this call has to come after every control has been
    // placed.
    SetTabOrderFromLayout(this);
}

// The menu "Customer Routines" and the found customers' pop-up menu.
void frmNewCustomer::buildMenus() {
    mnuCust = named(menuBar->addMenu(QStringLiteral("&Customer Routines")), QStringLiteral("mnuCust"));
    mnuAdd = named(mnuCust->addAction(QStringLiteral("&Add New")), QStringLiteral("mnuAdd"));
    mnuDelete = named(mnuCust->addAction(QStringLiteral("&Delete Current")), QStringLiteral("mnuDelete"));
    // The one action shows and hides the complete list, and mnuPrint_Click swaps its caption
    // between the two strings.
    mnuPrint = named(mnuCust->addAction(kViewCustomerList), QStringLiteral("mnuPrint"));
    mnuAux = named(mnuCust->addAction(QStringLiteral("&Toggle Data Screen")), QStringLiteral("mnuAux"));
    // The pop-up is not on the menu bar; fgCustomersFound_PopUp opens it over the grid.
    mnupopup = named(new QMenu(this), QStringLiteral("mnupopup"));
    mnuSelect = named(mnupopup->addAction(QStringLiteral("&Load Customer")), QStringLiteral("mnuSelect"));
    // The menu entry and the Add New button share one handler, so both start a new customer the
    // same way.
    connect(mnuAdd, &QAction::triggered, this, &frmNewCustomer::cmdNew_Click);
    connect(mnuDelete, &QAction::triggered, this, &frmNewCustomer::mnuDelete_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmNewCustomer::mnuPrint_Click);
    connect(mnuAux, &QAction::triggered, this, &frmNewCustomer::mnuAux_Click);
    connect(mnuSelect, &QAction::triggered, this, &frmNewCustomer::mnuSelect_Click);
}

// The customer's boxes, with the address frames, the point of service and the dial picture.
QGridLayout* frmNewCustomer::buildCustomerBoxes() {
    auto* boxes = new QGridLayout;
    // The boxes close together: the data screen beneath them has the window's height left.
    boxes->setVerticalSpacing(2);
    // Indexed by box number, not by place on screen; slot 4 has no box and no caption.
    const std::array<const char*, 12> captions{"Account No", "Name",   "Address1",  "Address2",
                                               "",           "Postal", "Telephone", "Email",
                                               "First Name", "MI",     "Last Name", "Cell"};
    // For each box: a typing limit per box, the quote filter, and the form's event filter, which
    // sends focus changes to txtCustomer_GotFocus and txtCustomer_LostFocus.
    for (int i : kBoxes) {
        txtCustomer[i] = named(new QLineEdit(this), controlName(QStringLiteral("txtCustomer"), i));
        m_boxLabel[i] = new QLabel(QString::fromLatin1(captions[i]), this);
        m_boxLabel[i]->setBuddy(txtCustomer[i]);
        new TypingLimit(txtCustomer[i], customerentry::typingLimit(i));
        KeyFilter::install(app(), KeyFilter::Kind::Quote, txtCustomer[i]);
        // The account number and telephone boxes also get the file-name key filter; the account
        // number names the account's aux data files.
        if (i == Box::AcctNo || i == Box::Telephone)
            KeyFilter::install(app(), KeyFilter::Kind::FileName, txtCustomer[i]);
        txtCustomer[i]->installEventFilter(this);
    }
    // The grid row shared by addRow and the two address frames below, each of which takes a whole
    // row.
    int row = 0;
    // A row of the label and its box, with a second box and its label beside them where given.
    auto addRow = [&](QWidget* label, QWidget* field, QWidget* besideLabel = nullptr,
                      QWidget* beside = nullptr) {
        if (label) boxes->addWidget(label, row, 0);
        boxes->addWidget(field, row, 1);
        if (beside) {
            auto* pair = new QHBoxLayout;
            pair->addWidget(besideLabel);
            pair->addWidget(beside, 1);
            boxes->addLayout(pair, row, 2);
        }
        ++row;
    };
    // Its text is the form's record of the account type: entry() reads it, and SetAccountType and
    // cmdAcctType_Click set and toggle it.
    lbLType = named(new QLabel(kBusiness, this), QStringLiteral("lbLType"));
    cmdAcctType = named(new QPushButton(QStringLiteral("Toggle Type"), this), QStringLiteral("cmdAcctType"));
    connect(cmdAcctType, &QPushButton::clicked, this, &frmNewCustomer::cmdAcctType_Click);
    addRow(m_boxLabel[Box::AcctNo], txtCustomer[Box::AcctNo]);
    cboTitle = named(new QComboBox(this), QStringLiteral("cboTitle"));
    cboTitle->setEditable(true);
    cboTitle->setInsertPolicy(QComboBox::NoInsert);
    m_titleLabel = new QLabel(QStringLiteral("Title"), this);
    m_titleLabel->setBuddy(cboTitle);
    // An individual's title beside the account type, and the middle initial beside the first
    // name: the customer's boxes leave the window's height to the data screen beneath them.
    addRow(cmdAcctType, lbLType, m_titleLabel, cboTitle);
    // The name list used by the alphabetical find. It is hidden until that button shows it. Typed
    // text never adds an entry, and Qt's completer is off because cboAccounts_Change does its own
    // type-ahead.
    cboAccounts = named(new QComboBox(this), QStringLiteral("cboAccounts"));
    cboAccounts->setEditable(true);
    cboAccounts->setInsertPolicy(QComboBox::NoInsert);
    cboAccounts->setCompleter(nullptr);
    cboAccounts->setMaxVisibleItems(20);
    cboAccounts->hide();
    // The combo and its line edit are both filtered: key presses mark deletions for the
    // type-ahead, and leaving the line edit loads an exact match.
    cboAccounts->installEventFilter(this);
    cboAccounts->lineEdit()->installEventFilter(this);
    connect(cboAccounts->lineEdit(), &QLineEdit::textChanged, this, [this] { cboAccounts_Change(); });
    connect(cboAccounts, &QComboBox::activated, this, &frmNewCustomer::cboAccounts_Click);
    // No label: the list sits in its own row over the name box, which is hidden while the list
    // shows.
    addRow(nullptr, cboAccounts);
    addRow(m_boxLabel[Box::Name], txtCustomer[Box::Name]);
    addRow(m_boxLabel[Box::First], txtCustomer[Box::First], m_boxLabel[Box::Initial],
           txtCustomer[Box::Initial]);
    for (int i : {Box::Last, Box::Address1, Box::Address2})
        addRow(m_boxLabel[i], txtCustomer[i]);

    // Both address frames take a row; Form_Activate shows only the one that matches USAStyle.
    boxes->addWidget(buildUSAddress(), row++, 0, 1, 3);
    boxes->addWidget(buildIntAddress(), row++, 0, 1, 3);
    for (int i : {Box::Telephone, Box::Cell, Box::Email})
        addRow(m_boxLabel[i], txtCustomer[i]);
    cboAssignments = named(new QComboBox(this), QStringLiteral("cboAssignments"));
    auto* assignmentLabel = new QLabel(QStringLiteral("Point of Service"), this);
    // Names the box to a screen reader, which reads a closed list box by its current entry.
    assignmentLabel->setBuddy(cboAssignments);
    addRow(assignmentLabel, cboAssignments);
    // An empty label in the label column, so the dial picture lines up with the boxes.
    Image1[0] = named(new QLabel(this), controlName(QStringLiteral("Image1"), 0));
    // The dial picture: a click, or Enter or Space once Tab has reached it, calls the customer.
    auto* dial = named(new PictureBox(this), controlName(QStringLiteral("Image1"), DialPicture));
    dial->setText(QStringLiteral("\u260E"));
    dial->setToolTip(QStringLiteral("Call Account Phone or Cell"));
    dial->hide(); // shown when a modem answered at start-up
    connect(dial, &PictureBox::clicked, this, [this] { Image1_Click(DialPicture); });
    Image1[DialPicture] = dial;
    addRow(Image1[0], Image1[DialPicture]);
    return boxes;
}

// The USA address: city, state and postal code (the postal code box is one of the customer's).
QGroupBox* frmNewCustomer::buildUSAddress() {
    fraUSAddress = named(new QGroupBox(this), QStringLiteral("fraUSAddress"));
    auto* us = new QGridLayout(fraUSAddress);
    cboCity = named(new QComboBox(fraUSAddress), QStringLiteral("cboCity"));
    cboCity->setEditable(true);
    cboCity->setInsertPolicy(QComboBox::NoInsert);
    cboStates = named(new QComboBox(fraUSAddress), QStringLiteral("cboStates"));
    cboStates->setEditable(true);
    cboStates->setInsertPolicy(QComboBox::NoInsert);
    us->addWidget(new QLabel(QStringLiteral("City"), fraUSAddress), 0, 0);
    us->addWidget(cboCity, 0, 1);
    us->addWidget(cboStates, 0, 2);
    us->addWidget(m_boxLabel[Box::Postal], 1, 0);
    us->addWidget(txtCustomer[Box::Postal], 1, 1);
    return fraUSAddress;
}

// The international address: address lines 3 and 4.
QGroupBox* frmNewCustomer::buildIntAddress() {
    fraIntAddress = named(new QGroupBox(this), QStringLiteral("fraIntAddress"));
    auto* intl = new QGridLayout(fraIntAddress);
    txtAdd3 = named(new QLineEdit(fraIntAddress), QStringLiteral("txtAdd3"));
    txtAdd4 = named(new QLineEdit(fraIntAddress), QStringLiteral("txtAdd4"));
    intl->addWidget(new QLabel(QStringLiteral("Address 3"), fraIntAddress), 0, 0);
    intl->addWidget(txtAdd3, 0, 1);
    intl->addWidget(new QLabel(QStringLiteral("Address 4"), fraIntAddress), 1, 0);
    intl->addWidget(txtAdd4, 1, 1);
    return fraIntAddress;
}

// Navigation ("Navigate"), the find buttons, Add New and the buttons that leave the form.
QVBoxLayout* frmNewCustomer::buildNavigation() {
    auto* side = new QVBoxLayout;
    // The seven navigation buttons, indexed as customerlists::navTarget expects. Each click goes
    // to cmdNav_Click with the button's index.
    auto* navBox = new QGroupBox(QStringLiteral("Navigate"), this);
    auto* nav = new QGridLayout(navBox);
    const std::array<const char*, 7> navCaptions{"|<<", "<", ">", ">>|", ">", ">>>", ">>"};
    for (int i = 0; i < 7; ++i) {
        cmdNav[i] = named(new QPushButton(QString::fromLatin1(navCaptions[i]), navBox),
                          controlName(QStringLiteral("cmdNav"), i));
        connect(cmdNav[i], &QPushButton::clicked, this, [this, i] { cmdNav_Click(i); });
    }
    // Buttons 0 to 3 make the first row; the three position buttons are placed by their
    // customerlists names on the second row.
    for (int i = 0; i < 4; ++i)
        nav->addWidget(cmdNav[i], 0, i);
    nav->addWidget(new QLabel(QStringLiteral("Position"), navBox), 1, 0);
    nav->addWidget(cmdNav[customerlists::QuarterButton], 1, 1);
    nav->addWidget(cmdNav[customerlists::HalfButton], 1, 2);
    nav->addWidget(cmdNav[customerlists::ThreeQuartersButton], 1, 3);
    nav->addWidget(new QLabel(QStringLiteral("(% of File)"), navBox), 2, 0, 1, 4);
    side->addWidget(navBox);
    // Indexed by the SearchCriteria, FindInNameList, AccountList and LocateInNameList button
    // numbers that Command1_Click switches on. setNavigationEnabled touches only 0 to 2, so index
    // 3 stays usable with an empty file.
    const std::array<const char*, 4> findCaptions{
        "&Search by Criteria, such as Street Address", "&Find Account in Name List Alphbetically",
        "Select from &Account List", "&Locate Account in Name List "};
    for (int i = 0; i < 4; ++i) {
        Command1[i] = named(new QPushButton(QString::fromLatin1(findCaptions[i]), this),
                            controlName(QStringLiteral("Command1"), i));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        side->addWidget(Command1[i]);
    }
    cmdNew = named(new QPushButton(QStringLiteral("Add New Customer"), this), QStringLiteral("cmdNew"));
    connect(cmdNew, &QPushButton::clicked, this, &frmNewCustomer::cmdNew_Click);
    side->addWidget(cmdNew);
    // Each leaving button is stored under its own constant, so cmdCustomer has slots only for
    // these three.
    const std::array<std::pair<int, const char*>, 3> leave{
        {{MenuButton, "&Menu"},
         {StartRoutineButton, "Select this &Account and Start  Routine"},
         {CancelAddNewButton, "Cancel Add &New"}}};
    for (const auto& [i, caption] : leave) {
        cmdCustomer[i] = named(new QPushButton(QString::fromLatin1(caption), this),
                               controlName(QStringLiteral("cmdCustomer"), i));
        // The structured binding is copied into the capture under its own name, which a lambda
        // needs to hold it.
        connect(cmdCustomer[i], &QPushButton::clicked, this, [this, i = i] { cmdCustomer_Click(i); });
        side->addWidget(cmdCustomer[i]);
    }
    cmdCustomer[CancelAddNewButton]->setToolTip(QStringLiteral("Cancels the Current New Account"));
    // Hidden until cmdNew_Click; while it shows, newCustomerPending reports a new customer not yet
    // saved.
    cmdCustomer[CancelAddNewButton]->hide();
    side->addStretch();
    return side;
}

// The search frame "Customer Search".
QGroupBox* frmNewCustomer::buildSearch() {
    fraSearch = named(new QGroupBox(QStringLiteral("Customer Search"), this), QStringLiteral("fraSearch"));
    auto* search = new QGridLayout(fraSearch);
    // The index of each option is the search option handed to customerlists::search, laid out
    // three to a row on rows 1 to 3.
    const std::array<const char*, 9> options{
        "by Business Name",     "by Address #1", "by Address #2",
        "by City or (Addr #3)", "by State",      "by Zip Code (or Addr #4)",
        "by Telephone Number",  "by Last Name",  "by Account Number"};
    search->addWidget(new QLabel(QStringLiteral("Click the Button to Select a Search Criteria"), fraSearch),
                      0, 0, 1, 3);
    for (int i = 0; i < 9; ++i) {
        optSearch[i] = named(new QRadioButton(QString::fromLatin1(options[i]), fraSearch),
                             controlName(QStringLiteral("optSearch"), i));
        connect(optSearch[i], &QRadioButton::clicked, this, [this, i] { optSearch_Click(i); });
        search->addWidget(optSearch[i], 1 + i / 3, i % 3);
    }
    // The account number option is checked at the start, and it is also the option cmdStartSearch
    // falls back to when none is checked.
    optSearch[customerlists::ByAccountNumber]->setChecked(true);
    txtSearchfor = named(new QLineEdit(fraSearch), QStringLiteral("txtSearchfor"));
    search->addWidget(new QLabel(QStringLiteral("Enter Search Data"), fraSearch), 4, 0);
    search->addWidget(txtSearchfor, 4, 1, 1, 2);
    cmdStartSearch =
        named(new QPushButton(QStringLiteral("Search"), fraSearch), QStringLiteral("cmdStartSearch"));
    cmdClearSearch =
        named(new QPushButton(QStringLiteral("Clear"), fraSearch), QStringLiteral("cmdClearSearch"));
    cmdHideSearch =
        named(new QPushButton(QStringLiteral("Hide"), fraSearch), QStringLiteral("cmdHideSearch"));
    search->addWidget(new QLabel(QStringLiteral("Click Search"), fraSearch), 5, 0);
    search->addWidget(cmdStartSearch, 5, 1);
    search->addWidget(cmdClearSearch, 5, 2);
    search->addWidget(cmdHideSearch, 6, 2);
    connect(cmdStartSearch, &QPushButton::clicked, this, &frmNewCustomer::cmdStartSearch_Click);
    connect(cmdClearSearch, &QPushButton::clicked, this, &frmNewCustomer::cmdClearSearch_Click);
    connect(cmdHideSearch, &QPushButton::clicked, this, &frmNewCustomer::cmdHideSearch_Click);
    // Hidden at the start. The filter sees it shown and hidden, so the data screen's place can
    // give way to it.
    fraSearch->hide();
    fraSearch->installEventFilter(this);
    return fraSearch;
}

// The found customers' frame and its grid.
QGroupBox* frmNewCustomer::buildCustomersFound() {
    fraCustomersFound = named(new QGroupBox(QStringLiteral("Customers Search by Name Results"), this),
                              QStringLiteral("fraCustomersFound"));
    auto* found = new QGridLayout(fraCustomersFound);
    // Row 0 holds the headings. Column 2 holds each customer's record number, which
    // mnuSelect_Click and a single match read back as a number.
    fgCustomersFound = named(new FlexGrid(fraCustomersFound), QStringLiteral("fgCustomersFound"));
    fgCustomersFound->setToolTip(QStringLiteral("Displays all FOUND Customers"));
    fgCustomersFound->setCols(3);
    fgCustomersFound->setTextMatrix(0, 0, QStringLiteral("Customer Name"));
    fgCustomersFound->setTextMatrix(0, 1, QStringLiteral("Telephone"));
    fgCustomersFound->setTextMatrix(0, 2, QStringLiteral("Record"));
    FitGridColumns(*fgCustomersFound, 0); // the names take the room the other columns leave
    // The pop-up opens on a row chosen by a click or by Enter or Space, on the right button and
    // by the context-menu key or Shift+F10; the middle button opens it as well.
    connect(fgCustomersFound, &FlexGrid::rowChosen, this,
            [this](int row, int column) { fgCustomersFound_PopUp(ChosenCellPoint(row, column)); });
    connect(fgCustomersFound, &FlexGrid::contextRequested, this,
            [this](int, int, const QPoint& globalPos) { fgCustomersFound_PopUp(globalPos); });
    // The viewport is filtered for the middle button's release, which also opens the pop-up.
    fgCustomersFound->viewport()->installEventFilter(this);
    cmdRetry = named(new QPushButton(QStringLiteral("Hide"), fraCustomersFound), QStringLiteral("cmdRetry"));
    connect(cmdRetry, &QPushButton::clicked, this, &frmNewCustomer::cmdRetry_Click);
    found->addWidget(new QLabel(QStringLiteral("Left Click to Select a Customer"), fraCustomersFound), 0, 0);
    found->addWidget(new QLabel(QStringLiteral("Click  Load Customer"), fraCustomersFound), 0, 1);
    found->addWidget(new QLabel(QStringLiteral("Click Hide to Try Again"), fraCustomersFound), 0, 2);
    // "Hide" beside the hints, and beneath them the grid with the frame's height: ten rows at
    // the least, which a wheel notch moves, and more as the window grows.
    found->addWidget(cmdRetry, 0, 3);
    found->addWidget(fgCustomersFound, 1, 0, 1, 4);
    found->setRowStretch(1, 1);
    // For example, with a frame of 1 px, a heading of 25 px and rows of 30 px, the grid keeps at
    // least 2 + 25 + 300 = 327 px.
    fgCustomersFound->setMinimumHeight(
        2 * fgCustomersFound->frameWidth() + fgCustomersFound->horizontalHeader()->sizeHint().height() +
        kLeastFoundRows * fgCustomersFound->verticalHeader()->defaultSectionSize());
    fraCustomersFound->hide();
    fraCustomersFound->installEventFilter(this);
    return fraCustomersFound;
}

// The auxiliary data screen, with the larger data screen in the place of its six boxes.
QGroupBox* frmNewCustomer::buildAux() {
    fraAux = named(new QGroupBox(this), QStringLiteral("fraAux"));
    auto* aux = new QGridLayout(fraAux);
    aux->addWidget(
        new QLabel(QStringLiteral("Use this screen to store data about each Customer Account"), fraAux), 0, 0,
        1, 6);
    lblAccount = named(new QLabel(fraAux), QStringLiteral("lblAccount"));
    // The account heading is built from typed names, so it must not be read as markup.
    lblAccount->setTextFormat(Qt::PlainText); // a name shows as typed, "<" and all
    aux->addWidget(lblAccount, 0, 6, 1, 6);
    // The six side by side, each under its heading: the screen's width holds them, where its
    // height would not hold two rows of them beneath the customer's boxes. The big editor takes
    // their place while it is open.
    m_auxBoxes = new QWidget(fraAux);
    auto* sixBoxes = new QGridLayout(m_auxBoxes);
    sixBoxes->setContentsMargins(0, 0, 0, 0);
    aux->addWidget(m_auxBoxes, 1, 0, 1, 12);
    // Each heading starts as "Heading #n" until LoadAuxHeadings puts the saved headings over it.
    for (int i = 0; i < 6; ++i) {
        txtHeading[i] = named(new QLineEdit(QStringLiteral("Heading #%1").arg(i + 1), m_auxBoxes),
                              controlName(QStringLiteral("txtHeading"), i));
        txtHeading[i]->setToolTip(kHeadingTip);
        txtHeading[i]->installEventFilter(this);
        // Each edit of a heading re-fits its box and tooltip; eventFilter does the same when the
        // box is resized.
        connect(txtHeading[i], &QLineEdit::textChanged, this, [this, i] { ShowHeadingWhole(i); });
        txtAux[i] = named(new QPlainTextEdit(m_auxBoxes), controlName(QStringLiteral("txtAux"), i));
        txtAux[i]->setToolTip(QStringLiteral("Dbl Click to show in Big Window"));
        txtAux[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab leaves the box, as it leaves every other; line breaks are the box's only layout.
        txtAux[i]->setTabChangesFocus(true);
        // Double clicks land on the viewport, while F2 reaches the editor itself, so both are
        // filtered.
        txtAux[i]->viewport()->installEventFilter(this);
        txtAux[i]->installEventFilter(this); // F2 opens the larger data screen, as a double click does
        lblClear[i] = named(new QLabel(QStringLiteral("<Clear"), m_auxBoxes),
                            controlName(QStringLiteral("lblClear"), i));
        lblClear[i]->setToolTip(QStringLiteral("Clears the Aux Data Box"));
        // The label works as a button: the filter clears its box on a mouse press.
        lblClear[i]->installEventFilter(this);
        // Each heading has its column's width; its "<Clear" goes beneath the box.
        sixBoxes->addWidget(txtHeading[i], 0, i);
        sixBoxes->addWidget(txtAux[i], 1, i);
        sixBoxes->addWidget(lblClear[i], 2, i, Qt::AlignRight);
        sixBoxes->setColumnStretch(i, 1);
    }
    // While checked, LoadAuxData leaves the boxes as they are on a load, so the next account saved
    // from this screen gets the same text.
    ckSaveAux = named(new QCheckBox(QStringLiteral("RETAIN Aux Data between Accounts"), fraAux),
                      QStringLiteral("ckSaveAux"));
    ckSaveAux->setToolTip(
        QStringLiteral("The data for one account is not cleared when the next account is loaded"));
    aux->addWidget(ckSaveAux, 2, 0, 1, 4);
    // Every aux button goes to cmdSaveAux_Click with its constant. The three numbered from
    // HideBigButton to ReloadBigButton belong to the larger screen and are left out of this row.
    const std::array<std::pair<int, const char*>, 8> auxButtons{
        {{SaveHeadingsButton, "Save &Headings"},
         {CloseAuxButton, "Close Screen"},
         {ReloadAuxButton, "Reload Aux Data"},
         {NextAccountButton, "&Show Next Account"},
         {PreviousAccountButton, "Show &Previous Account"},
         {HideBigButton, "Hi&de"},
         {ClearBigButton, "Clear"},
         {ReloadBigButton, "Oops, Reload"}}};
    auto* auxRow = new QHBoxLayout;
    for (const auto& [i, caption] : auxButtons) {
        // Made without a parent: the row's layout or buildBig gives each button its place.
        cmdSaveAux[i] = named(new QPushButton(QString::fromLatin1(caption)),
                              controlName(QStringLiteral("cmdSaveAux"), i));
        connect(cmdSaveAux[i], &QPushButton::clicked, this, [this, i = i] { cmdSaveAux_Click(i); });
        if (i < HideBigButton || i > ReloadBigButton) auxRow->addWidget(cmdSaveAux[i]);
    }
    aux->addLayout(auxRow, 2, 4, 1, 8);
    const QStringList instructions{
        QStringLiteral("Headings apply to all Accounts"),
        QStringLiteral("You can create six different Headings"),
        QStringLiteral("(Double Click any Data Box for Larger Data Screen)"),
        QStringLiteral("(place the cursor over the Heading and Dbl-click to Clear)"),
        QStringLiteral("Enter New Heading, click"),
        QStringLiteral("Save Headings"),
        QStringLiteral("when All Headings are completed"),
        QStringLiteral("Data is SAVED when clicking "),
        QStringLiteral("Show Next"),
        QStringLiteral("Show Previous"),
        QStringLiteral("Close Screen"),
        QStringLiteral("Enter unique data in each box for each account."),
        QStringLiteral(
            "If data in all text boxes will be the same in many accounts, click RETAIN to load the same "
            "data to the next account selected")};
    // The fragments read as one paragraph once joined with spaces and wrapped.
    auto* help = new QLabel(instructions.join(QLatin1Char(' ')), fraAux);
    help->setWordWrap(true);
    aux->addWidget(help, 3, 0, 1, 12);
    // The larger screen shares the six boxes' grid cell; eventFilter hides the six while it is
    // shown.
    aux->addWidget(buildBig(), 1, 0, 1, 12);
    // The data screen stays hidden until the menu toggles it.
    fraAux->hide();
    return fraAux;
}

// The larger data screen: one box, its caption and its three buttons.
QGroupBox* frmNewCustomer::buildBig() {
    // m_bigBox names the aux box whose text this screen is editing.
    fraBig = named(new QGroupBox(fraAux), QStringLiteral("fraBig"));
    auto* big = new QGridLayout(fraBig);
    lblEditing = named(new QLabel(fraBig), QStringLiteral("lblEditing"));
    lblEditing->setTextFormat(Qt::PlainText);
    txtBig = named(new QPlainTextEdit(fraBig), QStringLiteral("txtBig"));
    txtBig->setTabChangesFocus(true);
    big->addWidget(lblEditing, 0, 0, 1, 3);
    big->addWidget(txtBig, 1, 0, 1, 3);
    // Takes the three larger-screen buttons made in buildAux and sets them in columns 0 to 2
    // beneath the editor.
    for (int i = HideBigButton; i <= ReloadBigButton; ++i) {
        cmdSaveAux[i]->setParent(fraBig);
        big->addWidget(cmdSaveAux[i], 2, i - HideBigButton);
    }
    fraBig->hide();
    fraBig->installEventFilter(this);
    return fraBig;
}

// ---- Loading and activation -------------------------------------------------------------

void frmNewCustomer::Form_Load() {
    // Only here is the record set to 1; each activation keeps the record shown last, as long as it
    // is still in the file.
    CurrentRecord = 1;
    cboTitle->clear();
    cboTitle->addItems({QStringLiteral("Mr/Mrs"), QStringLiteral("Mr."), QStringLiteral("Mrs"),
                        QStringLiteral("Ms"), QStringLiteral("Miss")});
    // A missing states file leaves the list as it was. Reading stops after 50 entries, at the end
    // of the file, or at the first entry with no text.
    guarded([&] {
        const QString states = QStringLiteral("/StatesList.txt");
        if (!app().store().DataFileExists(states)) return;
        cboStates->clear();
        SeqReader r(app().store().read(states));
        for (int i = 0; i < 50 && !r.atEnd(); ++i) {
            const auto s = r.text();
            if (!s) break;
            cboStates->addItem(*s);
        }
    });
}

// Runs on every return to the form. It resets the contract state, reloads the headings, sets the
// title from the menu mode, applies the address style, and then loads the customer or starts the
// first one.
void frmNewCustomer::Form_Activate() {
    // Hooked here and unhooked in Form_Deactivate, so the wheel works on the grid only while the
    // form is active.
    HookGridWheel(this, fgCustomersFound);
    Image1[DialPicture]->setVisible(app().data().settings().phone().modemFound());
    // Records left from the last visit must not be written to whichever customer is loaded next.
    ResetContractCycleRecords();
    guarded([&] { LoadAuxHeadings(); });
    switch (app().data().shared().MenuMode) {
    case mainmenu::kCreateContract:
        setWindowTitle(QStringLiteral("Creating a Contract"));
        break;
    case mainmenu::kCreateAppointment:
        setWindowTitle(QStringLiteral("Creating an Appointment"));
        break;
    case mainmenu::kAccounts:
        setWindowTitle(QStringLiteral("Managing Accounts"));
        break;
    default:
        break;
    }
    // The label is set to Business and then toggled, so each activation starts with the
    // individual's boxes; LoadCustomer then applies the stored type.
    lbLType->setText(kBusiness);
    cmdAcctType_Click();
    USAStyle = app().data().settings().usaStyle();
    fraUSAddress->setVisible(USAStyle);
    fraIntAddress->setVisible(!USAStyle);
    // Leaves the cell box and the state and title as they were; LoadCustomer or
    // ClearForNewCustomer sets them next.
    ClearCustomerFields();
    guarded([&] {
        if (m_files->exists()) {
            setNavigationEnabled(true);
            RecordCount = m_files->count();
            // The file may have shrunk since the last visit: a save past its end would leave a hole.
            if (CurrentRecord < 1 || CurrentRecord > RecordCount) CurrentRecord = 1;
            LoadAccountList();
            // A missing contract or cycle file is rebuilt to the current record count before the
            // first customer's records are read.
            if (!app().store().DataFileExists(ContractInfoRecord::kFile)) BuildContractInfo(RecordCount);
            if (!app().store().DataFileExists(CycleInfoRecord::kFile)) BuildCycleInfo(RecordCount);
            LoadCustomer();
        } else {
            setNavigationEnabled(false);
            // The first customer is record 1, whatever was shown before the file went.
            RecordCount = 0;
            CurrentRecord = 1;
            app().MsgBox(QStringLiteral("Your Customer File is Empty\nCreate your First Customer Now"),
                         QStringLiteral("Create Customers"));
            mnuDelete->setEnabled(false);
            ClearForNewCustomer();
        }
    });
    txtCustomer[Box::AcctNo]->setFocus();
}

void frmNewCustomer::Form_Deactivate() {
    UnhookGridWheel();
}

// ---- Contract and cycle records ---------------------------------------------------------

void frmNewCustomer::BuildContractInfo(qint64 count) {
    // A fresh record dated today is what buildContractInfo gets; a false result means the customer
    // file it builds from is missing.
    ContractInfoRecord fresh;
    fresh.reset(app().today());
    if (!m_files->buildContractInfo(count, fresh))
        app().MsgBox(
            QStringLiteral("Your Customer Information File is missing\nThe Contract File can not be rebuilt"),
            QStringLiteral("No Customer File Found"));
}

// Works like BuildContractInfo, but the fresh cycle record carries no date.
void frmNewCustomer::BuildCycleInfo(qint64 count) {
    CycleInfoRecord fresh;
    fresh.reset();
    if (!m_files->buildCycleInfo(count, fresh))
        app().MsgBox(
            QStringLiteral("Your Customer Information File is missing\nThe Cycle File can not be rebuilt"),
            QStringLiteral("No Customer File Found"));
}

// m_contractFor 0 matches no record, since records start at 1, so the next save keeps any
// customer's stored contract and cycle records.
void frmNewCustomer::ResetContractCycleRecords() {
    ContractRec.reset(app().today());
    CycleRec.reset();
    m_contractFor = 0;
}

// A record that cannot be read becomes a fresh one dated today. Either way the records are marked
// as belonging to CurrentRecord.
void frmNewCustomer::LoadContractRecord() {
    if (const auto rec = m_files->readContract(CurrentRecord)) {
        ContractRec = *rec;
    } else {
        ContractRec = ContractInfoRecord();
        ContractRec.reset(app().today());
    }
    m_contractFor = CurrentRecord;
}

// Sets the same m_contractFor as LoadContractRecord, so one marker covers both records.
void frmNewCustomer::LoadCycleRecord() {
    if (const auto rec = m_files->readCycle(CurrentRecord)) {
        CycleRec = *rec;
    } else {
        CycleRec.reset();
    }
    m_contractFor = CurrentRecord;
}

// Writes only when the values belong to this record or the record has none stored. For example,
// after a reset m_contractFor is 0, and if record 5 has a contract, saving record 5 leaves that
// contract as it is.
void frmNewCustomer::SaveContractRecord(DataChange& change) {
    // A customer's own record is never overwritten by the values of a new one.
    if (m_contractFor != CurrentRecord && m_files->readContract(CurrentRecord)) return;
    ContractInfoRecord filler;
    filler.reset(app().today());
    m_files->writeContract(change, CurrentRecord, ContractRec, filler);
}

// Follows the same rule as SaveContractRecord, using the same m_contractFor.
void frmNewCustomer::SaveCycleRecord(DataChange& change) {
    if (m_contractFor != CurrentRecord && m_files->readCycle(CurrentRecord)) return;
    CycleInfoRecord filler;
    filler.reset();
    m_files->writeCycle(change, CurrentRecord, CycleRec, filler);
}

// ---- Lists ------------------------------------------------------------------------------

namespace {
// The account list as the combo box shows it: the names, each with its record number, held in
// two flat lists (tens of thousands of accounts make no object per entry).
class AccountListModel final : public QAbstractListModel {
  public:
    // The lists come in by value and are moved in, so the model keeps its own copies.
    AccountListModel(QStringList names, QList<qint64> records, QObject* parent)
        : QAbstractListModel(parent), m_names(std::move(names)), m_records(std::move(records)) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat list: only the invisible root has rows.
        return parent.isValid() ? 0 : int(m_names.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Rows past the lists' end give no data. The name answers both display and edit roles, so
        // the combo's edit text shows it. UserRole gives the record number that cboAccounts_Click
        // loads.
        if (!index.isValid() || index.row() >= m_names.size()) return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole) return m_names[index.row()];
        if (role == Qt::UserRole) return m_records[index.row()];
        return {};
    }

  private:
    QStringList m_names;
    QList<qint64> m_records;
};
} // namespace

// m_fillingAccounts keeps cboAccounts_Change from type-ahead while the model is swapped and the
// edit text cleared.
void frmNewCustomer::fillAccountList(const QStringList& names, const QList<qint64>& records) {
    m_fillingAccounts = true;
    cboAccounts->setModel(
        new AccountListModel(names, records, cboAccounts)); // the combo box deletes its old model
    // Nothing is selected and the edit is empty, so a new list never opens on a customer by
    // itself.
    cboAccounts->setCurrentIndex(-1);
    cboAccounts->setEditText(QString());
    m_fillingAccounts = false;
}

void frmNewCustomer::LoadAccountList() {
    const QByteArray file = m_files->readBytes();
    // Only records that are both counted and in the file are listed. While a new customer is
    // pending, RecordCount is one past the file: for example 41 against 40 lists 40.
    const auto list = customerlists::buildAccountList(file, std::min<qint64>(RecordCount, m_files->count()));
    QStringList names;
    QList<qint64> records;
    names.reserve(list.accounts.size());
    records.reserve(list.accounts.size());
    for (const auto& a : list.accounts) {
        names << a.name;
        records << a.record;
    }
    fillAccountList(names, records);
    // The city shown stays: rebuilding the list must not empty the customer's city.
    const QString shownCity = cboCity->currentText();
    cboCity->clear();
    cboCity->addItems(list.cities);
    cboCity->setCurrentIndex(-1);
    cboCity->setEditText(shownCity);
}

// Adds the city only when no entry matches it after trimming. The caller passes it trimmed.
void frmNewCustomer::AddCityToList(const QString& city) {
    for (int i = 0; i < cboCity->count(); ++i)
        if (cboCity->itemText(i).trimmed() == city) return;
    // Adding an item can change the combo's current item, as when the list was empty, so the shown
    // text is put back.
    const QString shown = cboCity->currentText();
    cboCity->addItem(city);
    cboCity->setEditText(shown);
}

// ---- The customer shown -----------------------------------------------------------------

CustomerEntry frmNewCustomer::entry() const {
    // Takes the account type from the label, not from a box.
    CustomerEntry e;
    for (int i : kBoxes)
        e.box[i] = txtCustomer[i]->text();
    e.city = cboCity->currentText();
    e.state = cboStates->currentText();
    e.title = cboTitle->currentText();
    e.add3 = txtAdd3->text();
    e.add4 = txtAdd4->text();
    e.type = lbLType->text();
    return e;
}

// A state or title not in its list gets index -1 and still shows as typed. The type is not set
// here; SetAccountType does that.
void frmNewCustomer::showEntry(const CustomerEntry& e) {
    for (int i : kBoxes)
        txtCustomer[i]->setText(e.box[i]);
    cboCity->setEditText(e.city);
    cboStates->setCurrentIndex(cboStates->findText(e.state));
    cboStates->setEditText(e.state);
    cboTitle->setCurrentIndex(cboTitle->findText(e.title));
    cboTitle->setEditText(e.title);
    txtAdd3->setText(e.add3);
    txtAdd4->setText(e.add4);
}

void frmNewCustomer::ClearCustomerFields() {
    for (int i : kBoxes)
        if (i != Box::Cell) txtCustomer[i]->clear();
    cboCity->setEditText(QString());
    txtAdd3->clear();
    txtAdd4->clear();
}

// Unlike ClearCustomerFields this also clears the cell box, and it starts the city at the
// business's own city.
void frmNewCustomer::ClearForNewCustomer() {
    cboCity->setEditText(app().data().settings().business().items[BusinessData::City]);
    for (int i : kBoxes)
        txtCustomer[i]->clear();
    txtAdd3->clear();
    txtAdd4->clear();
    txtCustomer[Box::AcctNo]->setFocus();
}

void frmNewCustomer::setBoxVisible(int item, bool visible) {
    txtCustomer[item]->setVisible(visible);
    m_boxLabel[item]->setVisible(visible);
}

// The current customer's name comes from the shared record, not from the boxes, so it is the name
// last loaded or saved. A business shows box 1 (the name), and an individual shows boxes 8 to 10
// and the title.
void frmNewCustomer::SetAccountType(const QString& type) {
    const CustomerRecord& rec = app().data().CustRec();
    const bool business = type == kBusiness;
    QString& CurrentCustomer = app().data().CurrentCustomer();
    CurrentCustomer = business ? rec.AcctName.trimmed() : rec.fullName();
    setBoxVisible(1, business);
    for (int i : {8, 9, 10})
        setBoxVisible(i, !business);
    cboTitle->setVisible(!business);
    m_titleLabel->setVisible(!business);
    lbLType->setText(business ? kBusiness : kIndividual);
    fraAux->setTitle(asCaption(QStringLiteral("Data for ") + CurrentCustomer));
    ShowAccountName();
}

// Individual becomes Business; any other label text becomes Individual.
void frmNewCustomer::cmdAcctType_Click() {
    SetAccountType(lbLType->text() == kIndividual ? kBusiness : kIndividual);
}

// Does nothing for a record outside 1 to RecordCount. LoadAuxData reads the account number box, so
// it has to follow showEntry. The contract and cycle loads last mark their records as this
// customer's.
void frmNewCustomer::LoadCustomer() {
    if (CurrentRecord < 1 || CurrentRecord > RecordCount) return;
    ClearCustomerFields();
    fraSearch->hide();
    fraCustomersFound->hide();
    CustomerRecord& rec = app().data().CustRec();
    rec = m_files->read(CurrentRecord);
    lbLType->setText(rec.AcctType.trimmed());
    SetAccountType(rec.AcctType.trimmed());
    showEntry(customerentry::fromRecord(rec));
    // A stored point of service past the list's end is reset to 0 in the shared record as well.
    // For example, entry 7 with five entries becomes 0. A negative one shows entry 0 but stays as
    // stored.
    if (rec.Assignment > cboAssignments->count() - 1) rec.Assignment = 0;
    if (cboAssignments->count() > 0)
        cboAssignments->setCurrentIndex(rec.Assignment >= 0 ? rec.Assignment : 0);
    // A customer with no account number puts the cursor there; otherwise Start Routine has the
    // focus, ready for Enter.
    if (txtCustomer[Box::AcctNo]->text().isEmpty())
        txtCustomer[Box::AcctNo]->setFocus();
    else
        cmdCustomer[StartRoutineButton]->setFocus();
    // An individual has no name box of its own, so the full name is built from the record's parts.
    if (txtCustomer[Box::Name]->text().isEmpty())
        txtCustomer[Box::Name]->setText(BuildFullName(rec.Title, rec.FirstName, rec.MI, rec.LastName));
    LoadAuxData();
    LoadContractRecord();
    LoadCycleRecord();
}

// ---- Saving, adding and deleting --------------------------------------------------------

void frmNewCustomer::SaveCustomer() {
    // Callers read SaveOK after the call and go on only when it is set.
    SaveOK = true;
    try {
        // A number is checked against the other customers only when it is new or changed from
        // the record as loaded: a file may already hold two customers with one number.
        const bool stored = CurrentRecord >= 1 && CurrentRecord <= m_files->count();
        const QString loadedNumber = app().data().CustRec().AcctNo.trimmed();
        const auto check =
            customerentry::checkSave(entry(), app().data().CustRec(), [&](const QString& number) {
                // For example, customer "A100" loaded from its own record and saved unchanged is
                // not checked, even if another record also holds "A100".
                if (stored && number.trimmed() == loadedNumber) return false;
                return m_files->findAccount(number, CurrentRecord, Qt::CaseInsensitive) > 0;
            });
        // checkSave may rewrite the name or the account number and may give messages and a box to
        // focus. All of these are applied whether or not the save goes ahead.
        if (check.name) txtCustomer[Box::Name]->setText(*check.name);
        if (check.acctNo) txtCustomer[Box::AcctNo]->setText(*check.acctNo);
        for (const auto& m : check.messages)
            app().MsgBox(m.text, m.title);
        if (check.focus >= 0) txtCustomer[check.focus]->setFocus();
        if (!check.ok) {
            SaveOK = false;
            return;
        }
        // An individual saved before any load has no full name yet: build it as a load would.
        if (lbLType->text() != kBusiness && txtCustomer[Box::Name]->text().trimmed().isEmpty())
            txtCustomer[Box::Name]->setText(BuildFullName(
                cboTitle->currentText().trimmed(), txtCustomer[Box::First]->text().trimmed(),
                txtCustomer[Box::Initial]->text().trimmed(), txtCustomer[Box::Last]->text().trimmed()));
        CustomerRecord& rec = app().data().CustRec();
        // The record is built from the boxes over the record as loaded, in the address style in
        // force.
        rec = customerentry::toRecord(entry(), USAStyle, rec);
        // The customer and its contract and cycle records are saved together or not at all.
        DataChange change(app().store(), QStringLiteral("the customer ") + rec.AcctNo.trimmed());
        // write returns the record number actually used. If it differs, the contract marker
        // follows it: for example, 41 written as 40 moves m_contractFor from 41 to 40, so
        // SaveContractRecord still writes the loaded records.
        const qint64 number = m_files->write(change, CurrentRecord, rec);
        if (number != CurrentRecord && m_contractFor == CurrentRecord) m_contractFor = number;
        CurrentRecord = number;
        SaveContractRecord(change);
        SaveCycleRecord(change);
        change.commit();
        // A customer added past the end raises the count to its record.
        if (CurrentRecord > RecordCount) RecordCount = CurrentRecord;
        AddCityToList(rec.City.trimmed());
        // The saved records are not kept. The next load reads them again, and a save before that
        // keeps the stored ones.
        ResetContractCycleRecords();
    } catch (const DataError& e) {
        SaveOK = false;
        app().ShowFileError(e);
        return;
    }
    // The menus and navigation come back only after a save that went through.
    setCustomerMenus(true);
    setNavigationEnabled(true);
}

// The customer on screen must have an account number, because it is saved before the new one
// starts. telephone lets a caller put a number in the new customer's box.
void frmNewCustomer::NewCustomer(const QString& telephone) {
    if (txtCustomer[Box::AcctNo]->text().isEmpty()) {
        app().Beep();
        if (app().data().settings().showPrompts()) app().MsgBox(QStringLiteral("Enter an Account Number"));
        return;
    }
    SaveCustomer();
    // A customer that could not be saved stays on screen with what was typed.
    if (!SaveOK) return;
    guarded([&] {
        // The new record follows the last one in the file.
        RecordCount = m_files->count() + 1;
        CurrentRecord = RecordCount;
        CustomerRecord& rec = app().data().CustRec();
        // The shared record is emptied field by field, so nothing of the previous customer reaches
        // the new one's save.
        for (QString* f :
             {&rec.AcctName, &rec.FirstName, &rec.MI, &rec.LastName, &rec.Address1, &rec.Address2, &rec.City,
              &rec.State, &rec.Address4, &rec.Telephone, &rec.Email, &rec.AcctNo, &rec.Cell, &rec.Title})
            f->clear();
        rec.AcctType = kBusiness;
        rec.Spare1 = 0;
        // A new customer has no contract or cycle record of its own yet.
        ContractRec = ContractInfoRecord();
        ResetContractCycleRecords();
        ClearCustomerFields();
        ClearForNewCustomer();
        txtCustomer[Box::Telephone]->setText(telephone);
        setWindowTitle(QStringLiteral("Account Information for Customer No %1").arg(CurrentRecord));
    });
}

// The cancel button shows before NewCustomer runs; its visibility is what marks the new customer
// as pending.
void frmNewCustomer::cmdNew_Click() {
    cmdCustomer[CancelAddNewButton]->show();
    NewCustomer(QString());
    fraSearch->hide();
    fraCustomersFound->hide();
    setCustomerMenus(false);
}

// A new customer counts as pending exactly while the cancel button is visible.
bool frmNewCustomer::newCustomerPending() const {
    return !cmdCustomer[CancelAddNewButton]->isHidden();
}

// Goes back to record 1 of the file as it now stands. With an empty file, LoadCustomer does
// nothing and the boxes keep what was typed.
void frmNewCustomer::CancelAddNew() {
    guarded([&] {
        RecordCount = m_files->count();
        CurrentRecord = 1;
        cmdCustomer[CancelAddNewButton]->hide();
        LoadCustomer();
    });
    setCustomerMenus(true);
}

void frmNewCustomer::setCustomerMenus(bool on) {
    mnuAdd->setEnabled(on);
    mnuAux->setEnabled(on);
    mnuDelete->setEnabled(on);
}

// Only find buttons 0 to 2 follow; the locate button stays enabled.
void frmNewCustomer::setNavigationEnabled(bool on) {
    for (QPushButton* b : cmdNav)
        b->setEnabled(on);
    for (int i = 0; i <= 2; ++i)
        Command1[i]->setEnabled(on);
}

// Nothing happens with no customers. Declining the question returns the cursor to the account
// number.
void frmNewCustomer::mnuDelete_Click() {
    if (RecordCount < 1) return;
    if (!app().AskBeforeLoss(QStringLiteral("Delete this Customer"))) {
        txtCustomer[Box::AcctNo]->setFocus();
        return;
    }
    guarded([&] {
        m_files->deleteCustomer(CurrentRecord);
        // The deleted customer's contract and cycle records must not pass to the next one.
        ResetContractCycleRecords();
        // Loads record 1 after the delete, or an empty form when the file has no customers left.
        // The name list is rebuilt either way.
        RecordCount = m_files->count();
        CurrentRecord = 1;
        if (RecordCount > 0) {
            LoadCustomer();
        } else {
            // Nothing of the deleted customer may reach the next one saved.
            app().data().CustRec() = CustomerRecord();
            ClearCustomerFields();
            ClearForNewCustomer();
        }
        txtCustomer[Box::AcctNo]->setFocus();
        LoadAccountList();
    });
}

// Only the account number, name and telephone boxes are checked. Any text in them containing
// "Must" is emptied when the box takes the focus.
void frmNewCustomer::txtCustomer_GotFocus(int index) {
    if (index != Box::AcctNo && index != Box::Name && index != Box::Telephone) return;
    if (txtCustomer[index]->text().contains(QStringLiteral("Must"))) txtCustomer[index]->clear();
}

// Checks only the account number box, and only when it holds text and a record is current. The
// test is case-sensitive here, while SaveCustomer's is not. Answering no keeps the duplicate for
// the save's check to decide.
void frmNewCustomer::txtCustomer_LostFocus(int index) {
    if (index != Box::AcctNo || CurrentRecord == 0 || txtCustomer[Box::AcctNo]->text().isEmpty()) return;
    guarded([&] {
        if (m_files->findAccount(txtCustomer[Box::AcctNo]->text(), CurrentRecord, Qt::CaseSensitive) == 0)
            return;
        if (app().Ask(
                QStringLiteral(
                    "The Account Number is a duplicate\nClick Yes to Replace it\nEnter a different Number"),
                QStringLiteral("Duplicate Account Number"))) {
            txtCustomer[Box::AcctNo]->clear();
            txtCustomer[Box::AcctNo]->setFocus();
        }
    });
}

// ---- Navigation and leaving -------------------------------------------------------------

void frmNewCustomer::cmdNav_Click(int index) {
    // The customer is saved before moving. navTarget gives no target when the button has nowhere
    // to go, and then the form stays put.
    SaveCustomer();
    if (!SaveOK) return;
    const auto target = customerlists::navTarget(index, CurrentRecord, RecordCount);
    if (!target) return;
    CurrentRecord = *target;
    guarded([&] { LoadCustomer(); });
}

// Cancel discards the new customer. Otherwise a pending new customer is dropped when blank or
// saved when typed, and any other customer is saved unless there is nothing to save. Start Routine
// then opens the form for the menu mode; every other case returns to the menu.
void frmNewCustomer::cmdCustomer_Click(int index) {
    if (index == CancelAddNewButton) {
        CancelAddNew();
        return;
    }
    bool saved = false;
    if (newCustomerPending()) {
        if (entry().isBlank()) {
            CancelAddNew();
        } else {
            // The typed new customer is kept: saved, or the user stays to mend it.
            SaveCustomer();
            if (!SaveOK) return;
            cmdCustomer[CancelAddNewButton]->hide();
            setCustomerMenus(true);
            saved = true;
        }
    }
    if (!saved) {
        bool nothingToSave = false;
        guarded([&] {
            // Menu with blank boxes on a record past the file's end writes nothing: for example,
            // record 41 of a file of 40. If counting fails, the flag stays false and a save is
            // tried.
            nothingToSave = index == MenuButton && entry().isBlank() && CurrentRecord > m_files->count();
        });
        if (!nothingToSave) {
            SaveCustomer();
            if (!SaveOK) return;
        }
    }
    // The next form reads the display name of the customer just saved.
    SetAccountType(lbLType->text());
    Form* next = nullptr;
    // Start Routine in the contract or appointment mode opens that form; in any other mode it
    // returns to the menu like the Menu button.
    if (index == StartRoutineButton && app().data().shared().MenuMode == mainmenu::kCreateContract)
        next = &app().form<frmContract>();
    else if (index == StartRoutineButton && app().data().shared().MenuMode == mainmenu::kCreateAppointment)
        next = &app().form<frmCreate>();
    if (next) {
        next->Show();
        Hide();
    } else {
        ReturnToMenu();
    }
}

// ---- Finding ----------------------------------------------------------------------------

void frmNewCustomer::Command1_Click(int index) {
    // Any find button first takes the name list away.
    cboAccounts->hide();
    switch (index) {
    // The search replaces what is shown, so the customer is saved first.
    case SearchCriteriaButton:
        SaveCustomer();
        if (!SaveOK) return;
        fraCustomersFound->hide();
        fraSearch->show();
        txtSearchfor->clear();
        break;
    case FindInNameListButton:
        // The name list takes the place of the name boxes and the title; SetAccountType, which
        // LoadCustomer calls, brings back the ones the type needs.
        if (cboAccounts->count() == 0) return;
        fraSearch->hide();
        cboAccounts->show();
        for (int i : {1, 8, 9, 10})
            setBoxVisible(i, false);
        cboTitle->hide();
        m_titleLabel->hide();
        fraCustomersFound->hide();
        cboAccounts->setFocus();
        cboAccounts->setEditText(QString());
        break;
    case AccountListButton:
        fraSearch->hide();
        fraCustomersFound->hide();
        // Brings back the boxes the type needs, undoing what the name list hid.
        SetAccountType(lbLType->text());
        break;
    case LocateInNameListButton:
        fraSearch->hide();
        mnuPrint_Click();
        break;
    default:
        break;
    }
}

// Completes the typed text with the first entry that starts with it, ignoring case, and selects
// the added part. For example, "sm" against "Smith" shows "smith" with "ith" selected.
// m_skipTypeAhead makes the change caused by setText pass without being handled again.
void frmNewCustomer::cboAccounts_Change() {
    if (m_fillingAccounts) return;
    if (m_skipTypeAhead) {
        m_skipTypeAhead = false;
        return;
    }
    QLineEdit* edit = cboAccounts->lineEdit();
    const QString typed = edit->text();
    if (typed.isEmpty()) return;
    for (int i = 0; i < cboAccounts->count(); ++i) {
        const QString entry = cboAccounts->itemText(i);
        if (!entry.startsWith(typed, Qt::CaseInsensitive)) continue;
        if (entry.size() > typed.size()) {
            m_skipTypeAhead = true;
            edit->setText(typed + entry.mid(typed.size()));
            edit->setSelection(int(typed.size()), int(entry.size() - typed.size()));
        }
        return;
    }
}

// After a deletion, the next change is left alone, so removing the selected tail does not complete
// it again.
void frmNewCustomer::cboAccounts_KeyDown(int key) {
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) m_skipTypeAhead = true;
}

// The record number comes from the model's UserRole, not from the entry's position.
void frmNewCustomer::cboAccounts_Click(int index) {
    if (index < 0 || index >= cboAccounts->count()) return;
    cboAccounts->hide();
    CurrentRecord = cboAccounts->itemData(index, Qt::UserRole).toLongLong();
    guarded([&] { LoadCustomer(); });
}

// Leaving the list loads an entry only when its trimmed text matches the typed text exactly,
// ignoring case; otherwise nothing changes.
void frmNewCustomer::cboAccounts_LostFocus() {
    const QString text = cboAccounts->currentText().trimmed();
    if (text.isEmpty()) return;
    for (int i = 0; i < cboAccounts->count(); ++i) {
        if (cboAccounts->itemText(i).trimmed().compare(text, Qt::CaseInsensitive) != 0) continue;
        cboAccounts->setCurrentIndex(i);
        cboAccounts_Click(i);
        return;
    }
}

void frmNewCustomer::optSearch_Click(int) {
    cmdClearSearch_Click();
}

void frmNewCustomer::cmdClearSearch_Click() {
    txtSearchfor->clear();
    txtSearchfor->setFocus();
}

void frmNewCustomer::cmdHideSearch_Click() {
    fraCustomersFound->hide();
    fraSearch->hide();
}

// Criteria are trimmed and uppercased before the search. Without a checked option, the account
// number search is used.
void frmNewCustomer::cmdStartSearch_Click() {
    if (txtSearchfor->text().isEmpty()) {
        app().MsgBox(QStringLiteral("You must enter some criteria data for the Search"));
        return;
    }
    int option = customerlists::ByAccountNumber;
    for (int i = 0; i < 9; ++i)
        if (optSearch[i]->isChecked()) {
            option = i;
            break;
        }
    qint64 found = 0;
    guarded([&] { SearchCustomers(option, txtSearchfor->text().trimmed().toUpper(), false, found); });
    if (found > 0) fraCustomersFound->show();
    fraSearch->hide();
}

// found is both input and output. With 0, the grid's rows are replaced; otherwise new rows follow
// the first found. For example, found 3 and two new rows gives 6 grid rows (the heading and five)
// and found 5. With listAll, only the kListAll option searches, and nothing is loaded or reported.
void frmNewCustomer::SearchCustomers(int option, const QString& criteria, bool listAll, qint64& found) {
    const QByteArray file = m_files->readBytes();
    const qint64 count = std::min<qint64>(RecordCount, m_files->count());
    QList<customerlists::FoundRow> rows;
    if (option == customerlists::kListAll)
        rows = customerlists::search(file, count, option, criteria);
    else if (!listAll)
        rows = customerlists::search(file, count, option, criteria);
    if (!rows.isEmpty()) {
        // The rows found go into the grid in one step.
        QList<QStringList> texts;
        texts.reserve(rows.size());
        for (const auto& r : rows)
            texts.append({r.name, r.telephone, QString::number(r.record)});
        fgCustomersFound->setColAlignment(1, 1);
        if (found == 0) {
            fgCustomersFound->setAllRowTexts(texts);
        } else {
            fgCustomersFound->setRows(int(found + texts.size() + 1));
            for (int i = 0; i < texts.size(); ++i)
                fgCustomersFound->setRowTexts(int(found) + 1 + i, texts[i]);
        }
        found += texts.size();
    }
    if (listAll) return;
    if (found == 0) {
        app().MsgBox(QStringLiteral("No Customer Record meets this Criteria"),
                     QStringLiteral("Customer not Found"));
    } else if (found == 1) {
        // A single match is loaded straight away, from the record number in column 2 of row 1.
        CurrentRecord = fgCustomersFound->TextMatrix(1, 2).toLongLong();
        fraCustomersFound->hide();
        LoadCustomer();
    } else {
        fraCustomersFound->show();
    }
}

// Lists every customer under a new frame title, with nothing chosen for the user.
void frmNewCustomer::ShowCompleteList() {
    fraCustomersFound->setTitle(QStringLiteral("Complete Customer List"));
    fraCustomersFound->show();
    qint64 found = 0;
    SearchCustomers(customerlists::kListAll, QStringLiteral("All"), true, found);
}

// With the list shown, the entry closes it; otherwise it opens the list, or only beeps when there
// is no customer file.
void frmNewCustomer::mnuPrint_Click() {
    if (!fraCustomersFound->isHidden()) {
        mnuPrint->setText(kViewCustomerList);
        fraCustomersFound->hide();
        return;
    }
    guarded([&] {
        if (app().store().DataFileExists(CustomerRecord::kFile)) {
            mnuPrint->setText(kCloseCustomerList);
            ShowCompleteList();
        } else {
            app().Beep();
        }
    });
}

// A row that is not a customer is skipped: the heading's "Record" does not parse, and a number
// outside 1 to RecordCount is refused.
void frmNewCustomer::mnuSelect_Click() {
    bool ok = false;
    const qint64 record = fgCustomersFound->TextMatrix(fgCustomersFound->Row(), 2).toLongLong(&ok);
    if (!ok || record < 1 || record > RecordCount) return; // a row left from an older search
    CurrentRecord = record;
    guarded([&] { LoadCustomer(); });
    fraCustomersFound->hide();
}

// The pop-up of the found customers ("Load Customer"), at the pointer or at the current row.
void frmNewCustomer::fgCustomersFound_PopUp(const QPoint& globalPos) {
    // exec waits until the menu closes, and then the list entry's caption is set back.
    mnupopup->exec(globalPos);
    mnuPrint->setText(kViewCustomerList);
}

// A chosen row's pop-up goes at the pointer when the pointer is on the chosen cell (a click),
// else in the middle of the cell (a key).
QPoint frmNewCustomer::ChosenCellPoint(int row, int column) const {
    // The grid's item() is addressed one row lower than the row number the grid reports.
    const QRect cell = fgCustomersFound->visualItemRect(fgCustomersFound->item(row - 1, column));
    const QPoint pointer = fgCustomersFound->viewport()->mapFromGlobal(QCursor::pos());
    return fgCustomersFound->viewport()->mapToGlobal(cell.contains(pointer) ? pointer : cell.center());
}

void frmNewCustomer::cmdRetry_Click() {
    fraCustomersFound->hide();
}

// ---- Auxiliary data ---------------------------------------------------------------------

void frmNewCustomer::LoadAuxHeadings() {
    // With no saved headings, the boxes keep what they show.
    const auto headings = auxdata::loadHeadings(app().store());
    if (!headings) return;
    for (int i = 0; i < headings->size(); ++i)
        txtHeading[i]->setText(headings->at(i));
}

void frmNewCustomer::ClearAuxBoxes() {
    for (QPlainTextEdit* box : txtAux)
        box->clear();
}

// With RETAIN checked, the boxes are left as they are. Otherwise they are emptied, and stay empty
// when the customer has no account number.
void frmNewCustomer::LoadAuxData() {
    if (ckSaveAux->isChecked()) return;
    ClearAuxBoxes();
    const QString acct = txtCustomer[Box::AcctNo]->text().trimmed();
    if (acct.isEmpty()) return;
    const auxdata::Boxes boxes = auxdata::load(app().store(), acct);
    for (int i = 0; i < auxdata::kBoxes; ++i)
        txtAux[i]->setPlainText(boxes[i]);
}

// A customer with no account number saves nothing. On failure the message depends on whether the
// number can name a stored file at all.
void frmNewCustomer::SaveAuxData() {
    const QString acct = txtCustomer[Box::AcctNo]->text().trimmed();
    if (acct.isEmpty()) return;
    auxdata::Boxes boxes;
    for (int i = 0; i < auxdata::kBoxes; ++i)
        boxes[i] = txtAux[i]->toPlainText();
    if (!auxdata::save(app().store(), acct, boxes)) {
        const auto m = accountnumber::isStorable(acct) ? customerentry::unsafeAccountMessage(acct)
                                                       : customerentry::unstorableAccountMessage(acct);
        app().Beep();
        app().MsgBox(m.text, m.title);
    }
}

// An individual is named by title, first and last name from the boxes; a business by its name box.
QString frmNewCustomer::ShowAccountHeading() const {
    if (lbLType->text() == kIndividual)
        return cboTitle->currentText() + QLatin1Char(' ') + txtCustomer[Box::First]->text() +
               QLatin1Char(' ') + txtCustomer[Box::Last]->text();
    return txtCustomer[Box::Name]->text();
}

// The data screen names the account the form shows, whose files a save of the boxes writes:
// it follows every load, new customer, type toggle and name typed, not only the showing of the
// screen, so that it never names the account shown before over another account's boxes. The
// larger data screen's caption repeats it.
void frmNewCustomer::ShowAccountName() {
    lblAccount->setText(ShowAccountHeading());
    if (!fraBig->isHidden()) lblEditing->setText(EditingCaption(m_bigBox));
}

// For example, box index 2 with heading "Gate code" for "Smith" reads "Editing Data Box # 3 - Gate
// code - for Smith".
QString frmNewCustomer::EditingCaption(int index) const {
    return QStringLiteral("Editing Data Box # ") + QString::number(index + 1) + QStringLiteral(" - ") +
           txtHeading[index]->text() + QStringLiteral(" - for ") + lblAccount->text();
}

// Callers set CurrentRecord to a number in range before calling; the data screen then shows that
// account.
void frmNewCustomer::ShowAuxForRecord() {
    LoadCustomer();
    LoadAuxData();
    ShowAccountName();
}

void frmNewCustomer::mnuAux_Click() {
    if (fraAux->isHidden()) {
        ShowAccountName();
        fraAux->show();
    } else {
        fraAux->hide();
    }
}

// DataErrors from the aux files are shown by guarded, and the switch stops where the error came.
void frmNewCustomer::cmdSaveAux_Click(int index) {
    guarded([&] {
        switch (index) {
        case SaveHeadingsButton: {
            QStringList headings;
            for (QLineEdit* h : txtHeading)
                headings << h->text();
            auxdata::saveHeadings(app().store(), headings);
            break;
        }
        case CloseAuxButton:
            SaveAuxData();
            fraAux->hide();
            break;
        case ReloadAuxButton:
            LoadAuxData();
            break;
        case HideBigButton:
            // Hide keeps the larger screen's text by writing it back into the box it came from.
            txtAux[m_bigBox]->setPlainText(txtBig->toPlainText());
            fraBig->hide();
            break;
        case ClearBigButton:
            txtBig->clear();
            break;
        // Reload throws away the larger screen's edits and copies the box's text again.
        case ReloadBigButton:
            txtBig->setPlainText(txtAux[m_bigBox]->toPlainText());
            break;
        // Only the aux data is saved before moving, not the customer's boxes. The next account
        // stops at RecordCount and the previous one at record 1.
        case NextAccountButton:
            SaveAuxData();
            if (CurrentRecord != RecordCount) {
                ++CurrentRecord;
                ShowAuxForRecord();
            }
            break;
        case PreviousAccountButton:
            SaveAuxData();
            if (CurrentRecord >= 2) {
                --CurrentRecord;
                ShowAuxForRecord();
            }
            break;
        default:
            break;
        }
    });
}

// m_bigBox is set before the screen shows, so the Hide and Reload buttons and ShowAccountName work
// on this box.
void frmNewCustomer::txtAux_DblClick(int index) {
    txtBig->setPlainText(txtAux[index]->toPlainText());
    m_bigBox = index;
    fraBig->show();
    lblEditing->setText(EditingCaption(index));
    txtBig->setFocus();
}

// A heading box is as wide as its heading, up to the width six of them can have side by side on
// a screen 1024 px wide; a heading longer than its box shows whole as the box's tooltip, above
// the box's own.
void frmNewCustomer::ShowHeadingWhole(int index) {
    // For example, with a frame metric of 2, no text margins and 7 px characters: around is 8 and
    // most is 141. A 200 px heading gets a least of 141, and a 141 px box shows it cut, since 200
    // is more than 133.
    QLineEdit* box = txtHeading[index];
    const QMargins margins = box->textMargins();
    // The box's frame and the margin a box keeps on each side of its text.
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) + 2;
    const int around = margins.left() + margins.right() + 2 * frame;
    const int text = box->fontMetrics().horizontalAdvance(box->text());
    const int most = box->fontMetrics().averageCharWidth() * kHeadingChars + around;
    const int least = std::min(text + around, most);
    // The width is set only when it changes, so the resize it causes calls back here without
    // looping.
    if (box->minimumWidth() != least) box->setMinimumWidth(least);
    const bool cut = text > box->width() - around;
    box->setToolTip(cut ? box->text() + QLatin1Char('\n') + kHeadingTip : kHeadingTip);
}

void frmNewCustomer::txtHeading_DblClick(int index) {
    txtHeading[index]->clear();
}

// The number is chosen from the shared record. With both numbers the user picks one; with one,
// that one is used; with none, an empty number goes to the dialer.
void frmNewCustomer::Image1_Click(int index) {
    if (index != DialPicture) return;
    // The customer as last loaded or saved, not the boxes.
    const CustomerRecord& rec = app().data().CustRec();
    const QString phone = rec.Telephone.trimmed();
    const QString cell = rec.Cell.trimmed();
    QString number = phone.isEmpty() ? cell : phone;
    if (!phone.isEmpty() && !cell.isEmpty())
        number = app().Ask(QStringLiteral("Click YES to dial Phone,\nClick NO to dial Cell"),
                           QStringLiteral("Select Phone or Cell"))
                     ? phone
                     : cell;
    frmDialer::Call(app(), app().data().CurrentCustomer(), number);
}

void frmNewCustomer::lblClear_Click(int index) {
    txtAux[index]->clear();
}

// ---- Events -----------------------------------------------------------------------------

bool frmNewCustomer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize)
        for (int i = 0; i < 6; ++i)
            if (watched == txtHeading[i]) ShowHeadingWhole(i);
    // The six boxes are hidden while the larger screen shows and come back when it goes.
    if (watched == fraBig && (type == QEvent::Show || type == QEvent::Hide)) {
        m_auxBoxes->setHidden(!fraBig->isHidden());
        return false;
    }
    // The data screen's place is hidden while either the search or the found customers' frame is
    // shown.
    if ((watched == fraSearch || watched == fraCustomersFound) &&
        (type == QEvent::ShowToParent || type == QEvent::HideToParent)) {
        m_auxPlace->setHidden(!fraSearch->isHidden() || !fraCustomersFound->isHidden());
        return false;
    }
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or a pop-up taking the focus is no leaving of a box.
        const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        for (int i : kBoxes) {
            if (watched != txtCustomer[i]) continue;
            if (type == QEvent::FocusIn)
                txtCustomer_GotFocus(i);
            else if (leaving)
                txtCustomer_LostFocus(i);
            return false;
        }
        // Leaving the name list's edit while the list shows loads the entry that matches it
        // exactly.
        if (type == QEvent::FocusOut && leaving && watched == cboAccounts->lineEdit() &&
            !cboAccounts->isHidden())
            cboAccounts_LostFocus();
        return false;
    }
    if (type == QEvent::KeyPress && (watched == cboAccounts || watched == cboAccounts->lineEdit())) {
        cboAccounts_KeyDown(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    // F2 with no modifier acts like a double click on that aux box and is not passed on.
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        for (int i = 0; i < 6; ++i)
            if (watched == txtAux[i]) {
                txtAux_DblClick(i);
                return true;
            }
    }
    if (type == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 6; ++i) {
            if (watched == txtAux[i]->viewport()) {
                txtAux_DblClick(i);
                return true;
            }
            if (watched == txtHeading[i]) {
                txtHeading_DblClick(i);
                return true;
            }
        }
    }
    if (type == QEvent::MouseButtonPress) {
        for (int i = 0; i < 6; ++i)
            if (watched == lblClear[i]) {
                lblClear_Click(i);
                return true;
            }
    }
    // A middle-button release on the grid opens the pop-up at the pointer; the grid still gets the
    // event.
    if (type == QEvent::MouseButtonRelease && watched == fgCustomersFound->viewport() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        fgCustomersFound_PopUp(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return false;
    }
    return Form::eventFilter(watched, event);
}
