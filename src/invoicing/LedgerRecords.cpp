#include "invoicing/LedgerRecords.h"

#include "core/Cp1252.h"
#include "core/DataStore.h"
#include "core/Formats.h"
#include "core/Record.h"

#include <QHash>

#include <functional>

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
        .text(amount, kAmountWidth)
        .bytes();
}

AccountEntry AccountEntry::decode(const QByteArray& record) {
    RecordReader r(record);
    AccountEntry e;
    e.name = r.text(45);
    e.account = r.text(25);
    e.date = r.text(15);
    e.description = r.text(60);
    e.amount = r.text(kAmountWidth);
    return e;
}

QByteArray JournalRecord::encode() const {
    return RecordWriter(kLength)
        .text(customer, kCustomerWidth)
        .text(invoice, kInvoiceWidth)
        .date(dayNumber(date))
        .text(associate, kAssociateWidth)
        .money(subtotal)
        .money(tax)
        .money(discount)
        .money(total)
        .bytes();
}

JournalRecord JournalRecord::decode(const QByteArray& record) {
    RecordReader r(record);
    return decode(r);
}

JournalRecord JournalRecord::decode(RecordReader& r) {
    JournalRecord j;
    j.customer = r.text(kCustomerWidth);
    j.invoice = r.text(kInvoiceWidth);
    j.date = r.day();
    j.associate = r.text(kAssociateWidth);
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
        .text(amount, kAmountWidth)
        .bytes();
}

TaxRecord TaxRecord::decode(const QByteArray& record) {
    RecordReader r(record);
    TaxRecord t;
    t.heading = r.text(20);
    t.date = r.text(15);
    t.invoiceNumber = r.text(30);
    t.amount = r.text(kAmountWidth);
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

namespace {
// Each whole record of the journal in file order, read in place; `take` reads what it needs of
// the record and gives back its date. A journal cut short in a record, and a day number no date
// has (1e300, NaN: it reads as no date), are told once.
template <class Take> void eachJournalRecord(const DataStore& store, Take take) {
    const std::optional<QByteArray> all = store.readIfExists(kJournal);
    if (!all) return;
    const qint64 n = all->size() / JournalRecord::kLength; // whole records only
    if (all->size() % JournalRecord::kLength != 0) store.FileRecordCount(kJournal, JournalRecord::kLength);
    std::optional<SeqFault> damaged;
    for (qint64 i = 0; i < n; ++i) {
        RecordReader r(*all, i * JournalRecord::kLength, JournalRecord::kLength);
        if (!take(r).isValid() && !damaged) damaged = SeqFault{SeqFault::Kind::Unreadable, i + 1, 0};
    }
    store.reportDamaged(kJournal, damaged);
}
// Texts of values, each written once: the one asked for last is at hand without a lookup
// (a journal's days, tax and discount often run the same from one record to the next).
template <class Key> class WrittenOnce {
  public:
    explicit WrittenOnce(std::function<QString(Key)> write) : m_write(std::move(write)) {}
    const QString& operator()(Key key) {
        if (m_last && m_lastKey == key) return *m_last;
        auto it = m_texts.constFind(key);
        if (it == m_texts.cend()) it = m_texts.insert(key, m_write(key));
        m_lastKey = key;
        m_last = &*it;
        return *m_last;
    }

  private:
    std::function<QString(Key)> m_write;
    QHash<Key, QString> m_texts;
    Key m_lastKey{};
    const QString* m_last = nullptr;
};
} // namespace

QList<JournalRecord> readJournal(const DataStore& store) {
    QList<JournalRecord> out;
    eachJournalRecord(store, [&out](RecordReader& r) {
        out.append(JournalRecord::decode(r));
        return out.last().date;
    });
    return out;
}

JournalSums listJournal(const DataStore& store, const QDate& from, const QDate& to,
                        const std::optional<QString>& associate, std::vector<QString>& cells) {
    JournalSums sums;
    // Names by their stored bytes; days and amounts by value; each written once.
    // (The names' keys are views of the journal's bytes, which outlive the lookups.)
    QHash<QByteArrayView, QString> names;
    auto name = [&names](QByteArrayView stored) -> const QString& {
        auto it = names.constFind(stored);
        if (it == names.cend()) it = names.insert(stored, cp1252::decodeTrimmed(stored));
        return *it;
    };
    const formats::ShortDates shortDates;
    WrittenOnce<qint64> day(
        [&shortDates](qint64 julianDay) { return shortDates(QDate::fromJulianDay(julianDay)); });
    auto currency = [](qint64 raw) { return Money::fromRaw(raw).toCurrencyText(); };
    WrittenOnce<qint64> subtotalText(currency), discountText(currency), taxText(currency),
        totalText(currency);
    eachJournalRecord(store, [&](RecordReader& r) {
        const QByteArrayView customer = r.bytes(JournalRecord::kCustomerWidth);
        const QByteArrayView invoice = r.bytes(JournalRecord::kInvoiceWidth);
        const QDate date = r.day();
        if (date < from || date > to) return date;
        if (associate) {
            if (r.trimmed(JournalRecord::kAssociateWidth) != *associate) return date;
        } else {
            r.bytes(JournalRecord::kAssociateWidth);
        }
        const Money subtotal = r.money(), tax = r.money(), discount = r.money(), total = r.money();
        cells.push_back(cp1252::decodeTrimmed(invoice));
        cells.push_back(day(date.toJulianDay()));
        cells.push_back(name(customer));
        cells.push_back(subtotalText(subtotal.raw()));
        cells.push_back(discountText(discount.raw()));
        cells.push_back(taxText(tax.raw()));
        cells.push_back(totalText((total - discount).raw()));
        sums.subtotal += subtotal;
        sums.discount += discount;
        sums.tax += tax;
        sums.total += total;
        return date;
    });
    return sums;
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
