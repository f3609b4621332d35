#include "invoicing/forms/frmReprint.h"

#include "core/BusinessData.h"
#include "core/Cp1252.h"
#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/Formats.h"
#include "core/Money.h"
#include "customers/AccountNumber.h"
#include "invoicing/CompletedInvoice.h"
#include "invoicing/InvoicePrintouts.h"
#include "invoicing/InvoicesReportPrint.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/App.h"
#include "platform/DatePicker.h"
#include "platform/FlexGrid.h"
#include "platform/LayoutStore.h"
#include "platform/PanelColumn.h"
#include "platform/TabOrder.h"
#include "printing/InvoicePrint.h"
#include "printing/PrintBlocks.h"
#include "printrun/InvoicingPrintOptions.h"
#include "printrun/PrintRun.h"
#include "state/DataFolder.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {
// Column widths from the headings, whose trailing blanks set them.
inline void fitColumnsToHeadings(FlexGrid& g) {
    const QFontMetrics fm = g.horizontalHeader()->fontMetrics();
    for (int c = 0; c < g.Cols(); ++c) {
        g.setColumnWidth(c, fm.horizontalAdvance(g.TextMatrix(0, c)) + 16);
        // The blanks have set the width; shown, they would push a centred heading off its column.
        g.setTextMatrix(0, c, g.TextMatrix(0, c).trimmed());
    }
}
// True when the first texts of the rows (`columns` texts a row) are whole numbers of up to
// 15 digits in ascending order: the grid's ascending sort (numbers by value, equal ones kept
// in place) would leave them as they are.
bool inNumberOrder(const std::vector<QString>& cells, size_t columns) {
    qint64 previous = -1;
    for (size_t i = 0; i < cells.size(); i += columns) {
        const QString& s = cells[i];
        if (s.isEmpty() || s.size() > 15) return false;
        qint64 v = 0;
        for (const QChar c : s) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
            v = v * 10 + (c.unicode() - u'0');
        }
        if (v < previous) return false;
        previous = v;
    }
    return true;
}
const QString kNotFoundTitle = QStringLiteral("Invoice Image Not Found");
const QString kNotFound =
    QStringLiteral("An Image does not exist for this Transaction\r\nIt most likely is a result of\r\n"
                   "a Service Attention Completion Posting\r\nor an E-Funds Received\r\n"
                   "Shown for Reference Only");
} // namespace

frmReprint::frmReprint(App& app) : Form(app, QStringLiteral("frmReprint")) {
    setWindowTitle(QStringLiteral("Completed Invoices Details and Reprint Routine"));
    setLayoutKeys({LayoutStore::kInvoicer, QString(), LayoutStore::kInvoicer});
    auto* root = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    mnuSort = menu->addAction(QStringLiteral("&Toggle Sort Column"));
    mnuSort->setObjectName(QStringLiteral("mnuSort"));
    connect(mnuSort, &QAction::triggered, this, [this] { mnuSort_Click(); });
    root->setMenuBar(menu);

    m_listHeading = named(new QWidget(this), QStringLiteral("listHeading"));
    auto* headings = new QVBoxLayout(m_listHeading);
    headings->setContentsMargins(0, 0, 0, 0);
    headings->addWidget(new QLabel(QStringLiteral("INVOICE REPORT"), m_listHeading));
    headings->addWidget(new QLabel(QStringLiteral("Click on an Account to View the Invoice"), m_listHeading));
    root->addWidget(m_listHeading);
    fgReceivables = named(new FlexGrid(this), QStringLiteral("fgReceivables"));
    fgReceivables->setFormatString(
        QStringLiteral("^Invoice Number           |^Account Number     |Account Name                   "
                       "          |^ Invoice Date|^Amount|^Sort       "));
    fgReceivables->setCols(kFileColumn + 1);
    fgReceivables->setColumnHidden(kFileColumn, true);
    // As wide as the headings (their trailing blanks count) and the invoices listed, where the
    // screen has room; where it has not, the account name gives way, so the numbers, dates,
    // amounts and sort keys stay whole and in sight.
    FitGridColumns(*fgReceivables, 2, StretchColumn::GivesWay);
    fgReceivables->setAccessibleName(QStringLiteral("Completed invoices"));
    // A row is chosen by a click, or by Enter or Space on the current row.
    connect(fgReceivables, &FlexGrid::rowChosen, this, [this](int row) { fgReceivables_Click(row); });
    // The list, or the details in its place, and the sort options, in a column that scrolls when
    // a screen is too low for them.
    auto* column = new PanelColumn(this);
    root->addWidget(column, 1);
    column->panels()->addWidget(fgReceivables, 1);

    fraInvoice = named(new QGroupBox(QStringLiteral("Invoice Details"), this), QStringLiteral("fraInvoice"));
    fraInvoice->setToolTip(QStringLiteral("Image of the Invoice"));
    auto* d = new QGridLayout(fraInvoice);
    auto label = [this](int i, const QString& caption) {
        Label1[i] = named(new QLabel(caption, fraInvoice), controlName(QStringLiteral("Label1"), i));
        return Label1[i];
    };
    // Each field's caption (by its index) beside the label that shows it.
    const std::array<std::pair<int, int>, 6> fields{{{26, InvoiceNumberLabel},
                                                     {16, AccountNumberLabel},
                                                     {18, CreationDateLabel},
                                                     {15, ReferenceLabel},
                                                     {30, ShipViaLabel},
                                                     {31, ShipDateLabel}}};
    const std::array<QString, 6> fieldCaptions{
        QStringLiteral("Invoice No"),    QStringLiteral("Account Number"),
        QStringLiteral("Creation Date"), QStringLiteral("Reference or PO #"),
        QStringLiteral("Ship Via"),      QStringLiteral("Date")};
    for (int i = 0; i < 6; ++i) {
        d->addWidget(label(fields[size_t(i)].first, fieldCaptions[size_t(i)]), i, 0);
        d->addWidget(label(fields[size_t(i)].second, QString()), i, 1);
        Label1[fields[size_t(i)].second]->setMinimumWidth(140);
        Label1[fields[size_t(i)].second]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    d->addWidget(label(12, QStringLiteral("Billed to")), 0, 2);
    d->addWidget(label(13, QStringLiteral("Shipped  to")), 0, 4);
    auto addressColumn = [&](std::array<QLabel*, 6>& labels, const QString& name, int col) {
        for (int i = 0; i < 6; ++i)
            labels[size_t(i)] = named(new QLabel(fraInvoice), name + QStringLiteral("(%1)").arg(i));
        for (int i = 0; i < StateLine; ++i)
            d->addWidget(labels[size_t(i)], i + 1, col, 1, 2);
        // The zip beside the state, on one line.
        d->addWidget(labels[StateLine], 5, col);
        d->addWidget(labels[ZipLine], 5, col + 1);
    };
    addressColumn(lblBillTo, QStringLiteral("lblBillTo"), 2);
    addressColumn(lblShipTo, QStringLiteral("lblShipTo"), 4);
    d->addWidget(label(AttentionCaption, QStringLiteral("To the Attn of:")), 6, 0);
    txtAttn = named(new QLineEdit(fraInvoice), QStringLiteral("txtAttn"));
    Label1[AttentionCaption]->setBuddy(txtAttn);
    d->addWidget(txtAttn, 6, 1, 1, 3);
    fgItems = named(new FlexGrid(fraInvoice), QStringLiteral("fgItems"));
    fgItems->setFormatString(
        QStringLiteral("^Units     |<Description                                              |^Date        "
                       "|^Unit Cost     |^Extension              "));
    fitColumnsToHeadings(*fgItems);
    fgItems->setAccessibleName(QStringLiteral("Invoice lines"));
    // Room for a dozen lines of an invoice before the grid scrolls.
    fgItems->setMinimumHeight(fgItems->horizontalHeader()->sizeHint().height() +
                              12 * fgItems->verticalHeader()->defaultSectionSize() +
                              2 * fgItems->frameWidth());
    d->addWidget(fgItems, 7, 0, 1, 6);
    d->setRowStretch(7, 1);
    // Each amount's caption (by its index), the amount's label and the caption's text.
    const std::array<std::tuple<int, int, QString>, 7> totals{
        {{0, SubTotalAmount, QStringLiteral("Item Sub Total")},
         {TaxCaption, TaxAmount, QString()},
         {SecondTaxCaption, SecondTaxAmount, QString()},
         {2, GrandTotalAmount, QStringLiteral("Total")},
         {4, ShippingAmount, QStringLiteral("Shipping Charge")},
         {5, HandlingAmount, QStringLiteral("Handling")},
         {6, DiscountAmount, QStringLiteral("Discount Offered")}}};
    int row = 8;
    for (const auto& [cap, box, text] : totals) {
        d->addWidget(label(cap, text), row, 4);
        lblInvoice[box] = named(new QLabel(fraInvoice), controlName(QStringLiteral("lblInvoice"), box));
        lblInvoice[box]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblInvoice[box]->setMinimumWidth(100);
        d->addWidget(lblInvoice[box], row, 5);
        ++row;
    }
    lblInvoice[GrandTotalAmount]->setToolTip(QStringLiteral("Invoice Grand Total"));
    d->addWidget(label(3, QStringLiteral("The Memo can change This may not be the Original Memo")), 8, 0, 1,
                 4);
    txtMemo = named(new QPlainTextEdit(fraInvoice), QStringLiteral("txtMemo"));
    txtMemo->setToolTip(QStringLiteral("Typically displays Stored Memo"));
    txtMemo->setAccessibleName(QStringLiteral("Memo"));
    txtMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab leaves the memo for the buttons below it, as it leaves every other box.
    txtMemo->setTabChangesFocus(true);
    d->addWidget(txtMemo, 9, 0, 5, 4);
    auto* detailButtons = new QHBoxLayout;
    cmdMemo = named(new QPushButton(QStringLiteral("Clear&M&emo"), fraInvoice), QStringLiteral("cmdMemo"));
    cmdMemo->setToolTip(QStringLiteral("Clears the Memo Box"));
    cmdPrint = named(new QPushButton(QStringLiteral("&RePrint"), fraInvoice), QStringLiteral("cmdPrint"));
    cmdHide = named(new QPushButton(QStringLiteral("Re-&Select"), fraInvoice), QStringLiteral("cmdHide"));
    cmdHide->setToolTip(QStringLiteral("Displays the Invoice Selection Grid"));
    cmdExit[DetailMenuButton] = named(new QPushButton(QStringLiteral("&Menu"), fraInvoice),
                                      controlName(QStringLiteral("cmdExit"), DetailMenuButton));
    for (QPushButton* b : {cmdMemo, cmdPrint, cmdHide, cmdExit[DetailMenuButton]})
        detailButtons->addWidget(b);
    d->addLayout(detailButtons, 15, 0, 1, 6);
    connect(cmdMemo, &QPushButton::clicked, this, [this] { cmdMemo_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdHide, &QPushButton::clicked, this, [this] { cmdHide_Click(); });
    connect(cmdExit[DetailMenuButton], &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    fraInvoice->hide();
    column->panels()->addWidget(fraInvoice, 1);

    fraSort = named(new QGroupBox(QStringLiteral("Sort Option"), this), QStringLiteral("fraSort"));
    auto* s = new QGridLayout(fraSort);
    s->addWidget(new QLabel(QStringLiteral("Select Sort by Column"), fraSort), 0, 0, 1, 2);
    const std::array<QString, ByNameOption + 1> cols{
        QStringLiteral("Invoice Number"), QStringLiteral("Invoice Date"), QStringLiteral("Account Name")};
    auto* colGroup = new QWidget(fraSort);
    auto* colLayout = new QVBoxLayout(colGroup);
    for (int i = ByNumberOption; i <= ByNameOption; ++i) {
        optCol[size_t(i)] =
            named(new QRadioButton(cols[size_t(i)], colGroup), controlName(QStringLiteral("optCol"), i));
        colLayout->addWidget(optCol[size_t(i)]);
    }
    auto* dirGroup = new QWidget(fraSort);
    auto* dirLayout = new QVBoxLayout(dirGroup);
    optSort[AscendingOption] = named(new QRadioButton(QStringLiteral("Asending Order"), dirGroup),
                                     controlName(QStringLiteral("optSort"), AscendingOption));
    optSort[DescendingOption] = named(new QRadioButton(QStringLiteral("Desending Order"), dirGroup),
                                      controlName(QStringLiteral("optSort"), DescendingOption));
    dirLayout->addWidget(optSort[AscendingOption]);
    dirLayout->addWidget(optSort[DescendingOption]);
    optCol[ByNumberOption]->setChecked(true);
    optSort[AscendingOption]->setChecked(true);
    s->addWidget(colGroup, 1, 0);
    s->addWidget(dirGroup, 1, 1);
    cmdMode = named(new QPushButton(QStringLiteral("Sort Grid"), fraSort), QStringLiteral("cmdMode"));
    cmdMode->setToolTip(QStringLiteral("Resorts the Grid"));
    connect(cmdMode, &QPushButton::clicked, this, [this] { cmdMode_Click(); });
    s->addWidget(cmdMode, 2, 0, 1, 2);
    fraSort->hide();
    column->panels()->addWidget(fraSort);

    m_listControls = named(new QWidget(this), QStringLiteral("listControls"));
    auto* bottom = new QHBoxLayout(m_listControls);
    bottom->setContentsMargins(0, 0, 0, 0);
    auto* deletion = new QGridLayout;
    deletion->addWidget(new QLabel(QStringLiteral("INVOICE DELETION"), m_listControls), 0, 0, 1, 2);
    auto* pick = new QLabel(QStringLiteral("Select a Date"), m_listControls);
    DTPicker1 = named(new DatePicker(m_listControls), QStringLiteral("DTPicker1"));
    DTPicker1->setToolTip(QStringLiteral("Invoices prior to this date will be deleted"));
    pick->setBuddy(DTPicker1);
    connect(DTPicker1, &DatePicker::dateCommitted, this, [this] { DTPicker1_Change(); });
    cmdKill = named(new QPushButton(QStringLiteral("Delete"), m_listControls), QStringLiteral("cmdKill"));
    cmdKill->setToolTip(QStringLiteral("Deletes all Invoices created before the above date"));
    connect(cmdKill, &QPushButton::clicked, this, [this] { cmdKill_Click(); });
    deletion->addWidget(pick, 1, 0);
    deletion->addWidget(DTPicker1, 1, 1);
    deletion->addWidget(cmdKill, 1, 2);
    deletion->addWidget(
        new QLabel(QStringLiteral("All Invoices before this Date will be Deleted"), m_listControls), 2, 0, 1,
        3);
    bottom->addLayout(deletion);
    bottom->addStretch();
    cmdReport =
        named(new QPushButton(QStringLiteral("Print&Report"), m_listControls), QStringLiteral("cmdReport"));
    cmdReport->setToolTip(QStringLiteral("Prints all Invoices in Summary Report"));
    connect(cmdReport, &QPushButton::clicked, this, [this] { cmdReport_Click(); });
    cmdExit[ListMenuButton] = named(new QPushButton(QStringLiteral("&Menu"), m_listControls),
                                    controlName(QStringLiteral("cmdExit"), ListMenuButton));
    connect(cmdExit[ListMenuButton], &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    bottom->addWidget(cmdReport);
    bottom->addWidget(cmdExit[ListMenuButton]);
    root->addWidget(m_listControls);
    resize(940, 640);
    // Tab follows the layout.
    SetTabOrderFromLayout(this);
}

QString frmReprint::taxHeading(int which) const {
    const TaxSettings& taxes = app().data().settings().taxes();
    return which == 1 ? taxes.Heading1 : taxes.Heading2;
}

bool frmReprint::usaStyle() const {
    return app().data().settings().usaStyle();
}

void frmReprint::Form_Activate() {
    InitReprint();
    LoadCompletedInvoices();
}

void frmReprint::Form_QueryUnload(bool byUser) {
    if (byUser) UnhookGridWheel();
}

void frmReprint::Form_Unload() {
    UnhookGridWheel();
}

void frmReprint::InitReprint() {
    DTPicker1->setDate(app().today().addDays(1));
    Label1[TaxCaption]->setText(taxHeading(1));
    Label1[SecondTaxCaption]->setText(taxHeading(2));
    const bool usa = usaStyle();
    for (auto* labels : {&lblBillTo, &lblShipTo}) {
        (*labels)[StateLine]->setFixedWidth(usa ? 435 * logicalDpiX() / 1440 : 2235 * logicalDpiX() / 1440);
        (*labels)[ZipLine]->setVisible(usa);
    }
}

bool frmReprint::LoadCompletedInvoices() {
    const DataStore& store = app().store();
    // A folder that is there but cannot be listed is a failure to read, not a folder without
    // invoices.
    const QString folderPath = store.fullPath(completedinvoice::kFolder);
    const QFileInfo folder(folderPath);
    if (folder.exists() && (!folder.isDir() || !folder.isReadable() || !folder.isExecutable())) {
        app().ShowFileError(DataError(QStringLiteral("Cannot read %1").arg(folderPath), folderPath));
        cmdExit_Click();
        return false;
    }
    QStringList files;
    for (const QString& f : store.dataFileNames(completedinvoice::kFolder, QStringLiteral(".txt")))
        if (f.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) files << f;
    if (files.isEmpty()) {
        app().MsgBox(QStringLiteral("No Completed Invoices Exist"));
        cmdExit_Click();
        return false;
    }
    // Each file is read once and checked in full, but only the texts the grid shows are decoded;
    // an invoice that cannot be read is told (the first one, with the number of the others) and
    // left out. The rows' texts go end to end, a row of Cols() texts per invoice.
    m_listed.clear();
    std::vector<QString> cells;
    cells.reserve(size_t(files.size()) * size_t(kFileColumn + 1));
    completedinvoice::ListReader reader;
    // Many invoices share a date: each distinct date text is parsed through the locale once.
    QHash<QString, QDate> dates;
    std::optional<DataError> failed;
    int failures = 0;
    for (const QString& f : files) {
        const QString rel = completedinvoice::kFolder + QLatin1Char('/') + f;
        QByteArray bytes;
        try {
            bytes = store.read(rel);
        } catch (const DataError& e) {
            if (!failed) failed = e;
            ++failures;
            continue;
        }
        completedinvoice::Listed v = reader.read(bytes);
        QDate date;
        QString key;
        if (v.badLine == 0) {
            auto it = dates.constFind(v.date);
            if (it == dates.constEnd()) it = dates.insert(v.date, formats::parseShortDate(v.date));
            date = *it;
            key = completedinvoice::dateKey(date);
        }
        m_listed.insert(rel, {v, date});
        cells.push_back(std::move(v.number));
        cells.push_back(std::move(v.account));
        cells.push_back(std::move(v.soldTo));
        cells.push_back(std::move(v.date));
        cells.push_back(std::move(v.grandTotal));
        cells.push_back(std::move(key));
        cells.push_back(rel);
    }
    if (failed) {
        app().ShowFileError(
            failures == 1
                ? *failed
                : DataError(failed->message() +
                                QStringLiteral(" (and %1 more invoices cannot be read)").arg(failures - 1),
                            failed->path()));
    }
    if (cells.empty()) {
        cmdExit_Click();
        return false;
    }
    // The grid is filled in one step, then put in ascending invoice number (numbers by value).
    const bool sorted = inNumberOrder(cells, kFileColumn + 1);
    fgReceivables->fillAllRows([&cells](std::vector<QString>& room) {
        room.insert(room.end(), std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
    });
    fgReceivables->setCol(0);
    // The files are listed by name, which for invoices named by number is mostly their order
    // already; the sort is left out only when it would change nothing.
    if (!sorted) fgReceivables->Sort(1);
    return true;
}

void frmReprint::DTPicker1_Change() {
    if (DTPicker1->date() > app().today()) DTPicker1->setDate(app().today());
}

void frmReprint::fgReceivables_Click(int row) {
    if (row >= 1) {
        const QString rel = fgReceivables->TextMatrix(row, kFileColumn);
        const completedinvoice::Listed listed = m_listed.value(rel).texts;
        std::optional<QByteArray> bytes;
        std::optional<DataError> failed;
        try {
            if (!rel.isEmpty() && app().store().DataFileExists(rel)) bytes = app().store().read(rel);
        } catch (const DataError& e) {
            failed = e;
        }
        const completedinvoice::Read r = bytes ? completedinvoice::read(*bytes) : completedinvoice::Read{};
        if (failed) {
            // A file that is there but cannot be read (or put back from its copy) is no missing one.
            app().ShowFileError(*failed);
        } else if (!bytes || completedinvoice::fileName(r.invoice.number.trimmed()) != rel) {
            // A file whose first line does not name it is no image of this row's invoice.
            app().MsgBox(kNotFound, kNotFoundTitle);
        } else if (r.badLine != 0) {
            const QString path = app().store().fullPath(rel);
            app().ShowFileError(
                DataError(QStringLiteral("%1\r\nLine %2 cannot be read").arg(path).arg(r.badLine), path),
                QString(), kNotFoundTitle);
        } else {
            m_shown = r.invoice;
            const completedinvoice::Invoice& v = m_shown;
            Label1[CreationDateLabel]->setText(listed.date);
            for (int i = 0; i < 6; ++i) {
                lblBillTo[size_t(i)]->setText(v.billTo[size_t(i)]);
                lblShipTo[size_t(i)]->setText(v.shipTo[size_t(i)]);
            }
            Label1[ShipViaLabel]->setText(v.shipVia);
            Label1[ShipDateLabel]->setText(v.shipDate);
            Label1[InvoiceNumberLabel]->setText(v.headerNumber);
            Label1[AccountNumberLabel]->setText(v.headerAccount);
            Label1[ReferenceLabel]->setText(v.reference);
            txtAttn->setText(v.attention);
            LineCount = int(v.lines.size());
            ClearGrid(*fgItems);
            fgItems->setRows(LineCount + 1);
            for (int i = 0; i < LineCount; ++i) {
                const auto& l = v.lines[i];
                fgItems->setRowTexts(i + 1, {l[0], l[1], l[2], l[3], l[4]});
            }
            // The lines' descriptions and dates take the room they need, never less than the headings'.
            FitGridColumns(*fgItems, 1);
            // The totals in the file's order.
            const std::array<int, 7> boxes{SubTotalAmount, TaxAmount,      SecondTaxAmount, GrandTotalAmount,
                                           ShippingAmount, HandlingAmount, DiscountAmount};
            for (size_t i = 0; i < 7; ++i)
                lblInvoice[boxes[i]]->setText(Money::valueOf(v.totals[i]).toCurrencyText());
            fraInvoice->setTitle(QStringLiteral("Details for Invoice ") + listed.number);
            // The details cover the whole list view: what is typed next goes to them, not to the
            // list's deletion date.
            m_sortWasOpen = m_sortWasOpen || fraSort->isVisibleTo(this);
            for (QWidget* list : listView())
                list->hide();
            fraSort->hide();
            fraInvoice->show();
            mnuSort->setEnabled(false);
            cmdPrint->setFocus(Qt::OtherFocusReason);
        }
    }
    fgItems->setCol(1);
    fgItems->setColAlignment(1, 1);
}

std::array<QWidget*, 3> frmReprint::listView() const {
    return {m_listHeading, fgReceivables, m_listControls};
}

void frmReprint::cmdHide_Click() {
    fraInvoice->hide();
    for (QWidget* list : listView())
        list->show();
    fraSort->setVisible(m_sortWasOpen);
    m_sortWasOpen = false;
    mnuSort->setEnabled(true);
    fgReceivables->setFocus(Qt::OtherFocusReason);
}

void frmReprint::mnuSort_Click() {
    fraSort->show();
}

void frmReprint::cmdMode_Click() {
    // By date is by the date key, which sorts as a number.
    const int col = optCol[ByDateOption]->isChecked() ? 5 : optCol[ByNameOption]->isChecked() ? 2 : 0;
    fgReceivables->setCol(col);
    fgReceivables->Sort(optSort[DescendingOption]->isChecked() ? 2 : 1);
    fraSort->hide();
}

void frmReprint::cmdKill_Click() {
    if (!app().AskBeforeLoss(QStringLiteral("This will Delete All Invoices before ") +
                                 formats::shortDate(DTPicker1->date()),
                             QStringLiteral("Delete Invoice Records")))
        return;
    DeleteOldInvoices();
    cmdExit_Click();
}

void frmReprint::DeleteOldInvoices() {
    const DataStore& store = app().store();
    const QDate before = DTPicker1->date();
    // In the list's order, each row by the invoice it stands for.
    for (int r = 1; r < fgReceivables->Rows(); ++r) {
        const QString rel = fgReceivables->TextMatrix(r, kFileColumn);
        const auto listed = m_listed.constFind(rel);
        // Only a sound file has a date; others are never deleted by date.
        if (listed == m_listed.constEnd() || !listed->date.isValid() || listed->date >= before) continue;
        const QString number = listed->texts.number.trimmed();
        try {
            store.KillIfExists(rel);
            if (accountnumber::isSafe(number)) store.DeleteDataFile(printing::NarrativeFile(number));
        } catch (const DataError& e) {
            app().ShowFileError(e);
        }
    }
}

void frmReprint::cmdMemo_Click() {
    txtMemo->clear();
    try {
        // The backup goes too: the invoice page would put it back and print the memo again.
        app().store().DeleteDataFile(printing::kMemoFile);
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
}

void frmReprint::cmdExit_Click() {
    ReturnToMenu();
    app().unload(this);
}

void frmReprint::cmdPrint_Click() {
    const QString memo = txtMemo->toPlainText();
    if (!memo.isEmpty()) {
        try {
            QString text = memo;
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            app().store().write(printing::kMemoFile, cp1252::encode(text + QStringLiteral("\r\n")));
            app().store().KillIfExists(DataStore::backupName(printing::kMemoFile));
        } catch (const DataError& e) {
            app().ShowFileError(e);
            return;
        }
    }
    printing::InvoicePrintout invoice = invoiceprintouts::reprint(m_shown);
    invoice.page.Attention = txtAttn->text();
    printing::PrintDocument(
        app(), QStringLiteral("Document"), QStringLiteral("Invoice ") + invoice.page.InvoiceNo.trimmed(),
        printing::PrinterDialog::Show, invoicingPrintOptions(app()), [&](printing::Printout& p) {
            p.SetupPrinter(QStringLiteral("Portrait"), p.Options.Color ? 1 : 0);
            // The attention line goes on with the next invoice (its form loaded where it is not).
            app().form<frmInvoice>().document().setAttention(invoice.page.Attention);
            printing::PrintInvoice(p, invoice);
        });
}

void frmReprint::cmdReport_Click() {
    const QString job = QStringLiteral("Invoices Report ") + app().today().toString(Qt::ISODate);
    // The report comes after a first dialog of its own.
    if (!printing::PrinterSetup(app(), job)) {
        app().MsgBox(QStringLiteral("The Document will not be Printed"));
        return;
    }
    invoicesreport::Data d;
    d.title = QStringLiteral("Invoices Report");
    // The invoices in the order the list shows them.
    for (int r = 1; r < fgReceivables->Rows(); ++r) {
        const completedinvoice::Listed v = m_listed.value(fgReceivables->TextMatrix(r, kFileColumn)).texts;
        d.rows << invoicesreport::Row{v.number, v.date, v.soldTo, v.grandTotal};
    }
    printing::PrintDocument(app(), QStringLiteral("Report"), job, printing::PrinterDialog::Show,
                            invoicingPrintOptions(app()),
                            [&d](printing::Printout& p) { invoicesreport::PrintInvoicesReport(p, d); });
}
