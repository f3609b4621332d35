// The rich-text document: plain text, replacement and escaping, and the contract rules
// that fill it.
#include "TestData.h"

#include "customers/Contract.h"
#include "customers/RtfDocument.h"
#include "customers/RtfView.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {
// Parses the bytes or stops the whole run with qFatal, printing the input, so every caller can
// take a well-formed document for granted; the document is returned out of the optional by value,
// so each caller changes only its own.
RtfDocument parsed(const QByteArray& bytes) {
    std::optional<RtfDocument> doc = RtfDocument::parse(bytes);
    if (!doc) qFatal("not rich text: %s", bytes.constData());
    return *doc;
}

// Fixed contract values that the fill rows compare against; the addresses use CR LF between lines,
// which the "blocks keep their line breaks" row expects to come out as \par.
contract::Terms sampleTerms() {
    contract::Terms t;
    t.contractorName = "Velvet Lawns";
    t.customerName = "Ann Smith";
    t.creationDate = "1/31/2024";
    t.terms = "1 Year";
    t.commencing = "2/1/2024";
    t.terminations = "2/1/2025";
    t.frequency = "Monthly";
    t.cost = "$45.00";
    t.renews = "automatically Renew";
    t.contractorAddress = "Velvet Lawns\r\n1 Main St\r\nSpringfield, IL 62704";
    t.customerAddress = "Ann Smith\r\n2 Oak Ave\r\nSpringfield, IL 62704";
    return t;
}

// Every group that opens closes, and never more.
bool balanced(const QByteArray& rtf) {
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{') ++depth;
        // A close with nothing open fails at once rather than being offset by a later open.
        if (rtf[i] == '}' && --depth < 0) return false;
    }
    return depth == 0;
}
} // namespace

// Data-driven QtTest slots: each X_data slot builds rows whose columns the matching X slot reads
// with QFETCH.
class TestRtf : public QObject {
    Q_OBJECT
  private slots:
    void plainText_data();
    void plainText();
    void refused_data();
    void refused();
    void replace_data();
    void replace();
    void roundTrip();
    void anySpanReadsBackAsReplaced();
    void indents_data();
    void indents();
    void fill_data();
    void fill();
    void view();
    void shippedTemplate();
    void terminationDates_data();
    void terminationDates();
    void blocks_data();
    void blocks();
    void texts();
    void customerNames_data();
    void customerNames();
};

void TestRtf::plainText_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("plain");
    // Destinations such as the font and colour tables, style sheet, info, \* groups, pictures and
    // headers add no text; \par becomes a newline.
    QTest::newRow("tables, style sheet, info, picture, ignorable groups left out")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
                      "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}{\\*\\generator g;}"
                      "{\\pict\\wmetafile8 0a0b}{\\header HEAD\\par}Hi\\par There}")
        << QString("Hi\nThere");
    // With no \ansicpg declared, \'hh is read as Windows-1252, so \'93 and \'94 give curly quotes;
    // raw CR LF in the source adds nothing while \tab gives a tab.
    QTest::newRow("hex as Windows-1252, braces, backslash, tab, line ends ignored")
        << QByteArray("{\\rtf1 caf\\'e9 \\'93q\\'94 \\{x\\} a\\\\b\r\n\\tab c}")
        << QString::fromUtf16(u"café \u201Cq\u201D {x} a\\b\tc");
    QTest::newRow("unicode skips uc characters, uc is scoped by groups")
        << QByteArray("{\\rtf1 \\u937?a{\\uc2\\u937xyb}\\u-3?c\\u233\\'e9d}")
        << QString::fromUtf16(u"\u03A9a\u03A9b\uFFFDc\u00E9d");
    // A blank after a control word is its delimiter and is dropped; in "\fs24-C" the "-" after the
    // number ends the word and is text.
    QTest::newRow("control word delimiters")
        << QByteArray("{\\rtf1\\b0 A\\b B\\fs24-C\\par\\par D}") << QString("AB-C\n\nD");
    // After \bin3 and its blank, the three bytes "{}\" are data, so neither brace nor the
    // backslash is read as syntax and only "AB" remains.
    QTest::newRow("binary data is no text") << QByteArray("{\\rtf1 A\\bin3 {}\\B}") << QString("AB");
}

void TestRtf::plainText() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, plain);
    QCOMPARE(parsed(rtf).plainText(), plain);
}

// Each row must make parse return no document. The roundTrip row shows a trailing CR LF after the
// outer group is accepted, while any other text or a lone backslash there is not.
void TestRtf::refused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain text") << QByteArray("Service Agreement\r\n");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("group left open") << QByteArray("{\\rtf1 abc{\\b x}");
    QTest::newRow("closes too often") << QByteArray("{\\rtf1 abc}}");
    QTest::newRow("text after the end") << QByteArray("{\\rtf1 abc} more");
    QTest::newRow("cut-off backslash") << QByteArray("{\\rtf1 abc}\\");
    QTest::newRow("not rtf group") << QByteArray("{\\html abc}");
}

void TestRtf::refused() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!RtfDocument::parse(bytes));
}

void TestRtf::replace_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QByteArray>("expected");
    // The span starts in top-level text and ends inside the bold group; the whole replacement goes
    // where the first character was, and the emptied group stays as "{\b }".
    QTest::newRow("word split across groups keeps the first character's formatting")
        << QByteArray("{\\rtf1 Dear CONTRACTOR{\\b NAME}, hi}") << "CONTRACTORNAME"
        << "Acme" << QByteArray("{\\rtf1 Dear Acme{\\b }, hi}");
    QTest::newRow("inside a bold group") << QByteArray("{\\rtf1 {\\b\\fs28 COST}.}") << "COST"
                                         << "$45.00" << QByteArray("{\\rtf1 {\\b\\fs28 $45.00}.}");
    // The replacement's backslash is doubled and each brace gets a backslash in front.
    QTest::newRow("backslash and braces escaped") << QByteArray("{\\rtf1 X}") << "X"
                                                  << "a\\b {c}" << QByteArray("{\\rtf1 a\\\\b \\{c\\}}");
    QTest::newRow("accented and Greek as unicode")
        << QByteArray("{\\rtf1 X!}") << "X" << u"Zoë Ω"_qs << QByteArray("{\\rtf1 Zo\\u235? \\u937?!}");
    // A character the declared code page holds is written as the document writes its own.
    QTest::newRow("accented in the declared Windows-1252")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252 X!}") << "X" << u"Été € Ω"_qs
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252 \\'c9t\\'e9 \\'80 \\u937?!}");
    QTest::newRow("another declared code page as unicode")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 X!}") << "X" << u"Été"_qs
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\u201?t\\u233?!}");
    QTest::newRow("above 32767 as negative")
        << QByteArray("{\\rtf1 X}") << "X" << u"\uFFFD"_qs << QByteArray("{\\rtf1 \\u-3?}");
    // CR LF and a lone LF each become \par, the tab becomes \tab and BEL is dropped. The literal
    // is split after \x07 so that "d" is not taken as another hex digit of that escape.
    QTest::newRow("line breaks and tab; other control characters dropped")
        << QByteArray("{\\rtf1 X}") << "X"
        << "a\r\nb\tc\x07"
           "d\ne"
        << QByteArray("{\\rtf1 a\\par b\\tab cd\\par e}");
    // RTF syntax in a name is escaped, so it cannot close the group or change the font size.
    QTest::newRow("hostile name stays text")
        << QByteArray("{\\rtf1 Dear NAME.}") << "NAME"
        << "Smith }{\\fs96 X" << QByteArray("{\\rtf1 Dear Smith \\}\\{\\\\fs96 X.}");
    // The span starts at a \'e9 escape; the escape goes with the characters it stands for.
    QTest::newRow("first character a hex escape")
        << QByteArray("{\\rtf1 a\\'e9t\\'e9 b}") << u"été"_qs << "ok" << QByteArray("{\\rtf1 aok b}");
    QTest::newRow("unicode character goes with its fallback")
        << QByteArray("{\\rtf1 caf\\u233?s ok}") << u"cafés"_qs << "bar" << QByteArray("{\\rtf1 bar ok}");
    // Removing \'41 and "B" leaves the new text right after \b, so the blank delimiter is written
    // again: "\b x". With an empty replacement it is still needed, because "\bC" would read as one
    // control word.
    QTest::newRow("control word gets its blank back") << QByteArray("{\\rtf1{\\b\\'41BC}}") << "AB"
                                                      << "x" << QByteArray("{\\rtf1{\\b xC}}");
    QTest::newRow("control word gets its blank back, empty replacement")
        << QByteArray("{\\rtf1{\\b\\'41BC}}") << "AB"
        << "" << QByteArray("{\\rtf1{\\b C}}");
    // The \par inside the span is removed; its newline counts as one character of the find text.
    QTest::newRow("paragraph end inside the span goes") << QByteArray("{\\rtf1 AB\\par CD}") << "B\nC"
                                                        << "-" << QByteArray("{\\rtf1 A-D}");
    QTest::newRow("unicode where no fallback is skipped")
        << QByteArray("{\\rtf1\\uc0 X}") << "X" << u"é"_qs << QByteArray("{\\rtf1\\uc0 {\\uc1 \\u233?}}");
}

// Replaces the first occurrence of find in the plain text, then checks the bytes and their
// balance. It also checks that the returned count equals the plain-text length of the escaped
// replacement, which can be shorter than the raw text once CR LF is joined and control characters
// go.
void TestRtf::replace() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(QByteArray, expected);
    RtfDocument doc = parsed(rtf);
    const qsizetype at = doc.plainText().indexOf(find);
    QVERIFY(at >= 0);
    const int inserted = doc.replace(int(at), int(find.size()), replacement);
    QCOMPARE(doc.toRtf(), expected);
    QVERIFY(balanced(doc.toRtf()));
    QCOMPARE(inserted, RtfDocument::escapedPlain(replacement).size());
    // What was written reads back as the replaced text.
    QString plain = parsed(rtf).plainText();
    plain.replace(at, find.size(), RtfDocument::escapedPlain(replacement));
    QCOMPARE(parsed(doc.toRtf()).plainText(), plain);
}

void TestRtf::roundTrip() {
    const QByteArray rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n{\\*\\generator x;}"
        "\\pard\\li720\\fi-360\\b Head\\b0\\par\r\n{\\pict\\bin2 }{}\\'e9\\u937?\\~\\-}\r\n";
    QCOMPARE(parsed(rtf).toRtf(), rtf);
}

// Any span of any of these documents, replaced by any of these texts, reads back as the
// plain text with that span replaced.
void TestRtf::anySpanReadsBackAsReplaced() {
    QFile f(QStringLiteral(TEMPLATE_FILE));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> documents{
        f.readAll(),
        "{\\rtf1\\uc2 a\\u937xy{\\b\\'41BC\\tab}\\'e9-9\\fs20\\'41 z\\u-3??\\par{\\*\\x y}q\\~r\\line s}",
        "{\\rtf1\\b\\'411\\b0 2{\\i\\u233?3}\\ul-\\ulnone\\uc0\\u937 4 5}"};
    // The texts cover an empty string, digits and "-" that could join a preceding control word's
    // number, a leading blank that could be taken as a delimiter, characters needing escapes, a
    // character outside the BMP and control characters.
    const QStringList texts{"",
                            "x",
                            "9",
                            " lead",
                            "-5",
                            "a\\b {c}",
                            QString::fromUtf16(u"\u00e9\u03a9\U0001F600"),
                            "l1\r\nl2\tt\x01"};
    // A fixed seed makes any failing span repeat on every run.
    QRandomGenerator random(7);
    for (const QByteArray& bytes : documents) {
        const RtfDocument original = parsed(bytes);
        const QString plain = original.plainText();
        for (int n = 0; n < 300; ++n) {
            const int start = int(random.bounded(plain.size()));
            // The length runs from 0 up to the smaller of 12 and the characters left: with 20
            // characters and a start of 15 the bound is 6, so the length is 0 to 5.
            const int length = int(random.bounded(std::min<qsizetype>(12, plain.size() - start) + 1));
            const QString text = texts[random.bounded(texts.size())];
            // Each round starts from a fresh copy of the original, so replacements never pile up.
            RtfDocument doc = original;
            doc.replace(start, length, text);
            const QByteArray written = doc.toRtf();
            QVERIFY2(balanced(written), written.constData());
            QString expected = plain;
            expected.replace(start, length, RtfDocument::escapedPlain(text));
            QCOMPARE(parsed(written).plainText(), expected);
        }
    }
}

void TestRtf::indents_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QByteArray>("expected");
    // setParagraphIndents(1, 1440, 1080) puts \li1440\ri1080 before each \par and at the end of
    // the last paragraph, before the closing brace.
    QTest::newRow("every paragraph, the last one ending with the document")
        << QByteArray("{\\rtf1 Title\\par Body\\par End}")
        << QByteArray("{\\rtf1 Title\\li1440\\ri1080\\par Body\\li1440\\ri1080\\par End\\li1440\\ri1080}");
    // The \par sits at plain-text offset 0, before the second character, so nothing is added
    // there.
    QTest::newRow("an empty first paragraph is left")
        << QByteArray("{\\rtf1\\par X}") << QByteArray("{\\rtf1\\par X\\li1440\\ri1080}");
    // After a \pard the words go right after it, and its blank stays in front of the text:
    // "\pard\li1440\ri1080 A".
    QTest::newRow("after each paragraph reset, keeping its blank")
        << QByteArray("{\\rtf1\\pard A\\par\\pard\\qc B\\par}")
        << QByteArray("{\\rtf1\\pard\\li1440\\ri1080 A\\li1440\\ri1080\\par\\pard\\li1440\\ri1080\\qc B"
                      "\\li1440\\ri1080\\par}");
    // The \pard inside the style sheet is left alone, as are the \pard and \par at offset 0; only
    // the \pard before "X" gets the words.
    QTest::newRow("not in destinations, not before the second character")
        << QByteArray("{\\rtf1{\\stylesheet{\\pard Normal;}}\\pard\\par\\pard X}")
        << QByteArray(
               "{\\rtf1{\\stylesheet{\\pard Normal;}}\\pard\\par\\pard\\li1440\\ri1080 X\\li1440\\ri1080}");
    // A \par inside a group gets its words inside that group; the trailing CR LF stays after the
    // last one.
    QTest::newRow("paragraph ends in groups") << QByteArray("{\\rtf1{\\b Head\\par}Text\\par\r\n}")
                                              << QByteArray("{\\rtf1{\\b Head\\li1440\\ri1080\\par}"
                                                            "Text\\li1440\\ri1080\\par\r\n}");
}

void TestRtf::indents() {
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArray, expected);
    RtfDocument doc = parsed(rtf);
    doc.setParagraphIndents(1, 1440, 1080);
    QCOMPARE(doc.toRtf(), expected);
}

void TestRtf::fill_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("contractor");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QByteArray>("expected");
    // Words are found as substrings: "COSTS" becomes "$45.00S".
    QTest::newRow("COST twice and COSTS once")
        << QByteArray("{\\rtf1 COST, COST; COSTS}") << "Velvet Lawns"
        << "Ann Smith" << QByteArray("{\\rtf1 $45.00, $45.00; $45.00S}");
    // The contractor name goes in first, and "TERMS" inside it is then replaced as a word of its
    // own.
    QTest::newRow("business name holding TERMS") << QByteArray("{\\rtf1 CONTRACTORNAME}") << "TERMS Lawns"
                                                 << "Ann Smith" << QByteArray("{\\rtf1 1 Year Lawns}");
    // A customer named as its own placeholder leaves the document unchanged, with both copies of
    // the word still there.
    QTest::newRow("a name holding its own word")
        << QByteArray("{\\rtf1 UNDERSIGNEDCUSTOMER and UNDERSIGNEDCUSTOMER}") << "Velvet Lawns"
        << "UNDERSIGNEDCUSTOMER" << QByteArray("{\\rtf1 UNDERSIGNEDCUSTOMER and UNDERSIGNEDCUSTOMER}");
    // The same holds for the customer: "COST Ltd" ends up as "$45.00 Ltd".
    QTest::newRow("a name a later word finds") << QByteArray("{\\rtf1 UNDERSIGNEDCUSTOMER}") << "V"
                                               << "COST Ltd" << QByteArray("{\\rtf1 $45.00 Ltd}");
    // Only the first mark gets the service line, keeping its bold group; the second stays as it
    // is.
    QTest::newRow("service line at the first mark only")
        << QByteArray(
               "{\\rtf1 {\\b (Insert Services and Prices Here)}\\par (Insert Services and Prices Here)}")
        << "V"
        << "A" << QByteArray("{\\rtf1 {\\b Mowing - $45.00}\\par (Insert Services and Prices Here)}");
    QTest::newRow("no mark: the words still go")
        << QByteArray("{\\rtf1 FREQUENCY, RENEWS, COMMENCING to TERMINATIONS from CREATIONDATE}") << "V"
        << "A" << QByteArray("{\\rtf1 Monthly, automatically Renew, 2/1/2024 to 2/1/2025 from 1/31/2024}");
    // CR LF in an address block becomes \par.
    QTest::newRow("blocks keep their line breaks")
        << QByteArray("{\\rtf1 CUSTOMERADDRESS\\par}") << "V"
        << "A" << QByteArray("{\\rtf1 Ann Smith\\par 2 Oak Ave\\par Springfield, IL 62704\\par}");
}

void TestRtf::fill() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, contractor);
    QFETCH(QString, customer);
    QFETCH(QByteArray, expected);
    contract::Terms t = sampleTerms();
    t.contractorName = contractor;
    t.customerName = customer;
    RtfDocument doc = parsed(rtf);
    contract::fill(doc, "Mowing - $45.00", t);
    QCOMPARE(doc.toRtf(), expected);
}

void TestRtf::view() {
    const RtfDocument doc = parsed("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\b\\fs32 Head\\par"
                                   "\\pard\\li1440\\ri1080\\plain Body {\\i it}\\tab x\\line y\\par Last}");
    QTextDocument view;
    renderRtf(doc, view);
    // In raw text \par shows as U+2029 and \line as U+2028.
    QCOMPARE(view.toRawText(), QString::fromUtf16(u"Head\u2029Body it\tx\u2028y\u2029Last"));
    const QTextBlock head = view.begin();
    QCOMPARE(head.blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(head.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    // \fs32 is in half points, so the size is 16.
    QCOMPARE(head.begin().fragment().charFormat().fontPointSize(), 16.0);
    const QTextBlock body = head.next();
    // \li1440 is 1440 twips, one inch, read here as 96; \ri1080 gives 72.
    QCOMPARE(body.blockFormat().leftMargin(), 96.0);
    QCOMPARE(body.blockFormat().rightMargin(), 72.0);
    // The second \pard clears the centring set by \qc, so the body aligns left.
    QVERIFY(body.blockFormat().alignment() & Qt::AlignLeft);
    bool italic = false;
    for (auto it = body.begin(); !it.atEnd(); ++it)
        if (it.fragment().text() == "it") italic = it.fragment().charFormat().fontItalic();
    QVERIFY(italic);
    // No \pard comes before "Last", so it keeps the body's left indent.
    QCOMPARE(view.lastBlock().blockFormat().leftMargin(), 96.0);
}

void TestRtf::shippedTemplate() {
    QFile f(QStringLiteral(TEMPLATE_FILE));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const std::optional<RtfDocument> doc = RtfDocument::parse(bytes);
    QVERIFY(doc);
    QCOMPARE(doc->toRtf(), bytes);
    const QString plain = doc->plainText();
    // The template must hold the mark exactly once and "COST" twice.
    QCOMPARE(plain.count(contract::kMark), 1);
    QCOMPARE(plain.count("COST"), 2);
    // The Terms are empty; only the placeholder words are used, not their values.
    const auto words = contract::placeholders({});
    for (const auto& [word, unused] : words)
        QVERIFY2(plain.contains(word), qPrintable(word));
    // No run of capitals holds a word except the word itself: a replacement would cut into it.
    const QRegularExpression capitals("[A-Z]{2,}");
    for (auto it = capitals.globalMatch(plain); it.hasNext();) {
        const QString run = it.next().captured();
        for (const auto& [word, unused] : words)
            QVERIFY2(!run.contains(word) || run == word, qPrintable(run));
    }
    // The template must have a bold word with a blank delimiter and at least one non-ASCII
    // character, so the random replacements meet both.
    QVERIFY(bytes.contains("\\b "));
    QVERIFY(std::any_of(plain.begin(), plain.end(), [](QChar c) { return c.unicode() > 127; }));
}

void TestRtf::terminationDates_data() {
    QTest::addColumn<QDate>("commencing");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("expected");
    // Adding months or years keeps the day where the month has it and otherwise takes the month's
    // last day: 31 Aug 2024 + 6 months gives 28 Feb 2025, and 29 Feb 2024 + 1 year gives 28 Feb
    // 2025. Dates are written M/D/YYYY without leading zeros.
    QTest::newRow("31 Aug + 6 Months") << QDate(2024, 8, 31) << "6 Months"
                                       << "2/28/2025";
    QTest::newRow("31 Jan + 1 Month, leap year") << QDate(2024, 1, 31) << "1 Month"
                                                 << "2/29/2024";
    QTest::newRow("30 Nov + 3 Months") << QDate(2023, 11, 30) << "3 Months"
                                       << "2/29/2024";
    QTest::newRow("29 Feb + 1 Year") << QDate(2024, 2, 29) << "1 Year"
                                     << "2/28/2025";
    // Any other duration, including "1 year" in lower case, gives a line of 21 underscores in
    // place of a date.
    QTest::newRow("typed 2 Years") << QDate(2024, 2, 1) << "2 Years" << QString(21, '_');
    QTest::newRow("typed, differs in case") << QDate(2024, 2, 1) << "1 year" << QString(21, '_');
}

void TestRtf::terminationDates() {
    QFETCH(QDate, commencing);
    QFETCH(QString, duration);
    QFETCH(QString, expected);
    QCOMPARE(contract::terminationText(commencing, contract::durationIndex(duration)), expected);
}

void TestRtf::blocks_data() {
    QTest::addColumn<bool>("usa");
    QTest::addColumn<QString>("address2");
    QTest::addColumn<QString>("expected");
    QTest::newRow("USA, no line 2") << true << ""
                                    << "Ann Smith\r\n2 Oak Ave\r\nSpringfield, IL 62704";
    QTest::newRow("USA, line 2") << true << "Apt 4"
                                 << "Ann Smith\r\n2 Oak Ave\r\nApt 4\r\nSpringfield, IL 62704";
    QTest::newRow("international, no line 2") << false << ""
                                              << "Ann Smith\r\n2 Oak Ave\r\nLeeds\r\nLS1 4AP";
    QTest::newRow("international, line 2") << false << "Flat 4"
                                           << "Ann Smith\r\n2 Oak Ave\r\nFlat 4\r\nLeeds\r\nLS1 4AP";
}

void TestRtf::blocks() {
    QFETCH(bool, usa);
    QFETCH(QString, address2);
    QFETCH(QString, expected);
    CustomerRecord c;
    // The trailing blanks of the account name do not reach the block.
    c.AcctName = "Ann Smith    ";
    c.Address1 = "2 Oak Ave";
    c.Address2 = address2;
    // Both Zip and Address4 hold the postcode, so either can supply the last line. In the USA
    // rows, city, state and ZIP share one line; in the other rows, city and postcode come on lines
    // of their own.
    if (usa) {
        c.City = "Springfield";
        c.State = "IL";
        c.Zip = "62704";
        c.Address4 = "62704";
    } else {
        c.City = "Leeds";
        c.Zip = "LS1 4AP";
        c.Address4 = "LS1 4AP";
    }
    QCOMPARE(contract::customerBlock(c, usa), expected);
    // The contractor block has the same shape as a USA customer block, with the second address
    // line only when it is not empty.
    QCOMPARE(contract::contractorBlock("Velvet Lawns", "1 Main St", address2, "Springfield", "IL", "62704"),
             address2.isEmpty() ? QString("Velvet Lawns\r\n1 Main St\r\nSpringfield, IL 62704")
                                : "Velvet Lawns\r\n1 Main St\r\n" + address2 + "\r\nSpringfield, IL 62704");
}

void TestRtf::texts() {
    // The account number is trimmed before it goes into the file name.
    QCOMPARE(contract::fileName("  A-17 "), QString("/Templates/Contracts/Contract - A-17.rtf"));
    // The folder is named by the data folder's full path, however the data folder was given.
    for (const QString& folder : {QString("/srv/appts"), QString("/srv/appts/"), QString("/srv/x/../appts")})
        QCOMPARE(
            contract::createdMessage(" A-17 ", folder),
            QString(
                "The Contract has been Created\nYou can modify and Print it Using MicroSoft Word or "
                "WordPad\n"
                "It is named Contract - A-17.rtf and is Located in \n"
                "Directory /srv/appts/Templates/Contracts\n"
                "Do not create another Contract for this Customer\nuntil you have printed this Contract"));
    CustomerRecord individual;
    individual.FirstName = "Ann";
    individual.LastName = "Smith";
    // An individual with only first and last names gets them joined by one blank.
    QCOMPARE(contract::customerName(individual), QString("Ann Smith"));
}

// The name the contract gives the customer. The record holds 45 characters of the name but the
// name parts whole: an individual whose full name is longer is named by the parts.
void TestRtf::customerNames_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("parts"); // title, first name, initial, last name
    QTest::addColumn<QString>("stored");    // the account name as the record holds it
    QTest::addColumn<QString>("expected");
    // longName is 47 characters, so left(45) cuts off its last two.
    const QStringList longParts{"Ms", "Anastasia-Marie", "R", "Vandenberg-Oyelaran-Smith"};
    const QString longName = "Ms Anastasia-Marie R. Vandenberg-Oyelaran-Smith";
    // Cut after a blank, the stored name is one character shorter than the field.
    const QStringList blankParts{"Professor", "Bartholomew-Jon", "K", "Featherstonehau Wilkinson"};
    // blankName is 54 characters and its 45th is a blank; trimmed on reading, the stored name is
    // 44.
    const QString blankName = "Professor Bartholomew-Jon K. Featherstonehau Wilkinson";
    QTest::newRow("individual, cut") << "Individual" << longParts << longName.left(45) << longName;
    QTest::newRow("individual, cut at a blank")
        << "Individual" << blankParts << blankName.left(45) << blankName;
    QTest::newRow("individual, fits")
        << "Individual" << QStringList{"Mrs", "Ann", "K", "Lee"} << "Mrs Ann K. Lee"
        << "Mrs Ann K. Lee";
    // A stored name that is not the start of the parts' name is kept as it is.
    QTest::newRow("individual, stored name of its own")
        << "Individual" << longParts << "The Vandenberg Household"
        << "The Vandenberg Household";
    // A stored name of 40 characters is shorter than the cut, so it is taken to be whole.
    QTest::newRow("individual, stored name shorter than the cut")
        << "Individual" << longParts << longName.left(40) << longName.left(40);
    QTest::newRow("individual, no stored name") << "Individual" << longParts << "" << longName;
    // A business keeps its stored name even when it is cut and name parts are present.
    QTest::newRow("business, name parts left over")
        << "Business" << longParts << longName.left(45) << longName.left(45);
}

void TestRtf::customerNames() {
    QFETCH(QString, type);
    QFETCH(QStringList, parts);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    CustomerRecord c;
    c.AcctType = type;
    c.Title = parts[0];
    c.FirstName = parts[1];
    c.MI = parts[2];
    c.LastName = parts[3];
    c.AcctName = stored;
    c.Address1 = "2 Oak Ave";
    c.City = "Leeds";
    c.Address4 = "LS1 4AP";
    // As read back from the file: the fields filled with blanks to their widths.
    const CustomerRecord read = CustomerRecord::decode(c.encode());
    QCOMPARE(read.AcctName.trimmed(), stored.trimmed());
    QCOMPARE(contract::customerName(read), expected);
    // The customer block starts with the same name that customerName gives.
    QCOMPARE(contract::customerBlock(read, false), expected + "\r\n2 Oak Ave\r\nLeeds\r\nLS1 4AP");
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
