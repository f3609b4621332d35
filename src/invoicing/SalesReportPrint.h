#pragma once

// The printed associate sales report ("General Sales Report"): portrait, black, a header on
// every page, the grid's rows and the four totals. Positions are measured from the top left
// corner of the printable area.

#include "printing/PrinterRoutines.h"

#include <QList>
#include <QStringList>

#include <array>

namespace salesreport {

struct Data {
    QString from, to;  // the range as the pickers show it (short dates)
    QString associate; // the selected associate entry's text
    // Per row the grid's seven cells: number, date, account, sub-total, discount, tax, total.
    QList<QStringList> rows;
    std::array<QString, 4> totals; // sub-total, discounts, tax, total as the labels show them
};

inline const QString kTitle = QStringLiteral("General Sales Report");

void PrintSalesReport(printing::Printout& p, const Data& d);
void PrintSalesHeader(printing::Printout& p, const QString& title, const Data& d);
void PrintSalesBody(printing::Printout& p, const QString& title, const Data& d);
void NewPageSales(printing::Printout& p, const QString& title, const Data& d);

} // namespace salesreport
