#include "customers/CustomerLists.h"

#include "core/Cp1252.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace customerlists {

std::optional<qint64> navTarget(int button, qint64 current, qint64 count) {
    switch (button) {
    case 0:
        return 1;
    case 1:
        return current >= 2 ? current - 1 : current;
    case 2:
        return current >= count ? 1 : current + 1;
    case 3:
        return count;
    default:
        break;
    }
    if (button < 4 || button > 6 || count < 4) return std::nullopt;
    const qint64 quarter = count / 4;
    return button == 4 ? quarter : button == 5 ? 3 * quarter : 2 * quarter;
}

namespace {
QByteArray recordAt(const QByteArray& file, qint64 i) {
    QByteArray rec = file.mid(i * CustomerRecord::kLength, CustomerRecord::kLength);
    if (rec.size() < CustomerRecord::kLength)
        rec.append(QByteArray(CustomerRecord::kLength - rec.size(), ' '));
    return rec;
}
} // namespace

AccountList buildAccountList(const QByteArray& file, qint64 count) {
    AccountList out;
    out.accounts.reserve(count);
    QSet<QString> seen;
    for (qint64 i = 0; i < count; ++i) {
        const CustomerRecord r = CustomerRecord::decode(recordAt(file, i));
        const QString city = r.City.trimmed();
        if (!seen.contains(city)) {
            seen.insert(city);
            out.cities << city;
        }
        out.accounts.append({r.listName(), i + 1});
    }
    std::stable_sort(out.accounts.begin(), out.accounts.end(),
                     [](const AccountEntry& a, const AccountEntry& b) {
                         return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
                     });
    return out;
}

QString searchField(const CustomerRecord& r, int option) {
    switch (option) {
    case 0:
        return r.AcctName;
    case 1:
        return r.Address1;
    case 2:
        return r.Address2;
    case 3:
        return r.City;
    case 4:
        return r.State;
    case 5:
        return r.Address4;
    case 6:
        return r.Telephone;
    case 7:
        return r.LastName;
    case 8:
        return r.AcctNo;
    default:
        return {};
    }
}

QList<FoundRow> search(const QByteArray& file, qint64 count, int option, const QString& criteria) {
    // Offset and width of each option's field in the record: a scan decodes only that field
    // of the records that do not match.
    static constexpr std::array<std::pair<int, int>, 9> kFields{
        {{20, 45}, {65, 35}, {100, 25}, {125, 25}, {170, 2}, {182, 25}, {207, 13}, {289, 25}, {0, 20}}};
    const bool all = option == kListAll;
    if (!all && (option < 0 || option > 8)) return {};
    QList<FoundRow> out;
    for (qint64 i = 0; i < count; ++i) {
        if (!all) {
            const auto [offset, width] = kFields[option];
            const QString field = cp1252::decode(file.mid(i * CustomerRecord::kLength + offset, width));
            if (!field.trimmed().toUpper().contains(criteria)) continue;
        }
        const CustomerRecord r = CustomerRecord::decode(recordAt(file, i));
        out.append({r.displayName(), r.Telephone.trimmed(), i + 1});
    }
    return out;
}

} // namespace customerlists
