// Posting an invoice: the records written, the checks made before printing, and a posting
// that is made whole or not at all.
#include "JournalOnFile.h"
#include "ShopInvoice.h"
#include "StockItem.h"
#include "TestData.h"

#include "catalogue/CatalogueRecords.h"
#include "core/DataError.h"
#include "core/DataStore.h"
#include "invoicing/CompletedInvoice.h"
#include "invoicing/InvoicePosting.h"
#include "invoicing/LedgerRecords.h"
#include "scheduling/AppointmentFiles.h"

#include <QDirIterator>
#include <QtTest>

#include <filesystem>

using namespace posting;

namespace {

QByteArray pad(const QByteArray& b, int w) {
    return b.left(w) + QByteArray(qMax(0, w - int(b.size())), ' ');
}

QByteArray entry(const QByteArray& name, const QByteArray& acct, const QByteArray& date,
                 const QByteArray& what, const QByteArray& amount) {
    return pad(name, 45) + pad(acct, 25) + pad(date, 15) + pad(what, 60) + pad(amount, 10);
}

// What posting reads: the invoice and what it reads besides.
struct Invoice {
    InvoiceDocument doc;
    Context context;
};

// Finalizes the invoice with the charge that brings its grand total to the amount given (the
// charge box takes any amount, one below zero too).
void finalizeAt(InvoiceDocument& doc, Money grandTotal) {
    const invoicetotals::Totals t = doc.totals();
    doc.setCharge(grandTotal - t.Total - t.Tax - t.Tax2);
    doc.finalize();
}

Result post(const DataStore& store, const Invoice& s) {
    return posting::post(store, s.doc, s.context);
}

QString refusal(const DataStore& store, const Invoice& s) {
    return posting::refusal(store, s.doc);
}

// The shop invoice of three lines for account 5550100, finalized: $85.00, the first tax $1.20,
// a charge of $12.50, $98.70 in all.
Invoice invoice(const QString& wipers = "2") {
    Invoice s;
    InvoiceDocument& d = s.doc;
    d.setInvoiceNo("20240007");
    d.setAccount("5550100");
    d.setSoldTo({"Ann Lee", "5 Oak Rd", "", "Dayton", "OH", "45402"});
    d.setReference("Car, \"blue\"");
    d.setAttention("Front desk");
    addShopLines(d, wipers);
    d.setTaxSettings(taxRates("4.8", "2"));
    d.setCharge(Money::fromCents(1250));
    d.setCreationDate(QDate(2024, 1, 30));
    d.setAssociate("Front");
    d.finalize();
    s.context.taxHeading1 = "State Tax";
    s.context.taxHeading2 = "City Tax";
    s.context.itemNames = {"Wiper Blade", "Mat"};
    s.context.today = QDate(2024, 1, 31);
    return s;
}

QMap<QString, QByteArray> snapshot(const QString& root) {
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = path.mid(root.size());
        QFile f(path);
        files[rel] = QFileInfo(path).isDir() ? QByteArray("<folder>")
                                             : (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return files;
}

// The appointment the invoice is made from, "Scheduled" on file.
scheduling::AppointmentRecord appointment() {
    scheduling::AppointmentCustomer c;
    c.AcctNo = "5550100";
    c.CustomerName = "Ann Lee";
    c.Telephone = "(555)010-0100";
    scheduling::AppointmentRecord r =
        scheduling::NewAppointmentRecord(true, QDate(2024, 1, 30), 2, "30-4", 6, 9, c, "Back door");
    r.ApptNo = "2 - 30-4";
    return r;
}

// The folder of the all-or-nothing cases: an associate sales invoice, pre-paid, two taxes,
// stock, an account file and ledgers already there.
Invoice fullInvoice() {
    Invoice s = invoice();
    s.context.associateSales = true;
    s.doc.setSecondTax(true);
    s.doc.setPrepaid(true);
    s.doc.finalize();
    s.doc.setPayment("$20.00", "Check 1234");
    s.context.appointment = appointment();
    return s;
}

void fillFull(const TempDataFolder& d) {
    catalogfiles::write(d.store(), QList<InventoriedItemRecord>{item("Mat", 9), item("Wiper Blade", 5)});
    d.put("/VNActiveAccounts/5550100.txt",
          entry("Ann Lee", "5550100", "1/2/2024", "Previous Balance", "$0.00"));
    d.put("/SoldItems.txt", QByteArray(90, 'x') + "cut");
    d.put("/VNInvoiceNo.txt", "20240007\r\n");
    d.put(scheduling::appointmentFile(appointment().ApptNo), appointment().encode());
}

int callCount(const std::function<void()>& fn) {
    int n = 0;
    DataStore::setFaultHook([&](FileOp, const QString&, bool) { ++n; });
    fn();
    DataStore::setFaultHook({});
    return n;
}

} // namespace

class TestInvoicePosting : public QObject {
    Q_OBJECT
  private slots:
    void goldenBytes();
    void entryAmounts_data();
    void entryAmounts();
    void refusals_data();
    void refusals();
    void amountsAtTheirFieldsLimits_data();
    void amountsAtTheirFieldsLimits();
    void shopAndAssociateSales();
    void prepaid();
    void stock_data();
    void stock();
    void customItemAfterPosting();
    void secondTaxOnly();
    void nameListedTwiceWritesOneRecord();
    void counterBackupGoes();
    void appointmentMarkedInvoiced();
    void failingEachChange();
    void crashAtEachChange();
    void siblingAppendBeforeOurs_data();
    void siblingAppendBeforeOurs();
};

void TestInvoicePosting::goldenBytes() {
    TempDataFolder d;
    const Result r = post(d.store(), invoice());
    QCOMPARE(r.number, 20240007);
    QCOMPARE(d.bytes("/VNActiveAccounts/5550100.txt"),
             entry("Ann Lee", "5550100", "1/31/2024", "Previous Balance", "$0.00") +
                 entry("Ann Lee", "5550100", "1/31/2024", "20240007", "$98.70"));
    // One sold-items record: the wiper blades, two of them, under the invoice's number.
    const QByteArray sold = d.bytes("/SoldItems.txt");
    QCOMPARE(sold.size(), 90);
    const ledger::SoldItemRecord s = ledger::SoldItemRecord::decode(sold);
    QCOMPARE(s.description.trimmed(), QString("Wiper Blade"));
    QCOMPARE(s.invoiceNumber.trimmed(), QString("20240007"));
    QCOMPARE(s.quantity, qint16(2));
    QCOMPARE(s.saleDate, QDate(2024, 1, 31));
    QCOMPARE(d.bytes("/TaxRecords.txt"),
             pad("State Tax", 20) + pad("1/31/2024", 15) + pad("20240007", 30) + pad("1.2", 10));
    QVERIFY(!d.exists("/AssociateJournal.txt"));
    QVERIFY(!d.exists("/VKPaymentRecords.txt"));
    QCOMPARE(d.bytes("/VNInvoiceNo.txt"), QByteArray("20240008\r\n"));
    // The completed invoice: 24 + 6 x 3 + 1 lines.
    const QByteArray file = d.bytes("/CompletedInvoices/20240007.txt");
    const QList<QByteArray> lines = file.split('\n');
    QCOMPARE(lines.size() - 1, 43);
    QCOMPARE(lines[21], QByteArray("Car, \"blue\"\r"));
    QCOMPARE(lines[24], QByteArray("\r")); // the service's empty units
    QCOMPARE(lines[42],
             QByteArray("\"$85.00\",\"$1.20\",\"$0.00\",\"$98.70\",\"$0.00\",\"$12.50\",\"$0.00\"\r"));
    QCOMPARE(lines[17], QByteArray("None\r"));
    QCOMPARE(lines.mid(5, 6), lines.mid(11, 6));
    const completedinvoice::Read back = completedinvoice::read(file);
    QCOMPARE(back.badLine, 0);
    QCOMPARE(back.invoice.reference, QString("Car, \"blue\""));
}

void TestInvoicePosting::entryAmounts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored"); // "-": refused
    QTest::newRow("fits") << "$26.20"
                          << "$26.20";
    QTest::newRow("ten") << "$23,456.78"
                         << "$23,456.78";
    QTest::newRow("grouped too long") << "$123,456.78"
                                      << "$123456.78";
    QTest::newRow("negative grouped") << "-$23,456.78"
                                      << "-$23456.78";
    QTest::newRow("too long ungrouped") << "$1,234,567.89"
                                        << "-";
}

void TestInvoicePosting::entryAmounts() {
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QCOMPARE(entryAmount(text).value_or("-"), stored);
}

void TestInvoicePosting::refusals_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("number not digits") << "number"
                                       << "2024A";
    QTest::newRow("number leading zero") << "number"
                                         << "020240007";
    QTest::newRow("number too large") << "number"
                                      << "2147483647";
    QTest::newRow("number empty") << "number"
                                  << "";
    QTest::newRow("number used") << "used"
                                 << "";
    QTest::newRow("account is a path") << "account"
                                       << "../5550100";
    QTest::newRow("prepaid account is a path") << "acct"
                                               << "a/b";
    QTest::newRow("grand total too long") << "grand"
                                          << "$12,345,678.00";
    QTest::newRow("paid not an amount") << "paid"
                                        << "abc";
    QTest::newRow("paid zero") << "paid"
                               << "$0.00";
    QTest::newRow("paid too long") << "paid"
                                   << "$12,345,678.00";
    QTest::newRow("no payment kind") << "kind"
                                     << " ";
    QTest::newRow("units beyond 16 bits") << "units"
                                          << "40000";
    QTest::newRow("units a lone point") << "units"
                                        << ".";
    QTest::newRow("units not a number") << "units"
                                        << "two";
}

// A refused invoice names its cause and nothing is written.
void TestInvoicePosting::refusals() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    TempDataFolder d;
    Invoice s = invoice();
    s.doc.setPrepaid(true);
    s.doc.setPayment("$20.00", "Cash");
    QCOMPARE(refusal(d.store(), s), QString());
    if (field == "number") s.doc.setInvoiceNo(value);
    if (field == "used") d.put("/CompletedInvoices/20240007.txt", "x");
    // The account of the invoice and of its pre-payment are one.
    if (field == "account" || field == "acct") s.doc.setAccount(value);
    if (field == "grand") finalizeAt(s.doc, *Money::parse(value));
    if (field == "paid") s.doc.setPayment(value, "Cash");
    if (field == "kind") s.doc.setPayment("$20.00", value);
    if (field == "units") {
        // Units of an item sold with an appointment come as its file holds them.
        s.doc.addSoldItem(value, "Mat", Money::fromCents(900), true);
        s.doc.finalize();
    }
    const auto before = snapshot(d.path());
    const QString why = refusal(d.store(), s);
    QVERIFY(!why.isEmpty());
    if (!value.trimmed().isEmpty()) QVERIFY2(why.contains(value), qPrintable(why));
    QCOMPARE(snapshot(d.path()), before);
}

// Each amount posted into a text field, at the longest that fits its field and just past it:
// one that fits is stored whole; a longer one refuses the invoice, naming the amount, and is
// never cut to another amount.
void TestInvoicePosting::amountsAtTheirFieldsLimits_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<qint64>("raw");      // the amount in ten-thousandths
    QTest::addColumn<QString>("stored");  // the field's text; "-" refused
    QTest::addColumn<QString>("message"); // what the refusal names
    const qint64 c = 100;                 // ten-thousandths to the cent
    QTest::newRow("grand total, longest") << "grand" << 99999999 * c << "$999999.99"
                                          << "";
    QTest::newRow("grand total, one more digit")
        << "grand" << 100000000 * c << "-"
        << "The Grand Total $1,000,000.00 is too long for the account file";
    QTest::newRow("amount paid, longest") << "paid" << 99999999 * c << "$999999.99"
                                          << "";
    QTest::newRow("amount paid, one more digit")
        << "paid" << 100000000 * c << "-"
        << "The amount paid $1,000,000.00 is too long for the account file";
    QTest::newRow("first tax, longest in cents") << "tax" << 999999999 * c << "9999999.99"
                                                 << "";
    QTest::newRow("first tax, one more digit")
        << "tax" << 6249312788 * c << "-"
        << "The first tax $62,493,127.88 is too long for the tax records";
    // A tenth fits where the cent after it does not: the stored text drops trailing zeros.
    QTest::newRow("first tax, longest with one decimal") << "tax" << 9999999990 * c << "99999999.9"
                                                         << "";
    QTest::newRow("first tax, one decimal more")
        << "tax" << 9999999999 * c << "-"
        << "The first tax $99,999,999.99 is too long for the tax records";
    // The stored text has no trailing zeros: ten whole digits fit, where a cent more does not.
    QTest::newRow("second tax, ten whole digits") << "tax2" << 100000000000 * c << "1000000000"
                                                  << "";
    QTest::newRow("second tax, longest in cents") << "tax2" << 999999999 * c << "9999999.99"
                                                  << "";
    QTest::newRow("second tax, one more digit")
        << "tax2" << 1000000001 * c << "-"
        << "The second tax $10,000,000.01 is too long for the tax records";
}

void TestInvoicePosting::amountsAtTheirFieldsLimits() {
    QFETCH(QString, field);
    QFETCH(qint64, raw);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    TempDataFolder d;
    Invoice s = invoice();
    const Money amount = Money::fromRaw(raw);
    if (field == "grand") finalizeAt(s.doc, amount);
    if (field.startsWith("tax")) {
        // One taxed line of ten times the tax at ten percent, taxed by the first tax or by the
        // second alone; the charge brings the grand total back to one the account file takes.
        s.doc.clearLines();
        s.doc.postService("Fleet Service", Money::fromRaw(raw * 10), "1/31/2024", true);
        s.doc.setTaxSettings(taxRates(field == "tax" ? "10" : "0", "10"));
        s.doc.setSecondTax(field == "tax2");
        finalizeAt(s.doc, Money::fromCents(8620));
    }
    if (field == "paid") {
        s.doc.setPrepaid(true);
        s.doc.setPayment(amount.toCurrencyText(), "Cash");
    }
    const QString why = refusal(d.store(), s);
    if (stored == "-") {
        QCOMPARE(why, message + "\nThe Invoice cannot be posted");
        return;
    }
    QCOMPARE(why, QString());
    post(d.store(), s);
    const QByteArray account = d.bytes("/VNActiveAccounts/5550100.txt");
    QByteArray got;
    if (field == "grand") got = account.mid(155, 155).mid(145);
    if (field == "paid") {
        got = account.mid(310).mid(145);
        QCOMPARE(d.bytes("/VKPaymentRecords.txt").mid(145), got);
    }
    if (field.startsWith("tax")) {
        const QByteArray taxes = d.bytes("/TaxRecords.txt");
        QCOMPARE(taxes.size(), 75);
        got = taxes.mid(65);
    }
    QCOMPARE(got, pad(stored.toLatin1(), 10));
}

void TestInvoicePosting::shopAndAssociateSales() {
    for (bool associate : {false, true}) {
        TempDataFolder d;
        Invoice s = invoice();
        s.context.associateSales = associate;
        post(d.store(), s);
        QCOMPARE(d.exists("/AssociateJournal.txt"), associate);
        if (!associate) continue;
        const QList<ledger::JournalRecord> j = journalOnFile(d.bytes("/AssociateJournal.txt"));
        QCOMPARE(j.size(), 1);
        QCOMPARE(j[0].customer.trimmed(), QString("Ann Lee"));
        QCOMPARE(j[0].invoice.trimmed(), QString("20240007"));
        QCOMPARE(j[0].date, QDate(2024, 1, 30));
        QCOMPARE(j[0].associate.trimmed(), QString("Front"));
        QCOMPARE(j[0].subtotal, Money::fromCents(8500));
        QCOMPARE(j[0].tax, Money::fromCents(120));
        QCOMPARE(j[0].total, Money::fromCents(9870));
    }
}

// $26.20 billed, $20.00 paid: the payment record agrees with the check it names.
void TestInvoicePosting::prepaid() {
    TempDataFolder d;
    Invoice s = invoice();
    s.doc.setCharge(Money::fromCents(-6000)); // the labor taken off again
    s.doc.setPrepaid(true);
    s.doc.finalize();
    s.doc.setPayment("$20.00", "Check 1234");
    post(d.store(), s);
    const QByteArray account = d.bytes("/VNActiveAccounts/5550100.txt");
    QCOMPARE(account.size(), 3 * 155);
    QCOMPARE(account.mid(155, 155), entry("Ann Lee", "5550100", "1/31/2024", "20240007", "$26.20"));
    QCOMPARE(account.mid(310), entry("Ann Lee", "5550100", "1/31/2024", "Payment Received", "$20.00"));
    QCOMPARE(account, entry("Ann Lee", "5550100", "1/31/2024", "Previous Balance", "$0.00") +
                          entry("Ann Lee", "5550100", "1/31/2024", "20240007", "$26.20") +
                          entry("Ann Lee", "5550100", "1/31/2024", "Payment Received", "$20.00"));
    QCOMPARE(d.bytes("/VKPaymentRecords.txt"),
             entry("Ann Lee", "5550100", "1/30/2024", "Check 1234", "$20.00"));
}

void TestInvoicePosting::stock_data() {
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("recorded");
    QTest::addColumn<bool>("low");
    QTest::newRow("2") << "2" << 3 << 2 << false;
    QTest::newRow("7") << "7" << 0 << 7 << true;
    QTest::newRow("2.5") << "2.5" << 3 << 2 << false;
    QTest::newRow("3.5") << "3.5" << 1 << 4 << false;
}

void TestInvoicePosting::stock() {
    QFETCH(QString, units);
    QFETCH(int, left);
    QFETCH(int, recorded);
    QFETCH(bool, low);
    TempDataFolder d;
    catalogfiles::write(d.store(), QList<InventoriedItemRecord>{item("Mat", 9), item("Wiper Blade", 5)});
    const QByteArray before = d.bytes(InventoriedItemRecord::kFile);
    const Result r = post(d.store(), invoice(units));
    const QByteArray after = d.bytes(InventoriedItemRecord::kFile);
    QCOMPARE(after.left(104), before.left(104)); // another item untouched
    InventoriedItemRecord expected = item("Wiper Blade", qint16(left));
    QCOMPARE(after.mid(104), expected.encode());
    QCOMPARE(ledger::SoldItemRecord::decode(d.bytes("/SoldItems.txt")).quantity, qint16(recorded));
    QCOMPARE(r.lowStock, low ? QStringList{"Wiper Blade"} : QStringList());
    QCOMPARE(lowStockMessage("Wiper Blade"), QString("Item Wiper Blade may be low in Inventory"));
}

// A custom item's line is recorded as sold whenever the catalogue lists it, also after a
// posting has reloaded the stock.
void TestInvoicePosting::customItemAfterPosting() {
    TempDataFolder d;
    catalogfiles::write(d.store(), QList<InventoriedItemRecord>{item("Wiper Blade", 5)});
    post(d.store(), invoice());
    Invoice next = invoice();
    next.doc.setInvoiceNo("20240008");
    next.doc.clearLines();
    next.doc.postItem("2", "Mat", Money::fromCents(1000), std::nullopt, true);
    next.doc.finalize();
    post(d.store(), next);
    const QByteArray sold = d.bytes("/SoldItems.txt");
    QCOMPARE(sold.size(), 180);
    QCOMPARE(ledger::SoldItemRecord::decode(sold.mid(90)).description.trimmed(), QString("Mat"));
    QCOMPARE(d.bytes("/VNInvoiceNo.txt"), QByteArray("20240009\r\n"));
}

void TestInvoicePosting::secondTaxOnly() {
    TempDataFolder d;
    Invoice s = invoice();
    s.doc.setTaxSettings(taxRates("0", "1.64"));
    s.doc.setSecondTax(true);
    s.doc.finalize();
    post(d.store(), s);
    QCOMPARE(d.bytes("/TaxRecords.txt"),
             pad("City Tax", 20) + pad("1/31/2024", 15) + pad("20240007", 30) + pad("0.41", 10));
}

void TestInvoicePosting::nameListedTwiceWritesOneRecord() {
    TempDataFolder d;
    Invoice s = invoice();
    s.context.itemNames = {"Wiper Blade", "Mat", "Wiper Blade "};
    post(d.store(), s);
    QCOMPARE(d.bytes("/SoldItems.txt").size(), 90);
}

// Every change to a file fails in turn: the folder stays as it was, and posting again after
// the failure posts once.
void TestInvoicePosting::failingEachChange() {
    TempDataFolder clean;
    fillFull(clean);
    const int calls = callCount([&] { post(clean.store(), fullInvoice()); });
    const auto posted = snapshot(clean.path());
    QVERIFY(calls > 10);
    for (int failAt = 0; failAt < calls; ++failAt) {
        TempDataFolder d;
        fillFull(d);
        const auto before = snapshot(d.path());
        int n = 0;
        DataStore::setFaultHook([&](FileOp, const QString& path, bool) {
            if (n++ == failAt) throw DataError("Cannot write " + path, path);
        });
        bool failed = false;
        try {
            post(d.store(), fullInvoice());
        } catch (const DataError& e) {
            failed = !e.path().isEmpty();
        }
        DataStore::setFaultHook({});
        QVERIFY2(failed, qPrintable(QString::number(failAt)));
        QCOMPARE(snapshot(d.path()), before);
        post(d.store(), fullInvoice());
        QCOMPARE(snapshot(d.path()), posted);
    }
}

// The counter's backup copy goes with the old counter: were the counter lost later, an older
// number would otherwise be put back and handed out a second time.
void TestInvoicePosting::counterBackupGoes() {
    TempDataFolder d;
    fillFull(d);
    d.put("/Backup/VNInvoiceNo.txt", "20240003\r\n");
    QCOMPARE(post(d.store(), fullInvoice()).number, 20240007);
    QVERIFY(!d.exists("/Backup/VNInvoiceNo.txt"));
    QCOMPARE(d.bytes("/VNInvoiceNo.txt"), QByteArray("20240008\r\n"));
    d.store().KillIfExists("/VNInvoiceNo.txt");
    QVERIFY(!d.store().DataFileExists("/VNInvoiceNo.txt"));
}

// The appointment is marked "Invoiced" by the posting itself, its other lines as they were; one
// deleted meanwhile is not made again.
void TestInvoicePosting::appointmentMarkedInvoiced() {
    TempDataFolder d;
    fillFull(d);
    const QString file = scheduling::appointmentFile(appointment().ApptNo);
    QList<QByteArray> lines = d.bytes(file).split('\n');
    QCOMPARE(lines[0], QByteArray("\"Scheduled\"\r"));
    post(d.store(), fullInvoice());
    lines[0] = "\"Invoiced\"\r";
    QCOMPARE(d.bytes(file), lines.join('\n'));

    TempDataFolder gone;
    fillFull(gone);
    QVERIFY(QFile::remove(gone.full(file)));
    post(gone.store(), fullInvoice());
    QVERIFY(gone.exists("/CompletedInvoices/20240007.txt"));
    QVERIFY(!gone.exists(file));
}

// The program ends at each change to a file (a copy of the folder is taken there): the next
// start undoes the posting and names the invoice.
void TestInvoicePosting::crashAtEachChange() {
    TempDataFolder d;
    fillFull(d);
    const auto before = snapshot(d.path());
    QTemporaryDir copies;
    int n = 0;
    DataStore::setFaultHook([&](FileOp, const QString&, bool) {
        std::filesystem::copy(d.path().toStdString(),
                              (copies.path() + "/" + QString::number(n++)).toStdString(),
                              std::filesystem::copy_options::recursive);
    });
    post(d.store(), fullInvoice());
    DataStore::setFaultHook({});
    QVERIFY(n > 10);
    int named = 0;
    for (int i = 0; i < n; ++i) {
        const QString root = copies.path() + "/" + QString::number(i);
        const QString message = DataStore(root).RecoverUnfinishedChange();
        if (!message.isEmpty()) {
            QVERIFY2(message.contains("the invoice 20240007"), qPrintable(message));
            ++named;
        }
        QCOMPARE(snapshot(root), before);
    }
    QVERIFY(named > 0);
}

// Another program appends a record to a ledger between the posting's journal and its writes:
// the posting goes after it and keeps its bytes. A ledger that ended in a cut-short record
// (written over by the posting) is refused instead, with every file as it was.
void TestInvoicePosting::siblingAppendBeforeOurs_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("made");
    QTest::newRow("account file") << "/VNActiveAccounts/5550100.txt" << int(ledger::AccountEntry::kLength)
                                  << true;
    QTest::newRow("payment records, made by the other program")
        << ledger::kPaymentRecords << int(ledger::AccountEntry::kLength) << true;
    QTest::newRow("associate journal") << ledger::kJournal << int(ledger::JournalRecord::kLength) << true;
    QTest::newRow("tax records") << ledger::kTaxRecords << int(ledger::TaxRecord::kLength) << true;
    QTest::newRow("sold items ending cut short")
        << ledger::kSoldItems << int(ledger::SoldItemRecord::kLength) << false;
}

void TestInvoicePosting::siblingAppendBeforeOurs() {
    QFETCH(QString, file);
    QFETCH(int, length);
    QFETCH(bool, made);
    TempDataFolder clean;
    fillFull(clean);
    const QByteArray old = clean.exists(file) ? clean.bytes(file) : QByteArray();
    post(clean.store(), fullInvoice());
    const QByteArray ours = clean.bytes(file).mid(old.size());
    QVERIFY(!ours.isEmpty());

    TempDataFolder d;
    fillFull(d);
    auto before = snapshot(d.path());
    const QByteArray sibling(length, 's');
    bool appended = false;
    DataStore::setFaultHook([&](FileOp op, const QString& path, bool) {
        // Once the journal is in place, before any file of the posting is touched.
        if (op != FileOp::Rename || path != d.full(DataStore::kJournal) || appended) return;
        appended = true;
        d.put(file, old + sibling);
    });
    try {
        post(d.store(), fullInvoice());
        QVERIFY2(made, "the posting wrote over a cut-short record another program had completed");
        QCOMPARE(d.bytes(file), old + sibling + ours);
    } catch (const DataError& e) {
        QVERIFY2(!made, qPrintable(e.message()));
        QCOMPARE(e.message(), "Cannot write " + d.full(file) + ": it was changed while it was saved");
        before[file] = old + sibling;
        QCOMPARE(snapshot(d.path()), before);
    }
    DataStore::setFaultHook({});
    QVERIFY(appended);
    QVERIFY(!d.exists(DataStore::kJournal));
}

QTEST_APPLESS_MAIN(TestInvoicePosting)
#include "tst_invoice_posting.moc"
