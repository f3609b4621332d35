/*
 * Checks the text forms of money and dates, the key filters for input boxes, full-name building
 * and wheel paging. Money holds a raw count of ten-thousandths, so raw 12345000 is 1234.5 and is
 * shown as $1,234.50, and products and conversions round half to even. Date tests set a locale
 * through formats::setLocale, compare against Qt's own locale formatting, and put the US locale
 * back; initTestCase sets it first so every test starts from US forms. Most tests are data driven,
 * with one row per case.
 */
#include "TestData.h"

#include "core/Formats.h"
#include "core/KeyFilters.h"
#include "core/Money.h"
#include "platform/GridMath.h"

#include <QtTest>

using keyfilters::Verdict;
// Registers the verdict enum so QTest data columns can hold it.
Q_DECLARE_METATYPE(keyfilters::Verdict)

class TestFormats : public QObject {
    Q_OBJECT
  private slots:
    // The money and date texts below are US forms, so the locale is fixed before any test runs.
    void initTestCase() { formats::setLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void moneyText_data();
    void moneyText();
    void moneyParse_data();
    void moneyParse();
    void moneyRoundsHalfToEven();
    void moneyProducts_data();
    void moneyProducts();
    void moneyFromLargeAmounts_data();
    void moneyFromLargeAmounts();
    void shortDates();
    void shortDatesAsTheLocaleWritesThem_data();
    void shortDatesAsTheLocaleWritesThem();
    void shortDatesReadBack_data();
    void shortDatesReadBack();
    void twoDigitYears_data();
    void twoDigitYears();
    void oleDates();
    void moneyFilter_data();
    void moneyFilter();
    void fileNameFilter_data();
    void fileNameFilter();
    void quoteAndDigitFilters();
    void fullName_data();
    void fullName();
    void wheelPaging_data();
    void wheelPaging();
};

void TestFormats::moneyText_data() {
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("plain");
    // 12345000 raw is 1234.5: currency shows two decimals and separators, while plain drops
    // trailing zeros.
    QTest::newRow("thousands") << qint64(12345000) << "$1,234.50"
                               << "1234.5";
    QTest::newRow("zero") << qint64(0) << "$0.00"
                          << "0";
    // 125 raw is 0.0125: currency rounds it to one cent, while plain keeps all four places.
    QTest::newRow("four decimals") << qint64(125) << "$0.01"
                                   << "0.0125";
    // A negative currency amount is written in parentheses.
    QTest::newRow("negative") << qint64(-50000) << "($5.00)"
                              << "-5";
}

void TestFormats::moneyText() {
    QFETCH(qint64, raw);
    QFETCH(QString, currency);
    QFETCH(QString, plain);
    QCOMPARE(Money::fromRaw(raw).toCurrencyText(), currency);
    QCOMPARE(Money::fromRaw(raw).toPlainText(), plain);
}

void TestFormats::moneyParse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("currency") << "$1,234.50" << true << qint64(123450);
    QTest::newRow("plain") << "12.5" << true << qint64(1250);
    QTest::newRow("parentheses") << "($5.00)" << true << qint64(-500);
    QTest::newRow("minus") << "-$5.00" << true << qint64(-500);
    // The currency text Money itself writes for a negative amount must parse back.
    QTest::newRow("own negative form") << Money::fromCents(-500).toCurrencyText() << true << qint64(-500);
    QTest::newRow("lone point") << "." << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("letters") << "abc" << false << qint64(0);
}

void TestFormats::moneyParse() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, cents);
    const auto m = Money::parse(text);
    QCOMPARE(m.has_value(), ok);
    if (ok) QCOMPARE(*m, Money::fromCents(cents));
}

void TestFormats::moneyRoundsHalfToEven() {
    QCOMPARE(Money::fromDouble(0.00005).raw(), qint64(0));            // 0.5 ten-thousandths -> 0
    QCOMPARE(Money::fromDouble(0.00015).raw(), qint64(2));            // 1.5 -> 2
    QCOMPARE(Money::fromRaw(125).toCurrencyText(), QString("$0.01")); // 1.25 cents -> 1
    QCOMPARE(Money::fromRaw(150).toCurrencyText(), QString("$0.02")); // 1.5 cents -> 2
    QCOMPARE(Money::fromRaw(250).toCurrencyText(), QString("$0.02")); // 2.5 cents -> 2
}

void TestFormats::moneyProducts_data() {
    QTest::addColumn<QString>("factor");
    QTest::addColumn<qint64>("amountRaw");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("expected"); // empty: refused
    // 3 times $2.50 (raw 25000) is $7.50.
    QTest::newRow("units x price") << "3" << qint64(25000) << false << "$7.50";
    // 0.35 times $0.10 is 3.5 cents, which rounds to the even 4.
    QTest::newRow("a half cent goes to the even cent") << "0.35" << qint64(1000) << false << "$0.04";
    // 1.05 times $0.50 is 52.5 cents, which rounds to the even 52.
    QTest::newRow("1.05 x 0.50 ties to even") << "1.05" << qint64(5000) << false << "$0.52";
    // 0.5 times raw 299 is 1.495 cents, which rounds to 1; rounding first to ten-thousandths would
    // give 1.5, and then 2.
    QTest::newRow("rounded once, not twice") << "0.5" << qint64(299) << false << "$0.01";
    QTest::newRow("hours") << "2.5" << qint64(400000) << false << "$100.00";
    QTest::newRow("negative units") << "-2" << qint64(12500) << false << "($2.50)";
    QTest::newRow("lone point") << "." << qint64(10000) << false << "";
    QTest::newRow("letters") << "3a" << qint64(10000) << false << "";
    QTest::newRow("two points") << "1.2.3" << qint64(10000) << false << "";
    // About 10^14 units at $900,000,000 each is too large, so the product is refused.
    QTest::newRow("beyond the money range") << "99999999999999" << qint64(9000000000000) << false << "";
    // 4% of $10.37 is 41.48 cents, giving $0.41.
    QTest::newRow("tax of 10.37 at 4") << "4.0" << qint64(103700) << true << "$0.41";
    QTest::newRow("tax of 10.00 at 6") << "6" << qint64(100000) << true << "$0.60";
    QTest::newRow("tax of 1000.01 at 5 ties to even") << "5.0" << qint64(10000100) << true << "$50.00";
    // 5% of $0.50 is 2.5 cents, which rounds to the even 2.
    QTest::newRow("tax of 0.50 at 5 ties up to even") << "5" << qint64(5000) << true << "$0.02";
    // 8.875% of $100.00 is 887.5 cents, which rounds to the even 888.
    QTest::newRow("tax at a fine rate") << "8.875" << qint64(1000000) << true << "$8.88";
}

void TestFormats::moneyProducts() {
    QFETCH(QString, factor);
    QFETCH(qint64, amountRaw);
    QFETCH(bool, percent);
    QFETCH(QString, expected);
    const Money amount = Money::fromRaw(amountRaw);
    const std::optional<Money> m =
        percent ? amount.timesPercent(factor) : Money::timesQuantity(factor, amount);
    QCOMPARE(m.has_value(), !expected.isEmpty());
    if (!m) return;
    QCOMPARE(m->toCurrencyText(), expected);
    // With 100 raw units to the cent, a remainder of zero shows the result was rounded to whole
    // cents.
    QCOMPARE(m->raw() % 100, qint64(0)); // whole cents
}

void TestFormats::moneyFromLargeAmounts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("raw");
    QTest::newRow("odd ten-thousandth") << "100000.0001" << 100000.0001 << qint64(1000000001);
    // 123456.78914 is 1234567891.4 raw, so it rounds down.
    QTest::newRow("just under a half") << "123456.78914" << 123456.78914 << qint64(1234567891);
    // 54321.12346 is 543211234.6 raw, so it rounds up.
    QTest::newRow("just over a half") << "54321.12346" << 54321.12346 << qint64(543211235);
    // 100000.00025 is 1000000002.5 raw, a tie that goes to the even 1000000002.
    QTest::newRow("tie of a large amount") << "100000.00025" << 100000.00025 << qint64(1000000002);
    QTest::newRow("millions") << "$2,500,000.0003" << 2500000.0003 << qint64(25000000003);
}

void TestFormats::moneyFromLargeAmounts() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(qint64, raw);
    QCOMPARE(Money::fromDouble(value).raw(), raw);
    // Parsing the text must land on the same raw value as converting the double.
    QCOMPARE(Money::parse(text).value_or(Money()).raw(), raw);
}

void TestFormats::shortDates() {
    QCOMPARE(formats::shortDate(QDate(2024, 1, 31)), QString("1/31/2024"));
    QCOMPARE(formats::parseShortDate("1/31/2024"), QDate(2024, 1, 31));
    QCOMPARE(formats::dayName(QDate(2024, 1, 31)), QString("Wednesday"));
    // Another locale must still write a four-digit year; the US locale is put back afterwards.
    formats::setLocale(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(formats::shortDate(QDate(2024, 1, 31)).contains("2024")); // four-digit year everywhere
    formats::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestFormats::shortDatesAsTheLocaleWritesThem_data() {
    QTest::addColumn<QLocale>("locale");
    // Numbers and separators; blanks and trailing points; quoted text; other digits; names.
    for (const char* name : {"en_US", "de_DE", "fr_FR", "nl_NL", "sv_SE", "hu_HU", "ko_KR", "ja_JP", "zh_CN",
                             "bg_BG", "fa_IR", "ar_EG", "en_GB", "pl_PL", "lt_LT", "vi_VN"})
        QTest::newRow(name) << QLocale(QString::fromLatin1(name));
}

// The short date is the locale's own writing with a four-digit year, over the years records hold.
void TestFormats::shortDatesAsTheLocaleWritesThem() {
    QFETCH(QLocale, locale);
    formats::setLocale(locale);
    // The years cover the ends of the range, OLE day zero, a year below 1000 and an invalid date.
    for (const QDate& d : {QDate(1000, 1, 1), QDate(1899, 12, 30), QDate(1990, 10, 5), QDate(2024, 1, 31),
                           QDate(2026, 12, 15), QDate(9999, 12, 31), QDate(999, 12, 31), QDate()})
        QCOMPARE(formats::shortDate(d), locale.toString(d, formats::shortDateFormat()));
    formats::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestFormats::shortDatesReadBack_data() {
    shortDatesAsTheLocaleWritesThem_data();
}

// What the program writes it reads back, whatever the locale.
void TestFormats::shortDatesReadBack() {
    QFETCH(QLocale, locale);
    formats::setLocale(locale);
    // Each date written in the locale's short form parses back to itself.
    for (const QDate& d :
         {QDate(1000, 1, 1), QDate(1917, 1, 5), QDate(2000, 2, 29), QDate(2029, 12, 31), QDate(9999, 12, 31)})
        QCOMPARE(formats::parseShortDate(formats::shortDate(d)), d);
    formats::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Dates other programs write: a two-digit year is one of 1930 to 2029, four digits are as written.
void TestFormats::twoDigitYears_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("17") << us << "1/5/17" << QDate(2017, 1, 5);
    QTest::newRow("29, the window's last year") << us << "3/3/29" << QDate(2029, 3, 3);
    QTest::newRow("30, its first") << us << "6/1/30" << QDate(1930, 6, 1);
    QTest::newRow("99") << us << "12/31/99" << QDate(1999, 12, 31);
    // 00 maps to 2000, so 29 February exists.
    QTest::newRow("00 is a leap year") << us << "2/29/00" << QDate(2000, 2, 29);
    QTest::newRow("leading zeros and blanks") << us << " 01/05/17 " << QDate(2017, 1, 5);
    QTest::newRow("four digits") << us << "1/5/2017" << QDate(2017, 1, 5);
    QTest::newRow("four digits before the window") << us << "1/5/1917" << QDate(1917, 1, 5);
    QTest::newRow("four digits after the window") << us << "1/5/2030" << QDate(2030, 1, 5);
    // Only two or four year digits are accepted; any other count gives an invalid date.
    QTest::newRow("three digits") << us << "1/5/017" << QDate();
    QTest::newRow("one digit") << us << "1/5/7" << QDate();
    // 2001 is not a leap year, so this date is refused.
    QTest::newRow("no such day") << us << "2/29/01" << QDate();
    QTest::newRow("day and month swapped") << us << "13/1/17" << QDate();
    // Any text after the date makes the whole text unreadable.
    QTest::newRow("more after the date") << us << "1/5/17 10:00" << QDate();
    QTest::newRow("de, two digits") << de << "05.01.17" << QDate(2017, 1, 5);
    QTest::newRow("de, four digits") << de << "5.1.1917" << QDate(1917, 1, 5);
    // A locale with its own digits is read by the locale, then moved into the window.
    for (const char* name : {"fa_IR", "ar_EG"}) {
        const QLocale loc{QString::fromLatin1(name)};
        // Starts from the locale's short date format and turns its year into exactly yy, whether
        // it held yy or yyyy.
        QString twoDigits = loc.dateFormat(QLocale::ShortFormat);
        if (!twoDigits.contains(QLatin1String("yyyy")))
            twoDigits.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        twoDigits.replace(QLatin1String("yyyy"), QLatin1String("yy"));
        for (const QDate& d : {QDate(2017, 1, 5), QDate(1930, 6, 1)})
            QTest::addRow("%s, %d", name, d.year()) << loc << loc.toString(d, twoDigits) << d;
    }
}

void TestFormats::twoDigitYears() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    formats::setLocale(locale);
    const QDate read = formats::parseShortDate(text);
    // The US locale is restored before comparing, since a failed QCOMPARE returns at once.
    formats::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(read, date);
}

void TestFormats::oleDates() {
    // OLE day zero is 30 December 1899, and a quarter day past 45322 is 06:00 on 31 January 2024.
    QCOMPARE(formats::toOleDate(QDate(1899, 12, 30)), 0.0);
    QCOMPARE(formats::toOleDate(QDate(2024, 1, 31)), 45322.0);
    QCOMPARE(formats::fromOleDate(45322.25), QDateTime(QDate(2024, 1, 31), QTime(6, 0)));
}

void TestFormats::moneyFilter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<Verdict>("verdict");
    // A leading zero is refused in an empty box, though a point may start it.
    QTest::newRow("0 into empty box") << "" << QChar('0') << Verdict::Refuse;
    QTest::newRow("5 into empty box") << "" << QChar('5') << Verdict::Pass;
    QTest::newRow("point into empty box") << "" << QChar('.') << Verdict::Pass;
    QTest::newRow("one decimal") << "12.5" << QChar('7') << Verdict::Pass;
    // Once two decimals are in the box, further digits and a point are refused.
    QTest::newRow("two decimals") << "12.57" << QChar('1') << Verdict::Refuse;
    QTest::newRow("two decimals, point") << "12.57" << QChar('.') << Verdict::Refuse;
    QTest::newRow("leading point, two decimals") << ".25" << QChar('3') << Verdict::Refuse;
    // A second point is refused with a beep.
    QTest::newRow("second point") << "12.5" << QChar('.') << Verdict::RefuseBeep;
    QTest::newRow("minus") << "1" << QChar('-') << Verdict::Refuse;
    QTest::newRow("letter") << "1" << QChar('a') << Verdict::Refuse;
    // The money filter refuses backspace as well.
    QTest::newRow("backspace") << "1" << keyfilters::kBackspace << Verdict::Refuse;
}

void TestFormats::moneyFilter() {
    QFETCH(QString, text);
    QFETCH(QChar, key);
    QFETCH(Verdict, verdict);
    QCOMPARE(keyfilters::money(key, text), verdict);
}

void TestFormats::fileNameFilter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<Verdict>("verdict");
    // A slash passes after digits only; after a name it is refused with a message.
    QTest::newRow("digits, slash") << "5551234" << QChar('/') << Verdict::Pass;
    QTest::newRow("name, slash") << "Smith" << QChar('/') << Verdict::RefuseMessage;
    QTest::newRow("empty, point") << "" << QChar('.') << Verdict::RefuseMessage;
    QTest::newRow("name, letter") << "Smith" << QChar('x') << Verdict::Pass;
    QTest::newRow("backspace") << "Smith" << keyfilters::kBackspace << Verdict::Pass;
    // Each of these seven characters is refused with a message.
    for (QChar c : QString(",&.\\*/?"))
        QTest::addRow("refused %c", c.toLatin1()) << "ab" << c << Verdict::RefuseMessage;
}

void TestFormats::fileNameFilter() {
    QFETCH(QString, text);
    QFETCH(QChar, key);
    QFETCH(Verdict, verdict);
    QCOMPARE(keyfilters::fileName(key, text), verdict);
}

void TestFormats::quoteAndDigitFilters() {
    QCOMPARE(keyfilters::quote('"'), Verdict::RefuseMessage);
    QCOMPARE(keyfilters::quote('\''), Verdict::Pass);
    QCOMPARE(keyfilters::digit('7'), Verdict::Pass);
    QCOMPARE(keyfilters::digit(keyfilters::kBackspace), Verdict::Pass);
    QCOMPARE(keyfilters::digit('.'), Verdict::RefuseBeep);
    // The message shows the refused character in parentheses.
    QCOMPARE(keyfilters::invalidKeyMessage('/'), QString("This character, (/) is invalid for this field"));
}

void TestFormats::fullName_data() {
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("name");
    // The parts are title, first name, middle initial and last name, and the initial gets a point.
    QTest::newRow("all four") << QStringList{"Mr", "John", "Q", "Smith"} << "Mr John Q. Smith";
    QTest::newRow("first and last") << QStringList{"", "Ann", "", "Lee"} << "Ann Lee";
    // With no last name, the text still ends in a blank after the initial.
    QTest::newRow("first and initial") << QStringList{"", "John", "Q", ""} << "John Q. ";
    // Padded parts are trimmed, and a blank initial is dropped along with its point.
    QTest::newRow("padded fields") << QStringList{"Ms        ", " Ann ", " ", "Lee   "} << "Ms Ann Lee";
    QTest::newRow("empty") << QStringList{"", "", "", ""} << "";
}

void TestFormats::fullName() {
    QFETCH(QStringList, parts);
    QFETCH(QString, name);
    QCOMPARE(BuildFullName(parts[0], parts[1], parts[2], parts[3]), name);
}

void TestFormats::wheelPaging_data() {
    QTest::addColumn<int>("inSight"); // data rows wholly in sight
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("newTop");
    // A wheel notch of -120 moves down by one page, so top 1 plus 12 gives 13; +120 moves back up.
    QTest::newRow("page of 12, down") << 12 << 100 << 1 << -120 << 13;
    QTest::newRow("page of 12, up") << 12 << 100 << 13 << 120 << 1;
    // With 13 rows in sight the page is 13, so row 14 comes to the top.
    QTest::newRow("13 in sight: the next is on top") << 13 << 49 << 1 << -120 << 14;
    // Fewer than 10 rows in sight, or none, still page by 10.
    QTest::newRow("minimum page of 10") << 6 << 100 << 1 << -120 << 11;
    QTest::newRow("none in sight") << 0 << 100 << 1 << -120 << 11;
    // With 15 rows, 8 plus 10 would give 18; the top stops at 14.
    QTest::newRow("kept within rows") << 6 << 15 << 8 << -120 << 14;
    // 5 minus 10 would go above row 1, so the top stays at 1.
    QTest::newRow("kept at row 1") << 6 << 15 << 5 << 120 << 1;
}

void TestFormats::wheelPaging() {
    QFETCH(int, inSight);
    QFETCH(int, rows);
    QFETCH(int, top);
    QFETCH(int, delta);
    QFETCH(int, newTop);
    // wheelPage turns the rows in sight into a page size, and wheelTopRow applies one wheel step
    // within the row count.
    QCOMPARE(gridmath::wheelTopRow(top, rows, gridmath::wheelPage(inSight), delta), newTop);
}

QTEST_GUILESS_MAIN(TestFormats)
#include "tst_formats.moc"
