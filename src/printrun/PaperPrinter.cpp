#include "printrun/PaperPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>

namespace printing {

PaperPrinter::PaperPrinter(QPrinter& printer) : m_printer(printer) {
    m_printer.setPageSize(QPageSize(QPageSize::Letter));
    m_printer.setFullPage(true);
    m_printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

PaperPrinter::~PaperPrinter() {
    if (m_painter.isActive()) killDoc();
}

// A job is set up before its first drawing; a later copy of the document sets it up the same
// again, which a printer that is printing would refuse.
void PaperPrinter::setLandscape(bool landscape) {
    if (m_painter.isActive()) return;
    m_printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PaperPrinter::setColorMode(bool color) {
    if (m_painter.isActive()) return;
    m_printer.setColorMode(color ? QPrinter::Color : QPrinter::GrayScale);
}

double PaperPrinter::pageWidth() const {
    return m_printer.pageLayout().fullRectPoints().width() * 20.0;
}

double PaperPrinter::pageHeight() const {
    return m_printer.pageLayout().fullRectPoints().height() * 20.0;
}

QRectF PaperPrinter::printableArea() const {
    return printableArea(m_printer.pageLayout(), m_printer.outputFormat() == QPrinter::PdfFormat);
}

QRectF PaperPrinter::printableArea(const QPageLayout& layout, bool toFile) {
    const QRectF page(QPointF(0, 0), layout.fullRectPoints().size() * 20.0);
    if (toFile) return page;
    QPageLayout inPoints = layout;
    inPoints.setUnits(QPageLayout::Point);
    QMarginsF border = inPoints.minimumMargins();
    // A printer gives its border for the sheet upright, whatever the orientation. A landscape
    // page is the sheet turned a quarter turn: its top lies along the sheet's left edge, its
    // left along the sheet's bottom.
    if (layout.orientation() == QPageLayout::Landscape)
        border = QMarginsF(border.bottom(), border.left(), border.top(), border.right());
    return page.marginsRemoved(border * 20.0);
}

bool PaperPrinter::hasDestination(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
    return !printer.printerName().isEmpty();
}

QString PaperPrinter::nextFreeFileName(const QString& path) {
    const QFileInfo fi(path);
    QString base = fi.completeBaseName();
    base.remove(QRegularExpression(QStringLiteral(" \\(\\d+\\)$")));
    const QString suffix = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = fi.dir().filePath(base + QStringLiteral(" (%1)").arg(n) + suffix);
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

QString PaperPrinter::fileForJob(const QString& folder, const QString& job) {
    static const QRegularExpression unsafe(QStringLiteral("[\\x00-\\x1f\\x7f/\\\\:*?\"<>|]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString name = job;
    name.replace(blanks, QStringLiteral(" "));
    name.replace(unsafe, QStringLiteral("-"));
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.left(120).trimmed();
    if (name.isEmpty()) name = QStringLiteral("Document");
    const QString path = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    return QFileInfo::exists(path) ? nextFreeFileName(path) : path;
}

QPainter& PaperPrinter::painter() {
    if (m_painter.isActive()) return m_painter;
    // Layouts that pass over a failed step would swallow these: the end of the job reports them.
    m_startFailed = true;
    if (!hasDestination(m_printer)) throw PrintError("The printer has no destination");
    m_copies = m_printer.copyCount();
    m_printer.setCopyCount(1);
    if (!m_painter.begin(&m_printer)) {
        m_printer.setCopyCount(m_copies);
        throw PrintError("The print job could not be started");
    }
    m_startFailed = false;
    const double scale = m_printer.resolution() / 1440.0;
    m_painter.scale(scale, scale);
    // The printer's engine outlives the painter and keeps the pen and brush of the last job,
    // while a new painter passes on only what differs from its own defaults (a black pen, no
    // brush): each is set to something else first, so that the engine takes the job's own.
    m_painter.setPen(Qt::NoPen);
    m_painter.setPen(QPen(Qt::black));
    m_painter.setBrush(Qt::SolidPattern);
    m_painter.setBrush(Qt::NoBrush);
    return m_painter;
}

void PaperPrinter::drawText(double x, double y, const QString& text) {
    QPainter& p = painter();
    const QFont f = font();
    p.setFont(f);
    p.setPen(toColor(ForeColor));
    p.drawText(QPointF(x, y + QFontMetricsF(f).ascent()), text);
}

void PaperPrinter::drawLine(double x1, double y1, double x2, double y2, qint32 color, bool box) {
    QPainter& p = painter();
    p.setPen(QPen(toColor(color), penWidth(DrawWidth), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    if (box)
        p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    else
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PaperPrinter::drawPicture(const QImage& image, double x, double y, double width, double height) {
    painter().drawImage(QRectF(x, y, width, height), image);
}

void PaperPrinter::startNewPage() {
    painter();
    if (!m_printer.newPage()) throw PageError("The printer could not start a new page");
}

void PaperPrinter::endDoc() {
    if (m_startFailed) throw PrintError("The print job could not be started");
    if (!m_painter.isActive()) return; // nothing drawn, nothing printed
    const bool ended = m_painter.end();
    m_printer.setCopyCount(m_copies);
    if (!ended) throw PrintError("The print job could not be ended");
    if (m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty())
        m_printer.setOutputFileName(nextFreeFileName(m_printer.outputFileName()));
}

void PaperPrinter::killDoc() {
    if (!m_painter.isActive()) return;
    m_printer.abort();
    m_painter.end();
    m_printer.setCopyCount(m_copies);
    // Qt's PDF output cannot be aborted: the half-drawn file goes.
    if (m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty())
        QFile::remove(m_printer.outputFileName());
}

} // namespace printing
