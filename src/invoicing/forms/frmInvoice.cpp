/*
 * Builds and runs the invoice-creation window: a grid of invoice lines with side panels for setup,
 * services, inventoried items, custom items, labor and totals/printing, and instruction panels
 * under the grid. The widgets pass each edit on to m_invoice, an InvoiceDocument, and ShowInvoice
 * copies the document back into the labels, grid cells, totals and labor boxes whenever the
 * callback given to setOnChange fires. Form_Activate loads the handed-over appointment, the next
 * invoice number, the terms and the tax labels. Lines are then posted from the catalogue lists or
 * from labor, Finalize fixes the totals, and cmdInvoiceContinue_Click prints, posts and may delete
 * the appointment's files. frmInvoice::eventFilter routes key and focus events of several boxes to
 * their *_GotFocus, *_LostFocus and key handlers.
 */
#include "invoicing/forms/frmInvoice.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueRules.h"
#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/Formats.h"
#include "core/KeyFilters.h"
#include "invoicing/InvoiceAppointment.h"
#include "invoicing/InvoiceNumber.h"
#include "invoicing/InvoicePrintouts.h"
#include "platform/App.h"
#include "platform/Captions.h"
#include "platform/DatePicker.h"
#include "platform/FlexGrid.h"
#include "platform/FollowServiceAreas.h"
#include "platform/ItemChoice.h"
#include "platform/KeyFilter.h"
#include "platform/NextTurn.h"
#include "platform/PanelColumn.h"
#include "platform/ScreenWidth.h"
#include "platform/SortedList.h"
#include "platform/TabOrder.h"
#include "platform/UpDown.h"
#include "printing/InvoicePrint.h"
#include "printing/PrintBlocks.h"
#include "printrun/InvoicingPrintOptions.h"
#include "printrun/PrintRun.h"
#include "state/DataFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace {

// One message for two cases: Form_Activate shows it when the appointment's lines already fill the
// grid, and InvoiceFull shows it when a post finds the grid full or fills its last row.
const QString kFull = QStringLiteral("The Invoice is full");
// The summary boxes share a black background; %1 takes the colour name, which buildPrintPanel
// chooses per box: yellow for the sub-total, cyan for both taxes, lime for the total and red for
// the additional charge.
const QString kBoxStyle = QStringLiteral("QLineEdit { background-color: black; color: %1; }");
// The additional-charge box's look while it has the focus; txtMisc_GotFocus sets it.
const QString kMiscFocusStyle = QStringLiteral("QLineEdit { background-color: #404040; color: red; }");
// The look of the charge box once it has been left; txtMisc_LostFocus sets it, replacing the look
// that entering the box gave it.
const QString kMiscLeftStyle = QStringLiteral("QLineEdit { background-color: white; color: red; }");

// The number box takes a whole number that names the invoice's file: digits only, no leading
// zero, small enough for the counter to hold the number after it. Typed or pasted alike.
class InvoiceNumberValidator : public QValidator {
  public:
    using QValidator::QValidator;
    // An empty box is accepted, so the user can clear the number and type a new one. Any other
    // text must be one that invoicenumber::typed returns a number for. Invalid, not Intermediate,
    // makes the line edit drop the keystroke and emit inputRejected, which buildSetupPanel turns
    // into a beep.
    State validate(QString& input, int&) const override {
        if (input.isEmpty() || invoicenumber::typed(input)) return Acceptable;
        return Invalid;
    }
};

// The help text of each instruction panel.
QString instructionText(int n) {
    // Any number outside the eight instruction constants gets an empty text. Every entry of
    // kInstructionPanels has its own case, so each panel built from that array gets its text.
    switch (n) {
    case frmInvoice::SetupInstructions:
        return QStringLiteral("1. Enter To the Attn of:\n"
                              "2. Enter a Reference such as a Purchase Order No.\n"
                              "3. You may enter a different Invoice No or use the Next Generated Number\n"
                              "4. Check all Option Boxes that Apply to this invoice\n"
                              "5. Click Continue......\n"
                              "Click Menu to Exit without Creating an Invoice");
    case frmInvoice::InvoiceInstructions:
        return QStringLiteral("MENUS (Top Left)\n"
                              "OPEN WINDOWS: switch between the Setup, the Invoice Creation and the Print "
                              "Setup.\n"
                              "ADD TO INVOICE: add Services, Inventoried Items, Custom Items and Labor.\n"
                              "Click Continue...... when all items have been added\n"
                              "If a Service was rendered on a different date, select it from the Calendar");
    case frmInvoice::TotalsInstructions:
        return QStringLiteral("1. Select Invoice Terms from the drop down box\n"
                              "2. Add Additional Charge if required\n"
                              "3. Click Finalize\n"
                              "4. Review the Summary Data for Completeness\n"
                              "5. Click Print Invoice to Start Printing the Invoice");
    case frmInvoice::DiscountInstructions:
        return QStringLiteral(
            "Press a Radio Button to select the Discount Type you wish to apply to this Invoice.");
    case frmInvoice::ItemsInstructions:
        return QStringLiteral("Click the Down Arrow to display Inventoried Items in alphabetical order, or "
                              "start typing an Item, when displayed, click the arrow to accept.");
    case frmInvoice::LaborInstructions:
        return QStringLiteral("Enter the Hours performed for each Labor Category.\n"
                              "When all hours are correct, click Tabulate.");
    case frmInvoice::ServicesInstructions:
        return QStringLiteral("Select a Service from the list and click Post to Invoice.\n"
                              "NOTE: If you do not enter Units, the default is (1)");
    case frmInvoice::CustomItemsInstructions:
        return QStringLiteral("Click the Down Arrow to display Custom Items in alphabetical order, or start "
                              "typing an Item, when displayed, click the arrow to accept.");
    default:
        return {};
    }
}

// The instruction panels in the order buildInstructions builds them. Each value is also the
// panel's index into fraInstructions, so every value must be a valid index there. ShowInstructions
// hides every panel in this list before it shows one.
const std::array<int, 8> kInstructionPanels{
    frmInvoice::SetupInstructions,    frmInvoice::InvoiceInstructions,    frmInvoice::TotalsInstructions,
    frmInvoice::DiscountInstructions, frmInvoice::ItemsInstructions,      frmInvoice::LaborInstructions,
    frmInvoice::ServicesInstructions, frmInvoice::CustomItemsInstructions};

// Keeps the other columns of a grid as wide as their headings (trailing blanks included) and
// their texts, and gives one column the room they leave in its view, from `least` up to `most`.
// The grid wishes for the width that shows every column whole; on a screen too narrow for that
// the column gives up room first, so that every heading and amount stays in view, and the grid
// scrolls sideways only below that.
class ColumnGivingRoom : public QObject {
  public:
    // m_most is the managed column's own heading width, trailing blanks included, so the column
    // never grows past its heading. It is read from headings before the list is moved into
    // m_headings, which is safe only because m_most is declared before m_headings. The object is a
    // child of the grid and is deleted with it.
    ColumnGivingRoom(FlexGrid* grid, int column, int least, QList<int> headings)
        : QObject(grid), m_grid(grid), m_column(column), m_least(least), m_most(headings.value(column)),
          m_headings(std::move(headings)) {
        // Watching the viewport rather than the grid means fit runs whenever the visible area
        // changes size, including when a vertical scroll bar appears or goes away.
        grid->viewport()->installEventFilter(this);
        // Any change to the grid's model reaches refit through m_refit, whose callback is refit,
        // so new texts widen the other columns as needed.
        m_refit.askWhenChanged(grid->model());
        // The first refit sizes the columns and states the grid's width before the window lays
        // itself out.
        refit();
    }

    // Resizes are only observed: returning false lets the viewport handle each event as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) fit();
        return false;
    }

  private:
    // Each column except the managed one gets the larger of its heading width and its content
    // hint, and the widths are summed. Example: the other columns total 500, chrome is 60, m_most
    // is 300 and m_least is 120, so whole is 860 and the grid is given 860, 680 and 430 as its
    // widths.
    void refit() {
        QHeaderView* header = m_grid->horizontalHeader();
        int others = 0;
        for (int c = 0; c < m_grid->Cols(); ++c) {
            if (c == m_column) continue;
            const int width = std::max(m_headings.value(c), m_grid->sizeHintForColumn(c));
            // A section already at the wanted width is left alone, so a refit that changes nothing
            // triggers no further header resize.
            if (header->sectionSize(c) != width) header->resizeSection(c, width);
            others += width;
        }
        // Room the columns cannot use: the row numbers' header, a vertical scroll bar's width
        // whether or not one is shown, and 8 pixels of margin.
        const int chrome =
            m_grid->verticalHeader()->width() + m_grid->verticalScrollBar()->sizeHint().width() + 8;
        const int whole = chrome + others + m_most;
        // The minimum width is set only before the window is first shown, so the window opens wide
        // enough for every column. Once it is shown, the user can make it narrower, and fit then
        // takes room from the managed column.
        if (!m_grid->window()->isVisible()) m_grid->setMinimumWidth(whole);
        WishForWidth(m_grid, {whole, chrome + others + m_least, whole / 2});
        fit();
    }

    // The managed column gets the viewport's width minus the other columns, kept between m_least
    // and m_most. Example: viewport 700, others 500, least 120 and most 300 give 200. A viewport
    // of 550 gives 120, and the grid then scrolls sideways.
    void fit() {
        QHeaderView* header = m_grid->horizontalHeader();
        const int others = header->length() - header->sectionSize(m_column);
        const int width = qBound(m_least, m_grid->viewport()->width() - others, m_most);
        if (width != header->sectionSize(m_column)) header->resizeSection(m_column, width);
        // Narrower than its heading with the heading's trailing blanks, the heading shows from
        // its start rather than from the middle of the blanks.
        const Qt::Alignment alignment = width < m_most ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        if (header->defaultAlignment() != alignment) header->setDefaultAlignment(alignment);
    }

    FlexGrid* m_grid;
    int m_column;
    int m_least;
    int m_most;
    QList<int> m_headings;
    // Declared last, so it is built after the members its callback reads.
    NextTurn m_refit{this, [this] { refit(); }};
};

} // namespace

// buildControls must come first: ShowInvoice writes into the labels, grid and boxes it creates.
// The first ShowInvoice fills the controls from the still-empty document.
frmInvoice::frmInvoice(App& app) : Form(app, QStringLiteral("frmInvoice")) {
    buildControls();
    m_invoice.setOnChange([this] { ShowInvoice(); });
    ShowInvoice();
    FollowServiceAreas(app, cboAssignments);
    // Tab follows the layout.
    SetTabOrderFromLayout(this);
}

// ---------------------------------------------------------------------------------------------
// Controls

QPushButton* frmInvoice::makeInvoiceButton(int index, const QString& caption, QWidget* parent) {
    // The button is stored in the cmdInvoice slot for its index, and its click calls
    // cmdInvoice_Click with that same index, so one switch handles the setup, instruction, charge
    // and Finalize buttons. The index must be valid for cmdInvoice.
    auto* b = named(new QPushButton(caption, parent), controlName(QStringLiteral("cmdInvoice"), index));
    cmdInvoice[size_t(index)] = b;
    connect(b, &QPushButton::clicked, this, [this, index] { cmdInvoice_Click(index); });
    return b;
}

// The controls are created first and wired afterwards: the connections below use pointers such as
// ckExempt, txtMisc and cmdPost, which only the panel builders assign. Last, the catalogue lists
// are filled.
void frmInvoice::buildControls() {
    setWindowTitle(QStringLiteral("Invoice Creation"));
    auto* root = new QVBoxLayout(this);

    // Set as the layout's menu bar, so it runs across the top of the window above the body.
    menuBar = named(new QMenuBar(this), QStringLiteral("menuBar"));
    root->setMenuBar(menuBar);
    // Each entry of the bar opens by Alt and its letter as well.
    mmuWindow = named(menuBar->addMenu(QStringLiteral("&Open Windows")), QStringLiteral("mmuWindow"));
    mnuSetup = named(mmuWindow->addAction(QStringLiteral("Show Setup")), QStringLiteral("mnuSetup"));
    mnuCreate =
        named(mmuWindow->addAction(QStringLiteral("Show Invoice Creation")), QStringLiteral("mnuCreate"));
    mnuPrint = named(mmuWindow->addAction(QStringLiteral("Show Print Setup")), QStringLiteral("mnuPrint"));
    mnuToggle = named(menuBar->addMenu(QStringLiteral("&Add to Invoice")), QStringLiteral("mnuToggle"));
    mnuItems = named(mnuToggle->addAction(QStringLiteral("Inventoried Items")), QStringLiteral("mnuItems"));
    mnuServices = named(mnuToggle->addAction(QStringLiteral("Services")), QStringLiteral("mnuServices"));
    mnuCItems = named(mnuToggle->addAction(QStringLiteral("Custom Items")), QStringLiteral("mnuCItems"));
    mnuLabor = named(mnuToggle->addAction(QStringLiteral("Labor")), QStringLiteral("mnuLabor"));
    mnuClose =
        named(mnuToggle->addAction(QStringLiteral("Close All Sub-Windows")), QStringLiteral("mnuClose"));
    // Opened over the grid only; not on the bar.
    mnupopup = named(new QMenu(QStringLiteral("Popup"), this), QStringLiteral("mnupopup"));
    mnuDeleteItem =
        named(mnupopup->addAction(QStringLiteral("Delete Item")), QStringLiteral("mnuDeleteItem"));
    connect(mnuSetup, &QAction::triggered, this, &frmInvoice::mnuSetup_Click);
    connect(mnuCreate, &QAction::triggered, this, &frmInvoice::mnuCreate_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmInvoice::mnuPrint_Click);
    connect(mnuItems, &QAction::triggered, this, &frmInvoice::mnuItems_Click);
    connect(mnuServices, &QAction::triggered, this, &frmInvoice::mnuServices_Click);
    connect(mnuCItems, &QAction::triggered, this, &frmInvoice::mnuCItems_Click);
    connect(mnuLabor, &QAction::triggered, this, &frmInvoice::mnuLabor_Click);
    connect(mnuClose, &QAction::triggered, this, &frmInvoice::mnuClose_Click);

    auto* body = new QHBoxLayout();
    root->addLayout(body);

    // The creation view: sold-to block, grid, service date and the line buttons.
    auto* view = new QVBoxLayout();
    body->addLayout(view, 1);
    auto* soldTo = new QGroupBox(QStringLiteral("Sold To"), this);
    auto* soldToLayout = new QGridLayout(soldTo);
    // The view's sold-to labels: indices below 3 fill column 0 from the top, and the rest fill
    // column 1 from row 0. Row 3 holds the account number below both columns.
    for (int i = ViewSoldToLabel; i < SetupSoldToLabel; ++i) {
        lblCustomer[size_t(i)] = named(new QLabel(soldTo), controlName(QStringLiteral("lblCustomer"), i));
        soldToLayout->addWidget(lblCustomer[size_t(i)], i < 3 ? i : i - 3, i < 3 ? 0 : 1);
    }
    soldToLayout->addWidget(new QLabel(QStringLiteral("Acct No"), soldTo), 3, 0);
    lblAcct = named(new QLabel(soldTo), QStringLiteral("lblAcct"));
    soldToLayout->addWidget(lblAcct, 3, 1);
    view->addWidget(soldTo);

    fgInvoice = named(new FlexGrid(this), QStringLiteral("fgInvoice"));
    // The heading texts end in blanks, and those blanks set the columns' widths as they are
    // measured below. Column 5, "Apply Tax", is the one a click or Space toggles.
    fgInvoice->setFormatString(QStringLiteral("^ Quantity |<Item Description                                 "
                                              "|^Service Date|>Unit Price     |>Extension    |Apply Tax"));
    // Row 0 holds the headings and rows 1 to kMaxLines hold the lines; ShowInvoice and the
    // document address lines by these row numbers.
    fgInvoice->setRows(kMaxLines + 1);
    // The grid never opens an editor: typed keys reach the document through eventFilter and
    // InvoiceDocument::typeKey.
    fgInvoice->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgInvoice->setAccessibleName(QStringLiteral("Invoice lines"));
    // Each column as wide as its heading, trailing blanks included.
    // (measured in bold: the heading of the current column is shown in bold).
    QFont headingFont = fgInvoice->horizontalHeader()->font();
    // Measured in bold so that a heading shown in bold for the current column still fits its
    // column.
    headingFont.setBold(true);
    const QFontMetrics fm(headingFont);
    QList<int> headings;
    for (int c = 0; c < fgInvoice->Cols(); ++c)
        headings << fm.horizontalAdvance(fgInvoice->TextMatrix(0, c)) + 16;
    // On a screen too narrow for the grid beside the panels (1024 px), the description gives up
    // room down to its heading's width; below that the grid scrolls sideways.
    new ColumnGivingRoom(fgInvoice, 1, fm.horizontalAdvance(fgInvoice->TextMatrix(0, 1).trimmed()) + 16,
                         headings);
    // A dozen lines show at the least.
    fgInvoice->setMinimumHeight(fgInvoice->horizontalHeader()->sizeHint().height() +
                                13 * fgInvoice->verticalHeader()->defaultSectionSize() +
                                2 * fgInvoice->frameWidth());
    view->addWidget(fgInvoice, 1);

    auto* dateRow = new QHBoxLayout();
    view->addLayout(dateRow);
    auto* dateLabel = new QLabel(QStringLiteral("Service Date"), this);
    dateRow->addWidget(dateLabel);
    DTPicker1 = named(new DatePicker(this), QStringLiteral("DTPicker1"));
    // The label's buddy makes the label's mnemonic and accessibility lead to the picker.
    dateLabel->setBuddy(DTPicker1);
    dateRow->addWidget(DTPicker1);
    cmdResetDate = named(new QPushButton(QStringLiteral("Reset Date"), this), QStringLiteral("cmdResetDate"));
    dateRow->addWidget(cmdResetDate);
    dateRow->addStretch();
    dateRow->addWidget(new QLabel(QStringLiteral("Move Line"), this));
    UpDown1 = named(new UpDown(Qt::Vertical, this), QStringLiteral("UpDown1"));
    UpDown1->setAccessibleName(QStringLiteral("Move Items up or down in grid"));
    UpDown1->setToolTip(QStringLiteral("Move Items up or down in grid"));
    // The arrows keep their whole size in every view: a panel that needs the window's height
    // takes it from the grid's lines, not from the arrows.
    UpDown1->setMinimumSize(UpDown1->sizeHint());
    dateRow->addWidget(UpDown1);

    auto* buttons = new QHBoxLayout();
    view->addLayout(buttons);
    cmdRedo = named(new QPushButton(QStringLiteral("&ReDo"), this), QStringLiteral("cmdRedo"));
    cmdRedo->setToolTip(QStringLiteral("Clears all lines of this Invoice"));
    cmdPrint =
        named(new QPushButton(QStringLiteral("&Continue..........."), this), QStringLiteral("cmdPrint"));
    cmdPrint->setToolTip(QStringLiteral("Displays the Print Setup Screen where you can add Shipping, etc"));
    // Both reachable from the keyboard: in the Tab order after the date, and by Alt with their letter.
    cmdExit = named(new QPushButton(QStringLiteral("Return to &Menu"), this), QStringLiteral("cmdExit"));
    cmdExit->setToolTip(QStringLiteral("Returns to the Menu without printing this Invoice"));
    for (QPushButton* b : {cmdRedo, cmdPrint, cmdExit})
        buttons->addWidget(b);
    // Hidden until Continue on the setup panel finds a first line, or until a post shows it.
    cmdPrint->hide();
    connect(cmdRedo, &QPushButton::clicked, this, &frmInvoice::cmdRedo_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmInvoice::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmInvoice::cmdExit_Click);

    // The panels, one shown at a time, with the instruction panels beneath. The column scrolls
    // when a screen is too low for the panel shown.
    auto* column = new PanelColumn(this);
    body->addWidget(column);
    QVBoxLayout* side = column->panels();
    side->addWidget(buildSetupPanel());
    // buildLinePanels returns only the services panel; the items and custom-items panels it also
    // built are added on their own next.
    side->addWidget(buildLinePanels(this));
    side->addWidget(fraItems);
    side->addWidget(fraCItems);
    side->addWidget(buildLaborPanel());
    side->addWidget(buildPrintPanel());
    side->addStretch();
    // The instructions beneath the lines: beside them, under a panel, the window would be
    // taller than the screen.
    buildInstructions(this, view);
    // Only the setup panel stays visible at the start; Form_Activate then shows it through
    // mnuSetup_Click.
    for (QGroupBox* panel : {fraServices, fraItems, fraCItems, fraLabor, fraPrintReady})
        panel->hide();

    // The boxes and options edit the invoice; every change needs Finalize again before printing.
    connect(ckExempt, &QCheckBox::toggled, this, [this](bool on) { m_invoice.setExempt(on); });
    connect(ck2ndTax, &QCheckBox::toggled, this, [this](bool on) { m_invoice.setSecondTax(on); });
    connect(ckPrepaid, &QCheckBox::toggled, this, [this](bool on) { m_invoice.setPrepaid(on); });
    connect(txtInvoiceNo, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_invoice.setInvoiceNo(t); });
    connect(txtReference, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_invoice.setReference(t); });
    connect(txtShipto[AttentionLine], &QLineEdit::textChanged, this,
            [this](const QString& t) { m_invoice.setAttention(t); });
    connect(cboTerms, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { m_invoice.setTerms(t); });
    // The charge follows the box as it is typed; text that is no amount is no charge.
    connect(txtMisc, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_invoice.setCharge(invoicetotals::charge(t).value_or(Money())); });
    // textEdited fires only for the user's own edits, not for setText, so ShowInvoice writing the
    // charge back does not clear the finalized state.
    connect(txtMisc, &QLineEdit::textEdited, this, [this] { m_invoice.requireFinalize(); });
    // The three catalogue posts share cmdPost_Click, which tells them apart by the index captured
    // here.
    for (int index : {ServicesPost, ItemsPost, CustomItemsPost})
        connect(cmdPost[size_t(index)], &QPushButton::clicked, this, [this, index] { cmdPost_Click(index); });
    // For each of the three line lists: choosing a description selects its price, typing completes
    // it, the price combo's focus loss reformats the price, and Delete or Backspace in the
    // description is watched. The same loop counter also wires the three labor buttons and the
    // three hours boxes, which only accept money-style keys.
    for (int i = 0; i < 3; ++i) {
        connect(cboDescription[size_t(i)], &QComboBox::currentIndexChanged, this,
                [this, i] { cboDescription_Click(i); });
        // eventFilter calls cboPrice_LostFocus when this combo loses the focus.
        cboPrice[size_t(i)]->installEventFilter(this);
        cboDescription[size_t(i)]->lineEdit()->installEventFilter(this);
        connect(cboDescription[size_t(i)]->lineEdit(), &QLineEdit::textEdited, this,
                [this, i] { cboDescription_Change(i); });
        connect(cmdLabor[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdLabor_Click(i); });
        KeyFilter::install(app(), KeyFilter::Kind::Money, txtHours[size_t(i)]);
        connect(txtHours[size_t(i)], &QLineEdit::textChanged, this,
                [this, i](const QString& t) { m_invoice.setLaborHours(i, t); });
        // eventFilter empties a box showing "0" on the first key and checks the hours when the box
        // is left.
        txtHours[size_t(i)]->installEventFilter(this);
    }
    KeyFilter::install(app(), KeyFilter::Kind::Money, txtUnits);
    fgInvoice->setRow(1);
    fgInvoice->installEventFilter(this);
    // Enter and Space keep their meaning in the grid (Enter recomputes the line, Space is typed
    // into a cell); what a click on a line does reaches the keyboard another way: the "Move Line"
    // arrows follow the current row, and Space in the tax column switches the line's tax.
    fgInvoice->setKeysChooseRow(false);
    // A chosen cell carries its column, which fgInvoice_Click needs to decide whether to toggle
    // the tax.
    connect(fgInvoice, &FlexGrid::rowChosen, this, [this](int, int col) { fgInvoice_Click(col); });
    // The "Move Line" arrows are enabled or disabled whenever the current cell moves, by keys or
    // by mouse.
    connect(fgInvoice->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &frmInvoice::FollowCurrentLine);
    // The right button, the context-menu key and Shift+F10: the popup for the current line. The
    // right button moves no line: released anywhere over the grid, it asks for the current one.
    fgInvoice->setRightButton(FlexGrid::RightButton::KeepsRowAsksOnRelease);
    connect(fgInvoice, &FlexGrid::contextRequested, this,
            [this](int, int, const QPoint& at) { fgInvoice_MouseUp(at); });
    connect(mnuDeleteItem, &QAction::triggered, this, &frmInvoice::mnuDeleteItem_Click);
    connect(cmdResetDate, &QPushButton::clicked, this, &frmInvoice::cmdResetDate_Click);
    // Both arrows act on the current row; see UpDown1_UpClick.
    connect(UpDown1, &UpDown::UpClick, this, &frmInvoice::UpDown1_UpClick);
    connect(UpDown1, &UpDown::DownClick, this, &frmInvoice::UpDown1_DownClick);
    // A day picked in the calendar (a click, or Enter) becomes the current line's date; a date
    // typed into the box is only the picker's, which services posted from the catalogue take.
    connect(DTPicker1, &DatePicker::calendarDayPicked, this, &frmInvoice::DTPicker1_CloseUp);
    // Watched so that a "0" is emptied by the first key and the units are checked when the box is
    // left.
    txtUnits->installEventFilter(this);
    // Only the user's choice filters (a click, or Enter or Space on the current entry): the
    // catalogue refills the list as it loads.
    onItemChosen(lstCategories, this, [this](int row) { lstCategories_Click(row); });

    // Each catalogue file that is loaded refills its own lists; an edit to the catalogue adds only
    // the categories not listed yet.
    const Catalogue& catalogue = this->app().data().catalogue();
    connect(&catalogue, &Catalogue::servicesLoaded, this, &frmInvoice::FillServiceLists);
    connect(&catalogue, &Catalogue::itemsLoaded, this, &frmInvoice::FillItemLists);
    connect(&catalogue, &Catalogue::customItemsLoaded, this, &frmInvoice::FillCustomLists);
    connect(&catalogue, &Catalogue::edited, this, &frmInvoice::FillCategoryList);
    // Fills the lists at once from whatever the catalogue holds now; the signals above keep them
    // current afterwards.
    FillServiceLists();
    FillItemLists();
    FillCustomLists();
}

// ---------------------------------------------------------------------------------------------
// The catalogue lists, filled each time a catalogue file is read

// The services in order of description, regardless of case; each entry carries its position.
void frmInvoice::FillServiceLists() {
    // The price combo is filled in the same order as the descriptions, so entry i of one matches
    // entry i of the other; cboDescription_Click relies on this. Each description's item data is
    // its position in listedServices.
    cboDescription[ServicesList]->clear();
    cboPrice[ServicesList]->clear();
    const QList<ServiceRecord>& services = app().data().catalogue().listedServices();
    for (int k = 0; k < services.size(); ++k) {
        cboDescription[ServicesList]->addItem(services[k].Description, k);
        cboPrice[ServicesList]->addItem(services[k].Charge);
    }
    // No entry is chosen after a refill; cboDescription_Click ignores index -1, so no price gets
    // chosen either.
    cboDescription[ServicesList]->setCurrentIndex(-1);
    cboPrice[ServicesList]->setCurrentIndex(-1);
}

// The inventoried items in record order; the categories behind "All" once the file was read.
void frmInvoice::FillItemLists() {
    // Clears both combos and the category list, and refills them in record order, at most
    // catalogue::kMaxEntries items.
    const Catalogue& catalogue = app().data().catalogue();
    cboDescription[ItemsList]->clear();
    cboPrice[ItemsList]->clear();
    lstCategories->clear();
    // "All" is row 0 only when the items file exists; lstCategories_Click takes row 0 as "All".
    if (catalogue.hasItemsFile()) lstCategories->addItem(QStringLiteral("All"));
    FillCategoryList();
    for (int i = 0; i < catalogue.items().size() && i < catalogue::kMaxEntries; ++i) {
        const InventoriedItemRecord& item = catalogue.items()[i];
        // The item data is the item's position in the catalogue; the price combo is filled in the
        // same order.
        cboDescription[ItemsList]->addItem(item.Description, i);
        cboPrice[ItemsList]->addItem(item.Price.toCurrencyText());
    }
    cboDescription[ItemsList]->setCurrentIndex(-1);
    cboPrice[ItemsList]->setCurrentIndex(-1);
}

// Adds the categories the list does not hold yet, in the catalogue's order.
void frmInvoice::FillCategoryList() {
    // An exact-match search keeps a category from being listed twice, so this can run after each
    // catalogue edit and add only the new ones.
    for (const QString& category : app().data().catalogue().categories())
        if (lstCategories->findItems(category, Qt::MatchExactly).isEmpty()) lstCategories->addItem(category);
}

// The custom items' descriptions sorted, each carrying the position of its price; the prices
// in record order.
void frmInvoice::FillCustomLists() {
    // The descriptions go into sorted places while the prices stay in record order, so their
    // indices differ. Each description's item data is its price's position, which
    // cboDescription_Click uses.
    const Catalogue& catalogue = app().data().catalogue();
    cboDescription[CustomItemsList]->clear();
    cboPrice[CustomItemsList]->clear();
    for (int i = 0; i < catalogue.customItems().size() && i < catalogue::kMaxEntries; ++i) {
        const CustomItemRecord& item = catalogue.customItems()[i];
        addSorted(cboDescription[CustomItemsList], item.Description, i);
        cboPrice[CustomItemsList]->addItem(item.Price.toCurrencyText());
    }
    cboDescription[CustomItemsList]->setCurrentIndex(-1);
    cboPrice[CustomItemsList]->setCurrentIndex(-1);
}

// Builds the setup panel. The addRow helper puts a buddy label in column 0 and the widget in
// column 1, then moves to the next row.
QGroupBox* frmInvoice::buildSetupPanel() {
    fraSetup = named(new QGroupBox(QStringLiteral("Invoice Setup"), this), QStringLiteral("fraSetup"));
    auto* g = new QGridLayout(fraSetup);
    int row = 0;
    auto addRow = [&](const QString& caption, QWidget* w) {
        auto* label = new QLabel(caption, fraSetup);
        label->setBuddy(w);
        g->addWidget(label, row, 0);
        g->addWidget(w, row, 1);
        ++row;
    };
    txtShipto[AttentionLine] =
        named(new QLineEdit(fraSetup), controlName(QStringLiteral("txtShipto"), AttentionLine));
    addRow(QStringLiteral("To the Attn of:"), txtShipto[AttentionLine]);
    txtReference = named(new QLineEdit(fraSetup), QStringLiteral("txtReference"));
    addRow(QStringLiteral("Reference"), txtReference);
    txtInvoiceNo = named(new QLineEdit(fraSetup), QStringLiteral("txtInvoiceNo"));
    txtInvoiceNo->setToolTip(QStringLiteral("Displays the next Invoice Number"));
    // Read-only until LoadInvoiceNumber puts a number in it; the validator then allows only an
    // empty box or a number invoicenumber::typed accepts.
    txtInvoiceNo->setReadOnly(true);
    txtInvoiceNo->setValidator(new InvoiceNumberValidator(txtInvoiceNo));
    lblInvoiceNo =
        named(new QLabel(QStringLiteral("Next Invoice No ->"), fraSetup), QStringLiteral("lblInvoiceNo"));
    // Shown from InitInvoiceSetup onwards, once a next number is loaded.
    lblInvoiceNo->hide();
    auto* numberRow = new QHBoxLayout();
    numberRow->addWidget(lblInvoiceNo);
    auto* invNo = new QLabel(QStringLiteral(" Inv No"), fraSetup);
    invNo->setBuddy(txtInvoiceNo);
    numberRow->addWidget(invNo);
    numberRow->addWidget(txtInvoiceNo);
    g->addLayout(numberRow, row++, 0, 1, 2);
    // Each box's toggled signal updates the document (buildControls), except the volume-pricing
    // box, which cmdPost_Click reads when an item is posted.
    ckExempt =
        named(new QCheckBox(QStringLiteral("Account is Tax Exempt"), fraSetup), QStringLiteral("ckExempt"));
    ck2ndTax =
        named(new QCheckBox(QStringLiteral("Apply 2nd Tax Rate"), fraSetup), QStringLiteral("ck2ndTax"));
    ckApplyVolumeDiscount = named(new QCheckBox(QStringLiteral("Apply Item Volume Pricing"), fraSetup),
                                  QStringLiteral("ckApplyVolumeDiscount"));
    ckPrepaid =
        named(new QCheckBox(QStringLiteral("Invoice is Pre-Paid"), fraSetup), QStringLiteral("ckPrepaid"));
    for (QCheckBox* ck : {ckExempt, ck2ndTax, ckApplyVolumeDiscount, ckPrepaid})
        g->addWidget(ck, row++, 0, 1, 2);
    cboAssignments = named(new QComboBox(fraSetup), QStringLiteral("cboAssignments"));
    // As wide as the panel gives it, not as the longest name: a name it cuts shows whole as the
    // box's tooltip.
    cboAssignments->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboAssignments->setMinimumContentsLength(16);
    addRow(QStringLiteral("Select Assigned to:"), cboAssignments);
    txtAppointment = named(new QLineEdit(fraSetup), QStringLiteral("txtAppointment"));
    txtAppointment->setReadOnly(true);
    addRow(QStringLiteral("Appointment No."), txtAppointment);

    auto* soldTo = new QGroupBox(QStringLiteral("Sold To"), fraSetup);
    auto* s = new QVBoxLayout(soldTo);
    // The customer's lines are shown whole beside the lines' grid too: here they give way to the
    // grid, their start shown with "…" and their whole text as tooltip.
    for (int i = SetupSoldToLabel; i <= TelephoneLabel; ++i) {
        lblCustomer[size_t(i)] = named(new QLabel(soldTo), controlName(QStringLiteral("lblCustomer"), i));
        // With the horizontal policy Ignored, the layout may make the label narrower than its
        // text.
        lblCustomer[size_t(i)]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        s->addWidget(lblCustomer[size_t(i)]);
    }
    auto* acct = new QHBoxLayout();
    acct->addWidget(new QLabel(QStringLiteral("Acct No"), soldTo));
    lblAcctNo = named(new QLabel(soldTo), QStringLiteral("lblAcctNo"));
    acct->addWidget(lblAcctNo, 1);
    s->addLayout(acct);
    g->addWidget(soldTo, row++, 0, 1, 2);

    // The buttons on two rows: on one, they would make the panel, and the window, wider.
    auto* b = new QGridLayout();
    b->addWidget(makeInvoiceButton(ContinueButton, QStringLiteral("Continue............."), fraSetup), 0, 0);
    b->addWidget(makeInvoiceButton(MenuButton, QStringLiteral("&Menu"), fraSetup), 0, 1);
    b->addWidget(makeInvoiceButton(ReloadNumberButton, QStringLiteral("Reload Next Invoice No"), fraSetup), 1,
                 0, 1, 2);
    g->addLayout(b, row++, 0, 1, 2);

    // eventFilter watches these boxes: it checks the number's keys and fills an empty reference
    // when the box is left.
    txtInvoiceNo->installEventFilter(this);
    txtReference->installEventFilter(this);
    // Each keystroke the validator rejects beeps.
    connect(txtInvoiceNo, &QLineEdit::inputRejected, this, [this] { app().Beep(); });
    return fraSetup;
}

// Builds the services, inventoried-items and custom-items panels. The three lists use the indices
// ServicesList, ItemsList and CustomItemsList, and their post buttons use the Post indices. Only
// fraServices is returned; the caller adds fraItems and fraCItems itself.
QGroupBox* frmInvoice::buildLinePanels(QWidget* parent) {
    auto makeLists = [this](int i, QWidget* panel, QGridLayout* g, int row) {
        cboDescription[size_t(i)] =
            named(new QComboBox(panel), controlName(QStringLiteral("cboDescription"), i));
        cboDescription[size_t(i)]->setEditable(true);
        // Typed text is never added as an entry, which keeps each description list the same length
        // as its price list.
        cboDescription[size_t(i)]->setInsertPolicy(QComboBox::NoInsert);
        // Typing into a description box completes it from its list (cboDescription_Change).
        cboDescription[size_t(i)]->setCompleter(nullptr);
        cboPrice[size_t(i)] = named(new QComboBox(panel), controlName(QStringLiteral("cboPrice"), i));
        cboPrice[size_t(i)]->setEditable(true);
        cboPrice[size_t(i)]->setInsertPolicy(QComboBox::NoInsert);
        // The panel beside the lines leaves the grid its room: the boxes are not as wide as the
        // longest description (60 characters), which shows whole as the box's tooltip.
        cboDescription[size_t(i)]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cboDescription[size_t(i)]->setMinimumContentsLength(24);
        cboPrice[size_t(i)]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cboPrice[size_t(i)]->setMinimumContentsLength(10);
        auto* d = new QLabel(QStringLiteral("Description"), panel);
        d->setBuddy(cboDescription[size_t(i)]);
        auto* p = new QLabel(QStringLiteral("Price"), panel);
        p->setBuddy(cboPrice[size_t(i)]);
        g->addWidget(d, row, 0);
        g->addWidget(cboDescription[size_t(i)], row, 1);
        g->addWidget(p, row + 1, 0);
        g->addWidget(cboPrice[size_t(i)], row + 1, 1);
    };
    auto makePost = [this](int i, QWidget* panel) {
        cmdPost[size_t(i)] = named(new QPushButton(QStringLiteral("Post &to Invoice"), panel),
                                   controlName(QStringLiteral("cmdPost"), i));
        return cmdPost[size_t(i)];
    };

    fraServices = named(new QGroupBox(QStringLiteral("Add Services"), parent), QStringLiteral("fraServices"));
    auto* sg = new QGridLayout(fraServices);
    makeLists(ServicesList, fraServices, sg, 0);
    // The services panel has no units box; the service is posted with the picker's date.
    sg->addWidget(makePost(ServicesPost, fraServices), 2, 1);

    fraItems = named(new QGroupBox(QStringLiteral("Inventoried Items"), parent), QStringLiteral("fraItems"));
    auto* ig = new QGridLayout(fraItems);
    // The category list filters the item lists through lstCategories_Click.
    lstCategories = named(new QListWidget(fraItems), QStringLiteral("lstCategories"));
    auto* cat = new QLabel(QStringLiteral("Category"), fraItems);
    cat->setBuddy(lstCategories);
    lstCategories->setAccessibleName(QStringLiteral("Category"));
    ig->addWidget(cat, 0, 0);
    ig->addWidget(lstCategories, 0, 1);
    makeLists(ItemsList, fraItems, ig, 1);
    txtUnits = named(new QLineEdit(fraItems), QStringLiteral("txtUnits"));
    auto* units = new QLabel(QStringLiteral("Units"), fraItems);
    units->setBuddy(txtUnits);
    ig->addWidget(units, 3, 0);
    ig->addWidget(txtUnits, 3, 1);
    lblVolumeNote = named(new QLabel(QStringLiteral("Item discount Price will be Applied"), fraItems),
                          controlName(QStringLiteral("Label4"), 42));
    // Shown by cmdPost_Click only after an item post that got the volume price.
    lblVolumeNote->hide();
    ig->addWidget(lblVolumeNote, 4, 1);
    ig->addWidget(makePost(ItemsPost, fraItems), 5, 1);
    cmdItemscomplete = named(new QPushButton(QStringLiteral("Item Selection Complete"), fraItems),
                             QStringLiteral("cmdItemscomplete"));
    ig->addWidget(cmdItemscomplete, 6, 1);
    connect(cmdItemscomplete, &QPushButton::clicked, this, &frmInvoice::cmdItemscomplete_Click);

    fraCItems = named(new QGroupBox(QStringLiteral("Custom Items"), parent), QStringLiteral("fraCItems"));
    auto* cg = new QGridLayout(fraCItems);
    makeLists(CustomItemsList, fraCItems, cg, 0);
    txtCUnits = named(new QLineEdit(fraCItems), QStringLiteral("txtCUnits"));
    auto* cunits = new QLabel(QStringLiteral("Units"), fraCItems);
    cunits->setBuddy(txtCUnits);
    cg->addWidget(cunits, 2, 0);
    cg->addWidget(txtCUnits, 2, 1);
    // The custom post button reads the custom lists.
    cg->addWidget(makePost(CustomItemsPost, fraCItems), 3, 1);
    return fraServices;
}

// Builds the labor panel. One row per index up to and including LaborTotalLine; every row but the
// total gets an hours box. The rows' labels and visibility come later from LoadLaborHeadings.
QGroupBox* frmInvoice::buildLaborPanel() {
    fraLabor = named(new QGroupBox(QStringLiteral("Labor"), this), QStringLiteral("fraLabor"));
    fraLabor->setToolTip(QStringLiteral("calculate all labor here"));
    auto* g = new QGridLayout(fraLabor);
    g->addWidget(new QLabel(QStringLiteral("Category"), fraLabor), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Hours"), fraLabor), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Amount"), fraLabor), 0, 2);
    for (int i = 0; i <= LaborTotalLine; ++i) {
        lblLaborHeading[size_t(i)] =
            named(new QLabel(fraLabor), controlName(QStringLiteral("lblLaborHeading"), i));
        // A long category and rate wrap, rather than widen the panel and narrow the lines' grid.
        lblLaborHeading[size_t(i)]->setWordWrap(true);
        lblLaborCharge[size_t(i)] =
            named(new QLabel(Money::zeroText(), fraLabor), controlName(QStringLiteral("lblLaborCharge"), i));
        g->addWidget(lblLaborHeading[size_t(i)], i + 1, 0);
        g->addWidget(lblLaborCharge[size_t(i)], i + 1, 2);
        if (i < LaborTotalLine) {
            txtHours[size_t(i)] = named(new QLineEdit(QStringLiteral("0"), fraLabor),
                                        controlName(QStringLiteral("txtHours"), i));
            txtHours[size_t(i)]->setToolTip(QStringLiteral("enter hours here"));
            lblLaborHeading[size_t(i)]->setBuddy(txtHours[size_t(i)]);
            txtHours[size_t(i)]->setAccessibleName(QStringLiteral("Hours, Labor %1").arg(i + 1));
            g->addWidget(txtHours[size_t(i)], i + 1, 1);
        }
    }
    lblLaborHeading[LaborTotalLine]->setText(QStringLiteral("Total Labor"));
    lblLaborCharge[LaborTotalLine]->setToolTip(QStringLiteral("labor total "));
    // Given in index order, so the first caption is cmdLabor[0]; cmdLabor_Click tells the buttons
    // apart by the TabulateButton, PostLaborButton and ClearLaborButton indices.
    const std::array<std::pair<QString, QString>, 3> buttons{{
        {QStringLiteral("Tabulate"), QStringLiteral("tabulate all hours * labor rate")},
        {QStringLiteral("Post to Invoice"), QStringLiteral("post all labor to the body of the invoice")},
        {QStringLiteral("Clear/Redo"), QStringLiteral("clear labor, redo")},
    }};
    auto* b = new QHBoxLayout();
    for (int i = 0; i < 3; ++i) {
        cmdLabor[size_t(i)] = named(new QPushButton(buttons[size_t(i)].first, fraLabor),
                                    controlName(QStringLiteral("cmdLabor"), i));
        cmdLabor[size_t(i)]->setToolTip(buttons[size_t(i)].second);
        b->addWidget(cmdLabor[size_t(i)]);
    }
    // Posting waits for Tabulate, which is the only place that enables it.
    cmdLabor[PostLaborButton]->setEnabled(false);
    g->addLayout(b, 5, 0, 1, 3);
    return fraLabor;
}

// Builds the totals panel: the summary boxes with Finalize and Print, then terms and the reset
// buttons, then a picture of the page that the pre-payment frame replaces while it is open.
QGroupBox* frmInvoice::buildPrintPanel() {
    fraPrintReady = named(new QGroupBox(QStringLiteral("Payments / Summary and Print Setup"), this),
                          QStringLiteral("fraPrintReady"));
    auto* root = new QGridLayout(fraPrintReady);

    fraTotals = named(new QGroupBox(QStringLiteral("Summary"), fraPrintReady), QStringLiteral("fraTotals"));
    auto* t = new QGridLayout(fraTotals);
    // A read-only amount box, aligned right and starting at zero, with the black background and
    // the given text colour.
    auto box = [this](const QString& name, const QString& colour) {
        auto* e = named(new QLineEdit(Money::zeroText(), fraTotals), name);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        e->setStyleSheet(kBoxStyle.arg(colour));
        return e;
    };
    txtTotal = box(QStringLiteral("txtTotal"), QStringLiteral("yellow"));
    txtTax = box(QStringLiteral("txtTax"), QStringLiteral("cyan"));
    txtTax2 = box(QStringLiteral("txtTax2"), QStringLiteral("cyan"));
    txtGrandTotal = box(QStringLiteral("txtGrandTotal"), QStringLiteral("lime"));
    // The charge box alone can be edited; txtMisc_GotFocus and txtMisc_LostFocus change its look.
    txtMisc = named(new QLineEdit(Money::zeroText(), fraTotals), QStringLiteral("txtMisc"));
    txtMisc->setAlignment(Qt::AlignRight);
    txtMisc->setStyleSheet(kBoxStyle.arg(QStringLiteral("red")));
    txtMisc->setToolTip(QStringLiteral("Charge that will be added to the Invoice"));
    // Each amount box shows the largest total a full invoice comes to whole.
    for (QLineEdit* e : {txtTotal, txtTax, txtTax2, txtGrandTotal, txtMisc})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("$9,999,999,999.99")) + 16);
    lblTotal = named(new QLabel(QStringLiteral("Sub-Total"), fraTotals), QStringLiteral("lblTotal"));
    lblTax1 = named(new QLabel(QStringLiteral("Tax"), fraTotals), controlName(QStringLiteral("Label1"), 2));
    lblTax2 =
        named(new QLabel(QStringLiteral("2nd Tax "), fraTotals), controlName(QStringLiteral("Label1"), 0));
    auto* misc = named(new QLabel(QStringLiteral("Addl Charge"), fraTotals),
                       controlName(QStringLiteral("Label2"), 47));
    lblGrandTotal = named(new QLabel(QStringLiteral("TOTAL"), fraTotals), QStringLiteral("lblGrandTotal"));
    const std::array<std::pair<QLabel*, QLineEdit*>, 5> rows{{{lblTotal, txtTotal},
                                                              {lblTax1, txtTax},
                                                              {lblTax2, txtTax2},
                                                              {misc, txtMisc},
                                                              {lblGrandTotal, txtGrandTotal}}};
    int r = 0;
    // The rows go down in order; after the charge row an extra row holds its note, so the rows
    // after it move down by one.
    for (const auto& [label, edit] : rows) {
        label->setBuddy(edit);
        t->addWidget(label, r, 0);
        t->addWidget(edit, r, 1);
        ++r;
        if (edit == txtMisc) {
            auto* note = named(new QLabel(QStringLiteral("Enter Additional Charge Here"), fraTotals),
                               controlName(QStringLiteral("Label2"), 39));
            note->setWordWrap(true);
            t->addWidget(note, r++, 1);
        }
    }
    auto* finalize = makeInvoiceButton(FinalizeButton, QStringLiteral("&Finalize Invoice"), fraTotals);
    finalize->setToolTip(QStringLiteral("Click to Total All Charges and Post"));
    t->addWidget(finalize, r, 0);
    cmdInvoiceContinue = named(new QPushButton(QStringLiteral("&Print Invoice"), fraTotals),
                               QStringLiteral("cmdInvoiceContinue"));
    // Enabled only while the document is finalized; ShowInvoice keeps it in step.
    cmdInvoiceContinue->setEnabled(false);
    t->addWidget(cmdInvoiceContinue, r, 1);
    connect(cmdInvoiceContinue, &QPushButton::clicked, this, [this] { cmdInvoiceContinue_Click(); });
    // The totals, and beneath them the terms and the buttons: one column, so that the panel
    // beside the grid leaves the window narrow enough for a smaller screen (the additional
    // charge's note wraps for the same reason).
    root->addWidget(fraTotals, 0, 0);
    auto* beside = new QVBoxLayout();
    root->addLayout(beside, 1, 0);

    auto* terms = new QLabel(QStringLiteral("Terms"), fraPrintReady);
    cboTerms = named(new QComboBox(fraPrintReady), QStringLiteral("cboTerms"));
    cboTerms->setEditable(true);
    cboTerms->setInsertPolicy(QComboBox::NoInsert);
    cboTerms->setToolTip(QStringLiteral("displays default terms and allows selection"));
    // As wide as its column, not as the longest terms: the box scrolls through those.
    cboTerms->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboTerms->setMinimumContentsLength(12);
    terms->setBuddy(cboTerms);
    beside->addWidget(terms);
    beside->addWidget(cboTerms);
    cmdReadyPrint = named(new QPushButton(QStringLiteral("Save as Invoice Default Terms"), fraPrintReady),
                          QStringLiteral("cmdReadyPrint"));
    cmdReadyPrint->setToolTip(QStringLiteral("saves the contents of the terms box as defualt"));
    beside->addWidget(cmdReadyPrint);
    connect(cmdReadyPrint, &QPushButton::clicked, this, &frmInvoice::cmdReadyPrint_Click);
    cmdCancelPrint = named(new QPushButton(QStringLiteral("Clear Totals/Addons - Redo"), fraPrintReady),
                           QStringLiteral("cmdCancelPrint"));
    beside->addWidget(cmdCancelPrint);
    connect(cmdCancelPrint, &QPushButton::clicked, this, &frmInvoice::cmdCancelPrint_Click);
    auto* reset =
        makeInvoiceButton(ResetChargeButton, QStringLiteral("Reset Additional Charge"), fraPrintReady);
    reset->setToolTip(QStringLiteral("Sets the Additional charge to 0"));
    beside->addWidget(reset);
    beside->addStretch();

    // A small picture of the printed page with its parts named.
    auto* page = m_pagePicture = new QGroupBox(fraPrintReady);
    page->setStyleSheet(QStringLiteral("QGroupBox { background-color: white; border: 1px solid gray; }"));
    auto* p = new QGridLayout(page);
    p->addWidget(new QLabel(QStringLiteral("Logo"), page), 0, 0);
    p->addWidget(new QLabel(QStringLiteral("From"), page), 0, 1);
    p->addWidget(new QLabel(QStringLiteral("INVOICE NO"), page), 0, 2);
    p->addWidget(new QLabel(QStringLiteral("Sold to"), page), 1, 0);
    p->addWidget(new QLabel(QStringLiteral("Memo"), page), 1, 1);
    p->addWidget(new QLabel(QStringLiteral("Terms"), page), 2, 0);
    p->addWidget(new QLabel(QStringLiteral("Totals >"), page), 2, 2);
    p->addWidget(
        named(new QLabel(QStringLiteral("Feed direction"), page), controlName(QStringLiteral("Label2"), 5)),
        3, 0);
    lblPerfedEdge =
        named(new QLabel(QStringLiteral("^ Perfed Edge^"), page), controlName(QStringLiteral("Label2"), 6));
    // Shown only for remittance paper, by cmdPrint_Click.
    lblPerfedEdge->hide();
    p->addWidget(lblPerfedEdge, 3, 1, 1, 2);
    root->addWidget(page, 2, 0);

    fraPrePaid =
        named(new QGroupBox(QStringLiteral("Invoice Pre-paid"), fraPrintReady), QStringLiteral("fraPrePaid"));
    auto* pp = new QGridLayout(fraPrePaid);
    pp->addWidget(new QLabel(QStringLiteral("Enter the Amount Paid and Payment Form"), fraPrePaid), 0, 0, 1,
                  2);
    cboPrepaid = named(new QComboBox(fraPrePaid), QStringLiteral("cboPrepaid"));
    cboPrepaid->setEditable(true);
    cboPrepaid->setInsertPolicy(QComboBox::NoInsert);
    auto* form = new QLabel(QStringLiteral("Form"), fraPrePaid);
    form->setBuddy(cboPrepaid);
    pp->addWidget(form, 1, 0);
    pp->addWidget(cboPrepaid, 1, 1);
    txtPrepaid = named(new QLineEdit(fraPrePaid), QStringLiteral("txtPrepaid"));
    auto* amount = new QLabel(QStringLiteral("Amount"), fraPrePaid);
    amount->setBuddy(txtPrepaid);
    pp->addWidget(amount, 2, 0);
    pp->addWidget(txtPrepaid, 2, 1);
    lblPrepaidHint = named(new QLabel(QStringLiteral("Enter the Check # or Credit Card #"), fraPrePaid),
                           controlName(QStringLiteral("Label2"), 88));
    lblPrepaidHint->hide();
    pp->addWidget(lblPrepaidHint, 3, 0, 1, 2);
    const QStringList captions{QStringLiteral("Accept/Continue"), QStringLiteral("Cancel")};
    for (int i = 0; i < 2; ++i) {
        cmdPrepaid[size_t(i)] =
            named(new QPushButton(captions[i], fraPrePaid), controlName(QStringLiteral("cmdPrepaid"), i));
        pp->addWidget(cmdPrepaid[size_t(i)], 4, i);
        connect(cmdPrepaid[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdPrepaid_Click(i); });
    }
    // Shown by Finalize, and only for a pre-paid invoice.
    fraPrePaid->hide();
    // The pre-payment takes the place of the page's picture while it is open: the panel then
    // holds the totals, the terms and the payment on a screen 768 px high.
    fraPrePaid->installEventFilter(this);
    // In the same grid cell as the page's picture; only one of the two shows at a time.
    root->addWidget(fraPrePaid, 2, 0);
    // activated fires only for the user's choice, so filling the list does not move the caret or
    // show the hint.
    connect(cboPrepaid, &QComboBox::activated, this, &frmInvoice::cboPrepaid_Click);

    txtMisc->installEventFilter(this);
    txtPrepaid->installEventFilter(this);
    return fraPrintReady;
}

// Builds one panel per instruction number and keeps it at that index in fraInstructions. The
// totals panel gets a button that leads to the discount instructions, and the discount panel gets
// one that leads back to the printing instructions. Only panel 0 starts visible.
void frmInvoice::buildInstructions(QWidget* parent, QVBoxLayout* into) {
    for (int n : kInstructionPanels) {
        auto* panel = named(new QGroupBox(QStringLiteral("Instructions"), parent),
                            controlName(QStringLiteral("fraInstructions"), n));
        auto* l = new QVBoxLayout(panel);
        auto* text = new QLabel(instructionText(n), panel);
        text->setWordWrap(true);
        l->addWidget(text);
        if (n == TotalsInstructions)
            l->addWidget(makeInvoiceButton(DiscountInstructionsButton,
                                           QStringLiteral("Show Discount Instructions"), panel));
        if (n == DiscountInstructions)
            l->addWidget(makeInvoiceButton(PrintingInstructionsButton,
                                           QStringLiteral("Show Printing Instructions"), panel));
        fraInstructions[size_t(n)] = panel;
        panel->setVisible(n == 0);
        into->addWidget(panel);
    }
}

// ---------------------------------------------------------------------------------------------
// The settings and catalogue values the invoice reads

const Settings& frmInvoice::settings() const {
    return app().data().settings();
}

// Whether lines of the given post kind are taxed. Services, items and labor read their program
// flags, where any non-zero value means taxed; custom items have their own setting. Any other kind
// is untaxed.
bool frmInvoice::taxesKind(int kind) const {
    const ProgramSettings& p = settings().program();
    switch (kind) {
    case ServicesPost:
        return p.Services != 0;
    case ItemsPost:
        return p.SalesItems != 0;
    case CustomItemsPost:
        return settings().taxCustomItems();
    case LaborPost:
        return p.Labor != 0;
    default:
        return false;
    }
}

bool frmInvoice::applySecondTax() const {
    return settings().program().Apply2ndTax != 0;
}

// The two rates and the three graduated-tax values, in the order TaxSettings takes them.
invoicetotals::TaxSettings frmInvoice::taxSettings() const {
    const Settings& s = settings();
    return {s.taxes().Rate1, s.taxes().Rate2, s.program().ApplyGraduated, s.program().Graduated0,
            s.program().Graduated1};
}

// Any value other than 1 gives the second tax's heading.
QString frmInvoice::taxHeading(int which) const {
    return which == 1 ? settings().taxes().Heading1 : settings().taxes().Heading2;
}

// Only categories with an index from 0 to 2 are offered, matching the three hours boxes;
// LoadLaborHeadings uses the index to pick the label row.
QList<InvoiceDocument::LaborOffer> frmInvoice::laborOffers() const {
    QList<InvoiceDocument::LaborOffer> offers;
    for (const Catalogue::LaborCategory& c : app().data().catalogue().laborCategories())
        if (c.index >= 0 && c.index < 3) offers.append({c.index, c.heading, c.rateText, c.rate});
    return offers;
}

bool frmInvoice::remittancePaper() const {
    return settings().program().Return;
}

// Saves the program settings. A failed save is shown to the user and not passed on, so a return to
// the menu still goes ahead.
void frmInvoice::saveSettings() {
    try {
        app().data().settings().save(app().store(), app().config().exeName, Settings::Files::Program);
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
}

// ---------------------------------------------------------------------------------------------
// Loading and activating

void frmInvoice::Form_Load() {
    LoadPaymentKinds();
}

// The wheel hook is released again in Form_Deactivate. If the hand-over cannot be loaded, the form
// has already gone back to the menu and nothing else is set up.
void frmInvoice::Form_Activate() {
    HookGridWheel(this, fgInvoice);
    if (!LoadAppointmentInvoice()) return;
    // Checked right after the appointment's lines are loaded; the message waits until the setup
    // panel is shown.
    const bool full = LineCount() >= kMaxLines;
    const DataStore& store = app().store();
    // Each add menu is enabled only when its catalogue file exists.
    mnuServices->setEnabled(store.DataFileExists(ServiceRecord::kFile));
    mnuItems->setEnabled(store.DataFileExists(InventoriedItemRecord::kFile));
    mnuCItems->setEnabled(store.DataFileExists(CustomItemRecord::kFile));
    // InitInvoiceSetup and SetPostPrintButtons load the number, reset the charge, date and volume
    // note, and show or hide the second tax box according to the settings.
    InitInvoiceSetup();
    SetPostPrintButtons(true);
    ClearLabor();
    LoadTermsList();
    ShowTaxLabels();
    // An activated invoice always starts unfinalized, so Print stays disabled until Finalize.
    m_invoice.requireFinalize();
    // A new invoice has room for lines again.
    EnablePostButtons();
    mnuSetup_Click();
    txtShipto[AttentionLine]->setFocus();
    if (full) app().MsgBox(kFull);
}

void frmInvoice::Form_Deactivate() {
    UnhookGridWheel();
}

// Reads the appointment handed over for billing and fills the document's customer, date, associate
// and lines from it. Returns false, after going back to the menu, when the hand-over cannot be
// read or names no matching appointment.
bool frmInvoice::LoadAppointmentInvoice() {
    invoiceappointment::HandOver handOver;
    try {
        handOver = invoiceappointment::ReadHandOver(app().store());
    } catch (const DataError& e) {
        // A hand-over that cannot be read is shown as what it is, and no invoice is made.
        ForgetAppointment();
        app().ShowFileError(e);
        ReturnToMenu(false);
        return false;
    }
    // A missing appointment must not leave the last customer's invoice on the form: a
    // posting would go to that customer.
    if (!handOver.appointment || handOver.appointment->record.ApptNo != handOver.key) {
        ForgetAppointment();
        app().Beep();
        app().MsgBox(handOver.key.isEmpty()
                         ? QStringLiteral("No Appointment has been handed over for an Invoice")
                         : QStringLiteral("Appointment %1 could not be found\nNo Invoice can be created")
                               .arg(handOver.key));
        ReturnToMenu(false);
        return false;
    }
    const invoiceappointment::Appointment& a = *handOver.appointment;
    const scheduling::AppointmentRecord& rec = a.record;
    m_appointment = rec;
    const scheduling::AppointmentCustomer& c = rec.Customer;
    // The customer's fields are trimmed before the document stores them.
    m_invoice.setSoldTo({c.CustomerName.trimmed(), c.Address.trimmed(), c.Apt.trimmed(), c.City.trimmed(),
                         c.St.trimmed(), c.Zip.trimmed()});
    m_invoice.setTelephone(c.Telephone.trimmed());
    m_invoice.setAccount(c.AcctNo);
    m_invoice.setCreationDate(rec.AppointmentDate);
    // A point of service no longer in the list selects nothing and names no associate.
    const int pointOfService = rec.Assignment;
    if (pointOfService >= 1 && pointOfService <= cboAssignments->count()) {
        m_invoice.setAssociate(cboAssignments->itemText(pointOfService - 1).trimmed());
        cboAssignments->setCurrentIndex(pointOfService - 1);
    } else {
        m_invoice.setAssociate(QString());
        cboAssignments->setCurrentIndex(-1);
    }
    txtAppointment->setText(rec.ApptNo);
    // The appointment's lines go into an empty grid, never after a previous invoice's lines.
    ClearInvoiceGrid();

    // TaxStatus holds the taxed flag for the kind being added: services first, then sold items.
    TaxStatus = taxesKind(ServicesPost);
    const QString serviceDate = formats::shortDate(rec.AppointmentDate);
    for (const scheduling::ServiceLine& s : a.services) {
        // Adding stops at the first service the document does not take; the sold items are still
        // tried.
        if (!m_invoice.addAppointmentService(s.Description, serviceDate, s.Charge, TaxStatus)) break;
    }
    TaxStatus = taxesKind(ItemsPost);
    for (const scheduling::SoldItemLine& item : a.soldItems) {
        if (!m_invoice.addSoldItem(item.Quantity, item.Description, Money::valueOf(item.Price), TaxStatus))
            break;
    }
    // Only the sub-total is shown; the taxes wait for Finalize.
    CalculateTotals();
    return true;
}

// Clears the invoice and every customer field, the appointment number, the associate choice and
// the stored appointment, so that no later posting can reach the previous customer.
void frmInvoice::ForgetAppointment() {
    ClearInvoice();
    m_invoice.setSoldTo({});
    m_invoice.setTelephone(QString());
    m_invoice.setAccount(QString());
    m_invoice.setCreationDate(QDate());
    m_invoice.setAssociate(QString());
    txtAppointment->clear();
    cboAssignments->setCurrentIndex(-1);
    m_appointment = scheduling::AppointmentRecord();
}

void frmInvoice::RemoveAppointmentFiles(const QString& key) {
    invoiceappointment::RemoveAppointmentFiles(app().store(), key);
}

// Prepares the setup panel for a new invoice: loads the number, resets the Continue caption, shows
// the next-number label, sets the service date to today and resets the charge.
void frmInvoice::InitInvoiceSetup() {
    LoadInvoiceNumber();
    cmdInvoice[ContinueButton]->setText(QStringLiteral("Continue......"));
    cmdInvoice[ContinueButton]->setToolTip(QStringLiteral("Create this Invoice"));
    cmdInvoice[ReloadNumberButton]->setEnabled(true);
    lblInvoiceNo->show();
    DTPicker1->setDate(app().today());
    ClearAddOns();
}

// The counter for the current year is loaded. If the read fails, the error is shown and
// InvoiceCounter keeps whatever it held; that value is shown either way, and the box becomes
// editable.
void frmInvoice::LoadInvoiceNumber() {
    try {
        InvoiceCounter = invoicenumber::load(app().store(), app().today().year());
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    txtInvoiceNo->setText(QString::number(InvoiceCounter));
    txtInvoiceNo->setReadOnly(false);
}

// ---------------------------------------------------------------------------------------------
// Panels and menus

void frmInvoice::HideSubWindows(const QGroupBox* keep) {
    // Hides the six panels except keep. The pre-payment frame is not among them; it sits inside
    // fraPrintReady.
    for (QGroupBox* panel : {fraItems, fraCItems, fraLabor, fraServices, fraSetup, fraPrintReady})
        if (panel != keep) panel->hide();
}

// Hides every instruction panel, then shows panel n if it exists. A number out of range, or an
// empty slot, leaves none shown.
void frmInvoice::ShowInstructions(int n) {
    for (int i : kInstructionPanels)
        fraInstructions[size_t(i)]->hide();
    if (n >= 0 && n < int(fraInstructions.size()) && fraInstructions[size_t(n)])
        fraInstructions[size_t(n)]->show();
}

void frmInvoice::mnuSetup_Click() {
    // The setup panel is left up where it is up: hidden for a moment, it would take the focus
    // out of the number box, and an empty box would ask for a number as though the user had left it.
    HideSubWindows(fraSetup);
    ShowInstructions(SetupInstructions);
    fraSetup->show();
}

// Hides all panels and leaves the grid with the creation instructions.
void frmInvoice::mnuCreate_Click() {
    HideSubWindows();
    ShowInstructions(InvoiceInstructions);
}

// The sub-total is recomputed each time this panel is shown, so it matches the lines as they
// stand.
void frmInvoice::mnuPrint_Click() {
    HideSubWindows();
    ShowInstructions(TotalsInstructions);
    fraPrintReady->show();
    CalculateTotals();
}

// Resets the item entry. The category list loses its selection but keeps showing whatever category
// filter was last chosen.
void frmInvoice::mnuItems_Click() {
    HideSubWindows();
    ShowInstructions(ItemsInstructions);
    fraItems->show();
    cboDescription[ItemsList]->setFocus();
    cboDescription[ItemsList]->setCurrentIndex(-1);
    lstCategories->setCurrentRow(-1);
    lstCategories->clearSelection();
    cboPrice[ItemsList]->setCurrentIndex(-1);
    txtUnits->clear();
}

void frmInvoice::mnuServices_Click() {
    HideSubWindows();
    ShowInstructions(ServicesInstructions);
    fraServices->show();
    cboDescription[ServicesList]->setFocus();
    cboDescription[ServicesList]->setCurrentIndex(-1);
    cboPrice[ServicesList]->setCurrentIndex(-1);
}

void frmInvoice::mnuCItems_Click() {
    HideSubWindows();
    ShowInstructions(CustomItemsInstructions);
    fraCItems->show();
    cboDescription[CustomItemsList]->setFocus();
    cboDescription[CustomItemsList]->setCurrentIndex(-1);
    cboPrice[CustomItemsList]->setCurrentIndex(-1);
    txtCUnits->clear();
}

// Labor starts cleared each time its panel opens. The focus goes to the first hours box that is
// not hidden; LoadLaborHeadings hides the boxes of categories not offered.
void frmInvoice::mnuLabor_Click() {
    HideSubWindows();
    ShowInstructions(LaborInstructions);
    ClearLabor();
    fraLabor->show();
    for (QLineEdit* hours : txtHours) {
        if (hours->isHidden()) continue;
        hours->setFocus();
        break;
    }
}

void frmInvoice::mnuClose_Click() {
    HideSubWindows();
}

// One handler for all cmdInvoice buttons, told apart by index. Continue first takes a typed number
// into InvoiceCounter, so Reload Next Invoice No shows that number afterwards; it then checks the
// number, fills an empty reference with "Prepared" and today's date, and opens the creation view.
void frmInvoice::cmdInvoice_Click(int index) {
    switch (index) {
    case ContinueButton:
        if (const std::optional<qint32> typed = invoicenumber::typed(txtInvoiceNo->text()))
            InvoiceCounter = *typed;
        if (!CheckInvoiceNumber()) return;
        if (txtReference->text().isEmpty())
            txtReference->setText(QStringLiteral("Prepared ") + formats::shortDate(app().today()));
        mnuCreate_Click();
        // cmdPrint is shown only once the first line's description is filled.
        if (!m_invoice.cell(1, 1).isEmpty()) {
            cmdPrint->show();
            cmdPrint->setEnabled(true);
        }
        break;
    case MenuButton:
        ReturnToMenu(true);
        break;
    case ReloadNumberButton:
        txtInvoiceNo->setText(QString::number(InvoiceCounter));
        break;
    case DiscountInstructionsButton:
        ShowInstructions(DiscountInstructions);
        break;
    case ResetChargeButton:
        // The charge goes back to zero, and Finalize is needed again before printing.
        ClearAdditionalCharge();
        RequireFinalize();
        break;
    case FinalizeButton:
        // The totals shown are the ones printed and posted, for as long as nothing changes.
        m_invoice.setTaxSettings(taxSettings());
        m_invoice.finalize();
        // For a pre-paid invoice the amount paid starts at the grand total just computed; the
        // payment kind starts empty, with its hint hidden, and gets the focus.
        if (m_invoice.prepaid()) {
            txtPrepaid->setText(txtGrandTotal->text());
            fraPrePaid->show();
            cboPrepaid->setCurrentIndex(-1);
            cboPrepaid->setEditText(QString());
            lblPrepaidHint->hide();
            cboPrepaid->setFocus();
        }
        break;
    case PrintingInstructionsButton:
        ShowInstructions(TotalsInstructions);
        break;
    default:
        break;
    }
}

// The number names the invoice's file: it must be there, and no posted invoice may hold it.
bool frmInvoice::CheckInvoiceNumber() {
    // An empty refusal means the number is accepted. A number that invoicenumber::typed rejects,
    // or one whose completed file exists, is refused with a message, and the setup panel is shown
    // with the number box focused. A failed file check shows its error and refuses without a
    // message.
    const QString text = txtInvoiceNo->text();
    QString refusal;
    if (!invoicenumber::typed(text)) {
        refusal = QStringLiteral("You have not entered an Invoice Number");
    } else {
        bool used = false;
        try {
            used = app().store().DataFileExists(invoicenumber::completedFile(text));
        } catch (const DataError& e) {
            app().ShowFileError(e);
            return false;
        }
        if (used)
            refusal =
                QStringLiteral("Invoice No %1 has already been Posted\nEnter a different Invoice Number")
                    .arg(text);
    }
    if (refusal.isEmpty()) return true;
    app().MsgBox(refusal);
    mnuSetup_Click();
    txtInvoiceNo->setFocus();
    return false;
}

// Optionally saves the program settings, then goes back to the menu.
void frmInvoice::ReturnToMenu(bool saveSettingsFirst) {
    if (saveSettingsFirst) saveSettings();
    Form::ReturnToMenu();
}

// The print panel is closed and every line, add-on, labor entry and total is cleared; the setup
// fields and the number stay.
void frmInvoice::cmdRedo_Click() {
    if (!fraPrintReady->isHidden()) fraPrintReady->hide();
    SetPostPrintButtons(true);
    ClearInvoice();
}

// Clears the invoice and the number box, saves the settings, and goes back to the menu.
void frmInvoice::cmdExit_Click() {
    ClearInvoice();
    txtInvoiceNo->clear();
    ReturnToMenu(true);
}

// Clears the totals and the charge, so Finalize is needed again, and goes back to the creation
// view.
void frmInvoice::cmdCancelPrint_Click() {
    ClearTotals();
    ClearAddOns();
    RequireFinalize();
    mnuCreate_Click();
}

void frmInvoice::cmdItemscomplete_Click() {
    fraItems->hide();
}

// Names the paper to insert, then opens the totals panel.
void frmInvoice::cmdPrint_Click() {
    if (remittancePaper()) {
        lblPerfedEdge->show();
        fraPrintReady->setTitle(QStringLiteral("Insert Perforated Response Paper"));
    } else {
        lblPerfedEdge->hide();
        fraPrintReady->setTitle(QStringLiteral("Insert Standard Paper"));
    }
    mnuPrint_Click();
}

// Prints and posts the finalized invoice. In order: refuse unless finalized, take the pre-payment,
// drop the finalized state, refuse an empty invoice, check whether posting would be refused, print
// until the user confirms or gives up, post, and offer to delete the appointment's files. Returns
// true only when it gets past the print loop.
bool frmInvoice::cmdInvoiceContinue_Click() {
    // Printing takes the totals as Finalize showed them; anything changed since needs it again.
    if (!m_invoice.isFinalized()) {
        app().Beep();
        RequireFinalize();
        return false;
    }
    // The payment of a pre-paid invoice as the pre-paid frame holds it now: entering it changes
    // no total.
    if (m_invoice.prepaid()) m_invoice.setPayment(txtPrepaid->text(), cboPrepaid->currentText());
    // One print run per Finalize.
    m_invoice.requireFinalize();
    // The finalized state is already dropped, so an invoice refused here must be finalized again
    // before the next print.
    if (LineCount() < 1) {
        app().MsgBox(QStringLiteral("The Invoice contains no Items"), QStringLiteral("No Items Entered"));
        mnuCreate_Click();
        return false;
    }
    // Whatever would stop the posting is found before anything is printed.
    FillEmptyTotals();
    const QString refused = posting::refusal(app().store(), m_invoice);
    if (!refused.isEmpty()) {
        app().Beep();
        app().MsgBox(refused, QStringLiteral("Invoice Not Printed"));
        return false;
    }
    // The posting clears the invoice; the messages after it name the number.
    const QString number = m_invoice.invoiceNo().trimmed();
    bool posted = false;
    // Each pass prints once. "Printed correctly" leads to the posting and leaves the loop.
    // Otherwise "Retry" prints again, and declining it leaves the loop without posting; the form
    // is still reset and closed below.
    for (;;) {
        const printing::PrintResult printed = printing::PrintDocument(
            app(), QStringLiteral("Report"), QStringLiteral("Invoice ") + number,
            printing::PrinterDialog::Show, invoicingPrintOptions(app()), [this](printing::Printout& p) {
                // Printer setting 1 is chosen when the print options ask for colour, and 0
                // otherwise.
                p.SetupPrinter(QStringLiteral("Portrait"), p.Options.Color ? 1 : 0);
                PrintInvoice(p);
            });
        // A cancelled or failed print returns at once; the invoice stays on the form, unfinalized.
        if (printed != printing::PrintResult::Printed) return false;
        if (app().Ask(QStringLiteral("Was the Invoice Printed Correctly"),
                      QStringLiteral("Printing Confirmation"))) {
            if (!PostInvoice()) return false;
            posted = true;
            break;
        }
        if (!app().Ask(QStringLiteral("Would you like to Retry Printing this Invoice"),
                       QStringLiteral("Print Retry")))
            break;
    }
    // Only a billed appointment may be deleted; the posting has marked it "Invoiced" already,
    // so keeping its files leaves nothing more to write.
    if (posted) {
        const QString question = QStringLiteral(
            "Would you like to DELETE the Appointment Files?\r\nThis cannot be reversed, the Day "
            "Schedule is not DELETED\r\nYou can DELETE these files manually via the Work Order "
            "Routine\r\n\r\nThe Day Schedule is automatically DELETED\r\nThe Day after it's "
            "Scheduled Date");
        // The user must confirm the loss before the appointment's files and the hand-over file are
        // removed.
        if (app().AskBeforeLoss(question, QStringLiteral("Delete Appointment Records"))) {
            try {
                RemoveAppointmentFiles(m_appointment.ApptNo);
                app().store().KillIfExists(scheduling::kHandOverFile);
            } catch (const DataError& e) {
                // The invoice stands; what is left of the appointment says it was billed.
                app().ShowFileError(e,
                                    QStringLiteral("Invoice %1 was posted, and Appointment %2 was marked "
                                                   "Invoiced; its files could not all be deleted.")
                                        .arg(number, m_appointment.ApptNo),
                                    QStringLiteral("Delete Appointment Records"));
            }
        }
    }
    // Reached after a posting, and also after a declined retry. The Redo and Print buttons are
    // re-enabled if shown, the options are unchecked, and cmdExit_Click clears the form and goes
    // back to the menu.
    SetPostPrintButtons(false);
    ResetInvoiceOptions();
    cmdExit_Click();
    return true;
}

// The printed invoice carries today's short date and the paper kind from the settings.
void frmInvoice::PrintInvoice(printing::Printout& p) {
    printing::PrintInvoice(
        p, invoiceprintouts::newInvoice(m_invoice, formats::shortDate(app().today()), remittancePaper()));
}

// Associate sales are recorded unless the program runs for shop repair. The item names list the
// inventoried items first, then the custom items. The appointment is passed only when one was
// loaded, that is, when its number is not empty.
posting::Context frmInvoice::PostingContext() const {
    posting::Context c;
    c.associateSales = !app().data().settings().shopRepair();
    c.taxHeading1 = taxHeading(1);
    c.taxHeading2 = taxHeading(2);
    const Catalogue& catalogue = app().data().catalogue();
    for (const InventoriedItemRecord& item : catalogue.items())
        c.itemNames.append(item.Description);
    for (const CustomItemRecord& item : catalogue.customItems())
        c.itemNames.append(item.Description);
    c.today = app().today();
    if (!m_appointment.ApptNo.isEmpty()) c.appointment = m_appointment;
    return c;
}

// Posts through posting::post. On success the form's copy of the appointment is marked Invoiced,
// the invoice is cleared, the item lists are read again, and one message is shown for each item
// that is low on stock. Returns false when the posting threw.
bool frmInvoice::PostInvoice() {
    posting::Result result;
    try {
        result = posting::post(app().store(), m_invoice, PostingContext());
    } catch (const DataError& e) {
        // A posting that failed is put back at once; only when even that failed does its journal
        // stay, and the posting is then settled later. Where another program changed one of its
        // files meanwhile, that file was left as it is: the error says what became of the posting
        // and names the file, so nothing is said here to have been saved or not.
        const QString number = m_invoice.invoiceNo().trimmed();
        QString context;
        if (app().store().changeUnsettled())
            context =
                QStringLiteral("Invoice %1 was not posted completely, and what was saved of it could not be "
                               "undone yet; the program puts it right before it saves the next change, or at "
                               "its next start.")
                    .arg(number);
        else if (e.nothingChanged())
            context = QStringLiteral("Invoice %1 was not posted: nothing of it was saved.").arg(number);
        else
            context = QStringLiteral("Invoice %1 could not be posted as it was to be.").arg(number);
        app().ShowFileError(e, context, QStringLiteral("Posting Error"));
        return false;
    }
    // The form's copy of the appointment follows what the posting wrote to it.
    m_appointment.Status = scheduling::kStatusInvoiced;
    ClearInvoice();
    // The stock counts changed: the item lists follow the file (custom items stay listed).
    try {
        app().data().catalogue().loadItems(app().store());
    } catch (const DataError& e) {
        app().ShowFileError(e); // the invoice is posted; only the lists could not be read again
    }
    for (const QString& item : result.lowStock)
        app().MsgBox(posting::lowStockMessage(item));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Lines from the catalogue and labor

void frmInvoice::refuseAt(QWidget* box) {
    // Beeps and puts the focus on the box that caused the refusal.
    app().Beep();
    box->setFocus();
}

void frmInvoice::InvoiceFull() {
    app().Beep();
    app().MsgBox(kFull);
}

// The tables are read at positions starting from 1: list entry e reads element e + 1. Example: the
// third entry, e = 2, reads quantities[3] and prices[3]. A table too short for that position gives
// no offer.
std::optional<InvoiceDocument::VolumePrice> frmInvoice::volumeOffer(int k) const {
    // Only a price picked from the list has a position in the tables; a typed one has none.
    const int entry = cboPrice[size_t(k)]->currentIndex();
    // A price that no longer matches its entry's text has been typed over, and has no place in the
    // tables.
    if (entry < 0 || cboPrice[size_t(k)]->itemText(entry) != cboPrice[size_t(k)]->currentText())
        return std::nullopt;
    const Catalogue& catalogue = app().data().catalogue();
    const bool filtered = k == ItemsList && m_categoryFiltered;
    // A category filter has its own tables, built by lstCategories_Click; otherwise the items or
    // custom items tables of the catalogue are used.
    const QList<qint32>& quantities = filtered         ? m_filteredDiscountQty
                                      : k == ItemsList ? catalogue.ItemDiscountQty()
                                                       : catalogue.CustomDiscountQty();
    const QList<Money>& prices = filtered         ? m_filteredDiscountPrice
                                 : k == ItemsList ? catalogue.ItemDiscountPrice()
                                                  : catalogue.CustomDiscountPrice();
    const int i = entry + 1;
    if (i >= quantities.size() || i >= prices.size()) return std::nullopt;
    return InvoiceDocument::VolumePrice{quantities[i], prices[i]};
}

// The list index for a catalogue post index; labor and any other index have no list.
std::optional<size_t> frmInvoice::linesListOf(int post) {
    switch (post) {
    case ServicesPost:
        return ServicesList;
    case ItemsPost:
        return ItemsList;
    case CustomItemsPost:
        return CustomItemsList;
    default:
        return std::nullopt;
    }
}

// Posts the chosen catalogue entry. It refuses a full grid, a price that does not parse and an
// empty description. Services take the picker's date; items and custom items take their units box
// and, when volume pricing is checked, the volume offer for the chosen entry. After a post the
// entry is reset and the first description is chosen again.
void frmInvoice::cmdPost_Click(int index) {
    const std::optional<size_t> list = linesListOf(index);
    if (!list) return;
    const size_t k = *list;
    // Nothing is ever written past the last line row.
    if (LineCount() >= kMaxLines) {
        InvoiceFull();
        return;
    }
    cmdPrint->setEnabled(true);
    const std::optional<Money> listed = Money::parse(cboPrice[k]->currentText());
    if (!listed) return refuseAt(cboPrice[k]);
    const QString description = cboDescription[k]->currentText();
    if (description.isEmpty()) return refuseAt(cboDescription[k]);
    // Services are posted with the picker's date, not with the current line's date.
    if (index == ServicesPost) {
        m_invoice.postService(description, *listed, formats::shortDate(DTPicker1->date()), taxesKind(index));
    } else {
        QLineEdit* unitsBox = index == ItemsPost ? txtUnits : txtCUnits;
        if (index == ItemsPost) lblVolumeNote->hide();
        const std::optional<InvoiceDocument::VolumePrice> volume =
            ckApplyVolumeDiscount->isChecked() ? volumeOffer(int(k)) : std::nullopt;
        const InvoiceDocument::ItemPost posted =
            m_invoice.postItem(unitsBox->text(), description, *listed, volume, taxesKind(index));
        // The note shows only when the post actually got the discounted price.
        if (posted.discounted && index == ItemsPost) lblVolumeNote->show();
        // A post the document refuses, for example because of the units, puts the focus on the
        // units box.
        if (posted.result != InvoiceDocument::Post::Posted) return refuseAt(unitsBox);
    }
    // The post that fills the last row warns at once and disables this kind's post button;
    // EnablePostButtons turns it back on when a row is freed.
    if (LineCount() == kMaxLines) {
        InvoiceFull();
        cmdPost[size_t(index)]->setEnabled(false);
    }
    ResetEntry(index);
    // The list is left on its first entry, with the matching price chosen, ready for the next
    // post.
    if (cboDescription[k]->count() > 0) {
        cboDescription[k]->setCurrentIndex(0);
        cboDescription_Click(int(k));
    }
    fraServices->hide();
}

// Clears both units boxes whatever the kind, then empties the list's description and price and
// focuses the description.
void frmInvoice::ResetEntry(int index) {
    const std::optional<size_t> list = linesListOf(index);
    if (!list) return;
    const size_t k = *list;
    txtUnits->clear();
    txtCUnits->clear();
    cboDescription[k]->setCurrentIndex(-1);
    cboDescription[k]->setEditText(QString());
    cboPrice[k]->setCurrentIndex(-1);
    cboPrice[k]->setEditText(QString());
    cboDescription[k]->setFocus();
}

// Chooses the price for the chosen description. Services and items use the same index, because
// their lists are parallel; an index past the price list chooses none. Custom items use the
// description's item data instead. Units boxes take the focus for the kinds that have one.
void frmInvoice::cboDescription_Click(int index) {
    if (index < ServicesList || index > CustomItemsList) return;
    const int i = cboDescription[size_t(index)]->currentIndex();
    if (i < 0) return;
    if (index == CustomItemsList) {
        // The sorted custom list carries the position of each price.
        const QVariant position = cboDescription[CustomItemsList]->itemData(i);
        cboPrice[CustomItemsList]->setCurrentIndex(position.isValid() ? position.toInt() : -1);
        txtCUnits->setFocus();
        return;
    }
    cboPrice[size_t(index)]->setCurrentIndex(i < cboPrice[size_t(index)]->count() ? i : -1);
    if (index == ItemsList) txtUnits->setFocus();
}

// Completes a typed description from the first entry, in list order, that starts with the typed
// text, ignoring case. Each edit first empties the price and both units boxes.
void frmInvoice::cboDescription_Change(int index) {
    QComboBox* box = cboDescription[size_t(index)];
    cboPrice[size_t(index)]->setEditText(QString());
    txtUnits->clear();
    txtCUnits->clear();
    // Set by eventFilter for Delete and Backspace, so deleting text is not undone by completing it
    // again; the flag lasts for one edit only.
    if (SuppressCompletion) {
        SuppressCompletion = false;
        return;
    }
    QLineEdit* edit = box->lineEdit();
    const QString typed = edit->text();
    if (typed.isEmpty()) return;
    int found = -1;
    for (int i = 0; i < box->count() && found < 0; ++i)
        if (box->itemText(i).startsWith(typed, Qt::CaseInsensitive)) found = i;
    if (found < 0) return;
    const QString entry = box->itemText(found);
    const qsizetype extra = entry.size() - typed.size();
    // Example: "fi" typed with the entry "Filter" gives extra = 4. The box shows "filter", with
    // "lter" selected from position 2, so the next letter replaces the completed part.
    if (extra != 0) {
        // The typed letters stay as typed; the rest of the entry follows, selected, so the next
        // letter replaces it.
        edit->setText(typed + entry.right(extra));
        edit->setSelection(int(typed.size()), int(extra));
        return;
    }
    // A whole entry typed becomes the chosen entry.
    if (box->currentIndex() == found) {
        box->setEditText(entry);
        cboDescription_Click(index);
    } else {
        box->setCurrentIndex(found);
    }
}

// A price that can be read as money is rewritten in currency form; any other text is left as
// typed.
void frmInvoice::cboPrice_LostFocus(int index) {
    if (const std::optional<QString> text = Money::currencyTextOf(cboPrice[size_t(index)]->currentText()))
        cboPrice[size_t(index)]->setEditText(*text);
}

// Empty units are allowed. Otherwise the units must be a quantity that Money::timesQuantity
// accepts; if not, the box is reset to "0", keeps the focus, and beeps.
void frmInvoice::txtUnits_LostFocus() {
    const QString units = txtUnits->text();
    if (units.isEmpty() || Money::timesQuantity(units.trimmed(), Money())) return;
    txtUnits->setText(QStringLiteral("0"));
    txtUnits->setFocus();
    app().Beep();
}

// Row 0, "All", drops the filter and reloads the items file; the itemsLoaded connection then
// refills the lists. Any other row lists only that category's items, each with its own volume
// tables.
void frmInvoice::lstCategories_Click(int row) {
    if (row == 0) {
        m_categoryFiltered = false;
        // The items are read again from their file; the lists follow.
        app().data().catalogue().loadItems(app().store());
        return;
    }
    if (row < 0 || row >= lstCategories->count()) return;
    const QString category = lstCategories->item(row)->text();
    cboDescription[ItemsList]->clear();
    cboPrice[ItemsList]->clear();
    txtUnits->clear();
    // The filtered list has volume data of its own, at positions from 1.
    m_categoryFiltered = true;
    // Element 0 is a placeholder, so the item with data k sits at element k, which is where
    // volumeOffer looks for list entry k - 1.
    m_filteredDiscountPrice = {Money()};
    m_filteredDiscountQty = {0};
    int k = 1;
    // The catalogue's items of the category, in the order the catalogue form shows them.
    for (const InventoriedItemRecord& item : app().data().catalogue().itemsInCategory(category)) {
        cboDescription[ItemsList]->addItem(item.Description, k);
        cboPrice[ItemsList]->addItem(item.Price.toCurrencyText());
        // The discount price as shown, read back.
        m_filteredDiscountPrice.append(Money::valueOf(item.DiscountPrice.toCurrencyText()));
        m_filteredDiscountQty.append(item.DiscountQty);
        ++k;
    }
    cboDescription[ItemsList]->setCurrentIndex(-1);
    cboPrice[ItemsList]->setCurrentIndex(-1);
    cboDescription[ItemsList]->setFocus();
}

// Hours the document does not accept keep the focus in their box, with a beep.
void frmInvoice::txtHours_LostFocus(int index) {
    if (m_invoice.enterLaborHours(index)) return;
    txtHours[size_t(index)]->setFocus();
    app().Beep();
}

// Tabulate computes the labor and enables Post. Post adds the labor lines; if the grid is full it
// warns and leaves Post enabled. Otherwise it enables Continue when lines were added, disables
// Post and opens the services panel if that menu is enabled. Clear/Redo clears the labor.
void frmInvoice::cmdLabor_Click(int index) {
    if (index == TabulateButton) {
        m_invoice.tabulateLabor();
        cmdLabor[PostLaborButton]->setEnabled(true);
        cmdLabor[PostLaborButton]->setFocus();
    } else if (index == PostLaborButton) {
        const int before = LineCount();
        if (m_invoice.postLabor(laborOffers(), taxesKind(LaborPost)) == InvoiceDocument::Post::Full) {
            InvoiceFull();
            return;
        }
        if (LineCount() > before) cmdPrint->setEnabled(true);
        cmdLabor[PostLaborButton]->setEnabled(false);
        if (mnuServices->isEnabled()) mnuServices_Click();
    } else if (index == ClearLaborButton) {
        ClearLabor();
    }
}

// Each catalogue post button is enabled exactly while the grid has a free line row.
void frmInvoice::EnablePostButtons() {
    for (QPushButton* post : {cmdPost[ServicesPost], cmdPost[ItemsPost], cmdPost[CustomItemsPost]})
        post->setEnabled(LineCount() < kMaxLines);
}

// ---------------------------------------------------------------------------------------------
// Editing lines in the grid

namespace {
const QString kLaborMessage = QStringLiteral("Labor cannot be changed inside the Invoice Body\n"
                                             "Delete the Labor Item and Re-enter from the labor Grid)");
} // namespace

// The arrows follow whether the current row has a quantity; a click in column 5 switches that
// line's tax.
void frmInvoice::fgInvoice_Click(int col) {
    const int r = fgInvoice->Row();
    UpDown1->setEnabled(!m_invoice.cell(r, 0).isEmpty());
    if (col == 5) m_invoice.toggleTaxable(r);
}

// The arrows move a line with units: they follow the current row, however it was reached.
void frmInvoice::FollowCurrentLine() {
    UpDown1->setEnabled(!m_invoice.cell(fgInvoice->Row(), 0).isEmpty());
}

// The current row decides, not the row under the mouse.
void frmInvoice::fgInvoice_MouseUp(const QPoint& globalPos) {
    // The popup opens only for a line with a description, so an empty row cannot be deleted.
    if (!m_invoice.cell(fgInvoice->Row(), 1).isEmpty()) mnupopup->popup(globalPos);
}

// Hands the key to the document for the current cell. A labor line explains that it cannot be
// edited here, a refused key beeps, and a typed or ignored key needs nothing more.
void frmInvoice::fgInvoice_KeyPress(QChar key) {
    switch (m_invoice.typeKey(fgInvoice->Row(), fgInvoice->Col(), key)) {
    case InvoiceDocument::Key::LaborLine:
        app().MsgBox(kLaborMessage);
        break;
    case InvoiceDocument::Key::Refused:
        app().Beep();
        break;
    case InvoiceDocument::Key::Ignored:
    case InvoiceDocument::Key::Typed:
        break;
    }
}

// Enter recomputes the current line; a line the document cannot recompute beeps.
void frmInvoice::fgInvoice_Enter() {
    if (!m_invoice.enter(fgInvoice->Row())) app().Beep();
}

// The question names the line's description before anything is removed.
void frmInvoice::mnuDeleteItem_Click() {
    const int r = fgInvoice->Row();
    if (app().AskBeforeLoss(QStringLiteral("Delete item ") + m_invoice.cell(r, 1) +
                                QStringLiteral(" from Invoice?"),
                            QStringLiteral("Item Deletion")))
        DeleteInvoiceLine();
}

void frmInvoice::DeleteInvoiceLine() {
    m_invoice.removeRow(fgInvoice->Row());
    // A removed line frees a row, so the post buttons may be enabled again.
    EnablePostButtons();
}

// A day after today is refused with a beep. Any other day becomes the current line's service date,
// in column 2, in short form.
void frmInvoice::DTPicker1_CloseUp(const QDate& picked) {
    if (picked > app().today()) {
        app().Beep();
        return;
    }
    m_invoice.setCell(fgInvoice->Row(), 2, formats::shortDate(picked));
}

void frmInvoice::cmdResetDate_Click() {
    // Empties the current line's service date.
    m_invoice.setCell(fgInvoice->Row(), 2, QString());
}

// The current line changes places with the one above or below; the current row stays where
// it is, so the same arrow again swaps them back.
void frmInvoice::UpDown1_UpClick() {
    // The document moves the line; the current row number stays r, so pressing the same arrow
    // again swaps the two lines back.
    const int r = fgInvoice->Row();
    if (m_invoice.moveLine(r, -1)) fgInvoice->setRow(r);
}

void frmInvoice::UpDown1_DownClick() {
    // Same as the up arrow, with 0 as the document's argument; the current row stays r.
    const int r = fgInvoice->Row();
    if (m_invoice.moveLine(r, 0)) fgInvoice->setRow(r);
}

// ---------------------------------------------------------------------------------------------
// Clearing

void frmInvoice::ClearInvoice() {
    // Clears everything an invoice holds: the payment, the lines, the charge, the labor, the units
    // and reference boxes, and the summary. The service date goes back to today. The invoice
    // number box is left alone.
    m_invoice.setPayment(QString(), QString());
    ClearInvoiceGrid();
    ClearAddOns();
    ClearLabor();
    ClearEntryFields();
    DTPicker1->setDate(app().today());
}

void frmInvoice::ClearInvoiceGrid() {
    m_invoice.clearLines();
}

// The charge is the only add-on reset here.
void frmInvoice::ClearAddOns() {
    ClearAdditionalCharge();
}

// The box is set directly as well, because ShowInvoice leaves the charge box alone while it has
// the focus.
void frmInvoice::ClearAdditionalCharge() {
    m_invoice.setCharge(Money());
    txtMisc->setText(Money::zeroText());
}

void frmInvoice::ClearLabor() {
    m_invoice.clearLabor();
}

void frmInvoice::ClearEntryFields() {
    txtUnits->clear();
    txtReference->clear();
    ClearTotals();
}

void frmInvoice::ClearTotals() {
    m_invoice.clearSummary();
}

// With flag false, the Redo and Print buttons are enabled again, but only if they are shown.
// Either way the volume note is hidden, and the second-tax box is shown and checked, or unchecked
// and hidden, as the settings say; its toggled connection passes the choice to the document.
void frmInvoice::SetPostPrintButtons(bool flag) {
    if (!flag) {
        if (!cmdRedo->isHidden()) cmdRedo->setEnabled(true);
        if (!cmdPrint->isHidden()) cmdPrint->setEnabled(true);
    }
    lblVolumeNote->hide();
    if (applySecondTax()) {
        ck2ndTax->show();
        ck2ndTax->setChecked(true);
    } else {
        ck2ndTax->setChecked(false);
        ck2ndTax->hide();
    }
}

// The second-tax box is left out here; SetPostPrintButtons sets it from the settings.
void frmInvoice::ResetInvoiceOptions() {
    for (QCheckBox* ck : {ckExempt, ckApplyVolumeDiscount, ckPrepaid})
        ck->setChecked(false);
}

// The focus goes to Finalize, the button the user needs next.
void frmInvoice::RequireFinalize() {
    m_invoice.requireFinalize();
    cmdInvoice[FinalizeButton]->setFocus();
}

// Fills empty amount boxes with the zero text before posting is checked.
void frmInvoice::FillEmptyTotals() {
    for (QLineEdit* box : {txtMisc, txtTotal, txtTax, txtTax2, txtGrandTotal})
        if (box->text().isEmpty()) box->setText(Money::zeroText());
}

// ---------------------------------------------------------------------------------------------
// Totals and taxes

void frmInvoice::ShowTaxLabels() {
    // A graduated tax setting of 1 names the second line "Tax Surcharge". Otherwise the second
    // heading is used when the second tax applies, and with neither the label keeps its text. The
    // labor headings are loaded here as well.
    lblTax1->setText(asCaption(taxHeading(1)));
    if (taxSettings().ApplyGraduated == 1)
        lblTax2->setText(QStringLiteral("Tax Surcharge"));
    else if (applySecondTax())
        lblTax2->setText(asCaption(taxHeading(2)));
    LoadLaborHeadings();
}

// Gives the document the labor offers and labels each offered row as "heading at rate per Hour".
// Rows the document does not mark as offered are hidden with their hours and amount. When the
// rates sum to zero the labor menu is disabled; example: no offers, or offers all at zero.
void frmInvoice::LoadLaborHeadings() {
    mnuLabor->setEnabled(true);
    const QList<InvoiceDocument::LaborOffer> offers = laborOffers();
    m_invoice.setLaborOffers(offers);
    Money sum;
    for (const InvoiceDocument::LaborOffer& c : offers) {
        lblLaborHeading[size_t(c.index)]->setText(
            asCaption(c.heading + QStringLiteral(" at ") + c.rateText + QStringLiteral(" per Hour")));
        sum += c.rate;
    }
    for (size_t i = 0; i < 3; ++i) {
        const bool shown = m_invoice.labor(int(i)).offered;
        lblLaborHeading[i]->setVisible(shown);
        txtHours[i]->setVisible(shown);
        lblLaborCharge[i]->setVisible(shown);
    }
    if (sum == Money()) mnuLabor->setEnabled(false);
}

// The sub-total of the lines as they stand, with the tax settings in force; the taxes wait for
// Finalize.
void frmInvoice::CalculateTotals() {
    m_invoice.setTaxSettings(taxSettings());
    m_invoice.showSubTotal();
}

// Copies the document's summary into the four read-only boxes, in currency form.
void frmInvoice::ShowTotals() {
    const InvoiceDocument::Summary& t = m_invoice.summary();
    txtGrandTotal->setText(t.GrandTotal.toCurrencyText());
    txtTotal->setText(t.Total.toCurrencyText());
    txtTax->setText(t.Tax.toCurrencyText());
    txtTax2->setText(t.Tax2.toCurrencyText());
}

// Writes the whole document back into the controls. Every sold-to line goes into both the view's
// labels and the setup panel's labels.
void frmInvoice::ShowInvoice() {
    const InvoiceDocument& doc = m_invoice;
    for (size_t i = 0; i < 6; ++i) {
        lblCustomer[ViewSoldToLabel + i]->setText(doc.soldTo()[i]);
        lblCustomer[SetupSoldToLabel + i]->setText(doc.soldTo()[i]);
    }
    lblCustomer[TelephoneLabel]->setText(doc.telephone());
    lblAcct->setText(doc.account());
    lblAcctNo->setText(doc.account());
    // Written only when it differs, so text being typed keeps its caret and is not written back
    // through its own textChanged handler.
    if (txtShipto[AttentionLine]->text() != doc.attention())
        txtShipto[AttentionLine]->setText(doc.attention());
    // Line rows 1 to kMaxLines, columns 0 to 5; only cells that changed are written.
    for (int r = 1; r <= kMaxLines; ++r)
        for (int c = 0; c < 6; ++c)
            if (fgInvoice->TextMatrix(r, c) != doc.cell(r, c)) fgInvoice->setTextMatrix(r, c, doc.cell(r, c));
    ShowTotals();
    for (size_t i = 0; i < 3; ++i) {
        const InvoiceDocument::Labor& labor = doc.labor(int(i));
        // The hours boxes are also written only when they differ, for the same reason as the
        // attention box.
        if (txtHours[i]->text() != labor.hours) txtHours[i]->setText(labor.hours);
        lblLaborCharge[i]->setText(labor.charge.toCurrencyText());
    }
    lblLaborCharge[LaborTotalLine]->setText(doc.laborTotal().toCurrencyText());
    // The charge box shows the charge, unless it holds what is being typed.
    if (!txtMisc->hasFocus() && invoicetotals::charge(txtMisc->text()).value_or(Money()) != doc.charge())
        txtMisc->setText(doc.charge().toCurrencyText());
    // Printing is possible exactly while the document is finalized.
    cmdInvoiceContinue->setEnabled(doc.isFinalized());
}

// Entering the charge box starts the charge from zero, in the document and in the box.
void frmInvoice::txtMisc_GotFocus() {
    m_invoice.setCharge(Money());
    txtMisc->setText(Money::zeroText());
    txtMisc->setStyleSheet(kMiscFocusStyle);
}

// A charge that parses is shown in currency form. Any other non-zero text beeps and becomes zero.
// Either way Finalize is needed again.
void frmInvoice::txtMisc_LostFocus() {
    txtMisc->setStyleSheet(kMiscLeftStyle);
    const QString text = txtMisc->text();
    if (!text.isEmpty() && text != Money::zeroText()) {
        if (const std::optional<Money> charge = invoicetotals::charge(text)) {
            txtMisc->setText(charge->toCurrencyText());
        } else {
            // A charge that is no amount is no charge.
            app().Beep();
            txtMisc->setText(Money::zeroText());
        }
    }
    RequireFinalize();
}

// ---------------------------------------------------------------------------------------------
// Terms and pre-payment

void frmInvoice::LoadPaymentKinds() {
    // The order of these entries must match the CashPayment index that cboPrepaid_Click compares
    // with.
    cboPrepaid->clear();
    cboPrepaid->addItems(
        {QStringLiteral("Check # "), QStringLiteral("Credit Card # "), QStringLiteral("Cash")});
}

// Lists the terms and chooses the first, then the saved default if there is one.
void frmInvoice::LoadTermsList() {
    cboTerms->clear();
    cboTerms->addItems(statementterms::list());
    cboTerms->setCurrentIndex(0);
    SelectDefaultTerms();
}

// A saved default the file cannot give is shown as an error and treated as no default, so the
// first terms are chosen. A saved text not in the list is chosen as no entry, with the text typed
// into the box.
void frmInvoice::SelectDefaultTerms() {
    std::optional<QString> saved;
    try {
        saved = statementterms::read(app().store());
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    if (!saved) {
        cboTerms->setCurrentIndex(0);
        return;
    }
    const int found = cboTerms->findText(*saved, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cboTerms->setCurrentIndex(found);
    if (found < 0) cboTerms->setEditText(*saved);
}

// Whatever the terms box holds, typed or chosen, is saved as the default.
void frmInvoice::cmdReadyPrint_Click() {
    try {
        statementterms::save(app().store(), cboTerms->currentText());
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
}

void frmInvoice::cboPrepaid_Click(int index) {
    lblPrepaidHint->hide();
    // Cash needs no number, so the hint stays hidden and the box is left as it is.
    if (index == CashPayment) return;
    // The number is typed behind "Check # " or "Credit Card # ": the caret goes there once the
    // user is in the box (a box the user is not in shows the start of its text).
    lblPrepaidHint->show();
    cboPrepaid->setFocus();
    cboPrepaid->lineEdit()->end(false);
}

// Only a positive amount is rewritten in currency form; anything else is left as typed, for Accept
// to refuse.
void frmInvoice::txtPrepaid_LostFocus() {
    const std::optional<Money> amount = Money::parse(txtPrepaid->text());
    if (amount && *amount > Money()) txtPrepaid->setText(amount->toCurrencyText());
}

// Cancel hides the frame and unchecks pre-paid only after the user confirms. Accept needs an
// amount above zero and a payment kind, and each failure beeps and focuses the box at fault; it
// then prints through cmdInvoiceContinue_Click.
void frmInvoice::cmdPrepaid_Click(int index) {
    if (index == CancelPrepaidButton) {
        fraPrePaid->hide();
        if (app().Ask(QStringLiteral("Click YES to Cancel Prepaid Posting"),
                      QStringLiteral("Cancel PrePaid")))
            ckPrepaid->setChecked(false);
        return;
    }
    // Posting writes the amount and the kind as they stand: both must be sound.
    const std::optional<Money> amount = Money::parse(txtPrepaid->text());
    if (!amount || *amount <= Money()) {
        app().Beep();
        txtPrepaid->setFocus();
        return;
    }
    txtPrepaid->setText(amount->toCurrencyText());
    if (cboPrepaid->currentText().trimmed().isEmpty()) {
        app().Beep();
        cboPrepaid->setFocus();
        return;
    }
    cmdInvoiceContinue_Click();
}

// ---------------------------------------------------------------------------------------------
// Boxes

void frmInvoice::txtInvoiceNo_LostFocus() {
    // Only an empty number is reported. The focus goes back only while the box and its panel are
    // shown, so hiding the panel does not pull the focus back.
    if (!txtInvoiceNo->text().isEmpty()) return;
    app().MsgBox(QStringLiteral("Enter an Invoice Number"));
    if (!txtInvoiceNo->isHidden() && !fraSetup->isHidden()) txtInvoiceNo->setFocus();
}

void frmInvoice::txtReference_LostFocus() {
    // An empty reference becomes "Prepared" followed by today's short date.
    if (txtReference->text().isEmpty())
        txtReference->setText(QStringLiteral("Prepared ") + formats::shortDate(app().today()));
}

// Routes the watched boxes' events to their handlers, and finally passes every event on to
// Form::eventFilter, except the grid and number-box keys it takes itself.
bool frmInvoice::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The page's picture is hidden exactly while the pre-payment frame is shown.
    if (watched == fraPrePaid && (type == QEvent::Show || type == QEvent::Hide)) {
        m_pagePicture->setHidden(!fraPrePaid->isHidden());
        return false;
    }
    // Going to a message box or a menu and back is neither leaving nor entering a box.
    const auto byUser = [event] {
        // Cast only for focus events: the && below calls this only when the type is FocusIn or
        // FocusOut.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    };
    const bool left = type == QEvent::FocusOut && byUser();
    const bool entered = type == QEvent::FocusIn && byUser();
    if (watched == fgInvoice && type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (keyIsEnter(key)) {
            // Enter is typed like any key first (refused with a beep in the units and price
            // columns), then recomputes the line.
            fgInvoice_KeyPress(QLatin1Char('\r'));
            fgInvoice_Enter();
            return true;
        }
        if (key->key() == Qt::Key_Backspace) {
            fgInvoice_KeyPress(keyfilters::kBackspace);
            return true;
        }
        // Space on the tax column does what a click there does.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && fgInvoice->Col() == 5) {
            fgInvoice_Click(5);
            return true;
        }
        // Any other single printable character is typed into the current cell; the grid never
        // edits it itself.
        if (key->text().size() == 1 && key->text()[0].isPrint()) {
            fgInvoice_KeyPress(key->text()[0]);
            return true;
        }
        return false; // arrows move the current cell
    }
    // Non-printable keys and Backspace go to the box. ASCII digits go through, except a 0 typed
    // into an empty box, which is dropped so no number starts with zero. Every other key is taken
    // here, and keyfilters::fileName decides whether it also gets a beep and a message.
    if (watched == txtInvoiceNo && type == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.size() != 1 || typed[0] == keyfilters::kBackspace || !typed[0].isPrint()) return false;
        const QChar key = typed[0];
        const QString text = txtInvoiceNo->text();
        if (key.isDigit() && key.unicode() < 128) {
            if (key == QLatin1Char('0') && text.isEmpty()) return true;
            return false; // the box's own rule refuses a number too large
        }
        if (keyfilters::fileName(key, text) == keyfilters::Verdict::RefuseMessage) {
            app().Beep();
            app().MsgBox(keyfilters::invalidKeyMessage(key), keyfilters::kInvalidKeyTitle);
            txtInvoiceNo->setFocus();
        }
        return true;
    }
    if (watched == txtInvoiceNo && left) txtInvoiceNo_LostFocus();
    if (watched == txtReference && left) txtReference_LostFocus();
    if (watched == txtMisc) {
        if (entered) txtMisc_GotFocus();
        // The first key in a box showing only the zero amount clears it first, so the key replaces
        // the zero.
        if (type == QEvent::KeyPress && txtMisc->text() == Money::zeroText()) txtMisc->clear();
        if (left) txtMisc_LostFocus();
    }
    if (watched == txtPrepaid && left) txtPrepaid_LostFocus();
    // A box that shows "0" is emptied by the first key.
    if (watched == txtUnits || std::find(txtHours.begin(), txtHours.end(), watched) != txtHours.end()) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (type == QEvent::KeyPress && box->text() == QLatin1String("0") &&
            !static_cast<QKeyEvent*>(event)->text().isEmpty())
            box->clear();
        // The hours box's index is its position in txtHours.
        if (left && box == txtUnits)
            txtUnits_LostFocus();
        else if (left)
            txtHours_LostFocus(int(std::find(txtHours.begin(), txtHours.end(), box) - txtHours.begin()));
    }
    for (int i = 0; i < 3; ++i) {
        if (watched == cboPrice[size_t(i)] && left) cboPrice_LostFocus(i);
        if (watched == cboDescription[size_t(i)]->lineEdit() && type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Marks the next edit as a deletion, so cboDescription_Change does not complete it
            // again.
            if (key == Qt::Key_Delete || key == Qt::Key_Backspace) SuppressCompletion = true;
        }
    }
    return Form::eventFilter(watched, event);
}
