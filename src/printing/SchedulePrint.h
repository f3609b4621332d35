#pragma once

#include "printing/PrinterRoutines.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace printing {

// One day schedule as it is printed: the date, the point of service and the day view's
// rows 1 to 48, each the time label, the customer or telephone line and the service text.
struct WorkSchedulePage {
    QDate Date;
    QString pointOfService;
    QList<QStringList> Rows;
};

// Nothing of the schedule is drawn below this distance from the paper's bottom edge
// (twips): most printers cannot print closer to it.
inline constexpr double kScheduleBottomMargin = 360;
// The body's font size, and the smallest it is stepped down to for a page too short.
inline constexpr int kScheduleBodySize = 10;
inline constexpr int kScheduleSmallestSize = 5;

// The whole page: the printer set up in portrait (colour mode as given), heading, body.
void PrintSchedulePage(Printout& p, const WorkSchedulePage& page, int colorFlag);
// The date, point of service, business block and column headings, ruled off below.
void PrintScheduleHeader(Printout& p, const WorkSchedulePage& page);
// The rows, ruled after every hour and twice after the morning. The schedule is one page:
// when the rows at 10 points would run past the printable bottom of the paper, the body's
// font is made smaller, a point at a time, until all of them fit.
void PrintScheduleBody(Printout& p, const WorkSchedulePage& page);
// Height of the body (twips) from its first row to below its last rule at the current font.
double ScheduleBodyHeight(const Printout& p, int rows);

} // namespace printing
