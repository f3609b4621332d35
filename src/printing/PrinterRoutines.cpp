/*
 * Supplies the routines every layout runs through a Printout. Positions come in inches and become
 * twips at 1440 per inch. Wrapping is split in two: WrapLines breaks a text with the printer's
 * current font, and PrintLines prints the lines that stand above a bottom limit counted by
 * LinesAbove. FitText, FitColumn, SizeToFit and PrintWhole cut or shrink text to a width, and
 * SetPrintColor switches between the ordinary and highlight colours. Everything measures in the
 * current font, so the font must be set before a text is wrapped or fitted.
 */
#include "printing/PrinterRoutines.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace printing {

void Printout::SetupPrinter(const QString& orientation, int colorFlag) {
    Printer.setColorMode(colorFlag != 0);
    Printer.setLandscape(orientation != QLatin1String("Portrait"));
    Printer.FontName = Options.FontName;
    Printer.ForeColor = kBlack;
    SetPrintFont(0, false, false);
}

void Printout::SetPrintPos(double x, double y) {
    // Example: SetPrintPos(5.0, 0) sets X to 7200 twips and leaves Y, so printing continues on the
    // line the last print moved to.
    if (x > 0) Printer.CurrentX = x * 1440;
    if (y > 0) Printer.CurrentY = y * 1440;
}

void Printout::SetPrintFont(int size, bool bold, bool underline) {
    if (size > 0) Printer.FontSize = size;
    Printer.FontBold = bold;
    Printer.FontUnderline = underline;
}

void Printout::PrintWrapped(int x, int y, int maxWidth, const QString& text) {
    // With an infinite bottom LinesAbove returns the int maximum, so every line prints.
    PrintWrapped(x, y, maxWidth, text, std::numeric_limits<double>::infinity());
}

void Printout::PrintWrapped(int x, int y, int maxWidth, const QString& text, double bottom) {
    PrintLines(x, y, WrapLines(maxWidth, text), bottom);
}

void Printout::PrintLines(int x, int y, const QStringList& lines, double bottom) {
    // Y is set once and each print moves it down a line; X is set again for each line so that all
    // of them start at x.
    Printer.CurrentY = y;
    const int fit = LinesAbove(y, bottom);
    for (qsizetype i = 0; i < lines.size() && i < fit; ++i) {
        Printer.CurrentX = x;
        Printer.print(lines[i]);
    }
}

QStringList Printout::WrapLines(int maxWidth, const QString& text) const {
    // Each line the text itself breaks is wrapped on its own, so that every line of it starts
    // at x (a break printed as it is would send the next line to the paper's left edge).
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (const QString& paragraph : text.split(lineEnd))
        wrapLine(maxWidth, paragraph, lines);
    return lines;
}

int Printout::LinesAbove(double y, double bottom) const {
    if (std::isinf(bottom)) return std::numeric_limits<int>::max();
    // The first baseline lies one ascent below y and each further baseline one textHeight lower.
    // Example: y 11664, bottom 11880, ascent 180, height 230: room 36, floor(36/230) + 1 = 1 line;
    // with bottom 11800 the room is negative and no line fits.
    const double room = bottom - y - QFontMetricsF(Printer.font()).ascent();
    return room < 0 ? 0 : int(std::floor(room / Printer.textHeight())) + 1;
}

void Printout::wrapLine(int maxWidth, const QString& text, QStringList& lines) const {
    QString rest = text;
    do {
        // Grow the line blank by blank until it gets too wide or no blank is left.
        qsizetype s = 0, p = 0; // 1-based positions, 0 = none
        // Each pass takes the text up to and including the next blank; s is the 1-based start of
        // the word being tried and p the 1-based position of the blank after it.
        for (;;) {
            s = p + 1;
            p = rest.indexOf(QLatin1Char(' '), s - 1) + 1;
            if (p == 0) break;
            // The rounded width must stay 20 twips inside maxWidth.
            if (std::round(Printer.textWidth(rest.left(p))) > maxWidth - 20) break;
        }
        // No blank left: the whole rest becomes one line, including the last word after the final
        // blank that still fit.
        if (p == 0) {
            lines << rest;
            rest.clear();
        } else {
            // Example: "aa bb cc" with only "aa " fitting: the second pass has s 4 and p 6, "aa bb
            // " is too wide, the cut is 3, the line is "aa " and the rest "bb cc".
            const qsizetype cut = s == 1 ? p : s - 1; // a first word too wide stands alone
            lines << rest.left(cut);
            rest = rest.mid(cut);
            qsizetype lead = 0;
            // Leading blanks are dropped so that the next line starts at a word. Empty text still
            // runs the loop once and gives a single empty line.
            while (lead < rest.size() && rest.at(lead) == QLatin1Char(' '))
                ++lead;
            rest.remove(0, lead);
        }
    } while (!rest.isEmpty());
}

QString Printout::FitText(const QString& text, double width) const {
    if (Printer.textWidth(text) <= width) return text;
    // The longest start of the text that fits: widths grow with the characters taken.
    qsizetype fits = 0, tooWide = text.size();
    // Binary search with text.left(fits) fitting and text.left(tooWide) not; it ends when the two
    // counts are adjacent.
    while (tooWide - fits > 1) {
        const qsizetype mid = (fits + tooWide) / 2;
        if (Printer.textWidth(text.left(mid)) <= width)
            fits = mid;
        else
            tooWide = mid;
    }
    // A cut between the halves of a surrogate pair steps back one, so no half character is
    // printed.
    if (fits > 0 && text.at(fits - 1).isHighSurrogate()) --fits;
    QString cut = text.left(fits);
    while (cut.endsWith(QLatin1Char(' ')))
        cut.chop(1);
    return cut;
}

QString Printout::FitColumn(const QString& text, double x, double right) const {
    // Example: x 2880 and right 6840 leave 6840 - 72 - 2880 = 3888 twips for the text.
    return FitText(text, right - kColumnGap - x);
}

int Printout::SizeToFit(const QString& text, double width) const {
    PrintContext& pr = Printer;
    const int current = pr.FontSize;
    // The text is measured again at each size, a point lower each time, stopping at
    // kSmallestFitSize even when it is still too wide.
    while (pr.FontSize > kSmallestFitSize && pr.textWidth(text) > width)
        --pr.FontSize;
    const int size = pr.FontSize;
    // The caller's size is put back; only the found size is returned.
    pr.FontSize = current;
    return size;
}

void Printout::PrintWhole(const QString& text, double left, double right, Qt::AlignmentFlag edge) {
    PrintContext& pr = Printer;
    const int size = pr.FontSize;
    pr.FontSize = SizeToFit(text, right - left - kColumnGap);
    // Right alignment measures the text at the fitted size, so its end lands exactly on right.
    pr.CurrentX = edge == Qt::AlignRight ? right - pr.textWidth(text) : left;
    pr.printContinue(text);
    pr.FontSize = size;
}

void Printout::SetPrintColor(bool highlight) {
    if (Options.Color) {
        Printer.ForeColor = highlight ? kBlue : Options.BorderColor;
        PrintColor = highlight ? Options.TextColor : Options.BorderColor;
    } else {
        Printer.ForeColor = kBlack;
        PrintColor = kBlack;
    }
}

} // namespace printing
