/*
 * Feeds damaged bytes to the program's file readers and checks that none crashes, that the values
 * read stay in their fields' ranges, and that the store's damage handler is told with the file and
 * the place where reading stopped. Helpers build sound bytes to damage: record() an appointment
 * record with three chosen numbers, day() the first lines of an encoded day with slot 3 booked,
 * services() two catalogue records, contracts() and cycles() repeated fixed-length records with
 * their end chopped, and randomBytes() seeded noise. Most tests put the bytes in a TempDataFolder,
 * read them through a DataStore whose handler collects each DataError, then check what was told
 * and that the file's bytes are unchanged.
 */
#include "TestData.h"

#include "catalogue/Catalogue.h"
#include "core/BusinessData.h"
#include "core/DataError.h"
#include "core/PhoneSettings.h"
#include "core/PrintSettings.h"
#include "core/ProgramSettings.h"
#include "core/SeqFile.h"
#include "core/ServiceAreaFile.h"
#include "core/TaxSettings.h"
#include "customers/AuxData.h"
#include "customers/CustomerFiles.h"
#include "invoicing/InvoiceNumber.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/DateRules.h"
#include "scheduling/DaySchedule.h"
#include "scheduling/ScheduleFolders.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

using namespace scheduling;

// Every reader fed damaged files: cut short, huge numbers, random bytes, a folder in place of
// the file. None may crash or read past its data (the sanitizer build runs these too); a
// damaged value reads as the field's default or the file is refused.
namespace {

// Matches the date on record()'s second line; it is the year's day 48, which is why the day file
// of this date is 48.txt.
const QDate kDay(2025, 2, 17);

QByteArray record(const QByteArray& pos, const QByteArray& total, const QByteArray& start) {
    return "\"Scheduled\"\r\n#2025-02-17#\r\n\"2 - 45-3\"\r\n" + pos + "\r\n" + total + "\r\n" + start +
           "\r\n\"5551234567\"\r\n\"Jane Doe\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\nNone\r\n";
}

// A fixed seed gives the same bytes on every run, so a random row that fails can be run again as
// it was.
QByteArray randomBytes(int size, quint32 seed) {
    QRandomGenerator g(seed);
    QByteArray b(size, '\0');
    for (char& c : b)
        c = char(g.bounded(256));
    return b;
}

// Keeps the first slotCount lines of a full encoded day and adds back the newline the join drops:
// day(48) is the whole day, day(3) still holds slot 3's "Booked", and day(0) is empty.
QByteArray day(int slotCount) {
    DaySchedule full;
    full.setSlot(3, "Booked");
    QList<QByteArray> lines = full.encode().split('\n');
    return lines.mid(0, slotCount).join('\n') + (slotCount > 0 ? "\n" : "");
}

// Two catalogue services; the second takes `quarters` quarter hours.
QByteArray services(qint16 quarters) {
    // The first record is always sound, with 4 quarter hours, so only record 2 can be damaged.
    return ServiceRecord{"Tune-up", "$45.00", 4}.encode() + ServiceRecord{"Oil", "$9.00", quarters}.encode();
}

// `records` contract (cycle) records, less `cut` bytes at the end.
QByteArray contracts(int records, int cut) {
    // Each record is encoded once after reset and repeated; contracts(2, 1) is two records less
    // one byte, and contracts(1, 0) a single whole record.
    ContractInfoRecord r;
    r.reset(kDay);
    return r.encode().repeated(records).chopped(cut);
}
QByteArray cycles(int records, int cut) {
    CycleInfoRecord r;
    r.reset();
    return r.encode().repeated(records).chopped(cut);
}

} // namespace

class TestDamagedFiles : public QObject {
    Q_OBJECT
  private slots:
    void integerOutOfRange_data() {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<std::optional<qint64>>("value");
        // Values beyond the qint64 range give no value: 2^63 is one past its maximum and -9.3e18
        // lies below -2^63, about -9.22e18; 2^32 + 1 and -2^63 still fit, and 12.5 rounds to the
        // even 12.
        QTest::newRow("1e300") << QByteArray("1e300") << std::optional<qint64>();
        QTest::newRow("-1e300") << QByteArray("-1e300") << std::optional<qint64>();
        QTest::newRow("just past 2^63") << QByteArray("9223372036854775808") << std::optional<qint64>();
        QTest::newRow("-9.3e18") << QByteArray("-9.3e18") << std::optional<qint64>();
        QTest::newRow("4294967297") << QByteArray("4294967297") << std::optional<qint64>(4294967297LL);
        QTest::newRow("-2^63") << QByteArray("-9223372036854775808") << std::optional<qint64>(INT64_MIN);
        QTest::newRow("12.5 to even") << QByteArray("12.5") << std::optional<qint64>(12);
    }
    void integerOutOfRange() {
        QFETCH(QByteArray, item);
        QFETCH(std::optional<qint64>, value);
        QCOMPARE(SeqReader(item + "\r\n").integer(), value);
    }

    // "1e300" in the purge marker counts as day 1, as a marker without a number does.
    void hugePurgeMarker() {
        // With the marker read as day 1, the day-3 file lies before kDay's day 48, so it is
        // purged.
        TempDataFolder d;
        d.put("/LastPurged.txt", "1e300\r\n");
        d.put("/2025/DaySchedules1/3.txt", day(48));
        schedulefolders::PurgePastDaySchedules(d.store(), kDay, kDay.dayOfYear(), 1);
        QVERIFY(!d.exists("/2025/DaySchedules1/3.txt"));
    }

    void appointmentNumbers_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        // The checks below take a point of service of 1 to 8 and a start of 0 to 48, so 0, 9,
        // 70000 and -1 are refused; a slot total is read up to 32767, the largest qint16, but not
        // 32768.
        QTest::newRow("sound") << record("2", "6", "9") << true;
        QTest::newRow("unscheduled start 0") << record("2", "6", "0") << true;
        QTest::newRow("point of service 4294967297") << record("4294967297", "6", "9") << false;
        QTest::newRow("point of service 70000") << record("70000", "6", "9") << false;
        QTest::newRow("point of service 0") << record("0", "6", "9") << false;
        QTest::newRow("point of service 9") << record("9", "6", "9") << false;
        QTest::newRow("start 70000") << record("2", "6", "70000") << false;
        QTest::newRow("start -1") << record("2", "6", "-1") << false;
        QTest::newRow("slotCount 1e300") << record("2", "1e300", "9") << false;
        // Services added at the work-order form raise a total past the day's 48 slots: still a record.
        QTest::newRow("slotCount 62") << record("2", "62", "9") << true;
        QTest::newRow("slotCount 32767") << record("2", "32767", "9") << true;
        QTest::newRow("slotCount 32768") << record("2", "32768", "9") << false;
        QTest::newRow("slotCount -1") << record("2", "-1", "9") << false;
        QTest::newRow("slotCount not a number") << record("2", "\"six\"", "9") << false;
        QTest::newRow("cut short") << record("2", "6", "9").left(40) << false;
        QTest::newRow("empty") << QByteArray() << false;
        for (quint32 seed = 1; seed <= 3; ++seed)
            QTest::addRow("random %u", seed) << randomBytes(4096, seed) << false;
    }
    void appointmentNumbers() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        // A refused record tests false; a record that is read must hold every number within its
        // range.
        const auto rec = AppointmentRecord::decode(bytes);
        QCOMPARE(bool(rec), read);
        if (rec) {
            QVERIFY(rec->Assignment >= 1 && rec->Assignment <= 8);
            QVERIFY(rec->StartRow >= 0 && rec->StartRow <= 48);
            QVERIFY(rec->TotalSlots >= 0 && rec->TotalSlots <= AppointmentRecord::kMaxTotalSlots);
        }
    }

    void serviceCharges_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("charge");
        QTest::addColumn<int>("slotCount");
        // 45.5 reads as a raw 455000, so the raw amount counts ten-thousandths of a unit.
        QTest::newRow("sound") << QByteArray("\"Tune-up\"\r\n45.5\r\n4\r\n") << qint64(455000) << 4;
        // A charge out of range reads as 0 and an out-of-range slot count reads as 0, but the line
        // is kept with its other values.
        QTest::newRow("charge 1e300") << QByteArray("\"Tune-up\"\r\n1e300\r\n4\r\n") << qint64(0) << 4;
        QTest::newRow("charge -1e300") << QByteArray("\"Tune-up\"\r\n-1e300\r\n4\r\n") << qint64(0) << 4;
        QTest::newRow("slotCount 70000")
            << QByteArray("\"Tune-up\"\r\n45.5\r\n70000\r\n") << qint64(455000) << 0;
        QTest::newRow("slotCount 4294967297")
            << QByteArray("\"Tune-up\"\r\n45.5\r\n4294967297\r\n") << qint64(455000) << 0;
    }
    void serviceCharges() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, charge);
        QFETCH(int, slotCount);
        const QList<ServiceLine> lines = decodeServices(bytes);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].Charge.raw(), charge);
        QCOMPARE(lines[0].Slots, slotCount);
    }

    // A sold item's price is the amount as listed: any text that reads as an amount stays as it
    // is; one that is no amount reads as 0 and is told.
    void soldItemPrices_data() {
        QTest::addColumn<QByteArray>("price");
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("as listed") << QByteArray("$4.00") << "$4.00" << false;
        QTest::newRow("a large amount") << QByteArray("$1,234,567.89") << "$1,234,567.89" << false;
        QTest::newRow("negative") << QByteArray("-$1.25") << "-$1.25" << false;
        QTest::newRow("a plain number") << QByteArray("12.5") << "12.5" << false;
        QTest::newRow("empty") << QByteArray("") << "" << false;
        QTest::newRow("two minus signs") << QByteArray("-1.-25") << "0" << true;
        QTest::newRow("letters") << QByteArray("four") << "0" << true;
        QTest::newRow("beyond any amount") << QByteArray("1e300") << "0" << true;
    }
    void soldItemPrices() {
        QFETCH(QByteArray, price);
        QFETCH(QString, read);
        QFETCH(bool, damaged);
        // The reader reports the first fault it met through this pointer; here it must point at
        // the price, the third item on the third line.
        std::optional<SeqFault> fault;
        const QList<SoldItemLine> items = decodeSoldItems("2\r\nFilter\r\n" + price + "\r\n", &fault);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].Price, read);
        QCOMPARE(fault, damaged ? std::optional(SeqFault{SeqFault::Kind::Unreadable, 3, 3}) : std::nullopt);
    }

    // Random bytes, cut-short and empty files through every reader: no crash, nothing past the
    // data, and the results stay within their fields' ranges.
    void everyReaderSurvives_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << record("2", "6", "9").left(33);
        QTest::newRow("no line end") << QByteArray("\"unclosed");
        QTest::newRow("huge numbers") << QByteArray("1e300,-1e300,9e18,4294967297\r\n").repeated(60);
        for (quint32 seed = 1; seed <= 4; ++seed)
            QTest::addRow("random %u", seed) << randomBytes(int(1000 * seed), seed);
    }
    void everyReaderSurvives() {
        QFETCH(QByteArray, bytes);
        // Any bytes give service lines whose slot counts stay within 0 to 48.
        for (const ServiceLine& s : decodeServices(bytes))
            QVERIFY(s.Slots >= 0 && s.Slots <= 48);
        decodeSoldItems(bytes);
        // A day decoded from any bytes still holds 48 slot texts.
        QCOMPARE(DaySchedule::decode(bytes).texts().size(), 48);
        if (auto rec = AppointmentRecord::decode(bytes))
            QVERIFY(rec->Assignment >= 1 && rec->Assignment <= 8);
        TempDataFolder d;
        d.put("/ServiceAreas.txt", bytes);
        QVERIFY(serviceareafile::read(d.store())->size() <= serviceareafile::kMaxAreas);
        d.put("/CustomerData.txt", bytes);
        d.put("/ContractInfo.txt", bytes);
        d.put("/CycleInfo.txt", bytes);
        const CustomerFiles files(d.store());
        // readAll and count must agree on the number of customer records, however damaged the
        // file.
        QCOMPARE(files.readAll().size(), qsizetype(files.count()));
        files.readContract(1);
        files.readCycle(1);
    }

    // A folder where a file belongs reads as no file (or is refused with a message naming it).
    void folderInPlaceOfFile() {
        TempDataFolder d;
        for (const char* name : {"/ServiceAreas.txt", "/CustomerData.txt", "/Appointments/2 - 45-3.txt",
                                 "/Services/2 - 45-3.txt", "/2025/DaySchedules2/48.txt"})
            d.mkdir(name);
        QVERIFY(!serviceareafile::read(d.store()));
        QCOMPARE(CustomerFiles(d.store()).count(), qint64(0));
        QVERIFY(!ReadAppointmentFile(d.store(), "2 - 45-3"));
        QVERIFY(ReadServicesFile(d.store(), "2 - 45-3").isEmpty());
        QCOMPARE(LoadDaySchedule(d.store(), kDay, 2), DaySchedule());
        try {
            SaveDaySchedule(d.store(), kDay, 2, DaySchedule());
            QFAIL("a folder was written over");
        } catch (const DataError& e) {
            QVERIFY(e.message().contains("48.txt"));
        }
    }

    // More names than the program keeps: the first eight, and the list is reported damaged.
    void serviceAreasBeyondEight_data() {
        QTest::addColumn<int>("names");
        QTest::addColumn<int>("read");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("8") << 8 << 8 << false;
        QTest::newRow("9") << 9 << 8 << true;
        QTest::newRow("96866") << 96866 << 8 << true;
    }
    void serviceAreasBeyondEight() {
        QFETCH(int, names);
        QFETCH(int, read);
        QFETCH(bool, damaged);
        TempDataFolder d;
        // Each name is a quoted line, so n names are n lines.
        d.put("/ServiceAreas.txt", QByteArray("\"Bay\"\r\n").repeated(names));
        bool wasDamaged = false;
        QCOMPARE(serviceareafile::read(d.store(), &wasDamaged)->size(), read);
        QCOMPARE(wasDamaged, damaged);
        // The message names the file by its full path.
        QVERIFY(serviceareafile::damagedMessage(d.store()).contains(d.full("/ServiceAreas.txt")));
    }

    // A day file that does not hold its 48 slotCount is read as it is, but nothing is written to it.
    void cutShortDayIsNotWritten_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("48 slots") << day(48) << false;
        QTest::newRow("47 slots") << day(47) << true;
        QTest::newRow("3 slots") << day(3) << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("random") << randomBytes(300, 7) << true;
    }
    void cutShortDayIsNotWritten() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        TempDataFolder d;
        const QString file = dayScheduleFile(kDay, 2);
        d.put(file, bytes);
        // Only the 48-, 47- and 3-slot rows start with day(3), so only they are checked for the
        // "Booked" slot 3 read as it stands.
        if (bytes.startsWith(day(3)))
            QCOMPARE(LoadDaySchedule(d.store(), kDay, 2).slot(3), QString("Booked"));
        const auto message = DamagedDaySchedule(d.store(), kDay, 2);
        QCOMPARE(bool(message), damaged);
        DaySchedule booked;
        booked.setSlot(10, "New booking");
        // A sound day takes the save, and the file then holds exactly the booked day's encoding.
        if (!damaged) {
            SaveDaySchedule(d.store(), kDay, 2, booked);
            QCOMPARE(d.bytes(file), booked.encode());
            return;
        }
        QCOMPARE(
            *message,
            "The day schedule " + d.full(file) +
                " is damaged: it does not hold its 48 time slots.\nNothing can be booked into this day.");
        // A damaged day refuses the save with a DataError, and the file keeps its bytes.
        QVERIFY_THROWS_EXCEPTION(DataError, SaveDaySchedule(d.store(), kDay, 2, booked));
        QCOMPARE(d.bytes(file), bytes);
    }

    // Each reader tells the store of the first item it could not read, naming the file and the
    // place, and still reads what it read before (a default or a skipped record). Sound and
    // empty files are told of nothing.
    void readersTellWhereTheyStopped_data() {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        // Each row names which reader to run, the file it reads, its bytes and the one message the
        // handler must get.
        QTest::addColumn<QString>("message"); // {path}: the file's full path; empty: nothing told
        const QString settings = ProgramSettings::fileName("appointments");
        // These are 18 items, each with a comma after it, so the number added after them is item
        // 19; 300 does not fit in a byte.
        const QByteArray program = "4,5,6,7,8,#TRUE#,#FALSE#,0,0,0,\"$0.00\",\"$0.00\",5,1,1,#FALSE#,1,0,";
        QTest::newRow("settings sound") << "program" << settings << program + "1\r\n" << QString();
        QTest::newRow("settings empty") << "program" << settings << QByteArray() << QString();
        QTest::newRow("settings byte out of range")
            << "program" << settings << program + "300\r\n"
            << "The file {path} is damaged: item 19, on line 1, cannot be read.";
        // Three items and a line end, so the file ends before item 4.
        QTest::newRow("settings cut short") << "program" << settings << QByteArray("4,5,6\r\n")
                                            << "The file {path} is damaged: it ends before item 4.";
        QTest::newRow("taxes") << "tax" << TaxSettings::kFile
                               << QByteArray("\"Sales Tax\",\"GST\",\"4.0\",\"5.0\",x,1\r\n")
                               << "The file {path} is damaged: item 5, on line 1, cannot be read.";
        QTest::newRow("business data")
            << "business" << BusinessData::kFile << QByteArray("\"A\",\"B\",\"C\"\r\n")
            << "The file {path} is damaged: it ends before item 4.";
        QTest::newRow("labor rates") << "labor" << laborfile::kFile
                                     << QByteArray("\"General Labor\",\"$25.00\"\r\n\"Travel\"\r\n")
                                     << "The file {path} is damaged: it ends before item 4.";
        QTest::newRow("appointment point of service 9")
            << "appointment" << appointmentFile("2 - 45-3") << record("9", "6", "9")
            << "The file {path} is damaged: item 4, on line 4, cannot be read.";
        QTest::newRow("appointment cut short")
            << "appointment" << appointmentFile("2 - 45-3") << record("2", "6", "9").left(40)
            << "The file {path} is damaged: it ends before item 5.";
        QTest::newRow("appointment sound")
            << "appointment" << appointmentFile("2 - 45-3") << record("2", "6", "9") << QString();
        QTest::newRow("services slot count")
            << "services" << servicesFile("2 - 45-3")
            << QByteArray("\"Tune-up\"\r\n45.5\r\n4\r\n\"Oil\"\r\n9\r\n70000\r\n")
            << "The file {path} is damaged: item 6, on line 6, cannot be read.";
        QTest::newRow("services charge 1e300")
            << "services" << servicesFile("2 - 45-3") << QByteArray("\"Tune-up\"\r\n1e300\r\n4\r\n")
            << "The file {path} is damaged: item 2, on line 2, cannot be read.";
        QTest::newRow("sold items cut short")
            << "sold" << soldItemsFile("2 - 45-3") << QByteArray("1\r\nFilter\r\n$4.00\r\n2\r\nOil\r\n")
            << "The file {path} is damaged: it ends before item 6.";
        // Each slot is one item on its own line, so 12 slots end before item 13.
        QTest::newRow("day cut short") << "day" << dayScheduleFile(kDay, 2) << day(12)
                                       << "The file {path} is damaged: it ends before item 13.";
        QTest::newRow("day sound") << "day" << dayScheduleFile(kDay, 2) << day(48) << QString();
        QTest::newRow("modem port") << "phone" << phonefile::kFile << QByteArray("#TRUE#\r\nabc\r\n")
                                    << "The file {path} is damaged: item 2, on line 2, cannot be read.";
        QTest::newRow("modem port negative")
            << "phone" << phonefile::kFile << QByteArray("#TRUE#\r\n-3\r\n")
            << "The file {path} is damaged: item 2, on line 2, cannot be read.";
        QTest::newRow("logo size negative")
            << "logo" << LogoSize::kFile << QByteArray("-720,1440\r\n")
            << "The file {path} is damaged: item 1, on line 1, cannot be read.";
        QTest::newRow("labor rate $1e300")
            << "labor" << laborfile::kFile
            << QByteArray("\"General Labor\",\"$1e300\"\r\n\"Travel\",\"$10.00\"\r\n\"\",\"$0.00\"\r\n")
            << "The file {path} is damaged: item 2, on line 1, cannot be read.";
        QTest::newRow("labor rate $-32769")
            << "labor" << laborfile::kFile
            << QByteArray("\"General Labor\",\"$25.00\"\r\n\"Travel\",\"$-32769\"\r\n\"\",\"$0.00\"\r\n")
            << "The file {path} is damaged: item 4, on line 2, cannot be read.";
        QTest::newRow("sold quantity 1e300")
            << "sold" << soldItemsFile("2 - 45-3") << QByteArray("1e300\r\nFilter\r\n$4.00\r\n")
            << "The file {path} is damaged: item 1, on line 1, cannot be read.";
        QTest::newRow("sold quantity -32769")
            << "sold" << soldItemsFile("2 - 45-3") << QByteArray("-32769\r\nFilter\r\n$4.00\r\n")
            << "The file {path} is damaged: item 1, on line 1, cannot be read.";
        QTest::newRow("sold price 1e300")
            << "sold" << soldItemsFile("2 - 45-3") << QByteArray("2\r\nFilter\r\n1e300\r\n")
            << "The file {path} is damaged: item 3, on line 3, cannot be read.";
        QTest::newRow("holidays") << "holidays" << kHolidaysFile
                                  << QByteArray("#2025-01-01#\r\n#2025-02-30#\r\n")
                                  << "The file {path} is damaged: item 2, on line 2, cannot be read.";
        // Files cut short: the part cut off is read as missing (a whole item before the cut stays).
        QTest::newRow("holidays cut within a date")
            << "holidays" << kHolidaysFile << QByteArray("#2025-01-01#\r\n#2025-12-2")
            << "The file {path} is damaged: item 2, on line 2, cannot be read.";
        QTest::newRow("holidays cut within a quoted date")
            << "holidays" << kHolidaysFile << QByteArray("#2025-01-01#\r\n\"2025-12-25")
            << "The file {path} is damaged: item 2, on line 2, cannot be read.";
        QTest::newRow("holidays without the last line end")
            << "holidays" << kHolidaysFile << QByteArray("#2025-01-01#\r\n#2025-12-25#")
            << "The file {path} is damaged: it ends before item 3.";
        QTest::newRow("holidays sound")
            << "holidays" << kHolidaysFile << QByteArray("#2025-01-01#\r\n") << QString();
        QTest::newRow("service areas cut within a name")
            << "areas" << serviceareafile::kName << QByteArray("\"Front Desk\"\r\n\"Ba")
            << "The file {path} is damaged: item 2, on line 2, cannot be read.";
        QTest::newRow("service areas without the last line end")
            << "areas" << serviceareafile::kName << QByteArray("\"Front Desk\"\r\n\"Bay 2\"")
            << "The file {path} is damaged: it ends before item 3.";
        QTest::newRow("service areas sound") << "areas" << serviceareafile::kName
                                             << QByteArray("\"Front Desk\"\r\n\"Bay 2\"\r\n") << QString();
        QTest::newRow("headings cut within a line")
            << "headings" << auxdata::kHeadingsFile << QByteArray("Alarm\r\nGate code\r\nPe")
            << "The file {path} is damaged: item 3, on line 3, cannot be read.";
        QTest::newRow("headings sound")
            << "headings" << auxdata::kHeadingsFile << QByteArray("Alarm\r\nGate code\r\n") << QString();
        QTest::newRow("invoice counter cut in half")
            << "counter" << invoicenumber::kFile << QByteArray("20250")
            << "The file {path} is damaged: item 1, on line 1, cannot be read.";
        QTest::newRow("invoice counter negative")
            << "counter" << invoicenumber::kFile << QByteArray("-20250001\r\n")
            << "The file {path} is damaged: item 1, on line 1, cannot be read.";
        QTest::newRow("invoice counter sound")
            << "counter" << invoicenumber::kFile << QByteArray("20250457\r\n") << QString();
        QTest::newRow("contracts cut by one byte")
            << "contract" << ContractInfoRecord::kFile << contracts(2, 1)
            << "The file {path} is damaged: it ends in the middle of record 2.";
        QTest::newRow("contracts cut in half") << "contract" << ContractInfoRecord::kFile << contracts(1, 0)
                                               << "The file {path} is damaged: it ends before record 2.";
        QTest::newRow("contracts sound")
            << "contract" << ContractInfoRecord::kFile << contracts(2, 0) << QString();
        QTest::newRow("cycles cut in half")
            << "cycle" << CycleInfoRecord::kFile << cycles(3, 0).left(CycleInfoRecord::kLength * 3 / 2)
            << "The file {path} is damaged: it ends in the middle of record 2.";
        QTest::newRow("cycles cut by one byte")
            << "cycle" << CycleInfoRecord::kFile << cycles(2, 1)
            << "The file {path} is damaged: it ends in the middle of record 2.";
        QTest::newRow("cycles sound") << "cycle" << CycleInfoRecord::kFile << cycles(2, 0) << QString();
        QTest::newRow("sold price -1.-25")
            << "sold" << soldItemsFile("2 - 45-3") << QByteArray("2\r\nFilter\r\n-1.-25\r\n")
            << "The file {path} is damaged: item 3, on line 3, cannot be read.";
        QTest::newRow("sold items sound")
            << "sold" << soldItemsFile("2 - 45-3") << QByteArray("2\r\nFilter\r\n$4.00\r\n") << QString();
    }
    void readersTellWhereTheyStopped() {
        QFETCH(QString, reader);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        TempDataFolder d;
        d.put(file, bytes);
        // A store of its own over the folder, so the handler set next sees only this test's
        // reports.
        DataStore store(d.path());
        QStringList told;
        // Each report must be damage of the file under test; the messages are kept to compare at
        // the end.
        store.setDamageHandler([&](const DataError& e) {
            QCOMPARE(e.kind(), DataError::Kind::Damaged);
            QCOMPARE(e.path(), d.full(file));
            told << e.message();
        });
        if (reader == "program") {
            const auto s = ProgramSettings::read(store, "appointments");
            QVERIFY(s);
            // The damaged item 19 reads as its default, while the items before it are still read.
            QCOMPARE(s->PrintTerms, ProgramSettings::defaults().PrintTerms); // the default kept
        } else if (reader == "tax") {
            QCOMPARE(TaxSettings::read(store)->Apply1st, TaxSettings().Apply1st);
        } else if (reader == "business") {
            QCOMPARE(BusinessData::read(store)->items[2], QString("C"));
        } else if (reader == "labor") {
            Catalogue c;
            c.load(store);
            QCOMPARE(c.labor()[1].heading, QString("Travel"));
            // A damaged rate reads as zero.
            for (const LaborRate& rate : c.labor())
                QVERIFY(Money::parse(rate.rate).value_or(Money()).toDouble() < 1e5);
        } else if (reader == "logo") {
            QCOMPARE(LogoSize::read(store)->Width, LogoSize().Width);
        } else if (reader == "appointment") {
            QCOMPARE(bool(ReadAppointmentFile(store, "2 - 45-3")), message.isEmpty());
        } else if (reader == "services") {
            QCOMPARE(ReadServicesFile(store, "2 - 45-3").first().Description, QString("Tune-up"));
        } else if (reader == "sold") {
            const QList<SoldItemLine> items = ReadSoldItemsFile(store, "2 - 45-3");
            QCOMPARE(items.size(), 1);
            // A damaged quantity or price reads as 0.
            QVERIFY(std::fabs(items[0].Quantity.toDouble()) <= 32767);
            QVERIFY(std::fabs(QString(items[0].Price).remove('$').toDouble()) < 1e5);
        } else if (reader == "day") {
            QCOMPARE(LoadDaySchedule(store, kDay, 2).slot(3), QString("Booked"));
        } else if (reader == "phone") {
            // The unreadable port gives way to the port passed in, 3.
            QCOMPARE(phonefile::read(store, 3)->ModemPort, 3); // the port found takes its place
        } else if (reader == "holidays") {
            QSet<QDate> listed{QDate(2025, 1, 1)};
            // The cut-within rows keep only the first date; the row without the last line end
            // keeps the second, whole date too.
            if (bytes.endsWith("#2025-12-25#")) listed << QDate(2025, 12, 25); // whole, its line end gone
            QCOMPARE(ReadHolidays(store), listed);
        } else if (reader == "areas") {
            // A name cut off is read as missing, in its place.
            const QStringList names{"Front Desk",
                                    bytes.endsWith("\"Bay 2\"") || message.isEmpty() ? "Bay 2" : ""};
            QCOMPARE(serviceareafile::read(store), std::optional(names));
        } else if (reader == "headings") {
            QCOMPARE(auxdata::loadHeadings(store), std::optional(QStringList{"Alarm", "Gate code"}));
        } else if (reader == "counter") {
            // A counter that is no whole number starts the year's numbers at 0000.
            QCOMPARE(invoicenumber::load(store, 2025), message.isEmpty() ? 20250457 : 20250000);
            d.put(file, bytes); // written back at once; the check below is of the reading
        } else if (reader == "contract" || reader == "cycle") {
            // Record 2 of a customer file of two records: none when the file was cut before it.
            d.put(CustomerRecord::kFile, CustomerRecord().encode().repeated(2));
            const CustomerFiles files(store);
            const bool read = reader == "contract" ? bool(files.readContract(2)) : bool(files.readCycle(2));
            QCOMPARE(read, message.isEmpty());
        } else {
            QFAIL("unknown reader");
        }
        // Exactly one message is expected for a damaged file, with {path} replaced by the file's
        // full path.
        QCOMPARE(told, message.isEmpty() ? QStringList()
                                         : QStringList{QString(message).replace("{path}", d.full(file))});
        QCOMPARE(d.bytes(file), bytes); // nothing written back
    }

    // A catalogue service whose slot count is outside 0 to 32 reads as 0 (the field's default),
    // is told with its record number, and the file is not written.
    void catalogueSlotCountTold_data() {
        // Slot counts from 0 to 32 are read as they are; 33, -1 and -32768 read as 0.
        QTest::addColumn<qint16>("quarters");
        QTest::addColumn<qint16>("read");
        QTest::newRow("32") << qint16(32) << qint16(32);
        QTest::newRow("0") << qint16(0) << qint16(0);
        QTest::newRow("33") << qint16(33) << qint16(0);
        QTest::newRow("-1") << qint16(-1) << qint16(0);
        QTest::newRow("-32768") << qint16(-32768) << qint16(0);
    }
    void catalogueSlotCountTold() {
        QFETCH(qint16, quarters);
        QFETCH(qint16, read);
        TempDataFolder d;
        d.put(ServiceRecord::kFile, services(quarters));
        DataStore store(d.path());
        QStringList told;
        store.setDamageHandler([&](const DataError& e) {
            QCOMPARE(e.path(), d.full(ServiceRecord::kFile));
            told << e.message();
        });
        Catalogue c;
        c.load(store);
        QCOMPARE(c.services().size(), 2);
        QCOMPARE(c.services()[0].TimeSlots, qint16(4));
        QCOMPARE(c.services()[1].Description, QString("Oil"));
        // The loaded catalogue shows a 0 as 1, so a damaged count also ends up as 1 quarter hour.
        QCOMPARE(c.services()[1].TimeSlots, std::max<qint16>(read, 1)); // 0 is read as a quarter hour
        QCOMPARE(told, read == quarters ? QStringList()
                                        : QStringList{"The file " + d.full(ServiceRecord::kFile) +
                                                      " is damaged: record 2 cannot be read."});
        // The catalogue file keeps its bytes after loading.
        QCOMPARE(d.bytes(ServiceRecord::kFile), services(quarters));
    }

    // A record file whose length is not a whole number of records is read as far as it goes
    // (half a record or more counts as a record, as always) and told.
    void cutShortRecordFileTold_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("tail");
        QTest::addColumn<qint64>("records");
        // Each file holds two whole records and a tail: a 10-byte tail is under half a record, so
        // 2 records are counted; a tail one byte short of a record is over half, so 3 are.
        QTest::newRow("customers, a short tail")
            << CustomerRecord::kFile << CustomerRecord::kLength << 10 << qint64(2);
        QTest::newRow("customers, a long tail")
            << CustomerRecord::kFile << CustomerRecord::kLength << CustomerRecord::kLength - 1 << qint64(3);
        QTest::newRow("catalogue services")
            << ServiceRecord::kFile << ServiceRecord::kLength << 3 << qint64(2);
        // A tail of 0 leaves two whole records and nothing is told.
        QTest::newRow("whole records") << CustomerRecord::kFile << CustomerRecord::kLength << 0 << qint64(2);
    }
    void cutShortRecordFileTold() {
        QFETCH(QString, file);
        QFETCH(int, length);
        QFETCH(int, tail);
        QFETCH(qint64, records);
        TempDataFolder d;
        QByteArray bytes(2 * length + tail, 'A');
        if (file == ServiceRecord::kFile) // whole services with a slot count of 0 (sound)
            for (int r = 0; r < 2; ++r)
                bytes.replace(r * length + length - 2, 2, QByteArray(2, '\0'));
        d.put(file, bytes);
        DataStore store(d.path());
        QStringList told;
        store.setDamageHandler([&](const DataError& e) { told << e.message(); });
        // The record count and the records read agree, whether the tail was counted or not.
        QCOMPARE(store.FileRecordCount(file, length), records);
        if (file == CustomerRecord::kFile)
            QCOMPARE(CustomerFiles(store).readAll().size(), qsizetype(records));
        else
            QCOMPARE(catalogfiles::read<ServiceRecord>(store).size(), qsizetype(records));
        told.removeDuplicates(); // the application shows it once
        QCOMPARE(told, tail == 0 ? QStringList()
                                 : QStringList{"The file " + d.full(file) +
                                               " is damaged: it ends in the middle of record 3."});
        // Reading leaves the file's length as it was.
        QCOMPARE(d.bytes(file).size(), 2 * length + tail);
    }

    // A folder where a data file belongs reads as no file; it is told as unreadable where its
    // backup copy would be put back (never over the folder) and where it is read as it is.
    void folderInPlaceOfFileTold() {
        TempDataFolder d;
        d.mkdir("/ServiceAreas.txt");
        // A backup copy of ServiceAreas.txt exists, yet the folder is still found in its place
        // after reading, and nothing is restored over it.
        d.put("/Backup/ServiceAreas.txt", "\"North\"\r\n");
        d.mkdir("/SalesJournal.txt");
        DataStore store(d.path());
        QStringList told;
        store.setDamageHandler([&](const DataError& e) { told << e.message(); });
        QVERIFY(!serviceareafile::read(store));
        // SalesJournal.txt has no backup copy; it is told the same way as the file that has one.
        QVERIFY(!store.readIfExists("/SalesJournal.txt"));
        told.removeDuplicates();
        QCOMPARE(told,
                 (QStringList{"Cannot read " + d.full("/ServiceAreas.txt") + ": a folder is in its place",
                              "Cannot read " + d.full("/SalesJournal.txt") + ": a folder is in its place"}));
        QVERIFY(d.isDir("/ServiceAreas.txt"));
    }

    // With or without a backup copy, each way of reaching a data file tells a folder in its
    // place once; a write over it fails with the same place, so the application shows one
    // message for both.
    void folderInPlaceToldEachWay_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("backup");
        QTest::newRow("exists, no backup copy") << "exists" << false;
        QTest::newRow("exists, backup copy") << "exists" << true;
        QTest::newRow("record count, no backup copy") << "count" << false;
        QTest::newRow("read if there") << "readIfExists" << false;
        QTest::newRow("write") << "write" << false;
        QTest::newRow("listed with the data files") << "listed" << false;
    }
    void folderInPlaceToldEachWay() {
        QFETCH(QString, way);
        QFETCH(bool, backup);
        const QString file = "/Holidays.txt";
        TempDataFolder d;
        d.mkdir(file);
        if (backup) d.put("/Backup" + file, "#2025-01-01#\r\n");
        DataStore store(d.path());
        QList<DataError> told;
        store.setDamageHandler([&](const DataError& e) { told << e; });
        std::optional<DataError> thrown;
        // Each read way must tell the folder exactly once; a write must throw and tell nothing.
        if (way == "exists") {
            QVERIFY(!store.DataFileExists(file));
        } else if (way == "count") {
            QCOMPARE(store.FileRecordCount(file, 10), qint64(0));
        } else if (way == "readIfExists") {
            QVERIFY(!store.readIfExists(file));
        } else if (way == "listed") {
            // A Zones folder beside Zones.txt is left out of the list, while the Holidays.txt
            // folder is told as damage.
            d.put("/Zones.txt", "1");
            d.mkdir("/Zones");
            QCOMPARE(store.dataFileNames("/", ".txt"), QStringList{"Zones.txt"});
        } else {
            try {
                store.write(file, "#2025-01-01#\r\n");
            } catch (const DataError& e) {
                thrown = e;
            }
            QVERIFY(thrown);
            QCOMPARE(thrown->message(), "Cannot write " + d.full(file) + ": a folder is in its place");
        }
        if (way != "write") {
            QCOMPARE(told.size(), 1);
            QCOMPARE(told[0].message(), "Cannot read " + d.full(file) + ": a folder is in its place");
        } else {
            QVERIFY(told.isEmpty());
            // The thrown error joins the told list, so the checks below apply to both paths.
            told << *thrown;
        }
        // Damage of one place (the application shows each place once).
        QCOMPARE(told[0].kind(), DataError::Kind::Damaged);
        QCOMPARE(told[0].path(), d.full(file));
        // Item 0: the place is the whole file, not an item inside it.
        QCOMPARE(told[0].item(), qint64(0));
        QVERIFY(d.isDir(file));
        QCOMPARE(d.exists("/Backup" + file), backup);
    }

    // An appointment record that cannot be read at all (gone since the folder was listed, or a
    // folder) is told with its place, and the others are still listed.
    void unreadableAppointmentTold_data() {
        QTest::addColumn<bool>("folder");
        QTest::newRow("gone since listed") << false;
        QTest::newRow("a folder") << true;
    }
    void unreadableAppointmentTold() {
        QFETCH(bool, folder);
        TempDataFolder d;
        d.put(appointmentFile("2 - 45-3"), record("2", "6", "9"));
        if (folder) d.mkdir(appointmentFile("2 - 45-5"));
        DataStore store(d.path());
        QList<DataError> told;
        store.setDamageHandler([&](const DataError& e) { told << e; });
        // The first name is listed ahead of the sound record and cannot be read; it is skipped and
        // told, and the sound record is still returned.
        const QList<ListedAppointment> listed =
            LoadAppointmentRecords(store, {"2 - 45-5.txt", "2 - 45-3.txt"});
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed[0].record.ApptNo, QString("2 - 45-3"));
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].path(), d.full(appointmentFile("2 - 45-5")));
        QVERIFY2(told[0].message().startsWith("Cannot read " + d.full(appointmentFile("2 - 45-5"))),
                 qPrintable(told[0].message()));
    }
};

QTEST_GUILESS_MAIN(TestDamagedFiles)
#include "tst_damagedfiles.moc"
