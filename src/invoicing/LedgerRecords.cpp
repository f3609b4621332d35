#include "invoicing/LedgerRecords.h"

#include "core/DataStore.h"
#include "core/Formats.h"
#include "core/Record.h"

namespace ledger {

namespace {
double dayNumber(const QDate& d) {
    return d.isValid() ? formats::toOleDate(d) : 0.0;
}
} // namespace

QByteArray AccountEntry::encode() const {
    return RecordWriter(kLength)
        .text(name, 45)
        .text(account, 25)
        .text(date, 15)
        .text(description, 60)
        .text(amount, 10)
        .bytes();
}

AccountEntry AccountEntry::decode(const QByteArray& record) {
    RecordReader r(record);
    AccountEntry e;
    e.name = r.text(45);
    e.account = r.text(25);
    e.date = r.text(15);
    e.description = r.text(60);
    e.amount = r.text(10);
    return e;
}

QByteArray JournalRecord::encode() const {
    return RecordWriter(kLength)
        .text(customer, 30)
        .text(invoice, 20)
        .date(dayNumber(date))
        .text(associate, 25)
        .money(subtotal)
        .money(tax)
        .money(discount)
        .money(total)
        .bytes();
}

JournalRecord JournalRecord::decode(const QByteArray& record, Texts texts) {
    RecordReader r(record);
    return decode(r, texts);
}

JournalRecord JournalRecord::decode(RecordReader& r, Texts texts) {
    auto text = [&r, texts](int width) { return texts == Texts::Trimmed ? r.trimmed(width) : r.text(width); };
    JournalRecord j;
    j.customer = text(30);
    j.invoice = text(20);
    j.date = r.day();
    j.associate = text(25);
    j.subtotal = r.money();
    j.tax = r.money();
    j.discount = r.money();
    j.total = r.money();
    return j;
}

QByteArray TaxRecord::encode() const {
    return RecordWriter(kLength)
        .text(heading, 20)
        .text(date, 15)
        .text(invoiceNumber, 30)
        .text(amount, 10)
        .bytes();
}

TaxRecord TaxRecord::decode(const QByteArray& record) {
    RecordReader r(record);
    TaxRecord t;
    t.heading = r.text(20);
    t.date = r.text(15);
    t.invoiceNumber = r.text(30);
    t.amount = r.text(10);
    return t;
}

QByteArray SoldItemRecord::encode() const {
    return RecordWriter(kLength)
        .text(description, 60)
        .date(dayNumber(saleDate))
        .text(invoiceNumber, 20)
        .i16(quantity)
        .bytes();
}

SoldItemRecord SoldItemRecord::decode(const QByteArray& record) {
    RecordReader r(record);
    SoldItemRecord s;
    s.description = r.text(60);
    s.saleDate = r.day();
    s.invoiceNumber = r.text(20);
    s.quantity = r.i16();
    return s;
}

QString accountFile(const QString& account) {
    return QStringLiteral("/VNActiveAccounts/") + account.trimmed() + QStringLiteral(".txt");
}

QString taxAmountText(Money amount) {
    QString t = amount.toPlainText();
    return t.replace(QLatin1Char('.'), formats::locale().decimalPoint());
}

QString storedAssociate(const QString& name) {
    RecordReader r(RecordWriter(25).text(name, 25).bytes());
    return r.trimmed(25);
}

void forEachJournalRecord(const DataStore& store, JournalRecord::Texts texts,
                          const std::function<void(JournalRecord&)>& take) {
    const std::optional<QByteArray> all = store.readIfExists(kJournal);
    if (!all) return;
    const qint64 n = all->size() / JournalRecord::kLength; // whole records only
    // A journal cut short in a record is told (its whole records are read).
    if (all->size() % JournalRecord::kLength != 0) store.FileRecordCount(kJournal, JournalRecord::kLength);
    std::optional<SeqFault> damaged;
    for (qint64 i = 0; i < n; ++i) {
        RecordReader r(*all, i * JournalRecord::kLength, JournalRecord::kLength);
        JournalRecord j = JournalRecord::decode(r, texts);
        // A day number no date has (1e300, NaN) reads as no date, and is told.
        if (!j.date.isValid() && !damaged) damaged = SeqFault{SeqFault::Kind::Unreadable, i + 1, 0};
        take(j);
    }
    store.reportDamaged(kJournal, damaged);
}

QList<JournalRecord> readJournal(const DataStore& store, JournalRecord::Texts texts) {
    QList<JournalRecord> out;
    forEachJournalRecord(store, texts, [&out](JournalRecord& j) { out.append(std::move(j)); });
    return out;
}

qint64 deleteJournalRange(const DataStore& store, const QDate& from, const QDate& to) {
    const QByteArray all = store.read(kJournal);
    const qint64 n = all.size() / JournalRecord::kLength;
    QByteArray kept;
    kept.reserve(all.size());
    qint64 count = 0;
    for (qint64 i = 0; i < n; ++i) {
        const QByteArray rec = all.mid(i * JournalRecord::kLength, JournalRecord::kLength);
        const QDate d = JournalRecord::decode(rec).date;
        if (d < from || d > to) {
            kept.append(rec);
            ++count;
        }
    }
    store.write(kJournal, kept);
    if (!store.folderExists(QStringLiteral("/Backup"))) store.MakeFolder(QStringLiteral("/Backup"));
    store.CopyDataFile(kJournal, DataStore::backupName(kJournal));
    return count;
}

} // namespace ledger
