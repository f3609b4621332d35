#include "customers/RtfDocument.h"

#include "core/Cp1252.h"

#include <array>
#include <map>

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

using Kind = RtfDocument::Kind;
using Token = RtfDocument::Token;

// The bytes as tokens; nothing when a control word or symbol is cut off by the end.
std::optional<std::vector<Token>> tokenize(const QByteArray& b) {
    // Each token is a brace, a control word with its optional signed number and one delimiting
    // blank, a control symbol (\'hh takes four bytes), a run of line breaks, or a run of plain
    // text. Gives nothing when a backslash ends the input or a \' has fewer than two bytes after
    // it.
    std::vector<Token> out;
    const qsizetype n = b.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = b[i];
        qsizetype j = i + 1;
        Kind kind = Kind::Text;
        if (c == '{') {
            kind = Kind::Open;
        } else if (c == '}') {
            kind = Kind::Close;
        } else if (c == '\\') {
            if (j >= n) return std::nullopt;
            if (isLetter(b[j])) {
                kind = Kind::Word;
                while (j < n && isLetter(b[j]))
                    ++j;
                // A minus counts only when a digit follows, so in "\li-x" the "-x" stays text.
                if (j + 1 < n && b[j] == '-' && isDigit(b[j + 1])) ++j;
                while (j < n && isDigit(b[j]))
                    ++j;
                // The single blank after a control word is its delimiter and belongs to the token,
                // so it never shows up as text.
                if (j < n && b[j] == ' ') ++j;
            } else if (b[j] == '\'') {
                kind = Kind::Symbol;
                if (j + 2 >= n) return std::nullopt;
                j += 3;
            } else {
                kind = Kind::Symbol;
                ++j;
            }
        } else if (c == '\r' || c == '\n') {
            kind = Kind::Ignored;
            while (j < n && (b[j] == '\r' || b[j] == '\n'))
                ++j;
        } else {
            while (j < n && b[j] != '{' && b[j] != '}' && b[j] != '\\' && b[j] != '\r' && b[j] != '\n')
                ++j;
        }
        out.push_back({kind, b.mid(i, j - i)});
        i = j;
        // After "\bin4", the next four bytes (or fewer at the end) become one Binary token, so
        // their contents are never read as rich text.
        if (kind == Kind::Word && RtfDocument::wordName(out.back().raw) == "bin") {
            const qsizetype count = RtfDocument::wordParam(out.back().raw).value_or(0);
            if (count > 0) {
                const qsizetype end = std::min(n, i + count);
                out.push_back({Kind::Binary, b.mid(i, end - i)});
                i = end;
            }
        }
    }
    return out;
}

// Rich text starts with {\rtf, its groups never close more than they opened, and after the
// outermost group closes nothing but blanks follow.
bool wellFormed(const std::vector<Token>& tokens) {
    // The outer group closes when the depth returns to 0; after that only blanks, tabs, NULs and
    // line breaks may follow. Because the first token opens a group, the depth cannot go below 0
    // before that point, and a document whose outer group never closes is refused.
    if (tokens.size() < 2 || tokens[0].kind != Kind::Open || tokens[1].kind != Kind::Word ||
        RtfDocument::wordName(tokens[1].raw) != "rtf")
        return false;
    int depth = 0;
    bool closed = false;
    for (const Token& t : tokens) {
        if (closed) {
            if (t.kind == Kind::Ignored) continue;
            if (t.kind == Kind::Text) {
                for (char c : t.raw)
                    if (c != ' ' && c != '\t' && c != '\0') return false;
                continue;
            }
            return false;
        }
        if (t.kind == Kind::Open) ++depth;
        if (t.kind == Kind::Close && --depth == 0) closed = true;
    }
    return closed;
}

// Groups whose first control word makes them a destination a reader does not show.
bool isHiddenDestination(QByteArrayView name) {
    // A group whose first control word is one of these 44 is left out of the plain text, as is a
    // group that starts with \*.
    static const std::array<QByteArrayView, 44> kNames{"fonttbl",      "colortbl",
                                                       "stylesheet",   "info",
                                                       "pict",         "header",
                                                       "headerl",      "headerr",
                                                       "headerf",      "footer",
                                                       "footerl",      "footerr",
                                                       "footerf",      "footnote",
                                                       "listtable",    "listoverridetable",
                                                       "revtbl",       "rsidtbl",
                                                       "xmlnstbl",     "filetbl",
                                                       "themedata",    "colorschememapping",
                                                       "latentstyles", "datastore",
                                                       "object",       "objdata",
                                                       "fldinst",      "pntext",
                                                       "pntxta",       "pntxtb",
                                                       "author",       "title",
                                                       "subject",      "operator",
                                                       "keywords",     "comment",
                                                       "doccomm",      "company",
                                                       "generator",    "annotation",
                                                       "atnid",        "atnauthor",
                                                       "nonshppict",   "shpinst"};
    for (QByteArrayView n : kNames)
        if (n == name) return true;
    return false;
}

QChar fromCp1252(unsigned char byte) {
    // The table is built once, by decoding all 256 byte values together; each later call only
    // indexes it.
    static const QString table = [] {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        return cp1252::decode(all);
    }();
    return table[byte];
}

// The character a control word stands for in the body, if any.
std::optional<QChar> wordChar(QByteArrayView name) {
    // \par, \sect, \line and \row become line feeds, \tab and \cell become tabs, and \emspace and
    // \enspace both become an ordinary blank.
    static const std::array<std::pair<QByteArrayView, char16_t>, 14> kChars{{{"par", u'\n'},
                                                                             {"sect", u'\n'},
                                                                             {"line", u'\n'},
                                                                             {"row", u'\n'},
                                                                             {"tab", u'\t'},
                                                                             {"cell", u'\t'},
                                                                             {"emdash", u'\u2014'},
                                                                             {"endash", u'\u2013'},
                                                                             {"lquote", u'\u2018'},
                                                                             {"rquote", u'\u2019'},
                                                                             {"ldblquote", u'\u201C'},
                                                                             {"rdblquote", u'\u201D'},
                                                                             {"bullet", u'\u2022'},
                                                                             {"emspace", u' '}}};
    for (const auto& [n, ch] : kChars)
        if (n == name) return QChar(ch);
    if (name == "enspace") return QChar(u' ');
    return std::nullopt;
}

bool endsParagraph(QByteArrayView name) {
    // Only these two mark a paragraph end for indenting; \line and \row give a line feed that does
    // not.
    return name == "par" || name == "sect";
}

} // namespace

// `raw` starts with the backslash, so "\li720 " gives "li".
QByteArrayView RtfDocument::wordName(const QByteArray& raw) {
    qsizetype j = 1;
    while (j < raw.size() && isLetter(raw[j]))
        ++j;
    return QByteArrayView(raw).sliced(1, j - 1);
}

std::optional<int> RtfDocument::wordParam(const QByteArray& raw) {
    const qsizetype start = 1 + wordName(raw).size();
    QByteArray digits = raw.mid(start).trimmed();
    if (digits.isEmpty()) return std::nullopt;
    bool ok = false;
    const long long v = digits.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return int(std::clamp<long long>(v, -2147483647LL, 2147483647LL));
}

// Gives nothing when tokenizing fails or the outline is not well formed. A parsed document is
// indexed at once.
std::optional<RtfDocument> RtfDocument::parse(const QByteArray& bytes) {
    std::optional<std::vector<Token>> tokens = tokenize(bytes);
    if (!tokens || !wellFormed(*tokens)) return std::nullopt;
    RtfDocument doc;
    doc.m_tokens = std::move(*tokens);
    doc.index();
    return doc;
}

QByteArray RtfDocument::toRtf() const {
    QByteArray out;
    for (const Token& t : m_tokens)
        out += t.raw;
    return out;
}

void RtfDocument::interpret(const std::function<void(const Event&, const Piece&)>& visit,
                            const std::function<void(const Piece&)>& skipped) const {
    struct State {
        bool hidden = false;
        int uc = 1;
    };
    // An opened group starts with a copy of its parent's state, and a close drops it. The
    // outermost state is never popped, so a stray close cannot empty the stack.
    std::vector<State> stack{State{}};
    int skip = 0;            // characters still to skip after a \u character
    bool groupStart = false; // no token seen yet in the group just opened
    for (int i = 0; i < int(m_tokens.size()); ++i) {
        const Token& t = m_tokens[size_t(i)];
        const Piece whole{i, -1};
        if (t.kind == Kind::Ignored) continue;
        if (t.kind == Kind::Open || t.kind == Kind::Close) {
            // A group boundary ends any fallback still pending.
            skip = 0;
            if (t.kind == Kind::Open) {
                stack.push_back(stack.back());
                groupStart = true;
            } else if (stack.size() > 1) {
                stack.pop_back();
            }
            Event e{t.kind == Kind::Open ? Event::Open : Event::Close, {}, {}, 0, false, false};
            visit(e, whole);
            continue;
        }
        // Only the first token after an opening brace can mark a destination. Line-break tokens do
        // not use up that place, because they are passed over before this point.
        const bool first = groupStart;
        groupStart = false;
        State& state = stack.back();
        if (t.kind == Kind::Binary) continue;
        if (t.kind == Kind::Symbol && t.raw == "\\*" && first) {
            state.hidden = true;
            continue;
        }
        if (t.kind == Kind::Word && first && isHiddenDestination(wordName(t.raw))) state.hidden = true;
        // Apart from its braces, a hidden group produces no events, and the groups nested in it
        // inherit the hidden flag.
        if (state.hidden) continue;

        if (t.kind == Kind::Text) {
            for (int k = 0; k < t.raw.size(); ++k) {
                if (skip > 0) {
                    --skip;
                    skipped({i, k});
                    continue;
                }
                Event e{Event::Char, fromCp1252(uchar(t.raw[k])), {}, 0, false, false};
                visit(e, {i, k});
            }
            continue;
        }
        if (skip > 0) {
            --skip;
            skipped(whole);
            continue;
        }
        // \'hh is read through Windows-1252, the escaped backslash and braces stand for
        // themselves, \~ is a non-breaking space and \_ a non-breaking hyphen. A backslash before
        // a line break ends a paragraph. Any other symbol gives nothing.
        if (t.kind == Kind::Symbol) {
            const char s = t.raw[1];
            std::optional<QChar> ch;
            bool paragraph = false;
            if (s == '\'' && t.raw.size() == 4 && isHex(t.raw[2]) && isHex(t.raw[3]))
                ch = fromCp1252(uchar(t.raw.mid(2, 2).toInt(nullptr, 16)));
            else if (s == '\\' || s == '{' || s == '}')
                ch = QChar::fromLatin1(s);
            else if (s == '~')
                ch = QChar(0x00A0);
            else if (s == '_')
                ch = QChar(0x2011);
            else if (s == '\r' || s == '\n')
                ch = QChar(u'\n'), paragraph = true;
            if (ch) visit(Event{Event::Char, *ch, {}, 0, false, paragraph}, whole);
            continue;
        }
        // A control word.
        const QByteArrayView name = wordName(t.raw);
        const std::optional<int> param = wordParam(t.raw);
        if (name == "uc") {
            state.uc = std::max(0, param.value_or(1));
            continue;
        }
        if (name == "u" && param) {
            const int v = *param < 0 ? *param + 65536 : *param;
            visit(Event{Event::Char, QChar(char16_t(v & 0xFFFF)), {}, 0, false, false}, whole);
            skip = state.uc;
            continue;
        }
        if (const std::optional<QChar> ch = wordChar(name)) {
            visit(Event{Event::Char, *ch, name, 0, false, endsParagraph(name)}, whole);
            continue;
        }
        // Every other control word is passed on with its number, or with 0 and false when it has
        // none.
        visit(Event{Event::Word, {}, name, param.value_or(0), param.has_value(), false}, whole);
    }
}

void RtfDocument::walk(const std::function<void(const Event&)>& visit) const {
    interpret([&](const Event& e, const Piece&) { visit(e); }, [](const Piece&) {});
}

void RtfDocument::index() {
    m_plain.clear();
    m_units.clear();
    interpret(
        [this](const Event& e, const Piece& at) {
            if (e.type != Event::Char) return;
            m_plain.append(e.ch);
            m_units.push_back(Unit{at, {}, e.paragraphEnd});
        },
        [this](const Piece& p) {
            if (!m_units.empty()) m_units.back().fallback.push_back(p);
        });
}

// CRLF and a lone CR both become one line feed. Other control characters below 32, except the tab,
// and DEL are dropped.
QString RtfDocument::escapedPlain(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += u'\n';
        } else if (c == u'\t' || (c.unicode() >= 32 && c.unicode() != 127)) {
            out += c;
        }
    }
    return out;
}

// The number of the first \ansicpg word among the tokens, or 0 when there is none.
int RtfDocument::codePage() const {
    for (const Token& t : m_tokens)
        if (t.kind == Kind::Word && wordName(t.raw) == "ansicpg")
            if (const std::optional<int> n = wordParam(t.raw)) return *n;
    return 0;
}

QByteArray RtfDocument::escape(const QString& text, int codePage) {
    QByteArray out;
    for (QChar c : escapedPlain(text)) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            out += "\\par ";
        else if (u == u'\t')
            out += "\\tab ";
        else if (u == u'\\' || u == u'{' || u == u'}')
            out += '\\', out += char(u);
        else if (u > 127 && codePage == 1252 && cp1252::canEncode(QString(c)))
            // As the document's own characters are written: readers that drop the character
            // after a \u (the fallback they should skip) read these whole.
            out += "\\'" + cp1252::encode(QString(c)).toHex();
        else if (u > 127)
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        else
            out += char(u);
    }
    return out;
}

// Replaces `length` plain characters from `start` with `text`, and returns how many plain
// characters went in, as escapedPlain counts them. A start outside the text changes nothing and
// returns 0; a length past the end is cut to the end.
int RtfDocument::replace(int start, int length, const QString& text) {
    if (start < 0 || length < 0 || start >= int(m_units.size())) return 0;
    length = std::min(length, int(m_units.size()) - start);

    // What goes: whole tokens, and single bytes of text tokens.
    std::vector<bool> dropToken(m_tokens.size(), false);
    std::map<int, std::vector<bool>> dropBytes;
    // A whole-token piece drops its token. A byte piece marks its byte in a mask for that token,
    // sized to the token on first use.
    auto drop = [&](const Piece& p) {
        if (p.offset < 0) {
            dropToken[size_t(p.token)] = true;
            return;
        }
        auto& mask = dropBytes[p.token];
        if (mask.empty()) mask.assign(size_t(m_tokens[size_t(p.token)].raw.size()), false);
        mask[size_t(p.offset)] = true;
    };
    for (int u = start; u < start + length; ++u) {
        drop(m_units[size_t(u)].at);
        for (const Piece& p : m_units[size_t(u)].fallback)
            drop(p);
    }

    // What comes: the escaped text, as a group that sets one skipped character per \u when
    // the text around says otherwise.
    int uc = 1;
    {
        std::vector<int> ucs{1};
        const int upTo = m_units[size_t(start)].at.token;
        for (int i = 0; i < upTo; ++i) {
            const Token& t = m_tokens[size_t(i)];
            if (t.kind == Kind::Open) ucs.push_back(ucs.back());
            if (t.kind == Kind::Close && ucs.size() > 1) ucs.pop_back();
            if (t.kind == Kind::Word && wordName(t.raw) == "uc") ucs.back() = wordParam(t.raw).value_or(1);
        }
        uc = ucs.back();
    }
    QByteArray inserted = escape(text, codePage());
    if (uc != 1 && inserted.contains("\\u")) inserted = "{\\uc1 " + inserted + '}';
    std::vector<Token> insertedTokens = tokenize(inserted).value_or(std::vector<Token>{});

    struct Out {
        Token token;
        int origin;    // index in the old token list; -1 for new tokens
        bool cutFront; // bytes went from its front
    };
    std::vector<Out> out;
    auto push = [&](Out o) {
        // Empty text pieces left behind by a cut are not kept.
        if (o.token.kind == Kind::Text && o.token.raw.isEmpty()) return;
        if (!out.empty()) {
            Out& prev = out.back();
            // Only tokens that did not stand together before, or a text whose front was cut, can
            // form a new pair that needs checking.
            const bool newNeighbours =
                o.origin < 0 || prev.origin < 0 || o.origin != prev.origin + 1 || o.cutFront;
            // A control word without its blank would run into the text now after it.
            if (newNeighbours && prev.token.kind == Kind::Word && !prev.token.raw.endsWith(' ') &&
                o.token.kind == Kind::Text) {
                const char c = o.token.raw[0];
                // "\b" now followed by "1 x" would read as "\b1". The added blank keeps it as "\b
                // " followed by the text "1 x". Letters, digits, '-' and a blank would all run
                // into the word.
                if (isLetter(c) || isDigit(c) || c == ' ' || c == '-') prev.token.raw += ' ';
            }
        }
        out.push_back(std::move(o));
    };
    // Collects the kept bytes of token i in [from, to). `cut` is set when dropped bytes come
    // before the first kept byte.
    auto kept = [&](int i, qsizetype from, qsizetype to, bool& cut) {
        const Token& t = m_tokens[size_t(i)];
        const auto it = dropBytes.find(i);
        QByteArray raw;
        cut = false;
        for (qsizetype k = from; k < to; ++k) {
            if (it != dropBytes.end() && it->second[size_t(k)]) {
                if (raw.isEmpty()) cut = true;
                continue;
            }
            raw += t.raw[k];
        }
        return raw;
    };

    const Piece at = m_units[size_t(start)].at;
    for (int i = 0; i < int(m_tokens.size()); ++i) {
        const Token& t = m_tokens[size_t(i)];
        // The insertion goes at the first replaced character. Inside a text token it goes between
        // the kept front and back; otherwise it goes before the whole token, which stays unless it
        // was replaced itself.
        if (i == at.token) {
            bool cut = false;
            if (at.offset >= 0) {
                const QByteArray front = kept(i, 0, at.offset, cut);
                push({{Kind::Text, front}, i, cut});
            }
            for (Token& n : insertedTokens)
                push({n, -1, false});
            if (at.offset >= 0) {
                const QByteArray back = kept(i, at.offset, t.raw.size(), cut);
                // The back part is marked as cut at the front, because inserted tokens now stand
                // before it.
                push({{Kind::Text, back}, i, true});
            } else if (!dropToken[size_t(i)]) {
                push({t, i, false});
            }
            continue;
        }
        if (dropToken[size_t(i)]) continue;
        if (t.kind == Kind::Text && dropBytes.count(i)) {
            bool cut = false;
            const QByteArray rest = kept(i, 0, t.raw.size(), cut);
            push({{Kind::Text, rest}, i, cut});
            continue;
        }
        push({t, i, false});
    }

    m_tokens.clear();
    for (Out& o : out)
        m_tokens.push_back(std::move(o.token));
    // The rebuilt list is indexed again, so the unit numbers after `start` shift by the change in
    // length.
    index();
    return int(escapedPlain(text).size());
}

// Gives each paragraph from plain character `from` onward the left and right measures. They are
// written as \li and \ri before each later paragraph end, and after each \pard that follows the
// last paragraph end before `from`.
void RtfDocument::setParagraphIndents(int from, int left, int right) {
    std::vector<bool> before(m_tokens.size() + 1, false);
    bool any = false;
    for (int u = std::max(0, from); u < int(m_units.size()); ++u) {
        if (!m_units[size_t(u)].paragraphEnd) continue;
        before[size_t(m_units[size_t(u)].at.token)] = true;
        any = true;
    }
    // The last paragraph, when text follows the last paragraph end, ends with the document.
    if (!m_units.empty() && int(m_units.size()) > from && !m_units.back().paragraphEnd) {
        for (int i = int(m_tokens.size()) - 1; i >= 0; --i)
            if (m_tokens[size_t(i)].kind == Kind::Close) {
                before[size_t(i)] = true;
                any = true;
                break;
            }
    }
    // A \pard starts its paragraph at no indent: the measures follow it, so that paragraphs
    // an inserted line break starts inside it have them too.
    int cutoff = -1;
    // `cutoff` is the token of the last paragraph end before `from`; a \pard at or before it
    // belongs to an earlier paragraph and is left alone.
    for (int u = 0; u < std::min(from, int(m_units.size())); ++u)
        if (m_units[size_t(u)].paragraphEnd) cutoff = m_units[size_t(u)].at.token;
    std::vector<bool> after(m_tokens.size(), false);
    interpret(
        [&](const Event& e, const Piece& at) {
            if (e.type == Event::Word && e.name == "pard" && at.token > cutoff) {
                after[size_t(at.token)] = true;
                any = true;
            }
        },
        [](const Piece&) {});
    // Nothing is rewritten when no place was found.
    if (!any) return;
    // A left of 720 and a right of 0 give "\li720" and "\ri0".
    const QByteArray li = "\\li" + QByteArray::number(left);
    const QByteArray ri = "\\ri" + QByteArray::number(right);
    std::vector<Token> out;
    for (int i = 0; i < int(m_tokens.size()); ++i) {
        if (before[size_t(i)]) {
            out.push_back({Kind::Word, li});
            out.push_back({Kind::Word, ri});
        }
        out.push_back(m_tokens[size_t(i)]);
        if (after[size_t(i)]) {
            // The blank that ended \pard now ends the measures.
            const bool blank = out.back().raw.endsWith(' ');
            if (blank) out.back().raw.chop(1);
            out.push_back({Kind::Word, li});
            out.push_back({Kind::Word, blank ? ri + ' ' : ri});
        }
    }
    m_tokens = std::move(out);
    // Indexed again because the inserted words shift every later token index.
    index();
}
