#pragma once

#include "core/PrintContext.h"

#include <QPainter>

class QPageLayout;
class QPrinter;

namespace printing {

// The printer back end: draws a job on a QPrinter (a printer or Qt's PDF output) on Letter
// paper, positions from the paper's edge, twips scaled to the printer's resolution. A
// printer may keep a border it cannot print on: it reports the rest as its printable area
// (Qt's PDF output has no border). The painter starts with the first drawing, so the job's
// orientation and colour mode are set before it. A job needs a destination; a job written to
// a file moves the printer's file name on to the next free name, so the next job does not
// replace it. The job holds every copy the printer's copy count asks for (the print run draws
// them), so the printer itself is asked for one copy while the job runs.
class PaperPrinter : public PrintContext {
  public:
    explicit PaperPrinter(QPrinter& printer);
    ~PaperPrinter() override;

    void setLandscape(bool landscape) override;
    void setColorMode(bool color) override;
    double pageWidth() const override;
    double pageHeight() const override;
    QRectF printableArea() const override;
    void endDoc() override;
    void killDoc() override;

    // The part of a page of the layout a printer can mark, in twips from the paper's edge:
    // the page less the printer's unprintable border (the layout's minimum margins); the
    // whole page for a file, which has no border.
    static QRectF printableArea(const QPageLayout& layout, bool toFile);
    // True when a job on the printer would have somewhere to go.
    static bool hasDestination(const QPrinter& printer);
    // "wo.pdf" -> "wo (2).pdf", "wo (2).pdf" -> "wo (3).pdf" ..., the first not on disk.
    static QString nextFreeFileName(const QString& path);
    // The file in the folder for a job of that name: the name made safe as a file name (no
    // folder separators or characters other systems refuse, no leading dots, blanks closed up)
    // with ".pdf", or the next free name when that file is there.
    static QString fileForJob(const QString& folder, const QString& job);

  protected:
    void drawText(double x, double y, const QString& text) override;
    void drawLine(double x1, double y1, double x2, double y2, qint32 color, bool box) override;
    void drawPicture(const QImage& image, double x, double y, double width, double height) override;
    void startNewPage() override;

  private:
    QPainter& painter();

    QPrinter& m_printer;
    QPainter m_painter;
    bool m_startFailed = false; // the job could not start: its end fails too
    int m_copies = 1;           // the printer's copy count, given back when the job ends
};

} // namespace printing
