/*
 * Turns the body of an RtfDocument into blocks and character runs of a QTextDocument. A stack of
 * Format values follows the groups: an opening group pushes a copy of the formatting in force, a
 * closing group pops it, and control words change only the top entry. Characters gather in a run
 * that is written out whenever the character formatting changes or a paragraph ends. Each
 * paragraph end gives the block it closes its paragraph format and starts a new block. The last
 * block takes the paragraph formatting that was in force where the outermost group closed.
 */
#include "customers/RtfView.h"

#include "customers/RtfDocument.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace {

// The formatting a reader keeps for each group; the defaults are 12-point text that is not bold,
// italic or underlined, left-aligned with no indents.
struct Format {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Size in half points, as \fs gives it: 24 is 12 points.
    int halfPoints = 24;
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0, right = 0, firstLine = 0; // twips

    void resetCharacter() {
        bold = italic = underline = false;
        halfPoints = 24;
    }
    void resetParagraph() {
        align = Qt::AlignLeft;
        left = right = firstLine = 0;
    }
    QTextCharFormat character() const {
        QTextCharFormat f;
        f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(italic);
        f.setFontUnderline(underline);
        f.setFontPointSize(halfPoints / 2.0);
        return f;
    }
    QTextBlockFormat paragraph() const {
        // 15 twips to a pixel at 96 dots per inch.
        QTextBlockFormat f;
        f.setAlignment(align);
        // For example \li720 (half an inch) gives a 48-pixel left margin, and a negative \fi gives
        // a hanging first line.
        f.setLeftMargin(left / 15.0);
        f.setRightMargin(right / 15.0);
        f.setTextIndent(firstLine / 15.0);
        return f;
    }
    // Only character attributes decide whether a run can grow, so a change of alignment or indent
    // alone never splits a run.
    bool sameCharacter(const Format& o) const {
        return bold == o.bold && italic == o.italic && underline == o.underline && halfPoints == o.halfPoints;
    }
};

} // namespace

void renderRtf(const RtfDocument& rtf, QTextDocument& view) {
    view.clear();
    QTextCursor cursor(&view);
    // The bottom entry is the formatting outside every group; it is never popped, so a stray close
    // cannot empty the stack.
    std::vector<Format> stack{Format{}};
    QString run;
    Format runFormat;
    Format ending; // the formatting in force where the document's outermost group closes
    // Writes the pending characters in the formatting they were read in, then starts an empty run.
    auto flush = [&] {
        if (!run.isEmpty()) cursor.insertText(run, runFormat.character());
        run.clear();
    };
    rtf.walk([&](const RtfDocument::Event& e) {
        // Control words below change this top entry, so their effect ends when its group closes.
        Format& f = stack.back();
        switch (e.type) {
        case RtfDocument::Event::Open:
            stack.push_back(f);
            return;
        case RtfDocument::Event::Close:
            // Two entries means the group now closing is the outermost one; its formatting is kept
            // for the last block, which no paragraph end may follow to set.
            if (stack.size() == 2) ending = f;
            if (stack.size() > 1) stack.pop_back();
            return;
        case RtfDocument::Event::Char:
            if (e.paragraphEnd) {
                flush();
                // The format goes on the block being ended, before insertBlock starts the next, so
                // each paragraph shows in its own alignment and indents.
                cursor.setBlockFormat(f.paragraph());
                cursor.insertBlock();
                return;
            }
            // A change of character formatting ends the run: plain "ab" then \b and "c" inserts
            // "ab" normal, then "c" bold.
            if (!run.isEmpty() && !runFormat.sameCharacter(f)) flush();
            runFormat = f;
            // A "\n" that does not end a paragraph is a line break inside it, shown as Qt's line
            // separator so the paragraph stays one block.
            run += e.ch == u'\n' ? QChar(QChar::LineSeparator) : e.ch;
            return;
        case RtfDocument::Event::Word:
            break;
        }
        const QByteArrayView n = e.name;
        // A word with no parameter, or a nonzero one, switches its attribute on; \b0 or \i0 switch
        // it off.
        const bool on = !e.hasParam || e.param != 0;
        if (n == "b")
            f.bold = on;
        else if (n == "i")
            f.italic = on;
        else if (n == "ul")
            f.underline = on;
        else if (n == "ulnone")
            f.underline = false;
        else if (n == "plain")
            f.resetCharacter();
        else if (n == "pard")
            f.resetParagraph();
        else if (n == "fs" && e.hasParam && e.param > 0)
            f.halfPoints = e.param;
        else if (n == "ql")
            f.align = Qt::AlignLeft;
        else if (n == "qc")
            f.align = Qt::AlignHCenter;
        else if (n == "qr")
            f.align = Qt::AlignRight;
        else if (n == "qj")
            f.align = Qt::AlignJustify;
        else if (n == "li")
            f.left = e.param;
        else if (n == "ri")
            f.right = e.param;
        else if (n == "fi")
            f.firstLine = e.param;
    });
    // Writes the text after the last paragraph end into the final block before that block gets its
    // format.
    flush();
    cursor.setBlockFormat(ending.paragraph());
}
