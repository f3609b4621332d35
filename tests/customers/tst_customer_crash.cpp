#include "CrashHarness.h"
#include "SiblingAppender.h"
#include "TestData.h"

#include "core/DataStore.h"
#include "customers/ContractCycle.h"
#include "customers/CustomerFiles.h"
#include "customers/CustomerRecord.h"

#include <QDirIterator>
#include <QtTest>

#include <map>
#include <optional>

// The program is killed at each point of a customer add, save and delete (a child process
// ends itself at the n-th change to a file, or midway through writing it); the next start
// must find every file as it was before the change, or every file as the change left it.
// Another program appending records while a delete is made, or put back, loses none.
namespace {

// The first customer, in a folder without customer files.
const char* const kFirst = "add the first";

// A kill in mid-change, made in-process: the change goes no further and nothing is undone.
struct Killed {};

CustomerRecord customer(const QString& acct, const QString& name) {
    CustomerRecord r;
    r.AcctNo = acct;
    r.AcctName = name;
    r.AcctType = "Business";
    return r;
}

ContractInfoRecord contract(const QString& name) {
    ContractInfoRecord r;
    r.reset(QDate(2024, 1, 31));
    r.Field1 = name;
    return r;
}

CycleInfoRecord cycle(const QString& name) {
    CycleInfoRecord r;
    r.reset();
    r.Field1 = name;
    return r;
}

// Three customers, their contract and cycle records, account files and a backup copy; for the
// first customer, the folders alone.
void fill(const QString& scenario, const QString& folder) {
    const DataStore store(folder);
    if (scenario == kFirst) {
        store.MakeFolder("/VNActiveAccounts");
        store.MakeFolder("/Backup");
        return;
    }
    QByteArray customers, contracts, cycles;
    for (int i = 1; i <= 3; ++i) {
        customers += customer(QString::number(1000 + i), QString("Customer %1").arg(i)).encode();
        contracts += contract(QString("Contract %1").arg(i)).encode();
        cycles += cycle(QString("Cycle %1").arg(i)).encode();
    }
    store.MakeFolder("/VNActiveAccounts");
    store.MakeFolder("/Backup");
    store.write(CustomerRecord::kFile, customers);
    store.write(ContractInfoRecord::kFile, contracts);
    store.write(CycleInfoRecord::kFile, cycles);
    store.write("/Backup/CustomerData.txt", customers);
    store.write("/VNActiveAccounts/1002.txt", "ledger of 1002");
}

void runWith(const QString& scenario, const DataStore& store) {
    const CustomerFiles files(store);
    const ContractInfoRecord contractFiller = contract("filler");
    const CycleInfoRecord cycleFiller = cycle("filler");
    if (scenario == "delete") {
        files.deleteCustomer(2);
        return;
    }
    const bool add = scenario == "add";
    const bool first = scenario == kFirst;
    const qint64 number = first ? 1 : add ? 4 : 2;
    DataChange change(store, "the customer");
    const qint64 saved = files.write(change, number,
                                     customer(first ? "1001"
                                              : add ? "1004"
                                                    : "1002",
                                              "Saved"));
    files.writeContract(change, saved, contract("Saved contract"), contractFiller);
    files.writeCycle(change, saved, cycle("Saved cycle"), cycleFiller);
    change.commit();
}

void run(const QString& scenario, const QString& folder) {
    runWith(scenario, DataStore(folder));
}

} // namespace

class TestCustomerCrash : public QObject {
    Q_OBJECT
  private slots:
    void killedAtEveryPoint_data();
    void killedAtEveryPoint();
    void siblingAppends_data();
    void siblingAppends();
    void siblingAppendingWhileDeleted_data();
    void siblingAppendingWhileDeleted();
    void failedThenSavedAgain_data();
    void failedThenSavedAgain();
};

void TestCustomerCrash::killedAtEveryPoint_data() {
    QTest::addColumn<QString>("scenario");
    for (const char* s : {"add", "save", "delete", kFirst})
        QTest::newRow(s) << QString(s);
}

// For the first customer the change makes the three files, each killed also between its making
// and its first byte.
void TestCustomerCrash::killedAtEveryPoint() {
    QFETCH(QString, scenario);
    QTemporaryDir done;
    fill(scenario, done.path());
    const ChangeReference ref = referenceOf(scenario, done.path(), run);
    QVERIFY(ref.before != ref.after);
    QVERIFY(ref.points >= 8);

    Outcomes seen;
    for (int killAt = 0; killAt <= ref.points; ++killAt) {
        QTemporaryDir dir;
        fill(scenario, dir.path());
        // The last point is past the end of the change: the child finishes it.
        QVERIFY(runKilledAt(scenario, dir.path(), killAt, ref.points));
        const QString message = DataStore(dir.path()).RecoverUnfinishedChange();
        const auto now = snapshot(dir.path());
        const QString fault = seen.take(now, ref, killAt);
        if (!fault.isEmpty()) QFAIL(qPrintable(fault));
        QVERIFY2(message.isEmpty() || (now == ref.before && message.contains("That change was not saved")),
                 qPrintable(message));
        // The same change made then leaves the folder as it would have.
        if (now == ref.before) run(scenario, dir.path());
        QCOMPARE(describe(snapshot(dir.path()), ref.after), QString());
    }
    QVERIFY(seen.sawBoth());
}

void TestCustomerCrash::siblingAppends_data() {
    QTest::addColumn<bool>("beforeEachStep");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    const QString customers = QDir::fromNativeSeparators(CustomerRecord::kFile);
    const QByteArray sibling = customer("1009", "Another program's").encode();
    // Once deleted, the account file is made again by the other program's entry: the delete is
    // then kept, with that entry.
    const QString account = "/VNActiveAccounts/1002.txt";
    const QByteArray entry = "another program's entry";
    for (const char* s : {"add", "save", "delete"})
        QTest::addRow("after the kill: %s", s) << false << QString(s) << customers << sibling;
    QTest::newRow("after the kill: delete, the account file appended to")
        << false << "delete" << account << entry;
    for (const char* s : {"add", "save", "delete"})
        QTest::addRow("before each step: %s, the customer file", s)
            << true << QString(s) << customers << sibling;
    QTest::newRow("before each step: delete, the cycle file")
        << true << "delete" << QDir::fromNativeSeparators(CycleInfoRecord::kFile)
        << cycle("Another program's").encode();
    QTest::newRow("before each step: delete, the contract file")
        << true << "delete" << QDir::fromNativeSeparators(ContractInfoRecord::kFile)
        << contract("Another program's").encode();
    QTest::newRow("before each step: delete, the account file") << true << "delete" << account << entry;
}

// Another program appends to one file of the change: after the program was killed at a point,
// before the next start; or right before each step, the program then killed at the next step or
// the one after (a file replaced or put aside at that step keeps what was appended to it: the
// next start carries it over). The program starts, and the files (the customer, contract and
// cycle files record for record, the account file) are all as before the change, or all as after
// it once the change's bytes were written, with what was appended kept.
void TestCustomerCrash::siblingAppends() {
    QFETCH(bool, beforeEachStep);
    QFETCH(QString, scenario);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QTemporaryDir done;
    fill(scenario, done.path());
    const ChangeReference ref = referenceOf(scenario, done.path(), run);
    const auto fillIt = [&](const QString& folder) { fill(scenario, folder); };

    Outcomes seen;
    const QString fault = beforeEachStep ? appendedThenKilled(scenario, fillIt, ref, file, bytes, seen)
                                         : killedThenAppended(scenario, fillIt, ref, file, bytes, seen);
    if (!fault.isEmpty()) QFAIL(qPrintable(fault));
    QVERIFY(seen.sawBoth());
}

void TestCustomerCrash::siblingAppendingWhileDeleted_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("temp");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("recovery");
    for (const bool recovery : {false, true}) {
        const char* when = recovery ? "put back at the next start" : "made";
        QTest::addRow("customers, %s", when)
            << CustomerRecord::kFile << CustomerFiles::kCustomerTemp << CustomerRecord::kLength << recovery;
        QTest::addRow("cycles, %s", when)
            << CycleInfoRecord::kFile << CustomerFiles::kCycleTemp << CycleInfoRecord::kLength << recovery;
        QTest::addRow("contracts, %s", when) << ContractInfoRecord::kFile << CustomerFiles::kContractTemp
                                             << ContractInfoRecord::kLength << recovery;
    }
}

// Another program appends records to one of the three customer files in a loop while a customer
// delete rewrites it (from the moment its new content is written to the temporary file on), or
// while the next start puts back a delete ended before its journal went; many times over. Every record it
// wrote is there once, behind the records of the three files as they were, or as the delete leaves them (the
// second customer gone from all three).
void TestCustomerCrash::siblingAppendingWhileDeleted() {
    QFETCH(QString, file);
    QFETCH(QString, temp);
    QFETCH(int, length);
    QFETCH(bool, recovery);
    QTemporaryDir done;
    fill({}, done.path());
    const ChangeReference ref = referenceOf("delete", done.path(), run);
    const QString name = QDir::fromNativeSeparators(file);
    for (int runs = 0; runs < 8; ++runs) {
        QTemporaryDir dir;
        fill({}, dir.path());
        const DataStore store(dir.path());
        std::optional<SiblingAppender> appender;
        const auto startIt = [&](FileOp, const QString& path, bool) {
            if (!appender && !path.contains("Change.jnl")) appender.emplace(store.fullPath(file), length);
        };
        DataStore::setFaultHook([&](FileOp op, const QString& path, bool midway) {
            if (recovery && op == FileOp::Delete && path == store.fullPath(DataStore::kJournal))
                throw Killed{};
            if (!recovery && op == FileOp::Write && path == store.fullPath(temp)) startIt(op, path, midway);
        });
        bool deleted = !recovery;
        try {
            CustomerFiles(store).deleteCustomer(2);
        } catch (const DataError& e) {
            QVERIFY2(!recovery && e.message().endsWith("it was changed while it was saved"),
                     qPrintable(e.message()));
            deleted = false;
        } catch (const Killed&) {
            QVERIFY(recovery);
            DataStore::setFaultHook(startIt);
            const QString message = store.RecoverUnfinishedChange();
            QVERIFY2(message.contains("That change was not saved") && !message.contains("left as they are"),
                     qPrintable(message));
        }
        DataStore::setFaultHook({});
        QVERIFY(appender);
        const QList<QByteArray> written = appender->stop();
        // Its records follow the file's own, in the order they reached the file.
        auto expected = deleted ? ref.after : ref.before;
        auto now = snapshot(dir.path());
        const QString lost = appender->missing(now.at(name));
        QVERIFY2(lost.isEmpty(), qPrintable(QString("run %1 lost: %2").arg(runs).arg(lost)));
        QCOMPARE(now.at(name).size(), expected.at(name).size() + written.size() * length);
        now[name].truncate(expected.at(name).size());
        QCOMPARE(describe(now, expected), QString());
    }
}

void TestCustomerCrash::failedThenSavedAgain_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("failAt");
    for (const QString scenario : {"add", "save", "delete", kFirst}) {
        QTemporaryDir dir;
        fill(scenario, dir.path());
        const int points = referenceOf(scenario, dir.path(), run).points;
        for (int i = 0; i < points; ++i)
            QTest::addRow("%s %d", qPrintable(scenario), i) << scenario << i;
    }
}

// Every step from one on fails (the disk turned read-only), so that what was written cannot be
// put back either; then the same save is made again in the same run. The failed change is settled
// before the save reads anything, the user is told, and the folder ends as one uninterrupted save
// leaves it.
void TestCustomerCrash::failedThenSavedAgain() {
    QFETCH(QString, scenario);
    QFETCH(int, failAt);
    QTemporaryDir done;
    fill(scenario, done.path());
    const ChangeReference ref = referenceOf(scenario, done.path(), run);
    QTemporaryDir dir;
    fill(scenario, dir.path());
    DataStore store(dir.path());
    const FailedThenRetried r = failThenRetry(store, failAt, [&] { runWith(scenario, store); });
    QVERIFY(r.failed);
    QCOMPARE(describe(snapshot(dir.path()), ref.after), QString());
    QCOMPARE(r.told.size(), r.unsettled ? 1 : 0);
}

int main(int argc, char** argv) {
    if (runAsChild(argc, argv, run)) return 0;
    QCoreApplication app(argc, argv);
    TestCustomerCrash test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_customer_crash.moc"
