/*
 * Prints one day's schedule on a single portrait page. PrintScheduleHeader writes the date, the
 * point of service, the business block and the column headings at 15 points, then rules them off.
 * PrintScheduleBody uses ScheduleBodyHeight to shrink the font until every row fits above the
 * bottom margin, then prints the rows with a rule after each hour. Text columns are cut with
 * FitColumn before the next column begins, and time labels are right-aligned to kTimeEnd.
 */
#include "printing/SchedulePrint.h"

#include "core/Formats.h"

namespace printing {

namespace {
constexpr double kRuleLeft = 1440;   // 1.0 in
constexpr double kRuleRight = 10800; // 7.5 in
constexpr double kTimeEnd = 2016;    // 1.4 in: the time labels end here
constexpr double kRuleGap = 50;
// Row 24 ends the morning and gets a second rule after its hour rule.
constexpr int kMorningRows = 24; // 6:00 to 11:45
// Where the columns begin: the account, the service and the remarks, and the business block
// beside the heading.
constexpr double kAccountX = 2880;  // 2.0 in
constexpr double kServiceX = 6840;  // 4.75 in
constexpr double kRemarksX = 9360;  // 6.5 in
constexpr double kBusinessX = 7200; // 5.0 in

void rule(Printout& p) {
    // A black rule between the rule edges at the current Y; Y itself is not moved.
    p.Printer.line(kRuleLeft, p.Printer.CurrentY, kRuleRight, p.Printer.CurrentY, kBlack);
}

QString column(const QStringList& row, int c) {
    // QStringList::value returns an empty string for a missing index, so a short row prints
    // blanks.
    return row.value(c);
}
} // namespace

void PrintSchedulePage(Printout& p, const WorkSchedulePage& page, int colorFlag) {
    p.SetupPrinter(QStringLiteral("Portrait"), colorFlag);
    PrintScheduleHeader(p, page);
    PrintScheduleBody(p, page);
}

void PrintScheduleHeader(Printout& p, const WorkSchedulePage& page) {
    PrintContext& pr = p.Printer;
    const PrintOptions& o = p.Options;
    // The business block ends with the rules, at the page's right margin.
    auto business = [&](const QString& text) {
        // The right edge passed is kRuleRight plus the gap, so the text may run up to kRuleRight:
        // 10872 - 72 - 7200 = 3600 twips.
        return p.FitColumn(text, kBusinessX, kRuleRight + kColumnGap);
    };
    pr.setLandscape(false);
    pr.FontName = QStringLiteral("Ariel");
    pr.FontSize = 15;
    // An empty line is printed before the heading starts.
    pr.print(QString());
    p.SetPrintPos(1.0, 0);
    pr.print(QStringLiteral("APPOINTMENTS SCHEDULED FOR:"));
    p.SetPrintPos(1.0, 0);
    // The date stays on its line, so the business name at 5.0 in shares it; the point of service
    // and the first address line likewise share the next line.
    pr.printContinue(formats::shortDate(page.Date));
    p.SetPrintPos(5.0, 0);
    pr.print(business(o.BusinessName));
    p.SetPrintPos(1.0, 0);
    // The point of service is cut before the business block: 7200 - 72 - 1440 = 5688 twips.
    pr.printContinue(p.FitColumn(page.pointOfService, 1440, kBusinessX));
    // The business address lines and everything after them are in the body size.
    pr.FontSize = kScheduleBodySize;
    p.SetPrintPos(5.0, 0);
    pr.print(business(o.BusinessAddress1));
    if (!o.BusinessAddress2.isEmpty()) {
        p.SetPrintPos(5.0, 0);
        pr.print(business(o.BusinessAddress2));
    }
    if (o.USAStyle) {
        p.SetPrintPos(5.0, 0);
        pr.print(business(o.BusinessCity + QStringLiteral(", ") + o.BusinessState + QStringLiteral(". ") +
                          o.BusinessZip));
    } else {
        p.SetPrintPos(5.0, 0);
        pr.print(business(o.BusinessCity));
        p.SetPrintPos(5.0, 0);
        pr.print(business(o.BusinessState));
    }
    p.SetPrintPos(5.0, 0);
    pr.print(business(QStringLiteral("Tel No ") + o.BusinessPhone));
    pr.print(QString());
    p.SetPrintPos(1.0, 0);
    pr.printContinue(QStringLiteral("START"));
    p.SetPrintPos(2.0, 0);
    pr.printContinue(QStringLiteral("ACCOUNT"));
    p.SetPrintPos(4.75, 0);
    pr.printContinue(QStringLiteral("SERVICE"));
    p.SetPrintPos(6.5, 0);
    pr.print(QStringLiteral("REMARKS"));
    rule(p);
    pr.CurrentY += kRuleGap;
}

double ScheduleBodyHeight(const Printout& p, int rows) {
    // Each hour of four rows adds two gaps around its rule. Example: 48 rows at textHeight 230
    // give 48 * 230 + 12 * 2 * 50 + 50 = 12290 twips, the last 50 being the extra morning rule.
    const int hours = rows / 4;
    double height = rows * p.Printer.textHeight() + hours * 2 * kRuleGap;
    if (rows >= kMorningRows) height += kRuleGap;
    return height;
}

void PrintScheduleBody(Printout& p, const WorkSchedulePage& page) {
    PrintContext& pr = p.Printer;
    const int rows = int(page.Rows.size());
    const double bottom = pr.pageHeight() - kScheduleBottomMargin;
    // CurrentY already stands below the header, so the header's height counts. textHeight changes
    // with each size step, so the height is recomputed; at kScheduleSmallestSize the loop stops
    // even when the body still does not fit.
    while (pr.FontSize > kScheduleSmallestSize && pr.CurrentY + ScheduleBodyHeight(p, rows) > bottom)
        --pr.FontSize;
    for (int r = 1; r <= rows; ++r) {
        const QStringList& row = page.Rows[r - 1];
        const QString time = column(row, 0);
        // The time label is right-aligned so that its end meets kTimeEnd.
        pr.CurrentX = kTimeEnd - pr.textWidth(time);
        pr.printContinue(time);
        // The account column where it changes; row 1 against an empty row before it, so that
        // a booking at the first quarter-hour prints its customer.
        const QString above = r >= 2 ? column(page.Rows[r - 2], 1) : QString();
        // The account prints only on the row where it differs from the row above, so a booking
        // spanning several quarter-hours shows its customer once.
        if (column(row, 1) != above) {
            p.SetPrintPos(2.0, 0);
            pr.printContinue(p.FitColumn(column(row, 1), kAccountX, kServiceX));
        }
        p.SetPrintPos(4.75, 0);
        // The service text's print ends the row and moves Y to the next line.
        pr.print(p.FitColumn(column(row, 2), kServiceX, kRemarksX));
        // After every fourth row there is a gap, a rule and a gap; after row 24 a second rule and
        // gap follow.
        if (r % 4 == 0) {
            pr.CurrentY += kRuleGap;
            rule(p);
            pr.CurrentY += kRuleGap;
            if (r == kMorningRows) {
                rule(p);
                pr.CurrentY += kRuleGap;
            }
        }
    }
}

} // namespace printing
