#pragma once

#include "core/Money.h"
#include "printing/PrinterRoutines.h"

#include <QList>
#include <QStringList>

#include <array>
#include <optional>

// The pages of a printed invoice: the frame of every page and what stands inside it.
//
// PrintInvoice prints a whole invoice, new or reprinted, as one job: PrintInvoiceFrame("INVOICE",
// 0.4, number); PrintInvoiceHeader; PrintDetachLine (new invoices with a remittance slip);
// PrintAddressBlock (bill-to, 2.3); PrintShippedTo (reprints); PrintInvoiceLines, which
// starts the continuation pages it needs; PrintInvoiceTotals on the last page.
namespace printing {

// What an invoice's pages take from the data folder: read in one go before the first page is
// drawn, so that a file that cannot be read stops the job before anything is drawn and is told
// as the file error it is.
struct InvoiceFiles {
    // A narrative of the sibling invoicing program is on file: the body moves 1 inch down.
    bool Narrative = false;
    // The memo's lines; none when there is no memo file.
    std::optional<QStringList> Memo;
    // The payment terms line under the totals (empty when there is none).
    QString Terms;
};
InvoiceFiles ReadInvoiceFiles(const DataStore& store, const QString& invoiceNo);

// One invoice line as printed: units, description, service date, unit price, amount.
using PrintRow = std::array<QString, 5>;

// What every page of one invoice carries.
struct InvoicePage {
    QString AcctNo;
    QString InvoiceNo;
    // As printed on the first page; a continuation page reads it as a short date.
    QString InvoiceDate;
    QString Reference;
    // The bill-to address.
    QString Name, Address, Apt, City, State, Zip;
    // Handed on to continuation pages, not printed.
    QString Attention, ShipVia, ShipDate;
    // Read by PrintInvoice before the first page.
    InvoiceFiles Files;
};

// The amounts under an invoice's lines: the sub-total, the two taxes, the grand total, and
// the amounts of the totals' rows 4 and 5 (printed only when there).
struct InvoiceAmounts {
    Money subTotal, tax1, tax2, total;
    std::optional<Money> row4, row5;
};

// One invoice as it is printed, a new one or a reprint of a posted one.
struct InvoicePrintout {
    InvoicePage page;
    // The account on the first page's header; continuation pages print page.AcctNo.
    QString headerAccount;
    QList<PrintRow> rows;
    InvoiceAmounts amounts;
    // A new invoice on remittance paper: the line the slip is torn off at.
    bool detachLine = false;
    // A reprint: the ship-to block (name, address, apartment, city, state, zip), with
    // page.ShipVia and page.ShipDate, led by the reference.
    std::optional<std::array<QString, 6>> shippedTo;
};

// The whole invoice, every page, on a job already set up; its files are read first.
void PrintInvoice(Printout& p, const InvoicePrintout& invoice);

inline const QString kMemoFile = QStringLiteral("/InvoiceMemo.txt");
inline const QString kStatementTermsFile = QStringLiteral("/StatementTerms.txt");
// The sibling invoicing program's narrative of an invoice.
QString NarrativeFile(const QString& invoiceNo);

// --- The frame -------------------------------------------------------------------------
// Sets NarrativeFlag (a narrative on file moves the body 1 inch down), then the header
// box and rules in the border colour with line width 6, the title, logo and letterhead.
void PrintInvoiceFrame(Printout& p, const QString& title, double letterheadTop, bool narrative);
void DrawInvoiceHeaderBox(Printout& p);
void DrawInvoiceRules(Printout& p);
void DrawInvoiceBodyRules(Printout& p, bool narrative);
void DrawInvoiceTotalsRules(Printout& p);
void DrawInvoiceColumnRules(Printout& p, bool narrative);

// --- The contents ----------------------------------------------------------------------
// The data block (date, number, remittance line, account, page), the reference, the memo
// and the column headings.
void PrintInvoiceHeader(Printout& p, const QString& acctNo, const QString& invoiceNo,
                        const QString& invoiceDate, const QString& reference,
                        const std::optional<QStringList>& memo);
void PrintInvoiceMemo(Printout& p, const std::optional<QStringList>& memo);
void PrintInvoiceColumnHeadings(Printout& p);
void PrintShippedTo(Printout& p, const QString& name, const QString& address, const QString& apt,
                    const QString& city, const QString& state, const QString& zip, const QString& shipVia,
                    const QString& shipDate, const QString& leadText);
// The lines, moving on to continuation pages when a row reaches PageBottom.
void PrintInvoiceLines(Printout& p, const InvoicePage& page, const QList<PrintRow>& rows);
void InvoiceNewPage(Printout& p, const InvoicePage& page);
// Labels, amounts (in the currency format; row 4 and 5 only when there) and the payment terms
// line.
void PrintInvoiceTotals(Printout& p, const InvoiceAmounts& amounts, const QString& terms);
void PrintTotalLabels(Printout& p);

} // namespace printing
