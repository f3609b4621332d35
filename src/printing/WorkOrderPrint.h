#pragma once

#include "printing/PrinterRoutines.h"

#include <QDate>
#include <QList>

#include <array>

// The printed work order: the sheet a servicer takes to the job.
namespace printing {

// One appointment as a work order prints it.
struct WorkOrderData {
    QDate SchedDate;
    QString AcctNo;
    QString Number; // the work-order number as printed
    // The customer's address; printed trimmed.
    QString CustomerName, Address, Apt, City, St, Zip;
    // Service rows: description, time text, price text.
    QList<std::array<QString, 3>> Services;
    // The customer comments and the sold items: quantity text, description.
    QString Comments;
    QList<std::array<QString, 2>> SoldItems;
};

// The choices of the work-order form and the texts of the terms form, as they stand.
struct WorkOrderOptions {
    enum class Extra { None, GenericDisclaimer, CustomDisclaimer, GenericTerms, CustomTerms };
    bool ShopRepair = true;    // not an "Associate Sales Oriented" business
    bool Instructions = false; // print the return-parts instructions
    Extra choice = Extra::None;
    QString returnParts;
    QString GenericDisclaimer, CustomDisclaimer, GenericTerms, CustomTerms;
};

// Draws one work order (its pages and a last empty line) on the printer as it is set up;
// the caller's print run ends the job. Like the printed form always did, a step that fails
// is passed over and drawing goes on with the next one; the part it leaves out is noted in
// the printout's PartsNotDrawn, for the print run to tell. A row whose price is no amount
// prints without it (that is no failure).
void PrintWorkOrder(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options);
void PrintWorkOrderPage(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options);
void PrintWorkOrderIdBlock(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options);
void PrintWorkOrderBody(Printout& p, const WorkOrderOptions& options);
void PrintWorkOrderServices(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options);
void PrintCommentLines(Printout& p);
// A new page with the whole form again when the next row would reach 7.8 in.
void CheckWorkOrderPageBreak(Printout& p, const WorkOrderData& data, const WorkOrderOptions& options);

// The work-order summary report: a one-page form filled in by hand on the job, with
// today's date, the number as given (untrimmed) and the customer's address. It sets up
// nothing and passes over a failed step, noting the part it leaves out.
void PrintSummaryReport(Printout& p, const WorkOrderData& data);
// Down 72 twips, a write-in line across the page in the text colour, down 72 more.
void PrintWriteInLine(Printout& p);

// The pick list on the generic form page: portrait and colour mode whatever the colour
// setting, the heading block, the address, the comments and the sold items whose quantity
// is not "0", with continuation pages.
void PrintPicklist(Printout& p, const WorkOrderData& data);
void PrintPicklistHeader(Printout& p, const QDate& schedDate, const QString& acctNo, const QString& number);
void PrintPicklistColumns(Printout& p);
void PrintCustomerComments(Printout& p, const QString& comments);
void PrintPicklistItems(Printout& p, const WorkOrderData& data);
void PicklistNewPage(Printout& p, const WorkOrderData& data);

} // namespace printing
