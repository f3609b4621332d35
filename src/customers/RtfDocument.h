#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A rich-text document kept as the tokens it was read from, so that whatever is not edited
// is written back byte for byte. It gives the plain text of the body (what a reader sees:
// font and colour tables, style sheet, document information, pictures and other destination
// groups left out) and replaces spans of that text with plain text.
class RtfDocument {
  public:
    enum class Kind {
        Open,    // {
        Close,   // }
        Word,    // \word or \wordN, with its delimiting blank when there is one
        Symbol,  // \x, \'hh
        Text,    // bytes of text (no line ends, no \ { })
        Ignored, // line ends between tokens
        Binary,  // the data of \binN
    };
    struct Token {
        Kind kind;
        QByteArray raw;
    };

    // The document, or nothing when the bytes are not rich text or their groups do not close.
    static std::optional<RtfDocument> parse(const QByteArray& bytes);

    QByteArray toRtf() const;
    const std::vector<Token>& tokens() const { return m_tokens; }

    // The body's text; a paragraph end is "\n", a tab "\t".
    const QString& plainText() const { return m_plain; }

    // Replaces `length` characters of the plain text from `start` with `text`: the text stands
    // where the first of them stood, in its formatting, and the others go, whatever groups they
    // are in. Returns how many characters of plain text the inserted text gives.
    int replace(int start, int length, const QString& text);

    // Sets the left and right indent (twips) of every paragraph that holds plain text from
    // character `from` on.
    void setParagraphIndents(int from, int left, int right);

    // Text as rich text: \ { } escaped, characters above 127 as \'hh when the code page is
    // Windows-1252 (1252) and holds them, all others as \uN? (one per UTF-16 unit), a line
    // break (CR LF, CR or LF) as \par, a tab as \tab; other control characters dropped.
    static QByteArray escape(const QString& text, int codePage = 0);
    // The code page the document declares for its \'hh characters (\ansicpgN); 0 when it
    // declares none.
    int codePage() const;
    // The plain text that escape(text) reads as.
    static QString escapedPlain(const QString& text);

    // What a reader meets in the body, in order.
    struct Event {
        enum Type { Char, Word, Open, Close } type;
        QChar ch;            // Char
        QByteArrayView name; // Word: the control word without its backslash
        int param = 0;
        bool hasParam = false;
        bool paragraphEnd = false; // Char: it ends a paragraph
    };
    void walk(const std::function<void(const Event&)>& visit) const;

    // The name and parameter of a control word token.
    static QByteArrayView wordName(const QByteArray& raw);
    static std::optional<int> wordParam(const QByteArray& raw);

  private:
    // One character of plain text: the token it comes from (and the byte in a text token),
    // with the tokens or bytes a reader skips after a \u character.
    struct Piece {
        int token;
        int offset; // byte of a text token; -1 for the whole token
    };
    struct Unit {
        Piece at;
        std::vector<Piece> fallback;
        bool paragraphEnd = false;
    };
    void index();
    void interpret(const std::function<void(const Event&, const Piece&)>& visit,
                   const std::function<void(const Piece&)>& skipped) const;

    std::vector<Token> m_tokens;
    QString m_plain;
    std::vector<Unit> m_units;
};
