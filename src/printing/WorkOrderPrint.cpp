#include "printing/WorkOrderPrint.h"

#include "core/Formats.h"
#include "core/Money.h"
#include "printing/PrintBlocks.h"

#include <exception>

namespace printing {

namespace {
// Runs one drawing step; a failure skips the step only. A page that could not be started
// ends the document: the print run reports it.
template <class F> void step(F&& f) {
    try {
        f();
    } catch (const PageError&) {
        throw;
    } catch (const std::exception&) {
    }
}
} // namespace

void PrintWorkOrder(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options) {
    step([&] { PrintWorkOrderPage(p, data, options); });
    step([&] { PrintWorkOrderServices(p, data, options); });
    step([&] { p.Printer.print(QString()); });
}

void PrintWorkOrderPage(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options) {
    PrintContext& pr = p.Printer;
    pr.ForeColor = kBlack;
    DrawHeaderBox(p);
    pr.line(360, 5760, 11880, 5760, p.PrintColor);
    pr.line(360, 14400, 11880, 14400, p.PrintColor);
    pr.line(360, 5760, 360, 14400, p.PrintColor);
    pr.line(11880, 5760, 11880, 14400, p.PrintColor);
    PrintDocumentTitle(p, QStringLiteral("Work Order"), 0.5, 26);
    PrintLogo(p, 720);
    PrintLetterhead(p, 0.75, 0.4, 12);
    PrintWorkOrderIdBlock(p, data, options);
    PrintAddressBlock(p, data.CustomerName.trimmed(), data.Address.trimmed(), data.Apt.trimmed(),
                      data.City.trimmed(), data.St.trimmed(), data.Zip.trimmed(), 2.3);
}

void PrintWorkOrderIdBlock(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options) {
    PrintContext& pr = p.Printer;
    p.SetPrintFont(10, true, false);
    p.SetPrintPos(5.0, 1.0);
    pr.print(QStringLiteral("Work Order No ") + data.Number);
    p.SetPrintPos(5.0, 0);
    pr.print(QStringLiteral("Scheduled Date ") + formats::shortDate(data.SchedDate));
    p.SetPrintPos(5.0, 0);
    pr.print(QStringLiteral("Customer AcctNo ") + data.AcctNo);
    PrintWorkOrderBody(p, options);
}

void PrintWorkOrderBody(Printout& p, const WorkOrderOptions& o) {
    PrintContext& pr = p.Printer;
    using Extra = WorkOrderOptions::Extra;
    step([&] {
        p.SetPrintFont(12, true, false);
        p.SetPrintPos(0.5, 3.7);
        pr.printContinue(QStringLiteral("Service"));
        p.SetPrintPos(6.5, 0);
        pr.printContinue(QStringLiteral("Time"));
        p.SetPrintPos(7.5, 0);
        pr.print(QStringLiteral("Price"));
    });
    if (o.ShopRepair) {
        if (o.Instructions)
            step([&] {
                p.SetPrintFont(10, false, false);
                p.PrintWrapped(720, 11664, 10368, o.returnParts);
            });
        p.SetPrintFont(8, false, false);
        QString disclaimer, terms;
        if (o.choice == Extra::CustomDisclaimer) disclaimer = o.CustomDisclaimer;
        if (o.choice == Extra::GenericDisclaimer) disclaimer = o.GenericDisclaimer;
        if (o.choice == Extra::CustomTerms) terms = o.CustomTerms;
        if (o.choice == Extra::GenericTerms) terms = o.GenericTerms;
        if (!disclaimer.isEmpty()) step([&] { p.PrintWrapped(720, 11880, 10368, disclaimer); });
        if (!terms.isEmpty()) step([&] { p.PrintWrapped(720, 12960, 10368, terms); });
    }
    p.SetPrintFont(10, true, false);
    step([&] { pr.line(360, 13320, 11880, 13320, p.PrintColor); });
    step([&] {
        p.SetPrintPos(0.5, 9.35);
        pr.print(QStringLiteral("Completion Comments:"));
    });
    step([&] { PrintCommentLines(p); });
}

void PrintCommentLines(Printout& p) {
    PrintContext& pr = p.Printer;
    pr.CurrentY += 288;
    pr.line(360, pr.CurrentY, 11880, pr.CurrentY);
}

void PrintWorkOrderServices(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options) {
    PrintContext& pr = p.Printer;
    p.ServiceRowY = 4.2;
    p.SetPrintFont(10, false, false);
    for (const std::array<QString, 3>& row : data.Services) {
        step([&] {
            p.SetPrintPos(0.5, p.ServiceRowY);
            pr.printContinue(QStringLiteral("_____   ") + row[0]);
        });
        step([&] {
            p.SetPrintPos(6.5, p.ServiceRowY);
            pr.printContinue(row[1]);
        });
        step([&] {
            const std::optional<QString> price = Money::currencyTextOf(row[2]);
            if (!price) throw PrintError("No amount: " + row[2].toStdString());
            pr.CurrentX = 11520 - pr.textWidth(*price);
            pr.print(*price);
        });
        p.ServiceRowY += 0.3;
        step([&] { CheckWorkOrderPageBreak(p, data, options); });
    }
}

void CheckWorkOrderPageBreak(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options) {
    PrintContext& pr = p.Printer;
    if (pr.CurrentY + pr.textHeight(QStringLiteral("ABC")) < 11232) return;
    pr.newPage();
    PrintWorkOrderPage(p, data, options);
    p.ServiceRowY = 4.2;
    p.SetPrintFont(10, false, false);
}

} // namespace printing

namespace printing {

// --- The work-order summary report ----------------------------------------------------------

void PrintSummaryReport(Printout& p, const WorkOrderData& d) {
    PrintContext& pr = p.Printer;
    auto at5 = [&](const QString& text) {
        p.SetPrintPos(5.0, 0);
        pr.print(text);
    };
    auto blankAndLabel = [&](const QString& label, const QString& blank, double down) {
        p.SetPrintPos(5.0, 0);
        pr.printContinue(label);
        p.SetPrintPos(6.5, 0);
        pr.print(blank);
        pr.CurrentY += down;
    };
    auto writeInLines = [&] {
        for (int i = 0; i < 9; ++i)
            step([&] {
                pr.print(QString());
                PrintWriteInLine(p);
            });
    };
    const QString time = QStringLiteral("_______:_______"), reading = QStringLiteral("_______________");
    step([&] { DrawHeaderBox(p); });
    step([&] { PrintDocumentTitle(p, QStringLiteral("Work Order Summary Report"), 0.5, 20); });
    p.SetPrintColor(false);
    p.SetPrintFont(10, true, false);
    step([&] { PrintLetterhead(p, 0.75, 0.4, 12); });
    p.SetPrintColor(true);
    p.SetPrintFont(10, true, false);
    step([&] {
        p.SetPrintPos(5.0, 1.5);
        pr.print(QStringLiteral("Date ") + formats::shortDate(p.Today));
    });
    step([&] { at5(QStringLiteral("WO No. ") + d.Number); });
    step([&] { at5(QString()); });
    step([&] { blankAndLabel(QStringLiteral("Start Time:"), time, 144); });
    step([&] { blankAndLabel(QStringLiteral("Completion Time:"), time, 144); });
    step([&] { blankAndLabel(QStringLiteral("Service Time:"), time, 288); });
    step([&] { blankAndLabel(QStringLiteral("Starting Odometer:"), reading, 144); });
    step([&] { blankAndLabel(QStringLiteral("Ending Odometer:"), reading, 0); });
    step([&] {
        PrintAddressBlock(p, d.CustomerName.trimmed(), d.Address.trimmed(), d.Apt.trimmed(), d.City.trimmed(),
                          d.St.trimmed(), d.Zip.trimmed(), 2.3);
    });
    step([&] {
        p.SetPrintPos(0.5, 4.3);
        pr.print(QStringLiteral("List any Anomalies prior to Commencement"));
    });
    writeInLines();
    step([&] {
        pr.print(QString());
        p.SetPrintPos(0.5, 0);
        pr.print(QStringLiteral("List any Services not Performed and the Reason"));
    });
    writeInLines();
    step([&] {
        pr.print(QString());
        pr.print(QString());
        p.SetPrintPos(0.5, 0);
        pr.print(QStringLiteral("Service performed by: ") + QString(46, QLatin1Char('_')));
    });
}

void PrintWriteInLine(Printout& p) {
    PrintContext& pr = p.Printer;
    pr.CurrentY += 72;
    pr.line(360, pr.CurrentY, 11880, pr.CurrentY);
    pr.CurrentY += 72;
}

// --- The pick list ------------------------------------------------------------------------

void PrintPicklist(Printout& p, const WorkOrderData& d) {
    p.DocumentKind = kPicklist;
    p.SetupPrinter(QStringLiteral("Portrait"), 2);
    PrintGenericFormPage(p, false, kPicklist);
    PrintPicklistHeader(p, d.SchedDate, d.AcctNo, d.Number.trimmed());
    PrintAddressBlock(p, d.CustomerName.trimmed(), d.Address.trimmed(), d.Apt.trimmed(), d.City.trimmed(),
                      d.St.trimmed(), d.Zip.trimmed(), 2.3);
    PrintPicklistColumns(p);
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
    p.SetPrintPos(0.6, 4.05);
    pr.printContinue(QStringLiteral("QTY"));
    p.SetPrintPos(1.4, 0);
    pr.printContinue(QStringLiteral("PICKED"));
    p.SetPrintPos(2.5, 0);
    pr.print(QStringLiteral("DESCRIPTION"));
    pr.ForeColor = kBlack;
    p.SetPrintFont(10, false, false);
}

void PrintCustomerComments(Printout& p, const QString& comments) {
    PrintContext& pr = p.Printer;
    p.SetPrintFont(12, true, false);
    pr.ForeColor = kBlack;
    p.SetPrintPos(5.0, 2.3);
    pr.print(QStringLiteral("Customer Comments:"));
    pr.ForeColor = kBlue;
    p.SetPrintFont(10, true, false);
    p.PrintWrapped(7200, 3600, 4320, comments);
    pr.ForeColor = kBlack;
}

void PrintPicklistItems(Printout& p, const WorkOrderData& d) {
    PrintContext& pr = p.Printer;
    pr.print(QString());
    p.SetPrintPos(0.75, 4.3);
    p.SetPrintFont(10, false, false);
    for (const std::array<QString, 2>& item : d.SoldItems) {
        if (item[0] == QLatin1String("0")) continue;
        if (pr.CurrentY + pr.textHeight(item[0]) >= 12240) PicklistNewPage(p, d);
        pr.CurrentX = 1296 - pr.textWidth(item[0]);
        pr.printContinue(item[0]);
        p.SetPrintPos(2.5, 0);
        pr.print(item[1]);
    }
}

void PicklistNewPage(Printout& p, const WorkOrderData& d) {
    PrintContext& pr = p.Printer;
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
