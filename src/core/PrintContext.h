#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// A failure while a document is drawn or its job started or ended (no destination, a file
// that cannot be written, a value that cannot be printed). The print run reports it.
class PrintError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A page the printer could not start: nothing after it can be drawn, so no layout passes
// over it; the print run reports it.
class PageError : public PrintError {
  public:
    using PrintError::PrintError;
};

// The drawing state of a PrintContext, as each copy of a document starts with it.
struct PrintState {
    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName = QStringLiteral("Arial");
    int FontSize = 10; // points
    bool FontBold = false;
    bool FontUnderline = false;
    qint32 ForeColor = 0; // 0x00BBGGRR: text, and lines drawn without a colour of their own
    int DrawWidth = 1;    // line width, see penWidth()
};

// The page a document is drawn on, in twips (1440 to the inch) from the paper's top left
// edge, or from the origin a document sets (the reports measure from the corner of the area
// the printer can mark). Every document draws through this interface: the printer back end
// puts it on paper (or a PDF file), the test back end records it. The state (position, font,
// colour, line width, page number) lives here, and both back ends measure text with the one
// routine below, so a recording shows what the paper shows.
//
// Texts are placed with their line's top at the current y. `print` ends the line (y moves
// down one line height, x goes back to 0); `printContinue` leaves the position behind the
// text on the same line. A line break inside a text goes on at x 0 on the next line.
class PrintContext : public PrintState {
  public:
    virtual ~PrintContext() = default;

    // --- State (position, font, colour and line width: PrintState) -----------------------
    // The page number within the copy being drawn, from 1.
    int Page() const { return m_page; }
    // The copy of the document being drawn, from 1 (a job holds as many as the user chose).
    int Copy() const { return m_copy; }

    // --- Job set-up (before the first drawing of a job) ---------------------------------
    virtual void setLandscape(bool landscape) = 0;
    virtual void setColorMode(bool color) = 0;
    // Page size as the printer reports it, in twips.
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
    // The part of the page the printer can mark, in twips from the paper's top left edge: the
    // whole page unless the printer keeps a border it cannot print on.
    virtual QRectF printableArea() const { return QRectF(0, 0, pageWidth(), pageHeight()); }
    // Where position (0, 0) lies on the paper, in twips from its top left edge: the paper's
    // corner unless a document sets it (to the printable area's corner, after the orientation).
    // It holds for every page of the job.
    QPointF origin() const { return m_origin; }
    void setOrigin(QPointF origin) { m_origin = origin; }

    // --- Text ----------------------------------------------------------------------------
    void print(const QString& text);
    void printContinue(const QString& text);
    // Ends the line without a text: y moves down one line height, x goes back to 0.
    void newLine();
    // Width and line height of a text in the current font, in twips.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QString()) const;
    // The font as drawn and measured: sized in twips (20 to the point), no hinting, so that
    // widths do not depend on the device's resolution.
    QFont font() const;
    // The families a document font name is drawn with, first found first: the name itself
    // (a misspelt "Ariel" read as Arial), then the families with the same widths, so that a
    // machine without the named font breaks lines and pages where the layouts expect.
    static QStringList fontFamilies(const QString& name);

    // --- Drawing -------------------------------------------------------------------------
    // A line or the outline of a box, in the given colour or else the current fore colour,
    // with the current line width.
    void line(double x1, double y1, double x2, double y2, std::optional<qint32> color = std::nullopt);
    void box(double x1, double y1, double x2, double y2, std::optional<qint32> color = std::nullopt);
    // A picture scaled into the rectangle.
    void picture(const QImage& image, double x, double y, double width, double height);

    // --- Pages and the job ---------------------------------------------------------------
    // Ends the page; the next drawing goes on a new one, at position (0, 0).
    void newPage();
    // Ends the copy drawn: the next copy of the document starts on a new page, as page 1,
    // with the state a job starts with.
    void newCopy();
    // Ends the job: the pages drawn go to the printer.
    virtual void endDoc() = 0;
    // Ends the job so that nothing of it is printed.
    virtual void killDoc() = 0;

    // The pen width in twips for a line width: one dot of a 600-dot-per-inch printer per
    // unit, so width 5 is 12 twips and width 6 is 14.4 twips.
    static double penWidth(int drawWidth) { return drawWidth * 1440.0 / 600.0; }
    // 0x00BBGGRR as a colour and back.
    static QColor toColor(qint32 value);

  protected:
    // What a back end does with the drawing; positions in twips from the paper's edge (the
    // origin added), state as set above.
    virtual void drawText(double x, double y, const QString& text) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, qint32 color, bool box) = 0;
    virtual void drawPicture(const QImage& image, double x, double y, double width, double height) = 0;
    virtual void startNewPage() = 0;

  private:
    int m_page = 1;
    int m_copy = 1;
    QPointF m_origin;
};
