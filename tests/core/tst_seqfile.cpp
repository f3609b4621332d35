// The sequential reader's item conversions: whole numbers and stored dates read by hand must
// give what the C locale and the date format give.
#include "core/Cp1252.h"
#include "core/SeqFile.h"

#include <QtTest>

#include <cmath>

// Qt Test runs each slot as a test; a slot ending in _data runs first and fills the rows that its
// same-named test then runs once per row, reading each column with QFETCH.
class TestSeqFile : public QObject {
    Q_OBJECT
  private slots:
    void numberAsTheCLocaleReadsIt_data();
    void numberAsTheCLocaleReadsIt();
    void dateAsTheFormatReadsIt_data();
    void dateAsTheFormatReadsIt();
    void bytesReadsMatchTextReads();
    void typedReadsAsTheirText_data();
    void typedReadsAsTheirText();
    void lastItemCut_data();
    void lastItemCut();
};

void TestSeqFile::numberAsTheCLocaleReadsIt_data() {
    QTest::addColumn<QString>("item");
    // The rows cover signs, leading zeros, surrounding blanks, 15 to 20 digits, fractions,
    // exponents, broken forms, characters outside ASCII and a grouping comma; each row is named by
    // its own text.
    for (const char* item : {"0",
                             "7",
                             "-7",
                             "-0",
                             "007",
                             " 42 ",
                             "123456789012345",
                             "-999999999999999",
                             "1234567890123456",
                             "99999999999999999999",
                             "1.5",
                             "-1.5",
                             ".5",
                             "1e3",
                             "+7",
                             "-",
                             "--1",
                             "1-",
                             "12a",
                             "1 2",
                             "0x10",
                             "\u0661\u0662",
                             "\u00bd",
                             "1,000"})
        QTest::newRow(item) << QString::fromUtf8(item);
}

// The expectation is whatever the C locale makes of the trimmed item, so toNumber is checked
// against that reading rather than against fixed values: " 42 " becomes "42" and gives 42.0, and
// "-0" gives -0.0.
void TestSeqFile::numberAsTheCLocaleReadsIt() {
    QFETCH(QString, item);
    bool ok = false;
    const double expected = QLocale::c().toDouble(item.trimmed(), &ok);
    // toNumber gets the untrimmed item, so to agree on " 42 " it must skip the surrounding blanks
    // itself.
    const std::optional<double> got = seqitem::toNumber(item);
    // A value is expected only when the C locale read succeeds and gives a finite number; any
    // other case must give no value.
    QCOMPARE(got.has_value(), ok && std::isfinite(expected));
    if (got) {
        QCOMPARE(*got, expected);
        // -0.0 and 0.0 compare equal, so the sign bit is checked on its own: for "-0" both sides
        // must be negative zero.
        QCOMPARE(std::signbit(*got), std::signbit(expected));
    }
}

// An invalid QDate in the date column means no date is expected; a time after the date is ignored,
// the calendar must hold the day (2016-02-29 but not 2017-02-29), and "3/10/2017" reads month
// first.
void TestSeqFile::dateAsTheFormatReadsIt_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QDate>("date");
    QTest::newRow("stored") << "#2017-03-10#" << QDate(2017, 3, 10);
    QTest::newRow("no marks") << "2017-03-10" << QDate(2017, 3, 10);
    QTest::newRow("with a time") << "#2017-03-10 14:30:00#" << QDate(2017, 3, 10);
    QTest::newRow("leap day") << "#2016-02-29#" << QDate(2016, 2, 29);
    QTest::newRow("no leap day") << "#2017-02-29#" << QDate();
    QTest::newRow("month 13") << "#2017-13-01#" << QDate();
    QTest::newRow("day 0") << "#2017-01-00#" << QDate();
    QTest::newRow("year 0") << "#0000-01-01#" << QDate();
    QTest::newRow("short month") << "#2017-3-10#" << QDate();
    QTest::newRow("letter") << "#2017-0a-10#" << QDate();
    QTest::newRow("short date") << "3/10/2017" << QDate(2017, 3, 10);
    QTest::newRow("no date") << "soon" << QDate();
}

void TestSeqFile::dateAsTheFormatReadsIt() {
    QFETCH(QString, item);
    QFETCH(QDate, date);
    const std::optional<QDate> got = seqitem::toDate(item);
    // value_or maps a missing result to an invalid QDate, so the rows that expect no date compare
    // equal.
    QCOMPARE(got.value_or(QDate()), date);
    // What the date format itself makes of the stored form.
    QString t = item.trimmed();
    // The marks are stripped only when both ends carry one, as in "#2017-03-10#".
    if (t.startsWith(u'#') && t.endsWith(u'#')) t = t.mid(1, t.size() - 2);
    // left(10) keeps the "yyyy-MM-dd" part and drops a following time such as " 14:30:00";
    // "2017-3-10" fails here because MM needs two digits.
    const QDate formatted = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    // Whenever QDate's own format reading accepts the item, toDate must give the same day.
    if (formatted.isValid()) QCOMPARE(*got, formatted);
}

void TestSeqFile::bytesReadsMatchTextReads() {
    // A file of every item form, read as bytes: each read gives the bytes of the item or line
    // that the text read gives decoded, and counts its item and line the same way.
    const QByteArray file = "\"a, b\",  7  ,#TRUE#\r\n\"two\r\nlines\" tail,x\rplain, \"line\"\r\n"
                            "\"\x80uro\",\"open\r\n\x1a";
    // One read step: line picks a whole-line read over an item read, bytes is the expected raw
    // result, and lineNumber is where the byte reader must stand after the read.
    struct Step {
        bool line;
        const char* bytes; // nullptr: nothing left
        qint64 lineNumber;
    };
    const Step steps[] = {{false, "a, b", 1},    {false, "7", 1},
                          {false, "#TRUE#", 1},  {false, "two\r\nlines", 2},
                          {false, "x", 3},       {true, "plain, \"line\"", 4},
                          {false, "\x80uro", 5}, {false, "open\r\n\x1a", 5},
                          {false, nullptr, 5},   {true, nullptr, 5}};
    // Two readers over the same bytes advance in step, one through the byte reads and one through
    // the text reads.
    SeqReader bytes(file), texts(file);
    for (const Step& step : steps) {
        const std::optional<QByteArrayView> b = step.line ? bytes.lineBytes() : bytes.itemBytes();
        const std::optional<QString> t = step.line ? texts.line() : texts.item();
        QCOMPARE(b.has_value(), step.bytes != nullptr);
        QCOMPARE(t.has_value(), b.has_value());
        if (b) {
            QCOMPARE(b->toByteArray(), QByteArray(step.bytes));
            // The text read must equal the Windows-1252 decoding of the byte read, including the
            // item with a byte above 0x7F.
            QCOMPARE(*t, cp1252::decode(*b));
        }
        // Item counts are compared between the two readers, not against fixed numbers.
        QCOMPARE(bytes.itemNumber(), texts.itemNumber());
        QCOMPARE(bytes.lineNumber(), step.lineNumber);
    }
    QVERIFY(bytes.atEnd());
}

// Each row is the second item of a line, framed by the item before and after it.
void TestSeqFile::typedReadsAsTheirText_data() {
    QTest::addColumn<QByteArray>("file");
    for (const char* file :
         {"7\r\n", "-0\r\n", "\"12\"\r\n", "  42  ,", "1.6\r\n", "-2.5\r\n", "x\r\n", ",", "\"\"\r\n",
          "99999999999999999999\r\n", "#2017-03-10#\r\n", "\"#2017-03-10#\"\r\n", "\" #2017-03-10#\"\r\n",
          "#2017-02-30#\r\n", "#2017-03-10 14:00:00#\r\n", "3/10/2017\r\n", "#17-03-10#\r\n", "\r\n"})
        QTest::newRow(file) << QByteArray(file);
}

void TestSeqFile::typedReadsAsTheirText() {
    // A whole number and a date read straight from the bytes give what their text gives, and
    // note the same fault; the next item follows as before.
    QFETCH(QByteArray, file);
    // For "7\r\n" the bytes become "\"first\",7\r\n\"next\"\r\n"; for "  42  ," and "," the item
    // ends at a comma instead of a line end.
    const QByteArray bytes = "\"first\"," + file + "\"next\"\r\n";
    // A separate reader skips "first" and reads the second item as text, giving the reference for
    // the typed reads.
    const std::optional<QString> text = [&] {
        SeqReader r(bytes);
        r.item();
        return r.item();
    }();
    SeqReader numbers(bytes);
    numbers.item();
    const std::optional<qint64> n = numbers.integer();
    const std::optional<double> number = text ? seqitem::toNumber(*text) : std::nullopt;
    // 9.2e18 lies just under the largest 64-bit integer, so "99999999999999999999" (about 1e20)
    // must give no integer.
    const bool whole = number && std::fabs(*number) < 9.2e18; // else no 64-bit integer
    QCOMPARE(n.has_value(), whole);
    // The expected integer is the text's number rounded by nearbyint, which in the default
    // rounding mode rounds halves to even: "1.6" gives 2 and "-2.5" gives -2.
    if (n && whole) QCOMPARE(*n, qint64(std::nearbyint(number.value_or(0.0))));
    // A fault is noted exactly when the integer read gives nothing.
    QCOMPARE(numbers.fault().has_value(), !n.has_value());
    // Success or failure, the typed read takes one item, so the next item is still "next".
    QCOMPARE(numbers.item(), std::optional<QString>(QStringLiteral("next")));

    SeqReader dates(bytes);
    dates.item();
    const std::optional<QDate> d = dates.date();
    // date() must match toDate on the same text: "#2017-02-30#" gives no date, "#2017-03-10#"
    // gives 10 March 2017.
    QCOMPARE(d, text ? seqitem::toDate(*text) : std::nullopt);
    QCOMPARE(dates.fault().has_value(), !d.has_value());
    QCOMPARE(dates.item(), std::optional<QString>(QStringLiteral("next")));
}

// How a file's last item ended: after its line end it is sound; without one the file was cut,
// and what the cut may have shortened is read as missing.
void TestSeqFile::lastItemCut_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("line"); // read as a plain line, not as an item
    QTest::addColumn<bool>("cut");
    // An empty optional in this column means no fault is expected after both reads.
    QTest::addColumn<std::optional<SeqFault>>("fault");
    using K = SeqFault::Kind;
    const std::optional<SeqFault> none;
    // The first item, "a", always ends with a line end; only the second item's ending differs
    // between rows.
    QTest::newRow("quoted, line end") << QByteArray("\"a\"\r\n\"Bay 2\"\r\n") << false << false << none;
    // A carriage return alone after the last quoted item counts as its line end, so the item is
    // sound.
    QTest::newRow("quoted, only its carriage return")
        << QByteArray("\"a\"\r\n\"Bay 2\"\r") << false << false << none;
    // A closed quote with no line end is not counted as cut, yet the reader still notes a Missing
    // fault.
    QTest::newRow("quoted, closed, no line end")
        << QByteArray("\"a\"\r\n\"Bay 2\"") << false << false << std::optional(SeqFault{K::Missing, 3, 2});
    QTest::newRow("quoted, not closed")
        << QByteArray("\"a\"\r\n\"Ba") << false << true << std::optional(SeqFault{K::Unreadable, 2, 2});
    QTest::newRow("#date#, no line end")
        << QByteArray("\"a\"\r\n#2025-12-25#") << false << false << std::optional(SeqFault{K::Missing, 3, 2});
    // An unquoted number with no ending could have been shortened by the cut, so it is cut and
    // Unreadable; the next row shows a comma after it is enough to make it sound.
    QTest::newRow("number, no line end")
        << QByteArray("\"a\"\r\n20250") << false << true << std::optional(SeqFault{K::Unreadable, 2, 2});
    QTest::newRow("number, then a comma") << QByteArray("\"a\"\r\n20250,") << false << false << none;
    QTest::newRow("line, line end") << QByteArray("a\r\nGate code\r\n") << true << false << none;
    QTest::newRow("line, no line end")
        << QByteArray("a\r\nGate co") << true << true << std::optional(SeqFault{K::Unreadable, 2, 2});
}

void TestSeqFile::lastItemCut() {
    QFETCH(QByteArray, file);
    QFETCH(bool, line);
    QFETCH(bool, cut);
    QFETCH(std::optional<SeqFault>, fault);
    SeqReader r(file);
    // Two reads: lastItemCut may only be true after the second, and only in rows that expect a
    // cut.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(line ? bool(r.line()) : bool(r.item()));
        QCOMPARE(r.lastItemCut(), i == 1 && cut);
    }
    // The fault is checked after both reads, once the whole file has been consumed.
    QCOMPARE(r.fault(), fault);
    QVERIFY(r.atEnd());
}

// QTEST_GUILESS_MAIN builds a core application without a GUI; the .moc include is needed because
// the Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(TestSeqFile)
#include "tst_seqfile.moc"
