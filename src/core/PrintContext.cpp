/*
 * Holds the drawing logic that both back ends share: the font built from the state, text
 * measurement, and the position bookkeeping of print, printContinue and newLine. It also adds the
 * origin before each call to a back end and keeps the page and copy counters.
 */
#include "core/PrintContext.h"

#include <QColor>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

QStringList PrintContext::fontFamilies(const QString& name) {
    // Each group holds a font and its metric-compatible stand-ins.
    static const QList<QStringList> sameWidths{
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}};
    // Only the misspelling is replaced, and any other name keeps the caller's case. So "arial"
    // gives arial, Liberation Sans, Arimo, with Arial skipped as a case-insensitive duplicate, and
    // a name in no group comes back alone.
    const QString wanted =
        name.compare(QLatin1String("Ariel"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Arial") : name;
    for (const QStringList& group : sameWidths)
        if (group.contains(wanted, Qt::CaseInsensitive)) {
            QStringList families{wanted};
            for (const QString& family : group)
                if (!families.contains(family, Qt::CaseInsensitive)) families << family;
            return families;
        }
    return {wanted};
}

QFont PrintContext::font() const {
    QFont f;
    f.setFamilies(fontFamilies(FontName));
    // The pixel size is used as the twip count, 20 to the point: 10 points gives 200, and a size
    // below 1 counts as 1.
    f.setPixelSize(qMax(1, FontSize) * 20);
    f.setBold(FontBold);
    f.setUnderline(FontUnderline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

double PrintContext::textWidth(const QString& text) const {
    return QFontMetricsF(font()).horizontalAdvance(text);
}

double PrintContext::textHeight(const QString&) const {
    // The text is ignored, and rounding makes every line advance by the same whole number of
    // twips.
    return std::round(QFontMetricsF(font()).lineSpacing());
}

void PrintContext::print(const QString& text) {
    printContinue(text);
    newLine();
}

void PrintContext::newLine() {
    CurrentY += textHeight();
    CurrentX = 0;
}

void PrintContext::printContinue(const QString& text) {
    // A line break inside the text goes on at the start of the next line, as on paper.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // CRLF comes first in the alternation so that it counts as one break, not two. A text ending
    // in a break leaves an empty last part, so the position ends at x 0 on the next line. For
    // "A\r\nB", A is drawn at the current x, then B at x 0 one line down, and x ends behind B.
    const QStringList parts = text.split(lineEnd);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) newLine();
        drawText(m_origin.x() + CurrentX, m_origin.y() + CurrentY, parts[i]);
        CurrentX += textWidth(parts[i]);
    }
}

void PrintContext::line(double x1, double y1, double x2, double y2, std::optional<qint32> color) {
    drawLine(m_origin.x() + x1, m_origin.y() + y1, m_origin.x() + x2, m_origin.y() + y2,
             color.value_or(ForeColor), false);
}

void PrintContext::box(double x1, double y1, double x2, double y2, std::optional<qint32> color) {
    drawLine(m_origin.x() + x1, m_origin.y() + y1, m_origin.x() + x2, m_origin.y() + y2,
             color.value_or(ForeColor), true);
}

void PrintContext::picture(const QImage& image, double x, double y, double width, double height) {
    drawPicture(image, m_origin.x() + x, m_origin.y() + y, width, height);
}

void PrintContext::newPage() {
    startNewPage();
    ++m_page;
    CurrentX = 0;
    CurrentY = 0;
}

void PrintContext::newCopy() {
    startNewPage();
    ++m_copy;
    m_page = 1;
    // Unlike newPage, this also returns the font, colour and line width to their defaults and
    // moves the origin back to the paper's corner, so a document sets its origin again for each
    // copy.
    static_cast<PrintState&>(*this) = PrintState();
    m_origin = QPointF();
}

QColor PrintContext::toColor(qint32 value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
