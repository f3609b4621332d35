#include "invoicing/InvoicesReportPrint.h"

#include "core/Formats.h"
#include "core/PrintContext.h"
#include "printing/PrintBlocks.h"

#include <algorithm>

namespace invoicesreport {

using printing::Printout;

namespace {
// How far the column headings and the rows move down so that they start below the
// letterhead (inches): none when the letterhead ends above the headings' place.
double belowLetterhead(const Printout& p) {
    return std::max(0.0, p.LetterheadBottom / 1440 - 1.75);
}
} // namespace

void PrintInvoicesReport(Printout& p, const Data& d) {
    p.SetupPrinter(QStringLiteral("Landscape"), p.Options.Color ? 1 : 0);
    // The report measures from the corner of the printable area, the page's width and height
    // being the printable ones, so that nothing falls on a printer's unprintable border.
    p.Printer.setOrigin(p.Printer.printableArea().topLeft());
    PrintReportHeader(p, d.title);
    PrintReportRows(p, d);
}

void PrintReportHeader(Printout& p, const QString& title) {
    PrintContext& pc = p.Printer;
    p.SetPrintFont(14, true, false);
    pc.CurrentX = (pc.printableArea().width() - pc.textWidth(title)) / 2;
    pc.print(title);
    p.SetPrintFont(10, false, false);
    printing::PrintLetterhead(p, 0.75, 0.4, 12, 7.0);
    p.SetPrintPos(7.0, 0.5);
    pc.print(formats::shortDate(p.Today));
    PrintReportColumnHeadings(p);
}

void PrintReportColumnHeadings(Printout& p) {
    PrintContext& pc = p.Printer;
    p.SetPrintFont(0, true, false);
    const double y = 1.75 + belowLetterhead(p);
    p.SetPrintPos(1.0, y);
    pc.printContinue(QStringLiteral("Invoice No."));
    p.SetPrintPos(2.5, y);
    pc.printContinue(QStringLiteral("Invoice Date"));
    p.SetPrintPos(3.5, y);
    pc.printContinue(QStringLiteral("Account Name"));
    pc.CurrentX = 10800 - pc.textWidth(QStringLiteral("Amount"));
    pc.printContinue(QStringLiteral("Amount"));
    p.SetPrintPos(8.0, y);
    pc.print(QStringLiteral("Comment/Action"));
    p.SetPrintFont(0, false, false);
}

void PrintReportRows(Printout& p, const Data& d) {
    PrintContext& pc = p.Printer;
    p.SetPrintPos(1.0, 2.0 + belowLetterhead(p));
    for (const Row& r : d.rows) {
        if (pc.CurrentY + pc.textHeight(r.name) >= pc.printableArea().height()) ReportNewPage(p, d.title);
        p.SetPrintFont(10, false, false);
        // A number wider than its column prints whole in a smaller font.
        p.PrintWhole(r.number, 1440, 2.5 * 1440, Qt::AlignLeft);
        pc.CurrentX = 2.5 * 1440;
        pc.printContinue(r.date);
        // The name stops before the amount.
        pc.CurrentX = 3.5 * 1440;
        pc.printContinue(p.FitColumn(r.name, 3.5 * 1440, 10800 - pc.textWidth(r.amount)));
        pc.CurrentX = 10800 - pc.textWidth(r.amount);
        pc.printContinue(r.amount);
        pc.CurrentX = 8.0 * 1440;
        pc.print(QString(33, QLatin1Char('_')));
    }
}

void ReportNewPage(Printout& p, const QString& title) {
    p.Printer.newPage();
    PrintReportHeader(p, title);
    p.SetPrintPos(1.0, 2.0 + belowLetterhead(p));
}

} // namespace invoicesreport
