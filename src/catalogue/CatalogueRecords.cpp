#include "catalogue/CatalogueRecords.h"

#include "core/DataStore.h"
#include "core/Record.h"
#include "core/SeqFile.h"

namespace {
namespace f = recordfield;

// The catalogue's text fields are read without their surrounding blanks.
template <class R> struct TrimmedText : f::Text<R> {
    void get(RecordReader& in, R& record) const { record.*this->member = in.trimmed(this->width); }
};
template <class R> constexpr TrimmedText<R> trimmedText(QString R::*member, int width) {
    return {{member, width}};
}

using S = ServiceRecord;
constexpr auto kServiceLayout =
    recordLayout(trimmedText(&S::Description, 60), trimmedText(&S::Charge, 10), f::i16(&S::TimeSlots));
static_assert(kServiceLayout.width() == S::kLength);

using I = InventoriedItemRecord;
constexpr auto kInventoriedItemLayout =
    recordLayout(trimmedText(&I::Description, 50), trimmedText(&I::Category, 20), f::money(&I::UnitCost),
                 f::money(&I::Price), f::i16(&I::OnHand), f::money(&I::DiscountPrice),
                 f::i32(&I::DiscountQty), f::i16(&I::ReorderAmount), f::i16(&I::ReorderAt));
static_assert(kInventoriedItemLayout.width() == I::kLength);

using C = CustomItemRecord;
constexpr auto kCustomItemLayout = recordLayout(trimmedText(&C::Description, 50), f::money(&C::Price),
                                                f::money(&C::DiscountPrice), f::i32(&C::DiscountQty));
static_assert(kCustomItemLayout.width() == C::kLength);
} // namespace

QByteArray ServiceRecord::encode() const {
    return kServiceLayout.encode(*this);
}

ServiceRecord ServiceRecord::decode(const QByteArray& bytes) {
    return kServiceLayout.decode(bytes);
}

bool ServiceRecord::mendDamaged() {
    if (TimeSlots >= 0 && TimeSlots <= 32) return false;
    TimeSlots = 0;
    return true;
}

QByteArray InventoriedItemRecord::encode() const {
    return kInventoriedItemLayout.encode(*this);
}

InventoriedItemRecord InventoriedItemRecord::decode(const QByteArray& bytes) {
    return kInventoriedItemLayout.decode(bytes);
}

FieldPlace InventoriedItemRecord::place(qint16 InventoriedItemRecord::*member) {
    return kInventoriedItemLayout.place(member);
}

QByteArray CustomItemRecord::encode() const {
    return kCustomItemLayout.encode(*this);
}

CustomItemRecord CustomItemRecord::decode(const QByteArray& bytes) {
    return kCustomItemLayout.decode(bytes);
}

namespace catalogfiles {

QList<QByteArray> readRecordBytes(const DataStore& store, const QString& name, int length) {
    QList<QByteArray> out;
    // A file that is missing while its backup copy is there is put back, and read. A save
    // deletes a file it would leave empty, so an empty one beside a backup copy that holds
    // records is damaged: it is put back from the copy too.
    if (!store.filledDataFileExists(name)) return out;
    const qint64 n = store.FileRecordCount(name, length);
    if (n <= 0) return out;
    const QByteArray all = store.read(name);
    out.reserve(n);
    // The reader fills a short last record: blanks in text fields, zeros in numbers.
    for (qint64 i = 0; i < n; ++i)
        out.append(all.mid(i * length, length));
    return out;
}

void reportDamagedRecord(const DataStore& store, const QString& name, qint64 number) {
    store.reportDamaged(name, SeqFault{SeqFault::Kind::Unreadable, number, 0});
}

void writeRecordBytes(const DataStore& store, const QString& name, int length,
                      const QList<QByteArray>& records, bool firstHasDescription) {
    store.KillIfExists(DataStore::backupName(name));
    if (records.isEmpty() || !firstHasDescription) {
        store.KillIfExists(name);
        return;
    }
    RecordFile(store, name, length).rewrite(records);
}

} // namespace catalogfiles

namespace laborfile {

LaborRates defaults() {
    const QString zero = Money().toCurrencyText();
    return {LaborRate{kGeneralLabor, zero}, LaborRate{QString(), zero}, LaborRate{QString(), zero}};
}

QByteArray encode(const LaborRates& rates) {
    SeqWriter w;
    for (const LaborRate& r : rates)
        w.write({r.heading, r.rate});
    return w.bytes();
}

namespace {
constexpr double kLowestRate = -32768;
constexpr double kHighestRate = 32767;
} // namespace

LaborRates decode(const QByteArray& bytes, std::optional<SeqFault>* fault) {
    SeqReader r(bytes);
    LaborRates out;
    for (LaborRate& rate : out) {
        rate.heading = r.text().value_or(QString());
        rate.rate = r.text().value_or(Money().toCurrencyText());
        // A rate that is an amount no rate can be is damaged and reads as zero.
        if (const auto m = Money::parse(rate.rate);
            !rate.rate.trimmed().isEmpty() &&
            !(m && m->toDouble() >= kLowestRate && m->toDouble() <= kHighestRate)) {
            r.markDamaged();
            rate.rate = Money().toCurrencyText();
        }
    }
    if (fault) *fault = r.fault();
    return out;
}

void save(const DataStore& store, const LaborRates& rates) {
    store.KillIfExists(DataStore::backupName(kFile));
    store.write(kFile, encode(rates));
}

std::optional<Money> offeredRate(const LaborRate& rate) {
    if (rate.heading.isEmpty()) return std::nullopt;
    return Money::parse(rate.rate);
}

} // namespace laborfile
