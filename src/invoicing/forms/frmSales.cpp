/*
 * Builds the associate sales report: two date pickers with quick-range buttons, an associate box,
 * a grid of sales journal records and four totals. Each activation calls initialise, which sets
 * the range to this month and loads the grid. Quick ranges and user edits both pass through
 * DTPicker1_Change, which refuses future dates, and then through CheckRange, which pulls the end
 * up to the start. m_start and m_end follow the committed dates, but loading, deleting and
 * printing read the pickers themselves. LoadSalesGrid fills the grid and the Sum fields, and the
 * total labels show those sums.
 */
#include "invoicing/forms/frmSales.h"

#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/Formats.h"
#include "invoicing/LedgerRecords.h"
#include "invoicing/SalesReportPrint.h"
#include "platform/App.h"
#include "platform/DatePicker.h"
#include "platform/FlexGrid.h"
#include "platform/FollowServiceAreas.h"
#include "platform/KeyFilter.h"
#include "platform/LayoutStore.h"
#include "platform/TabOrder.h"
#include "printrun/InvoicingPrintOptions.h"
#include "printrun/PrintRun.h"
#include "state/DataFolder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

namespace {
// leftJustified pads with trailing blanks and, by default, does not cut longer text; for example
// "Tax" at width 10 becomes "Tax" followed by seven blanks.
QString padded(const QString& text, int width) {
    return text.leftJustified(width);
}
} // namespace

frmSales::frmSales(App& app) : Form(app, QStringLiteral("frmSales")) {
    setWindowTitle(QStringLiteral("Associate Sales Report"));
    setLayoutKeys({LayoutStore::kAppointment, LayoutStore::kAppointment, LayoutStore::kAppointment});
    auto* root = new QVBoxLayout(this);

    auto* dates = new QGridLayout;
    const std::array<QString, EndPicker + 1> dateCaptions{QStringLiteral("Select Start Date"),
                                                          QStringLiteral("Select End Date")};
    for (int i = StartPicker; i <= EndPicker; ++i) {
        // The indices of the start and end captions (0 and 1) match StartPicker and EndPicker, so
        // the same i serves both arrays.
        Label1[i] = named(new QLabel(dateCaptions[i], this), controlName(QStringLiteral("Label1"), i));
        DTPicker1[i] = named(new DatePicker(this), controlName(QStringLiteral("DTPicker1"), i));
        Label1[i]->setBuddy(DTPicker1[i]);
        dates->addWidget(Label1[i], 0, i);
        dates->addWidget(DTPicker1[i], 1, i);
        // The rules run on the user's date alone, once it is committed.
        connect(DTPicker1[i], &DatePicker::dateCommitted, this, [this, i] { DTPicker1_Change(i); });
    }
    const std::array<std::pair<QString, QString>, EternityButton + 1> quick{{
        {QStringLiteral("&L M"), QStringLiteral("Generates a Report for last Month")},
        {QStringLiteral("M&TD"), QStringLiteral("Generates a Report for this Month")},
        {QStringLiteral("&YTD"), QStringLiteral("Generates a Report for Current Year")},
        {QStringLiteral("&Eternity"), QStringLiteral("Generates a Report from 1990 to present day")},
    }};
    for (int i = LastMonthButton; i <= EternityButton; ++i) {
        cmdIncome[i] =
            named(new QPushButton(quick[i].first, this), controlName(QStringLiteral("cmdIncome"), i));
        cmdIncome[i]->setToolTip(quick[i].second);
        // The buttons take columns 2 to 5 of the pickers' row, which leaves column 6 for the
        // associate box.
        dates->addWidget(cmdIncome[i], 1, 2 + i);
        connect(cmdIncome[i], &QPushButton::clicked, this, [this, i] { cmdIncome_Click(i); });
    }
    Label1[AssociateCaption] = named(new QLabel(QStringLiteral("Select Sales Associate"), this),
                                     controlName(QStringLiteral("Label1"), AssociateCaption));
    cboAssociates = named(new QComboBox(this), QStringLiteral("cboAssociates"));
    cboAssociates->setEditable(false);
    cboAssociates->setMinimumContentsLength(25);
    Label1[AssociateCaption]->setBuddy(cboAssociates);
    dates->addWidget(Label1[AssociateCaption], 0, 6);
    dates->addWidget(cboAssociates, 1, 6);
    FollowServiceAreas(app, cboAssociates);
    root->addLayout(dates);

    fgSales = named(new FlexGrid(this), QStringLiteral("fgSales"));
    // Seven headings, each with an alignment mark and padded to its width; PrintSalesReport copies
    // these same seven columns.
    fgSales->setFormatString(
        QStringLiteral("^") + padded(QStringLiteral("Receipt No"), 16) + QStringLiteral("|^") +
        padded(QStringLiteral(" Date"), 13) + QStringLiteral("|<") + padded(QStringLiteral("Account"), 49) +
        QStringLiteral("|>") + padded(QStringLiteral("Sub-total"), 12) + QStringLiteral("|>") +
        padded(QStringLiteral("Discount"), 11) + QStringLiteral("|^") + padded(QStringLiteral("Tax"), 10) +
        QStringLiteral("|^") + padded(QStringLiteral("Grand Total"), 14));
    // As wide as the headings (their trailing blanks count) and the records.
    FitGridColumns(*fgSales, 2);
    // The four amount columns, 3 to 6, all take alignment 7.
    for (int c = 3; c < 7; ++c)
        fgSales->setColAlignment(c, 7);
    fgSales->setAccessibleName(QStringLiteral("Sales records"));
    root->addWidget(fgSales, 1);

    auto* bottom = new QHBoxLayout;
    auto* totals = new QGridLayout;
    // Top to bottom: Sub-Total, Tax, Discounts Applied, Total Revenue.
    const std::array<std::tuple<int, int, QString>, 4> rows{
        {{SubTotalCaption, SubTotal, QStringLiteral("Sub-Total")},
         {TaxCaption, TaxTotal, QStringLiteral("Tax")},
         {DiscountCaption, DiscountTotal, QStringLiteral("Discounts Applied")},
         {RevenueCaption, RevenueTotal, QStringLiteral("Total Revenue")}}};
    int row = 0;
    for (const auto& [label, total, caption] : rows) {
        Label1[label] = named(new QLabel(caption, this), controlName(QStringLiteral("Label1"), label));
        lblTotal[total] =
            named(new QLabel(QStringLiteral("$0.00"), this), controlName(QStringLiteral("lblTotal"), total));
        lblTotal[total]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblTotal[total]->setMinimumWidth(120);
        totals->addWidget(Label1[label], row, 0);
        totals->addWidget(lblTotal[total], row, 1);
        ++row;
    }
    bottom->addLayout(totals);
    bottom->addStretch();
    auto* commands = new QGridLayout;
    const std::array<QString, PrintReportButton + 1> captions{
        QStringLiteral("&Menu"), QStringLiteral("&Load Grid"), QStringLiteral("&Delete Records"),
        QStringLiteral("&Print Report")};
    for (int i = MenuButton; i <= PrintReportButton; ++i) {
        cmdSales[i] = named(new QPushButton(captions[i], this), controlName(QStringLiteral("cmdSales"), i));
        connect(cmdSales[i], &QPushButton::clicked, this, [this, i] { cmdSales_Click(i); });
    }
    // A 2×2 block of buttons: Load Grid and Print Report on top, Delete Records and Menu below,
    // with the note spanning both columns underneath.
    commands->addWidget(cmdSales[LoadGridButton], 0, 0);
    commands->addWidget(cmdSales[PrintReportButton], 0, 1);
    commands->addWidget(cmdSales[DeleteRecordsButton], 1, 0);
    commands->addWidget(cmdSales[MenuButton], 1, 1);
    Label1[DeleteNote] =
        named(new QLabel(QStringLiteral("Records will be Deleted by Date Range Selected Above"), this),
              controlName(QStringLiteral("Label1"), DeleteNote));
    commands->addWidget(Label1[DeleteNote], 2, 0, 1, 2);
    bottom->addLayout(commands);
    root->addLayout(bottom);
    resize(900, 560);
    // Tab follows the layout.
    SetTabOrderFromLayout(this);
}

// Sales by associate apply only when the shop-repair setting is off.
bool frmSales::associateSales() const {
    return !app().data().settings().shopRepair();
}

// Callers that want the date rules applied must call DTPicker1_Change themselves, as the take
// lambda in cmdIncome_Click does.
void frmSales::setPicker(int index, const QDate& date) {
    DTPicker1[index]->setDate(date);
}

// Because initialise runs here, every activation resets the range and reloads the grid;
// Form_Deactivate undoes the wheel hook.
void frmSales::Form_Activate() {
    HookGridWheel(this, fgSales);
    initialise();
}

void frmSales::Form_Deactivate() {
    UnhookGridWheel();
}

// Resets the form to month to date; for example, on the 15th the start becomes the 1st of that
// month and the end the 15th.
void frmSales::initialise() {
    const QDate today = app().today();
    setPicker(StartPicker, QDate(today.year(), today.month(), 1));
    setPicker(EndPicker, today);
    // setPicker runs no handler, so the committed dates are copied here by hand; CheckRange later
    // compares them.
    m_start = DTPicker1[StartPicker]->date();
    m_end = DTPicker1[EndPicker]->date();
    // Index 0, the first entry, means no associate filter in LoadSalesGrid; -1 is used only when
    // the list is empty.
    cboAssociates->setCurrentIndex(cboAssociates->count() > 0 ? 0 : -1);
    const bool show = associateSales();
    // When the box is hidden it still sits at index 0, so the grid shows every associate.
    cboAssociates->setVisible(show);
    Label1[AssociateCaption]->setVisible(show);
    cmdSales_Click(LoadGridButton);
}

// Last Month first runs Month to Date in full (pickers and a load), so the end is today before the
// start moves back; it then sets its own range and loads again. Each range sets the end before the
// start, so an earlier end never trips CheckRange's message.
void frmSales::cmdIncome_Click(int index) {
    if (index < LastMonthButton || index > EternityButton) return;
    const QDate today = app().today();
    if (index == LastMonthButton)
        cmdIncome_Click(MonthToDateButton);
    else
        ClearGrid(*fgSales);
    auto take = [this](int i, const QDate& d) {
        setPicker(i, d);
        DTPicker1_Change(i);
    };
    switch (index) {
    case LastMonthButton: {
        // The first of the previous month: on the 15th, addMonths(-1) gives the 15th of that month
        // and addDays(-14) gives its 1st. Qt clamps a day that the month lacks, so the 31st still
        // lands on the 1st.
        take(StartPicker, today.addMonths(-1).addDays(1 - today.addMonths(-1).day()));
        // Steps back one day at a time until the month changes; from the 15th this takes 15 steps
        // to the previous month's last day, across a year boundary too.
        QDate end = today;
        while (end.month() == today.month())
            end = end.addDays(-1);
        take(EndPicker, end);
        break;
    }
    case MonthToDateButton:
        take(EndPicker, today);
        take(StartPicker, QDate(today.year(), today.month(), 1));
        break;
    case YearToDateButton:
        take(EndPicker, today);
        take(StartPicker, QDate(today.year(), 1, 1));
        break;
    case EternityButton:
        take(EndPicker, today);
        take(StartPicker, QDate(1990, 1, 1));
        break;
    }
    // Every quick range ends with a reload of the grid.
    LoadSalesGrid();
}

// A date after today beeps, shows the calendar message, puts today into both the picker and the
// matching field, and returns before CheckRange.
void frmSales::DTPicker1_Change(int index) {
    const QDate today = app().today();
    const QDate picked = DTPicker1[index]->date();
    if (picked > today) {
        app().Beep();
        ShowInvalidCalendarSelection(app());
        setPicker(index, today);
        (index == StartPicker ? m_start : m_end) = today;
        return;
    }
    (index == StartPicker ? m_start : m_end) = picked;
    CheckRange();
}

// Only the end is ever moved, and it moves to the start picker's date; for example, a start of the
// 20th with an end of the 10th becomes the 20th to the 20th.
void frmSales::CheckRange() {
    if (m_end < m_start) {
        ShowInvalidCalendarSelection(app());
        setPicker(EndPicker, DTPicker1[StartPicker]->date());
        m_end = DTPicker1[EndPicker]->date();
    }
}

// An index outside the four buttons does nothing.
void frmSales::cmdSales_Click(int index) {
    switch (index) {
    case MenuButton:
        ReturnToMenu();
        break;
    case LoadGridButton:
        LoadSalesGrid();
        break;
    case DeleteRecordsButton:
        DeleteRange();
        break;
    case PrintReportButton:
        PrintSalesReport();
        break;
    default:
        break;
    }
}

// The range comes from the pickers, not from m_start and m_end.
void frmSales::LoadSalesGrid() {
    const QDate from = DTPicker1[StartPicker]->date();
    const QDate to = DTPicker1[EndPicker]->date();
    // The journal keeps the name cut to its field, so the entry is compared as stored.
    std::optional<QString> associate;
    // Only an index above 0 names an associate; otherwise associate stays empty and no filter
    // applies.
    if (cboAssociates->currentIndex() > 0) associate = ledger::storedAssociate(cboAssociates->currentText());
    ledger::JournalSums sums;
    std::optional<DataError> failed;
    // The journal is read record by record straight into the grid's rows.
    fgSales->fillAllRows([&](std::vector<QString>& cells) {
        try {
            // Loading leaves an empty journal behind when there is none.
            if (!app().store().DataFileExists(ledger::kJournal)) app().store().write(ledger::kJournal, {});
            sums = ledger::listJournal(app().store(), from, to, associate, cells);
        } catch (const DataError& e) {
            failed = e;
            cells.clear();
            sums = {};
        }
    });
    SumSubtotal = sums.subtotal;
    SumDiscount = sums.discount;
    SumTax = sums.tax;
    SumTotal = sums.total;
    if (failed) app().ShowFileError(*failed);
    lblTotal[SubTotal]->setText(SumSubtotal.toCurrencyText());
    lblTotal[DiscountTotal]->setText(SumDiscount.toCurrencyText());
    lblTotal[TaxTotal]->setText(SumTax.toCurrencyText());
    // Total Revenue is the total less the discount; for example, a total of 110.00 with a discount
    // of 10.00 shows 100.00.
    lblTotal[RevenueTotal]->setText((SumTotal - SumDiscount).toCurrencyText());
}

// With no journal it returns without asking. Any temporary journal is removed before the questions
// are asked, and an error at either step is shown and stops the deletion.
void frmSales::DeleteRange() {
    const DataStore& store = app().store();
    try {
        if (!store.DataFileExists(ledger::kJournal)) return;
        store.DeleteDataFile(ledger::kJournalTemp);
    } catch (const DataError& e) {
        app().ShowFileError(e);
        return;
    }
    const QDate from = DTPicker1[StartPicker]->date();
    const QDate to = DTPicker1[EndPicker]->date();
    // Both confirmations must be accepted before anything is deleted.
    if (!app().AskBeforeLoss(QStringLiteral("This will delete all Sales Records \nfrom ") +
                                 formats::shortDate(from) + QStringLiteral(" to ") + formats::shortDate(to),
                             QStringLiteral("Delete Sales Records")))
        return;
    if (!app().AskBeforeLoss(QStringLiteral("Are you Sure?"), QStringLiteral("Delete Verification"))) return;
    try {
        ledger::deleteJournalRange(store, from, to);
    } catch (const DataError& e) {
        app().ShowFileError(e);
    }
    // Whether the deletion succeeded or failed, the form is reset to month to date and reloaded.
    initialise();
}

void frmSales::PrintSalesReport() {
    salesreport::Data d;
    d.from = formats::shortDate(DTPicker1[StartPicker]->date());
    d.to = formats::shortDate(DTPicker1[EndPicker]->date());
    d.associate = cboAssociates->currentText();
    // Row 0 holds the headings; each data row copies all seven columns.
    for (int r = 1; r < fgSales->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << fgSales->TextMatrix(r, c);
        // This stops only when the grid holds a single data row and all seven of its cells are
        // empty.
        if (r == 1 && fgSales->Rows() == 2 && cells.join(QString()).isEmpty())
            break; // the empty grid's blank row
        d.rows.append(cells);
    }
    // Totals are copied as their displayed text, in Total enum order: sub-total, discount, tax,
    // revenue.
    for (int i = SubTotal; i <= RevenueTotal; ++i)
        d.totals[size_t(i)] = lblTotal[i]->text();
    const QString job = QStringLiteral("Sales Report %1 to %2")
                            .arg(DTPicker1[StartPicker]->date().toString(Qt::ISODate),
                                 DTPicker1[EndPicker]->date().toString(Qt::ISODate));
    // The callback draws the report from d, which it captures by reference.
    printing::PrintDocument(app(), QStringLiteral("Report"), job, printing::PrinterDialog::Show,
                            invoicingPrintOptions(app()),
                            [&d](printing::Printout& p) { salesreport::PrintSalesReport(p, d); });
}
