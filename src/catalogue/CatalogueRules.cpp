/*
 * Conversion and ordering rules for the catalogue's grids and lists. Service durations map
 * quarter-hour counts to "h:mm" texts. Grid cells are turned into record fields, with text cut to
 * the field widths and each number checked against its type's range. Keys are sorted by index in
 * two ways: case-insensitively for the lists, and generically (numbers by value, before text) for
 * the grids. serviceOrder chains the two.
 */
#include "catalogue/CatalogueRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace catalogue {

namespace {
// Indexed by the quarter count modulo 4.
const QString kMinutes[] = {QStringLiteral(":00"), QStringLiteral(":15"), QStringLiteral(":30"),
                            QStringLiteral(":45")};

std::optional<qint64> wholeNumber(const QString& text) {
    const std::optional<Money> m = Money::parse(text);
    // The whole number is the raw value divided by 10000, so a raw value that is not a multiple of
    // 10000 has a fraction and gives nothing.
    if (!m || m->raw() % 10000 != 0) return std::nullopt;
    return m->raw() / 10000;
}

QList<int> stableOrder(const QStringList& keys, auto less) {
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // The indices are sorted rather than the keys, and the stable sort keeps input order among
    // equal keys.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(keys[a], keys[b]); });
    return order;
}

QString cell(const QStringList& row, int column) {
    // A missing column reads as empty text.
    return column < row.size() ? row[column] : QString();
}
} // namespace

const QStringList& durationTexts() {
    static const QStringList texts = [] {
        QStringList t;
        // There are 33 texts, one per quarter count from 0 to 32: q = 6 gives "1:30".
        for (int q = 0; q <= 32; ++q)
            t << QString::number(q / 4) + kMinutes[q % 4];
        return t;
    }();
    return texts;
}

QString durationForSlots(int quarters) {
    // A stored 0 (0:00) comes back as a quarter hour.
    return durationTexts().at(std::clamp(quarters, 1, 32));
}

qint16 slotsAsRead(qint16 quarters) {
    return quarters == 0 ? qint16(1) : quarters;
}

qint16 slotsForDuration(const QString& text) {
    const qsizetype i = durationTexts().indexOf(text);
    // Text that is not one of the duration texts gives 0, which slotsAsRead turns into one quarter
    // at the next read.
    return i < 0 ? 0 : qint16(i);
}

std::optional<qint16> int16Value(const QString& text) {
    const std::optional<qint64> v = wholeNumber(text);
    // The range is checked on the 64-bit value before narrowing, so an out-of-range number is
    // refused instead of wrapping.
    if (!v || *v < std::numeric_limits<qint16>::min() || *v > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(*v);
}

std::optional<qint32> int32Value(const QString& text) {
    const std::optional<qint64> v = wholeNumber(text);
    if (!v || *v < std::numeric_limits<qint32>::min() || *v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(*v);
}

std::optional<qint16> nearestInt16(const QString& text) {
    const std::optional<Money> m = Money::parse(text);
    if (!m) return std::nullopt;
    // nearbyint uses the current rounding mode; in the default mode 2.5 becomes 2 and 3.5 becomes
    // 4.
    const double v = std::nearbyint(m->toDouble());
    if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max()) return std::nullopt;
    return qint16(v);
}

bool chargeFits(const QString& text) {
    const std::optional<QString> c = Money::currencyTextOf(text);
    // The Charge field holds 10 characters.
    return c && c->size() <= 10;
}

QStringList serviceRow(const ServiceRecord& r) {
    return {r.Description, r.Charge, durationForSlots(r.TimeSlots)};
}

ServiceRecord serviceFromRow(const QStringList& row) {
    ServiceRecord r;
    // The texts are cut to their field widths in the record.
    r.Description = cell(row, 0).left(60);
    r.Charge = cell(row, 1).left(10);
    r.TimeSlots = slotsForDuration(cell(row, 2));
    return r;
}

QStringList itemRow(const InventoriedItemRecord& r) {
    return {r.Description,
            r.Category,
            r.UnitCost.toCurrencyText(),
            r.Price.toCurrencyText(),
            QString::number(r.OnHand),
            r.DiscountPrice.toCurrencyText(),
            QString::number(r.DiscountQty),
            QString::number(r.ReorderAmount),
            QString::number(r.ReorderAt)};
}

InventoriedItemRecord itemFromRow(const QStringList& row) {
    InventoriedItemRecord r;
    r.Description = cell(row, 0).left(50);
    r.Category = cell(row, 1).left(20);
    r.UnitCost = Money::valueOf(cell(row, 2));
    r.Price = Money::valueOf(cell(row, 3));
    // On hand is rounded to the nearest whole number, while the other counts need a whole number.
    // Text that is unreadable or out of range stores 0.
    r.OnHand = nearestInt16(cell(row, 4)).value_or(0);
    r.DiscountPrice = Money::valueOf(cell(row, 5));
    r.DiscountQty = int32Value(cell(row, 6)).value_or(0);
    r.ReorderAmount = int16Value(cell(row, 7)).value_or(0);
    r.ReorderAt = int16Value(cell(row, 8)).value_or(0);
    return r;
}

QStringList customRow(const CustomItemRecord& r) {
    return {r.Description, r.Price.toCurrencyText(), r.DiscountPrice.toCurrencyText(),
            QString::number(r.DiscountQty)};
}

CustomItemRecord customFromRow(const QStringList& row) {
    CustomItemRecord r;
    r.Description = cell(row, 0).left(50);
    r.Price = Money::valueOf(cell(row, 1));
    r.DiscountPrice = Money::valueOf(cell(row, 2));
    r.DiscountQty = int32Value(cell(row, 3)).value_or(0);
    return r;
}

namespace {
// The generic order's key of a text, computed once: a number reads by value, before texts.
struct GenericKey {
    bool number = false;
    double value = 0;
    const QString* text = nullptr;
};

GenericKey genericKey(const QString& text) {
    GenericKey k;
    k.value = text.toDouble(&k.number);
    // The key points into the caller's text, which must outlive the key.
    k.text = &text;
    return k;
}

bool genericKeyLess(const GenericKey& a, const GenericKey& b) {
    if (a.number && b.number) return a.value < b.value;
    // Numbers go before text, so that the order stays consistent.
    if (a.number != b.number) return a.number;
    // Two texts compare case-sensitively by character code.
    return *a.text < *b.text;
}

bool caseInsensitiveLess(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}
} // namespace

bool genericLess(const QString& a, const QString& b) {
    return genericKeyLess(genericKey(a), genericKey(b));
}

QList<int> caseInsensitiveOrder(const QStringList& keys) {
    return stableOrder(keys, caseInsensitiveLess);
}

QList<int> firstInCaseInsensitiveOrder(const QStringList& keys, int count) {
    // If count is negative or covers every key, the whole list is sorted.
    if (count < 0 || count >= keys.size()) return caseInsensitiveOrder(keys);
    // Only the first entries are wanted: a partial sort, ties kept in file order.
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::partial_sort(order.begin(), order.begin() + count, order.end(), [&](int a, int b) {
        const int c = keys[a].compare(keys[b], Qt::CaseInsensitive);
        // Breaking ties by position makes the first entries match what a stable sort would give:
        // with keys "b", "A", "a" and a count of 2, the result is 1, 2.
        return c != 0 ? c < 0 : a < b;
    });
    order.resize(count);
    return order;
}

QList<int> genericOrder(const QStringList& keys) {
    std::vector<GenericKey> k;
    // Each key is parsed once, not at every comparison.
    k.reserve(size_t(keys.size()));
    for (const QString& text : keys)
        k.push_back(genericKey(text));
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return genericKeyLess(k[size_t(a)], k[size_t(b)]); });
    return order;
}

ServiceOrder serviceOrder(const QList<ServiceRecord>& records, int limit) {
    QStringList descriptions;
    descriptions.reserve(records.size());
    for (const ServiceRecord& r : records)
        descriptions << r.Description;
    ServiceOrder out;
    out.lists = firstInCaseInsensitiveOrder(descriptions, limit);
    // The grid is sorted once more, generically, starting from the order of the lists.
    QStringList inListOrder;
    for (int i : out.lists)
        inListOrder << descriptions[i];
    // The stable generic sort keeps the case-insensitive order among generically equal
    // descriptions. Grid entries are positions in records, not in the lists.
    for (int i : genericOrder(inListOrder))
        out.grid << out.lists[i];
    return out;
}

} // namespace catalogue
