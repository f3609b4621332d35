// Posting a 10-line invoice into large ledgers (10,000 account entries, 100,000 sold items,
// 20,000 tax records, 10,000 journal and payment records, 10,000 completed invoices) beside
// the same posting into empty ledgers. Prints the medians in milliseconds.
#include "Median.h"
#include "catalogue/CatalogueRecords.h"
#include "core/DataStore.h"
#include "core/Formats.h"
#include "invoicing/InvoicePosting.h"
#include "invoicing/LedgerRecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// Count copies of one record back to back: 10,000 account entries make a file of 10,000 × its
// length.
QByteArray repeat(const QByteArray& record, int count) {
    QByteArray out;
    out.reserve(record.size() * count);
    for (int i = 0; i < count; ++i)
        out += record;
    return out;
}

// Both folders get the same 50-item catalogue with 30,000 on hand each, so the two differ only in
// the ledgers and completed invoices.
void prepare(const QString& root, bool large) {
    QDir().mkpath(root + "/VNActiveAccounts");
    QDir().mkpath(root + "/CompletedInvoices");
    QList<InventoriedItemRecord> items;
    for (int i = 0; i < 50; ++i) {
        InventoriedItemRecord r;
        r.Description = QStringLiteral("Item %1").arg(i);
        r.Category = "Parts";
        r.Price = Money::fromCents(250);
        r.OnHand = 30000;
        items.append(r);
    }
    catalogfiles::write(DataStore(root), items);
    // The empty folder stops here, with its folders and catalogue alone.
    if (!large) return;
    // The entry's account, "5550100", is the one every posted invoice uses, so posting meets the
    // 10,000-entry account file.
    ledger::AccountEntry e{"Ann Lee", "5550100", "1/31/2024", "20240001", "$86.20"};
    put(root + "/VNActiveAccounts/5550100.txt", repeat(e.encode(), 10000));
    put(root + "/VKPaymentRecords.txt", repeat(e.encode(), 10000));
    ledger::SoldItemRecord s{"Item 1", QDate(2024, 1, 31), "20240001", 2};
    put(root + "/SoldItems.txt", repeat(s.encode(), 100000));
    ledger::TaxRecord t{"State Tax", "1/31/2024", "20240001", "1.2"};
    put(root + "/TaxRecords.txt", repeat(t.encode(), 20000));
    ledger::JournalRecord j;
    j.customer = "Ann Lee";
    j.invoice = "20240001";
    j.date = QDate(2024, 1, 31);
    put(root + "/AssociateJournal.txt", repeat(j.encode(), 10000));
    // Numbered 10000000 to 10009999, apart from the posted numbers starting at 20240001.
    const QByteArray invoice(900, 'x');
    for (int i = 0; i < 10000; ++i)
        put(root + QStringLiteral("/CompletedInvoices/%1.txt").arg(10000000 + i), invoice);
}

// An invoice of ten sold items, pre-paid, under an associate.
struct Invoice {
    InvoiceDocument doc;
    posting::Context context;
};

// Every call builds the same invoice but for its number, so the two folders see identical
// postings.
Invoice invoice(int number) {
    Invoice s;
    InvoiceDocument& d = s.doc;
    d.setInvoiceNo(QString::number(number));
    d.setAccount("5550100");
    d.setSoldTo({"Ann Lee", "5 Oak Rd", "", "Dayton", "OH", "45402"});
    for (int i = 0; i < 10; ++i) {
        // Items 0, 4, … 36, all within the 50 the catalogue holds.
        d.postItem("2", QStringLiteral("Item %1").arg(i * 4), Money::fromCents(250), std::nullopt, true);
        s.context.itemNames.append(QStringLiteral("Item %1").arg(i * 4));
    }
    // $50.00, taxed 4 and 1 percent: $52.50.
    invoicetotals::TaxSettings taxes;
    taxes.Rate1 = "4";
    taxes.Rate2 = "1";
    d.setTaxSettings(taxes);
    d.setSecondTax(true);
    d.setPrepaid(true);
    d.finalize();
    // The payment equals the $52.50 total of the pre-paid invoice.
    d.setPayment("$52.50", "Cash");
    s.context.associateSales = true;
    d.setCreationDate(QDate(2024, 1, 31));
    // The document and the posting share one fixed date, so the results do not depend on the day
    // of the run.
    s.context.today = QDate(2024, 1, 31);
    s.context.taxHeading1 = "State Tax";
    s.context.taxHeading2 = "City Tax";
    return s;
}

// Each run posts the next number, so no two runs in one folder repeat an invoice number.
double medianPosting(const QString& root, int firstNumber, int runs) {
    const DataStore store(root);
    int next = firstNumber;
    return median(runs, [&] {
        // The invoice is built inside the timed work, so its building counts toward each figure.
        const Invoice inv = invoice(next++);
        posting::post(store, inv.doc, inv.context);
    });
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication qapp(argc, argv);
    // The locale is fixed, so texts such as "$52.50" and "1/31/2024" follow one known format
    // wherever the benchmark runs.
    formats::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QTextStream out(stdout);
    QTemporaryDir empty, large;
    prepare(empty.path(), false);
    prepare(large.path(), true);
    const int runs = 21;
    // Each folder starts at 20240001; they are separate, so the numbers repeat without meeting.
    const double e = medianPosting(empty.path(), 20240001, runs);
    const double l = medianPosting(large.path(), 20240001, runs);
    out << QStringLiteral("posting a 10-line invoice, empty ledgers: %1 ms\n").arg(e, 0, 'f', 2);
    out << QStringLiteral("posting a 10-line invoice, large ledgers: %1 ms (%2x)\n")
               .arg(l, 0, 'f', 2)
               .arg(l / e, 0, 'f', 2);
    return 0;
}
