#pragma once

#include "core/PrintContext.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

class DataStore;

namespace printing {

// What the documents read of the settings at the moment of printing. The caller fills it
// from the settings when a document starts; nothing here reads a form.
struct PrintOptions {
    bool Color = false;     // colour printing ("ckColor" ticked)
    qint32 BorderColor = 0; // border colour of printed documents, 0x00BBGGRR
    qint32 TextColor = 0;   // text colour of printed documents, 0x00BBGGRR
    QString FontName = QStringLiteral("Arial");
    // The company logo at print size (twips); no logo when the image is null.
    QImage Logo;
    double LogoWidth = 1440;
    double LogoHeight = 1440;
    // The business data as the letterhead prints it.
    QString BusinessName, BusinessAddress1, BusinessAddress2, BusinessCity, BusinessState, BusinessZip,
        BusinessPhone, BusinessInfo, BusinessTaxId;
    bool BusinessUSAStyle = true; // the business address style is "USA Style Address"
    bool USAStyle = true;         // customer addresses in the USA style
    bool RemittanceSlip = false;  // invoices carry a remittance slip
    QString TaxHeading1 = QStringLiteral("Sales Tax");
    QString TaxHeading2 = QStringLiteral("Tax");
    // The shared print colour as it stands when the document starts.
    qint32 PrintColor = 0;
    // The document prints the letterhead; only then is its web-site line read, before the
    // document is drawn (none when the file is missing or holds no item).
    bool Letterhead = true;
    std::optional<QString> WebSite;
};

// One document being drawn: the page, the options, the data folder (for the files the
// layouts print) and today's date, with the printer routines every layout shares and the
// variables the layouts keep between their routines. Failures throw (PrintError, or
// DataError for a file); the print run reports them.
class Printout {
  public:
    Printout(PrintContext& printer, const PrintOptions& options, const DataStore& store, QDate today)
        : Printer(printer), Options(options), Store(store), Today(today), PrintColor(options.PrintColor) {}

    PrintContext& Printer;
    const PrintOptions& Options;
    const DataStore& Store;
    const QDate Today;

    // Prepares the printer for a document: colour mode when colorFlag is not 0; portrait only
    // for the text "Portrait" exactly; the document font, black, regular, size unchanged.
    void SetupPrinter(const QString& orientation, int colorFlag);
    // Inches; a value of 0 or below leaves that coordinate where it is.
    void SetPrintPos(double x, double y);
    // Size in points, unchanged when 0 or below; bold and underline set either way.
    void SetPrintFont(int size, bool bold, bool underline);
    // Prints text word-wrapped within maxWidth twips, each line from x, starting at y.
    // A line ends after a blank; the text after the last blank stays on the line before it,
    // and a first word wider than the limit takes a line of its own. Empty text prints one
    // empty line. A line break in the text starts a new line, at x too.
    void PrintWrapped(int x, int y, int maxWidth, const QString& text);
    // The same, but only the lines whose letters stand above bottom (twips): a line is printed
    // while its baseline is at or above it, so only descenders may reach a rule drawn there.
    void PrintWrapped(int x, int y, int maxWidth, const QString& text, double bottom);
    // The lines PrintWrapped breaks a text into, in the current font.
    QStringList WrapLines(int maxWidth, const QString& text) const;
    // Prints lines so broken, each from x, the first at y, as far as they stand above bottom.
    void PrintLines(int x, int y, const QStringList& lines, double bottom);
    // How many lines of the current font, the first with its top at y (twips), stand above
    // bottom as PrintWrapped counts them; none when not even one does.
    int LinesAbove(double y, double bottom) const;
    // The highlight colour (true) or the ordinary colour (false): with colour printing the
    // text turns blue or the border colour and PrintColor the text or border colour;
    // without, both black.
    void SetPrintColor(bool highlight);
    // The text as far as it fits within width twips in the current font: cut after the last
    // character that fits (blanks at the cut dropped), whole when it fits. A layout prints a
    // column's text through it, so that a long name or description stops before the next
    // column instead of running into it.
    QString FitText(const QString& text, double width) const;
    // The same for a column from x (twips) up to the next column at right (twips), which the
    // text keeps kColumnGap away from.
    QString FitColumn(const QString& text, double x, double right) const;
    // The font size, from the current one down to kSmallestFitSize points, at which a text
    // that must be printed whole (a number) fits within width twips; the smallest when none
    // does. The font is left as it was.
    int SizeToFit(const QString& text, double width) const;
    // Prints a text that must be read whole (an amount, a number) on the current line in its
    // column from left to right (twips), against the column's left or right edge: in a smaller
    // size (SizeToFit) where the current one would come closer than kColumnGap to the other
    // edge. The position is left behind the text, the font as it was.
    void PrintWhole(const QString& text, double left, double right, Qt::AlignmentFlag edge);

    // The colour the layouts draw their frames with, where they say so.
    qint32 PrintColor = 0;

    // The parts a layout passed over because they could not be drawn, each with its page
    // ("the letterhead on page 1"), in drawing order: the print run tells the user.
    QStringList PartsNotDrawn;

    // Variables the layouts keep between their routines.
    QString DocumentKind;
    bool NarrativeFlag = false;
    int InvoiceRow = 0;
    double PageBottom = 11880;
    double ServiceRowY = 4.2; // inches
    // Just below the letterhead's last line on the page drawn last (twips), 0 before one is
    // drawn: what follows the letterhead in its column starts no higher.
    double LetterheadBottom = 0;
    int LineX1 = 0, LineX2 = 0, LineY1 = 0, LineY2 = 0;

  private:
    // The lines one line of a text (no line break in it) wraps into.
    void wrapLine(int maxWidth, const QString& text, QStringList& lines) const;
};

// The room a column's text leaves before the next column (twips).
inline constexpr double kColumnGap = 72;
inline constexpr int kSmallestFitSize = 6;

inline constexpr qint32 kBlack = 0x000000;
inline constexpr qint32 kBlue = 0xFF0000;
inline constexpr qint32 kGreen = 0x00FF00;
inline constexpr qint32 kRed = 0x0000FF;

} // namespace printing
