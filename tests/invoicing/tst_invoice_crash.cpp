// The program is killed at each point of an invoice's posting (a child process ends itself at
// the n-th change to a file, or midway through writing it); the next start must find every file
// as it was before the posting, or every file as the posting left it. Another program that
// appends to one of the files before that start keeps what it appended.
#include "CrashHarness.h"
#include "ShopInvoice.h"
#include "StockItem.h"
#include "TestData.h"

#include "catalogue/CatalogueRecords.h"
#include "core/DataStore.h"
#include "invoicing/InvoicePosting.h"
#include "invoicing/LedgerRecords.h"

#include <QtTest>

namespace {

// An associate sales invoice of account 5550100, pre-paid, with two taxes: a service, two
// wiper blades from stock, labor.
InvoiceDocument invoice() {
    InvoiceDocument d;
    d.setInvoiceNo("20240007");
    d.setAccount("5550100");
    d.setSoldTo({"Ann Lee", "5 Oak Rd", "", "Dayton", "OH", "45402"});
    d.setReference("Car");
    addShopLines(d);
    d.setTaxSettings(taxRates("4.8", "2"));
    d.setSecondTax(true);
    d.setCreationDate(QDate(2024, 1, 30));
    d.setAssociate("Front");
    d.setPrepaid(true);
    d.finalize();
    d.setPayment("$20.00", "Check 1234");
    return d;
}

posting::Context context() {
    posting::Context c;
    c.associateSales = true;
    c.taxHeading1 = "State Tax";
    c.taxHeading2 = "City Tax";
    c.itemNames = {"Wiper Blade", "Mat"};
    c.today = QDate(2024, 1, 31);
    return c;
}

const char* const kNewAccount = "new account, first ledger records";

// Stock, an account file, ledgers of whole records and the invoice counter, without its backup
// copy (the posting deletes that copy: here there is none to delete). The tax and payment
// records are made by the posting; for a new account it makes the account file, the sold items
// and the journal too.
void fill(const QString& scenario, const QString& folder) {
    const DataStore store(folder);
    store.MakeFolder("/VNActiveAccounts");
    store.MakeFolder("/Backup");
    catalogfiles::write(store, QList<InventoriedItemRecord>{item("Mat", 9), item("Wiper Blade", 5)});
    store.write("/VNInvoiceNo.txt", "20240007\r\n");
    if (scenario == kNewAccount) return;
    store.write(ledger::accountFile("5550100"),
                ledger::AccountEntry{"Ann Lee", "5550100", "1/2/2024", "Previous Balance", "$0.00"}.encode());
    ledger::SoldItemRecord sold;
    sold.description = "Mat";
    sold.saleDate = QDate(2024, 1, 2);
    sold.invoiceNumber = "20240001";
    sold.quantity = 1;
    store.write(ledger::kSoldItems, sold.encode());
    ledger::JournalRecord journal;
    journal.customer = "Bob Roe";
    journal.invoice = "20240001";
    journal.date = QDate(2024, 1, 2);
    store.write(ledger::kJournal, journal.encode());
}

void fillExisting(const QString& folder) {
    fill({}, folder);
}

void runWith(const DataStore& store) {
    posting::post(store, invoice(), context());
}

void run(const QString&, const QString& folder) {
    runWith(DataStore(folder));
}

} // namespace

class TestInvoiceCrash : public QObject {
    Q_OBJECT
  private slots:
    void killedAtEveryPoint_data();
    void killedAtEveryPoint();
    void siblingAppendsAfterKill_data();
    void siblingAppendsAfterKill();
    void failedThenPostedAgain_data();
    void failedThenPostedAgain();
};

void TestInvoiceCrash::killedAtEveryPoint_data() {
    QTest::addColumn<QString>("scenario");
    QTest::newRow("existing account") << QString();
    QTest::newRow(kNewAccount) << QString(kNewAccount);
}

// Killed at each point (for files the posting makes, also between a file's making and its first
// byte): the next start leaves the folder wholly as before, saying so, or wholly as after; the
// posting made again then leaves the folder as it would have (a new account's file made anew,
// with its "Previous Balance" record).
void TestInvoiceCrash::killedAtEveryPoint() {
    QFETCH(QString, scenario);
    QTemporaryDir done;
    fill(scenario, done.path());
    const ChangeReference ref = referenceOf(scenario, done.path(), run);
    QVERIFY(ref.before != ref.after);
    QVERIFY(ref.points >= 20);
    const QString account = QDir::fromNativeSeparators(ledger::accountFile("5550100"));
    // The "Previous Balance" record (made with a new account's file), the invoice and its payment.
    QCOMPARE(int(ref.after.at(account).size()), 3 * ledger::AccountEntry::kLength);
    QVERIFY(ref.after.at(account).left(ledger::AccountEntry::kLength).contains("Previous Balance"));

    Outcomes seen;
    for (int killAt = 0; killAt <= ref.points; ++killAt) {
        QTemporaryDir dir;
        fill(scenario, dir.path());
        // The last point is past the end of the posting: the child finishes it.
        QVERIFY(runKilledAt(scenario, dir.path(), killAt, ref.points));
        QString message;
        try {
            message = DataStore(dir.path()).RecoverUnfinishedChange();
        } catch (const DataError& e) {
            QFAIL(qPrintable(
                QString("killed at %1: the program cannot start: %2").arg(killAt).arg(e.message())));
        }
        const auto now = snapshot(dir.path());
        const QString fault = seen.take(now, ref, killAt);
        if (!fault.isEmpty()) QFAIL(qPrintable(fault));
        if (now == ref.after) {
            QCOMPARE(message, QString());
            continue;
        }
        QVERIFY2(message.isEmpty() ||
                     message.contains("That change was not saved; the data is as it was before it."),
                 qPrintable(message));
        run(scenario, dir.path());
        QCOMPARE(describe(snapshot(dir.path()), ref.after), QString());
    }
    QVERIFY(seen.sawBoth());
}

void TestInvoiceCrash::siblingAppendsAfterKill_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("length");
    QTest::newRow("sold items") << ledger::kSoldItems << int(ledger::SoldItemRecord::kLength);
    QTest::newRow("associate journal") << ledger::kJournal << int(ledger::JournalRecord::kLength);
    QTest::newRow("account file") << ledger::accountFile("5550100") << int(ledger::AccountEntry::kLength);
    QTest::newRow("tax records, made by the posting")
        << ledger::kTaxRecords << int(ledger::TaxRecord::kLength);
    QTest::newRow("payment records, made by the posting")
        << ledger::kPaymentRecords << int(ledger::AccountEntry::kLength);
    QTest::newRow("stock, written in place")
        << InventoriedItemRecord::kFile << int(InventoriedItemRecord::kLength);
}

// Killed at each point, then another program appends a record to one of the files before the
// next start: the program starts, and the folder is wholly as after the posting once that file
// held the posting's records (wholly as before it otherwise), with the other program's record
// kept.
void TestInvoiceCrash::siblingAppendsAfterKill() {
    QFETCH(QString, file);
    QFETCH(int, length);
    QTemporaryDir done;
    fillExisting(done.path());
    const ChangeReference ref = referenceOf({}, done.path(), run);
    Outcomes seen;
    const QString fault = killedThenAppended({}, fillExisting, ref, QDir::fromNativeSeparators(file),
                                             QByteArray(length, 's'), seen);
    if (!fault.isEmpty()) QFAIL(qPrintable(fault));
    QVERIFY(seen.sawBoth());
}

void TestInvoiceCrash::failedThenPostedAgain_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("failAt");
    for (const QString& scenario : {QString(), QString(kNewAccount)}) {
        QTemporaryDir dir;
        fill(scenario, dir.path());
        const int points = referenceOf(scenario, dir.path(), run).points;
        for (int i = 0; i < points; ++i)
            QTest::addRow("%s %d", scenario.isEmpty() ? "existing account" : kNewAccount, i) << scenario << i;
    }
}

// Every step from one on fails (the disk turned read-only), so that what was written cannot be
// put back either; then the same posting is made again in the same run. The failed one is settled
// before the posting reads anything, the user is told, and the folder ends as one uninterrupted
// posting leaves it.
void TestInvoiceCrash::failedThenPostedAgain() {
    QFETCH(QString, scenario);
    QFETCH(int, failAt);
    QTemporaryDir done;
    fill(scenario, done.path());
    const ChangeReference ref = referenceOf(scenario, done.path(), run);
    QTemporaryDir dir;
    fill(scenario, dir.path());
    DataStore store(dir.path());
    const FailedThenRetried r = failThenRetry(store, failAt, [&] { runWith(store); });
    QVERIFY(r.failed);
    QCOMPARE(describe(snapshot(dir.path()), ref.after), QString());
    QCOMPARE(r.told.size(), r.unsettled ? 1 : 0);
}

int main(int argc, char** argv) {
    if (runAsChild(argc, argv, run)) return 0;
    QCoreApplication app(argc, argv);
    TestInvoiceCrash test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_invoice_crash.moc"
