#pragma once

// What an invoice prints, from the invoice being billed or from a posted one read back.

#include "printing/InvoicePrint.h"

class InvoiceDocument;
namespace completedinvoice {
struct Invoice;
}

namespace invoiceprintouts {

// A new invoice, dated and shipped today (a short date), with the detach line on remittance
// paper.
printing::InvoicePrintout newInvoice(const InvoiceDocument& doc, const QString& today, bool remittancePaper);

// A posted invoice as its completed-invoice file holds it, with its ship-to block; each total
// is printed as the amount it reads as (0 where it reads as none).
printing::InvoicePrintout reprint(const completedinvoice::Invoice& invoice);

} // namespace invoiceprintouts
