#pragma once

#include "core/PrintContext.h"

#include <QList>
#include <QStringList>

#include <functional>

// A print job recorded in place of paper: every drawing call in order with its page,
// position in twips, text, font, colour and line width, and how the job was set up and
// ended. describe() writes one call as a line that tests compare in tables:
//   text 1080,576 12b #000000 Acme Repair     (size, b = bold, u = underline, 0x00BBGGRR)
//   line 360,5760-11880,5760 w6 #ff0000
//   box 360,504-11880,5040 w5 #000000
//   picture 5220,720 1800x1440
class RecordingPrinter : public PrintContext {
  public:
    enum Kind { Text, Line, Box, Picture };
    struct Call {
        int copy = 1; // the copy of the document, from 1; its pages count from 1 again
        int page = 1;
        Kind kind = Text;
        double x = 0, y = 0, x2 = 0, y2 = 0; // x2, y2: the end point or the picture's size
        QString text;
        QString fontName;
        int size = 0;
        bool bold = false, underline = false;
        qint32 color = 0;
        int lineWidth = 0;
    };

    QList<Call> calls;
    bool landscape = false;
    bool color = true;
    bool ended = false;
    bool killed = false;
    // Throws a PrintError at this call (counted from 1 over all calls); 0 never.
    int failAt = 0;
    // The printer's unprintable border on every side, in twips (positions stay measured
    // from the paper's edge).
    double margin = 0;
    // When set, the printable area for the orientation (true: landscape) in place of the
    // margin's.
    std::function<QRectF(bool landscape)> area;
    // The name the job was printed under.
    QString name;

    void setLandscape(bool l) override { landscape = l; }
    void setColorMode(bool c) override { color = c; }
    double pageWidth() const override { return landscape ? 15840 : 12240; }
    double pageHeight() const override { return landscape ? 12240 : 15840; }
    QRectF printableArea() const override {
        if (area) return area(landscape);
        return QRectF(0, 0, pageWidth(), pageHeight()).adjusted(margin, margin, -margin, -margin);
    }
    void endDoc() override { ended = true; }
    void killDoc() override { killed = true; }

    static QString describe(const Call& c) {
        auto n = [](double v) { return QString::number(qRound(v)); };
        const QString colour = QStringLiteral("#%1").arg(quint32(c.color), 6, 16, QLatin1Char('0'));
        switch (c.kind) {
        case Text:
            return QStringLiteral("text %1,%2 %3%4%5 %6 %7")
                .arg(n(c.x), n(c.y), QString::number(c.size), c.bold ? QStringLiteral("b") : QString(),
                     c.underline ? QStringLiteral("u") : QString(), colour, c.text);
        case Line:
        case Box:
            return QStringLiteral("%1 %2,%3-%4,%5 w%6 %7")
                .arg(c.kind == Line ? QStringLiteral("line") : QStringLiteral("box"), n(c.x), n(c.y), n(c.x2),
                     n(c.y2), QString::number(c.lineWidth), colour);
        case Picture:
            return QStringLiteral("picture %1,%2 %3x%4").arg(n(c.x), n(c.y), n(c.x2), n(c.y2));
        }
        return {};
    }
    // The calls of the given kinds (all when empty) on a page (every page when 0), described.
    QStringList lines(QList<Kind> kinds = {}, int page = 0) const {
        QStringList out;
        for (const Call& c : calls)
            if ((kinds.isEmpty() || kinds.contains(c.kind)) && (page == 0 || c.page == page))
                out << describe(c);
        return out;
    }
    // The texts alone, in order.
    QStringList texts(int page = 0) const {
        QStringList out;
        for (const Call& c : calls)
            if (c.kind == Text && (page == 0 || c.page == page)) out << c.text;
        return out;
    }
    // The first text call whose text is the given one.
    const Call* find(const QString& text) const {
        for (const Call& c : calls)
            if (c.kind == Text && c.text == text) return &c;
        return nullptr;
    }

  protected:
    void drawText(double x, double y, const QString& text) override {
        Call c = current(Text);
        c.x = x;
        c.y = y;
        c.text = text;
        add(c);
    }
    void drawLine(double x1, double y1, double x2, double y2, qint32 col, bool box) override {
        Call c = current(box ? Box : Line);
        c.x = x1;
        c.y = y1;
        c.x2 = x2;
        c.y2 = y2;
        c.color = col;
        add(c);
    }
    void drawPicture(const QImage&, double x, double y, double w, double h) override {
        Call c = current(Picture);
        c.x = x;
        c.y = y;
        c.x2 = w;
        c.y2 = h;
        add(c);
    }
    void startNewPage() override {}

  private:
    Call current(Kind kind) const {
        Call c;
        c.copy = Copy();
        c.page = Page();
        c.kind = kind;
        c.fontName = FontName;
        c.size = FontSize;
        c.bold = FontBold;
        c.underline = FontUnderline;
        c.color = ForeColor;
        c.lineWidth = DrawWidth;
        return c;
    }
    void add(const Call& c) {
        calls << c;
        if (failAt > 0 && calls.size() == failAt) throw PrintError("The recording printer failed");
    }
};
