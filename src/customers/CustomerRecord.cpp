/*
 * Maps CustomerRecord to and from its 328-byte form through one layout table, and builds the names
 * shown for a customer. The layout lists the fields in file order with their widths. The static
 * assert stops the build unless those widths still add up to the record length.
 */
#include "customers/CustomerRecord.h"

#include "core/Formats.h"
#include "core/Record.h"

namespace {
using C = CustomerRecord;
namespace f = recordfield;
constexpr auto kLayout = recordLayout(
    f::text(&C::AcctNo, 20), f::text(&C::AcctName, 45), f::text(&C::Address1, 35), f::text(&C::Address2, 25),
    f::text(&C::City, 25), f::text(&C::ServiceCity, 20), f::text(&C::State, 2), f::text(&C::Zip, 10),
    f::text(&C::Address4, 25), f::text(&C::Telephone, 13), f::text(&C::Cell, 13), f::text(&C::Email, 30),
    f::text(&C::Title, 10), f::text(&C::FirstName, 15), f::text(&C::MI, 1), f::text(&C::LastName, 25),
    f::text(&C::AcctType, 10), f::i16(&C::Spare1), f::i16(&C::Assignment));
static_assert(kLayout.width() == C::kLength);
} // namespace

QByteArray CustomerRecord::encode() const {
    return kLayout.encode(*this);
}

CustomerRecord CustomerRecord::decode(const QByteArray& bytes) {
    return kLayout.decode(bytes);
}

FieldPlace CustomerRecord::place(QString CustomerRecord::*member) {
    return kLayout.place(member);
}

QString CustomerRecord::fullName() const {
    return BuildFullName(Title, FirstName, MI, LastName);
}

// "Smith", "John" and "Q" give "Smith, John Q". Without an initial the result is "Smith, John "
// with a trailing blank, so an individual's entry always has the comma, the space and the
// initial's slot.
QString CustomerRecord::listName() const {
    if (isBusiness()) return AcctName.trimmed();
    return LastName.trimmed() + QStringLiteral(", ") + FirstName.trimmed() + QLatin1Char(' ') +
           MI.left(1).leftJustified(1, QLatin1Char(' '));
}
