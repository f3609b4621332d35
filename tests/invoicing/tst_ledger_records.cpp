// Ledger record layouts, the sales journal's range deletion and the completed-invoice file.
#include "JournalOnFile.h"
#include "TestData.h"

#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/Formats.h"
#include "core/SeqFile.h"
#include "invoicing/CompletedInvoice.h"
#include "invoicing/LedgerRecords.h"

#include <QtTest>

#include <cmath>
#include <cstring>

using namespace ledger;

namespace {
// Cuts b to w bytes and blank-fills it to w, the fixed-width text field of the records: pad("Ann",
// 5) is "Ann  ".
QByteArray pad(const QByteArray& b, int w) {
    return b.left(w) + QByteArray(qMax(0, w - int(b.size())), ' ');
}
// Writes v as eight bytes, lowest first; a negative value gives its two's complement, so -12500
// ends in 0xff bytes.
QByteArray le64(qint64 v) {
    QByteArray b(8, 0);
    for (int i = 0; i < 8; ++i)
        b[i] = char((quint64(v) >> (8 * i)) & 0xff);
    return b;
}
// The same for 16 bits: -3 is 0xfd then 0xff.
QByteArray le16(qint16 v) {
    return QByteArray(1, char(v & 0xff)) + QByteArray(1, char((quint16(v) >> 8) & 0xff));
}
// The date as a day count from 30 Dec 1899 in a double, copied in the machine's byte order: 31 Dec
// 1899 is 1.0.
QByteArray oleDay(const QDate& d) {
    const double v = double(QDate(1899, 12, 30).daysTo(d));
    QByteArray b(8, 0);
    std::memcpy(b.data(), &v, 8);
    return b;
}
// A journal record with invoice 20170001, subtotal $25.00, tax $1.70 and total $26.70; the
// discount keeps its default.
JournalRecord journal(const QString& customer, const QDate& d, const QString& associate = "Front") {
    JournalRecord j;
    j.customer = customer;
    j.invoice = "20170001";
    j.date = d;
    j.associate = associate;
    j.subtotal = Money::fromCents(2500);
    j.tax = Money::fromCents(170);
    j.total = Money::fromCents(2670);
    return j;
}
} // namespace

class TestLedgerRecords : public QObject {
    Q_OBJECT
  private slots:
    void goldenBytes_data();
    void goldenBytes();
    void decodesWhatItEncodes();
    void storedAssociate_data();
    void storedAssociate();
    void journalRangeDeletion_data();
    void journalRangeDeletion();
    void journalReadsWholeRecordsOnly();
    void damagedJournalTold_data();
    void damagedJournalTold();
    void journalListing_data();
    void journalListing();
    void failedBackupKeepsTheNewJournal();
    void completedInvoiceRoundTrip();
    void damagedCompletedInvoice_data();
    void damagedCompletedInvoice();
    void dateKey_data();
    void dateKey();
};

void TestLedgerRecords::goldenBytes_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("expected");
    // Each row checks a layout both ways: the built record's encode against hand-made bytes, and
    // those bytes decoded and encoded again.
    QTest::addColumn<QByteArray>("reencoded"); // the expected bytes read and written again
    const QString fifty = QString(50, 'N');
    AccountEntry a{fifty, " 1001 ", "3/10/2017", "20170001", "$123,456.78"};
    // Account entry fields are 45, 25, 15, 60 and 10 bytes, 155 in all; the account keeps its
    // blanks and "$123,456.78" loses its last digit to fit 10.
    QByteArray g = pad(QByteArray(45, 'N'), 45) + pad(" 1001 ", 25) + pad("3/10/2017", 15) +
                   pad("20170001", 60) + "$123,456.7";
    QTest::newRow("account entry: name cut to 45, account untrimmed, amount cut to 10")
        << a.encode() << g << AccountEntry::decode(g).encode();
    JournalRecord j = journal(fifty, QDate(2017, 3, 10));
    // The tax is built as a sum, $1.20 + $0.50, and must still be stored as 17000 raw.
    j.tax = Money::fromCents(120) + Money::fromCents(50);
    // Journal layout: customer 30, invoice 20, the day as a double at offset 50, associate 25,
    // then subtotal, tax, discount and total as 64-bit raw amounts, 115 bytes; $25.00 is 250000
    // raw.
    g = QByteArray(30, 'N') + pad("20170001", 20) + oleDay(QDate(2017, 3, 10)) + pad("Front", 25) +
        le64(250000) + le64(17000) + le64(0) + le64(267000);
    QTest::newRow("journal: name cut to 30, discount before total")
        << j.encode() << g << JournalRecord::decode(g).encode();
    j = journal("Ann Lee", QDate(2016, 2, 29), "Back");
    j.invoice = "20160007";
    // A discount of minus $1.25 is stored as -12500.
    j.discount = Money::fromCents(-125);
    g = pad("Ann Lee", 30) + pad("20160007", 20) + oleDay(QDate(2016, 2, 29)) + pad("Back", 25) +
        le64(250000) + le64(17000) + le64(-12500) + le64(267000);
    QTest::newRow("journal: every amount apart") << j.encode() << g << JournalRecord::decode(g).encode();
    j = journal("No date", QDate());
    // An invalid date is stored as eight zero bytes.
    g = pad("No date", 30) + pad("20170001", 20) + QByteArray(8, 0) + pad("Front", 25) + le64(250000) +
        le64(17000) + le64(0) + le64(267000);
    QTest::newRow("journal: no date stored as 0") << j.encode() << g << JournalRecord::decode(g).encode();
    TaxRecord t{"Sales Tax", "3/10/2017", "20170001", taxAmountText(Money::fromRaw(4148))};
    // Tax record: name 20, date 15, invoice 30, amount text 10; raw 4148 is written with all four
    // places, "0.4148".
    g = pad("Sales Tax", 20) + pad("3/10/2017", 15) + pad("20170001", 30) + pad("0.4148", 10);
    QTest::newRow("tax record") << t.encode() << g << TaxRecord::decode(g).encode();
    QTest::newRow("tax amount without trailing zeros")
        << TaxRecord{"", "", "", taxAmountText(Money::fromCents(120))}.encode().mid(65) << pad("1.2", 10)
        << TaxRecord::decode(pad("", 65) + pad("1.2", 10)).encode().mid(65);
    SoldItemRecord s{QString::fromUtf8("Caf\u00e9 filter"), QDate(2017, 3, 10), "20170001", -3};
    // The description is Windows-1252, so é is the single byte 0xE9; then the day, the invoice in
    // 20 and a 16-bit quantity, 90 bytes.
    g = pad("Caf\xe9 filter", 60) + oleDay(QDate(2017, 3, 10)) + pad("20170001", 20) + le16(-3);
    QTest::newRow("sold item: Windows-1252 text, 16-bit quantity")
        << s.encode() << g << SoldItemRecord::decode(g).encode();
}

void TestLedgerRecords::goldenBytes() {
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, reencoded);
    QCOMPARE(record, expected);
    QCOMPARE(reencoded, expected);
}

void TestLedgerRecords::decodesWhatItEncodes() {
    const JournalRecord j = JournalRecord::decode(journal("Ann Lee", QDate(2016, 2, 29)).encode());
    // decode keeps the blank padding of text fields, hence the trimmed() comparisons.
    QCOMPARE(j.customer.trimmed(), QString("Ann Lee"));
    QCOMPARE(j.date, QDate(2016, 2, 29));
    QCOMPARE(j.subtotal, Money::fromCents(2500));
    QCOMPARE(j.total, Money::fromCents(2670));
    const SoldItemRecord s =
        SoldItemRecord::decode(SoldItemRecord{"Filter", QDate(2017, 1, 5), "7", 12}.encode());
    QCOMPARE(s.saleDate, QDate(2017, 1, 5));
    QCOMPARE(s.quantity, qint16(12));
    QCOMPARE(AccountEntry::decode(AccountEntry{"A", "B", "C", "D", "E"}.encode()).description.trimmed(),
             QString("D"));
    QCOMPARE(TaxRecord::decode(TaxRecord{"A", "B", "C", "1.2"}.encode()).amount.trimmed(), QString("1.2"));
    // accountFile trims the account before building the path.
    QCOMPARE(accountFile(" 1001 "), QString("/VNActiveAccounts/1001.txt"));
}

void TestLedgerRecords::storedAssociate_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    // The name is trimmed, cut to 25 characters and trimmed again.
    QTest::newRow("short") << " Front desk "
                           << "Front desk";
    QTest::newRow("30 characters cut to 25") << "North Side Service Centre 123"
                                             << "North Side Service Centre";
    // The first 25 characters end in a blank, which the second trim drops, leaving 24 characters.
    QTest::newRow("cut leaves a trailing blank") << "North Side Service Centr  x"
                                                 << "North Side Service Centr";
}

void TestLedgerRecords::storedAssociate() {
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QCOMPARE(ledger::storedAssociate(name), stored);
    // The same text comes back out of a journal record's associate field after encoding and
    // decoding.
    QCOMPARE(JournalRecord::decode(journal("A", QDate(2017, 1, 1), name).encode()).associate.trimmed(),
             stored);
}

void TestLedgerRecords::journalRangeDeletion_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("the middle of three")
        << QDate(2017, 3, 1) << QDate(2017, 3, 31) << QStringList{"First", "Third"};
    QTest::newRow("both ends included") << QDate(2017, 2, 1) << QDate(2017, 4, 1) << QStringList{};
    QTest::newRow("nothing in the range")
        << QDate(2018, 1, 1) << QDate(2018, 1, 31) << QStringList{"First", "Second", "Third"};
}

void TestLedgerRecords::journalRangeDeletion() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, kept);
    TempDataFolder data;
    const QList<JournalRecord> three{journal("First", QDate(2017, 2, 1)),
                                     journal("Second", QDate(2017, 3, 10)),
                                     journal("Third", QDate(2017, 4, 1))};
    QByteArray all;
    for (const auto& j : three)
        all += j.encode();
    data.put(kJournal, all);
    // deleteJournalRange returns the number of records left, compared here with the kept count.
    QCOMPARE(deleteJournalRange(data.store(), from, to), qint64(kept.size()));
    // The journal is rewritten as whole records only.
    QCOMPARE(data.bytes(kJournal).size(), kept.size() * JournalRecord::kLength);
    // The backup copy ends up byte for byte equal to the new journal.
    QCOMPARE(data.bytes("/Backup" + kJournal), data.bytes(kJournal));
    QStringList names;
    for (const auto& j : journalOnFile(data.bytes(kJournal)))
        names << j.customer.trimmed();
    QCOMPARE(names, kept);
}

void TestLedgerRecords::journalReadsWholeRecordsOnly() {
    TempDataFolder data;
    std::vector<QString> cells;
    const QDate first(1990, 1, 1), last(2030, 1, 1);
    // No journal file gives no rows and no error.
    listJournal(data.store(), first, last, std::nullopt, cells);
    QVERIFY(cells.empty());
    // One record followed by 60 stray bytes, fewer than one record's length.
    data.put(kJournal, journal("A", QDate(2017, 1, 1)).encode() + QByteArray(60, 'x'));
    listJournal(data.store(), first, last, std::nullopt, cells);
    // Only the whole record is listed, as one row of seven cells with the customer third.
    QCOMPARE(cells.size(), size_t(7));
    QCOMPARE(cells[2], QString("A"));
}

void TestLedgerRecords::damagedJournalTold_data() {
    QTest::addColumn<double>("day");
    QTest::addColumn<int>("tail");
    QTest::addColumn<QString>("message"); // {path}: the journal's full path
    const QString unreadable = "The file {path} is damaged: record 2 cannot be read.";
    // A day number far outside any date, of either sign, or NaN makes record 2 unreadable.
    QTest::newRow("1e300") << 1e300 << 0 << unreadable;
    QTest::newRow("-1e300") << -1e300 << 0 << unreadable;
    QTest::newRow("NaN") << std::nan("") << 0 << unreadable;
    // A valid day with 60 stray bytes after two records leaves the file ending inside record 3.
    QTest::newRow("cut short") << double(QDate(1899, 12, 30).daysTo(QDate(2017, 1, 2))) << 60
                               << "The file {path} is damaged: it ends in the middle of record 3.";
}

// A day number no date has, or a journal cut short in a record, is told once; the records read
// as far as they go (a damaged date as none), and the sales form's range never sees them.
void TestLedgerRecords::damagedJournalTold() {
    QFETCH(double, day);
    QFETCH(int, tail);
    QFETCH(QString, message);
    TempDataFolder data;
    QByteArray second = journal("B", QDate(2017, 1, 2)).encode();
    // Offset 50 is the day field, after the 30-byte customer and the 20-byte invoice.
    std::memcpy(second.data() + 50, &day, 8);
    data.put(kJournal, journal("A", QDate(2017, 1, 1)).encode() + second + QByteArray(tail, 'x'));
    DataStore store(data.path());
    QStringList told;
    // Each damage report the store raises is collected here so the messages can be compared.
    store.setDamageHandler([&](const DataError& e) { told << e.message(); });
    std::vector<QString> cells;
    listJournal(store, QDate(1990, 1, 1), QDate(2030, 1, 1), std::nullopt, cells);
    // With a good second day both records are listed, 14 cells; a bad day drops record 2, leaving
    // 7.
    QCOMPARE(cells.size(), size_t(tail > 0 ? 14 : 7)); // a damaged date is in no range
    QCOMPARE(cells[1], QString("1/1/2017"));
    // The message names the journal by its full path.
    QCOMPARE(told, QStringList{QString(message).replace("{path}", data.full(kJournal))});
}

void TestLedgerRecords::journalListing_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("associate"); // empty: every point of service
    QTest::newRow("everything") << QDate(1990, 1, 1) << QDate(2030, 1, 1) << "";
    QTest::newRow("one day") << QDate(2017, 1, 2) << QDate(2017, 1, 2) << "";
    QTest::newRow("one point of service") << QDate(1990, 1, 1) << QDate(2030, 1, 1) << "Back room";
    QTest::newRow("nothing in range") << QDate(2020, 1, 1) << QDate(2020, 2, 1) << "";
}

// The sales list's rows are the journal's records as read, trimmed and written out: names that
// recur (with and without blanks or Windows-1252 letters) keep their own texts, a damaged day is
// in no range, and the sums are those of the rows listed.
void TestLedgerRecords::journalListing() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, associate);
    // Names differing only by a leading blank or by Windows-1252 letters, two associates, and a
    // last record whose day is damaged below.
    QList<JournalRecord> records = {
        journal("Ann Lee", QDate(2017, 1, 1)), journal(" Ann Lee", QDate(2017, 1, 2), "Back room"),
        journal(QString::fromUtf8("Zo\u00eb \u201cB\u201d"), QDate(2017, 1, 2)),
        journal("Ann Lee", QDate(2017, 1, 2), "Back room"), journal("Damaged", QDate(2017, 1, 3))};
    for (int i = 0; i < records.size(); ++i) {
        // Distinct invoice numbers, discounts of 100 * i cents and subtotals of 1000 + i cents
        // make every row's cells different.
        records[i].invoice = QString::number(20170001 + i);
        records[i].discount = Money::fromCents(100 * i);
        records[i].subtotal = Money::fromCents(1000 + i);
    }
    QByteArray all;
    for (const auto& j : records)
        all += j.encode();
    const double noDay = std::nan("");
    // The fifth record's day field is overwritten with NaN.
    std::memcpy(all.data() + 4 * JournalRecord::kLength + 50, &noDay, 8);
    TempDataFolder data;
    data.put(kJournal, all);
    DataStore store(data.path());
    // Damage reports are ignored so the listing runs on.
    store.setDamageHandler([](const DataError&) {});

    std::vector<QString> cells;
    // An empty associate means no filter.
    const JournalSums sums = listJournal(
        store, from, to, associate.isEmpty() ? std::nullopt : std::optional<QString>(associate), cells);
    QStringList expected;
    JournalSums expectedSums;
    // The expected rows are rebuilt from the same bytes: records with no valid day or outside the
    // inclusive range are skipped, and the associate is compared after trimming.
    for (const JournalRecord& j : journalOnFile(data.bytes(kJournal))) {
        if (!j.date.isValid() || j.date < from || j.date > to) continue;
        if (!associate.isEmpty() && j.associate.trimmed() != associate) continue;
        expected << j.invoice.trimmed() << formats::shortDate(j.date) << j.customer.trimmed()
                 << j.subtotal.toCurrencyText() << j.discount.toCurrencyText() << j.tax.toCurrencyText()
                 << (j.total - j.discount).toCurrencyText();
        expectedSums.subtotal += j.subtotal;
        expectedSums.discount += j.discount;
        expectedSums.tax += j.tax;
        expectedSums.total += j.total;
    }
    QCOMPARE(QStringList(cells.begin(), cells.end()), expected);
    QCOMPARE(sums.subtotal, expectedSums.subtotal);
    QCOMPARE(sums.discount, expectedSums.discount);
    QCOMPARE(sums.tax, expectedSums.tax);
    QCOMPARE(sums.total, expectedSums.total);
}

void TestLedgerRecords::failedBackupKeepsTheNewJournal() {
    TempDataFolder data;
    data.put(kJournal,
             journal("First", QDate(2017, 2, 1)).encode() + journal("Second", QDate(2017, 3, 10)).encode());
    // A folder at the backup path makes the backup copy fail.
    data.mkdir("/Backup" + kJournal); // a folder where the backup copy should go
    QVERIFY_THROWS_EXCEPTION(DataError,
                             deleteJournalRange(data.store(), QDate(2017, 3, 1), QDate(2017, 3, 31)));
    // The journal has already been rewritten without the deleted record when the backup fails, so
    // the error leaves the new journal in place.
    QCOMPARE(data.bytes(kJournal), journal("First", QDate(2017, 2, 1)).encode());
}

void TestLedgerRecords::completedInvoiceRoundTrip() {
    completedinvoice::Invoice v;
    v.number = v.headerNumber = "20170012";
    v.account = v.headerAccount = "1001";
    v.soldTo = "Ann Lee";
    v.date = v.shipDate = "3/10/2017";
    v.grandTotal = "$26.70";
    v.billTo = v.shipTo = {"Ann Lee", "1 Main St", "", "Springfield", "IL", "62701"};
    v.shipVia = "None";
    v.reference = "PO 7, \"urgent\"";
    v.attention = "Front desk, \"Bob\"";
    v.lines = {{"1", "Filter", "3/9/2017", "$5.00", "$5.00", "True"},
               {"", "Service call, \"first\"", "", "$20.00", "$20.00", "False"},
               {"2 Hrs", "Labor", "3/10/2017", "$0.85", "$1.70", "True"}};
    v.totals = {"$25.00", "$1.20", "$0.50", "$26.70", "$0.00", "$12.50", "$0.00"};
    const QByteArray bytes = completedinvoice::write(v);
    const QList<QByteArray> lines = bytes.split('\n');
    // 5 list lines, 12 address lines, 6 header lines, a line count, 6 lines per invoice line and
    // one totals line: 5 + 12 + 6 + 1 + 18 + 1 = 43; splitting at LF leaves an empty piece after
    // the last.
    QCOMPARE(lines.size(), 43 + 1); // 43 lines, each ending CR LF
    // The reference line is written as it is, commas and quotes included, while the first address
    // line is quoted.
    QCOMPARE(lines[21], QByteArray("PO 7, \"urgent\"\r"));
    QCOMPARE(lines[5], QByteArray("\"Ann Lee\"\r"));
    // The seven totals share one line, each quoted and separated by commas.
    QCOMPARE(lines[42],
             QByteArray("\"$25.00\",\"$1.20\",\"$0.50\",\"$26.70\",\"$0.00\",\"$12.50\",\"$0.00\"\r"));
    const completedinvoice::Read r = completedinvoice::read(bytes);
    // A badLine of 0 means every line was read.
    QCOMPARE(r.badLine, 0);
    QCOMPARE(r.invoice.reference, v.reference);
    QCOMPARE(r.invoice.attention, v.attention);
    QCOMPARE(r.invoice.lines, v.lines);
    QCOMPARE(r.invoice.billTo, v.billTo);
    QCOMPARE(r.invoice.shipTo, v.shipTo);
    QCOMPARE(r.invoice.totals, v.totals);
    QCOMPARE(r.invoice.shipVia, QString("None"));
    // ListReader reads only the summary lines and still finds the grand total.
    const completedinvoice::Listed s = completedinvoice::ListReader().read(bytes);
    QCOMPARE(s.badLine, 0);
    QCOMPARE(s.grandTotal, QString("$26.70"));
}

void TestLedgerRecords::damagedCompletedInvoice_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("summaryBad"); // the first of lines 1-5 missing; 0 when all are there
    QTest::addColumn<int>("bad");
    const QByteArray head = "7\r\n1001\r\nAnn\r\n3/10/2017\r\n$1.00\r\n";
    QByteArray addr;
    for (int i = 0; i < 12; ++i)
        addr += "\"x\"\r\n";
    const QByteArray mid = "None\r\n3/10/2017\r\n7\r\n1001\r\nref\r\nattn\r\n";
    const QByteArray totals = "\"$1.00\",\"$0.00\",\"$0.00\",\"$1.00\",\"$0.00\",\"$0.00\",\"$0.00\"\r\n";
    QTest::newRow("empty file") << QByteArray() << 1 << 1;
    QTest::newRow("three lines") << QByteArray("7\r\n1001\r\nAnn\r\n") << 4 << 4;
    QTest::newRow("list lines only") << head << 0 << 6;
    QTest::newRow("count no number") << head + addr + mid + "many\r\n" + totals << 0 << 24;
    QTest::newRow("count beyond the lines there")
        << head + addr + mid + "2\r\n1\r\nA\r\n\r\n$1\r\n$1\r\nTrue\r\n" + totals << 0 << 32;
    QTest::newRow("total no amount")
        << head + addr + mid + "0\r\n" +
               "\"$1.00\",\"x\",\"$0.00\",\"$1.00\",\"$0.00\",\"$0.00\",\"$0.00\"\r\n"
        << 0 << 25;
    // A zero count with sound totals reads cleanly.
    QTest::newRow("sound, no lines") << head + addr + mid + "0\r\n" + totals << 0 << 0;
}

void TestLedgerRecords::damagedCompletedInvoice() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, summaryBad);
    QFETCH(int, bad);
    // read's badLine is the first line it could not read.
    QCOMPARE(completedinvoice::read(bytes).badLine, bad);
    // The list reads lines 1-5 as far as they go and tells the whole file's first bad line.
    const completedinvoice::Listed listed = completedinvoice::ListReader().read(bytes);
    QCOMPARE(listed.badLine, bad);
    QCOMPARE(listed.grandTotal.isEmpty(), summaryBad != 0);
    QCOMPARE(listed.number.isEmpty(), summaryBad == 1);
}

void TestLedgerRecords::dateKey_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("key");
    // The key is the year followed by 100 plus the day of the year: 5 Jan 2017 gives 2017 and 105.
    QTest::newRow("5 Jan 2017") << QDate(2017, 1, 5) << "2017105";
    // 31 Dec 2016 is day 366 of a leap year, giving 466.
    QTest::newRow("31 Dec 2016, day 366") << QDate(2016, 12, 31) << "2016466";
    // An invalid date gives an empty key.
    QTest::newRow("no date") << QDate() << "";
}

void TestLedgerRecords::dateKey() {
    QFETCH(QDate, date);
    QFETCH(QString, key);
    QCOMPARE(completedinvoice::dateKey(date), key);
}

QTEST_GUILESS_MAIN(TestLedgerRecords)
#include "tst_ledger_records.moc"
