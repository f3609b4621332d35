/*
 * Qt Test cases for start-up and its data folder: the folders made in an empty folder, the
 * auxiliary folders per customer account, the single-instance check, the stop when a folder cannot
 * be made, the service-area lists, the purge of past day schedules, the undoing of an unfinished
 * customer save, the limit on service areas, and the restoring of data files from their backup
 * copies. Each test seeds a fresh TestApp's folder through t.data before t.start(), then checks
 * files, folders, loaded forms and the prompter's recorded messages. Failures are injected through
 * DataStore::setFaultHook, a call on the class, so the hook is shared by every test. Each test
 * that sets it clears it again with an empty hook before its checks. The test clock stands on day
 * 31 of the year, which is what the purge expectations and the LastPurged contents rest on.
 */
#include "Controls.h"
#include "Mouse.h"
#include "RecordingPrinter.h"
#include "ServiceAreaLists.h"
#include "TestApp.h"
#include "state/DataFolder.h"

#include "catalogue/CatalogueRecords.h"
#include "catalogue/forms/frmServices.h"
#include "core/DataError.h"
#include "core/PhoneSettings.h"
#include "core/PrintSettings.h"
#include "core/SeqFile.h"
#include "core/ServiceAreaFile.h"
#include "core/TaxSettings.h"
#include "customers/ContractCycle.h"
#include "customers/CustomerRecord.h"
#include "customers/forms/frmNewCustomer.h"
#include "invoicing/LedgerRecords.h"
#include "invoicing/forms/frmInvoice.h"
#include "invoicing/forms/frmSales.h"
#include "platform/SingleInstance.h"
#include "printing/InvoicePrint.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/ScheduleFolders.h"
#include "scheduling/forms/frmAppointments.h"
#include "scheduling/forms/frmBlock.h"
#include "scheduling/forms/frmCreate.h"
#include "scheduling/forms/frmWorkSchedules.h"
#include "setup/ServiceAreas.h"
#include "setup/Startup.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"
#include "state/MainMenu.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {
// Concatenates one encoded CustomerRecord per account, with the name "Name of " plus the account,
// giving the customer file's bytes in the given order.
QByteArray customers(const QStringList& accounts) {
    QByteArray all;
    for (const QString& a : accounts) {
        CustomerRecord c;
        c.AcctNo = a;
        c.AcctName = "Name of " + a;
        all += c.encode();
    }
    return all;
}
// Lists every folder below folder, recursively, as a path relative to it that keeps its leading
// slash, for example "/1001/AuxFile0" under "/AuxFiles". The list is sorted so comparisons do not
// depend on the iteration order.
QStringList tree(const TempDataFolder& d, const QString& folder) {
    QStringList out;
    QDirIterator it(d.full(folder), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(d.full(folder).size());
    out.sort();
    return out;
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
  private slots:
    void firstStartInEmptyFolder();
    void auxiliaryFoldersPerCustomer();
    void unsafeAccountNumbersMakeNoFolders();
    void secondCopyOnlyShowsTheMessage();
    void unwritableFolderStopsWithMessage();
    void serviceAreaLists_data();
    void serviceAreaLists();
    void loadServiceAreasTwice();
    void purgePastDays();
    void purgeWithBadLastPurgedFile();
    void purgeAcrossNewYear();
    void purgeThatFailsIsTold_data();
    void purgeThatFailsIsTold();
    void yearTeamFolders();
    void unfinishedChangeUndoneBeforeReading();
    void serviceAreasBeyondEightReported();
    void fileOnlyInTheBackupIsPutBack_data();
    void fileOnlyInTheBackupIsPutBack();
};

// Start in an empty folder: the listed folders are created, while the completed-invoice and
// contract-template folders are not.
void TestStartup::firstStartInEmptyFolder() {
    TestApp t;
    QVERIFY(t.start());
    for (const char* f :
         {"/2024", "/appointments", "/Templates", "/VNActiveAccounts", "/Backup", "/Backup/VNActiveAccounts",
          "/Backup/Assignments", "/AuxFiles", "/Appointments", "/SoldItems", "/Services"})
        QVERIFY2(t.data.isDir(f), f);
    QVERIFY(!t.data.isDir("/CompletedInvoices"));
    QVERIFY(!t.data.isDir("/Templates/Contracts"));
    QVERIFY(tree(t.data, "/2024").isEmpty()); // no service-area file: no day-schedule folders
    // The shared list starts with a marker, "empty" here and "populated" when a service-area file
    // exists, followed by the names; see serviceAreaLists.
    QCOMPARE(t.app.data().shared().ServiceAreas, QStringList{"empty"});
    // Day 31 is recorded, the day of year of the test clock, in CRLF text.
    QCOMPARE(t.data.bytes("/LastPurged.txt"), QByteArray("31\r\n"));
    // The splash is the only window shown; the menu, catalogue and appointments forms are loaded.
    QCOMPARE(shownWindows(), QStringList{"frmSplash"});
    const QStringList loaded = loadedFormWindows();
    for (const char* f : {"frmSplash", "frmTerms", "frmWorkOrders", "frmSetup", "frmStartup", "frmServices",
                          "frmAppointments"})
        QVERIFY2(loaded.contains(f), f);
    QVERIFY(!loaded.contains("frmReprint"));
    QVERIFY(t.prompter.shown.isEmpty());
}

// Three accounts, one with leading spaces: start-up must make a folder for each, named without the
// spaces, holding AuxFile0 to AuxFile5, which gives 3 × 7 = 21 entries in the tree.
void TestStartup::auxiliaryFoldersPerCustomer() {
    TestApp t;
    t.data.put("/CustomerData.txt", customers({"1001", "  5551234", "ACME"}));
    QVERIFY(t.start());
    QStringList expected;
    for (const QString a : {"1001", "5551234", "ACME"}) {
        expected << "/" + a;
        for (int i = 0; i <= 5; ++i)
            expected << QString("/%1/AuxFile%2").arg(a).arg(i);
    }
    expected.sort();
    QCOMPARE(tree(t.data, "/AuxFiles"), expected);
    // The current customer record ends on the file's last record, ACME.
    QCOMPARE(t.app.data().CustRec().AcctNo.trimmed(), QString("ACME")); // the last record of the file
    t.app.EndProgram();

    // A second program on a copy of the same customer file, started twice, must produce the same
    // tree, so folder creation repeats without change.
    TestApp again;
    again.data.put("/CustomerData.txt", t.data.bytes("/CustomerData.txt"));
    QVERIFY(again.start());
    QVERIFY(again.start()); // a second start changes nothing
    QCOMPARE(tree(again.data, "/AuxFiles"), expected);
}

// Account numbers containing "..", a slash or a drive colon get no folder; only OK1 does, and
// nothing is created outside the data folder.
void TestStartup::unsafeAccountNumbersMakeNoFolders() {
    TestApp t;
    t.data.put("/CustomerData.txt", customers({"../../etc", "a/b", "C:x", "OK1"}));
    QVERIFY(t.start());
    QCOMPARE(QDir(t.data.full("/AuxFiles")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"OK1"});
    QVERIFY(!QFileInfo::exists(t.data.path() + "/../etc/AuxFile0"));
}

// A first program holds the running instance. For the second program's folder a SingleInstance
// lock reports no other copy, yet start() must still refuse. It shows one message and creates no
// forms or folders.
void TestStartup::secondCopyOnlyShowsTheMessage() {
    TestApp first;
    QVERIFY(first.start());
    TestApp second;
    SingleInstance lock(second.data.path());
    QVERIFY(!lock.anotherIsRunning());
    const QStringList firstForms = loadedFormWindows();
    QVERIFY(!second.start());
    QCOMPARE(second.prompter.texts(),
             QStringList{"Appointment Scheduler is already Running!\nLook for it on the Task Bar"});
    QCOMPARE(second.prompter.shown[0].title, QString("Appointment Scheduler"));
    QCOMPARE(loadedFormWindows(), firstForms); // no form of its own
    QVERIFY(!second.data.isDir("/Backup"));
}

// A plain file named Backup blocks the folder Backup/VNActiveAccounts, so the start fails with a
// single message.
void TestStartup::unwritableFolderStopsWithMessage() {
    TestApp t;
    t.data.put("/Backup", "a file in the way of a folder");
    QVERIFY(!t.start());
    QCOMPARE(t.prompter.shown.size(), 1);
    QVERIFY(t.prompter.shown[0].text.contains("Backup"));
    // Told through the one file-error routine, under the program's name.
    QCOMPARE(t.prompter.shown[0].text, "The program cannot start:\nCannot make the folder " +
                                           t.data.full("\\Backup\\VNActiveAccounts"));
    QCOMPARE(t.prompter.shown[0].title, t.app.title());
}

void TestStartup::serviceAreaLists_data() {
    QTest::addColumn<bool>("file");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("no file") << false << QStringList{};
    QTest::newRow("empty file") << true << QStringList{};
    QTest::newRow("two names") << true << QStringList{"Front Desk", "Bay 2, rear"};
}

// For each row nine lists are read back: all hold the names, and list 7 adds "All Assignments"
// only when a file exists, even an empty one. DaySchedulesN folders are made for N = 1 up to the
// number of names: two names give DaySchedules1 and 2, and none are made otherwise.
void TestStartup::serviceAreaLists() {
    QFETCH(bool, file);
    QFETCH(QStringList, names);
    TestApp t;
    if (file) serviceareafile::write(t.data.store(), names);
    QVERIFY(t.start());
    QCOMPARE(t.app.data().shared().ServiceAreas, QStringList{file ? "populated" : "empty"} + names);
    const QList<QStringList> lists = nineLists(t.app);
    for (int i = 0; i < 9; ++i) {
        QStringList expected = names;
        if (i == 7 && file) expected << "All Assignments";
        QCOMPARE(lists[i], expected);
    }
    for (int n = 1; n <= 2; ++n)
        QCOMPARE(t.data.isDir(QString("/2024/DaySchedules%1").arg(n)), n <= names.size());
}

// Loading the service areas a second time replaces the lists rather than appending, so each name
// appears once.
void TestStartup::loadServiceAreasTwice() {
    TestApp t;
    serviceareafile::write(t.data.store(), {"Front Desk", "Bay 2"});
    QVERIFY(t.start());
    LoadServiceAreas(t.app);
    QCOMPARE(nineLists(t.app)[3], (QStringList{"Front Desk", "Bay 2"}));
    QCOMPARE(nineLists(t.app)[7], (QStringList{"Front Desk", "Bay 2", "All Assignments"}));
}

// With no LastPurged file the purge covers day 1 up to day 30, the day before day 31: days 1, 20
// and 30 go for both areas, while days 31 and 32 stay.
void TestStartup::purgePastDays() {
    TestApp t;
    serviceareafile::write(t.data.store(), {"A", "B"});
    for (int n = 1; n <= 2; ++n)
        for (int d : {1, 20, 30, 31, 32})
            t.data.put(schedulefolders::dayScheduleFile(2024, n, d), "x");
    QVERIFY(t.start()); // no last-purge file: day 1 up to yesterday (day 30)
    for (int n = 1; n <= 2; ++n) {
        QVERIFY(!t.data.exists(schedulefolders::dayScheduleFile(2024, n, 1)));
        QVERIFY(!t.data.exists(schedulefolders::dayScheduleFile(2024, n, 30)));
        QVERIFY(t.data.exists(schedulefolders::dayScheduleFile(2024, n, 31)));
        QVERIFY(t.data.exists(schedulefolders::dayScheduleFile(2024, n, 32)));
    }
    QCOMPARE(t.data.bytes("/LastPurged.txt"), QByteArray("31\r\n"));
    // Files of days before the recorded day are not looked at again.
    t.data.put(schedulefolders::dayScheduleFile(2024, 1, 20), "x");
    t.clock.current = t.clock.current.addDays(2);
    schedulefolders::PurgePastDaySchedules(t.data.store(), t.app.today(), t.app.today().dayOfYear(), 2);
    QVERIFY(t.data.exists(schedulefolders::dayScheduleFile(2024, 1, 20)));
    QVERIFY(!t.data.exists(schedulefolders::dayScheduleFile(2024, 1, 31)));
    QVERIFY(!t.data.exists(schedulefolders::dayScheduleFile(2024, 1, 32)));
}

// Unreadable LastPurged contents are treated like a missing file: day 5 is purged and 31 is
// written back.
void TestStartup::purgeWithBadLastPurgedFile() {
    TestApp t;
    serviceareafile::write(t.data.store(), {"A"});
    t.data.put("/LastPurged.txt", "not a number\r\n");
    t.data.put(schedulefolders::dayScheduleFile(2024, 1, 5), "x");
    QVERIFY(t.start());
    QVERIFY(!t.data.exists(schedulefolders::dayScheduleFile(2024, 1, 5)));
    QCOMPARE(t.data.bytes("/LastPurged.txt"), QByteArray("31\r\n"));
}

// On day 3 of the new year with day 360 recorded, last year's DaySchedules folders are removed
// while its team folder and its contents stay. This year's day-1 file survives, and LastPurged
// becomes 3.
void TestStartup::purgeAcrossNewYear() {
    TestApp t;
    t.clock.current = QDateTime(QDate(2025, 1, 3), QTime(9, 0));
    serviceareafile::write(t.data.store(), {"A", "B"});
    t.data.put("/LastPurged.txt", "360\r\n");
    t.data.put(schedulefolders::dayScheduleFile(2024, 1, 366), "x");
    t.data.put(schedulefolders::dayScheduleFile(2024, 2, 200), "x");
    t.data.put("/2024/Team#1/keep.txt", "x");
    t.data.put(schedulefolders::dayScheduleFile(2025, 1, 1), "x");
    QVERIFY(t.start());
    QVERIFY(!t.data.isDir("/2024/DaySchedules1"));
    QVERIFY(!t.data.isDir("/2024/DaySchedules2"));
    QVERIFY(t.data.exists("/2024/Team#1/keep.txt"));
    QVERIFY(t.data.exists(schedulefolders::dayScheduleFile(2025, 1, 1))); // before the recorded day 360
    QCOMPARE(t.data.bytes("/LastPurged.txt"), QByteArray("3\r\n"));
    QVERIFY(t.start()); // last year's folder is still there: nothing left to do, no failure
}

// A past day schedule that cannot be deleted is told; the others still go, and start-up goes on.
void TestStartup::purgeThatFailsIsTold_data() {
    QTest::addColumn<int>("year"); // of the day schedule that cannot be deleted
    QTest::newRow("this year") << 2024;
    QTest::newRow("last year") << 2023;
}

// One past file fails to delete through the fault hook. The start still succeeds, one File Error
// message names the file, every other past file is gone, and today's file and LastPurged are as
// usual.
void TestStartup::purgeThatFailsIsTold() {
    QFETCH(int, year);
    TestApp t; // on 31 January 2024
    serviceareafile::write(t.data.store(), {"A", "B"});
    QStringList past;
    for (int y : {2023, 2024})
        for (int n = 1; n <= 2; ++n)
            for (int d : {5, 20})
                past << schedulefolders::dayScheduleFile(y, n, d);
    for (const QString& f : past)
        t.data.put(f, "x");
    t.data.put(schedulefolders::dayScheduleFile(2024, 1, 31), "today");
    const QString stuck = schedulefolders::dayScheduleFile(year, 1, 5);
    // The hook captures t by reference and throws only for the stuck file. It is cleared right
    // after start, before any check can return early from the test.
    DataStore::setFaultHook([&](FileOp op, const QString& path, bool) {
        if (op == FileOp::Delete && path == t.data.full(stuck))
            throw DataError("Cannot delete " + path, path);
    });
    const bool started = t.start();
    DataStore::setFaultHook({});
    QVERIFY(started);
    QCOMPARE(t.prompter.texts(), QStringList{"Cannot delete " + t.data.full(stuck)});
    QCOMPARE(t.prompter.shown[0].title, QString("File Error"));
    for (const QString& f : past)
        QCOMPARE(t.data.exists(f), f == stuck);
    QVERIFY(t.data.exists(schedulefolders::dayScheduleFile(2024, 1, 31)));
    QCOMPARE(t.data.bytes("/LastPurged.txt"), QByteArray("31\r\n"));
    // Last year's DaySchedules1 folder survives only when it still holds the stuck file;
    // DaySchedules2 always goes.
    QCOMPARE(t.data.isDir("/2023/DaySchedules1"), year == 2023); // the folder still holding it stays
    QVERIFY(!t.data.isDir("/2023/DaySchedules2"));
    QVERIFY(t.app.isLoaded<frmStartup>() && t.app.isLoaded<frmAppointments>());
}

// Team folders Team#1 to Team#n are made only when the year folder is new; after deleting Team#2,
// a second call leaves it missing.
void TestStartup::yearTeamFolders() {
    TempDataFolder d;
    schedulefolders::CreateYearTeamFolders(d.store(), "2026", 2);
    QVERIFY(d.isDir("/2026/Team#1"));
    QVERIFY(d.isDir("/2026/Team#2"));
    QDir(d.full("/2026/Team#2")).removeRecursively();
    schedulefolders::CreateYearTeamFolders(d.store(), "2026", 2); // the year exists: nothing is made
    QVERIFY(!d.isDir("/2026/Team#2"));
}

// A customer save the last run did not finish is undone before the customer file is read,
// and the user is told.
void TestStartup::unfinishedChangeUndoneBeforeReading() {
    TestApp t;
    CustomerRecord one;
    one.AcctNo = "1001";
    one.AcctName = "Kept";
    t.data.put(CustomerRecord::kFile, one.encode());
    // A local exception type caught only by the catch below, used to cut the save off partway
    // through.
    struct Killed {};
    // Throwing on a midway Append leaves the file with one whole record and half of the next,
    // kLength + kLength / 2 bytes, which the check after the block confirms.
    DataStore::setFaultHook([](FileOp op, const QString&, bool midway) {
        if (op == FileOp::Append && midway) throw Killed{};
    });
    try {
        DataChange change(t.data.store(), "the customer 1002");
        CustomerRecord two = one;
        two.AcctNo = "1002";
        change.appendRecord(CustomerRecord::kFile, CustomerRecord::kLength, two.encode());
        change.commit();
    } catch (const Killed&) {
    }
    DataStore::setFaultHook({});
    QCOMPARE(t.data.bytes(CustomerRecord::kFile).size(),
             CustomerRecord::kLength + CustomerRecord::kLength / 2);
    // Start-up must roll the file back to the single record, remove the journal and report the
    // unfinished change before the customer file is read.
    QVERIFY(t.start());
    QCOMPARE(t.data.bytes(CustomerRecord::kFile), one.encode());
    QCOMPARE(t.app.data().CustRec().AcctName.trimmed(), QString("Kept"));
    QVERIFY(!t.data.exists(DataStore::kJournal));
    QCOMPARE(t.prompter.texts().value(0),
             "The program was ended before it had finished saving the customer 1002.\n"
             "That change was not saved; the data is as it was before it.");
}

// A damaged list of thousands of names makes no more than eight points of service.
void TestStartup::serviceAreasBeyondEightReported() {
    TestApp t;
    t.data.put("/ServiceAreas.txt", QByteArray("\"Bay\"\r\n").repeated(5000));
    QVERIFY(t.start());
    QCOMPARE(t.app.data().shared().serviceAreaCount(), 8);
    QCOMPARE(nineLists(t.app)[3].size(), 8);
    QVERIFY(!t.data.isDir("/2024/DaySchedules9"));
    // Told as the file error it is, once for the file however often the list is read.
    LoadServiceAreas(t.app);
    QCOMPARE(t.prompter.texts().count(serviceareafile::damagedMessage(t.data.store())), 1);
    for (const Shown& s : t.prompter.shown)
        if (s.text == serviceareafile::damagedMessage(t.data.store()))
            QCOMPARE(s.title, QString("File Error"));
    // Equal counts mean each message shown came with exactly one beep.
    QCOMPARE(t.beeper.count, t.prompter.shown.size());
}

// Every data file that has a backup copy, with only that copy left: the program started, the
// form that first looks for the file (where start-up does not), the catalogue form's Menu and the
// end of the program. The file is put back from its copy and nothing loses it again: it is back
// byte for byte, and so is the copy, unless the program rewrites the file along the way (the
// catalogue and labor rates at every save, the counters when they are read), which drops the
// copy as every save of those files does.
void TestStartup::fileOnlyInTheBackupIsPutBack_data() {
    // Rows give a file, its contents, what first reads it (empty for start-up) and whether its
    // backup copy is still expected afterwards.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("use"); // what looks for the file first; empty: the start-up
    QTest::addColumn<bool>("copyKept");
    // The helpers build encoded catalogue records from a few fields; the prices and quantities are
    // only test values.
    const auto service = [](const QString& d, const QString& charge, int quarters) {
        ServiceRecord r;
        r.Description = d;
        r.Charge = charge;
        r.TimeSlots = qint16(quarters);
        return r.encode();
    };
    const auto item = [](const QString& d, const QString& category, qint64 cents) {
        InventoriedItemRecord r;
        r.Description = d;
        r.Category = category;
        r.UnitCost = Money::fromCents(cents / 2);
        r.Price = Money::fromCents(cents);
        r.OnHand = 3;
        r.DiscountPrice = Money::fromCents(cents - 10);
        r.DiscountQty = 5;
        return r.encode();
    };
    const auto custom = [](const QString& d, qint64 cents) {
        CustomItemRecord r;
        r.Description = d;
        r.Price = Money::fromCents(cents);
        return r.encode();
    };
    // The catalogue files hold their entries in the order a save writes them.
    QTest::newRow("services") << ServiceRecord::kFile
                              << service("Alpha", "$1.00", 4) + service("Beta", "$2.50", 2) << QString()
                              << false;
    QTest::newRow("inventoried items")
        << InventoriedItemRecord::kFile << item("Comb", "Hair", 150) + item("Saw", "Tools", 2500) << QString()
        << false;
    QTest::newRow("custom items") << CustomItemRecord::kFile << custom("Bow", 100) + custom("Wrap", 350)
                                  << QString() << false;
    QTest::newRow("labor rates") << laborfile::kFile
                                 << laborfile::encode({LaborRate{"General Labor", "$45.00"},
                                                       LaborRate{"Travel", "$30.00"}, LaborRate{"", "$0.00"}})
                                 << QString() << false;
    // The customer file is the one row that gets no separately seeded customer file in the test
    // body.
    QTest::newRow("customers") << CustomerRecord::kFile << customers({"1001", "1002"}) << QString() << true;
    ContractInfoRecord contract;
    contract.reset(QDate(2024, 1, 31));
    contract.Field1 = "Lawn care";
    QTest::newRow("contracts") << ContractInfoRecord::kFile << contract.encode().repeated(2)
                               << "customer form" << true;
    CycleInfoRecord cycle;
    cycle.reset();
    cycle.Field1 = "Monthly";
    QTest::newRow("cycles") << CycleInfoRecord::kFile << cycle.encode().repeated(2) << "customer form"
                            << true;
    QTest::newRow("auxiliary headings")
        << QString("/AuxHeadings.txt") << QByteArray("Gate code\r\nPets\r\n") << "customer form" << true;
    TaxSettings tax;
    tax.Heading1 = "State Tax";
    tax.Rate1 = "6.5";
    tax.Apply1st = 1;
    QTest::newRow("tax settings") << TaxSettings::kFile << tax.encode() << QString() << true;
    QTest::newRow("phone") << phonefile::kFile << phonefile::encode(true, 3) << QString() << true;
    QTest::newRow("caller id") << callidfile::kFile << QByteArray("#TRUE#\r\n") << QString() << true;
    PrintColors colors;
    colors.Border = 0x0000C0;
    colors.Copies = 2;
    QTest::newRow("print colours") << PrintColors::kFile << colors.encode() << QString() << true;
    QTest::newRow("company logo") << companylogo::kFile << QByteArray("\"/nowhere/logo.png\"\r\n")
                                  << QString() << true;
    QTest::newRow("points of service")
        << serviceareafile::kName << QByteArray("\"Front\"\r\n\"Bay 2\"\r\n") << QString() << true;
    QTest::newRow("custom terms") << QString("/CustomTerms.txt") << QByteArray("\"Paid on delivery\"\r\n")
                                  << QString() << true;
    QTest::newRow("custom disclaimer")
        << QString("/CustomDisclaimer.txt") << QByteArray("\"No refunds\"\r\n") << QString() << true;
    QTest::newRow("invoice memo") << printing::kMemoFile << QByteArray("Thank you\r\n") << "invoice print"
                                  << true;
    QTest::newRow("payment terms") << printing::kStatementTermsFile << QByteArray("Net 30 days\r\n")
                                   << "invoice form" << true;
    // The two counters are rewritten when read, so their backup copy is not expected to remain.
    QTest::newRow("invoice number") << QString("/VNInvoiceNo.txt") << QByteArray("20240007\r\n")
                                    << "invoice form" << false;
    QTest::newRow("work-slip counter")
        << QString("/SlipCounter.txt") << QByteArray("\"31\",5\r\n") << "appointment form" << false;
    ledger::JournalRecord sale;
    sale.customer = "Name of 1001";
    sale.invoice = "20240006";
    sale.date = QDate(2024, 1, 30);
    sale.associate = "Front";
    sale.subtotal = sale.total = Money::fromCents(2500);
    QTest::newRow("sales journal") << ledger::kJournal << sale.encode() << "sales form" << true;
}

// Only the backup copy of the file exists at start; the customer file is seeded too unless it is
// the file under test, so the forms have accounts to work on.
void TestStartup::fileOnlyInTheBackupIsPutBack() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, use);
    QFETCH(bool, copyKept);
    TestApp t;
    t.data.put(DataStore::backupName(file), bytes);
    if (file != CustomerRecord::kFile) t.data.put(CustomerRecord::kFile, customers({"1001", "1002"}));
    QVERIFY(t.start());
    // Each use opens or runs the part that first reads the file; the invoice form needs an
    // appointment with its services and hand-over files to open on.
    if (use == "customer form") {
        t.app.data().shared().MenuMode = mainmenu::kAccounts;
        t.app.form<frmNewCustomer>().Show();
    } else if (use == "invoice form") {
        // An appointment handed over for its invoice.
        scheduling::AppointmentCustomer customer;
        customer.AcctNo = "1001";
        customer.CustomerName = "Name of 1001";
        scheduling::AppointmentRecord rec =
            scheduling::NewAppointmentRecord(true, QDate(2024, 2, 1), 1, "31-1", 6, 9, customer, "");
        rec.ApptNo = "1 - 31-1";
        scheduling::WriteAppointmentFile(t.app.store(), rec);
        scheduling::WriteServicesFile(t.app.store(), rec.ApptNo, {});
        scheduling::WriteHandOverFile(t.app.store(), rec.ApptNo);
        t.app.form<frmInvoice>().Show();
    } else if (use == "appointment form") {
        t.app.form<frmCreate>().Show();
    } else if (use == "sales form") {
        t.app.form<frmSales>().Show();
    } else if (use == "invoice print") {
        RecordingPrinter printer;
        printing::PrintOptions options;
        printing::Printout out(printer, options, t.app.store(), t.app.today());
        printing::PrintInvoiceMemo(out, printing::ReadInvoiceFiles(t.app.store(), "20240007").Memo);
        QVERIFY(!printer.calls.isEmpty());
    }
    // Every row then leaves through the catalogue form's Menu button and ends the program, so each
    // of these paths has a chance to lose the file again.
    frmServices& catalogue = t.app.form<frmServices>();
    catalogue.Show();
    QVERIFY(mouse::press(control<QPushButton>(catalogue, "cmdServices", frmServices::MenuButton)));
    QVERIFY(!catalogue.isVisible());
    t.app.EndProgram();
    QVERIFY(loadedFormWindows().isEmpty());
    // The file must end with its original bytes, and the backup copy is either kept unchanged or
    // gone, as copyKept says.
    QCOMPARE(t.data.bytes(file), bytes);
    QVERIFY(t.data.exists(file));
    if (copyKept)
        QCOMPARE(t.data.bytes(DataStore::backupName(file)), bytes);
    else
        QVERIFY(!t.data.exists(DataStore::backupName(file)));
    // Only the customer form route may show messages; any others are joined into the failure text.
    QVERIFY2(t.prompter.shown.isEmpty() || use == "customer form", qPrintable(t.prompter.texts().join('|')));
}

// QTEST_MAIN builds the application object and runs every private slot, feeding each test the rows
// of its _data slot.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
