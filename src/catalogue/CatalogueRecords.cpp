#include "catalogue/CatalogueRecords.h"

#include "core/DataStore.h"
#include "core/Record.h"
#include "core/SeqFile.h"

QByteArray ServiceRecord::encode() const {
    return RecordWriter(kLength).text(Description, 60).text(Charge, 10).i16(TimeSlots).bytes();
}

ServiceRecord ServiceRecord::decode(const QByteArray& bytes) {
    RecordReader r(bytes);
    ServiceRecord s;
    s.Description = r.trimmed(60);
    s.Charge = r.trimmed(10);
    s.TimeSlots = r.i16();
    return s;
}

bool ServiceRecord::mendDamaged() {
    if (TimeSlots >= 0 && TimeSlots <= 32) return false;
    TimeSlots = 0;
    return true;
}

QByteArray InventoriedItemRecord::encode() const {
    return RecordWriter(kLength)
        .text(Description, 50)
        .text(Category, 20)
        .money(UnitCost)
        .money(Price)
        .i16(OnHand)
        .money(DiscountPrice)
        .i32(DiscountQty)
        .i16(ReorderAmount)
        .i16(ReorderAt)
        .bytes();
}

InventoriedItemRecord InventoriedItemRecord::decode(const QByteArray& bytes) {
    RecordReader r(bytes);
    InventoriedItemRecord i;
    i.Description = r.trimmed(50);
    i.Category = r.trimmed(20);
    i.UnitCost = r.money();
    i.Price = r.money();
    i.OnHand = r.i16();
    i.DiscountPrice = r.money();
    i.DiscountQty = r.i32();
    i.ReorderAmount = r.i16();
    i.ReorderAt = r.i16();
    return i;
}

QByteArray CustomItemRecord::encode() const {
    return RecordWriter(kLength)
        .text(Description, 50)
        .money(Price)
        .money(DiscountPrice)
        .i32(DiscountQty)
        .bytes();
}

CustomItemRecord CustomItemRecord::decode(const QByteArray& bytes) {
    RecordReader r(bytes);
    CustomItemRecord c;
    c.Description = r.trimmed(50);
    c.Price = r.money();
    c.DiscountPrice = r.money();
    c.DiscountQty = r.i32();
    return c;
}

namespace catalogfiles {

QList<QByteArray> readRecordBytes(const DataStore& store, const QString& name, int length) {
    QList<QByteArray> out;
    // A file that is missing while its backup copy is there is put back, and read.
    if (!store.DataFileExists(name)) return out;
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
