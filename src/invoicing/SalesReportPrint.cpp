#include "invoicing/SalesReportPrint.h"

#include "core/Formats.h"
#include "core/PrintContext.h"
#include "printing/PrintBlocks.h"

#include <algorithm>

namespace salesreport {

using printing::Printout;

namespace {
constexpr qint32 kBlack = 0;
void rule(Printout& p) {
    p.Printer.CurrentY += 100;
    p.Printer.line(720, p.Printer.CurrentY, 13680, p.Printer.CurrentY, kBlack);
}
} // namespace

void PrintSalesReport(Printout& p, const Data& d) {
    p.SetupPrinter(QStringLiteral("Portrait"), 0);
    // The report measures from the corner of the printable area and centres and breaks its
    // pages by the printable width and height, so that nothing falls on a printer's
    // unprintable border.
    p.Printer.setOrigin(p.Printer.printableArea().topLeft());
    PrintSalesHeader(p, kTitle, d);
    PrintSalesBody(p, kTitle, d);
}

void PrintSalesHeader(Printout& p, const QString& title, const Data& d) {
    PrintContext& pc = p.Printer;
    pc.print(QString());
    p.SetPrintFont(14, true, false);
    pc.CurrentX = (pc.printableArea().width() - pc.textWidth(title)) / 2;
    pc.print(title);
    p.SetPrintFont(8, true, false);
    pc.CurrentX =
        (pc.printableArea().width() - pc.textWidth(QStringLiteral("from 2/11/2003 to 2/33/2003"))) / 2;
    pc.print(QStringLiteral("from ") + d.from + QStringLiteral(" to ") + d.to);
    p.SetPrintFont(8, false, false);
    printing::PrintLetterhead(p, 0.75, 0.55, 12, 7.0);
    p.SetPrintPos(7.0, 0.5);
    pc.print(formats::shortDate(p.Today));
    // The heading, the column headings and the rows start below the letterhead: a letterhead
    // that reaches past the heading's place moves them down together.
    const double down = std::max(0.0, p.LetterheadBottom / 1440 - 1.5);
    p.SetPrintFont(10, true, false);
    p.SetPrintPos(0.75, 1.5 + down);
    pc.print(QStringLiteral("Sales Report for ") + d.associate);
    p.SetPrintFont(10, true, false);
    const std::array<std::pair<double, QString>, 6> headings{{{1.0, QStringLiteral("Transaction")},
                                                              {2.0, QStringLiteral("Account")},
                                                              {4.1, QStringLiteral("SubTotal")},
                                                              {5.2, QStringLiteral("Discount")},
                                                              {6.4, QStringLiteral("Tax")},
                                                              {7.35, QStringLiteral("Total")}}};
    for (size_t i = 0; i < headings.size(); ++i) {
        p.SetPrintPos(headings[i].first, 2.0 + down);
        if (i + 1 < headings.size())
            pc.printContinue(headings[i].second);
        else
            pc.print(headings[i].second);
    }
    rule(p);
    p.SetPrintPos(1.0, 2.5 + down);
}

void PrintSalesBody(Printout& p, const QString& title, const Data& d) {
    PrintContext& pc = p.Printer;
    p.SetPrintFont(10, false, false);
    for (const QStringList& row : d.rows) {
        const auto cell = [&row](int c) { return c < row.size() ? row[c] : QString(); };
        if (pc.CurrentY + pc.textHeight(cell(1)) >= pc.printableArea().height()) NewPageSales(p, title, d);
        // A receipt number or an amount wider than its column prints whole in a smaller font,
        // each amount clear of the one before it; the account name is cut before the sub-total.
        p.PrintWhole(cell(0), 1440, 2880, Qt::AlignLeft);
        pc.CurrentX = 2880;
        pc.printContinue(p.FitColumn(cell(2), 2880, 6768 - pc.textWidth(cell(3))));
        p.PrintWhole(cell(3), 2880, 6768, Qt::AlignRight);
        p.PrintWhole(cell(4), 6768, 8352, Qt::AlignRight);
        p.PrintWhole(cell(5), 8352, 9648, Qt::AlignRight);
        p.PrintWhole(cell(6), 9648, 11088, Qt::AlignRight);
        pc.newLine();
    }
    static const std::array<QString, 4> labels{
        QStringLiteral("Goods Sub Total"), QStringLiteral("Discounts Taken"), QStringLiteral("Tax Collected"),
        QStringLiteral("Sales Total(before Discounts)")};
    p.SetPrintFont(10, true, false);
    // The totals block (two empty lines, the rule and four lines) stays together: when it
    // would reach the foot of the page it moves to a new one.
    if (pc.CurrentY + 6 * pc.textHeight(labels[0]) + 100 >= pc.printableArea().height()) {
        NewPageSales(p, title, d);
        p.SetPrintFont(10, true, false);
    }
    pc.print(QString());
    rule(p);
    pc.print(QString());
    for (int i = 0; i < 4; ++i) {
        pc.CurrentX = 4.5 * 1440;
        pc.printContinue(labels[size_t(i)]);
        p.PrintWhole(d.totals[size_t(i)], pc.CurrentX, 11088, Qt::AlignRight);
        pc.newLine();
    }
    p.SetPrintFont(10, false, false);
}

void NewPageSales(Printout& p, const QString& title, const Data& d) {
    p.Printer.newPage();
    PrintSalesHeader(p, title, d);
    p.SetPrintFont(10, false, false);
}

} // namespace salesreport
