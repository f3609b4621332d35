/*
 * Prints an invoice, page by page, onto a Printout. Drawing uses twips (1440 per inch) through
 * p.Printer, or inches through SetPrintPos. PrintInvoice reads the data-folder files first, then
 * prints the frame, header, addresses, lines and totals in that order. PrintInvoiceLines calls
 * InvoiceNewPage when a row reaches PageBottom; that call redraws the frame, headings, header and
 * bill-to address and moves back to the top of the body. The Printout carries state between these
 * calls: NarrativeFlag, set by PrintInvoiceFrame, moves the body, headings and rules one inch
 * down, and the print position carries on from step to step.
 */
#include "printing/InvoicePrint.h"

#include "core/DataStore.h"
#include "core/Formats.h"
#include "core/Money.h"
#include "core/SeqFile.h"
#include "printing/PrintBlocks.h"

namespace printing {

namespace {
// The rules on the left of the price and amount cells, which the lines' and totals' amounts
// keep clear of.
constexpr double kPriceCell = 7920;
constexpr double kAmountCell = 10080;
} // namespace

// Only the file's presence is used: ReadInvoiceFiles checks it and never reads it.
QString NarrativeFile(const QString& invoiceNo) {
    return QStringLiteral("/VelmarInvoicer/Narratives/") + invoiceNo + QStringLiteral(".txt");
}

InvoiceFiles ReadInvoiceFiles(const DataStore& store, const QString& invoiceNo) {
    InvoiceFiles files;
    files.Narrative = store.DataFileExists(NarrativeFile(invoiceNo));
    if (store.DataFileExists(kMemoFile)) {
        // Every memo line is read until the end, and a line the reader cannot give becomes empty.
        // An empty memo file gives an empty list, not nullopt, so the memo is still printed, with
        // no lines.
        SeqReader memo(store.read(kMemoFile));
        QStringList lines;
        while (!memo.atEnd())
            lines << memo.line().value_or(QString());
        files.Memo = lines;
    }
    if (store.DataFileExists(kStatementTermsFile)) {
        SeqReader r(store.read(kStatementTermsFile));
        // Only the first line of the terms file is used.
        files.Terms = r.line().value_or(QString());
    }
    return files;
}

void PrintInvoice(Printout& p, const InvoicePrintout& invoice) {
    // A copy, so Files can be filled in without touching the caller's invoice; continuation pages
    // get the same files through it.
    InvoicePage page = invoice.page;
    page.Files = ReadInvoiceFiles(p.Store, page.InvoiceNo);
    PrintInvoiceFrame(p, QStringLiteral("INVOICE"), 0.4, page.Files.Narrative);
    PrintInvoiceHeader(p, invoice.headerAccount, page.InvoiceNo, page.InvoiceDate, page.Reference,
                       page.Files.Memo);
    if (invoice.detachLine) PrintDetachLine(p);
    // 2.3 in is the highest the bill-to block starts; PrintAddressBlock moves it below a taller
    // letterhead.
    PrintAddressBlock(p, page.Name, page.Address, page.Apt, page.City, page.State, page.Zip, 2.3);
    if (invoice.shippedTo) {
        const std::array<QString, 6>& s = *invoice.shippedTo;
        // The shipping line would lead with the reference, which the header has just printed
        // centred on that same line: printed twice, the two would lie over each other.
        PrintShippedTo(p, s[0], s[1], s[2], s[3], s[4], s[5], page.ShipVia, page.ShipDate, QString());
        p.Printer.print(QString());
    }
    PrintInvoiceLines(p, page, invoice.rows);
    PrintInvoiceTotals(p, invoice.amounts, page.Files.Terms);
}

// --- The frame -------------------------------------------------------------------------

void PrintInvoiceFrame(Printout& p, const QString& title, double letterheadTop, bool narrative) {
    // The page is Letter, 12240 twips wide, on every printer this program sets up.
    p.NarrativeFlag = narrative;
    DrawInvoiceHeaderBox(p);
    DrawInvoiceRules(p);
    PrintDocumentTitle(p, title, 0.5, 20);
    PrintLogo(p, 720);
    PrintLetterhead(p, 0.75, letterheadTop, 12, 5.0);
}

void DrawInvoiceHeaderBox(Printout& p) {
    p.Printer.DrawWidth = 6;
    p.Printer.ForeColor = p.Options.BorderColor;
    p.Printer.box(360, 504, 11880, 5040);
}

void DrawInvoiceRules(Printout& p) {
    DrawInvoiceBodyRules(p, p.NarrativeFlag);
    DrawInvoiceTotalsRules(p);
    DrawInvoiceColumnRules(p, p.NarrativeFlag);
}

void DrawInvoiceBodyRules(Printout& p, bool narrative) {
    // n is the inch at which the body starts. The four rules run at quarter-inch steps from it:
    // with a narrative, 7200, 7560, 7920 and 8280 twips. The last three rules are at the same
    // place in both layouts.
    const double n = narrative ? 5 : 4;
    for (double y :
         {n * 1440, (n + 0.25) * 1440, (n + 0.5) * 1440, (n + 0.75) * 1440, 12240.0, 13680.0, 14400.0})
        p.Printer.line(360, y, 11880, y);
}

void DrawInvoiceTotalsRules(Printout& p) {
    // Five rules, at 12600, 12960, 13320, 13680 and 14040, from the price cell's rule to the right
    // edge.
    for (int k = 0; k < 5; ++k)
        p.Printer.line(kPriceCell, 12600 + 360 * k, 11880, 12600 + 360 * k);
}

void DrawInvoiceColumnRules(Printout& p, bool narrative) {
    // t is the body top in twips (4 or 5 in), the same as the first body rule. The rules at 1800
    // and kAmountCell start half an inch lower, so the reference and shipping rows above are not
    // split there. The 3240 rule stops at 12240, above the totals.
    const double t = narrative ? 7200 : 5760;
    PrintContext& pr = p.Printer;
    pr.line(360, t, 360, 14400);
    pr.line(1800, t + 720, 1800, 14400);
    pr.line(kPriceCell, t, kPriceCell, 14400);
    pr.line(kAmountCell, t + 720, kAmountCell, 14400);
    pr.line(11880, t, 11880, 14400);
    pr.line(3240, t, 3240, 12240);
}

// --- The contents ----------------------------------------------------------------------

void PrintInvoiceHeader(Printout& p, const QString& acctNo, const QString& invoiceNo,
                        const QString& invoiceDate, const QString& reference,
                        const std::optional<QStringList>& memo) {
    PrintContext& pr = p.Printer;
    auto nextLine = [&](const QString& text) {
        p.SetPrintPos(5.0, 0);
        pr.print(text);
    };
    p.SetPrintColor(true);
    p.SetPrintFont(10, true, false);
    p.SetPrintPos(5.0, 0.9);
    pr.print(QStringLiteral("Date ") + invoiceDate);
    nextLine(QStringLiteral("INVOICE NO: ") + invoiceNo);
    // The remittance line is printed only with that option, so the lines below it move up one when
    // it is off.
    if (p.Options.RemittanceSlip) nextLine(QStringLiteral("Amount Enclosed              _______________"));
    nextLine(QStringLiteral("Acct: ") + acctNo);
    // A number prints with the blank that stands for its sign.
    nextLine(QStringLiteral("Page  ") + QString::number(pr.Page()));
    p.SetPrintPos(0.9, p.NarrativeFlag ? 5.05 : 4.05);
    pr.print(QStringLiteral("Reference"));
    // Centred on 1872 twips (1.3 in): a reference 1000 twips wide starts at 1372.
    pr.CurrentX = 1872 - pr.textWidth(reference) / 2;
    pr.CurrentY = (p.NarrativeFlag ? 5.35 : 4.35) * 1440;
    pr.print(reference);
    PrintInvoiceMemo(p, memo);
    PrintInvoiceColumnHeadings(p);
}

void PrintInvoiceMemo(Printout& p, const std::optional<QStringList>& memo) {
    PrintContext& pr = p.Printer;
    // With no memo, only the colour is reset.
    if (!memo) {
        pr.ForeColor = kBlack;
        return;
    }
    pr.ForeColor = kBlue;
    p.SetPrintPos(1.3, 8.6);
    for (const QString& line : *memo) {
        // Memo lines stop once the print position passes 13824 twips (9.6 in), even if lines
        // remain.
        if (pr.CurrentY > 13824) break;
        // Each line wraps within 5904 twips from 1872, which ends at 7776, short of the price
        // cell's rule at 7920.
        p.PrintWrapped(1872, qRound(pr.CurrentY), 5904, line);
    }
    pr.ForeColor = kBlack;
}

void PrintInvoiceColumnHeadings(Printout& p) {
    PrintContext& pr = p.Printer;
    p.SetPrintColor(true);
    // The headings stay on one line through printContinue; the plain print of the last one ends
    // the line.
    p.SetPrintPos(0.6, p.NarrativeFlag ? 5.55 : 4.55);
    pr.printContinue(QStringLiteral("QTY"));
    p.SetPrintPos(1.5, 0);
    pr.printContinue(QStringLiteral("DATE"));
    p.SetPrintPos(3.1, 0);
    pr.printContinue(QStringLiteral("DESCRIPTION"));
    p.SetPrintPos(6.1, 0);
    pr.printContinue(QStringLiteral("PRICE"));
    p.SetPrintPos(7.5, 0);
    pr.print(QStringLiteral("TOTAL"));
}

static QDate readDate(const QString& text, const char* what) {
    const QDate d = formats::parseShortDate(text.trimmed());
    // An invoice date that will not parse throws before InvoiceNewPage starts a page; a ship date
    // that will not parse throws as soon as its line is reached.
    if (!d.isValid()) throw PrintError(std::string(what) + " is no date: " + text.toStdString());
    return d;
}

void PrintShippedTo(Printout& p, const QString& name, const QString& address, const QString& apt,
                    const QString& city, const QString& state, const QString& zip, const QString& shipVia,
                    const QString& shipDate, const QString& leadText) {
    PrintContext& pr = p.Printer;
    // With every address field empty, the whole block is skipped, the ship-via line included.
    if (name.isEmpty() && address.isEmpty() && apt.isEmpty() && city.isEmpty() && state.isEmpty() &&
        zip.isEmpty())
        return;
    // The block stops before the page frame's right edge.
    auto nextLine = [&](const QString& text) {
        p.SetPrintPos(5.0, 0);
        pr.print(p.FitColumn(text, 7200, 11880));
    };
    p.SetPrintColor(true);
    p.SetPrintPos(5.0, 1.95);
    pr.print(QStringLiteral("SHIPPED TO:"));
    p.SetPrintPos(5.0, 0);
    // The name wraps within 2520 twips from 7200, so it ends at 9720.
    p.PrintWrapped(7200, qRound(pr.CurrentY), 2520, name);
    nextLine(address);
    if (!apt.isEmpty()) nextLine(apt);
    if (p.Options.USAStyle) {
        nextLine(city + QLatin1Char(',') + state + QLatin1Char(' ') + zip);
    } else {
        nextLine(city);
        nextLine(zip);
    }
    // A ship via of "None" prints no shipping line.
    if (shipVia != QLatin1String("None")) {
        // Each text stops before the next one on the line, the ship via at the rule before it.
        const bool scheduled = readDate(shipDate, "The ship date") > p.Today;
        const double dateX = scheduled ? 6.5 : 6.4;
        // The shipping line shares the body's first quarter-inch row (4.3 or 5.3 in) with the
        // header's reference.
        p.SetPrintPos(0.5, p.NarrativeFlag ? 5.3 : 4.3);
        pr.printContinue(p.FitColumn(leadText, 720, 4032));
        p.SetPrintPos(2.8, 0);
        pr.printContinue(p.FitColumn(shipVia, 4032, kPriceCell));
        p.SetPrintPos(dateX, 0);
        pr.print((scheduled ? QStringLiteral("Sheduled - ") : QStringLiteral("Shipped On - ")) + shipDate);
    }
    pr.ForeColor = kBlack;
}

void PrintInvoiceLines(Printout& p, const InvoicePage& page, const QList<PrintRow>& rows) {
    PrintContext& pr = p.Printer;
    // Lines stop at 11880 twips (8.25 in), above the rules from 12240 down.
    p.PageBottom = 11880;
    p.SetPrintPos(0.75, p.NarrativeFlag ? 5.9 : 4.9);
    for (p.InvoiceRow = 1; p.InvoiceRow <= rows.size(); ++p.InvoiceRow) {
        const PrintRow& row = rows.at(p.InvoiceRow - 1);
        // Checked before the row prints, using the height of the description: a row that would
        // reach PageBottom moves to a new page first.
        if (pr.CurrentY + pr.textHeight(row[1]) >= p.PageBottom) InvoiceNewPage(p, page);
        p.SetPrintColor(true);
        // The quantity is right-aligned to 1224; the date is centred on 2520, between the rules at
        // 1800 and 3240.
        pr.CurrentX = 1224 - pr.textWidth(row[0]);
        pr.printContinue(row[0]);
        pr.CurrentX = 2520 - pr.textWidth(row[2]) / 2;
        pr.printContinue(row[2]);
        p.PrintWhole(row[3], kPriceCell, 9360, Qt::AlignRight);
        p.PrintWhole(row[4], kAmountCell, 11520, Qt::AlignRight);
        // The description is printed last because its wrapping moves CurrentY, which is where the
        // next row starts.
        p.PrintWrapped(3312, qRound(pr.CurrentY), 4248, row[1]);
        // Checked again after the row, using this row's description height for the next one.
        if (pr.CurrentY + pr.textHeight(row[1]) >= p.PageBottom) InvoiceNewPage(p, page);
    }
    // A last row ending at or below PageBottom starts one more page.
    if (pr.CurrentY >= p.PageBottom) InvoiceNewPage(p, page);
    pr.ForeColor = kBlack;
}

void InvoiceNewPage(Printout& p, const InvoicePage& page) {
    // The date is parsed before newPage, so a bad date throws before a page is started.
    const QString date = formats::shortDate(readDate(page.InvoiceDate, "The invoice date"));
    p.Printer.newPage();
    // Continuation pages print page.AcctNo, with no detach line and no shipped-to block.
    PrintInvoiceFrame(p, QStringLiteral("INVOICE"), 0.4, page.Files.Narrative);
    PrintInvoiceColumnHeadings(p);
    PrintInvoiceHeader(p, page.AcctNo, page.InvoiceNo, date, page.Reference, page.Files.Memo);
    PrintAddressBlock(p, page.Name, page.Address, page.Apt, page.City, page.State, page.Zip, 2.3);
    p.SetPrintPos(0.75, p.NarrativeFlag ? 5.9 : 4.9);
}

void PrintInvoiceTotals(Printout& p, const InvoiceAmounts& amounts, const QString& terms) {
    PrintContext& pr = p.Printer;
    auto amount = [&](int row, Money value) {
        // Row 1 is at 8.55 in (12312 twips), and each row is 0.25 in lower: row 6, the total, is
        // at 9.8 in (14112).
        pr.CurrentY = (8.55 + 0.25 * (row - 1)) * 1440;
        p.PrintWhole(value.toCurrencyText(), kAmountCell, 11520, Qt::AlignRight);
        pr.newLine();
    };
    PrintTotalLabels(p);
    p.SetPrintFont(10, true, false);
    p.SetPrintColor(true);
    amount(1, amounts.subTotal);
    amount(2, amounts.tax1);
    amount(3, amounts.tax2);
    // Rows 4 and 5 print only when set; row 4's label is blank and row 5's reads "Handling".
    if (amounts.row4) amount(4, *amounts.row4);
    if (amounts.row5) amount(5, *amounts.row5);
    // The total is red only with the colour option.
    pr.ForeColor = p.Options.Color ? kRed : kBlack;
    p.SetPrintFont(12, true, false);
    amount(6, amounts.total);
    // newLine in amount has moved below the total, so the terms print on the line under it.
    p.SetPrintPos(1.3, 0);
    pr.print(terms);
}

void PrintTotalLabels(Printout& p) {
    p.SetPrintFont(10, true, false);
    // Labels 0 to 5 stand at the same heights as amount rows 1 to 6.
    const QString labels[] = {QStringLiteral("Sub-Total"), p.Options.TaxHeading1,
                              p.Options.TaxHeading2,       QString(),
                              QStringLiteral("Handling"),  QStringLiteral("Total")};
    for (int k = 0; k < 6; ++k) {
        p.SetPrintPos(5.6, 8.55 + 0.25 * k);
        p.Printer.print(labels[k]);
    }
    p.SetPrintFont(10, false, false);
}

} // namespace printing
