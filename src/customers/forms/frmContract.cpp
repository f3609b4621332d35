/*
 * A form that builds a service contract for the current customer from a rich-text template. Build
 * a New Contract reads the template into m_body and indents it; Create Contract fills it with the
 * chosen service, price, dates and both address blocks, shows it in txtBody and writes it under
 * the account's contract file name. Create needs a loaded body: it returns at once without one,
 * and it is disabled again after each fill and each refresh. Activation resets the boxes from the
 * current customer and business settings, and loading shows the services list when a services file
 * exists, else the manual boxes.
 */
#include "customers/forms/frmContract.h"

#include "catalogue/CatalogueRecords.h"
#include "core/DataError.h"
#include "core/Formats.h"
#include "core/Money.h"
#include "customers/AccountNumber.h"
#include "customers/Contract.h"
#include "customers/CustomerEntry.h"
#include "customers/RtfView.h"
#include "platform/App.h"
#include "platform/FlexGrid.h"
#include "platform/KeyFilter.h"
#include "platform/ScreenWidth.h"
#include "platform/TabOrder.h"
#include "state/DataFolder.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The text with a line break allowed between any two of its characters (a zero-width space,
// which shows as nothing): a folder path breaks only at blanks, "/" and "-", and one long folder
// name would otherwise widen the window past the screen.
QString breakableAnywhere(const QString& text) {
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // No zero-width space goes before the low half of a surrogate pair, so a character outside
        // the basic plane stays whole; "ab" becomes "a", a zero-width space, "b".
        if (i > 0 && !text.at(i).isLowSurrogate()) out += QChar(0x200B);
        out += text.at(i);
    }
    return out;
}

// The instructions, in the order of the work; `folder` is where the contracts are saved.
QStringList instructions(const QString& folder) {
    // The folder is passed through breakableAnywhere so the label can wrap inside a long path.
    return {QStringLiteral("Click Build a New Contract to start the Process."),
            QStringLiteral("Select a Billing Frequency."),
            QStringLiteral("Enter the Service and Price."),
            QStringLiteral("Click on the Calendar to select a commencement Date."),
            QStringLiteral("Select or enter the Duration of the Contract."),
            QStringLiteral(
                "NOTE: If you enter a term other than those available, you will need to enter it manually on "
                "the contract."),
            QStringLiteral("To automatically renew, click the Renew Checkbox."),
            QStringLiteral("Click Create Contract. The Contract will be created and stored."),
            QStringLiteral("The file name will be Contract - (Followed by the Account Number) and has an "
                           "extension of .rtf."),
            QStringLiteral("You will find it on your %1 Folder.").arg(breakableAnywhere(folder)),
            QStringLiteral("Use Microsoft Word or WordPad to alter or Print it.")};
}

// A caption above a control, naming it for the screen reader too.
QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent) {
    // The label's buddy gives its mnemonic to the control, and the control takes the caption as
    // its accessible name.
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    buddy->setAccessibleName(text);
    return label;
}

// The characters the service box shows at the least; a longer description shows whole as its
// tooltip and in its list.
constexpr int kServiceChars = 24;

// Line ends are first made LF so an existing CR LF does not become CR CR LF: "a\r\nb\nc" becomes
// "a\r\nb\r\nc".
QString withCrLf(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace

frmContract::frmContract(App& app) : Form(app, QStringLiteral("frmContract")) {
    // The controls are built before the tab order, which is read from their layout.
    buildControls();
    // Tab follows the layout.
    SetTabOrderFromLayout(this);
}

void frmContract::buildControls() {
    setWindowTitle(QStringLiteral("Contract Creation Form"));
    auto* root = new QVBoxLayout(this);
    menuBar = named(new QMenuBar(this), QStringLiteral("menuBar"));
    root->setMenuBar(menuBar);
    mnuShow = named(menuBar->addMenu(QStringLiteral("&Show Services")), QStringLiteral("mnuShow"));
    mnuServices = named(mnuShow->addAction(QStringLiteral("&Services List")), QStringLiteral("mnuServices"));
    mnuManual = named(mnuShow->addAction(QStringLiteral("&Manual Selection")), QStringLiteral("mnuManual"));
    connect(mnuServices, &QAction::triggered, this, &frmContract::mnuServices_Click);
    connect(mnuManual, &QAction::triggered, this, &frmContract::mnuManual_Click);

    auto* columns = new QHBoxLayout();
    root->addLayout(columns);

    // The two parties.
    auto* parties = new QVBoxLayout();
    columns->addLayout(parties);
    fraStart = named(new QGroupBox(QStringLiteral("Account Information"), this), QStringLiteral("fraStart"));
    auto* start = new QVBoxLayout(fraStart);
    lblCustomerName = named(new QLabel(fraStart), QStringLiteral("lblCustomerName"));
    lblCustomerTel = named(new QLabel(fraStart), QStringLiteral("lblCustomerTel"));
    // The customer's texts show as typed, never read as markup.
    lblCustomerName->setTextFormat(Qt::PlainText);
    lblCustomerTel->setTextFormat(Qt::PlainText);
    // A long name takes the lines it needs beside the address, not the window's width.
    lblCustomerName->setWordWrap(true);
    txtCustomerInfo = named(new QPlainTextEdit(fraStart), QStringLiteral("txtCustomerInfo"));
    txtCustomerInfo->setAccessibleName(QStringLiteral("Customer address"));
    start->addWidget(lblCustomerName);
    start->addWidget(lblCustomerTel);
    start->addWidget(txtCustomerInfo);
    parties->addWidget(fraStart);
    txtContractor = named(new QPlainTextEdit(this), QStringLiteral("txtContractor"));
    parties->addWidget(caption(QStringLiteral("Contractor"), txtContractor, this));
    parties->addWidget(txtContractor);
    // Tab moves to the next control instead of typing a tab into an address block.
    for (QPlainTextEdit* block : {txtCustomerInfo, txtContractor}) {
        block->setTabChangesFocus(true);
        block->setMinimumWidth(240);
    }

    // The service and the terms.
    auto* terms = new QVBoxLayout();
    columns->addLayout(terms);
    fraServices =
        named(new QGroupBox(QStringLiteral("Create from Services"), this), QStringLiteral("fraServices"));
    auto* services = new QGridLayout(fraServices);
    cboServices = named(new QComboBox(fraServices), QStringLiteral("cboServices"));
    cboPrices = named(new QComboBox(fraServices), QStringLiteral("cboPrices"));
    services->addWidget(caption(QStringLiteral("Select a Service"), cboServices, fraServices), 0, 0);
    services->addWidget(caption(QStringLiteral("Cost"), cboPrices, fraServices), 0, 1);
    services->addWidget(cboServices, 1, 0);
    services->addWidget(cboPrices, 1, 1);
    services->setColumnStretch(0, 1);
    // As wide as the room allows, not as its longest entry: a catalogue's long description would
    // widen the window past the screen. Its list opens as wide as its entries, and the whole text
    // of the service chosen is the box's tooltip.
    cboServices->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box keeps room for at least kServiceChars characters however short its entries.
    cboServices->setMinimumContentsLength(kServiceChars);
    terms->addWidget(fraServices);

    fraManual = named(new QGroupBox(QStringLiteral("Create Manually"), this), QStringLiteral("fraManual"));
    auto* manual = new QGridLayout(fraManual);
    txtService = named(new QLineEdit(fraManual), QStringLiteral("txtService"));
    txtPrice = named(new QLineEdit(fraManual), QStringLiteral("txtPrice"));
    manual->addWidget(caption(QStringLiteral("Enter a Service Description"), txtService, fraManual), 0, 0);
    manual->addWidget(caption(QStringLiteral("Enter the Price"), txtPrice, fraManual), 0, 1);
    manual->addWidget(txtService, 1, 0);
    manual->addWidget(txtPrice, 1, 1);
    manual->setColumnStretch(0, 1);
    terms->addWidget(fraManual);

    lstFrequency = named(new QListWidget(this), QStringLiteral("lstFrequency"));
    lstFrequency->setMaximumHeight(90);
    terms->addWidget(caption(QStringLiteral("Select Billing Frequency"), lstFrequency, this));
    terms->addWidget(lstFrequency);
    Calendar1 = named(new QCalendarWidget(this), QStringLiteral("Calendar1"));
    terms->addWidget(caption(QStringLiteral("Select a Commencement Date"), Calendar1, this));
    terms->addWidget(Calendar1);
    cboDuration = named(new QComboBox(this), QStringLiteral("cboDuration"));
    // Editable so a term not in the list can be typed.
    cboDuration->setEditable(true);
    // A typed duration is used as typed, never added to the list.
    cboDuration->setInsertPolicy(QComboBox::NoInsert);
    terms->addWidget(caption(QStringLiteral("Select the Contract Duration"), cboDuration, this));
    terms->addWidget(cboDuration);
    ckRenew = named(new QCheckBox(QStringLiteral("Automatically Renew at the end of the Duration"), this),
                    QStringLiteral("ckRenew"));
    terms->addWidget(ckRenew);
    cmdGeneric =
        named(new QPushButton(QStringLiteral("Build a New Contract"), this), QStringLiteral("cmdGeneric"));
    cmdGeneric->setToolTip(QStringLiteral("Loads the Default template"));
    cmdAddServicetoBody = named(new QPushButton(QStringLiteral("Create Contract"), this),
                                QStringLiteral("cmdAddServicetoBody"));
    Command2 = named(new QPushButton(QStringLiteral("&Redo"), this), QStringLiteral("Command2"));
    cmdMenu = named(new QPushButton(QStringLiteral("Return to the &Menu"), this), QStringLiteral("cmdMenu"));
    cmdMenu->setToolTip(QStringLiteral("Returns to the main menu"));
    for (QPushButton* b : {cmdGeneric, cmdAddServicetoBody, Command2, cmdMenu})
        terms->addWidget(b);
    terms->addStretch();

    // The contract and the way through the work.
    auto* right = new QVBoxLayout();
    columns->addLayout(right, 1);
    txtBody = named(new QTextEdit(this), QStringLiteral("txtBody"));
    // Read-only: the contract changes only through Create Contract.
    txtBody->setReadOnly(true);
    // Read-only, but with a caret the keys move.
    txtBody->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtBody->setAccessibleName(QStringLiteral("Contract"));
    // Narrower on a screen that leaves less room beside the terms (the contract wraps its lines).
    BoundWidthToScreen(txtBody, 420, 300);
    right->addWidget(txtBody, 1);
    lblInstructions = named(
        new QLabel(instructions(contract::contractsFolder(app().config().dataFolder)).join(QLatin1Char('\n')),
                   this),
        QStringLiteral("lblInstructions"));
    lblInstructions->setWordWrap(true);
    right->addWidget(lblInstructions);

    connect(cmdGeneric, &QPushButton::clicked, this, &frmContract::cmdGeneric_Click);
    connect(cmdAddServicetoBody, &QPushButton::clicked, this, &frmContract::cmdAddServicetoBody_Click);
    connect(Command2, &QPushButton::clicked, this, &frmContract::Command2_Click);
    connect(cmdMenu, &QPushButton::clicked, this, &frmContract::cmdMenu_Click);
    connect(Calendar1, &QCalendarWidget::clicked, this, &frmContract::Calendar1_Click);
    // A day picked by the keyboard: the arrows move to it and Enter picks it.
    connect(Calendar1, &QCalendarWidget::activated, this, &frmContract::Calendar1_Click);
    // A service and its price stay paired.
    connect(cboServices, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The blocker keeps the other box's handler from firing back; the two boxes pair by index
        // because LoadServicesList adds one price for each service in the same order.
        const QSignalBlocker block(cboPrices);
        cboPrices->setCurrentIndex(i);
        cboServices->setToolTip(cboServices->currentText());
    });
    connect(cboPrices, &QComboBox::currentIndexChanged, this, [this](int i) {
        const QSignalBlocker block(cboServices);
        cboServices->setCurrentIndex(i);
        cboServices->setToolTip(cboServices->currentText());
    });
    // Both boxes route their events through eventFilter below.
    txtPrice->installEventFilter(this);
    txtBody->installEventFilter(this);
}

bool frmContract::eventFilter(QObject* watched, QEvent* event) {
    // A key that types text clears the zero shown; focus leaving the price box checks and formats
    // it; entering the contract moves its caret. Every event still goes on to Form::eventFilter.
    if (watched == txtPrice && event->type() == QEvent::KeyPress) {
        // A price is typed over the zero the box shows.
        if (txtPrice->text() == Money::zeroText() && !static_cast<QKeyEvent*>(event)->text().isEmpty())
            txtPrice->clear();
    } else if (watched == txtPrice && event->type() == QEvent::FocusOut) {
        txtPrice_LostFocus();
    } else if (watched == txtBody && event->type() == QEvent::FocusIn) {
        // Entering the contract puts the caret at the end of the line below where it stood.
        txtBody->moveCursor(QTextCursor::Down);
        txtBody->moveCursor(QTextCursor::EndOfLine);
    }
    return Form::eventFilter(watched, event);
}

// ---- The data it reads ------------------------------------------------------------------

frmContract::Customer frmContract::customer() const {
    // The customer record with the settings' choice of address style.
    return {app().data().CustRec(), app().data().settings().usaStyle()};
}

// The settings form's business boxes as they stand, saved or not.
std::array<QString, 6> frmContract::business() const {
    // Unlike the saved business data used for the contractor's name in Create Contract, these are
    // the boxes as currently edited.
    const auto& b = app().data().settings().shownBusiness().items;
    return {b[0], b[1], b[2], b[3], b[4], b[5]};
}

std::optional<QString> frmContract::contractFile() {
    const QString number = customer().record.AcctNo;
    // An unsafe account number beeps and shows a message; callers stop on the empty result, so
    // nothing is loaded or written.
    if (!accountnumber::isSafe(number)) {
        const customerentry::Message m = customerentry::unsafeAccountMessage(number.trimmed());
        app().Beep();
        app().MsgBox(m.text, m.title);
        return std::nullopt;
    }
    return contract::fileName(number);
}

// ---- Load and activation ----------------------------------------------------------------

void frmContract::Form_Load() {
    bool services = false;
    try {
        // If the check itself throws, services stays false and the manual boxes show.
        services = app().store().DataFileExists(ServiceRecord::kFile);
        if (services) LoadServicesList();
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    mnuServices->setEnabled(services);
    fraServices->setVisible(services);
    fraManual->setVisible(!services);
    lstFrequency->clear();
    lstFrequency->addItems(contract::frequencies());
    cboDuration->clear();
    cboDuration->addItems(contract::durations());
    lstFrequency->setCurrentRow(0);
    // The last duration in the list is the default.
    cboDuration->setCurrentIndex(cboDuration->count() - 1);
}

void frmContract::LoadServicesList() {
    cboServices->clear();
    cboPrices->clear();
    // Each record adds a trimmed description, with the same text as its tooltip, and a price: the
    // charge as currency text, or the charge as stored when it does not read as money.
    for (const ServiceRecord& r : catalogfiles::read<ServiceRecord>(app().store())) {
        cboServices->addItem(r.Description.trimmed());
        cboServices->setItemData(cboServices->count() - 1, r.Description.trimmed(), Qt::ToolTipRole);
        cboPrices->addItem(Money::currencyTextOf(r.Charge).value_or(r.Charge));
    }
    // Nothing is chosen at first, so Create Contract asks for a service until one is picked.
    cboServices->setCurrentIndex(-1);
    cboPrices->setCurrentIndex(-1);
    cboServices->setToolTip(QString());
}

void frmContract::Form_Activate() {
    RefreshForm();
}

void frmContract::Form_Deactivate() {
    UnhookGridWheel();
}

void frmContract::RefreshForm() {
    // Resets the boxes but not m_body; Create stays disabled until the template is loaded again.
    Calendar1->setSelectedDate(app().today());
    cmdAddServicetoBody->setEnabled(false);
    const Customer c = customer();
    lblCustomerName->setText(contract::customerName(c.record));
    lblCustomerTel->setText(c.record.Telephone.trimmed());
    txtCustomerInfo->setPlainText(contract::customerBlock(c.record, c.usaStyle));
    txtService->clear();
    // The zero shown here is what the event filter clears on the first typed key.
    txtPrice->setText(Money::zeroText());
    lstFrequency->setCurrentRow(0);
    txtBody->show();
    const std::array<QString, 6> b = business();
    txtContractor->setPlainText(contract::contractorBlock(b[0], b[1], b[2], b[3], b[4], b[5]));
}

// ---- What the user does -----------------------------------------------------------------

void frmContract::cmdGeneric_Click() {
    // The order matters: the file name is checked, an existing contract is replaced only when the
    // user agrees, and only then is the template read.
    const std::optional<QString> file = contractFile();
    if (!file) return;
    std::optional<RtfDocument> loaded;
    try {
        if (app().store().DataFileExists(*file) &&
            !app().AskBeforeLoss(contract::replaceQuestion(), contract::kReplaceTitle)) {
            cmdMenu_Click();
            return;
        }
        // A template that is not rich text, or whose groups do not close, is as good as none.
        if (app().store().DataFileExists(contract::kTemplate))
            loaded = RtfDocument::parse(app().store().read(contract::kTemplate));
        else if (app().store().folderExists(contract::kTemplate))
            return; // told as unreadable, not also as missing
    } catch (const DataError& e) {
        app().ShowFileError(e);
        return;
    }
    // A missing template, one that fails to parse, or one at a path that is not a file all end
    // here, except the folder case, which returns above.
    if (!loaded) {
        app().Beep();
        app().MsgBox(contract::missingTemplateMessage());
        cmdMenu_Click();
        return;
    }
    cmdAddServicetoBody->setEnabled(true);
    Calendar1->setSelectedDate(app().today());
    m_body = std::move(loaded);
    // Every paragraph with plain text at or after character 1 takes the contract's left and right
    // indents.
    m_body->setParagraphIndents(1, contract::kLeftIndent, contract::kRightIndent);
    showBody();
}

void frmContract::cmdAddServicetoBody_Click() {
    if (!m_body) return;
    // isHidden reads the frame's own hidden flag, which mnuServices and mnuManual set, whether the
    // window is showing or not.
    const bool servicesMode = !fraServices->isHidden();
    if (servicesMode && cboServices->currentIndex() < 0) {
        app().Beep();
        app().MsgBox(contract::kSelectService);
        return;
    }
    const std::optional<QString> file = contractFile();
    if (!file) return;

    // The price passes through Money::valueOf so the contract always shows it as currency text,
    // whichever box it came from.
    const QString price =
        Money::valueOf(servicesMode ? cboPrices->currentText() : txtPrice->text()).toCurrencyText();
    const QString service = servicesMode ? cboServices->currentText() : txtService->text();
    const QDate commencing = Calendar1->selectedDate();
    contract::Terms t;
    // The contractor's name comes from the saved settings, while the contractor block below is the
    // box as edited.
    t.contractorName = app().data().settings().business().items[BusinessData::Name]; // as saved
    t.customerName = lblCustomerName->text();
    t.creationDate = formats::shortDate(app().today());
    t.terms = cboDuration->currentText();
    t.commencing = formats::shortDate(commencing);
    t.terminations =
        contract::terminationText(commencing, contract::durationIndex(cboDuration->currentText()));
    t.frequency = lstFrequency->currentItem() ? lstFrequency->currentItem()->text() : QString();
    t.cost = price;
    t.renews = contract::renewText(ckRenew->isChecked());
    // The address boxes give LF line ends; the contract takes them as CR LF.
    t.contractorAddress = withCrLf(txtContractor->toPlainText());
    t.customerAddress = withCrLf(txtCustomerInfo->toPlainText());
    // The service and price go into the body as one line, such as "Lawn care - " followed by the
    // currency text; m_body is changed in place, so Create is disabled until Build loads a fresh
    // template.
    contract::fill(*m_body, service + QStringLiteral(" - ") + price, t);
    showBody();
    cmdAddServicetoBody->setEnabled(false);

    try {
        const DataStore& store = app().store();
        // The folders are made before the write so it has somewhere to land.
        store.MakeFolder(contract::kTemplatesFolder);
        store.MakeFolder(contract::kFolder);
        // Written beside the old contract and renamed over it, so a failed save keeps it whole.
        store.write(*file, m_body->toRtf());
    } catch (const DataError& e) {
        app().ShowFileError(e);
        return;
    }
    // Shown only when the write succeeded; a DataError returns above after its own message.
    app().MsgBox(contract::createdMessage(customer().record.AcctNo, app().config().dataFolder),
                 contract::kCreatedTitle);
}

void frmContract::showBody() {
    // renderRtf clears the view first, so the contract is rebuilt whole each time.
    if (m_body)
        renderRtf(*m_body, *txtBody->document());
    else
        txtBody->clear();
    // The caret starts at the top, as in a freshly loaded document.
    txtBody->moveCursor(QTextCursor::Start);
}

void frmContract::Command2_Click() {
    RefreshForm();
}

void frmContract::cmdMenu_Click() {
    ReturnToMenu();
}

void frmContract::mnuServices_Click() {
    fraServices->show();
    fraManual->hide();
}

void frmContract::mnuManual_Click() {
    fraServices->hide();
    fraManual->show();
}

void frmContract::Calendar1_Click(const QDate& date) {
    // A past day only warns; it stays selected and is the one used as the commencement date.
    if (date < app().today()) ShowInvalidCalendarSelection(app());
}

void frmContract::txtPrice_LostFocus() {
    // A price that reads as money is shown as currency text; anything else beeps and goes back to
    // zero.
    if (const std::optional<QString> text = Money::currencyTextOf(txtPrice->text())) {
        txtPrice->setText(*text);
        return;
    }
    app().Beep();
    txtPrice->setText(Money::zeroText());
}
