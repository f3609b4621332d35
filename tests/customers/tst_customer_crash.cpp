#include "FolderSnapshot.h"
#include "TestData.h"

#include "core/DataStore.h"
#include "customers/ContractCycle.h"
#include "customers/CustomerFiles.h"
#include "customers/CustomerRecord.h"

#include <QDirIterator>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <map>
#include <unistd.h>

// The program is killed at each point of a customer add, save and delete (a child process
// ends itself at the n-th change to a file, or midway through writing it); the next start
// must find every file as it was before the change, or every file as the change left it.
namespace {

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

// Three customers, their contract and cycle records, account files and a backup copy.
void fill(const QString& folder) {
    const DataStore store(folder);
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

void run(const QString& scenario, const QString& folder) {
    const DataStore store(folder);
    const CustomerFiles files(store);
    const ContractInfoRecord contractFiller = contract("filler");
    const CycleInfoRecord cycleFiller = cycle("filler");
    if (scenario == "delete") {
        files.deleteCustomer(2);
        return;
    }
    const bool add = scenario == "add";
    const qint64 number = add ? 4 : 2;
    DataChange change(store, "the customer");
    const qint64 saved = files.write(change, number, customer(add ? "1004" : "1002", "Saved"));
    files.writeContract(change, saved, contract("Saved contract"), contractFiller);
    files.writeCycle(change, saved, cycle("Saved cycle"), cycleFiller);
    change.commit();
}

} // namespace

class TestCustomerCrash : public QObject {
    Q_OBJECT
  private slots:
    void killedAtEveryPoint_data();
    void killedAtEveryPoint();
    void siblingAppendsAfterKill_data();
    void siblingAppendsAfterKill();
};

void TestCustomerCrash::killedAtEveryPoint_data() {
    QTest::addColumn<QString>("scenario");
    for (const char* s : {"add", "save", "delete"})
        QTest::newRow(s) << QString(s);
}

void TestCustomerCrash::killedAtEveryPoint() {
    QFETCH(QString, scenario);
    QTemporaryDir old, done;
    fill(old.path());
    fill(done.path());
    int points = 0;
    DataStore::setFaultHook([&](FileOp, const QString&, bool) { ++points; });
    run(scenario, done.path());
    DataStore::setFaultHook({});
    const auto before = snapshot(old.path());
    const auto after = snapshot(done.path());
    QVERIFY(before != after);
    QVERIFY(points >= 8);

    int sawOld = 0, sawNew = 0;
    for (int killAt = 0; killAt <= points; ++killAt) {
        QTemporaryDir dir;
        fill(dir.path());
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {"--child", scenario, dir.path(), QString::number(killAt)});
        QVERIFY(child.waitForFinished(10000));
        // The last point is past the end of the change: the child finishes it.
        QCOMPARE(child.exitStatus(), killAt < points ? QProcess::CrashExit : QProcess::NormalExit);
        DataStore(dir.path()).RecoverUnfinishedChange();
        const auto now = snapshot(dir.path());
        if (now == before)
            ++sawOld;
        else if (now == after)
            ++sawNew;
        else
            QFAIL(qPrintable(QString("killed at %1: neither before nor after the change: %2")
                                 .arg(killAt)
                                 .arg(describe(now, after))));
    }
    QVERIFY(sawOld > 0 && sawNew > 0);
}

void TestCustomerCrash::siblingAppendsAfterKill_data() {
    QTest::addColumn<QString>("scenario");
    for (const char* s : {"add", "save"})
        QTest::newRow(s) << QString(s);
}

// Killed at each point, then another program appends a customer before the next start: the
// three files still end all before or all after the change, with that customer kept.
void TestCustomerCrash::siblingAppendsAfterKill() {
    QFETCH(QString, scenario);
    QTemporaryDir old, done;
    fill(old.path());
    fill(done.path());
    int points = 0;
    DataStore::setFaultHook([&](FileOp, const QString&, bool) { ++points; });
    run(scenario, done.path());
    DataStore::setFaultHook({});
    const QByteArray sibling = customer("1009", "Another program's").encode();
    const QString file = QDir::fromNativeSeparators(CustomerRecord::kFile);
    auto before = snapshot(old.path());
    auto after = snapshot(done.path());
    before[file] += sibling;
    after[file] += sibling;

    int sawOld = 0, sawNew = 0;
    for (int killAt = 0; killAt < points; ++killAt) {
        QTemporaryDir dir;
        fill(dir.path());
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {"--child", scenario, dir.path(), QString::number(killAt)});
        QVERIFY(child.waitForFinished(10000));
        QFile f(dir.path() + file);
        // A sibling program appends only to a file of whole records.
        if (f.size() % CustomerRecord::kLength != 0) continue;
        QVERIFY(f.open(QIODevice::Append));
        f.write(sibling);
        f.close();
        DataStore(dir.path()).RecoverUnfinishedChange();
        const auto now = snapshot(dir.path());
        if (now == before)
            ++sawOld;
        else if (now == after)
            ++sawNew;
        else
            QFAIL(qPrintable(QString("killed at %1: neither before nor after the change: %2")
                                 .arg(killAt)
                                 .arg(describe(now, after))));
    }
    QVERIFY(sawOld > 0 && sawNew > 0);
}

int main(int argc, char** argv) {
    if (argc == 5 && QByteArray(argv[1]) == "--child") {
        const int killAt = QByteArray(argv[4]).toInt();
        int n = 0;
        DataStore::setFaultHook([&](FileOp, const QString&, bool) {
            if (n++ == killAt) ::kill(::getpid(), SIGKILL);
        });
        run(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestCustomerCrash test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_customer_crash.moc"
