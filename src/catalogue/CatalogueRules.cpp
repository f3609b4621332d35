#include "catalogue/CatalogueRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace catalogue {

namespace {
const QString kMinutes[] = {QStringLiteral(":00"), QStringLiteral(":15"), QStringLiteral(":30"),
                            QStringLiteral(":45")};

std::optional<qint64> wholeNumber(const QString& text) {
    const std::optional<Money> m = Money::parse(text);
    if (!m || m->raw() % 10000 != 0) return std::nullopt;
    return m->raw() / 10000;
}

QList<int> stableOrder(const QStringList& keys, auto less) {
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(keys[a], keys[b]); });
    return order;
}

QString cell(const QStringList& row, int column) {
    return column < row.size() ? row[column] : QString();
}
} // namespace

const QStringList& durationTexts() {
    static const QStringList texts = [] {
        QStringList t;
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

qint16 slotsForDuration(const QString& text) {
    const qsizetype i = durationTexts().indexOf(text);
    return i < 0 ? 0 : qint16(i);
}

std::optional<qint16> int16Value(const QString& text) {
    const std::optional<qint64> v = wholeNumber(text);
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
    const double v = std::nearbyint(m->toDouble());
    if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max()) return std::nullopt;
    return qint16(v);
}

bool chargeFits(const QString& text) {
    const std::optional<QString> c = Money::currencyTextOf(text);
    return c && c->size() <= 10;
}

QStringList serviceRow(const ServiceRecord& r) {
    return {r.Description, r.Charge, durationForSlots(r.TimeSlots)};
}

ServiceRecord serviceFromRow(const QStringList& row) {
    ServiceRecord r;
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

bool genericLess(const QString& a, const QString& b) {
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    if (okA && okB) return x < y;
    // Numbers go before text, so that the order stays consistent.
    if (okA != okB) return okA;
    return a < b;
}

QList<int> caseInsensitiveOrder(const QStringList& keys) {
    return stableOrder(
        keys, [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

QList<int> genericOrder(const QStringList& keys) {
    return stableOrder(keys, genericLess);
}

int sortedPosition(const QStringList& entries, const QString& text) {
    const auto it =
        std::upper_bound(entries.begin(), entries.end(), text, [](const QString& t, const QString& e) {
            return t.compare(e, Qt::CaseInsensitive) < 0;
        });
    return int(it - entries.begin());
}

ServiceOrder serviceOrder(const QList<ServiceRecord>& records) {
    QStringList descriptions;
    for (const ServiceRecord& r : records)
        descriptions << r.Description;
    ServiceOrder out;
    out.lists = caseInsensitiveOrder(descriptions);
    // The grid is sorted once more, generically, starting from the order of the lists.
    QStringList inListOrder;
    for (int i : out.lists)
        inListOrder << descriptions[i];
    for (int i : genericOrder(inListOrder))
        out.grid << out.lists[i];
    return out;
}

} // namespace catalogue
