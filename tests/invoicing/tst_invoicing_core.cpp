// Invoice numbers, totals and taxes, moving a line, the handed-over appointment and the default
// terms.
#include "TestData.h"

#include "core/KeyFilters.h"
#include "invoicing/InvoiceAppointment.h"
#include "invoicing/InvoiceDocument.h"
#include "invoicing/InvoiceNumber.h"
#include "invoicing/InvoiceTotals.h"

#include <QtTest>

// Qt Test runs each private slot as a test; a slot ending in _data fills a table whose rows are
// fed, one run per row, through QFETCH to the slot of the same name without the suffix.
class TestInvoicingCore : public QObject {
    Q_OBJECT
  private slots:
    void counter_data();
    void counter();
    void typedNumber_data();
    void typedNumber();
    void totals_data();
    void totals();
    void rates_data();
    void rates();
    void moveLine_data();
    void moveLine();
    void appointmentKeys_data();
    void appointmentKeys();
    void handOverNamesOnlyAppointments();
    void removesTheThreeFiles();
    void termsFile();
};

void TestInvoicingCore::counter_data() {
    // Each row gives the counter file's bytes, the current year and the number load must return;
    // the "-" marker means no counter file is written at all.
    QTest::addColumn<QByteArray>("file"); // "-" for no file
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("number");
    QTest::newRow("no file") << QByteArray("-") << 2024 << 20240001;
    // A counter from an earlier year restarts at the year's first number: 2024 * 10000 + 1 =
    // 20240001.
    QTest::newRow("last year") << QByteArray("20230457\r\n") << 2024 << 20240001;
    QTest::newRow("this year") << QByteArray("20240457\r\n") << 2024 << 20240457;
    // A counter already in a later year is kept as it stands rather than pulled back to the
    // current year.
    QTest::newRow("a later year") << QByteArray("20250003\r\n") << 2024 << 20250003;
    // These unusable counters all come back as year * 10000, here 20240000, one short of the
    // year's first number 20240001.
    QTest::newRow("zero") << QByteArray("0\r\n") << 2024 << 20240000;
    QTest::newRow("no number") << QByteArray("abc\r\n") << 2024 << 20240000;
    QTest::newRow("empty file") << QByteArray("") << 2024 << 20240000;
    QTest::newRow("too large for the counter") << QByteArray("99999999999\r\n") << 2024 << 20240000;
    // 123 reads as a number from before 2024, so it restarts at 20240001 just like last year's
    // counter, whereas zero above does not.
    QTest::newRow("fewer than four digits") << QByteArray("123\r\n") << 2024 << 20240001;
    // 20250000 in the year 2025 is kept unchanged.
    QTest::newRow("past the year's last") << QByteArray("20250000\r\n") << 2025 << 20250000;
    // A damaged counter is no number: never one that may have been posted already.
    QTest::newRow("cut in half") << QByteArray("20250") << 2025 << 20250000;
    // Digits without their CR LF are treated like the damaged rows and yield 2025 * 10000; a
    // negative number does the same.
    QTest::newRow("no line end") << QByteArray("20250457") << 2025 << 20250000;
    QTest::newRow("negative") << QByteArray("-20250001\r\n") << 2025 << 20250000;
    // A CR without the LF is enough for the counter to be read, so 20250457 is kept.
    QTest::newRow("only its line feed cut") << QByteArray("20250457\r") << 2025 << 20250457;
}

void TestInvoicingCore::counter() {
    QFETCH(QByteArray, file);
    QFETCH(int, year);
    QFETCH(int, number);
    TempDataFolder data;
    if (file != "-") {
        data.put(invoicenumber::kFile, file);
        // A backup copy is planted beside the counter so the test can check that load removes it;
        // it is only planted when the counter itself is.
        data.put("/Backup" + invoicenumber::kFile, "1\r\n");
    }
    // load reads the counter through the folder's store for the given year.
    QCOMPARE(invoicenumber::load(data.store(), year), number);
    // Whatever load returns it also writes back as the counter file, decimal digits then CR LF,
    // including the no-file row where no file existed before.
    QCOMPARE(data.bytes(invoicenumber::kFile), QByteArray::number(number) + "\r\n");
    // After load no backup copy is left, whether one was planted or not.
    QVERIFY(!data.exists("/Backup" + invoicenumber::kFile));
}

void TestInvoicingCore::typedNumber_data() {
    QTest::addColumn<QString>("text");
    // -1 stands for a refused text, matching the value_or(-1) below.
    QTest::addColumn<int>("number"); // -1 refused
    QTest::newRow("digits") << "20245000" << 20245000;
    QTest::newRow("largest") << "2147483646" << 2147483646;
    // 2147483647 is the largest qint32, so accepting it would leave no next number that fits;
    // 2147483646 is the largest taken.
    QTest::newRow("no room for the next") << "2147483647" << -1;
    QTest::newRow("beyond 32 bits") << "99999999999" << -1;
    QTest::newRow("decimal point") << "20240001.5" << -1;
    // Only plain decimal digits pass: separators, points, signs, a leading zero and the empty text
    // are all refused.
    QTest::newRow("path") << "12/../3" << -1;
    QTest::newRow("leading zero") << "0123" << -1;
    QTest::newRow("sign") << "-5" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestInvoicingCore::typedNumber() {
    QFETCH(QString, text);
    QFETCH(int, number);
    const std::optional<qint32> n = invoicenumber::typed(text);
    // A refused text gives an empty optional, which value_or turns into -1.
    QCOMPARE(n.value_or(-1), number);
}

namespace {
// An invoice of lines with these amount and taxable cells.
void addLines(InvoiceDocument& doc, const QStringList& texts) {
    // Each "amount|flag" text puts the amount in both the fourth and fifth fields and the flag in
    // the sixth; QString::section yields an empty string for a part that is not there.
    for (const QString& t : texts)
        doc.addLine(
            {"1", "Line", std::nullopt, t.section('|', 0, 0), t.section('|', 0, 0), t.section('|', 1, 1)});
}
} // namespace

void TestInvoicingCore::totals_data() {
    // exempt and secondTax are the document's switches, graduated and the two rates go into the
    // tax settings, and misc is the extra charge text.
    QTest::addColumn<QStringList>("lines"); // "amount|flag"
    QTest::addColumn<bool>("exempt");
    QTest::addColumn<bool>("secondTax");
    QTest::addColumn<int>("graduated");
    QTest::addColumn<QString>("rate1");
    QTest::addColumn<QString>("rate2");
    QTest::addColumn<QString>("misc");
    // Total, TaxableTotal, Tax, Tax2, GrandTotal
    QTest::addColumn<QStringList>("expected");
    // shown is the expected showSubTotal.
    QTest::addColumn<bool>("shown");

    const QStringList tenThirtySeven{"$10.37|True"};
    // $20.00 taxable at 6.0 gives $1.20 of tax; the untaxed $5.00 counts in Total only, so the
    // grand total is $25.00 + $1.20 = $26.20.
    QTest::newRow("one rate") << QStringList{"$20.00|True", "$5.00|False"} << false << false << 0 << "6.0"
                              << "5.0"
                              << "" << QStringList{"$25.00", "$20.00", "$1.20", "$0.00", "$26.20"} << true;
    // 4% of $10.37 is $0.4148, which ends up as $0.41.
    QTest::newRow("tax to cents") << tenThirtySeven << false << false << 0 << "4.0"
                                  << "4.0"
                                  << "" << QStringList{"$10.37", "$10.37", "$0.41", "$0.00", "$10.78"}
                                  << true;
    // With the second tax on, rate2 adds its own $0.41, so the grand total is $10.37 + $0.41 +
    // $0.41 = $11.19.
    QTest::newRow("two taxes add up")
        << tenThirtySeven << false << true << 0 << "4.0"
        << "4.0"
        << "" << QStringList{"$10.37", "$10.37", "$0.41", "$0.41", "$11.19"} << true;
    // "7,0" is read up to the comma as 7, giving $0.70 on $10.00.
    QTest::newRow("comma rate") << QStringList{"$10.00|True"} << false << false << 0 << "7,0"
                                << ""
                                << "" << QStringList{"$10.00", "$10.00", "$0.70", "$0.00", "$10.70"} << true;
    // Empty rates count as zero, so there is no tax even with the second tax on.
    QTest::newRow("empty rate") << QStringList{"$10.00|True"} << false << true << 0 << ""
                                << ""
                                << "" << QStringList{"$10.00", "$10.00", "$0.00", "$0.00", "$10.00"} << true;
    // Exempt zeroes TaxableTotal and both taxes although every line is flagged True.
    QTest::newRow("exempt") << QStringList{"$10.00|True", "$5.00|True"} << true << true << 0 << "6.0"
                            << "5.0"
                            << "" << QStringList{"$15.00", "$0.00", "$0.00", "$0.00", "$15.00"} << true;
    // Only the exact text True marks a line taxable: lower case and a trailing blank both leave
    // the line untaxed.
    QTest::newRow("flag is exactly True")
        << QStringList{"$10.00|true", "$5.00|True "} << false << false << 0 << "6.0"
        << ""
        << "" << QStringList{"$15.00", "$0.00", "$0.00", "$0.00", "$15.00"} << true;
    // A negative sum, shown in parentheses, is taxed nothing, and this is the only row where
    // showSubTotal is false.
    QTest::newRow("negative sub-total")
        << QStringList{"($5.00)|True", "$2.00|True"} << false << true << 0 << "6.0"
        << "5.0"
        << "" << QStringList{"($3.00)", "($3.00)", "$0.00", "$0.00", "($3.00)"} << false;
    // With graduated set to 1 and the threshold $1,000.00, a total of exactly the threshold takes
    // rate1 alone, 4% = $40.00, and no Tax2 although the second tax is on.
    QTest::newRow("graduated at the threshold")
        << QStringList{"$1,000.00|True"} << false << true << 1 << "4.0"
        << "5.0"
        << "" << QStringList{"$1,000.00", "$1,000.00", "$40.00", "$0.00", "$1,040.00"} << true;
    // One cent above the threshold rate2 applies instead: 5% of $1,000.01 is $50.0005, kept as
    // $50.00, and Tax2 is the flat $25.00, for $1,075.01 in all.
    QTest::newRow("graduated above") << QStringList{"$1,000.01|True"} << false << false << 1 << "4.0"
                                     << "5.0"
                                     << ""
                                     << QStringList{"$1,000.01", "$1,000.01", "$50.00", "$25.00", "$1,075.01"}
                                     << true;
    // Above the threshold the second-tax switch changes nothing: the totals match the row before.
    QTest::newRow("graduated above, second tax ticked")
        << QStringList{"$1,000.01|True"} << false << true << 1 << "4.0"
        << "5.0"
        << "" << QStringList{"$1,000.01", "$1,000.01", "$50.00", "$25.00", "$1,075.01"} << true;
    // A graduated value of 2 gives no tax at all despite both rates being set.
    QTest::newRow("greyed graduated box")
        << QStringList{"$10.00|True"} << false << true << 2 << "4.0"
        << "5.0"
        << "" << QStringList{"$10.00", "$10.00", "$0.00", "$0.00", "$10.00"} << true;
    // misc is an amount, not a rate: "12.5" adds $12.50, so $100.00 + $7.50 + $12.50 = $120.00.
    QTest::newRow("additional charge")
        << QStringList{"$100.00|True"} << false << false << 0 << "7.5"
        << ""
        << "12.5" << QStringList{"$100.00", "$100.00", "$7.50", "$0.00", "$120.00"} << true;
    // A misc of 0.125 becomes a charge of $0.12, not $0.13, so the untaxed $10.00 ends at $10.12.
    QTest::newRow("charge to cents") << QStringList{"$10.00|False"} << false << false << 0 << "7.5"
                                     << ""
                                     << "0.125" << QStringList{"$10.00", "$0.00", "$0.00", "$0.00", "$10.12"}
                                     << true;
}

void TestInvoicingCore::totals() {
    QFETCH(QStringList, lines);
    QFETCH(bool, exempt);
    QFETCH(bool, secondTax);
    QFETCH(int, graduated);
    QFETCH(QString, rate1);
    QFETCH(QString, rate2);
    QFETCH(QString, misc);
    QFETCH(QStringList, expected);
    QFETCH(bool, shown);
    // The last two settings fields are the threshold and the flat second tax that the graduated
    // rows depend on.
    const invoicetotals::TaxSettings settings{rate1, rate2, graduated, "$1,000.00", "$25.00"};
    InvoiceDocument doc;
    addLines(doc, lines);
    doc.setExempt(exempt);
    doc.setSecondTax(secondTax);
    doc.setTaxSettings(settings);
    // totals works from the lines, switches and settings set just above; the charge stays out of
    // it and is joined only in grandTotal.
    const invoicetotals::Totals t = doc.totals();
    // A misc text that charge cannot read gives no value, which falls back to a zero Money.
    const Money charge = invoicetotals::charge(misc).value_or(Money());
    const Money grand = invoicetotals::grandTotal(t, charge);
    const QStringList got{t.Total.toCurrencyText(), t.TaxableTotal.toCurrencyText(), t.Tax.toCurrencyText(),
                          t.Tax2.toCurrencyText(), grand.toCurrencyText()};
    QCOMPARE(got, expected);
    QCOMPARE(t.showSubTotal, shown);
    // What the boxes show adds up: every part is whole cents.
    for (Money m : {t.Tax, t.Tax2, charge, grand})
        QCOMPARE(m.raw() % 100, qint64(0));
}

void TestInvoicingCore::rates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    // The text is cut where a number can no longer continue: "5,0" gives "5", and leading blanks
    // are skipped.
    QTest::newRow("point") << "4.0"
                           << "4.0";
    QTest::newRow("comma stops") << "5,0"
                                 << "5";
    QTest::newRow("blanks and sign") << "  7% tax"
                                     << "7";
    // Text with no leading number yields "0", not an empty string.
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("letters") << "abc"
                             << "0";
}

void TestInvoicingCore::rates() {
    QFETCH(QString, text);
    QFETCH(QString, number);
    QCOMPARE(invoicetotals::leadingNumber(text), number);
}

void TestInvoicingCore::moveLine_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("direction");
    // firsts is the column-0 texts of rows 1..5 joined with blanks, so the two empty rows end it
    // in two blanks.
    QTest::addColumn<QString>("firsts"); // the units of rows 1..5 afterwards
    QTest::addColumn<bool>("moved");
    // Rows 1..3 hold units a, b, c; rows 4 and 5 are empty; the last row holds z.
    QTest::newRow("down from 2") << 2 << 0 << "a c b  " << true;
    QTest::newRow("up from 2") << 2 << -1 << "b a c  " << true;
    QTest::newRow("up from 1") << 1 << -1 << "a b c  " << false;
    // A line is not moved down into an empty row, and an empty row is not moved at all.
    QTest::newRow("down into an empty row") << 3 << 0 << "a b c  " << false;
    QTest::newRow("empty row") << 4 << -1 << "a b c  " << false;
    QTest::newRow("other direction") << 2 << 1 << "a b c  " << false;
    // The last row, kMaxLines, cannot go down, but it can go up onto the empty row above it.
    QTest::newRow("down from the last row") << InvoiceDocument::kMaxLines << 0 << "a b c  " << false;
    QTest::newRow("up from the last row, onto an empty row")
        << InvoiceDocument::kMaxLines << -1 << "a b c  " << true;
}

void TestInvoicingCore::moveLine() {
    QFETCH(int, row);
    QFETCH(int, direction);
    QFETCH(QString, firsts);
    QFETCH(bool, moved);
    const int last = InvoiceDocument::kMaxLines;
    InvoiceDocument doc;
    const QString units = "abc";
    // Rows 1..3 get units a, b, c and a second cell holding their row number, which later shows
    // whether both cells travelled together.
    for (int r = 1; r <= 3; ++r) {
        doc.setCell(r, 0, units.mid(r - 1, 1));
        doc.setCell(r, 1, QString::number(r));
    }
    doc.setCell(last, 0, "z");
    // What a line carries besides its cells: units erased by Backspace, then typed again.
    doc.typeKey(2, 0, keyfilters::kBackspace);
    doc.setCell(2, 0, "b");
    // revision is read after setup so only the move itself is measured: it must change exactly
    // when moveLine reports a move.
    const quint64 revision = doc.revision();
    QCOMPARE(doc.moveLine(row, direction), moved);
    QCOMPARE(doc.revision() != revision, moved);
    QStringList col0;
    for (int r = 1; r <= 5; ++r)
        col0 << doc.cell(r, 0);
    QCOMPARE(col0.join(' '), firsts);
    // z stays in the last row unless that row was the one moved up, in which case it sits one row
    // higher.
    QCOMPARE(doc.cell(moved && row == last ? last - 1 : last, 0), QString("z"));
    // The other cells and the flag moved along.
    for (int r = 1; r <= 3; ++r) {
        // Column 1 still holds the unit's position in "abc" plus one, so it moved with column 0.
        QCOMPARE(doc.cell(r, 1), QString::number(units.indexOf(doc.cell(r, 0)) + 1));
        QCOMPARE(doc.unitsErased(r), doc.cell(r, 0) == "b");
    }
}

void TestInvoicingCore::appointmentKeys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("ok");
    // Both accepted keys have the shape number, blank, dash, blank, number, dash, number; a path
    // before or after, a missing blank or the empty text is refused.
    QTest::newRow("key") << "2 - 45-3" << true;
    QTest::newRow("large numbers") << "12 - 366-104" << true;
    QTest::newRow("path") << "../Appointments/2 - 45-3" << false;
    QTest::newRow("trailing path") << "2 - 45-3/../../x" << false;
    QTest::newRow("missing blank") << "2 -45-3" << false;
    QTest::newRow("empty") << "" << false;
}

void TestInvoicingCore::appointmentKeys() {
    QFETCH(QString, key);
    QFETCH(bool, ok);
    QCOMPARE(invoiceappointment::isAppointmentKey(key), ok);
}

void TestInvoicingCore::handOverNamesOnlyAppointments() {
    TempDataFolder data;
    data.mkdir("/Appointments");
    scheduling::AppointmentRecord rec =
        scheduling::NewAppointmentRecord(true, QDate(2024, 2, 1), 2, "45-3", 4, 9, {}, "");
    scheduling::WriteAppointmentFile(data.store(), rec);
    data.mkdir("/Services");
    scheduling::WriteServicesFile(data.store(), "2 - 45-3", {{"Oil Change", Money::fromCents(4000), 6}});

    // Without a hand-over file ReadHandOver reports no appointment.
    QVERIFY(!invoiceappointment::ReadHandOver(data.store()).appointment); // no hand-over file
    scheduling::WriteHandOverFile(data.store(), "2 - 45-3");
    const auto good = invoiceappointment::ReadHandOver(data.store());
    QVERIFY(good.appointment);
    // The appointment comes back with the one service from its services file.
    QCOMPARE(good.appointment->services.size(), 1);
    // A key shaped as a path reaches the same file, and is refused.
    scheduling::WriteHandOverFile(data.store(), "../Appointments/2 - 45-3");
    const auto path = invoiceappointment::ReadHandOver(data.store());
    // The refused key is still reported as written, but no appointment is loaded for it.
    QCOMPARE(path.key, QString("../Appointments/2 - 45-3"));
    QVERIFY(!path.appointment);
    scheduling::WriteHandOverFile(data.store(), "2 - 45-4");
    // A well-formed key with no appointment file gives no appointment, and so does a file that
    // cannot be parsed.
    QVERIFY(!invoiceappointment::ReadHandOver(data.store()).appointment);
    data.put("/Appointments/2 - 45-4.txt", "\"Scheduled\"\r\n"); // damaged
    QVERIFY(!invoiceappointment::ReadHandOver(data.store()).appointment);
}

void TestInvoicingCore::removesTheThreeFiles() {
    TempDataFolder data;
    const QString key = "2 - 45-3";
    // The appointment, services and sold-items files for the key are planted, plus a backup copy
    // of the appointment file.
    for (const QString& f : {scheduling::appointmentFile(key), scheduling::servicesFile(key),
                             scheduling::soldItemsFile(key), "/Backup" + scheduling::appointmentFile(key)})
        data.put(f, "x\r\n");
    data.put(scheduling::kHandOverFile, "\"2 - 45-3\"\r\n");
    invoiceappointment::RemoveAppointmentFiles(data.store(), key);
    QVERIFY(!data.exists(scheduling::appointmentFile(key)));
    QVERIFY(!data.exists(scheduling::servicesFile(key)));
    QVERIFY(!data.exists(scheduling::soldItemsFile(key)));
    // Only the three files go: the backup copy and the hand-over file naming this same key are
    // left.
    QVERIFY(data.exists("/Backup" + scheduling::appointmentFile(key)));
    QVERIFY(data.exists(scheduling::kHandOverFile));
    // A second call finds nothing to remove and must not throw, which would fail the test.
    invoiceappointment::RemoveAppointmentFiles(data.store(), key); // none left: no error
}

void TestInvoicingCore::termsFile() {
    TempDataFolder data;
    // With no terms file, read gives an empty optional.
    QVERIFY(!statementterms::read(data.store()));
    data.put("/Backup" + statementterms::kFile, "old\r\n");
    // save writes the text with CR LF, keeping its leading blank, and removes the backup copy
    // planted just before.
    statementterms::save(data.store(), " A Discount has been Applied");
    QCOMPARE(data.bytes(statementterms::kFile), QByteArray(" A Discount has been Applied\r\n"));
    QVERIFY(!data.exists("/Backup" + statementterms::kFile));
    QCOMPARE(statementterms::read(data.store()).value(), QString(" A Discount has been Applied"));
    // list offers 11 terms.
    QCOMPARE(statementterms::list().size(), 11);
}

QTEST_MAIN(TestInvoicingCore)
#include "tst_invoicing_core.moc"
