/*
 * Builds and runs the settings form. Its six pages of boxes are made once in the constructor,
 * filled from the settings model in Form_Load, and pushed back to that model as the user changes
 * them. Most handlers go through a Publish method that rebuilds one whole group (program, taxes,
 * print colours or shown business data) from the boxes. Each of these methods returns at once
 * while m_loading is set, so a half-filled page never overwrites the model, and Form_Load
 * publishes each group once after the fill. Business data take effect, and the settings files are
 * written, only through the save-and-return button, after the required fields and the values the
 * files cannot hold have been checked. Every add, change or delete of a point of service writes
 * the service-area file and reloads the shared list that the list box follows.
 */
#include "setup/frmSetup.h"
#include "setup/PhoneRoutines.h"
#include "state/DataFolder.h"

#include "core/BusinessData.h"
#include "core/DataError.h"
#include "core/PrintSettings.h"
#include "core/ProgramSettings.h"
#include "core/ServiceAreaFile.h"
#include "core/TaxSettings.h"
#include "customers/forms/frmNewCustomer.h"
#include "platform/App.h"
#include "platform/FlexGrid.h"
#include "platform/FollowServiceAreas.h"
#include "platform/KeyFilter.h"
#include "platform/LayoutStore.h"
#include "platform/PictureBox.h"
#include "platform/TabOrder.h"
#include "platform/TypingLimit.h"
#include "platform/UpDown.h"
#include "printing/forms/frmWorkOrders.h"
#include "setup/ServiceAreas.h"
#include "setup/frmStartup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Selects or clears one option of a group; clearing may leave no option selected.
void setOption(QRadioButton* option, bool on) {
    if (on) {
        option->setChecked(true);
        return;
    }
    if (!option->isChecked()) return;
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
    // lifted for this one uncheck and then restored; the group is left with no option checked.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

// The settings keep their flags as integers: a ticked box is 1 and an unticked box is 0.
int value(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

// Twips as screen pixels (15 to the pixel).
int px(int twips) {
    return PictureBox::toPixels(twips);
}

// The return-parts text keeps CRLF line breaks in its file; the box uses LF.
QString toFileText(const QString& boxText) {
    QString t = boxText;
    // Example: "Line one\nLine two" becomes "Line one\r\nLine two", and toBoxText turns it back,
    // so a round trip from box to file to box keeps the text.
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}
QString toBoxText(const QString& fileText) {
    QString t = fileText;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

// The open dialog offers these picture types or every file; whether a chosen file is used is
// decided by loading it as a QImage, not by this filter.
const QString kLogoFilter =
    QStringLiteral("Pictures (*.bmp *.BMP *.ico *.ICO *.cur *.CUR *jpg *JPG *.EMF);;All (*.*)");

} // namespace

// The pages are built first, so that every box exists before the defaults below are set, before
// the settings are connected, and before the tab order is read from the finished layout.
frmSetup::frmSetup(App& app) : Form(app, QStringLiteral("frmSetup")) {
    setWindowTitle(app.title() + QStringLiteral(" Setup"));
    setLayoutKeys({QString(), LayoutStore::kAppointment, LayoutStore::kAppointment});
    auto* layout = new QVBoxLayout(this);

    tabInfo = named(new QTabWidget(this), QStringLiteral("tabInfo"));
    layout->addWidget(tabInfo);
    buildBusinessPage();
    buildHelpPage();
    buildOptionsPage();
    buildLogoPage();
    buildPointsOfServicePage();
    buildOperationsPage();

    auto* bottom = new QHBoxLayout;
    auto* toggles = new QLabel(QStringLiteral("Toggles Tabs  >"), this);
    bottom->addWidget(toggles);
    Image1[0] = named(new PictureBox(this), controlName(QStringLiteral("Image1"), 0));
    toggles->setBuddy(Image1[0]);
    Image1[0]->setPicture(style()->standardPixmap(QStyle::SP_ArrowRight));
    bottom->addWidget(Image1[0]);
    bottom->addStretch(1);
    cmdQuit = named(new QPushButton(QStringLiteral("&Save Settings / Return to Menu"), this),
                    QStringLiteral("cmdQuit"));
    cmdQuit->setToolTip(QStringLiteral("Returns to Main Menu"));
    bottom->addWidget(cmdQuit);
    layout->addLayout(bottom);

    // The hidden box for custom sales items: on no page, always ticked.
    ckCustom =
        named(new QCheckBox(QStringLiteral("Tax Custom Sales  Items"), this), QStringLiteral("ckCustom"));
    ckCustom->hide();

    // Initial state before any file is read.
    optBusinessType[ShopRepairOption]->setChecked(true);
    optMF->setChecked(true);
    // ckPhone's toggled handler was already connected by the phone panel, so ticking it here
    // writes the daisy-chain flag into the phone settings. The other boxes are connected
    // afterwards in FollowShownSettings, so their defaults publish nothing through those handlers.
    for (QCheckBox* box : {ckPrompts, ckAlarms, ckSalesItems, ckServices, ckLabor, ckCustom, ckPhone})
        box->setChecked(true);

    connect(cmdQuit, &QPushButton::clicked, this, &frmSetup::cmdQuit_Click);
    // The two logos on the points-of-service page only decorate it.
    for (int i : {StepInfoPicture, StepOptionsPicture, StepOperationsPicture})
        connect(Image1[i], &PictureBox::clicked, this, [this, i] { Image1_Click(i); });
    // currentChanged gives only the new index, so the tab being left is kept in m_lastTab and
    // handed to tabInfo_Click; that handler ignores it and acts only when the new page is Points
    // of Service.
    connect(tabInfo, &QTabWidget::currentChanged, this, [this](int) {
        const int previous = m_lastTab;
        m_lastTab = tabInfo->currentIndex();
        tabInfo_Click(previous);
    });
    // FollowShownSettings connects boxes on every page, so it runs only once all pages exist.
    // cboAssignments is then tied to the shared service-area list that LoadServiceAreas rebuilds,
    // and the tab order is read last from the finished layout.
    FollowShownSettings();
    FollowServiceAreas(app, cboAssignments);
    SetTabOrderFromLayout(this);
}

// The settings model follows the boxes as the user changes them.
void frmSetup::FollowShownSettings() {
    // The prompt and alarm boxes reach the program settings only: the prompts and the beep in
    // force keep their start-up values.
    for (QCheckBox* box : {ckSalesItems, ckServices, ckLabor, ckShipping, ckMisc, ckApply2ndTax,
                           ckManualInvoiceNo, ckApplyGraduated, ckPrompts, ckAlarms})
        connect(box, &QCheckBox::toggled, this, [this] { PublishProgram(); });
    // Switching between the two options toggles both, so PublishProgram may run once for each;
    // every call rebuilds the whole program settings from all the boxes.
    for (QRadioButton* option : {optPlain, optReturn})
        connect(option, &QRadioButton::toggled, this, [this] { PublishProgram(); });
    for (QLineEdit* box : txtGradulated)
        connect(box, &QLineEdit::textChanged, this, [this] { PublishProgram(); });
    // The hidden custom-items box bypasses both PublishProgram and the m_loading guard: its value
    // goes straight to the settings' custom-items tax flag.
    connect(ckCustom, &QCheckBox::toggled, this,
            [this](bool taxed) { app().data().settings().setTaxCustomItems(taxed); });
    // Every keystroke in a heading or rate box republishes all six tax values through
    // PublishTaxes.
    for (QComboBox* box : {cboTaxHeading1, cboTaxHeading2, cboRate1, cboRate2})
        connect(box, &QComboBox::currentTextChanged, this, &frmSetup::PublishTaxes);
    for (QCheckBox* box : {ckApply1stTax, ckApply2ndTax})
        connect(box, &QCheckBox::toggled, this, &frmSetup::PublishTaxes);
    connect(ckColor, &QCheckBox::toggled, this, &frmSetup::PublishPrintColors);
    connect(cboCopies, &QComboBox::currentTextChanged, this, &frmSetup::PublishPrintColors);
    for (QLineEdit* box : txtBusiness)
        connect(box, &QLineEdit::textChanged, this, &frmSetup::PublishBusiness);
    // A connection fires only on a change, and this box was ticked before it was connected, so its
    // starting value is pushed once here.
    app().data().settings().setTaxCustomItems(ckCustom->isChecked());
}

void frmSetup::PublishTaxes() {
    // While Form_Load fills the pages, each box change would otherwise publish a mix of filled and
    // not yet filled boxes. The guard stops that, and Form_Load publishes once afterwards.
    if (m_loading) return;
    app().data().settings().setTaxes(ShownTaxes());
}

void frmSetup::PublishPrintColors() {
    if (m_loading) return;
    app().data().settings().setPrintColors(ShownPrintColors());
}

BusinessData frmSetup::ShownBusiness() const {
    BusinessData data;
    // Box i fills item i, so the order of the boxes is the item order of BusinessData.
    for (int i = 0; i < 9; ++i)
        data.items[i] = txtBusiness[i]->text();
    return data;
}

// The boxes reach the business data in force only at save.
void frmSetup::PublishBusiness() {
    if (m_loading) return;
    app().data().settings().setShownBusiness(ShownBusiness());
}

// ---------------------------------------------------------------- pages

void frmSetup::buildBusinessPage() {
    // The business boxes down the left, the address style and business type beside them.
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    auto* grid = new QGridLayout;
    columns->addLayout(grid);
    const QStringList labels{QStringLiteral("Company Name"),  QStringLiteral("Address 1"),
                             QStringLiteral("Address 2"),     QStringLiteral("City"),
                             QStringLiteral("State"),         QStringLiteral("Postal Zip Code"),
                             QStringLiteral("Telephone"),     QStringLiteral("Fax No,email or Web"),
                             QStringLiteral("FEIN, VAT, ABN")};
    for (int i = 0; i < 9; ++i) {
        lblAddress[i] = named(new QLabel(labels[i], page), controlName(QStringLiteral("lblAddress"), i));
        txtBusiness[i] = named(new QLineEdit(page), controlName(QStringLiteral("txtBusiness"), i));
        KeyFilter::install(app(), KeyFilter::Kind::Quote, txtBusiness[i]);
        // frmSetup::eventFilter acts only on the graduated amounts, so for these boxes it passes
        // every event on to Form::eventFilter.
        txtBusiness[i]->installEventFilter(this);
        lblAddress[i]->setBuddy(txtBusiness[i]);
        // Row 7 is kept for the explanatory label, so the first seven boxes take rows 0 to 6 and
        // the last two move down one. Box 7 goes to row 8 and box 8 to row 9, with the example in
        // row 10 under it.
        const int row = i < 7 ? i : i + 1;
        grid->addWidget(lblAddress[i], row, 0);
        // Box 5 is not placed here: it goes into its own row layout further down, with the
        // mandatory postal code label beside it.
        if (i != 5) grid->addWidget(txtBusiness[i], row, 1, Qt::AlignLeft);
    }
    grid->addWidget(
        new QLabel(QStringLiteral("Use these Fields to enter additional Information about your Company"),
                   page),
        7, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Example : ABN - 123456789"), page), 10, 1);
    txtBusiness[BusinessData::TaxId]->setToolTip(QStringLiteral("Enter your FEIN or VAT if desired"));
    // Each box gets a TypingLimit kept in m_limits, so that the address style can change the State
    // limit (2 or 55) after the page is built.
    for (int i = 0; i < 9; ++i)
        m_limits[i] = new TypingLimit(txtBusiness[i], 0);
    m_limits[BusinessData::Zip]->setLimit(10);
    m_limits[BusinessData::Phone]->setLimit(12);
    // Boxes 3 and 4 are left out here because their widths follow the address style in
    // cmdAddress_Click.
    for (int i : {0, 1, 2, 6, 7, 8})
        txtBusiness[i]->setFixedWidth(px(5385));
    txtBusiness[BusinessData::Zip]->setFixedWidth(px(1500));
    lblPostal =
        named(new QLabel(QStringLiteral("Postal Code is Mandatory"), page), QStringLiteral("lblPostal"));
    auto* postal = new QHBoxLayout;
    postal->addWidget(txtBusiness[BusinessData::Zip]);
    postal->addWidget(lblPostal);
    postal->addStretch(1);
    grid->addLayout(postal, 5, 1);
    grid->setRowStretch(11, 1);

    auto* right = new QVBoxLayout;
    columns->addLayout(right);
    columns->addStretch(1);
    // The caption starts as the USA style, but InitAddressStyle rewrites it before each use, so
    // this starting value does not decide the style.
    cmdAddress = named(new QPushButton(kUSAStyleCaption, page), QStringLiteral("cmdAddress"));
    right->addWidget(cmdAddress);
    Image4 = named(new PictureBox(page), QStringLiteral("Image4"));
    Image4->setPicture(style()->standardPixmap(QStyle::SP_DialogResetButton));
    Image4->setToolTip(QStringLiteral("Clear All business Data"));
    Image5 = named(new PictureBox(page), QStringLiteral("Image5"));
    Image5->setPicture(style()->standardPixmap(QStyle::SP_BrowserReload));
    Image5->setToolTip(QStringLiteral("Reload Business Data"));
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(Image4);
    pictures->addWidget(Image5);
    pictures->addStretch(1);
    right->addLayout(pictures);

    auto* type = new QGroupBox(QStringLiteral("Select a Business Style"), page);
    auto* typeLayout = new QVBoxLayout(type);
    optBusinessType[ShopRepairOption] = named(new QRadioButton(QStringLiteral("Shop/Repair Oriented"), type),
                                              controlName(QStringLiteral("optBusinessType"), 0));
    optBusinessType[AssociateSalesOption] =
        named(new QRadioButton(QStringLiteral("Associate Sales Oriented"), type),
              controlName(QStringLiteral("optBusinessType"), 1));
    typeLayout->addWidget(optBusinessType[ShopRepairOption]);
    typeLayout->addWidget(optBusinessType[AssociateSalesOption]);
    right->addWidget(type);
    right->addStretch(1);

    connect(cmdAddress, &QPushButton::clicked, this, &frmSetup::cmdAddress_Click);
    connect(Image4, &PictureBox::clicked, this, &frmSetup::Image4_Click);
    connect(Image5, &PictureBox::clicked, this, &frmSetup::Image5_Click);
    // clicked is sent only for a user click; LoadSettings calls optBusinessType_Click itself after
    // setting the options.
    for (int i = 0; i < 2; ++i)
        connect(optBusinessType[i], &QRadioButton::clicked, this, [this, i] { optBusinessType_Click(i); });
    // The settings model follows the business type however it was set.
    connect(optBusinessType[AssociateSalesOption], &QRadioButton::toggled, this,
            [this] { PublishProgram(); });

    tabInfo->addTab(page, QStringLiteral("Business Info"));
}

void frmSetup::buildHelpPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    const QStringList lines{
        QStringLiteral("Enter the Information needed at each Tab. "),
        QStringLiteral("Business Info Tab - Enter your Company Name, Address and Telephone, and select a "
                       "Business Style"),
        QStringLiteral(
            "Options Tab - Work Order and Invoice options and the days on which work is scheduled"),
        QStringLiteral("Logo Tab - Select and size the Company LOGO printed on your documents"),
        QStringLiteral(
            "Points of Service Tab - Create upto 8 Service Areas or Titles where service is provided"),
        QStringLiteral("Operations Tab - Printing, Taxation, Phone and Modem, Program Assistance"),
        QStringLiteral("Click Save Settings / Return to Menu when completed."),
    };
    for (const QString& line : lines) {
        auto* label = new QLabel(line, page);
        label->setWordWrap(true);
        v->addWidget(label);
    }
    v->addStretch(1);
    tabInfo->addTab(page, QStringLiteral("Setup Help"));
}

// A page that holds sub-tabs, with the picture that steps through them below.
QTabWidget* frmSetup::addSubTabs(QWidget* page, const QString& name, int picture) {
    auto* v = new QVBoxLayout(page);
    auto* tabs = named(new QTabWidget(page), name);
    v->addWidget(tabs);
    auto* step = new QHBoxLayout;
    step->addStretch(1);
    auto* toggles = new QLabel(QStringLiteral("Toggles Sub Tabs  >"), page);
    step->addWidget(toggles);
    // Image1 holds the form's pictures by index. The picture for a sub-tab page is made here, and
    // Image1_Click steps the returned tab widget when that picture is clicked.
    Image1[picture] = named(new PictureBox(page), controlName(QStringLiteral("Image1"), picture));
    toggles->setBuddy(Image1[picture]);
    Image1[picture]->setPicture(style()->standardPixmap(QStyle::SP_ArrowRight));
    step->addWidget(Image1[picture]);
    v->addLayout(step);
    return tabs;
}

void frmSetup::buildOptionsPage() {
    auto* page = new QWidget;
    SSTab2 = addSubTabs(page, QStringLiteral("SSTab2"), StepOptionsPicture);

    // Work Orders.
    auto* orders = new QWidget;
    auto* ov = new QVBoxLayout(orders);
    fraWorkOrders = named(new QGroupBox(orders), QStringLiteral("fraWorkOrders"));
    auto* fv = new QVBoxLayout(fraWorkOrders);
    ckEstimate =
        named(new QCheckBox(QStringLiteral("Print Estimate Disclaimer on Work Orders"), fraWorkOrders),
              QStringLiteral("ckEstimate"));
    ckTerms = named(new QCheckBox(QStringLiteral("Print Terms on Work Orders"), fraWorkOrders),
                    QStringLiteral("ckTerms"));
    ckReturnParts =
        named(new QCheckBox(QStringLiteral("Print Return Parts Instructions on Work Order"), fraWorkOrders),
              QStringLiteral("ckReturnParts"));
    fv->addWidget(ckEstimate);
    fv->addWidget(ckTerms);
    fv->addWidget(ckReturnParts);
    auto* enterHere = new QLabel(QStringLiteral("Enter Here"), fraWorkOrders);
    fv->addWidget(enterHere);
    txtReturnParts = named(new QPlainTextEdit(fraWorkOrders), QStringLiteral("txtReturnParts"));
    enterHere->setBuddy(txtReturnParts);
    // The text is printed as lines: Tab leaves the box.
    txtReturnParts->setTabChangesFocus(true);
    // The box starts with the default text; LoadSettings replaces it with the settings' text when
    // the form loads.
    txtReturnParts->setPlainText(toBoxText(returnparts::kDefaultText));
    KeyFilter::install(app(), KeyFilter::Kind::Quote, txtReturnParts);
    // The settings model follows the text as it is typed.
    connect(txtReturnParts, &QPlainTextEdit::textChanged, this, [this] {
        // This handler has no m_loading guard, so filling the box in LoadSettings or on a reload
        // writes the same text back, converted to CRLF.
        app().data().settings().setReturnPartsText(toFileText(txtReturnParts->toPlainText()));
    });
    fv->addWidget(txtReturnParts);
    auto* rb = new QHBoxLayout;
    cmdReturn[SaveInstructionsButton] =
        named(new QPushButton(QStringLiteral("Save &Instructions"), fraWorkOrders),
              controlName(QStringLiteral("cmdReturn"), 0));
    cmdReturn[ReloadInstructionsButton] =
        named(new QPushButton(QStringLiteral("&Re-Load Instructions"), fraWorkOrders),
              controlName(QStringLiteral("cmdReturn"), 1));
    rb->addWidget(cmdReturn[SaveInstructionsButton]);
    rb->addWidget(cmdReturn[ReloadInstructionsButton]);
    fv->addLayout(rb);
    ov->addWidget(fraWorkOrders);
    // This label is shown in place of the work-order group when the business is associate-sales
    // oriented; optBusinessType_Click swaps the two.
    lblNoBusinessOptions =
        named(new QLabel(QStringLiteral(
                             "There are No Business Options when you select Associate Sales Oriented Type"),
                         orders),
              QStringLiteral("lblNoBusinessOptions"));
    lblNoBusinessOptions->hide();
    ov->addWidget(lblNoBusinessOptions);
    ov->addStretch(1);
    SSTab2->addTab(orders, QStringLiteral("Work Orders"));

    // Invoice Options.
    auto* invoice = new QWidget;
    auto* iv = new QVBoxLayout(invoice);
    fraInvoiceOptions = named(new QGroupBox(QStringLiteral("Apply to each Invoice"), invoice),
                              QStringLiteral("fraInvoiceOptions"));
    auto* fi = new QVBoxLayout(fraInvoiceOptions);
    ckShipping = named(new QCheckBox(QStringLiteral("Shipping and Handling"), fraInvoiceOptions),
                       QStringLiteral("ckShipping"));
    ckMisc = named(new QCheckBox(QStringLiteral("Misc Charges or Credits"), fraInvoiceOptions),
                   QStringLiteral("ckMisc"));
    fi->addWidget(ckShipping);
    fi->addWidget(ckMisc);
    iv->addWidget(fraInvoiceOptions);
    auto* numbering = new QLabel(QStringLiteral("Invoice Numbering Scheme"), invoice);
    iv->addWidget(numbering);
    ckManualInvoiceNo = named(new QCheckBox(invoice), QStringLiteral("ckManualInvoiceNo"));
    // The box has no caption of its own, so the label above it is its buddy and also supplies its
    // accessible name.
    numbering->setBuddy(ckManualInvoiceNo);
    ckManualInvoiceNo->setAccessibleName(numbering->text());
    iv->addWidget(ckManualInvoiceNo);
    iv->addWidget(new QLabel(QStringLiteral("Unchecked - Program creates Invoice No's"), invoice));
    iv->addWidget(new QLabel(QStringLiteral("Checked - Manual once  then increments"), invoice));
    iv->addStretch(1);
    SSTab2->addTab(invoice, QStringLiteral("Invoice Options"));

    // Work DayScheduling.
    auto* days = new QWidget;
    auto* dv = new QVBoxLayout(days);
    fraWDOptions = named(new QGroupBox(QStringLiteral("Allow Scheduling These Days"), days),
                         QStringLiteral("fraWDOptions"));
    auto* fd = new QVBoxLayout(fraWDOptions);
    optMF =
        named(new QRadioButton(QStringLiteral("Monday thru Friday"), fraWDOptions), QStringLiteral("optMF"));
    optMS = named(new QRadioButton(QStringLiteral("Monday thru Saturday"), fraWDOptions),
                  QStringLiteral("optMS"));
    optSF =
        named(new QRadioButton(QStringLiteral("Sunday thru Friday"), fraWDOptions), QStringLiteral("optSF"));
    optSS = named(new QRadioButton(QStringLiteral("Sunday thru Saturday"), fraWDOptions),
                  QStringLiteral("optSS"));
    for (QRadioButton* o : {optMF, optMS, optSF, optSS})
        fd->addWidget(o);
    dv->addWidget(fraWDOptions);
    dv->addStretch(1);
    SSTab2->addTab(days, QStringLiteral("Work DayScheduling"));

    // ShownProgram does not read the work-order flags, so each of these boxes sets its own flag
    // through PublishFlag; PublishProgram would leave the stored value in place.
    connect(ckEstimate, &QCheckBox::toggled, this,
            [this] { PublishFlag(&ProgramSettings::PrintEstimate, ckEstimate); });
    connect(ckTerms, &QCheckBox::toggled, this,
            [this] { PublishFlag(&ProgramSettings::PrintTerms, ckTerms); });
    connect(ckReturnParts, &QCheckBox::toggled, this,
            [this] { PublishFlag(&ProgramSettings::PrintReturnParts, ckReturnParts); });
    for (int i = 0; i < 2; ++i)
        connect(cmdReturn[i], &QPushButton::clicked, this, [this, i] { cmdReturn_Click(i); });
    // Each option writes its work-week code on a user click only: 5 for Monday thru Friday, 61 for
    // Monday thru Saturday, 62 for Sunday thru Friday, 7 for Sunday thru Saturday. selectWorkWeek
    // maps a stored code back to its option.
    connect(optMF, &QRadioButton::clicked, this, [this] { app().data().settings().setWorkWeek(5); });
    connect(optMS, &QRadioButton::clicked, this, [this] { app().data().settings().setWorkWeek(61); });
    connect(optSF, &QRadioButton::clicked, this, [this] { app().data().settings().setWorkWeek(62); });
    connect(optSS, &QRadioButton::clicked, this, [this] { app().data().settings().setWorkWeek(7); });

    tabInfo->addTab(page, QStringLiteral("Options"));
}

void frmSetup::buildLogoPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* copyFirst = new QLabel(
        QStringLiteral("Copy your Logo picture file into the program's folder before selecting it."), page);
    copyFirst->setWordWrap(true);
    grid->addWidget(copyFirst, 0, 0, 1, 3);

    auto* frame = new QGroupBox(QStringLiteral("Top Left Corner of Invoice or Statement"), page);
    auto* fg = new QGridLayout(frame);
    Image3 = named(new PictureBox(frame, true), QStringLiteral("Image3"));
    fg->addWidget(Image3, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    Label2[LogoNameLabel] = named(new QLabel(QStringLiteral("Invoice"), frame),
                                  controlName(QStringLiteral("Label2"), LogoNameLabel));
    fg->addWidget(Label2[LogoNameLabel], 0, 1);
    fg->addWidget(new QLabel(QStringLiteral("Adjusted Logo"), frame), 1, 1);
    UpDown2 = named(new UpDown(Qt::Horizontal, frame), QStringLiteral("UpDown2"));
    UpDown2->setToolTip(QStringLiteral("Width"));
    UpDown2->setAccessibleName(QStringLiteral("Width"));
    UpDown1 = named(new UpDown(Qt::Vertical, frame), QStringLiteral("UpDown1"));
    UpDown1->setToolTip(QStringLiteral("Height"));
    UpDown1->setAccessibleName(QStringLiteral("Height"));
    // UpDown1's up button is named Shorter because its up click steps the height down, and its
    // down button is named Taller because its down click steps the height up.
    UpDown2->upButton()->setAccessibleName(QStringLiteral("Wider"));
    UpDown2->downButton()->setAccessibleName(QStringLiteral("Narrower"));
    UpDown1->upButton()->setAccessibleName(QStringLiteral("Shorter"));
    UpDown1->downButton()->setAccessibleName(QStringLiteral("Taller"));
    fg->addWidget(UpDown2, 2, 0);
    fg->addWidget(UpDown1, 0, 2, 2, 1);
    grid->addWidget(frame, 1, 0);

    auto* scroll = new QScrollArea(page);
    Image2 = named(new PictureBox(scroll), QStringLiteral("Image2"));
    scroll->setWidget(Image2);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setMinimumSize(px(1800), px(1800));
    scroll->setFocusPolicy(Qt::NoFocus); // it only shows the picture
    grid->addWidget(scroll, 1, 1);

    auto* buttons = new QVBoxLayout;
    const QStringList captions{QStringLiteral("Find"), QStringLiteral("&Store"), QStringLiteral("&Clear")};
    // The first three buttons take their names and captions by position; the sample button is
    // added after them under its own index.
    for (int i = 0; i < 3; ++i) {
        cmdLogo[i] = named(new QPushButton(captions[i], page), controlName(QStringLiteral("cmdLogo"), i));
        buttons->addWidget(cmdLogo[i]);
    }
    cmdLogo[PrintSampleButton] = named(new QPushButton(QStringLiteral("Print Sample Document"), page),
                                       controlName(QStringLiteral("cmdLogo"), PrintSampleButton));
    buttons->addWidget(cmdLogo[PrintSampleButton]);
    buttons->addStretch(1);
    // Store has nothing to store until Find loads a picture and enables it; a successful store
    // disables it again.
    cmdLogo[StoreLogoButton]->setEnabled(false);
    grid->addLayout(buttons, 1, 2);
    auto* note =
        new QLabel(QStringLiteral("Adjust the Height and Width until a suitable LOGO Image is displayed.   "
                                  "Print a Sample Document.   Settings are saved upon exiting."),
                   page);
    note->setWordWrap(true);
    grid->addWidget(note, 2, 0, 1, 3);
    grid->setRowStretch(3, 1);

    // Both pictures start at 1440 by 1440 twips, which is 96 by 96 pixels at 15 twips to the
    // pixel. ShowLogo later sets Image3 to the stored logo size.
    Image3->setSizeTwips(1440, 1440);
    Image2->setSizeTwips(1440, 1440);

    for (int i : {FindLogoButton, StoreLogoButton, ClearLogoButton, PrintSampleButton})
        connect(cmdLogo[i], &QPushButton::clicked, this, [this, i] { cmdLogo_Click(i); });
    connect(UpDown1, &UpDown::UpClick, this, &frmSetup::UpDown1_UpClick);
    connect(UpDown1, &UpDown::DownClick, this, &frmSetup::UpDown1_DownClick);
    connect(UpDown2, &UpDown::UpClick, this, &frmSetup::UpDown2_UpClick);
    connect(UpDown2, &UpDown::DownClick, this, &frmSetup::UpDown2_DownClick);

    tabInfo->addTab(page, QStringLiteral("Logo"));
}

void frmSetup::buildPointsOfServicePage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* enterLabel = new QLabel(QStringLiteral("Enter a New Point of Service  here"), page);
    grid->addWidget(enterLabel, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("(Click Add)"), page), 0, 1);
    cboAssignments = named(new QComboBox(page), QStringLiteral("cboAssignments"));
    cboAssignments->setEditable(true);
    cboAssignments->setInsertPolicy(QComboBox::NoInsert);
    // A typed name stays as typed, and only a pick from the list (a click, the arrow keys) arms
    // Change and Delete. Qt's editable list would complete the typing to an entry, and on
    // leaving the box or Enter select the entry matching the text and report it as picked.
    cboAssignments->setCompleter(nullptr);
    disconnect(cboAssignments->lineEdit(), &QLineEdit::editingFinished, cboAssignments, nullptr);
    cboAssignments->setToolTip(QStringLiteral("Displays Current Assignment Names"));
    cboAssignments->setMinimumWidth(px(3600));
    KeyFilter::install(app(), KeyFilter::Kind::Quote, cboAssignments);
    grid->addWidget(cboAssignments, 1, 0);
    enterLabel->setBuddy(cboAssignments);
    grid->addWidget(new QLabel(QStringLiteral("(Displays Above)"), page), 2, 0);
    grid->addWidget(
        new QLabel(QStringLiteral("Click an Existing Point of Service here to Change or Delete it"), page), 3,
        0);
    grid->addWidget(new QLabel(QStringLiteral("(Click Change or Delete)"), page), 3, 1);

    auto* buttons = new QHBoxLayout;
    cmdSave = named(new QPushButton(QStringLiteral("Add"), page), QStringLiteral("cmdSave"));
    cmdSave->setToolTip(QStringLiteral("Add to list"));
    cmdChange[ServiceAreaButton] =
        named(new QPushButton(QStringLiteral("Change"), page), controlName(QStringLiteral("cmdChange"), 3));
    cmdDelete = named(new QPushButton(QStringLiteral("Delete"), page), QStringLiteral("cmdDelete"));
    cmdDelete->setToolTip(QStringLiteral("Delete from list"));
    cmdOops = named(new QPushButton(QStringLiteral("Oops - Do Over"), page), QStringLiteral("cmdOops"));
    for (QPushButton* b : {cmdSave, cmdChange[ServiceAreaButton], cmdDelete, cmdOops})
        buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 2);
    // Shown only for a shop business; tabInfo_Click sets its visibility each time the page is
    // entered.
    Label3[ShopTipLabel] =
        named(new QLabel(QStringLiteral("TIP: Create POS Titles rather than names of Individuals."), page),
              controlName(QStringLiteral("Label3"), ShopTipLabel));
    grid->addWidget(Label3[ShopTipLabel], 5, 0, 1, 2);
    auto* pictures = new QHBoxLayout;
    for (int i : {FirstLogoPicture, SecondLogoPicture}) {
        Image1[i] = named(new PictureBox(page), controlName(QStringLiteral("Image1"), i));
        Image1[i]->setPicture(ProductLogo(32));
        pictures->addWidget(Image1[i]);
    }
    pictures->addStretch(1);
    grid->addLayout(pictures, 6, 0, 1, 2);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(2, 1);

    // activated is sent only for a user pick, not for setCurrentIndex, so Change and Delete are
    // armed only by a real choice from the list.
    connect(cboAssignments, &QComboBox::activated, this, &frmSetup::cboAssignments_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmSetup::cmdSave_Click);
    connect(cmdChange[ServiceAreaButton], &QPushButton::clicked, this,
            [this] { cmdChange_Click(ServiceAreaButton); });
    connect(cmdDelete, &QPushButton::clicked, this, &frmSetup::cmdDelete_Click);
    connect(cmdOops, &QPushButton::clicked, this, &frmSetup::cmdOops_Click);

    tabInfo->addTab(page, QStringLiteral("Points of Service"));
}

void frmSetup::buildOperationsPage() {
    auto* page = new QWidget;
    // The sub-tabs are added in this order, so Phone and Modem is index 2, the tab that ShowPhone
    // disables when no modem answered.
    SSTab1 = addSubTabs(page, QStringLiteral("SSTab1"), StepOperationsPicture);
    SSTab1->addTab(buildPrintingPanel(), QStringLiteral("Printing"));
    SSTab1->addTab(buildTaxationPanel(), QStringLiteral("Taxation"));
    SSTab1->addTab(buildPhoneAndModemPanel(), QStringLiteral("Phone and Modem"));
    SSTab1->addTab(buildAssistancePanel(), QStringLiteral("Assistance"));
    tabInfo->addTab(page, QStringLiteral("Operations"));
}

// The document colours and font, colour printing, the copies and the invoice's paper.
QWidget* frmSetup::buildPrintingPanel() {
    auto* printing = new QWidget;
    auto* pg = new QGridLayout(printing);
    auto* borderLabel = new QLabel(QStringLiteral("Border / Frame Color"), printing);
    pg->addWidget(borderLabel, 0, 0);
    txtBorders = named(new QLineEdit(printing), QStringLiteral("txtBorders"));
    borderLabel->setBuddy(txtBorders);
    auto* textLabel = new QLabel(QStringLiteral("Text Color"), printing);
    pg->addWidget(textLabel, 1, 0);
    txtData = named(new QLineEdit(printing), QStringLiteral("txtData"));
    textLabel->setBuddy(txtData);
    // These two boxes only show a colour, which setBorderColor and setTextColor set as their
    // background; they take no typing and no focus.
    for (QLineEdit* swatch : {txtBorders, txtData}) {
        swatch->setReadOnly(true);
        swatch->setFocusPolicy(Qt::NoFocus);
        swatch->setFixedWidth(px(1200));
    }
    pg->addWidget(txtBorders, 0, 1);
    pg->addWidget(txtData, 1, 1);
    pg->addWidget(new QLabel(QStringLiteral("Document Font"), printing), 2, 0);
    lblFont = named(new QLabel(QStringLiteral("Font shows Here"), printing), QStringLiteral("lblFont"));
    lblFont->setToolTip(QStringLiteral("Select a print FONT, not size"));
    pg->addWidget(lblFont, 2, 1);
    // Each says what it changes: the three captions alone are alike.
    const std::array<QString, 3> changes{QStringLiteral("Change Border / Frame Color"),
                                         QStringLiteral("Change Text Color"),
                                         QStringLiteral("Change Document Font")};
    // The loop index is also the grid row, so the three buttons line up with the border, text and
    // font rows 0 to 2.
    for (int i = BorderColorButton; i <= FontButton; ++i) {
        cmdChange[i] = named(new QPushButton(QStringLiteral("Change"), printing),
                             controlName(QStringLiteral("cmdChange"), i));
        cmdChange[i]->setAccessibleName(changes[i - BorderColorButton]);
        pg->addWidget(cmdChange[i], i, 2);
        connect(cmdChange[i], &QPushButton::clicked, this, [this, i] { cmdChange_Click(i); });
    }
    pg->addWidget(new QLabel(QStringLiteral("Color"), printing), 3, 0);
    ckColor = named(new QCheckBox(QStringLiteral("Print"), printing), QStringLiteral("ckColor"));
    ckColor->setToolTip(QStringLiteral("Headings, totals etc are printed in highlighting colors"));
    pg->addWidget(ckColor, 3, 1);
    auto* copiesLabel = new QLabel(QStringLiteral("Print Copies"), printing);
    pg->addWidget(copiesLabel, 4, 0);
    cboCopies = named(new QComboBox(printing), QStringLiteral("cboCopies"));
    copiesLabel->setBuddy(cboCopies);
    // Copies can be typed as digits or picked from 1 to 5; a value that parseCopies rejects is
    // refused at save.
    cboCopies->setEditable(true);
    cboCopies->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 1; i <= 5; ++i)
        cboCopies->addItem(QString::number(i));
    KeyFilter::install(app(), KeyFilter::Kind::Digit, cboCopies);
    pg->addWidget(cboCopies, 4, 1);
    auto* paper = new QGroupBox(QStringLiteral("Invoice Document Form"), printing);
    auto* pp = new QVBoxLayout(paper);
    // Both options start unchecked. LoadSettings sets each from the stored Plain and Return flags
    // and may leave both clear.
    optPlain =
        named(new QRadioButton(QStringLiteral("No Remittance Slip"), paper), QStringLiteral("optPlain"));
    optReturn =
        named(new QRadioButton(QStringLiteral("Print Remittance Slip "), paper), QStringLiteral("optReturn"));
    pp->addWidget(optPlain);
    pp->addWidget(optReturn);
    pg->addWidget(paper, 5, 0, 1, 3);
    pg->setRowStretch(6, 1);
    pg->setColumnStretch(3, 1);
    return printing;
}

// The two taxes, what is taxed, and the graduated scheme with its levels below.
QWidget* frmSetup::buildTaxationPanel() {
    auto* tax = new QWidget;
    auto* tg = new QGridLayout(tax);
    tg->addWidget(new QLabel(QStringLiteral("Tax Heading"), tax), 0, 1);
    tg->addWidget(new QLabel(QStringLiteral("Tax Rate (%)"), tax), 0, 2);
    auto* primary = new QLabel(QStringLiteral("Primary Tax"), tax);
    auto* secondary = new QLabel(QStringLiteral("Secondary Tax"), tax);
    tg->addWidget(primary, 1, 0);
    tg->addWidget(secondary, 2, 0);
    // Each list is made editable as it is made, so that its typing box follows it in the focus
    // chain (the tab order below relies on that).
    auto editableList = [this, tax](const QString& name, const QString& tip, const QString& spoken) {
        auto* c = named(new QComboBox(tax), name);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr); // a heading or rate is kept as typed, not completed to an entry
        c->setToolTip(tip);
        c->setAccessibleName(spoken);
        KeyFilter::install(app(), KeyFilter::Kind::Quote, c);
        return c;
    };
    cboTaxHeading1 =
        editableList(QStringLiteral("cboTaxHeading1"), QStringLiteral("Enter or Select the 1st tax category"),
                     QStringLiteral("Primary Tax Heading"));
    cboRate1 =
        editableList(QStringLiteral("cboRate1"), QStringLiteral("Enter or Select the 1st tax rate to apply"),
                     QStringLiteral("Primary Tax Rate (%)"));
    cboTaxHeading2 =
        editableList(QStringLiteral("cboTaxHeading2"), QStringLiteral("Enter or Select the 2nd tax category"),
                     QStringLiteral("Secondary Tax Heading"));
    cboRate2 =
        editableList(QStringLiteral("cboRate2"), QStringLiteral("Enter or Select the 2nd tax rate to apply"),
                     QStringLiteral("Secondary Tax Rate (%)"));
    primary->setBuddy(cboTaxHeading1);
    secondary->setBuddy(cboTaxHeading2);
    ckApply1stTax =
        named(new QCheckBox(QStringLiteral("Apply 1st Tax"), tax), QStringLiteral("ckApply1stTax"));
    ckApply2ndTax =
        named(new QCheckBox(QStringLiteral("Apply 2nd Tax"), tax), QStringLiteral("ckApply2ndTax"));
    tg->addWidget(cboTaxHeading1, 1, 1);
    tg->addWidget(cboRate1, 1, 2);
    tg->addWidget(ckApply1stTax, 1, 3);
    tg->addWidget(cboTaxHeading2, 2, 1);
    tg->addWidget(cboRate2, 2, 2);
    tg->addWidget(ckApply2ndTax, 2, 3);
    ckServices = named(new QCheckBox(QStringLiteral("Tax Services"), tax), QStringLiteral("ckServices"));
    ckServices->setToolTip(QStringLiteral("Tax will be calculated on Services prices"));
    ckSalesItems =
        named(new QCheckBox(QStringLiteral("Tax Sales Items"), tax), QStringLiteral("ckSalesItems"));
    ckSalesItems->setToolTip(QStringLiteral("Tax will be calculated on Services prices"));
    ckLabor = named(new QCheckBox(QStringLiteral("Tax Labor"), tax), QStringLiteral("ckLabor"));
    ckLabor->setToolTip(QStringLiteral("Tax will be calculated on Labor"));
    // What is taxed, then the graduated scheme beside it.
    auto* kinds = new QVBoxLayout;
    kinds->addWidget(ckServices);
    kinds->addWidget(ckSalesItems);
    kinds->addWidget(ckLabor);
    tg->addLayout(kinds, 3, 1, Qt::AlignTop);
    ckApplyGraduated = named(new QCheckBox(QStringLiteral("Apply Graduated Tax Scheme"), tax),
                             QStringLiteral("ckApplyGraduated"));
    ckApplyGraduated->setToolTip(QStringLiteral("A specialized Tax System used in some countries"));
    auto* graduated = new QVBoxLayout;
    graduated->addWidget(ckApplyGraduated);
    cmdGraduatedTax[ShowGraduatedButton] =
        named(new QPushButton(QStringLiteral("View/Create a Graduated Tax Scheme"), tax),
              controlName(QStringLiteral("cmdGraduatedTax"), ShowGraduatedButton));
    cmdGraduatedTax[ShowGraduatedButton]->setToolTip(QStringLiteral("International Users only"));
    graduated->addWidget(cmdGraduatedTax[ShowGraduatedButton]);
    tg->addLayout(graduated, 3, 2, 1, 2, Qt::AlignTop);

    // The levels group sits below the whole taxation grid, spanning all four columns, and stays
    // hidden until the Show button is pressed.
    tg->addWidget(buildGraduatedTaxLevels(tax), 4, 0, 1, 4);
    tg->setRowStretch(5, 1);
    // Show, Save and Clear are connected by index in one loop; Save and Clear were made inside the
    // levels group that was just built.
    for (int i = ShowGraduatedButton; i <= ClearGraduatedButton; ++i)
        connect(cmdGraduatedTax[i], &QPushButton::clicked, this, [this, i] { cmdGraduatedTax_Click(i); });
    // The filter lets a key typed into an amount that shows zero replace the zero; see
    // eventFilter.
    for (QLineEdit* box : txtGradulated)
        box->installEventFilter(this);
    return tax;
}

// The graduated tax levels, hidden until "View/Create a Graduated Tax Scheme" shows them.
QGroupBox* frmSetup::buildGraduatedTaxLevels(QWidget* taxation) {
    fraGraduated = named(new QGroupBox(QStringLiteral("Graduated Tax Levels"), taxation),
                         QStringLiteral("fraGraduated"));
    fraGraduated->setToolTip(QStringLiteral("A specialized Tax system"));
    auto* gg = new QGridLayout(fraGraduated);
    auto* upTo =
        new QLabel(QStringLiteral("Apply Primary Tax Rate to all Sales up to  a Total of:"), fraGraduated);
    gg->addWidget(upTo, 0, 0);
    txtGradulated[GraduatedLimitBox] =
        named(new QLineEdit(fraGraduated), controlName(QStringLiteral("txtGradulated"), GraduatedLimitBox));
    txtGradulated[GraduatedLimitBox]->setToolTip(QStringLiteral("Max amount of primary rate"));
    gg->addWidget(txtGradulated[GraduatedLimitBox], 0, 1);
    upTo->setBuddy(txtGradulated[GraduatedLimitBox]);
    gg->addWidget(new QLabel(QStringLiteral("when Primary Amount is exceeded"), fraGraduated), 1, 0);
    gg->addWidget(new QLabel(QStringLiteral("Apply Secondary Tax Rate when exceeded"), fraGraduated), 2, 0);
    auto* surcharge = new QLabel(QStringLiteral("Apply a Surcharge of:"), fraGraduated);
    gg->addWidget(surcharge, 3, 0);
    txtGradulated[GraduatedSurchargeBox] = named(
        new QLineEdit(fraGraduated), controlName(QStringLiteral("txtGradulated"), GraduatedSurchargeBox));
    txtGradulated[GraduatedSurchargeBox]->setToolTip(
        QStringLiteral("Flat surcharge when 1st total is exceeded"));
    gg->addWidget(txtGradulated[GraduatedSurchargeBox], 3, 1);
    surcharge->setBuddy(txtGradulated[GraduatedSurchargeBox]);
    cmdGraduatedTax[SaveGraduatedButton] =
        named(new QPushButton(QStringLiteral("Save Graduated Tax Scheme and Close Window"), fraGraduated),
              controlName(QStringLiteral("cmdGraduatedTax"), SaveGraduatedButton));
    cmdGraduatedTax[ClearGraduatedButton] =
        named(new QPushButton(QStringLiteral("Clear/Redo"), fraGraduated),
              controlName(QStringLiteral("cmdGraduatedTax"), ClearGraduatedButton));
    gg->addWidget(cmdGraduatedTax[SaveGraduatedButton], 4, 0);
    gg->addWidget(cmdGraduatedTax[ClearGraduatedButton], 4, 1);
    fraGraduated->hide();
    return fraGraduated;
}

// The phone daisy-chained behind the computer, the modem's port and caller ID.
QWidget* frmSetup::buildPhoneAndModemPanel() {
    auto* phone = new QWidget;
    auto* ph = new QVBoxLayout(phone);
    ckPhone =
        named(new QCheckBox(QStringLiteral("A Phone is Daisy-Chained  downstream from the Computer"), phone),
              QStringLiteral("ckPhone"));
    ph->addWidget(ckPhone);
    // This handler has no m_loading guard, so any change of the tick, including one from the
    // constructor or ShowPhone, writes the daisy-chain flag at once.
    connect(ckPhone, &QCheckBox::toggled, this, [this](bool ticked) {
        PhoneSettings phone = app().data().settings().phone();
        phone.PhoneDaisyChained = ticked;
        app().data().settings().setPhone(phone);
    });
    auto* port = new QHBoxLayout;
    auto* portLabel = new QLabel(QStringLiteral("COM Port #"), phone);
    port->addWidget(portLabel);
    // The box starts at 0, the port value for no modem; ShowPhone writes in the port that was
    // found.
    txtModemPort = named(new QLineEdit(QStringLiteral("0"), phone), QStringLiteral("txtModemPort"));
    portLabel->setBuddy(txtModemPort);
    txtModemPort->setFixedWidth(px(600));
    port->addWidget(txtModemPort);
    // The dialer port follows the box as it is typed. toInt gives 0 for text that is not a number,
    // so " 3 " sets port 3 and "x" sets port 0.
    connect(txtModemPort, &QLineEdit::textChanged, this, [this](const QString& text) {
        PhoneSettings phone = app().data().settings().phone();
        phone.dialerPort = text.trimmed().toInt();
        app().data().settings().setPhone(phone);
    });
    port->addStretch(1);
    ph->addLayout(port);
    ckCallerID = named(new QCheckBox(QStringLiteral("Using Caller ID"), phone), QStringLiteral("ckCallerID"));
    ph->addWidget(ckCallerID);
    lblCallid = named(
        new QLabel(
            QStringLiteral("Modem Supports Caller ID  Check with your Phone Co for support for this feature"),
            phone),
        QStringLiteral("lblCallid"));
    ph->addWidget(lblCallid);
    ph->addStretch(1);
    return phone;
}

// The prompts and the alarm.
QWidget* frmSetup::buildAssistancePanel() {
    auto* help = new QWidget;
    auto* hv = new QVBoxLayout(help);
    fraAlarms = named(new QGroupBox(QStringLiteral("Program Assistance"), help), QStringLiteral("fraAlarms"));
    auto* fa = new QVBoxLayout(fraAlarms);
    ckPrompts = named(new QCheckBox(QStringLiteral("Show Prompts and Confirmations"), fraAlarms),
                      QStringLiteral("ckPrompts"));
    ckAlarms =
        named(new QCheckBox(QStringLiteral("Sound Alarm on Errors"), fraAlarms), QStringLiteral("ckAlarms"));
    fa->addWidget(ckPrompts);
    fa->addWidget(ckAlarms);
    hv->addWidget(fraAlarms);
    hv->addStretch(1);
    return help;
}

// ---------------------------------------------------------------- form events

void frmSetup::Form_Load() {
    // The settings were read when the data folder was opened; the pages are filled from them
    // and hand nothing back until all are filled.
    {
        m_loading = true;
        // The guard clears m_loading when the block ends, even when a fill throws, so the Publish
        // methods never stay switched off.
        const auto filled = qScopeGuard([this] { m_loading = false; });
        // ShowBusiness runs before ShowLogo, because ShowLogo copies the shown company name beside
        // a stored logo.
        ShowBusiness();
        LoadSettings();
        ShowLogo();
        InitAddressStyle();
        LoadPrintColors();
        InitTaxLists();
    }
    // With every page filled, each group is published once, so the model holds exactly what the
    // pages show.
    PublishBusiness();
    PublishProgram();
    PublishTaxes();
    PublishPrintColors();
}

// Start-up's ProbeForModem calls this after the form is made, passing the port and daisy-chain
// flag that were found.
void frmSetup::ShowPhone(const PhoneFound& found) {
    // The dialer opens the port in the box; without a modem the page is off.
    if (found.port)
        txtModemPort->setText(QString::number(found.port));
    else
        SSTab1->setTabEnabled(2, false);
    // A stored False unticks the box too, so that the next save keeps it.
    ckPhone->setChecked(found.daisyChained);
    // The caller-ID label is shown and its box ticked regardless of what the probe found.
    lblCallid->show();
    ckCallerID->setChecked(true);
}

void frmSetup::Form_Activate() {
    // Each activation derives the address style again from the stored business data, which also
    // brings back the Business Info page and the Printing sub-tab.
    InitAddressStyle();
    txtBusiness[BusinessData::Name]->setFocus();
}

void frmSetup::Form_Deactivate() {
    UnhookGridWheel();
}

// Opens the form on a main page and an Options sub-tab, both chosen by index.
void frmSetup::selectPages(int page, int optionsPage) {
    tabInfo->setCurrentIndex(page);
    SSTab2->setCurrentIndex(optionsPage);
}

bool frmSetup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // A key in a graduated amount that still shows zero replaces the zero.
        for (QLineEdit* box : txtGradulated) {
            if (watched != box) continue;
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Example: an amount shows the zero text and 5 is typed; the box is emptied first, so
            // it reads 5. Tab and Shift+Tab are let through, so moving across the box keeps its
            // zero.
            if (key != Qt::Key_Tab && key != Qt::Key_Backtab && box->text() == Money::zeroText())
                box->clear();
        }
    }
    // The event is always passed on: the filter only clears the box and never consumes the key.
    return Form::eventFilter(watched, event);
}

void frmSetup::Image1_Click(int index) {
    // Stepping wraps around: from the last of the three Options sub-tabs, index 2, the next is (2
    // + 1) % 3 = 0.
    auto next = [](QTabWidget* tabs) { tabs->setCurrentIndex((tabs->currentIndex() + 1) % tabs->count()); };
    if (index == StepInfoPicture)
        next(tabInfo);
    else if (index == StepOptionsPicture)
        next(SSTab2);
    else if (index == StepOperationsPicture)
        next(SSTab1);
}

void frmSetup::cmdQuit_Click() {
    if (txtBusiness[BusinessData::Name]->text().trimmed().isEmpty() ||
        txtBusiness[BusinessData::Phone]->text().trimmed().isEmpty()) {
        app().MsgBox(QStringLiteral("Name and Telephone are Required"),
                     QStringLiteral("Missing Name or Telphone"));
        // The user is taken to the Business Info page and the name box, whichever of the two boxes
        // was empty.
        tabInfo->setCurrentIndex(BusinessPage);
        txtBusiness[BusinessData::Name]->setFocus();
        return;
    }
    // The values that the files cannot hold are checked only after name and telephone, and nothing
    // is saved until both checks pass.
    if (!checkBeforeSave()) return;
    try {
        // The business data take effect here; the rest is in force as shown already.
        Settings& settings = app().data().settings();
        settings.setBusiness(ShownBusiness());
        settings.save(app().store(), app().config().exeName);
    } catch (const DataError& e) {
        app().ShowFileError(e);
        return;
    }
    // The form returns to the menu only after a save that raised no DataError; on a failure it
    // stays open with the error shown.
    ReturnToMenu();
}

// Values that cannot be written as their files need them are refused before anything is
// saved, as the graduated scheme's own button refuses them: beep, reset, focus.
bool frmSetup::checkBeforeSave() {
    for (int i = 0; i < 2; ++i) {
        // Both graduated amounts must read as currency; the first one that does not is shown on
        // its page, set to zero and focused.
        if (Money::currencyTextOf(txtGradulated[i]->text())) continue;
        tabInfo->setCurrentIndex(OperationsPage);
        SSTab1->setCurrentIndex(TaxationTab);
        fraGraduated->show();
        refuseBadGraduatedAmount(i);
        return false;
    }
    if (!parseCopies(cboCopies->currentText())) {
        tabInfo->setCurrentIndex(OperationsPage);
        SSTab1->setCurrentIndex(PrintingTab);
        app().Beep();
        // The copies box is reset to the count that a default PrintColors holds, the same fallback
        // that ShownPrintColors uses.
        cboCopies->setEditText(QString::number(PrintColors().Copies));
        cboCopies->setFocus();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- program settings

void frmSetup::selectWorkWeek(int code) {
    QRadioButton* option = code == 5    ? optMF
                           : code == 7  ? optSS
                           : code == 61 ? optMS
                           : code == 62 ? optSF
                                        : nullptr;
    if (option) {
        option->setChecked(true);
        return;
    }
    // An unknown code clears all four options, but the code stays in the settings, since
    // ShownProgram copies WorkWeek unchanged.
    for (QRadioButton* o : {optMF, optMS, optSF, optSS})
        setOption(o, false);
}

// The program settings as read (or as the user left them); the tax settings, shown later,
// have the last word on the second tax's box.
void frmSetup::LoadSettings() {
    const ProgramSettings s = app().data().settings().program();
    // Loads the work-order form where it is not loaded: its return-parts box follows the settings.
    app().form<frmWorkOrders>();
    ckSalesItems->setChecked(s.SalesItems != 0);
    ckServices->setChecked(s.Services != 0);
    ckLabor->setChecked(s.Labor != 0);
    ckShipping->setChecked(s.Shipping != 0);
    ckMisc->setChecked(s.Misc != 0);
    // Plain is set before Return, so when both stored flags are set Return ends up checked; when
    // neither is set, both options stay clear.
    setOption(optPlain, s.Plain);
    setOption(optReturn, s.Return);
    ckManualInvoiceNo->setChecked(s.ManualInvoiceNo != 0);
    ckApplyGraduated->setChecked(s.ApplyGraduated != 0);
    txtGradulated[GraduatedLimitBox]->setText(s.Graduated0);
    txtGradulated[GraduatedSurchargeBox]->setText(s.Graduated1);
    selectWorkWeek(s.WorkWeek);
    // Prompts and the beep follow these boxes only from the next start.
    ckPrompts->setChecked(s.Prompts != 0);
    ckAlarms->setChecked(s.Alarms != 0);
    setOption(optBusinessType[ShopRepairOption], s.ShopRepair);
    setOption(optBusinessType[AssociateSalesOption], !s.ShopRepair);
    // Called directly because setChecked sends no clicked signal. Under m_loading it only shows
    // the matching group and ticks the estimate and return-parts boxes.
    optBusinessType_Click(s.ShopRepair ? 0 : 1);
    // The stored work-order flags stay in force over what the business type ticked.
    ckEstimate->setChecked(s.PrintEstimate == 1);
    ckReturnParts->setChecked(s.PrintReturnParts == 1);
    ckTerms->setChecked(s.PrintTerms == 1);
    ckApply2ndTax->setChecked(s.Apply2ndTax != 0);
    if (optBusinessType[ShopRepairOption]->isChecked()) {
        fraWorkOrders->show();
        lblNoBusinessOptions->hide();
    }
    // A shop's text as its file holds it; any other business keeps the text the box starts with.
    txtReturnParts->setPlainText(toBoxText(app().data().settings().returnPartsText()));
}

// The program settings as this form shows them; the work week and the work-order flags are
// the settings' own, set by their options and boxes.
ProgramSettings frmSetup::ShownProgram() const {
    // Starting from the settings' own values keeps the fields this form does not read from its
    // boxes, the work week and the work-order flags, as they are.
    ProgramSettings s = app().data().settings().program();
    s.SalesItems = value(ckSalesItems);
    s.Services = value(ckServices);
    s.Labor = value(ckLabor);
    s.Shipping = value(ckShipping);
    s.Misc = value(ckMisc);
    s.Plain = optPlain->isChecked();
    s.Return = optReturn->isChecked();
    s.Apply2ndTax = value(ckApply2ndTax);
    s.ManualInvoiceNo = value(ckManualInvoiceNo);
    s.ApplyGraduated = value(ckApplyGraduated);
    s.Graduated0 = txtGradulated[GraduatedLimitBox]->text();
    s.Graduated1 = txtGradulated[GraduatedSurchargeBox]->text();
    s.Prompts = value(ckPrompts);
    s.Alarms = value(ckAlarms);
    s.ShopRepair = optBusinessType[ShopRepairOption]->isChecked();
    return s;
}

// The settings model follows what this form shows.
void frmSetup::PublishProgram() {
    if (m_loading) return;
    app().data().settings().setProgram(ShownProgram());
}

// A work-order flag takes its box's value (0 or 1) when the user ticks or unticks it; a
// stored flag of another value stays until then.
void frmSetup::PublishFlag(int ProgramSettings::*flag, const QCheckBox* box) {
    if (m_loading) return;
    // ShownProgram leaves the work-order flags as stored, so only the flag of the box that was
    // ticked or unticked changes here.
    ProgramSettings s = ShownProgram();
    s.*flag = value(box);
    app().data().settings().setProgram(s);
}

void frmSetup::optBusinessType_Click(int index) {
    // Loads the main menu where it is not loaded: its point-of-service list and routines follow.
    app().form<frmStartup>();
    if (index == ShopRepairOption) {
        fraWorkOrders->show();
        lblNoBusinessOptions->hide();
        // Outside Form_Load, ticking these two boxes also publishes each one through PublishFlag.
        ckEstimate->setChecked(true);
        ckReturnParts->setChecked(true);
    } else {
        fraWorkOrders->hide();
        lblNoBusinessOptions->show();
    }
    // During Form_Load only the page changes; the settings are published once the fill ends.
    if (m_loading) return;
    ProgramSettings s = ShownProgram();
    s.ShopRepair = index == ShopRepairOption;
    // Both flags are set, also where their boxes were ticked already.
    if (index == ShopRepairOption) s.PrintEstimate = s.PrintReturnParts = 1;
    app().data().settings().setProgram(s);
}

// ---------------------------------------------------------------- business data

void frmSetup::LoadBusiness() {
    // The boxes are refilled only when reloadBusiness returns true; a DataError it raises
    // propagates to the caller.
    if (app().data().settings().reloadBusiness(app().store())) ShowBusiness();
}

void frmSetup::ShowBusiness() {
    const BusinessData& data = app().data().settings().business();
    for (int i = 0; i < 9; ++i) {
        txtBusiness[i]->setText(data.items[i]);
        txtBusiness[i]->setCursorPosition(0); // a text longer than its box shows its start
    }
}

void frmSetup::cmdAddress_Click() {
    // The caption names the style in force: when it is not the USA caption the click switches to
    // USA, otherwise it switches to international.
    if (cmdAddress->text() != kUSAStyleCaption) {
        // Loads the customer form where it is not loaded: its title and state lists, its address style.
        app().form<frmNewCustomer>();
        app().data().settings().setAddressStyle(AddressStyle::USA);
        lblPostal->show();
        cmdAddress->setText(kUSAStyleCaption);
        lblAddress[BusinessData::City]->setText(QStringLiteral("City"));
        lblAddress[BusinessData::State]->setText(QStringLiteral("State"));
        lblAddress[BusinessData::Zip]->show();
        // The postal code is taken from the stored business data, since switching to the
        // international style emptied the box.
        txtBusiness[BusinessData::Zip]->setText(app().data().settings().business().items[BusinessData::Zip]);
        txtBusiness[BusinessData::Zip]->show();
        // The box takes focus only while it is visible, which it is not while the form itself is
        // hidden, as during Form_Load.
        if (txtBusiness[BusinessData::Zip]->isVisible()) txtBusiness[BusinessData::Zip]->setFocus();
        txtBusiness[BusinessData::State]->setFixedWidth(px(390));
        // The USA style takes a two-character state; the international style turns this box into
        // Address 4 with room for 55 characters.
        m_limits[BusinessData::State]->setLimit(2);
        txtBusiness[BusinessData::City]->setFixedWidth(px(3150));
    } else {
        cmdAddress->setText(kInternationalStyleCaption);
        lblPostal->hide();
        lblAddress[BusinessData::City]->setText(QStringLiteral("Address 3"));
        lblAddress[BusinessData::State]->setText(QStringLiteral("Address 4"));
        lblAddress[BusinessData::Zip]->hide();
        txtBusiness[BusinessData::Zip]->clear();
        txtBusiness[BusinessData::Zip]->hide();
        txtBusiness[BusinessData::State]->setFixedWidth(px(5385));
        m_limits[BusinessData::State]->setLimit(55);
        txtBusiness[BusinessData::City]->setFixedWidth(px(5385));
        // As in the USA branch, the customer form is loaded before the style changes.
        app().form<frmNewCustomer>();
        app().data().settings().setAddressStyle(AddressStyle::International);
    }
}

void frmSetup::InitAddressStyle() {
    const BusinessData& stored = app().data().settings().business();
    const AddressStyle current =
        cmdAddress->text() == kUSAStyleCaption ? AddressStyle::USA : AddressStyle::International;
    const AddressStyle wanted =
        ::InitAddressStyle(stored.items[BusinessData::Name], stored.items[BusinessData::Zip], current);
    // The button switches to the other style than its caption names.
    cmdAddress->setText(wanted == AddressStyle::USA ? kInternationalStyleCaption : kUSAStyleCaption);
    // Example: when USA is wanted, the caption is first set to the international one, so the click
    // takes the USA branch and the caption ends as the USA caption.
    cmdAddress_Click();
    // Both page choices are forced on every call, so each activation opens on Business Info, with
    // Printing as the Operations sub-tab.
    tabInfo->setCurrentIndex(BusinessPage);
    SSTab1->setCurrentIndex(PrintingTab);
}

void frmSetup::Image4_Click() {
    if (!app().AskBeforeLoss(QStringLiteral("Do you want to reset (clear)all Business Data?"),
                             QStringLiteral("Reset Business Data")))
        return;
    // Only the boxes are cleared. Their text reaches the shown business data, and the business
    // data in force change only when the form is saved.
    for (QLineEdit* box : txtBusiness)
        box->clear();
    txtBusiness[BusinessData::Name]->setFocus();
}

void frmSetup::Image5_Click() {
    try {
        // A reload that fails is reported and leaves the boxes as they were.
        LoadBusiness();
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
}

// ---------------------------------------------------------------- taxes

void frmSetup::InitTaxLists() {
    for (QComboBox* rate : {cboRate1, cboRate2}) {
        // Each list is emptied before it is filled, so a second call does not repeat its entries.
        rate->clear();
        rate->addItems(TaxSettings::rateList());
        // Both rate boxes show 4.0 until LoadTaxSettings sets the stored rates.
        rate->setEditText(QStringLiteral("4.0"));
    }
    for (QComboBox* heading : {cboTaxHeading1, cboTaxHeading2}) {
        heading->clear();
        heading->addItems(TaxSettings::headingList());
    }
    LoadTaxSettings();
}

void frmSetup::LoadTaxSettings() {
    // As read at start-up; a missing file gave the default headings, "4.0" and no apply box.
    const TaxSettings t = app().data().settings().taxes();
    cboTaxHeading1->setEditText(t.Heading1);
    cboTaxHeading2->setEditText(t.Heading2);
    cboRate1->setEditText(t.Rate1);
    cboRate2->setEditText(t.Rate2);
    ckApply1stTax->setChecked(t.Apply1st != 0);
    ckApply2ndTax->setChecked(t.Apply2nd != 0);
    // Called from Form_Load, this publish returns at once under m_loading; Form_Load publishes the
    // taxes after the fill.
    PublishTaxes();
}

TaxSettings frmSetup::ShownTaxes() const {
    TaxSettings t;
    // For an editable list, currentText is the typed text, so a heading or rate that is not in the
    // list is kept as typed.
    t.Heading1 = cboTaxHeading1->currentText();
    t.Heading2 = cboTaxHeading2->currentText();
    t.Rate1 = cboRate1->currentText();
    t.Rate2 = cboRate2->currentText();
    t.Apply1st = value(ckApply1stTax);
    t.Apply2nd = value(ckApply2ndTax);
    return t;
}

bool frmSetup::refuseBadGraduatedAmount(int i) {
    app().Beep();
    // The refused box is set back to zero and takes the focus. The result is always false, so
    // callers can simply return it.
    txtGradulated[i]->setText(Money::zeroText());
    txtGradulated[i]->setFocus();
    return false;
}

void frmSetup::cmdGraduatedTax_Click(int index) {
    switch (index) {
    case ShowGraduatedButton:
        fraGraduated->show();
        txtGradulated[GraduatedLimitBox]->setFocus();
        break;
    case SaveGraduatedButton:
        for (int i = 0; i < 2; ++i) {
            // Each accepted amount is rewritten in currency form. If box 1 fails, box 0 has
            // already been rewritten and the group stays open.
            const auto text = Money::currencyTextOf(txtGradulated[i]->text());
            if (!text) {
                refuseBadGraduatedAmount(i);
                return;
            }
            txtGradulated[i]->setText(*text);
        }
        // A limit of zero unticks Apply Graduated Tax Scheme, whatever the surcharge holds.
        if (txtGradulated[GraduatedLimitBox]->text() == Money::zeroText())
            ckApplyGraduated->setChecked(false);
        fraGraduated->hide();
        break;
    case ClearGraduatedButton:
        // Clear leaves Apply Graduated as it is and keeps the group open.
        txtGradulated[GraduatedLimitBox]->setText(Money::zeroText());
        txtGradulated[GraduatedSurchargeBox]->setText(Money::zeroText());
        txtGradulated[GraduatedLimitBox]->setFocus();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- points of service

void frmSetup::tabInfo_Click(int) {
    // Each entry to the page starts over: Add is armed, Change and Delete wait for a pick from the
    // list, and no entry is selected or typed.
    if (tabInfo->currentIndex() != PointsOfServicePage) return;
    Label3[ShopTipLabel]->setVisible(optBusinessType[ShopRepairOption]->isChecked());
    cmdSave->setEnabled(true);
    cmdChange[ServiceAreaButton]->setEnabled(false);
    cmdDelete->setEnabled(false);
    cboAssignments->setCurrentIndex(-1);
    cboAssignments->clearEditText();
    cboAssignments->setFocus();
}

void frmSetup::cmdOops_Click() {
    // Index 4 is Points of Service, the fifth page added. When that page is already current,
    // setCurrentIndex sends no change, so the reset is called directly.
    if (tabInfo->currentIndex() == 4)
        tabInfo_Click(4);
    else
        tabInfo->setCurrentIndex(4);
}

void frmSetup::cboAssignments_Click(int index) {
    cmdSave->setEnabled(false);
    cmdChange[ServiceAreaButton]->setEnabled(true);
    // The picked row is kept for Change, which renames that row with whatever text the box holds
    // at that time.
    AssignmentIndex = index;
    cmdDelete->setEnabled(true);
}

void frmSetup::SaveAssociates() {
    QStringList names;
    // The file receives the entries in list order, as Add and Change left them.
    for (int i = 0; i < cboAssignments->count(); ++i)
        names << cboAssignments->itemText(i);
    serviceareafile::write(app().store(), names);
}

// Writes the list and has it loaded again everywhere; a failed write is reported and the
// lists go back to what the file holds.
void frmSetup::refreshServiceAreas() {
    try {
        SaveAssociates();
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    try {
        LoadServiceAreas(app());
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    // Whatever the outcome, the box is left empty with no entry selected, ready for the next name.
    cboAssignments->setCurrentIndex(-1);
    cboAssignments->clearEditText();
    cboAssignments->setFocus();
}

void frmSetup::cmdSave_Click() {
    const QString text = cboAssignments->currentText();
    if (text.trimmed().isEmpty()) {
        app().Beep();
        app().MsgBox(QStringLiteral("Enter a Point of Service"));
        cboAssignments->setFocus();
        return;
    }
    // At most eight points of service are allowed: when the list already has eight entries, Add is
    // refused.
    if (cboAssignments->count() >= 8) {
        app().Beep();
        app().MsgBox(QStringLiteral("MaxPOS Names Created"));
        return;
    }
    // The match is exact and case-sensitive, so "Bay" and "bay" can both be added.
    if (cboAssignments->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
        app().MsgBox(QStringLiteral("This Point of Service already Exists"));
        cboAssignments->clearEditText();
        return;
    }
    // The new entry goes into the box first, because SaveAssociates writes the box's entries to
    // the file.
    cboAssignments->addItem(text);
    refreshServiceAreas();
}

void frmSetup::cmdDelete_Click() {
    const int index = cboAssignments->currentIndex();
    // An entry whose text was edited since it was clicked is no longer selected.
    if (index < 0 || cboAssignments->currentText() != cboAssignments->itemText(index)) return;
    cboAssignments->removeItem(index);
    cmdDelete->setEnabled(false);
    // The clicked entry is gone: Change would rename whichever entry took its place.
    cmdChange[ServiceAreaButton]->setEnabled(false);
    refreshServiceAreas();
}

// ---------------------------------------------------------------- printing

void frmSetup::setBorderColor(qint32 color) {
    m_borderColor = color;
    // name() gives the colour as #rrggbb text for the style sheet, so the box background shows the
    // chosen colour.
    txtBorders->setStyleSheet(QStringLiteral("background-color: %1").arg(fromColorValue(color).name()));
    // Publishing is skipped while the form loads; Form_Load publishes the print colours
    // afterwards.
    PublishPrintColors();
}

void frmSetup::setTextColor(qint32 color) {
    m_textColor = color;
    txtData->setStyleSheet(QStringLiteral("background-color: %1").arg(fromColorValue(color).name()));
    PublishPrintColors();
}

void frmSetup::LoadPrintColors() {
    const PrintColors p = app().data().settings().printColors(); // as read, or the defaults
    setBorderColor(p.Border);
    setTextColor(p.Text);
    lblFont->setText(p.Font);
    ckColor->setChecked(p.Color);
    cboCopies->setEditText(QString::number(p.Copies));
    PublishPrintColors();
}

PrintColors frmSetup::ShownPrintColors() const {
    PrintColors p;
    p.Border = m_borderColor;
    p.Text = m_textColor;
    p.Font = lblFont->text();
    p.Color = ckColor->isChecked();
    // A copies text that does not parse falls back to the count of a default PrintColors, so the
    // model always gets a number; the save check refuses such text.
    p.Copies = parseCopies(cboCopies->currentText()).value_or(p.Copies);
    return p;
}

void frmSetup::cmdChange_Click(int index) {
    if (index == BorderColorButton || index == TextColorButton) {
        // The colour dialog opens on white, not on the current colour; a cancelled dialog returns
        // nothing and changes nothing.
        const auto color = app().dialogs().chooseColor(QColor(Qt::white));
        if (!color) return;
        if (index == BorderColorButton)
            setBorderColor(toColorValue(*color));
        else
            setTextColor(toColorValue(*color));
    } else if (index == FontButton) {
        const auto font = app().dialogs().chooseFont(QFont(lblFont->text()));
        // Only the family is kept, so the document font is chosen by name and not by size.
        if (font) lblFont->setText(font->family());
        // This publishes even after a cancel, which writes the unchanged font again.
        PublishPrintColors();
    } else if (index == ServiceAreaButton) {
        // Change takes the same checks as Add, so that the lists and the file agree.
        const int i = AssignmentIndex;
        // The remembered row is checked against the current count, since the list may have been
        // rebuilt since it was picked.
        if (i < 0 || i >= cboAssignments->count()) return;
        const QString text = cboAssignments->currentText();
        if (text.trimmed().isEmpty()) {
            app().Beep();
            app().MsgBox(QStringLiteral("Enter a Point of Service"));
            cboAssignments->setFocus();
            return;
        }
        for (int k = 0; k < cboAssignments->count(); ++k) {
            // Only other rows count as duplicates, so saving a row under its own name passes; the
            // comparison is case-sensitive, as in Add.
            if (k != i && cboAssignments->itemText(k) == text) {
                app().MsgBox(QStringLiteral("This Point of Service already Exists"));
                cboAssignments->clearEditText();
                return;
            }
        }
        cboAssignments->setItemText(i, text);
        // The box's entry is renamed before refreshServiceAreas writes the box's entries to the
        // file.
        refreshServiceAreas();
    }
}

// ---------------------------------------------------------------- logo

void frmSetup::applyLogoSize(double width, double height) {
    // The size goes to the settings and to Image3 together, so the next step starts from what was
    // stored.
    app().data().settings().setLogoSize(width, height);
    Image3->setSizeTwips(width, height);
}

const QString& frmSetup::foundLogoFile() const {
    return app().data().settings().foundLogoFile();
}

// The logo as last read: the business name beside it once a logo has been stored, the picture
// (none when its file is gone) and its print size.
void frmSetup::ShowLogo() {
    const Settings& settings = app().data().settings();
    if (settings.logoFileStored()) {
        Label2[LogoNameLabel]->setText(txtBusiness[BusinessData::Name]->text());
        if (settings.logo().isNull()) {
            Image2->clearPicture();
            Image3->clearPicture();
        } else {
            const QPixmap picture = QPixmap::fromImage(settings.logo());
            Image2->setPicture(picture);
            Image3->setPicture(picture);
        }
    }
    // The print size is applied whether or not a logo is stored.
    Image3->setSizeTwips(settings.logoWidth(), settings.logoHeight());
}

void frmSetup::cmdLogo_Click(int index) {
    switch (index) {
    case PrintSampleButton:
        // A sample work order with the colours, font and logo as they stand.
        app().form<frmWorkOrders>().PrintSample();
        break;
    case FindLogoButton: {
        const QString path =
            app().dialogs().chooseOpenFile(QStringLiteral("Find"), app().store().folder(), kLogoFilter);
        // An empty path means the dialog was cancelled.
        if (path.isEmpty()) return;
        QImage picture;
        if (!picture.load(path)) {
            // A file that is no picture, or one that cannot be read: told as the file errors are.
            app().ShowFileError(
                DataError(QStringLiteral("This file cannot be shown as a picture:\n") + path, path));
            return;
        }
        // The picture is held in the settings as found but not yet stored; the Store button hands
        // it to storeLogo.
        app().data().settings().setFoundLogo(path, picture);
        Image2->setPicture(QPixmap::fromImage(picture));
        Image3->setPicture(QPixmap::fromImage(picture));
        cmdLogo[StoreLogoButton]->setEnabled(true);
        break;
    }
    case StoreLogoButton:
        if (foundLogoFile().isEmpty()) return;
        try {
            app().data().settings().storeLogo(app().store());
            app().MsgBox(QStringLiteral("Your Logo has been Stored"));
            // After storing, the logo is read back from the store and shown, so the form shows the
            // stored picture.
            app().data().settings().loadLogo(app().store());
            ShowLogo();
        } catch (const DataError& e) {
            app().ShowFileError(e);
            return;
        }
        // Store is disabled only after a successful store; after a failure it stays enabled.
        cmdLogo[StoreLogoButton]->setEnabled(false);
        break;
    case ClearLogoButton:
        if (!app().AskBeforeLoss(QStringLiteral("This will Delete your Company Logo"),
                                 QStringLiteral("Delete Logo")))
            return;
        // The pictures are cleared before the delete; if the delete fails it is reported and the
        // pictures stay clear.
        Image2->clearPicture();
        Image3->clearPicture();
        try {
            app().data().settings().clearLogo(app().store());
        } catch (const DataError& e) {
            app().ShowFileError(e);
        }
        // Only Image2's size is reset here; Image3 keeps the logo size that the settings hold.
        Image2->setSizeTwips(1440, 1440);
        break;
    default:
        break;
    }
}

void frmSetup::UpDown2_DownClick() {
    // Each step reads Image3's current twips and changes one dimension through LogoSize, leaving
    // the other as it is.
    applyLogoSize(LogoSize::stepDown(Image3->widthTwips()), Image3->heightTwips());
}
void frmSetup::UpDown2_UpClick() {
    applyLogoSize(LogoSize::stepUp(Image3->widthTwips()), Image3->heightTwips());
}
void frmSetup::UpDown1_UpClick() {
    // UpDown1's up click steps the height down and its down click steps it up, matching the
    // Shorter and Taller button names.
    applyLogoSize(Image3->widthTwips(), LogoSize::stepDown(Image3->heightTwips()));
}
void frmSetup::UpDown1_DownClick() {
    applyLogoSize(Image3->widthTwips(), LogoSize::stepUp(Image3->heightTwips()));
}

// ---------------------------------------------------------------- return-parts text

void frmSetup::LoadReturnPartsInstructions() {
    Settings& settings = app().data().settings();
    settings.loadReturnParts(app().store());
    // Setting the box sends textChanged, so the settings receive the reloaded text back in its
    // CRLF form.
    txtReturnParts->setPlainText(toBoxText(settings.returnPartsText()));
}

// The text as the box shows it, which the settings follow as it is typed.
void frmSetup::SaveReturnPartsInstructions() {
    app().data().settings().saveReturnParts(app().store());
}

void frmSetup::cmdReturn_Click(int index) {
    // A failed save or reload reports its DataError and leaves the box as it was.
    try {
        if (index == SaveInstructionsButton)
            SaveReturnPartsInstructions();
        else
            LoadReturnPartsInstructions();
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
}
