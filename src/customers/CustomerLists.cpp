/*
 * Builds the customer form's account list, city list and search results straight from the customer
 * file's raw bytes, and works out where the navigation buttons lead. The list and the search
 * decode only the fields they need, at their offsets in the record layout, so a large file is
 * scanned without decoding every record. Rows carry 1-based record numbers for loading the chosen
 * customer.
 */
#include "customers/CustomerLists.h"

#include "core/Cp1252.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace customerlists {

// Previous stays on record 1, and Next wraps from the last record to 1. The fraction buttons need
// at least 4 records. With 10, a quarter is 10 / 4 = 2, three quarters is 6, and half is 4: twice
// the quarter, not 10 / 2.
std::optional<qint64> navTarget(int button, qint64 current, qint64 count) {
    switch (button) {
    case FirstButton:
        return 1;
    case PreviousButton:
        return current >= 2 ? current - 1 : current;
    case NextButton:
        return current >= count ? 1 : current + 1;
    case LastButton:
        return count;
    default:
        break;
    }
    if (button < QuarterButton || button > HalfButton || count < 4) return std::nullopt;
    const qint64 quarter = count / 4;
    return button == QuarterButton ? quarter : button == ThreeQuartersButton ? 3 * quarter : 2 * quarter;
}

namespace {
// A record cut short by the end of the bytes is padded with blanks to the full 328 bytes, so reads
// at fixed offsets stay in range.
QByteArray recordAt(const QByteArray& file, qint64 i) {
    QByteArray rec = file.mid(i * CustomerRecord::kLength, CustomerRecord::kLength);
    if (rec.size() < CustomerRecord::kLength)
        rec.append(QByteArray(CustomerRecord::kLength - rec.size(), ' '));
    return rec;
}
} // namespace

// Cities are kept trimmed and each only once, in the order met, so a blank city gives one empty
// entry. The stable sort on the case-folded list name keeps equal names in file order.
AccountList buildAccountList(const QByteArray& file, qint64 count) {
    // Only the fields the list needs are decoded: the name parts, the type and the city.
    AccountList out;
    QSet<QString> seen;
    struct Keyed {
        QString key; // the name folded to one case, for the sort
        AccountEntry entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(count));
    using C = CustomerRecord;
    // Each member is paired with its place in the layout, so only these six fields are decoded
    // into an otherwise empty record.
    const std::pair<QString C::*, FieldPlace> fields[] = {
        {&C::AcctName, C::place(&C::AcctName)},   {&C::City, C::place(&C::City)},
        {&C::FirstName, C::place(&C::FirstName)}, {&C::MI, C::place(&C::MI)},
        {&C::LastName, C::place(&C::LastName)},   {&C::AcctType, C::place(&C::AcctType)}};
    for (qint64 i = 0; i < count; ++i) {
        const QByteArray rec = recordAt(file, i);
        CustomerRecord r;
        for (const auto& [member, at] : fields)
            r.*member = cp1252::decode(rec.mid(at.offset, at.width));
        const QString city = r.City.trimmed();
        if (!seen.contains(city)) {
            seen.insert(city);
            out.cities << city;
        }
        QString name = r.listName();
        keyed.push_back({name.toCaseFolded(), {std::move(name), i + 1}});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    out.accounts.reserve(count);
    for (Keyed& k : keyed)
        out.accounts.append(std::move(k.entry));
    return out;
}

QString searchField(const CustomerRecord& r, int option) {
    switch (option) {
    case ByBusinessName:
        return r.AcctName;
    case ByAddress1:
        return r.Address1;
    case ByAddress2:
        return r.Address2;
    case ByCity:
        return r.City;
    case ByState:
        return r.State;
    case ByZip:
        return r.Address4;
    case ByTelephone:
        return r.Telephone;
    case ByLastName:
        return r.LastName;
    case ByAccountNumber:
        return r.AcctNo;
    default:
        return {};
    }
}

// The field is upper-cased before contains(), which is case-sensitive, so only upper-case criteria
// can match letters, and empty criteria match every record. An option outside 0 to 8 that is not
// kListAll gives nothing.
QList<FoundRow> search(const QByteArray& file, qint64 count, int option, const QString& criteria) {
    // Offset and width of each option's field in the record: a scan decodes only that field
    // of the records that do not match.
    static constexpr std::array<std::pair<int, int>, ByAccountNumber + 1> kFields{
        {{20, 45}, {65, 35}, {100, 25}, {125, 25}, {170, 2}, {182, 25}, {207, 13}, {289, 25}, {0, 20}}};
    const bool all = option == kListAll;
    if (!all && (option < ByBusinessName || option > ByAccountNumber)) return {};
    QList<FoundRow> out;
    for (qint64 i = 0; i < count; ++i) {
        if (!all) {
            // The offsets follow the record layout. For example, the last name at 289 is the sum
            // of the widths before it: 20+45+35+25+25+20+2+10+25+13+13+30+10+15+1.
            const auto [offset, width] = kFields[option];
            const QString field = cp1252::decode(file.mid(i * CustomerRecord::kLength + offset, width));
            if (!field.trimmed().toUpper().contains(criteria)) continue;
        }
        // Only a matching record is decoded in full, to give its display name and trimmed
        // telephone.
        const CustomerRecord r = CustomerRecord::decode(recordAt(file, i));
        out.append({r.displayName(), r.Telephone.trimmed(), i + 1});
    }
    return out;
}

} // namespace customerlists
