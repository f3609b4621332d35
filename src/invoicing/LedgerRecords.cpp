/*
 * Defines the fixed-width byte layouts of account entries, journal records, tax records and
 * sold-item records, and the encode and decode functions built on them. The associate sales
 * journal is read for listing in one pass over its bytes in place. Records are filtered by date
 * and by associate, and repeated names, days and amounts are turned into text once. Range deletion
 * instead decodes each record, rewrites the journal without the matching dates and then refreshes
 * its backup.
 */
#include "invoicing/LedgerRecords.h"

#include "core/Cp1252.h"
#include "core/DataStore.h"
#include "core/Formats.h"
#include "core/Record.h"
#include "customers/CustomerFiles.h"

#include <QHash>

#include <functional>

namespace ledger {

namespace {
namespace f = recordfield;

using A = AccountEntry;
// The widths are 45+25+15+60+10 = 155. The static_assert below stops the build when a width
// changes and kLength does not.
constexpr auto kAccountEntryLayout =
    recordLayout(f::text(&A::name, 45), f::text(&A::account, 25), f::text(&A::date, 15),
                 f::text(&A::description, 60), f::text(&A::amount, A::kAmountWidth));
static_assert(kAccountEntryLayout.width() == A::kLength);

using J = JournalRecord;
// The text and day fields take 30+20+8+25 = 83 bytes, which leaves 32 for the four money fields.
// listJournal reads the fields in exactly this order.
constexpr auto kJournalLayout =
    recordLayout(f::text(&J::customer, J::kCustomerWidth), f::text(&J::invoice, J::kInvoiceWidth),
                 f::day(&J::date), f::text(&J::associate, J::kAssociateWidth), f::money(&J::subtotal),
                 f::money(&J::tax), f::money(&J::discount), f::money(&J::total));
static_assert(kJournalLayout.width() == J::kLength);

using T = TaxRecord;
// The widths are 20+15+30+10 = 75.
constexpr auto kTaxLayout =
    recordLayout(f::text(&T::heading, 20), f::text(&T::date, 15), f::text(&T::invoiceNumber, 30),
                 f::text(&T::amount, T::kAmountWidth));
static_assert(kTaxLayout.width() == T::kLength);

using S = SoldItemRecord;
// The widths are 60+8+20+2 = 90: description, day number, invoice number, 16-bit quantity.
constexpr auto kSoldItemLayout = recordLayout(f::text(&S::description, 60), f::day(&S::saleDate),
                                              f::text(&S::invoiceNumber, 20), f::i16(&S::quantity));
static_assert(kSoldItemLayout.width() == S::kLength);
} // namespace

QByteArray AccountEntry::encode() const {
    return kAccountEntryLayout.encode(*this);
}

AccountEntry AccountEntry::decode(const QByteArray& record) {
    return kAccountEntryLayout.decode(record);
}

QByteArray JournalRecord::encode() const {
    return kJournalLayout.encode(*this);
}

JournalRecord JournalRecord::decode(const QByteArray& record) {
    return kJournalLayout.decode(record);
}

QByteArray TaxRecord::encode() const {
    return kTaxLayout.encode(*this);
}

TaxRecord TaxRecord::decode(const QByteArray& record) {
    return kTaxLayout.decode(record);
}

QByteArray SoldItemRecord::encode() const {
    return kSoldItemLayout.encode(*this);
}

SoldItemRecord SoldItemRecord::decode(const QByteArray& record) {
    return kSoldItemLayout.decode(record);
}

QString accountFile(const QString& account) {
    return CustomerFiles::accountFile(account);
}

QString taxAmountText(Money amount) {
    QString t = amount.toPlainText();
    // Only the decimal point follows the locale; for example "12.5" becomes "12,5" where the
    // locale's decimal point is a comma.
    return t.replace(QLatin1Char('.'), formats::locale().decimalPoint());
}

QString storedAssociate(const QString& name) {
    // The name makes a round trip through a 25-byte field, so it comes out encoded and cut the way
    // the journal stores it. listJournal compares against that form.
    RecordReader r(RecordWriter(25).text(name, 25).bytes());
    return r.trimmed(25);
}

namespace {
// Each whole record of the journal in file order, read in place; `take` reads what it needs of
// the record and gives back its date. A journal cut short in a record, and a day number no date
// has (1e300, NaN: it reads as no date), are told once.
template <class Take> void eachJournalRecord(const DataStore& store, Take take) {
    const std::optional<QByteArray> all = store.readIfExists(kJournal);
    // A journal that does not exist gives no records and reports nothing.
    if (!all) return;
    const qint64 n = all->size() / JournalRecord::kLength; // whole records only
    // A length that is not a multiple of 115 is passed to FileRecordCount; only the whole records
    // before the tail are read.
    if (all->size() % JournalRecord::kLength != 0) store.FileRecordCount(kJournal, JournalRecord::kLength);
    std::optional<SeqFault> damaged;
    for (qint64 i = 0; i < n; ++i) {
        RecordReader r(*all, i * JournalRecord::kLength, JournalRecord::kLength);
        // Only the first unreadable date is kept, with its 1-based record number, and it is
        // reported once after the loop.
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
        // This is the fast path when the same key repeats. m_last is only used together with
        // m_lastKey, and the call after any insert resets both.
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
    // m_last starts null, so the first call never takes the fast path, even for a key equal to
    // Key{}.
    Key m_lastKey{};
    const QString* m_last = nullptr;
};
} // namespace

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
    // Each amount column has its own cache, because values repeat within a column from one record
    // to the next.
    WrittenOnce<qint64> subtotalText(currency), discountText(currency), taxText(currency),
        totalText(currency);
    eachJournalRecord(store, [&](RecordReader& r) {
        const QByteArrayView customer = r.bytes(JournalRecord::kCustomerWidth);
        const QByteArrayView invoice = r.bytes(JournalRecord::kInvoiceWidth);
        const QDate date = r.day();
        // Out-of-range records still return their date, so bad dates are reported even when the
        // record is filtered out.
        if (date < from || date > to) return date;
        if (associate) {
            if (r.trimmed(JournalRecord::kAssociateWidth) != *associate) return date;
        } else {
            // The associate bytes must still be consumed, so that the money fields are read from
            // the right offset.
            r.bytes(JournalRecord::kAssociateWidth);
        }
        const Money subtotal = r.money(), tax = r.money(), discount = r.money(), total = r.money();
        cells.push_back(cp1252::decodeTrimmed(invoice));
        cells.push_back(day(date.toJulianDay()));
        cells.push_back(name(customer));
        cells.push_back(subtotalText(subtotal.raw()));
        cells.push_back(discountText(discount.raw()));
        cells.push_back(taxText(tax.raw()));
        // The shown total has the discount taken off, but sums.total adds the undiscounted total.
        // For example, a total of 110 with a discount of 10 shows 100 and adds 110.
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
        // Both ends are inclusive: a record dated on `from` or on `to` is removed. A trailing
        // partial record is not copied to `kept`.
        if (d < from || d > to) {
            kept.append(rec);
            ++count;
        }
    }
    // The journal is replaced before the backup is touched, so a backup failure leaves the new
    // journal in place.
    store.write(kJournal, kept);
    if (!store.folderExists(DataStore::kBackupFolder)) store.MakeFolder(DataStore::kBackupFolder);
    store.CopyDataFile(kJournal, DataStore::backupName(kJournal));
    // This is the count of records kept, not the count removed.
    return count;
}

} // namespace ledger
