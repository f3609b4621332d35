/*
 * Builds a fixed invoice page and a chosen number of numbered rows, then prints them through
 * PrintInvoice with fixed amounts. The row and page values stay constant, so printed output can be
 * compared from run to run. Only the detach line depends on the Printout's options.
 */
#pragma once

#include "printing/InvoicePrint.h"
#include "printing/PrintBlocks.h"

// A new invoice printed as the invoice form prints one: frame, header, detach line (with a
// remittance slip), bill-to address, lines with their continuation pages, totals.
inline printing::InvoicePage SampleInvoicePage() {
    printing::InvoicePage page;
    page.AcctNo = QStringLiteral("5550100");
    page.InvoiceNo = QStringLiteral("20240007");
    page.InvoiceDate = QStringLiteral("1/31/2024");
    page.Reference = QStringLiteral("3 - 31-2");
    page.Name = QStringLiteral("Ann Lee");
    page.Address = QStringLiteral("5 Oak Rd");
    page.City = QStringLiteral("Dayton");
    page.State = QStringLiteral("OH");
    page.Zip = QStringLiteral("45402");
    page.ShipVia = QStringLiteral("None");
    return page;
}

// Each row's amount is ten times its number in both money columns, so SampleRows(3) gives "Service
// 3" at "$30.00". A count of zero or less gives an empty list.
inline QList<printing::PrintRow> SampleRows(int count) {
    QList<printing::PrintRow> rows;
    for (int i = 1; i <= count; ++i)
        rows << printing::PrintRow{QString::number(i), QStringLiteral("Service %1").arg(i),
                                   QStringLiteral("1/31/2024"), QStringLiteral("$%1.00").arg(i * 10),
                                   QStringLiteral("$%1.00").arg(i * 10)};
    return rows;
}

inline void PrintSampleInvoice(printing::Printout& p, const printing::InvoicePage& page,
                               const QList<printing::PrintRow>& rows) {
    printing::InvoicePrintout invoice;
    invoice.page = page;
    invoice.headerAccount = page.AcctNo;
    invoice.rows = rows;
    // The amounts are fixed cents in which the fourth is the sum of the first two (123450 + 600 =
    // 124050).
    invoice.amounts = {Money::fromCents(123450), Money::fromCents(600), Money(),
                       Money::fromCents(124050), std::nullopt,          Money()};
    // Whether the detach line and slip print follows the Printout's RemittanceSlip option, not the
    // page.
    invoice.detachLine = p.Options.RemittanceSlip;
    printing::PrintInvoice(p, invoice);
}
