/*
 * Checks the catalogue's fixed-width record codecs, the catalogue files written to and read from a
 * temporary data folder, and the helpers the catalogue forms use: durations, grid rows, number
 * parsing, sort orders and the labour file. Golden byte strings fix each record layout. Text
 * fields are filled with spaces to their width and cut when longer, followed by little-endian
 * numbers. The helpers in the anonymous namespace build records from plain numbers, with money
 * given in cents. initTestCase sets a US English locale first, so the currency texts the tests
 * compare have one fixed form.
 */
#include "TestData.h"
#include "catalogue/CatalogueRecords.h"
#include "catalogue/CatalogueRules.h"
#include "core/Cp1252.h"

#include <QtTest>

namespace {
// Fills the text with spaces up to width bytes, the same way the codecs fill a text field.
QByteArray padded(const QByteArray& text, int width) {
    return text + QByteArray(width - text.size(), ' ');
}
QByteArray hex(const char* h) {
    return QByteArray::fromHex(h);
}

ServiceRecord service(const QString& d, const QString& c, int quarters) {
    ServiceRecord r;
    r.Description = d;
    r.Charge = c;
    r.TimeSlots = qint16(quarters);
    return r;
}

// The counts are narrowed to qint16 (two bytes in the file). DiscountQty is the exception: it
// stays int and takes four bytes.
InventoriedItemRecord item(const QString& d, const QString& cat, qint64 costCents, qint64 priceCents,
                           int onHand, qint64 discCents, int discQty, int reorder, int reorderAt) {
    InventoriedItemRecord r;
    r.Description = d;
    r.Category = cat;
    r.UnitCost = Money::fromCents(costCents);
    r.Price = Money::fromCents(priceCents);
    r.OnHand = qint16(onHand);
    r.DiscountPrice = Money::fromCents(discCents);
    r.DiscountQty = discQty;
    r.ReorderAmount = qint16(reorder);
    r.ReorderAt = qint16(reorderAt);
    return r;
}

CustomItemRecord custom(const QString& d, qint64 priceCents, qint64 discCents, int qty) {
    CustomItemRecord r;
    r.Description = d;
    r.Price = Money::fromCents(priceCents);
    r.DiscountPrice = Money::fromCents(discCents);
    r.DiscountQty = qty;
    return r;
}
} // namespace

class TestCatalogueFiles : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { formats::setLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each row holds the bytes encoded from the values, the expected golden bytes, and the golden
    // bytes decoded and encoded again. A record must match in both directions.
    void goldenRecords_data() {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("golden");
        QTest::addColumn<QByteArray>("reencoded"); // the golden bytes read and written again

        auto row = [](const char* name, const QByteArray& encoded, const QByteArray& golden,
                      const QByteArray& again) { QTest::newRow(name) << encoded << golden << again; };
        // A service record is 60 text bytes, then 10 charge bytes, then 2 slot bytes. Two slots
        // are stored little-endian as 02 00.
        QByteArray g = padded("Haircut", 60) + padded("$25.00", 10) + hex("0200");
        row("service", service("Haircut", "$25.00", 2).encode(), g, ServiceRecord::decode(g).encode());
        // The 70-character description is cut to 60. "$1,234,567.89" is cut to its first 10
        // characters, "$1,234,567".
        g = padded(QByteArray(60, 'S'), 60) + "$1,234,567" + hex("2000");
        row("service cut", service(QString(70, 'S'), "$1,234,567.89", 32).encode(), g,
            ServiceRecord::decode(g).encode());
        g = padded("Shampoo", 50) + padded("Hair", 20) + hex("983a000000000000") + hex("04a6000000000000") +
            hex("0c00") + hex("dc9b000000000000") + hex("0a000000") + hex("1800") + hex("0500");
        row("item", item("Shampoo", "Hair", 150, 425, 12, 399, 10, 24, 5).encode(), g,
            InventoriedItemRecord::decode(g).encode());
        // Cuts, a negative count and a wide count in one record. The category has 25 characters
        // and is cut to 20, so no filling is added. On hand -2 is fe ff, a quantity of 70000 needs
        // all four bytes (70 11 01 00), -1 is ff ff and -32768 is 00 80.
        g = padded(QByteArray(50, 'D'), 50) + QByteArray(20, 'C') + hex("0000000000000000") +
            hex("6400000000000000") + hex("feff") + hex("0000000000000000") + hex("70110100") + hex("ffff") +
            hex("0080");
        row("item cut, negative and wide",
            item(QString(60, 'D'), QString(25, 'C'), 0, 1, -2, 0, 70000, -1, -32768).encode(), g,
            InventoriedItemRecord::decode(g).encode());
        // é is the single Windows-1252 byte E9, so the description still takes exactly 50 bytes.
        g = padded("Caf\xe9 Card", 50) + hex("a086010000000000") + hex("905f010000000000") + hex("05000000");
        row("custom", custom(QStringLiteral("Café Card"), 1000, 900, 5).encode(), g,
            CustomItemRecord::decode(g).encode());
    }
    void goldenRecords() {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, golden);
        QFETCH(QByteArray, reencoded);
        // Comparing hex with spaces makes a failure show the bytes that differ.
        QCOMPARE(encoded.toHex(' '), golden.toHex(' '));
        QCOMPARE(reencoded.toHex(' '), golden.toHex(' '));
    }

    // Both text fields lose their spaces, including the leading space of " $5.00".
    void decodeTrimsText() {
        const ServiceRecord s =
            ServiceRecord::decode(padded("  Trim  ", 60) + padded(" $5.00", 10) + hex("0100"));
        QCOMPARE(s.Description, QStringLiteral("Trim"));
        QCOMPARE(s.Charge, QStringLiteral("$5.00"));
        QCOMPARE(s.TimeSlots, qint16(1));
    }

    // Every text field of the three record files loses its leading and trailing spaces only: a
    // tab, a line end or a no-break space at either end is text, read and written again as it is.
    void textFieldsLoseSpacesOnly_data() {
        QTest::addColumn<QByteArray>("field"); // as stored, before the filling spaces
        QTest::addColumn<QString>("text");
        QTest::newRow("spaces") << QByteArray("  Trim  ") << QStringLiteral("Trim");
        QTest::newRow("spaces inside kept") << QByteArray(" a  b ") << QStringLiteral("a  b");
        QTest::newRow("only spaces") << QByteArray("   ") << QString();
        QTest::newRow("no-break space") << QByteArray("gamma\xa0") << QStringLiteral("gamma\u00a0");
        QTest::newRow("tabs") << QByteArray("\tTab\t") << QStringLiteral("\tTab\t");
        QTest::newRow("line end") << QByteArray("Line\r\n") << QStringLiteral("Line\r\n");
        QTest::newRow("spaces around tabs") << QByteArray("  \tx\t  ") << QStringLiteral("\tx\t");
        QTest::newRow("Windows-1252 quotes") << QByteArray(" \x93q\x94 ") << QStringLiteral("\u201cq\u201d");
    }
    // Each stored form is placed in every text field of all three record kinds. The test checks
    // both the decoded text and the bytes written back.
    void textFieldsLoseSpacesOnly() {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        // The expected field is the trimmed text encoded again. Writing back drops the stripped
        // spaces but keeps tabs, line ends and no-break spaces. Every case fits in the 10-byte
        // charge field.
        const QByteArray kept = cp1252::encode(text);
        const ServiceRecord s = ServiceRecord::decode(padded(field, 60) + padded(field, 10) + hex("0100"));
        QCOMPARE(s.Description, text);
        QCOMPARE(s.Charge, text);
        QCOMPARE(s.encode(), padded(kept, 60) + padded(kept, 10) + hex("0100"));
        // An item's 34 number bytes make up the rest of its 104-byte record (50 + 20 + 34).
        const QByteArray numbers(34, '\0');
        const InventoriedItemRecord i =
            InventoriedItemRecord::decode(padded(field, 50) + padded(field, 20) + numbers);
        QCOMPARE(i.Description, text);
        QCOMPARE(i.Category, text);
        QCOMPARE(i.encode(), padded(kept, 50) + padded(kept, 20) + numbers);
        const CustomItemRecord c = CustomItemRecord::decode(padded(field, 50) + QByteArray(20, '\0'));
        QCOMPARE(c.Description, text);
        QCOMPARE(c.encode(), padded(kept, 50) + QByteArray(20, '\0'));
    }

    // Fills all three files to the catalogue's limit. i - 100 puts negative on-hand counts in the
    // first 99 items, and i % 33 keeps the slots within 0..32.
    void roundTripOf254Entries() {
        TempDataFolder data;
        QList<ServiceRecord> services;
        QList<InventoriedItemRecord> items;
        QList<CustomItemRecord> customs;
        for (int i = 1; i <= catalogue::kMaxEntries; ++i) {
            services << service(QStringLiteral("Service %1").arg(i),
                                Money::fromCents(i * 125).toCurrencyText(), i % 33);
            items << item(QStringLiteral("Item %1").arg(i), QStringLiteral("Cat %1").arg(i % 7), i, i * 3,
                          i - 100, i * 2, i * 1000, i % 50, i % 9);
            customs << custom(QStringLiteral("Custom %1").arg(i), i * 7, i * 6, i);
        }
        catalogfiles::write(data.store(), services);
        catalogfiles::write(data.store(), items);
        catalogfiles::write(data.store(), customs);
        // Each file is exactly the record count times the record size: 72 bytes per service, 104
        // per item and 70 per custom item.
        QCOMPARE(data.bytes("/Services.txt").size(), 254 * 72);
        QCOMPARE(data.bytes("/VNInventoriedItems.txt").size(), 254 * 104);
        QCOMPARE(data.bytes("/CustomItems.txt").size(), 254 * 70);
        QCOMPARE(catalogfiles::read<ServiceRecord>(data.store()), services);
        QCOMPARE(catalogfiles::read<InventoriedItemRecord>(data.store()), items);
        QCOMPARE(catalogfiles::read<CustomItemRecord>(data.store()), customs);
    }

    // The record count comes from the file length divided by the record size and rounded. For
    // example, 3 × 104 + 40 = 352 bytes gives 3.38, so 3 records. 3 × 104 + 60 = 372 bytes gives
    // 3.58, so 4 records.
    void recordCountRoundsHalfToEven_data() {
        QTest::addColumn<int>("extraBytes");
        QTest::addColumn<int>("records");
        QTest::newRow("3 records and 40 bytes") << 40 << 3;
        QTest::newRow("3 records and 60 bytes") << 60 << 4;
    }
    void recordCountRoundsHalfToEven() {
        QFETCH(int, extraBytes);
        QFETCH(int, records);
        TempDataFolder data;
        QByteArray bytes;
        for (int i = 0; i < 3; ++i)
            bytes += item(QStringLiteral("I%1").arg(i), "C", 1, 2, 3, 4, 5, 6, 7).encode();
        // Exactly extraBytes bytes: "Partial" and its filling spaces, with no number bytes after
        // them.
        bytes += padded("Partial", extraBytes).left(extraBytes);
        data.put("/VNInventoriedItems.txt", bytes);
        const QList<InventoriedItemRecord> read = catalogfiles::read<InventoriedItemRecord>(data.store());
        QCOMPARE(read.size(), records);
        // The fourth record has a whole 50-byte description and 10 bytes of category. Everything
        // past the end of the file reads as zero.
        if (records == 4) {
            // A short last record reads as blanks and zeros.
            QCOMPARE(read.last().Description, QStringLiteral("Partial"));
            QCOMPARE(read.last().Price, Money());
            QCOMPARE(read.last().ReorderAt, qint16(0));
        }
    }

    // Writing an empty list, or a list whose first description is empty, stores nothing.
    void writeLeavesNoFileWithoutEntries_data() {
        QTest::addColumn<QList<CustomItemRecord>>("records");
        QTest::newRow("no rows") << QList<CustomItemRecord>{};
        QTest::newRow("first description empty")
            << QList<CustomItemRecord>{custom("", 1, 1, 0), custom("B", 2, 2, 0)};
    }
    // The old file and its backup copy are both put in place first. The write must delete both of
    // them instead of writing a record.
    void writeLeavesNoFileWithoutEntries() {
        QFETCH(QList<CustomItemRecord>, records);
        TempDataFolder data;
        data.put("/CustomItems.txt", custom("Old", 1, 1, 1).encode());
        data.put("/Backup/CustomItems.txt", custom("Old", 1, 1, 1).encode());
        catalogfiles::write(data.store(), records);
        QVERIFY(!data.exists("/CustomItems.txt"));
        QVERIFY(!data.exists("/Backup/CustomItems.txt"));
    }

    // Only the backup copy exists beforehand. After the write it is gone, and the file holds
    // exactly the one new 72-byte record.
    void writeDropsTheBackupCopy() {
        TempDataFolder data;
        data.put("/Backup/Services.txt", service("Old", "$1.00", 1).encode());
        catalogfiles::write(data.store(), QList<ServiceRecord>{service("New", "$2.00", 4)});
        QVERIFY(!data.exists("/Backup/Services.txt"));
        QCOMPARE(data.bytes("/Services.txt"), service("New", "$2.00", 4).encode());
    }

    // There are 33 texts, from 0:00 to 8:00 in quarter-hour steps. "2:30" is 10 slots, and a text
    // not in the list such as "9:00" gives 0. On display, 0 slots shows as "0:15" while 32 shows
    // as "8:00".
    void durations() {
        const QStringList& t = catalogue::durationTexts();
        QCOMPARE(t.size(), 33);
        QCOMPARE(t.mid(0, 6), (QStringList{"0:00", "0:15", "0:30", "0:45", "1:00", "1:15"}));
        QCOMPARE(t.last(), QStringLiteral("8:00"));
        QCOMPARE(catalogue::slotsForDuration("2:30"), qint16(10));
        QCOMPARE(catalogue::slotsForDuration("0:00"), qint16(0));
        QCOMPARE(catalogue::slotsForDuration("9:00"), qint16(0));
        QCOMPARE(catalogue::durationForSlots(0), QStringLiteral("0:15"));
        QCOMPARE(catalogue::durationForSlots(32), QStringLiteral("8:00"));
    }

    // A grid row is nine texts with money as currency text. Turning the row back into a record
    // must give an equal record.
    void rowsAndRecords() {
        const InventoriedItemRecord i = item("Brush", "Tools", 199, 450, 7, 400, 3, 12, 2);
        const QStringList row = catalogue::itemRow(i);
        QCOMPARE(row, (QStringList{"Brush", "Tools", "$1.99", "$4.50", "7", "$4.00", "3", "12", "2"}));
        QCOMPARE(catalogue::itemFromRow(row), i);
        const CustomItemRecord c = custom("Wrap", 250, 200, 10);
        QCOMPARE(catalogue::customFromRow(catalogue::customRow(c)), c);
        // A service saved at 0:00 is stored as 0 and shown at the next load as 0:15.
        QCOMPARE(catalogue::serviceFromRow({"Quick look", "$5.00", "0:00"}).TimeSlots, qint16(0));
        QCOMPARE(catalogue::serviceRow(service("Quick look", "$5.00", 0)),
                 (QStringList{"Quick look", "$5.00", "0:15"}));
    }

    // Each parser returns an empty optional to refuse. The sentinel values stand for that refusal
    // in the table.
    void numbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("int16");    // -99999 = refused
        QTest::addColumn<qint64>("int32"); // -9999999999 = refused
        QTest::addColumn<int>("nearest");  // -99999 = refused
        const int no16 = -99999;
        const qint64 no32 = -9999999999;
        QTest::newRow("whole") << "12" << 12 << qint64(12) << 12;
        QTest::newRow("16-bit top") << "32767" << 32767 << qint64(32767) << 32767;
        QTest::newRow("beyond 16 bits") << "32768" << no16 << qint64(32768) << no16;
        QTest::newRow("16-bit bottom") << "-32768" << -32768 << qint64(-32768) << -32768;
        // 2147483648 is one past the 32-bit top, so all three parsers refuse it.
        QTest::newRow("beyond 32 bits") << "2147483648" << no16 << no32 << no16;
        // Only nearestInt16 takes a fraction. 12.5 rounds to the even 12, 12.6 rounds to 13, and
        // 32767.6 would round to 32768 and is refused.
        QTest::newRow("half to even") << "12.5" << no16 << no32 << 12;
        QTest::newRow("rounds up") << "12.6" << no16 << no32 << 13;
        QTest::newRow("rounds beyond") << "32767.6" << no16 << no32 << no16;
        QTest::newRow("lone point") << "." << no16 << no32 << no16;
        QTest::newRow("empty") << "" << no16 << no32 << no16;
        QTest::newRow("letters") << "12a" << no16 << no32 << no16;
    }
    void numbers() {
        QFETCH(QString, text);
        QFETCH(int, int16);
        QFETCH(qint64, int32);
        QFETCH(int, nearest);
        const auto i16 = catalogue::int16Value(text);
        const auto i32 = catalogue::int32Value(text);
        const auto near = catalogue::nearestInt16(text);
        QCOMPARE(i16 ? int(*i16) : -99999, int16);
        QCOMPARE(i32 ? qint64(*i32) : qint64(-9999999999), int32);
        QCOMPARE(near ? int(*near) : -99999, nearest);
    }

    // The charge field holds at most 99999.99; a lone point is not a number.
    void chargeMustFitItsField() {
        QVERIFY(catalogue::chargeFits("99999.99"));
        QVERIFY(!catalogue::chargeFits("100000.50"));
        QVERIFY(!catalogue::chargeFits("."));
    }

    // For lists, case is ignored: apple(2) and Apple(3) tie and keep file order, then banana(0)
    // and Zebra(1). The grid follows character order, so capitals come first: Apple, Zebra, apple,
    // banana.
    void orders() {
        const QList<ServiceRecord> s{service("banana", "$1.00", 1), service("Zebra", "$1.00", 1),
                                     service("apple", "$1.00", 1), service("Apple", "$1.00", 1)};
        const catalogue::ServiceOrder o = catalogue::serviceOrder(s);
        // Lists ignore case (ties keep the file order); the grid ends in character order.
        QCOMPARE(o.lists, (QList<int>{2, 3, 0, 1}));
        QCOMPARE(o.grid, (QList<int>{3, 1, 2, 0}));
        // Gives "9", "10", "1a", "Bags", "Tools": "9" comes before "10".
        QCOMPARE(catalogue::genericOrder({"10", "Tools", "9", "1a", "Bags"}), (QList<int>{2, 0, 3, 4, 1}));
    }

    // Each rate is one CRLF line of two quoted fields, and a comma inside quotes stays part of the
    // heading. An empty rate round-trips as empty.
    void laborFile() {
        const LaborRates rates{LaborRate{"General Labor", "$45.00"}, LaborRate{"Overtime, nights", ""},
                               LaborRate{"", ""}};
        const QByteArray golden =
            "\"General Labor\",\"$45.00\"\r\n\"Overtime, nights\",\"\"\r\n\"\",\"\"\r\n";
        QCOMPARE(laborfile::encode(rates), golden);
        QCOMPARE(laborfile::decode(golden), rates);
        // A short file: the missing categories have no heading and a zero rate.
        const LaborRates shortFile = laborfile::decode("\"Repair\",\"$30.00\"\r\n");
        QCOMPARE(shortFile[0], (LaborRate{"Repair", "$30.00"}));
        QCOMPARE(shortFile[2], (LaborRate{"", "$0.00"}));
        QCOMPARE(laborfile::defaults()[0], (LaborRate{"General Labor", "$0.00"}));
        QCOMPARE(laborfile::defaults()[1], (LaborRate{"", "$0.00"}));

        TempDataFolder data;
        data.put("/Backup/Labor.txt", "old");
        // Save writes the golden bytes and deletes the backup copy.
        laborfile::save(data.store(), rates);
        QCOMPARE(data.bytes("/Labor.txt"), golden);
        QVERIFY(!data.exists("/Backup/Labor.txt"));
    }

    // A rate is offered only with a heading and a rate that reads as money. "$0.00" still counts,
    // while an empty rate or a lone point does not.
    void offeredLaborRate_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("offered");
        QTest::newRow("heading and rate") << "General Labor"
                                          << "$45.00" << true;
        QTest::newRow("zero rate") << "General Labor"
                                   << "$0.00" << true;
        QTest::newRow("no heading") << ""
                                    << "$45.00" << false;
        QTest::newRow("empty rate") << "General Labor"
                                    << "" << false;
        QTest::newRow("lone point") << "General Labor"
                                    << "." << false;
    }
    void offeredLaborRate() {
        QFETCH(QString, heading);
        QFETCH(QString, rate);
        QFETCH(bool, offered);
        QCOMPARE(laborfile::offeredRate({heading, rate}).has_value(), offered);
    }
};

// Runs without a GUI application. The moc include is needed because the test class is declared in
// this .cpp file.
QTEST_GUILESS_MAIN(TestCatalogueFiles)
#include "tst_catalogue_files.moc"
