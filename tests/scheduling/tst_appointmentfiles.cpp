/*
 * Tests how an appointment's files are written and read under its key: the fifteen-line record,
 * the services and sold-items files, the hand-over file, deletion, listing and the adding of
 * services. Each test works in a fresh TempDataFolder and checks the exact bytes written, then
 * reads them back through the scheduling functions. kJaneRecord is the golden record, and many
 * tests build damaged or changed variants by byte replacements on it. The listing tests also
 * collect damage messages through the store's damage handler and compare them with the text the
 * user would see.
 */
#include "scheduling/AppointmentFiles.h"

#include "scheduling/AddedServices.h"

#include "core/DataError.h"
#include "core/DataStore.h"

#include "TestData.h"

#include <QtTest>

using namespace scheduling;

namespace {
// Every field is shorter than or equal to its width on file, so encoding pads them with blanks;
// the golden record shows the padded forms.
AppointmentCustomer jane() {
    return AppointmentCustomer{"5551234567",  "Jane Doe", "12 Elm St", "",
                               "Springfield", "IL",       "62704",     "(555)123-4567"};
}

// The folders start-up makes.
void makeFolders(const TempDataFolder& data) {
    for (const char* folder : {"/Appointments", "/Services", "/SoldItems"})
        data.mkdir(folder);
}

// Lines in order: status, date as #yyyy-mm-dd#, quoted key, point of service, total slots, start
// row, eight quoted customer fields padded to their widths (name 45, apartment 25, city 20, state
// 2), then the comments unquoted. Each line ends in CRLF.
const QByteArray kJaneRecord = "\"Scheduled\"\r\n"
                               "#2025-02-17#\r\n"
                               "\"2 - 45-3\"\r\n"
                               "2\r\n"
                               "6\r\n"
                               "9\r\n"
                               "\"5551234567          \"\r\n"
                               "\"Jane Doe                                     \"\r\n"
                               "\"12 Elm St                          \"\r\n"
                               "\"                         \"\r\n"
                               "\"Springfield         \"\r\n"
                               "\"IL\"\r\n"
                               "\"62704     \"\r\n"
                               "\"(555)123-4567\"\r\n"
                               "Gate code 1234, ring twice\r\n";
} // namespace

class TestAppointmentFiles : public QObject {
    Q_OBJECT
  private slots:
    // A key is the point of service, " - ", then the slip number, and it names one .txt file in
    // each of the three folders.
    void keyAndNames() {
        const QString key = AppointmentKey(2, "45-3");
        QCOMPARE(key, QString("2 - 45-3"));
        QCOMPARE(appointmentFile(key), QString("/Appointments/2 - 45-3.txt"));
        QCOMPARE(servicesFile(key), QString("/Services/2 - 45-3.txt"));
        QCOMPARE(soldItemsFile(key), QString("/SoldItems/2 - 45-3.txt"));
    }

    void recordGolden() {
        TempDataFolder data;
        makeFolders(data);
        // Arguments: scheduled or not, date, point of service, slip, total slots (6), start row
        // (9), customer, comments.
        const AppointmentRecord rec = NewAppointmentRecord(true, QDate(2025, 2, 17), 2, "45-3", 6, 9, jane(),
                                                           "Gate code 1234, ring twice");
        WriteAppointmentFile(data.store(), rec);
        QCOMPARE(data.bytes("/Appointments/2 - 45-3.txt"), kJaneRecord);

        const auto back = ReadAppointmentFile(data.store(), "2 - 45-3");
        QVERIFY(back);
        QCOMPARE(back->Status, QString("Scheduled"));
        QCOMPARE(back->AppointmentDate, QDate(2025, 2, 17));
        QCOMPARE(back->Assignment, 2);
        QCOMPARE(back->TotalSlots, 6);
        QCOMPARE(back->StartRow, 9);
        // Reading keeps the padding: the name comes back 45 characters long, and the empty
        // apartment as 25 blanks.
        QCOMPARE(back->Customer.CustomerName, QString("Jane Doe").leftJustified(45));
        QCOMPARE(back->Customer.Apt, QString(25, ' '));
        QCOMPARE(back->Comments, QString("Gate code 1234, ring twice"));
        // Read back and written again, the record is unchanged byte for byte.
        QCOMPARE(back->encode(), kJaneRecord);
    }

    // Every customer field is cut to its width, as the customer file holds it.
    void overlongCustomerFieldsAreCut() {
        // Each field is cut to its width: the city to 20 characters ("Springfield Township"), the
        // state to 2 ("Il", cut but not re-cased), the name to 45 and the telephone to 13, so only
        // the four changed lines differ from the golden bytes.
        AppointmentCustomer c = jane();
        c.City = "Springfield Township Heights";
        c.St = "Illinois";
        c.CustomerName = QString(50, 'N');
        c.Telephone = "(555)123-4567 ext 9";
        const QByteArray bytes =
            NewAppointmentRecord(true, QDate(2025, 2, 17), 2, "45-3", 6, 9, c, "Gate code 1234, ring twice")
                .encode();
        QByteArray expected = kJaneRecord;
        expected.replace("\"Springfield         \"", "\"Springfield Township\"");
        expected.replace("\"IL\"", "\"Il\"");
        expected.replace("\"Jane Doe                                     \"",
                         "\"" + QByteArray(45, 'N') + "\"");
        QCOMPARE(bytes, expected);
    }

    void unscheduledRecord() {
        // Asked for row 17 with empty comments, an unscheduled record is saved with start row 0
        // and the stock comment text.
        const AppointmentRecord rec =
            NewAppointmentRecord(false, QDate(2025, 2, 14), 1, "45-1", 4, 17, jane(), "");
        QCOMPARE(rec.Status, QString("Unscheduled"));
        QCOMPARE(rec.StartRow, 0);
        QCOMPARE(rec.Comments, QString("No Customer Instructions"));
        QCOMPARE(rec.ApptNo, QString("1 - 45-1"));
    }

    // Quotes in the items and line breaks in the comments must keep the fifteen lines.
    void unsafeTextsKeepFifteenLines() {
        AppointmentCustomer c = jane();
        // A double quote inside a quoted field would end it early, so it is written as an
        // apostrophe.
        c.CustomerName = "Bob \"Big\" Smith";
        AppointmentRecord rec = NewAppointmentRecord(true, QDate(2025, 2, 17), 1, "45-1", 2, 3, c,
                                                     "Dog in yard.\r\nUse \"back\" gate\nThanks");
        const QByteArray bytes = rec.encode();
        // The CRLF and the bare LF in the comments become single spaces, so the record still has
        // exactly fifteen line ends.
        QCOMPARE(bytes.count("\r\n"), 15);
        const auto back = AppointmentRecord::decode(bytes);
        QVERIFY(back);
        QCOMPARE(back->Customer.CustomerName.trimmed(), QString("Bob 'Big' Smith"));
        QCOMPARE(back->Customer.Telephone, QString("(555)123-4567"));
        QCOMPARE(back->Comments, QString("Dog in yard. Use \"back\" gate Thanks"));
    }

    // Each row is too short or carries text where a date or a number belongs; decode must give an
    // empty optional rather than a partial record.
    void damagedRecords_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("four lines") << QByteArray("\"Scheduled\"\r\n#2025-02-17#\r\n\"1 - 45-1\"\r\n1\r\n");
        QTest::newRow("bad date") << QByteArray("\"Scheduled\"\r\nsoon\r\n\"1 - 45-1\"\r\n1\r\n2\r\n3\r\n");
        QTest::newRow("bad slots") << QByteArray(
            "\"Scheduled\"\r\n#2025-02-17#\r\n\"1 - 45-1\"\r\n1\r\nx\r\n3\r\n");
    }
    void damagedRecords() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!AppointmentRecord::decode(bytes));
    }

    void servicesGolden() {
        TempDataFolder data;
        makeFolders(data);
        // Durations become slot counts of fifteen minutes: 0:30 gives 2 and 1:30 gives 6. Charges
        // are written as plain numbers without "$" or trailing zeros: $12.50 becomes 12.5 and
        // $4.00 becomes 4.
        const QList<ServiceLine> services{ServiceLine::fromTexts("Oil Change", "$12.50", "0:30"),
                                          ServiceLine::fromTexts("Tune Up", "$4.00", "1:30")};
        WriteServicesFile(data.store(), "2 - 45-3", services);
        QCOMPARE(data.bytes("/Services/2 - 45-3.txt"),
                 QByteArray("\"Oil Change\"\r\n12.5\r\n2\r\n\"Tune Up\"\r\n4\r\n6\r\n"));
        QCOMPARE(ReadServicesFile(data.store(), "2 - 45-3"), services);
    }

    void servicesAppendedLaterAreRead() {
        TempDataFolder data;
        makeFolders(data);
        // The file holds three lines per service with no count, so a later append of encoded lines
        // reads as more services; the quotes keep the comma in "Wax, hand" inside one description.
        WriteServicesFile(data.store(), "1 - 9-1", {ServiceLine{"Wash", Money::fromCents(1250), 2}});
        // Another program adds a service at the file's end.
        const QString file = servicesFile("1 - 9-1");
        data.put(file,
                 data.bytes(file) + encodeServices({ServiceLine{"Wax, hand", Money::fromCents(2000), 3}}));
        const auto back = ReadServicesFile(data.store(), "1 - 9-1");
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[1].Description, QString("Wax, hand"));
        QCOMPARE(back[1].Charge, Money::fromCents(2000));
        QCOMPARE(back[1].Slots, 3);
    }

    // An empty list writes nothing: no file is made, and an existing file is left as it was.
    void noServicesWritesNothing() {
        TempDataFolder data;
        makeFolders(data);
        QVERIFY(ReadServicesFile(data.store(), "1 - 9-1").isEmpty());
        WriteServicesFile(data.store(), "1 - 9-1", {});
        QVERIFY(!data.exists("/Services/1 - 9-1.txt"));
        data.put("/Services/1 - 9-1.txt", "\"Old\"\r\n5\r\n1\r\n");
        WriteServicesFile(data.store(), "1 - 9-1", {});
        QCOMPARE(data.bytes("/Services/1 - 9-1.txt"), QByteArray("\"Old\"\r\n5\r\n1\r\n"));
    }

    // Sold-item lines are read whole: commas in a description or a price survive.
    void soldItemsGolden() {
        TempDataFolder data;
        makeFolders(data);
        // Each item takes three unquoted lines (quantity, description, price); since fields are
        // split by line, the commas in "Bolt, large" and "$1,250.00" survive.
        const QList<SoldItemLine> items{{"2", "Bolt, large", "$1,250.00"}, {"1", "Washer", "$0.25"}};
        WriteSoldItemsFile(data.store(), "2 - 45-3", items);
        QCOMPARE(data.bytes("/SoldItems/2 - 45-3.txt"),
                 QByteArray("2\r\nBolt, large\r\n$1,250.00\r\n1\r\nWasher\r\n$0.25\r\n"));
        QCOMPARE(ReadSoldItemsFile(data.store(), "2 - 45-3"), items);

        // As with services, no items make no file.
        WriteSoldItemsFile(data.store(), "2 - 45-4", {});
        QVERIFY(!data.exists("/SoldItems/2 - 45-4.txt"));
    }

    void soldItemLineBreaksKeepThreeLines() {
        // The line break in the first description becomes a space, keeping three lines per item so
        // the second item still reads back equal to what was written.
        const QList<SoldItemLine> items{{"1", "Hose\r\n3/4 in", "$9.99"}, {"4", "Clamp", "$1.00"}};
        const auto back = decodeSoldItems(encodeSoldItems(items));
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[0].Description, QString("Hose 3/4 in"));
        QCOMPARE(back[1], items[1]);
    }

    // /FileToPrint.txt holds one quoted key. A missing file reads as an empty optional, and
    // writing replaces the key that was there.
    void handOverFile() {
        TempDataFolder data;
        makeFolders(data);
        QVERIFY(!ReadHandOverFile(data.store()));
        data.put("/FileToPrint.txt", "\"1 - 40-2\"\r\n");
        WriteHandOverFile(data.store(), "2 - 45-3");
        QCOMPARE(data.bytes("/FileToPrint.txt"), QByteArray("\"2 - 45-3\"\r\n"));
        QCOMPARE(ReadHandOverFile(data.store()), std::optional<QString>("2 - 45-3"));
    }

    // The "1 - 45-11" files share the prefix of the deleted key and must survive, so deletion
    // matches the whole file name. The second call finds nothing and must not throw.
    void deleteSlipFiles() {
        TempDataFolder data;
        makeFolders(data);
        for (const char* folder : {"/Appointments/", "/Services/", "/SoldItems/"}) {
            data.put(QString(folder) + "1 - 45-1.txt", "x");
            data.put(QString(folder) + "1 - 45-11.txt", "x");
        }
        DeleteSlipFiles(data.store(), "1 - 45-1");
        DeleteSlipFiles(data.store(), "1 - 45-1"); // nothing left: silent
        for (const char* folder : {"/Appointments/", "/Services/", "/SoldItems/"}) {
            QVERIFY(!data.exists(QString(folder) + "1 - 45-1.txt"));
            QVERIFY(data.exists(QString(folder) + "1 - 45-11.txt"));
        }
    }

    // More appointment files than an 8-bit count could hold.
    void listingCountsEveryFile() {
        // ListAppointmentFiles counts the 300 records plus broken.txt (301) and skips notes.doc.
        // LoadAppointmentRecords drops broken.txt because it cannot be decoded, leaving 300.
        TempDataFolder data;
        makeFolders(data);
        // The folder already exists from makeFolders; making it again must not fail.
        data.mkdir("/Appointments");
        QVERIFY(ListAppointmentFiles(data.store()).isEmpty());
        for (int n = 1; n <= 300; ++n)
            data.put(
                QString("/Appointments/1 - 45-%1.txt").arg(n),
                NewAppointmentRecord(true, QDate(2025, 2, 14), 1, QString("45-%1").arg(n), 4, 1, jane(), "")
                    .encode());
        data.put("/Appointments/notes.doc", "x");
        data.put("/Appointments/broken.txt", "\"Scheduled\"\r\n");
        QCOMPARE(ListAppointmentFiles(data.store()).size(), 301);
        const auto listed = LoadAppointmentRecords(data.store());
        QCOMPARE(listed.size(), 300);
        QCOMPARE(listed.first().record.ApptNo, QString("1 - 45-1"));
    }

    // Line 4 reads the same quoted or not; the rewrite of the work-order form quotes it.
    void pointOfServiceQuotedOrNot() {
        QByteArray quoted = kJaneRecord;
        quoted.replace("\r\n2\r\n6\r\n", "\r\n\"2\"\r\n6\r\n");
        const auto back = AppointmentRecord::decode(quoted);
        QVERIFY(back);
        QCOMPARE(back->Assignment, 2);
        QCOMPARE(*back, *AppointmentRecord::decode(kJaneRecord));
        QCOMPARE(back->encode(true), quoted);
        QCOMPARE(back->encode(), kJaneRecord);
    }

    // A listed record names the files that are read, rewritten and deleted under its key:
    // only a record whose key (without blanks round it) is its file's name and whose point of
    // service is the key's. A record naming another is told as damaged at that line.
    void listsOnlySoundRecords_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("told"); // %1: the file's path
        // The quoted point of service and blanks round the key, quoted or not, still list. Blanks
        // inside the key, or a key or point of service not matching the file name, are reported at
        // that item. A key holding "../" or point of service 9 is dropped with no message.
        QTest::newRow("sound") << "2 - 45-3.txt" << kJaneRecord << true << "";
        QByteArray quoted = kJaneRecord;
        quoted.replace("\r\n2\r\n6\r\n", "\r\n\"2\"\r\n6\r\n");
        QTest::newRow("quoted point of service") << "2 - 45-3.txt" << quoted << true << "";
        QByteArray blanks = kJaneRecord;
        blanks.replace("\"2 - 45-3\"", "\"  2 - 45-3 \"");
        QTest::newRow("blanks round the key") << "2 - 45-3.txt" << blanks << true << "";
        QByteArray unquoted = kJaneRecord;
        unquoted.replace("\"2 - 45-3\"", " 2 - 45-3  ");
        QTest::newRow("unquoted key with blanks") << "2 - 45-3.txt" << unquoted << true << "";
        QTest::newRow("key of another file") << "2 - 45-4.txt" << kJaneRecord << false
                                             << "The file %1 is damaged: item 3, on line 3, cannot be read.";
        QTest::newRow("blanks inside the key")
            << "2 - 45-3.txt" << QByteArray(kJaneRecord).replace("\"2 - 45-3\"", "\"2 -  45-3\"") << false
            << "The file %1 is damaged: item 3, on line 3, cannot be read.";
        QByteArray other = kJaneRecord;
        other.replace("\r\n2\r\n6\r\n", "\r\n3\r\n6\r\n");
        QTest::newRow("point of service not the key's")
            << "2 - 45-3.txt" << other << false
            << "The file %1 is damaged: item 4, on line 4, cannot be read.";
        QByteArray path = kJaneRecord;
        path.replace("2 - 45-3", "2 - ../45-3");
        QTest::newRow("key leaves its folder") << "x.txt" << path << false << "";
        QByteArray nine = kJaneRecord;
        nine.replace("2 - 45-3", "9 - 45-3").replace("\r\n2\r\n6\r\n", "\r\n9\r\n6\r\n");
        QTest::newRow("point of service 9") << "9 - 45-3.txt" << nine << false << "";
        QTest::newRow("damaged") << "2 - 45-3.txt" << QByteArray("\"Scheduled\"\r\n") << false
                                 << "The file %1 is damaged: it ends before item 2.";
    }
    void listsOnlySoundRecords() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, listed);
        QFETCH(QString, told);
        TempDataFolder data;
        makeFolders(data);
        data.put("/Appointments/" + file, bytes);
        DataStore store(data.path());
        QStringList messages;
        // Messages from damaged files are gathered here and compared after the listing, each with
        // the file's full path put in for %1.
        store.setDamageHandler([&](const DataError& e) { messages << e.message(); });
        const QList<ListedAppointment> all = LoadAppointmentRecords(store);
        QCOMPARE(all.size(), listed ? 1 : 0);
        if (listed) QCOMPARE(all.first().record.ApptNo, QString("2 - 45-3"));
        QCOMPARE(messages,
                 told.isEmpty() ? QStringList() : QStringList{told.arg(data.full("/Appointments/" + file))});
    }

    // Added services: appended to the services file (made when missing); the record's own
    // total grows by their slots, line 4 is quoted, every other line stays.
    void addServicesToAppointment_data() {
        QTest::addColumn<QByteArray>("servicesBefore");
        QTest::newRow("services file") << QByteArray("\"Oil Change\"\r\n40\r\n6\r\n");
        QTest::newRow("no services file") << QByteArray();
    }
    // Starting total 6 plus 6 for Wax and 1 for Wash gives 13. Charges of 2250 and 1000 cents are
    // written as 22.5 and 10, appended after any existing lines.
    void addServicesToAppointment() {
        QFETCH(QByteArray, servicesBefore);
        TempDataFolder data;
        makeFolders(data);
        data.put("/Appointments/2 - 45-3.txt", kJaneRecord);
        // The "no services file" row has nothing before, so the file is made holding only the two
        // added services.
        if (!servicesBefore.isEmpty()) data.put("/Services/2 - 45-3.txt", servicesBefore);
        const auto rec = AddServicesToAppointment(
            data.store(), "2 - 45-3",
            {ServiceLine{"Wax", Money::fromCents(2250), 6}, ServiceLine{"Wash", Money::fromCents(1000), 1}});
        QVERIFY(rec);
        QCOMPARE(rec->TotalSlots, 13);
        QCOMPARE(data.bytes("/Services/2 - 45-3.txt"),
                 servicesBefore + "\"Wax\"\r\n22.5\r\n6\r\n\"Wash\"\r\n10\r\n1\r\n");
        QByteArray expected = kJaneRecord;
        expected.replace("\r\n2\r\n6\r\n", "\r\n\"2\"\r\n13\r\n");
        QCOMPARE(data.bytes("/Appointments/2 - 45-3.txt"), expected);
    }

    // A total raised past the day's 48 slots is written and read back, and the record stays
    // listed; the total stops at the most a record holds.
    void raisedTotalStaysOnFile_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("after");
        // 31 + 31 = 62 and 62 + 31 = 93 are both written as computed even past 48. 32760 + 31 =
        // 32791 stops at 32767, the largest signed 16-bit value.
        QTest::newRow("31 and 31") << 31 << 31 << 62;
        QTest::newRow("already past the day") << 62 << 31 << 93;
        QTest::newRow("at the most a record holds") << 32760 << 31 << 32767;
    }
    void raisedTotalStaysOnFile() {
        QFETCH(int, before);
        QFETCH(int, added);
        QFETCH(int, after);
        TempDataFolder data;
        makeFolders(data);
        QByteArray record = kJaneRecord;
        record.replace("\r\n2\r\n6\r\n", "\r\n2\r\n" + QByteArray::number(before) + "\r\n");
        data.put("/Appointments/2 - 45-3.txt", record);
        const auto rec =
            AddServicesToAppointment(data.store(), "2 - 45-3", {ServiceLine{"Overhaul", Money(), added}});
        QVERIFY(rec);
        QCOMPARE(rec->TotalSlots, after);
        const auto back = ReadAppointmentFile(data.store(), "2 - 45-3");
        QVERIFY(back);
        // The file read back must equal the returned record, and the listing must carry the same
        // raised total, so a total over 48 still counts as sound.
        QCOMPARE(*back, *rec);
        const QList<ListedAppointment> listed = LoadAppointmentRecords(data.store());
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().record.TotalSlots, after);
    }

    void addServicesWithoutRecordWritesNothing() {
        TempDataFolder data;
        makeFolders(data);
        // With no record under the key, the call returns an empty optional and makes neither a
        // services file nor a record.
        QVERIFY(!AddServicesToAppointment(data.store(), "2 - 45-3",
                                          {ServiceLine{"Wax", Money::fromCents(2250), 6}}));
        QVERIFY(!data.exists("/Services/2 - 45-3.txt"));
        QVERIFY(!data.exists("/Appointments/2 - 45-3.txt"));
    }
};

// Builds main to create the application object and run every private slot of the test class.
QTEST_MAIN(TestAppointmentFiles)
#include "tst_appointmentfiles.moc"
