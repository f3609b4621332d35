/*
 * Gives the contract and cycle records their fixed-width byte layouts and their reset values. Each
 * layout lists the fields in stored order with their widths, and encode and decode both go through
 * it. The static_asserts stop the build when the widths no longer add up to the record length.
 */
#include "customers/ContractCycle.h"

#include "core/Formats.h"
#include "core/Record.h"

namespace {
namespace f = recordfield;

using K = ContractInfoRecord;
constexpr auto kContractLayout = recordLayout(
    f::text(&K::Field1, 35), f::text(&K::Field2, 15), f::money(&K::Field3), f::text(&K::Field4, 9),
    f::text(&K::Field5, 40), f::dateValue(&K::Field6), f::dateValue(&K::Field7), f::i16(&K::Field8),
    f::i16(&K::Field9), f::i16(&K::Field10), f::text(&K::Field11, 20), f::text(&K::Field12, 20),
    f::text(&K::Field13, 30), f::text(&K::Field14, 35), f::text(&K::Field15, 25), f::text(&K::Field16, 20),
    f::text(&K::Field17, 2), f::text(&K::Field18, 10), f::text(&K::Field19, 13), f::text(&K::Field20, 30),
    f::i16(&K::Field21), f::text(&K::Field22, 50));
static_assert(kContractLayout.width() == K::kLength);

using Y = CycleInfoRecord;
constexpr auto kCycleLayout = recordLayout(f::text(&Y::Field1, 35), f::money(&Y::Field2), f::i16(&Y::Field3),
                                           f::text(&Y::Field4, 20), f::i16(&Y::Field5), f::i16(&Y::Field6));
static_assert(kCycleLayout.width() == Y::kLength);
} // namespace

QByteArray ContractInfoRecord::encode() const {
    return kContractLayout.encode(*this);
}

ContractInfoRecord ContractInfoRecord::decode(const QByteArray& bytes) {
    return kContractLayout.decode(bytes);
}

void ContractInfoRecord::reset(const QDate& today) {
    // The whole record is replaced by a default one, so Field14 must be copied out first and put
    // back after.
    const QString field14 = Field14;
    *this = ContractInfoRecord();
    Field14 = field14;
    Field1 = QStringLiteral("None Selected");
    Field2 = QStringLiteral("None");
    Field4 = formats::dayName(today);
    Field5 = QStringLiteral("None Selected");
    Field6 = formats::toOleDate(today);
    // Both date fields start on today's date, as converted by formats::toOleDate.
    Field7 = Field6;
    Field9 = -1;
    Field11 = QStringLiteral("None");
}

QByteArray CycleInfoRecord::encode() const {
    return kCycleLayout.encode(*this);
}

CycleInfoRecord CycleInfoRecord::decode(const QByteArray& bytes) {
    return kCycleLayout.decode(bytes);
}

void CycleInfoRecord::reset() {
    *this = CycleInfoRecord();
    Field1 = QStringLiteral("None");
    // Field6 starts at -1 rather than 0, as Field9 does in the contract record.
    Field6 = -1;
}
