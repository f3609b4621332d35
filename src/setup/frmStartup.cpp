/*
 * Builds and runs the main menu: a menu bar of file and ordering actions, thirteen routine option
 * buttons in two columns, and a Goto button beside the settings logo. A double-click, Enter, or
 * Goto on a routine ends in optMainMenuSub_DblClick, and eventFilter turns the keyboard and mouse
 * events of the routine buttons into those calls. Every order-forms action goes through orderPage,
 * which takes its entry from mainmenu, asks when there is a prompt, and hands the address to
 * OpenWebPage. On activation the form selects the default routine that mainmenu derives from the
 * data store.
 */
#include "setup/frmStartup.h"
#include "state/DataFolder.h"

#include "catalogue/forms/frmServices.h"
#include "core/DataError.h"
#include "customers/forms/frmNewCustomer.h"
#include "invoicing/forms/frmReprint.h"
#include "invoicing/forms/frmSales.h"
#include "platform/App.h"
#include "platform/ItemChoice.h"
#include "platform/PictureBox.h"
#include "platform/TabOrder.h"
#include "printing/forms/frmTerms.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/forms/frmAppointments.h"
#include "scheduling/forms/frmBlock.h"
#include "scheduling/forms/frmDisplay.h"
#include "scheduling/forms/frmWorkSchedules.h"
#include "setup/frmSetup.h"
#include "state/MainMenu.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

frmStartup::frmStartup(App& app) : Form(app, QStringLiteral("frmStartup")) {
    setWindowTitle(QStringLiteral("Appointment Main Menu"));
    auto* layout = new QVBoxLayout(this);

    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    mnuFiles = menuBar->addMenu(QStringLiteral(" &Files"));
    mnuFiles->setObjectName(QStringLiteral("mnuFiles"));
    mnuCreate = mnuFiles->addAction(QStringLiteral("&Create/Modify"));
    mnuCreate->setObjectName(QStringLiteral("mnuCreate"));
    mnuExit = mnuFiles->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    mnuOrder = menuBar->addMenu(QStringLiteral("&Order Forms"));
    mnuOrder->setObjectName(QStringLiteral("mnuOrder"));
    // The submenu's caption is the business-forms supplier's name from suppliers(), not fixed
    // text.
    mnuBusinessForms = mnuOrder->addMenu(mainmenu::suppliers().businessForms.name);
    mnuBusinessForms->setObjectName(QStringLiteral("mnuBusinessForms"));
    mnuChecks = mnuBusinessForms->addAction(QStringLiteral("&Checks, Envelopes"));
    mnuChecks->setObjectName(QStringLiteral("mnuChecks"));
    mnuSlips = mnuBusinessForms->addAction(QStringLiteral("&Deposit Slips"));
    mnuSlips->setObjectName(QStringLiteral("mnuSlips"));
    mnuPPaper = mnuOrder->addAction(QStringLiteral("&Plain Paper"));
    mnuPPaper->setObjectName(QStringLiteral("mnuPPaper"));
    mnuPPPaper = mnuOrder->addAction(QStringLiteral("P&erforated Paper"));
    mnuPPPaper->setObjectName(QStringLiteral("mnuPPPaper"));
    mnuProposalSets = mnuOrder->addAction(QStringLiteral("P&roposal Sets"));
    mnuProposalSets->setObjectName(QStringLiteral("mnuProposalSets"));
    mnuAddress = mnuOrder->addAction(QStringLiteral("&Mailing Labels"));
    mnuAddress->setObjectName(QStringLiteral("mnuAddress"));
    mnuLabels = mnuOrder->addAction(QStringLiteral("&Shipping Labels"));
    mnuLabels->setObjectName(QStringLiteral("mnuLabels"));

    auto* product = new QLabel(app.title(), this);
    QFont big = product->font();
    // The product title is bold and 1.6 times the form's font size; a 9-point default, for
    // example, becomes 14.4 points.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    product->setFont(big);
    product->setAlignment(Qt::AlignCenter);
    layout->addWidget(product);

    auto* routines = new QGroupBox(QStringLiteral("Appointment Routines"), this);
    // Two columns, read down the first and then the second.
    auto* columns = new QHBoxLayout(routines);
    // The two column layouts have no parent here; addLayout below hands them to the group box's
    // layout.
    std::array<QVBoxLayout*, 2> column{new QVBoxLayout, new QVBoxLayout};
    for (QVBoxLayout* c : column) {
        columns->addLayout(c);
        c->setAlignment(Qt::AlignTop);
    }
    // A QButtonGroup is exclusive by default, so at most one routine is checked at a time; each
    // button's id is its routine index.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < mainmenu::kRoutineCount; ++i) {
        auto* opt = new QRadioButton(mainmenu::routines()[i].caption, routines);
        opt->setObjectName(controlName(QStringLiteral("optMainMenuSub"), i));
        opt->setToolTip(mainmenu::routines()[i].tip);
        // The form filters each routine button's events itself, to turn Enter, the arrow keys and
        // double-clicks into selecting and opening routines.
        opt->installEventFilter(this);
        group->addButton(opt, i);
        // Integer division puts routines 0 to 6 in the first column and 7 to 12 in the second;
        // routine 9, for instance, gives 9 / 7 = 1.
        column[size_t(i / 7)]->addWidget(opt);
        optMainMenuSub[i] = opt;
    }
    layout->addWidget(routines);

    auto* files = new QGroupBox(QStringLiteral("File Routines"), this);
    auto* filesLayout = new QGridLayout(files);
    filesLayout->addWidget(new QLabel(QStringLiteral(" Double Click Button OR"), files), 0, 0);
    filesLayout->addWidget(new QLabel(QStringLiteral(" Select Button then GOTO"), files), 1, 0);
    cmdGoto = new QPushButton(QStringLiteral("Goto"), files);
    cmdGoto->setObjectName(QStringLiteral("cmdGoto"));
    cmdGoto->setToolTip(QStringLiteral("Goto Selected Routine"));
    filesLayout->addWidget(cmdGoto, 0, 1, 2, 1);
    // Only element SetupPicture (1) of Image1 is created; element 0 stays null.
    Image1[SetupPicture] = new PictureBox(files);
    Image1[SetupPicture]->setObjectName(controlName(QStringLiteral("Image1"), SetupPicture));
    Image1[SetupPicture]->setToolTip(QStringLiteral("Click Me to GOTO Setup Screen"));
    Image1[SetupPicture]->setPicture(ProductLogo(48));
    filesLayout->addWidget(Image1[SetupPicture], 0, 2, 2, 1);
    layout->addWidget(files);
    // Called after every control is in its layout, so the tab order follows the finished layout.
    SetTabOrderFromLayout(this);

    connect(cmdGoto, &QPushButton::clicked, this, &frmStartup::cmdGoto_Click);
    // The lambda supplies the element index that Image1_Click takes, although Image1_Click ignores
    // it.
    connect(Image1[SetupPicture], &PictureBox::clicked, this, [this] { Image1_Click(SetupPicture); });
    connect(mnuCreate, &QAction::triggered, this, &frmStartup::mnuCreate_Click);
    connect(mnuExit, &QAction::triggered, this, &frmStartup::mnuExit_Click);
    connect(mnuChecks, &QAction::triggered, this, &frmStartup::mnuChecks_Click);
    connect(mnuPPaper, &QAction::triggered, this, &frmStartup::mnuPPaper_Click);
    connect(mnuPPPaper, &QAction::triggered, this, &frmStartup::mnuPPPaper_Click);
    connect(mnuProposalSets, &QAction::triggered, this, &frmStartup::mnuProposalSets_Click);
    connect(mnuAddress, &QAction::triggered, this, &frmStartup::mnuAddress_Click);
    connect(mnuLabels, &QAction::triggered, this, &frmStartup::mnuLabels_Click);
    // "Deposit Slips" has no action.
    // Sales tickets are for businesses that are not shops: the routine follows the business type.
    const Settings& settings = app.data().settings();
    // The Sales Report routine is enabled or disabled only when the settings emit changed, so it
    // follows the latest load or setter call: it is disabled while shopRepair() is true.
    connect(&settings, &Settings::changed, this, [this, &settings] {
        optMainMenuSub[mainmenu::kSalesReport]->setEnabled(!settings.shopRepair());
    });
}

// Only events of the routine buttons are handled here; other objects' events, and keys other than
// Enter and the arrows, fall through to Form::eventFilter.
bool frmStartup::eventFilter(QObject* watched, QEvent* event) {
    // The flag breaks the loop in which the forwarded arrow key passes back through this filter:
    // while the flag is set, the key falls through to Form::eventFilter and reaches the button's
    // own handling, which moves the focus.
    if (event->type() == QEvent::KeyPress && !m_movingByArrow) {
        // An arrow key selects the routine it moves to, as option buttons do, so that Goto
        // opens the routine the user moved to. The button moves the focus first.
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        const bool arrow =
            key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
        const auto from = std::find(optMainMenuSub.begin(), optMainMenuSub.end(), watched);
        // Enter on a routine opens it, as Goto does.
        if (keyIsEnter(press) && from != optMainMenuSub.end()) {
            // A disabled routine is left unchecked, so Goto then opens whichever routine was
            // already checked, or nothing if none is.
            if ((*from)->isEnabled()) (*from)->setChecked(true);
            cmdGoto_Click();
            return true;
        }
        if (arrow && from != optMainMenuSub.end()) {
            m_movingByArrow = true;
            // The same key event is sent again to the button, so that the button's own arrow
            // handling moves the focus; the loop below then reads the new focus widget.
            QCoreApplication::sendEvent(watched, event);
            m_movingByArrow = false;
            // Only an enabled button that now has the focus is checked; if the focus lands on a
            // disabled routine, the checked routine stays as it was.
            for (QRadioButton* opt : optMainMenuSub)
                if (opt == focusWidget() && opt->isEnabled()) opt->setChecked(true);
            // Returning true marks the key as handled, so the original delivery does not move the
            // focus a second time.
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < mainmenu::kRoutineCount; ++i) {
            // A double-click on a disabled routine is not consumed here and goes on to
            // Form::eventFilter.
            if (watched == optMainMenuSub[i] && optMainMenuSub[i]->isEnabled()) {
                optMainMenuSub_DblClick(i);
                return true;
            }
        }
    }
    return Form::eventFilter(watched, event);
}

void frmStartup::Form_Activate() {
    try {
        // DefaultRoutine reads the data store and may throw DataError; the error is shown, and the
        // selection and the focus stay as they were.
        QRadioButton* chosen = optMainMenuSub[mainmenu::DefaultRoutine(app().store())];
        chosen->setChecked(true);
        // The focus starts on the chosen routine, so that the arrow keys move on from it.
        chosen->setFocus(Qt::OtherFocusReason);
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
}

void frmStartup::optMainMenuSub_DblClick(int index) {
    using namespace mainmenu;
    // MenuMode is set before the form is shown, so the routine is already recorded when that form
    // appears; some forms serve several routines (0, 5 and 7 the customer form, 2 and 3 the
    // appointment form).
    app().data().shared().MenuMode = index;
    Hide();
    switch (index) {
    case kCreateContract:
    case kCreateAppointment:
    case kAccounts:
        app().form<frmNewCustomer>().Show();
        break;
    case kTerms:
        app().form<frmTerms>().Show();
        break;
    case kInvoiceAppointment:
    case kScheduleAppointments:
        app().form<frmAppointments>().Show();
        break;
    case kSalesReport:
        app().form<frmSales>().Show();
        break;
    case kCatalogue:
        app().form<frmServices>().Show();
        break;
    case kDaySchedules:
        app().form<frmWorkSchedules>().Show();
        break;
    case kWorkOrders:
        app().form<frmWorkOrders>().Show();
        break;
    case kDaysOff:
        app().form<frmBlock>().Show();
        break;
    case kDayDisplay:
        app().form<frmDisplay>().Show();
        break;
    case kReprint:
        app().form<frmReprint>().Show();
        break;
    default:
        break;
    }
}

// Opens the first checked routine, which the exclusive button group makes the only one; with none
// checked, nothing happens.
void frmStartup::cmdGoto_Click() {
    for (int i = 0; i < mainmenu::kRoutineCount; ++i) {
        if (optMainMenuSub[i]->isChecked()) {
            optMainMenuSub_DblClick(i);
            return;
        }
    }
}

// The index is ignored: the settings logo opens the settings in the same way as Files >
// Create/Modify.
void frmStartup::Image1_Click(int) {
    mnuCreate_Click();
}

void frmStartup::mnuCreate_Click() {
    frmSetup& setup = app().form<frmSetup>();
    // The settings form's pages are selected before it is shown, and the menu hides only after it
    // appears.
    setup.selectPages(1, 2);
    setup.Show();
    Hide();
}

void frmStartup::mnuExit_Click() {
    app().EndProgram();
}

// The Order arrives as an int and is converted back. An entry with an empty prompt (Checks) opens
// without a question; a No answer returns before anything is written or opened. A DataError from
// writing the shortcut file is shown, and the page is then not opened.
void frmStartup::orderPage(int order) {
    const mainmenu::OrderEntry entry = mainmenu::orderEntry(mainmenu::Order(order));
    if (!entry.prompt.isEmpty() && !app().Ask(entry.prompt, entry.title)) return;
    try {
        OpenWebPage(app().store(), entry.address, [this](const QUrl& url) { app().browser().open(url); });
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
}

// The order actions differ only in the Order value they pass to orderPage.
void frmStartup::mnuAddress_Click() {
    orderPage(int(mainmenu::Order::MailingLabels));
}
void frmStartup::mnuPPaper_Click() {
    orderPage(int(mainmenu::Order::PlainPaper));
}
void frmStartup::mnuPPPaper_Click() {
    orderPage(int(mainmenu::Order::PerforatedPaper));
}
void frmStartup::mnuLabels_Click() {
    orderPage(int(mainmenu::Order::ShippingLabels));
}
void frmStartup::mnuProposalSets_Click() {
    orderPage(int(mainmenu::Order::ProposalSets));
}
void frmStartup::mnuChecks_Click() {
    orderPage(int(mainmenu::Order::Checks));
}
