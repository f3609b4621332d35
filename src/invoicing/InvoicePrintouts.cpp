/*
 * Builds the print model of an invoice from one of two sources: the invoice being billed, or a
 * posted invoice read back from its completed-invoice file. Both fill the same page header,
 * bill-to block, five-cell rows and six amounts, so either prints the same way. A new invoice
 * takes its amounts from the document's summary and its additional charge. A reprint turns the
 * stored total texts into amounts and adds the stored ship-to block.
 */
#include "invoicing/InvoicePrintouts.h"

#include "core/Money.h"
#include "invoicing/CompletedInvoice.h"
#include "invoicing/InvoiceDocument.h"

namespace invoiceprintouts {

namespace {
// Both builders use this so that a six-text address maps in the same order: name, address, apt,
// city, state, zip.
void setBillTo(printing::InvoicePage& page, const std::array<QString, 6>& a) {
    page.Name = a[0];
    page.Address = a[1];
    page.Apt = a[2];
    page.City = a[3];
    page.State = a[4];
    page.Zip = a[5];
}
} // namespace

printing::InvoicePrintout newInvoice(const InvoiceDocument& doc, const QString& today, bool remittancePaper) {
    printing::InvoicePrintout v;
    printing::InvoicePage& page = v.page;
    page.AcctNo = doc.account();
    page.InvoiceNo = doc.invoiceNo();
    page.InvoiceDate = today;
    page.Reference = doc.reference();
    setBillTo(page, doc.soldTo());
    page.Attention = doc.attention();
    // A new invoice always ships "None" on the day it is dated; a reprint keeps the stored
    // ship-via and ship date.
    page.ShipVia = QStringLiteral("None");
    page.ShipDate = today;
    // Only the header copy is trimmed; the page's account number keeps the document's text as it
    // is.
    v.headerAccount = doc.account().trimmed();
    for (const InvoiceDocument::Cells& line : doc.lines())
        v.rows.append({line[0], line[1], line[2], line[3], line[4]});
    const InvoiceDocument::Summary& totals = doc.summary();
    // The fifth of the six amounts is left empty for a new invoice, while a reprint fills all six
    // from the stored totals.
    v.amounts = {totals.Total, totals.Tax, totals.Tax2, totals.GrandTotal, std::nullopt, doc.charge()};
    v.detachLine = remittancePaper;
    return v;
}

printing::InvoicePrintout reprint(const completedinvoice::Invoice& invoice) {
    printing::InvoicePrintout v;
    printing::InvoicePage& page = v.page;
    page.AcctNo = invoice.headerAccount;
    page.InvoiceNo = invoice.headerNumber;
    page.InvoiceDate = invoice.date;
    page.Reference = invoice.reference;
    setBillTo(page, invoice.billTo);
    page.Attention = invoice.attention;
    page.ShipVia = invoice.shipVia;
    page.ShipDate = invoice.shipDate;
    v.headerAccount = invoice.headerAccount;
    for (const completedinvoice::Line& line : invoice.lines)
        v.rows.append({line[0], line[1], line[2], line[3], line[4]});
    auto amount = [&invoice](int i) { return Money::valueOf(invoice.totals[size_t(i)]); };
    v.amounts = {amount(0), amount(1), amount(2), amount(3), amount(4), amount(5)};
    // Each ship-to text is trimmed before printing; a new invoice sets no shipped-to block at all.
    std::array<QString, 6> shipTo;
    for (size_t i = 0; i < 6; ++i)
        shipTo[i] = invoice.shipTo[i].trimmed();
    v.shippedTo = shipTo;
    return v;
}

} // namespace invoiceprintouts
