#pragma once

#include "printing/PrinterRoutines.h"

// The blocks every printed document shares (logo, letterhead, title, customer address,
// detach line) and the generic form page the pick list is printed on. Each draws on the
// page that is open, at the position it is given; none starts or ends a page or a job.
// Positions in inches as SetPrintPos takes them, frames in twips, sizes in points.
namespace printing {

// The logo at its print size, centred across the page, its top at y twips; nothing
// without a logo. Colour and font are left alone.
void PrintLogo(Printout& p, double y);
// The business name (bold at size, or bold 10 for a name longer than 25 characters) and
// the business data below it, each line from x, in 10-point regular and the colour the
// caller left set; last the web-site line of the options, when there is one. Each line is
// cut before the document's next column, which begins at right (inches). The printout's
// LetterheadBottom is then just below the last line.
void PrintLetterhead(Printout& p, double x, double y, int size, double right);
// The first item of "/MyWebSite.txt"; none when the file is missing (after its backup copy was
// looked for) or holds no item. A file that cannot be read throws its DataError.
std::optional<QString> ReadWebSite(const DataStore& store);
// The title in bold at size, at x 5.0 in, wrapped within 2880 twips, in the ordinary
// colour; leaves 10-point bold and the ordinary colour set.
void PrintDocumentTitle(Printout& p, const QString& title, double y, int size);
// A customer's address at x 1.0 in from y, or from just below the letterhead when that is
// lower, in black and the caller's font. Its lines are cut before the documents' column at
// 5.0 in.
void PrintAddressBlock(Printout& p, const QString& name, const QString& address, const QString& apt,
                       const QString& city, const QString& state, const QString& zip, double y);
// "Detach Here and Return Top Section" in 6-point bold at (3.0 in, 3.6 in); then 10-point
// regular.
void PrintDetachLine(Printout& p);

inline const QString kWebSiteFile = QStringLiteral("/MyWebSite.txt");
inline const QString kPicklist = QStringLiteral("Picklist");

// The generic form page: header box, body, footer and column rules, the "from" line, the
// logo and the letterhead. Built for the pick list: flag false and the document kind
// "Picklist" (the title is then not printed).
void PrintGenericFormPage(Printout& p, bool flag, const QString& title);
// Line width 5 and the border colour, whatever the colour setting; the box
// (360, 504)-(11880, 5040). Both stay set.
void DrawHeaderBox(Printout& p);
void DrawFormBody(Printout& p, bool flag);
void DrawFooterRules(Printout& p, bool flag);
void DrawBodyRules(Printout& p);
void DrawColumnRules(Printout& p);
void DrawItemColumns(Printout& p);

} // namespace printing
