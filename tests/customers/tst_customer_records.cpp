// The customer, contract and cycle record files: bytes, rebuild, read and write, delete.
#include "TestData.h"
#include "core/DataError.h"
#include "core/Formats.h"
#include "customers/ContractCycle.h"
#include "customers/CustomerEntry.h"
#include "customers/CustomerFiles.h"

#include <QtTest>

namespace {
// Pads text with blanks to exactly width bytes, and because truncate is on it also cuts longer
// text to that width; for example, pad("GA", 2) stays "GA" and pad("30301 ", 10) keeps the typed
// blank and adds four more.
QByteArray pad(const char* text, int width) {
    return QByteArray(text).leftJustified(width, ' ', true);
}

// Takes the two bytes of v as they lie in memory, so -2 becomes the low byte 0xFE followed by 0xFF
// on a little-endian host.
QByteArray le16(qint16 v) {
    return QByteArray(reinterpret_cast<const char*>(&v), 2);
}

// Builds the eight bytes lowest first by shifting, and goes through quint64 so that negative
// values such as -25000 shift as plain bit patterns.
QByteArray le64(qint64 v) {
    QByteArray b(8, 0);
    for (int i = 0; i < 8; ++i)
        b[i] = char((quint64(v) >> (8 * i)) & 0xff);
    return b;
}

// Copies the raw eight bytes of the double, which is how the record files hold the two date fields
// of a contract.
QByteArray float64(double v) {
    QByteArray b(8, 0);
    std::memcpy(b.data(), &v, 8);
    return b;
}

// Gives every form box distinct text. The account number and postal code carry blanks, so the
// expected bytes show which fields are trimmed: the account number is trimmed, Zip is not, and
// Address4 in the USA layout is.
CustomerEntry sampleEntry() {
    CustomerEntry e;
    e.box[CustomerEntry::AcctNo] = QStringLiteral(" 1001 ");
    e.box[CustomerEntry::Name] = QStringLiteral("Smith Garage");
    e.box[CustomerEntry::Address1] = QStringLiteral("12 Main St");
    e.box[CustomerEntry::Address2] = QStringLiteral("PO Box 7");
    e.box[CustomerEntry::Postal] = QStringLiteral("30301 ");
    e.box[CustomerEntry::Telephone] = QStringLiteral("404-555-0101");
    e.box[CustomerEntry::Email] = QStringLiteral("a@b.com");
    e.box[CustomerEntry::Cell] = QStringLiteral("404-555-0199");
    e.city = QStringLiteral("Atlanta");
    e.state = QStringLiteral("GA");
    e.add3 = QStringLiteral("Line three");
    e.add4 = QStringLiteral("Line four");
    e.type = QStringLiteral("Business");
    return e;
}

// Builds the smallest record the file tests need: a Business customer with just a number and a
// name, every other field left at its default.
CustomerRecord named(const QString& acct, const QString& name) {
    CustomerRecord r;
    r.AcctNo = acct;
    r.AcctName = name;
    r.AcctType = QStringLiteral("Business");
    return r;
}
} // namespace

// QtTest runs each private slot as a test, and a slot named with _data supplies the rows that its
// partner slot reads with QFETCH.
class TestCustomerRecords : public QObject {
    Q_OBJECT
  private slots:
    void customerRecordBytes_data();
    void customerRecordBytes();
    void loadShowsAddress4WhenZipIsBlank();
    void contractAndCycleResetBytes();
    void everyFieldInItsPlace_data();
    void everyFieldInItsPlace();
    void rebuildWritesOneResetRecordPerCustomer();
    void rebuildNeedsTheCustomerFile();
    void missingContractRecordIsNothingAndGapIsFilled();
    void deleteMiddleRecordShiftsAllThreeFiles();
    void deleteOnlyRecordLeavesEmptyFiles();
    void deleteKeepsALedgerStillInUse_data();
    void deleteKeepsALedgerStillInUse();
    void failedDeleteLeavesFilesAsTheyWere();
    void findAccount();
    void missingFilesPutBackFromTheirBackupCopies_data();
    void missingFilesPutBackFromTheirBackupCopies();
};

// The head (number, name, two address lines) is the same in both rows. The tail shows that
// telephone, cell and email are stored in that order, that title, first name, MI and last name
// stay blank for a business, and that the last two 16-bit numbers come from the base record, not
// from the form.
void TestCustomerRecords::customerRecordBytes_data() {
    QTest::addColumn<bool>("usa");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray head =
        pad("1001", 20) + pad("Smith Garage", 45) + pad("12 Main St", 35) + pad("PO Box 7", 25);
    const QByteArray tail = pad("404-555-0101", 13) + pad("404-555-0199", 13) + pad("a@b.com", 30) +
                            pad("", 10) + pad("", 15) + pad("", 1) + pad("", 25) + pad("Business", 10) +
                            le16(3) + le16(-2);
    // USA: city from the city list, the state, the postal code in Zip (untrimmed) and Address4.
    QTest::newRow("usa") << true
                         << head + pad("Atlanta", 25) + pad("Atlanta", 20) + pad("GA", 2) +
                                pad("30301 ", 10) + pad("30301", 25) + tail;
    // International: address lines 3 and 4, no state, the city list still gives ServiceCity.
    QTest::newRow("international") << false
                                   << head + pad("Line three", 25) + pad("Atlanta", 20) + pad("", 2) +
                                          pad("30301 ", 10) + pad("Line four", 25) + tail;
}

// The base record carries Spare1 and Assignment because the form has no box for them, so toRecord
// must keep them. The widths add up to 328 bytes, and decoding then re-encoding must give the same
// bytes back.
void TestCustomerRecords::customerRecordBytes() {
    QFETCH(bool, usa);
    QFETCH(QByteArray, expected);
    CustomerRecord base;
    base.Spare1 = 3;
    base.Assignment = -2;
    const CustomerRecord r = customerentry::toRecord(sampleEntry(), usa, base);
    const QByteArray bytes = r.encode();
    QCOMPARE(bytes.size(), CustomerRecord::kLength);
    QCOMPARE(bytes, expected);
    QCOMPARE(CustomerRecord::decode(bytes).encode(), expected);
}

void TestCustomerRecords::loadShowsAddress4WhenZipIsBlank() {
    CustomerRecord r = customerentry::toRecord(sampleEntry(), false, {});
    r.Zip.clear();
    const CustomerEntry e = customerentry::fromRecord(CustomerRecord::decode(r.encode()));
    QCOMPARE(e.box[CustomerEntry::Postal], QStringLiteral("Line four"));
    QCOMPARE(e.add3, QStringLiteral("Line three"));
    QCOMPARE(e.city, QStringLiteral("Line three"));
    QCOMPARE(e.add4, QStringLiteral("Line four"));
    QCOMPARE(e.box[CustomerEntry::AcctNo], QStringLiteral("1001"));
}

void TestCustomerRecords::contractAndCycleResetBytes() {
    const QDate today(2024, 1, 31); // a Wednesday, day 45322 since 30 Dec 1899
    // The value the two date fields of a reset contract are expected to hold, kept here as its raw
    // double bytes.
    const double ole = 45322.0;
    QByteArray date(8, 0);
    std::memcpy(date.data(), &ole, 8);

    // Field14 is set to show that reset keeps it, while Field1 and Field21 are set to show that
    // reset overwrites them.
    ContractInfoRecord c;
    c.Field14 = QStringLiteral("kept");
    c.Field1 = QStringLiteral("changed");
    c.Field21 = 9;
    c.reset(today);
    // After reset, the weekday name of today fills the 9-byte field, both dates hold today, and
    // Field21 is back to 0. The widths total 386 bytes.
    const QByteArray contract = pad("None Selected", 35) + pad("None", 15) + QByteArray(8, 0) +
                                pad("Wednesday", 9) + pad("None Selected", 40) + date + date + le16(0) +
                                le16(-1) + le16(0) + pad("None", 20) + pad("", 20) + pad("", 30) +
                                pad("kept", 35) + pad("", 25) + pad("", 20) + pad("", 2) + pad("", 10) +
                                pad("", 13) + pad("", 30) + le16(0) + pad("", 50);
    QCOMPARE(contract.size(), ContractInfoRecord::kLength);
    QCOMPARE(c.encode(), contract);
    QCOMPARE(ContractInfoRecord::decode(contract).encode(), contract);

    // Field3 is set to 4 so the test shows that reset puts it back to 0. A reset cycle record is
    // 69 bytes, with its last number at -1.
    CycleInfoRecord y;
    y.Field3 = 4;
    y.reset();
    const QByteArray cycle = pad("None", 35) + QByteArray(8, 0) + le16(0) + pad("", 20) + le16(0) + le16(-1);
    QCOMPARE(cycle.size(), CycleInfoRecord::kLength);
    QCOMPARE(y.encode(), cycle);
}

// Each row holds what the encoder wrote, the hand-built golden bytes, and the golden bytes decoded
// and encoded again, so both directions are checked against one layout.
void TestCustomerRecords::everyFieldInItsPlace_data() {
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("golden");
    QTest::addColumn<QByteArray>("reencoded"); // the golden bytes read and written again

    // Every field holds a value of its own, so that two fields swapped or a width changed shows.
    CustomerRecord c;
    c.AcctNo = "A1";
    c.AcctName = "Name";
    c.Address1 = "Addr1";
    c.Address2 = "Addr2";
    c.City = "City";
    c.ServiceCity = "SvcCity";
    c.State = "ST";
    c.Zip = "Zip";
    c.Address4 = "Addr4";
    c.Telephone = "Tel";
    c.Cell = "Cell";
    c.Email = "Mail";
    c.Title = "Dr";
    c.FirstName = "First";
    c.MI = "M";
    c.LastName = "Last";
    c.AcctType = "Individual";
    // 258 fills both bytes (0x02 then 0x01), so a reversed byte order would show. The -3 checks
    // that the sign survives.
    c.Spare1 = 258;
    c.Assignment = -3;
    QByteArray g = pad("A1", 20) + pad("Name", 45) + pad("Addr1", 35) + pad("Addr2", 25) + pad("City", 25) +
                   pad("SvcCity", 20) + pad("ST", 2) + pad("Zip", 10) + pad("Addr4", 25) + pad("Tel", 13) +
                   pad("Cell", 13) + pad("Mail", 30) + pad("Dr", 10) + pad("First", 15) + pad("M", 1) +
                   pad("Last", 25) + pad("Individual", 10) + le16(258) + le16(-3);
    QTest::newRow("customer") << c.encode() << g << CustomerRecord::decode(g).encode();

    ContractInfoRecord k;
    // These two arrays run in parallel, with 15 entries each, matching the loop count below.
    // Field17 gets "ST" because its slot is only 2 bytes wide.
    const char* texts[] = {"F1",  "F2",  "F4", "F5",  "F11", "F12", "F13", "F14",
                           "F15", "F16", "ST", "F18", "F19", "F20", "F22"};
    QString* fields[] = {&k.Field1,  &k.Field2,  &k.Field4,  &k.Field5,  &k.Field11,
                         &k.Field12, &k.Field13, &k.Field14, &k.Field15, &k.Field16,
                         &k.Field17, &k.Field18, &k.Field19, &k.Field20, &k.Field22};
    for (int i = 0; i < 15; ++i)
        *fields[i] = QString::fromLatin1(texts[i]);
    // Money of 12345 cents is expected as the 64-bit integer 1234500, so the file holds the amount
    // times 100 per cent.
    k.Field3 = Money::fromCents(12345);
    // Fractional day values check that the time part of both dates is kept, not rounded to whole
    // days.
    k.Field6 = 45322.25;
    k.Field7 = 45323.5;
    k.Field8 = 8;
    k.Field9 = -9;
    k.Field10 = 10;
    k.Field21 = 21;
    g = pad("F1", 35) + pad("F2", 15) + le64(1234500) + pad("F4", 9) + pad("F5", 40) + float64(45322.25) +
        float64(45323.5) + le16(8) + le16(-9) + le16(10) + pad("F11", 20) + pad("F12", 20) + pad("F13", 30) +
        pad("F14", 35) + pad("F15", 25) + pad("F16", 20) + pad("ST", 2) + pad("F18", 10) + pad("F19", 13) +
        pad("F20", 30) + le16(21) + pad("F22", 50);
    QTest::newRow("contract") << k.encode() << g << ContractInfoRecord::decode(g).encode();

    CycleInfoRecord y;
    y.Field1 = "Monthly";
    y.Field2 = Money::fromCents(-250);
    y.Field3 = 3;
    y.Field4 = "Cycle";
    y.Field5 = 5;
    y.Field6 = -6;
    // The -250 cents become -25000, the same factor of 100 as in the contract, and show that the
    // sign is kept.
    g = pad("Monthly", 35) + le64(-25000) + le16(3) + pad("Cycle", 20) + le16(5) + le16(-6);
    QTest::newRow("cycle") << y.encode() << g << CycleInfoRecord::decode(g).encode();
}

// Comparing hex strings with spaces makes a failure print the bytes side by side, so a field
// shifted by one byte is easy to spot.
void TestCustomerRecords::everyFieldInItsPlace() {
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, golden);
    QFETCH(QByteArray, reencoded);
    QCOMPARE(encoded.toHex(' '), golden.toHex(' '));
    QCOMPARE(reencoded.toHex(' '), golden.toHex(' '));
}

// The customer file only gives the count here: three records of blanks. Each build writes that
// many copies of the given reset record: 3 × 386 = 1158 bytes for contracts and 3 × 69 = 207 bytes
// for cycles. A leftover backup of the contract file is removed, so a stale copy cannot be put
// back later.
void TestCustomerRecords::rebuildWritesOneResetRecordPerCustomer() {
    TempDataFolder d;
    d.put(CustomerRecord::kFile, QByteArray(3 * CustomerRecord::kLength, ' '));
    d.put(QStringLiteral("/Backup/ContractInfo.txt"), "old");
    ContractInfoRecord c;
    c.reset(QDate(2024, 1, 31));
    CycleInfoRecord y;
    y.reset();
    const CustomerFiles files(d.store());
    QVERIFY(files.buildContractInfo(3, c));
    QVERIFY(files.buildCycleInfo(3, y));
    QCOMPARE(d.bytes(ContractInfoRecord::kFile), c.encode().repeated(3));
    QCOMPARE(d.bytes(ContractInfoRecord::kFile).size(), 1158);
    QCOMPARE(d.bytes(CycleInfoRecord::kFile), y.encode().repeated(3));
    QCOMPARE(d.bytes(CycleInfoRecord::kFile).size(), 207);
    QVERIFY(!d.exists(QStringLiteral("/Backup/ContractInfo.txt")));
}

// With no customer file, both builds return false and leave everything untouched: the existing
// contract file keeps its bytes, and no cycle file is created.
void TestCustomerRecords::rebuildNeedsTheCustomerFile() {
    TempDataFolder d;
    d.put(ContractInfoRecord::kFile, "keep");
    const CustomerFiles files(d.store());
    QVERIFY(!files.buildContractInfo(2, {}));
    QVERIFY(!files.buildCycleInfo(2, {}));
    QCOMPARE(d.bytes(ContractInfoRecord::kFile), QByteArray("keep"));
    QVERIFY(!d.exists(CycleInfoRecord::kFile));
}

// Reads return an empty optional both when the file is missing and when the record lies past its
// end. A write past the end fills the gap with the filler record: writing record 4 into a
// one-record file adds two fillers and then the record.
void TestCustomerRecords::missingContractRecordIsNothingAndGapIsFilled() {
    TempDataFolder d;
    const CustomerFiles files(d.store());
    QVERIFY(!files.readContract(1));
    QVERIFY(!files.readCycle(1));

    ContractInfoRecord filler;
    filler.reset(QDate(2024, 1, 31));
    ContractInfoRecord own = filler;
    own.Field1 = QStringLiteral("Lawn care");
    d.put(ContractInfoRecord::kFile, filler.encode()); // holds record 1 only
    QVERIFY(!files.readContract(2));
    files.writeContract(4, own, filler);
    QCOMPARE(d.bytes(ContractInfoRecord::kFile), filler.encode().repeated(3) + own.encode());
    QCOMPARE(files.readContract(4)->Field1.trimmed(), QStringLiteral("Lawn care"));

    // The cycle file does not exist yet, so writing record 2 creates it with one filler in front.
    CycleInfoRecord cycleFiller;
    cycleFiller.reset();
    CycleInfoRecord cycle = cycleFiller;
    cycle.Field3 = 7;
    files.writeCycle(2, cycle, cycleFiller);
    QCOMPARE(d.bytes(CycleInfoRecord::kFile), cycleFiller.encode() + cycle.encode());
}

// Five customers with matching contract and cycle records. Deleting number 3 must remove record 3
// from all three files together, so the records stay paired by position.
void TestCustomerRecords::deleteMiddleRecordShiftsAllThreeFiles() {
    TempDataFolder d;
    const CustomerFiles files(d.store());
    QByteArray customers, contracts, cycles;
    for (int i = 1; i <= 5; ++i) {
        customers += named(QStringLiteral("A%1").arg(i), QStringLiteral("Name %1").arg(i)).encode();
        ContractInfoRecord c;
        c.Field1 = QStringLiteral("C%1").arg(i);
        contracts += c.encode();
        CycleInfoRecord y;
        y.Field1 = QStringLiteral("Y%1").arg(i);
        cycles += y.encode();
    }
    d.put(CustomerRecord::kFile, customers);
    d.put(ContractInfoRecord::kFile, contracts);
    d.put(CycleInfoRecord::kFile, cycles);
    // The customer backup is expected to disappear with the delete, and only A3's ledger and its
    // backup copy go; A4's ledger must survive.
    d.put(QStringLiteral("/Backup/CustomerData.txt"), customers);
    d.put(QStringLiteral("/VNActiveAccounts/A3.txt"), "ledger");
    d.put(QStringLiteral("/Backup/VNActiveAccounts/A3.txt"), "ledger");
    d.put(QStringLiteral("/VNActiveAccounts/A4.txt"), "ledger");

    files.deleteCustomer(3);

    // Keeps the first two records and everything from the fourth on. With 328-byte customer
    // records, that is bytes 0 to 655, then from byte 984.
    auto without3 = [](const QByteArray& all, int len) { return all.left(2 * len) + all.mid(3 * len); };
    QCOMPARE(d.bytes(CustomerRecord::kFile), without3(customers, CustomerRecord::kLength));
    QCOMPARE(d.bytes(ContractInfoRecord::kFile), without3(contracts, ContractInfoRecord::kLength));
    QCOMPARE(d.bytes(CycleInfoRecord::kFile), without3(cycles, CycleInfoRecord::kLength));
    QCOMPARE(files.count(), 4);
    // Record 3 is now the old record 4, and contract record 4 is the old record 5, which shows
    // that the later records moved up by one.
    QCOMPARE(files.read(3).AcctNo.trimmed(), QStringLiteral("A4"));
    QCOMPARE(files.readContract(4)->Field1.trimmed(), QStringLiteral("C5"));
    QVERIFY(!d.exists(QStringLiteral("/Backup/CustomerData.txt")));
    QVERIFY(!d.exists(QStringLiteral("/VNActiveAccounts/A3.txt")));
    QVERIFY(!d.exists(QStringLiteral("/Backup/VNActiveAccounts/A3.txt")));
    QVERIFY(d.exists(QStringLiteral("/VNActiveAccounts/A4.txt")));
    // The temporary files used while rewriting must all be gone after a successful delete.
    for (const QString& temp :
         {CustomerFiles::kCustomerTemp, CustomerFiles::kCycleTemp, CustomerFiles::kContractTemp})
        QVERIFY2(!d.exists(temp), qPrintable(temp));
}

// Deleting the only customer leaves all three files in place with zero bytes, rather than removing
// them.
void TestCustomerRecords::deleteOnlyRecordLeavesEmptyFiles() {
    TempDataFolder d;
    d.put(CustomerRecord::kFile, named(QStringLiteral("A1"), QStringLiteral("Only")).encode());
    d.put(ContractInfoRecord::kFile, ContractInfoRecord().encode());
    d.put(CycleInfoRecord::kFile, CycleInfoRecord().encode());
    CustomerFiles(d.store()).deleteCustomer(1);
    for (const QString& f : {CustomerRecord::kFile, ContractInfoRecord::kFile, CycleInfoRecord::kFile}) {
        QVERIFY2(d.exists(f), qPrintable(f));
        QCOMPARE(d.bytes(f).size(), 0);
    }
}

// The ledger file is named after the deleted account number. It must stay when another remaining
// record has the same number, with trailing blanks and letter case ignored in that comparison. It
// must also stay when the number holds "..", so no path is built from it.
void TestCustomerRecords::deleteKeepsALedgerStillInUse_data() {
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("ledger");
    QTest::addColumn<bool>("ledgerStays");
    QTest::newRow("own number") << "A1"
                                << "B2"
                                << "/VNActiveAccounts/A1.txt" << false;
    QTest::newRow("shared number") << "A1"
                                   << "A1 "
                                   << "/VNActiveAccounts/A1.txt" << true;
    QTest::newRow("shared, other case") << "a1"
                                        << "A1"
                                        << "/VNActiveAccounts/a1.txt" << true;
    QTest::newRow("unsafe number") << "../A1"
                                   << "B2"
                                   << "/A1.txt" << true;
}

// Deleted customer first, other customer second. After the delete, the other customer must be
// record 1.
void TestCustomerRecords::deleteKeepsALedgerStillInUse() {
    QFETCH(QString, deleted);
    QFETCH(QString, other);
    QFETCH(QString, ledger);
    QFETCH(bool, ledgerStays);
    TempDataFolder d;
    // The ledger folder is created even for the row whose ledger lies outside it.
    d.mkdir(QStringLiteral("/VNActiveAccounts"));
    d.put(CustomerRecord::kFile,
          named(deleted, QStringLiteral("X")).encode() + named(other, QStringLiteral("Y")).encode());
    d.put(ledger, "ledger");
    CustomerFiles(d.store()).deleteCustomer(1);
    QCOMPARE(d.exists(ledger), ledgerStays);
    QCOMPARE(CustomerFiles(d.store()).read(1).AcctNo.trimmed(), other.trimmed());
}

void TestCustomerRecords::failedDeleteLeavesFilesAsTheyWere() {
    TempDataFolder d;
    const QByteArray customers = named(QStringLiteral("A1"), QStringLiteral("X")).encode().repeated(2);
    const QByteArray contracts = ContractInfoRecord().encode().repeated(2);
    const QByteArray cycles = CycleInfoRecord().encode().repeated(2);
    d.put(CustomerRecord::kFile, customers);
    d.put(ContractInfoRecord::kFile, contracts);
    d.put(CycleInfoRecord::kFile, cycles);
    d.put(QStringLiteral("/VNActiveAccounts/A1.txt"), "ledger");
    d.mkdir(CustomerFiles::kContractTemp); // the last temporary file cannot be written
    // The delete throws DataError. The three files must keep their bytes and the ledger must stay,
    // and the temporary files already written for customers and cycles must be removed.
    QVERIFY_THROWS_EXCEPTION(DataError, CustomerFiles(d.store()).deleteCustomer(1));
    QCOMPARE(d.bytes(CustomerRecord::kFile), customers);
    QCOMPARE(d.bytes(ContractInfoRecord::kFile), contracts);
    QCOMPARE(d.bytes(CycleInfoRecord::kFile), cycles);
    QVERIFY(d.exists(QStringLiteral("/VNActiveAccounts/A1.txt")));
    QVERIFY(!d.exists(CustomerFiles::kCustomerTemp));
    QVERIFY(!d.exists(CustomerFiles::kCycleTemp));
}

// Record 1 and record 3 both hold A1, so the start index decides which one is found. The search
// begins after the given record, returns the record number, and gives 0 for no match.
void TestCustomerRecords::findAccount() {
    TempDataFolder d;
    d.put(CustomerRecord::kFile, named(QStringLiteral("A1"), QStringLiteral("X")).encode() +
                                     named(QStringLiteral("B2"), QStringLiteral("Y")).encode() +
                                     named(QStringLiteral("A1"), QStringLiteral("Z")).encode());
    const CustomerFiles files(d.store());
    // Starting after record 1 skips the first A1 and finds record 3; starting at 0 finds record 1.
    QCOMPARE(files.findAccount(QStringLiteral("A1"), 1, Qt::CaseSensitive), 3);
    QCOMPARE(files.findAccount(QStringLiteral("A1"), 0, Qt::CaseSensitive), 1);
    // With case-sensitive matching, "b2" misses "B2"; with case-insensitive matching it finds
    // record 2.
    QCOMPARE(files.findAccount(QStringLiteral("b2"), 0, Qt::CaseSensitive), 0);
    QCOMPARE(files.findAccount(QStringLiteral("b2"), 0, Qt::CaseInsensitive), 2);
    QCOMPARE(files.findAccount(QStringLiteral("B2 "), 0, Qt::CaseSensitive), 0); // typed blanks count
}

// Only the backup copies of the three files are left: whatever looks at a file first puts it back
// from its copy, and then works on the customers the copy holds (a write keeps them, a delete
// keeps the others in step); a file nothing looked at stays missing.
void TestCustomerRecords::missingFilesPutBackFromTheirBackupCopies_data() {
    // The use column names which branch below to run. The putBack column lists the files that must
    // end up equal to their backup copy.
    QTest::addColumn<QString>("use");
    QTest::addColumn<QStringList>("putBack"); // the files it puts back, as their copies
    const QStringList all{CustomerRecord::kFile, ContractInfoRecord::kFile, CycleInfoRecord::kFile};
    QTest::newRow("customer list") << "list" << QStringList{CustomerRecord::kFile};
    QTest::newRow("account search") << "find" << QStringList{CustomerRecord::kFile};
    QTest::newRow("contract record read") << "read contract" << QStringList{ContractInfoRecord::kFile};
    QTest::newRow("cycle record read") << "read cycle" << QStringList{CycleInfoRecord::kFile};
    // These rows put nothing back unchanged, because each operation goes on to change the restored
    // file; its expected bytes are set in the matching branch.
    QTest::newRow("contract record written") << "write contract" << QStringList{};
    QTest::newRow("cycle record written") << "write cycle" << QStringList{};
    QTest::newRow("customer added") << "add" << QStringList{};
    QTest::newRow("customer deleted") << "delete" << QStringList{};
}

void TestCustomerRecords::missingFilesPutBackFromTheirBackupCopies() {
    QFETCH(QString, use);
    QFETCH(QStringList, putBack);
    TempDataFolder d;
    QByteArray customers, contracts, cycles;
    for (int i = 1; i <= 2; ++i) {
        customers += named(QStringLiteral("A%1").arg(i), QStringLiteral("Name %1").arg(i)).encode();
        ContractInfoRecord c;
        c.Field1 = QStringLiteral("C%1").arg(i);
        contracts += c.encode();
        CycleInfoRecord y;
        y.Field1 = QStringLiteral("Y%1").arg(i);
        cycles += y.encode();
    }
    // Each backup holds two records. These contents are written as the copies and are also what a
    // put-back file must equal.
    const QMap<QString, QByteArray> copies{{CustomerRecord::kFile, customers},
                                           {ContractInfoRecord::kFile, contracts},
                                           {CycleInfoRecord::kFile, cycles}};
    // Only the backup names are written, so every live file starts out missing.
    for (auto it = copies.cbegin(); it != copies.cend(); ++it)
        d.put(DataStore::backupName(it.key()), it.value());
    const CustomerFiles files(d.store());
    ContractInfoRecord contract;
    contract.Field1 = QStringLiteral("C3");
    CycleInfoRecord cycle;
    cycle.Field1 = QStringLiteral("Y3");
    const CustomerRecord added = named(QStringLiteral("A3"), QStringLiteral("Name 3"));
    QMap<QString, QByteArray> expected; // the files afterwards, besides those put back as they were
    if (use == "list") {
        const QList<CustomerRecord> listed = files.readAll();
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed[1].AcctNo.trimmed(), QStringLiteral("A2"));
    } else if (use == "find") {
        QCOMPARE(files.findAccount(QStringLiteral("A2"), 0, Qt::CaseSensitive), 2);
    } else if (use == "read contract") {
        QCOMPARE(files.readContract(2)->Field1.trimmed(), QStringLiteral("C2"));
    } else if (use == "read cycle") {
        QCOMPARE(files.readCycle(2)->Field1.trimmed(), QStringLiteral("Y2"));
    } else if (use == "write contract") {
        // Record 3 lies just past the two restored records, so it is appended and the filler is
        // not used.
        files.writeContract(3, contract, ContractInfoRecord());
        expected[ContractInfoRecord::kFile] = contracts + contract.encode();
    } else if (use == "write cycle") {
        files.writeCycle(3, cycle, CycleInfoRecord());
        expected[CycleInfoRecord::kFile] = cycles + cycle.encode();
    } else if (use == "add") {
        // The customer is written through a DataChange, and the files are compared only after
        // commit. write must return 3, the record just past the two restored customers.
        DataChange change(d.store(), QStringLiteral("the customer A3"));
        QCOMPARE(files.write(change, 3, added), 3);
        change.commit();
        expected[CustomerRecord::kFile] = customers + added.encode();
    } else {
        // Deleting record 1 must drop the first record of each restored file, so all three files
        // get put back first.
        files.deleteCustomer(1);
        expected[CustomerRecord::kFile] = customers.mid(CustomerRecord::kLength);
        expected[ContractInfoRecord::kFile] = contracts.mid(ContractInfoRecord::kLength);
        expected[CycleInfoRecord::kFile] = cycles.mid(CycleInfoRecord::kLength);
    }
    // A file that was only read must equal its copy byte for byte.
    for (const QString& file : putBack)
        expected[file] = copies[file];
    // A file with no expected bytes must still be missing, because nothing looked at it.
    for (auto it = copies.cbegin(); it != copies.cend(); ++it) {
        const QString& file = it.key();
        if (expected.contains(file))
            QCOMPARE(d.bytes(file), expected[file]);
        else
            QVERIFY2(!d.exists(file), qPrintable(file));
        // The copies stay, but for a delete, which drops them with the records.
        if (use == "delete")
            QVERIFY(!d.exists(DataStore::backupName(file)));
        else
            QCOMPARE(d.bytes(DataStore::backupName(file)), it.value());
    }
}

// Runs the slots without creating a GUI application. The moc include supplies the Q_OBJECT code
// for the class declared in this file.
QTEST_GUILESS_MAIN(TestCustomerRecords)
#include "tst_customer_records.moc"
