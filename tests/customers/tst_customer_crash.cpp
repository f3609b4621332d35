#include "CrashHarness.h"
#include "TestData.h"

#include "core/DataStore.h"
#include "customers/ContractCycle.h"
#include "customers/CustomerFiles.h"
#include "customers/CustomerRecord.h"

#include <QDirIterator>
#include <QtTest>

#include <map>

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
    QTemporaryDir done;
    fill(done.path());
    const ChangeReference ref = referenceOf(scenario, done.path(), run);
    QVERIFY(ref.before != ref.after);
    QVERIFY(ref.points >= 8);

    Outcomes seen;
    for (int killAt = 0; killAt <= ref.points; ++killAt) {
        QTemporaryDir dir;
        fill(dir.path());
        // The last point is past the end of the change: the child finishes it.
        QVERIFY(runKilledAt(scenario, dir.path(), killAt, ref.points));
        DataStore(dir.path()).RecoverUnfinishedChange();
        const QString fault = seen.take(snapshot(dir.path()), ref, killAt);
        if (!fault.isEmpty()) QFAIL(qPrintable(fault));
    }
    QVERIFY(seen.sawBoth());
}

void TestCustomerCrash::siblingAppendsAfterKill_data() {
    QTest::addColumn<QString>("scenario");
    for (const char* s : {"add", "save", "delete"})
        QTest::newRow(s) << QString(s);
}

// Killed at each point, then another program appends a customer before the next start: the
// program starts, and the files (the customer, contract and cycle files record for record, the
// account file) are all as before the change, or all as after it once the customer file held
// the change's records, with that customer kept.
void TestCustomerCrash::siblingAppendsAfterKill() {
    QFETCH(QString, scenario);
    QTemporaryDir done;
    fill(done.path());
    const ChangeReference ref = referenceOf(scenario, done.path(), run);
    const QByteArray sibling = customer("1009", "Another program's").encode();
    const QString file = QDir::fromNativeSeparators(CustomerRecord::kFile);

    Outcomes seen;
    const QString fault = killedThenAppended(scenario, fill, ref, file, sibling, seen);
    if (!fault.isEmpty()) QFAIL(qPrintable(fault));
    QVERIFY(seen.sawBoth());
}

int main(int argc, char** argv) {
    if (runAsChild(argc, argv, run)) return 0;
    QCoreApplication app(argc, argv);
    TestCustomerCrash test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_customer_crash.moc"
