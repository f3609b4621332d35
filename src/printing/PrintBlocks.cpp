/*
 * Draws the parts that printed documents share (logo, letterhead, title, customer address, detach
 * line) and the frame of the generic form page, all onto a Printout. PrintLetterhead records where
 * it ends in LetterheadBottom, and PrintAddressBlock starts no higher than that. The form-page
 * rules pass their ends through the Printout's LineX1, LineY1, LineX2 and LineY2 fields.
 * DrawBodyRules sets the x ends that DrawFooterRules then uses, and DrawColumnRules sets the
 * LineY1 that DrawItemColumns starts from, so the order of calls in DrawFormBody matters.
 */
#include "printing/PrintBlocks.h"

#include "core/DataStore.h"
#include "core/SeqFile.h"

#include <algorithm>

namespace printing {

namespace {
// Where the column right of the customer's address begins on every document (5.0 in).
constexpr double kAddressRight = 7200;
} // namespace

void PrintLogo(Printout& p, double y) {
    const PrintOptions& o = p.Options;
    if (o.Logo.isNull()) return;
    // Centred across the page: x = (page width - logo width) / 2, so a 2880-twip logo on a
    // 12240-twip page starts at 4680.
    p.Printer.picture(o.Logo, (p.Printer.pageWidth() - o.LogoWidth) / 2, y, o.LogoWidth, o.LogoHeight);
}

void PrintLetterhead(Printout& p, double x, double y, int size, double right) {
    const PrintOptions& o = p.Options;
    PrintContext& pr = p.Printer;
    // Cuts each text to the column between x and right, given in inches: 0.75 to 5.0 in is 1080 to
    // 7200 twips.
    auto fit = [&](const QString& text) { return p.FitColumn(text, x * 1440, right * 1440); };
    auto nextLine = [&](const QString& text) {
        p.SetPrintPos(x, 0);
        pr.print(fit(text));
    };
    p.SetPrintPos(x, y);
    // A business name over 25 characters prints at 10 points instead of size.
    p.SetPrintFont(o.BusinessName.size() > 25 ? 10 : size, true, false);
    pr.print(fit(o.BusinessName));
    p.SetPrintFont(10, false, false);
    nextLine(o.BusinessAddress1);
    if (!o.BusinessAddress2.isEmpty()) nextLine(o.BusinessAddress2);
    if (o.BusinessUSAStyle) {
        QString city;
        // City C, state S and zip Z print as "C, S. Z". Without a state the zip is dropped, and
        // with neither a city nor a state no line is printed.
        if (!o.BusinessCity.isEmpty()) city = o.BusinessCity + QStringLiteral(", ");
        if (!o.BusinessState.isEmpty()) city += o.BusinessState + QStringLiteral(". ") + o.BusinessZip;
        if (!city.isEmpty()) nextLine(city);
    } else {
        if (!o.BusinessCity.isEmpty()) nextLine(o.BusinessCity);
        if (!o.BusinessState.isEmpty()) nextLine(o.BusinessState);
    }
    if (!o.BusinessPhone.isEmpty()) nextLine(QStringLiteral("Telephone: ") + o.BusinessPhone);
    if (!o.BusinessInfo.isEmpty()) nextLine(o.BusinessInfo);
    if (!o.BusinessTaxId.isEmpty()) nextLine(o.BusinessTaxId);
    if (o.WebSite) nextLine(*o.WebSite);
    // Y below the last line printed, for PrintAddressBlock.
    p.LetterheadBottom = pr.CurrentY;
}

std::optional<QString> ReadWebSite(const DataStore& store) {
    if (!store.DataFileExists(kWebSiteFile)) return std::nullopt;
    // A file that holds no item gives no line, as a missing one does.
    SeqReader r(store.read(kWebSiteFile));
    return r.item();
}

void PrintDocumentTitle(Printout& p, const QString& title, double y, int size) {
    p.SetPrintFont(size, true, false);
    p.SetPrintColor(false);
    p.SetPrintPos(5.0, y);
    // The title wraps within 2880 twips from 7200, from 5.0 to 7.0 in.
    p.PrintWrapped(7200, qRound(y * 1440), 2880, title);
    p.SetPrintColor(false);
    p.SetPrintFont(10, true, false);
}

void PrintAddressBlock(Printout& p, const QString& name, const QString& address, const QString& apt,
                       const QString& city, const QString& state, const QString& zip, double y) {
    PrintContext& pr = p.Printer;
    auto nextLine = [&](const QString& text) {
        p.SetPrintPos(1.0, 0);
        pr.print(p.FitColumn(text, 1440, kAddressRight));
    };
    pr.ForeColor = kBlack;
    p.SetPrintPos(1.0, y);
    // The block starts at y, or below the letterhead if that reaches lower.
    pr.CurrentY = std::max(pr.CurrentY, p.LetterheadBottom);
    pr.print(p.FitColumn(name, 1440, kAddressRight));
    nextLine(address);
    if (!apt.isEmpty()) nextLine(apt);
    if (p.Options.USAStyle) {
        nextLine(city + QStringLiteral(", ") + state + QLatin1Char(' ') + zip);
    } else {
        nextLine(city);
        nextLine(zip);
    }
    pr.ForeColor = kBlack;
}

void PrintDetachLine(Printout& p) {
    p.SetPrintFont(6, true, false);
    p.SetPrintPos(3.0, 3.6);
    p.Printer.print(QStringLiteral("Detach Here and Return Top Section"));
    p.SetPrintFont(10, false, false);
}

// --- The generic form page ----------------------------------------------------------------

void PrintGenericFormPage(Printout& p, bool flag, const QString& title) {
    Q_UNUSED(title); // the pick list prints its own heading
    // The page is Letter, 12240 twips wide, on every printer this program sets up.
    DrawHeaderBox(p);
    DrawFormBody(p, flag);
    PrintLogo(p, 720);
    PrintLetterhead(p, 0.75, 0.4, 12, 5.0);
}

void DrawHeaderBox(Printout& p) {
    p.Printer.DrawWidth = 5;
    p.Printer.ForeColor = p.Options.BorderColor;
    p.LineX1 = 360;
    p.LineY1 = 504;
    p.LineX2 = 11880;
    p.LineY2 = 5040;
    p.Printer.box(p.LineX1, p.LineY1, p.LineX2, p.LineY2);
}

void DrawFormBody(Printout& p, bool flag) {
    DrawFooterRules(p, flag);
    DrawColumnRules(p);
    if (!flag) DrawItemColumns(p);
}

void DrawFooterRules(Printout& p, bool flag) {
    DrawBodyRules(p);
    // With flag set, the footer rules at 13392 and 13824 are left out, as DrawFormBody also leaves
    // out the item columns.
    if (flag) return;
    for (int y : {13392, 13824}) {
        p.LineY1 = y;
        p.Printer.line(p.LineX1, p.LineY1, p.LineX2, p.LineY1);
    }
}

void DrawBodyRules(Printout& p) {
    PrintContext& pr = p.Printer;
    p.LineX1 = 360;
    p.LineX2 = 11880;
    for (int y : {5760, 6120, 14400}) {
        p.LineY1 = y;
        pr.line(p.LineX1, p.LineY1, p.LineX2, p.LineY1);
    }
    p.SetPrintFont(14, true, false);
    // Green only with the colour option.
    if (p.Options.Color) pr.ForeColor = kGreen;
    p.SetPrintPos(1.3, 10.1);
    pr.print(QStringLiteral("from ") + p.Options.BusinessName);
    pr.ForeColor = kBlack;
}

void DrawColumnRules(Printout& p) {
    p.LineY1 = 5760;
    p.LineY2 = 14400;
    QList<int> xs{360, 1800, 11880};
    // A pick list gets one more column rule at 3168.
    if (p.DocumentKind == kPicklist) xs << 3168;
    for (int x : xs)
        p.Printer.line(x, p.LineY1, x, p.LineY2);
}

void DrawItemColumns(Printout& p) {
    p.LineY2 = 14400;
    // Both rules start at LineY1, which is still 5760 from DrawColumnRules.
    for (int x : {7920, 10080})
        p.Printer.line(x, p.LineY1, x, p.LineY2);
    // The 4680 rule runs only through the footer, from 13392 down to the bottom rule at 14400.
    p.LineY1 = 13392;
    p.Printer.line(4680, p.LineY1, 4680, p.LineY2);
}

} // namespace printing
