#pragma once

// The invoices report: landscape, one row per listed completed invoice (number, date,
// account name, amount) and a write-in line, with the head repeated on every page. Positions
// are measured from the top left corner of the printable area.

#include "printing/PrinterRoutines.h"

#include <QList>

namespace invoicesreport {

struct Row {
    QString number, date, name, amount;
};

struct Data {
    QString title;
    QList<Row> rows; // in the list's order
};

void PrintInvoicesReport(printing::Printout& p, const Data& d);
void PrintReportHeader(printing::Printout& p, const QString& title);
void PrintReportColumnHeadings(printing::Printout& p);
void PrintReportRows(printing::Printout& p, const Data& d);
void ReportNewPage(printing::Printout& p, const QString& title);

} // namespace invoicesreport
