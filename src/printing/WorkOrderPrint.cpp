/*
 * Draws the work order, the work-order summary report and the pick list. Most drawing goes through
 * step, which runs one piece and, when it fails, notes the part and its page in PartsNotDrawn and
 * carries on. The page's blocks go through part, where a failure ends the rest of that page's
 * drawing and carries the block's name up to the surrounding step. A PageError passes through both
 * and ends the document. Service rows advance ServiceRowY and redraw the page blocks on a new page
 * when the limit is reached; pick-list items start new pages through PicklistNewPage.
 */
#include "printing/WorkOrderPrint.h"

#include "core/Formats.h"
#include "core/Money.h"
#include "printing/PrintBlocks.h"

#include <algorithm>
#include <exception>

namespace printing {

namespace {
// The service rows' time column (6.5 in) and the right edge of their prices (8.0 in).
constexpr double kTimeX = 9360;
// Prices are right-aligned to this edge.
constexpr double kPriceRight = 11520;
// The lower area: where the return parts, the disclaimer and the terms start, their width,
// and the rule above the completion comments (twips).
constexpr double kReturnPartsTop = 11664;
constexpr double kDisclaimerTop = 11880;
constexpr double kTermsTop = 12960;
constexpr int kTextWidth = 10368;
// The disclaimer, the terms and the return parts all stop printing above this rule.
constexpr double kRule = 13320;

// A part of a page that failed where the failure leaves out the rest of the page's drawing
// with it (the page's blocks are drawn in one go): its name goes up to the step around it.
class PartFailed : public std::runtime_error {
  public:
    // The failed part's name travels in the member; the what() text is always "Not drawn".
    explicit PartFailed(const QString& part) : std::runtime_error("Not drawn"), part(part) {}
    QString part;
};

// Draws one block of the page as a part of the step around it: a failure names the block.
template <class F> void part(const QString& name, F&& f) {
    try {
        f();
    } catch (const PageError&) {
        throw;
    } catch (const PartFailed&) {
        throw;
    } catch (const std::exception&) {
        // Example: a failing logo stops the page's drawing there and is noted as "the logo and
        // what follows it on page 1".
        throw PartFailed(name + QStringLiteral(" and what follows it"));
    }
}

// Runs one drawing step; a failure skips the step only, and the part that could not be
// drawn is noted with its page for the print run to tell. A page that could not be started
// ends the document: the print run reports it.
template <class F> void step(Printout& p, const QString& name, F&& f) {
    try {
        f();
    } catch (const PageError&) {
        throw;
    } catch (const PartFailed& failed) {
        // The page number is read when the failure is noted, so the note names the page the
        // failure happened on.
        p.PartsNotDrawn << QStringLiteral("%1 on page %2").arg(failed.part).arg(p.Printer.Page());
    } catch (const std::exception&) {
        p.PartsNotDrawn << QStringLiteral("%1 on page %2").arg(name).arg(p.Printer.Page());
    }
}
} // namespace

void PrintWorkOrder(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options) {
    // Each call is a separate step, so the service rows still print when the page could not be
    // drawn.
    step(p, QStringLiteral("the page"), [&] { PrintWorkOrderPage(p, data, options); });
    step(p, QStringLiteral("the service rows"), [&] { PrintWorkOrderServices(p, data, options); });
    // The closing empty line is a step of its own, so a failure there is only noted.
    step(p, QStringLiteral("the last line"), [&] { p.Printer.print(QString()); });
}

void PrintWorkOrderPage(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options) {
    PrintContext& pr = p.Printer;
    // Black is set before the blocks; the frame below uses PrintColor, whatever colour the header
    // box leaves set.
    pr.ForeColor = kBlack;
    part(QStringLiteral("the header box"), [&] { DrawHeaderBox(p); });
    part(QStringLiteral("the frame"), [&] {
        // The frame runs from 360 to 11880 twips across and from 5760 to 14400 down, 4.0 in to
        // 10.0 in.
        pr.line(360, 5760, 11880, 5760, p.PrintColor);
        pr.line(360, 14400, 11880, 14400, p.PrintColor);
        pr.line(360, 5760, 360, 14400, p.PrintColor);
        pr.line(11880, 5760, 11880, 14400, p.PrintColor);
    });
    part(QStringLiteral("the title"), [&] { PrintDocumentTitle(p, QStringLiteral("Work Order"), 0.5, 26); });
    part(QStringLiteral("the logo"), [&] { PrintLogo(p, 720); });
    part(QStringLiteral("the letterhead"), [&] { PrintLetterhead(p, 0.75, 0.4, 12, 5.0); });
    // This call is not wrapped in a part. A PartFailed from its own first part goes past the
    // address block and up to the surrounding step, while the body's pieces are steps that note
    // their own failures.
    PrintWorkOrderIdBlock(p, data, options);
    part(QStringLiteral("the customer's address"), [&] {
        PrintAddressBlock(p, data.CustomerName.trimmed(), data.Address.trimmed(), data.Apt.trimmed(),
                          data.City.trimmed(), data.St.trimmed(), data.Zip.trimmed(), 2.3);
    });
}

void PrintWorkOrderIdBlock(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options) {
    PrintContext& pr = p.Printer;
    part(QStringLiteral("the work order number, date and account"), [&] {
        p.SetPrintFont(10, true, false);
        p.SetPrintPos(5.0, 1.0);
        pr.print(QStringLiteral("Work Order No ") + data.Number);
        p.SetPrintPos(5.0, 0);
        pr.print(QStringLiteral("Scheduled Date ") + formats::shortDate(data.SchedDate));
        p.SetPrintPos(5.0, 0);
        pr.print(QStringLiteral("Customer AcctNo ") + data.AcctNo);
    });
    // The body is drawn from inside the id block, so it is redrawn with every page.
    PrintWorkOrderBody(p, options);
}

void PrintWorkOrderBody(Printout& p, const WorkOrderOptions& o) {
    PrintContext& pr = p.Printer;
    using Extra = WorkOrderOptions::Extra;
    step(p, QStringLiteral("the service headings"), [&] {
        p.SetPrintFont(12, true, false);
        // The headings sit at 3.7 in (5328 twips), above the service rows that start at 4.2 in.
        p.SetPrintPos(0.5, 3.7);
        pr.printContinue(QStringLiteral("Service"));
        p.SetPrintPos(6.5, 0);
        pr.printContinue(QStringLiteral("Time"));
        p.SetPrintPos(7.5, 0);
        pr.print(QStringLiteral("Price"));
    });
    if (o.ShopRepair) {
        // The texts keep their places while they fit there. A return-parts text of more lines
        // than its place holds pushes the disclaimer down by those lines; terms longer than
        // their place holds rise into the disclaimer's, which is empty when terms print; and
        // nothing is printed past the rule above the comments.
        double disclaimerTop = kDisclaimerTop;
        if (o.Instructions)
            step(p, QStringLiteral("the return parts instructions"), [&] {
                p.SetPrintFont(10, false, false);
                const QStringList lines = p.WrapLines(kTextWidth, o.returnParts);
                // At least one line counts as in place, so an extra line pushes the disclaimer
                // down only when the text has two lines or more. Example: three lines with one in
                // place move disclaimerTop down by two line heights.
                const int inPlace = std::max(1, p.LinesAbove(kReturnPartsTop, kDisclaimerTop));
                disclaimerTop += std::max<qsizetype>(0, lines.size() - inPlace) * pr.textHeight();
                // The return parts may run past the disclaimer's place but never below the rule.
                p.PrintLines(720, kReturnPartsTop, lines, kRule);
            });
        p.SetPrintFont(8, false, false);
        QString disclaimer, terms;
        // Only one of the four choices applies, so at most one of disclaimer and terms is set.
        if (o.choice == Extra::CustomDisclaimer) disclaimer = o.CustomDisclaimer;
        if (o.choice == Extra::GenericDisclaimer) disclaimer = o.GenericDisclaimer;
        if (o.choice == Extra::CustomTerms) terms = o.CustomTerms;
        if (o.choice == Extra::GenericTerms) terms = o.GenericTerms;
        if (!disclaimer.isEmpty())
            step(p, QStringLiteral("the disclaimer"),
                 [&] { p.PrintWrapped(720, qRound(disclaimerTop), kTextWidth, disclaimer, kRule); });
        if (!terms.isEmpty())
            step(p, QStringLiteral("the terms"), [&] {
                const QStringList lines = p.WrapLines(kTextWidth, terms);
                double top = kTermsTop;
                // The terms start at 12960 and rise one line height at a time until all their
                // lines fit above the rule, stopping at disclaimerTop; lines that still do not fit
                // are left off by PrintLines.
                while (top > disclaimerTop && p.LinesAbove(top, kRule) < lines.size())
                    top = std::max(disclaimerTop, top - pr.textHeight());
                p.PrintLines(720, qRound(top), lines, kRule);
            });
    }
    // The comments heading is drawn in 10-point bold whether or not the shop-repair texts changed
    // the font.
    p.SetPrintFont(10, true, false);
    step(p, QStringLiteral("the rule above the comments"),
         [&] { pr.line(360, kRule, 11880, kRule, p.PrintColor); });
    step(p, QStringLiteral("\"Completion Comments:\""), [&] {
        // 9.35 in is 13464 twips, just below the rule at 13320.
        p.SetPrintPos(0.5, 9.35);
        pr.print(QStringLiteral("Completion Comments:"));
    });
    step(p, QStringLiteral("the comment line"), [&] { PrintCommentLines(p); });
}

void PrintCommentLines(Printout& p) {
    PrintContext& pr = p.Printer;
    // The comment line lies 288 twips (0.2 in) below the current line.
    pr.CurrentY += 288;
    pr.line(360, pr.CurrentY, 11880, pr.CurrentY);
}

void PrintWorkOrderServices(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options) {
    PrintContext& pr = p.Printer;
    // The rows of each page start at 4.2 in.
    p.ServiceRowY = 4.2;
    p.SetPrintFont(10, false, false);
    int number = 0;
    for (const std::array<QString, 3>& row : data.Services) {
        // Rows are numbered from 1, giving names such as "the time of service 2".
        const QString service = QStringLiteral("service %1").arg(++number);
        // The price cell is converted once; no value means the cell holds no amount.
        const std::optional<QString> price = Money::currencyTextOf(row[2]);
        // The description stops before the time column, the time before the price.
        step(p, QStringLiteral("the description of ") + service, [&] {
            p.SetPrintPos(0.5, p.ServiceRowY);
            // A write-in mark comes before the description, which is cut at the time column: 9360
            // - 72 - 720 = 8568 twips.
            pr.printContinue(p.FitColumn(QStringLiteral("_____   ") + row[0], 720, kTimeX));
        });
        step(p, QStringLiteral("the time of ") + service, [&] {
            p.SetPrintPos(6.5, p.ServiceRowY);
            // The time's right limit is where the price will begin, so the two never meet; without
            // a price it runs up to kPriceRight.
            pr.printContinue(p.FitColumn(row[1], kTimeX, kPriceRight - (price ? pr.textWidth(*price) : 0)));
        });
        // A price cell that holds no amount prints nothing, nor the line break it carries.
        step(p, QStringLiteral("the price of ") + service, [&] {
            if (!price) return;
            // The price is right-aligned at kPriceRight, and its print ends the row's line.
            pr.CurrentX = kPriceRight - pr.textWidth(*price);
            pr.print(*price);
        });
        // Each row is placed 0.3 in below the last by SetPrintPos, whatever Y the previous print
        // left.
        p.ServiceRowY += 0.3;
        step(p, QStringLiteral("the page after ") + service,
             [&] { CheckWorkOrderPageBreak(p, data, options); });
    }
}

void CheckWorkOrderPageBreak(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options) {
    PrintContext& pr = p.Printer;
    // The page continues while one more line at the current Y ends above 11232 twips (7.8 in).
    if (pr.CurrentY + pr.textHeight(QStringLiteral("ABC")) < 11232) return;
    pr.newPage();
    // The new page redraws the frame, the letterhead and the body; the rows restart at 4.2 in in
    // 10-point regular, because drawing the page changes the font.
    PrintWorkOrderPage(p, data, options);
    p.ServiceRowY = 4.2;
    p.SetPrintFont(10, false, false);
}

} // namespace printing

namespace printing {

// --- The work-order summary report ----------------------------------------------------------

void PrintSummaryReport(Printout& p, const WorkOrderData& d) {
    // Draws one page of the summary report with every piece as its own step, so a failing piece is
    // noted and the rest still prints; nothing here starts a page.
    PrintContext& pr = p.Printer;
    // y 0 keeps the line the last print moved to, so each call prints one line at 5.0 in.
    auto at5 = [&](const QString& text) {
        p.SetPrintPos(5.0, 0);
        pr.print(text);
    };
    // The label and its blank share a line at 5.0 in and 6.5 in; down adds extra space after it,
    // 288 twips after the times and 0 after the last reading.
    auto blankAndLabel = [&](const QString& label, const QString& blank, double down) {
        step(p, QStringLiteral("\"%1\"").arg(label), [&] {
            p.SetPrintPos(5.0, 0);
            pr.printContinue(label);
            p.SetPrintPos(6.5, 0);
            pr.print(blank);
            pr.CurrentY += down;
        });
    };
    // Nine write-in lines, each an empty printed line followed by a rule.
    auto writeInLines = [&](const QString& under) {
        for (int i = 0; i < 9; ++i)
            step(p, QStringLiteral("write-in line %1 under \"%2\"").arg(i + 1).arg(under), [&] {
                pr.print(QString());
                PrintWriteInLine(p);
            });
    };
    const QString time = QStringLiteral("_______:_______"), reading = QStringLiteral("_______________");
    const QString anomalies = QStringLiteral("List any Anomalies prior to Commencement");
    const QString notPerformed = QStringLiteral("List any Services not Performed and the Reason");
    step(p, QStringLiteral("the header box"), [&] { DrawHeaderBox(p); });
    step(p, QStringLiteral("the title"),
         [&] { PrintDocumentTitle(p, QStringLiteral("Work Order Summary Report"), 0.5, 20); });
    // The letterhead is drawn in the ordinary colour and everything after it in the highlight
    // colour; SetPrintColor sets the printer's ForeColor.
    p.SetPrintColor(false);
    p.SetPrintFont(10, true, false);
    step(p, QStringLiteral("the letterhead"), [&] { PrintLetterhead(p, 0.75, 0.4, 12, 5.0); });
    p.SetPrintColor(true);
    p.SetPrintFont(10, true, false);
    step(p, QStringLiteral("the date"), [&] {
        // The date prints at 5.0 in, 1.5 in down; the following at5 lines stack below it.
        p.SetPrintPos(5.0, 1.5);
        pr.print(QStringLiteral("Date ") + formats::shortDate(p.Today));
    });
    step(p, QStringLiteral("the work order number"), [&] { at5(QStringLiteral("WO No. ") + d.Number); });
    step(p, QStringLiteral("the line after the work order number"), [&] { at5(QString()); });
    blankAndLabel(QStringLiteral("Start Time:"), time, 144);
    blankAndLabel(QStringLiteral("Completion Time:"), time, 144);
    blankAndLabel(QStringLiteral("Service Time:"), time, 288);
    blankAndLabel(QStringLiteral("Starting Odometer:"), reading, 144);
    blankAndLabel(QStringLiteral("Ending Odometer:"), reading, 0);
    step(p, QStringLiteral("the customer's address"), [&] {
        PrintAddressBlock(p, d.CustomerName.trimmed(), d.Address.trimmed(), d.Apt.trimmed(), d.City.trimmed(),
                          d.St.trimmed(), d.Zip.trimmed(), 2.3);
    });
    step(p, QStringLiteral("\"%1\"").arg(anomalies), [&] {
        // The first heading is placed at 4.3 in; everything after it moves down line by line from
        // there.
        p.SetPrintPos(0.5, 4.3);
        pr.print(anomalies);
    });
    writeInLines(anomalies);
    step(p, QStringLiteral("\"%1\"").arg(notPerformed), [&] {
        pr.print(QString());
        p.SetPrintPos(0.5, 0);
        pr.print(notPerformed);
    });
    writeInLines(notPerformed);
    step(p, QStringLiteral("\"Service performed by:\""), [&] {
        pr.print(QString());
        pr.print(QString());
        p.SetPrintPos(0.5, 0);
        // The signature blank is 46 underscores long.
        pr.print(QStringLiteral("Service performed by: ") + QString(46, QLatin1Char('_')));
    });
}

void PrintWriteInLine(Printout& p) {
    PrintContext& pr = p.Printer;
    // 72 twips above and below the rule, so each write-in line takes an empty line plus 144 twips.
    pr.CurrentY += 72;
    pr.line(360, pr.CurrentY, 11880, pr.CurrentY);
    pr.CurrentY += 72;
}

// --- The pick list ------------------------------------------------------------------------

void PrintPicklist(Printout& p, const WorkOrderData& d) {
    // The document kind is set before the generic form page is drawn, and the pick list's own
    // header prints the title.
    p.DocumentKind = kPicklist;
    // Colour flag 2 is not 0, so colour mode is on.
    p.SetupPrinter(QStringLiteral("Portrait"), 2);
    PrintGenericFormPage(p, false, kPicklist);
    PrintPicklistHeader(p, d.SchedDate, d.AcctNo, d.Number.trimmed());
    PrintAddressBlock(p, d.CustomerName.trimmed(), d.Address.trimmed(), d.Apt.trimmed(), d.City.trimmed(),
                      d.St.trimmed(), d.Zip.trimmed(), 2.3);
    PrintPicklistColumns(p);
    // The comment block is drawn only when there are comments.
    if (!d.Comments.isEmpty()) PrintCustomerComments(p, d.Comments);
    PrintPicklistItems(p, d);
}

void PrintPicklistHeader(Printout& p, const QDate& schedDate, const QString& acctNo, const QString& number) {
    PrintContext& pr = p.Printer;
    p.SetPrintFont(24, true, false);
    p.SetPrintPos(5.0, 0.5);
    pr.print(QStringLiteral("Picklist"));
    p.SetPrintFont(10, true, false);
    p.SetPrintPos(5.0, 1.0);
    pr.print(QStringLiteral("For Work Order No ") + number);
    p.SetPrintPos(5.0, 0);
    pr.print(QStringLiteral("Scheduled Date ") + formats::shortDate(schedDate));
    p.SetPrintPos(5.0, 0);
    pr.print(QStringLiteral("Customer AcctNo ") + acctNo);
}

void PrintPicklistColumns(Printout& p) {
    PrintContext& pr = p.Printer;
    pr.ForeColor = kBlack;
    // The column headings sit at 4.05 in: QTY at 0.6 in, PICKED at 1.4 in and DESCRIPTION at 2.5
    // in.
    p.SetPrintPos(0.6, 4.05);
    pr.printContinue(QStringLiteral("QTY"));
    p.SetPrintPos(1.4, 0);
    pr.printContinue(QStringLiteral("PICKED"));
    p.SetPrintPos(2.5, 0);
    pr.print(QStringLiteral("DESCRIPTION"));
    pr.ForeColor = kBlack;
    // Leaves 10-point regular set for whatever prints next.
    p.SetPrintFont(10, false, false);
}

void PrintCustomerComments(Printout& p, const QString& comments) {
    PrintContext& pr = p.Printer;
    p.SetPrintFont(12, true, false);
    pr.ForeColor = kBlack;
    // The heading shares 2.3 in with the address block, which starts at 1.0 in and cuts its lines
    // before 5.0 in.
    p.SetPrintPos(5.0, 2.3);
    pr.print(QStringLiteral("Customer Comments:"));
    pr.ForeColor = kBlue;
    p.SetPrintFont(10, true, false);
    // The comments wrap in blue from 5.0 in across and 2.5 in down, 4320 twips wide, with no
    // bottom limit.
    p.PrintWrapped(7200, 3600, 4320, comments);
    pr.ForeColor = kBlack;
}

void PrintPicklistItems(Printout& p, const WorkOrderData& d) {
    PrintContext& pr = p.Printer;
    pr.print(QString());
    p.SetPrintPos(0.75, 4.3);
    p.SetPrintFont(10, false, false);
    for (const std::array<QString, 2>& item : d.SoldItems) {
        // Items with quantity "0" are skipped.
        if (item[0] == QLatin1String("0")) continue;
        // A new page starts when the next line would reach 12240 twips (8.5 in).
        if (pr.CurrentY + pr.textHeight(item[0]) >= 12240) PicklistNewPage(p, d);
        // The quantity is right-aligned at 1296 twips (0.9 in).
        pr.CurrentX = 1296 - pr.textWidth(item[0]);
        pr.printContinue(item[0]);
        p.SetPrintPos(2.5, 0);
        // The description is cut before the right frame: 11880 - 72 - 3600 = 8208 twips.
        pr.print(p.FitColumn(item[1], 3600, 11880));
    }
}

void PicklistNewPage(Printout& p, const WorkOrderData& d) {
    PrintContext& pr = p.Printer;
    // A continuation page repeats the form, header and address but not the column headings or the
    // comments; items resume at 4.3 in.
    pr.newPage();
    PrintGenericFormPage(p, false, kPicklist);
    PrintPicklistHeader(p, d.SchedDate, d.AcctNo, d.Number.trimmed());
    PrintAddressBlock(p, d.CustomerName.trimmed(), d.Address.trimmed(), d.Apt.trimmed(), d.City.trimmed(),
                      d.St.trimmed(), d.Zip.trimmed(), 2.3);
    pr.print(QString());
    p.SetPrintPos(0.75, 4.3);
    p.SetPrintFont(10, false, false);
}

} // namespace printing
