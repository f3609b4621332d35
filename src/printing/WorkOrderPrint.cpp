#include "printing/WorkOrderPrint.h"

#include "core/Formats.h"
#include "core/Money.h"
#include "printing/PrintBlocks.h"

#include <exception>

namespace printing {

namespace {
// Runs one drawing step; a failure skips the step only.
template <class F> void step(F&& f) {
    try {
        f();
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
                p.PrintWrapped(720, 11664, 10368, o.ReturnParts);
            });
        p.SetPrintFont(8, false, false);
        QString disclaimer, terms;
        if (o.Choice == Extra::CustomDisclaimer) disclaimer = o.CustomDisclaimer;
        if (o.Choice == Extra::GenericDisclaimer) disclaimer = o.GenericDisclaimer;
        if (o.Choice == Extra::CustomTerms) terms = o.CustomTerms;
        if (o.Choice == Extra::GenericTerms) terms = o.GenericTerms;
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
