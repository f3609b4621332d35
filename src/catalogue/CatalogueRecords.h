#pragma once

#include "core/Money.h"
#include "core/Record.h"
#include "core/SeqFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class DataStore;

// One catalogue service of "/Services.txt".
struct ServiceRecord {
    static constexpr int kLength = 72;
    static inline const QString kFile = QStringLiteral("/Services.txt");

    QString Description;  // 60
    QString Charge;       // 10, the charge as currency text
    qint16 TimeSlots = 0; // quarter hours, 0 to 32

    QByteArray encode() const;
    // Text fields come back without their surrounding blanks.
    static ServiceRecord decode(const QByteArray& bytes);
    // A slot count outside 0 to 32 (a damaged record) reads as 0; true when it did.
    bool mendDamaged();
    bool operator==(const ServiceRecord&) const = default;
};

// One sales item kept in stock, of "/VNInventoriedItems.txt".
struct InventoriedItemRecord {
    static constexpr int kLength = 104;
    static inline const QString kFile = QStringLiteral("/VNInventoriedItems.txt");

    QString Description; // 50
    QString Category;    // 20
    Money UnitCost;
    Money Price;
    qint16 OnHand = 0;
    Money DiscountPrice;
    qint32 DiscountQty = 0; // 0: no volume price
    qint16 ReorderAmount = 0;
    qint16 ReorderAt = 0;

    QByteArray encode() const;
    static InventoriedItemRecord decode(const QByteArray& bytes);
    // Where a number field lies in the record, for a write of that field alone.
    static FieldPlace place(qint16 InventoriedItemRecord::*member);
    bool operator==(const InventoriedItemRecord&) const = default;
};

// One sales item not kept in stock, of "/CustomItems.txt".
struct CustomItemRecord {
    static constexpr int kLength = 70;
    static inline const QString kFile = QStringLiteral("/CustomItems.txt");

    QString Description; // 50
    Money Price;
    Money DiscountPrice;
    qint32 DiscountQty = 0;

    QByteArray encode() const;
    static CustomItemRecord decode(const QByteArray& bytes);
    bool operator==(const CustomItemRecord&) const = default;
};

namespace catalogfiles {

// The records of a record file in record order; none when the file is absent (a missing or
// empty file whose backup copy holds records is put back from it first). The count is
// the file's length over the record length rounded half to even; a short last record reads
// as blanks and zeros.
QList<QByteArray> readRecordBytes(const DataStore& store, const QString& name, int length);

// Saves a whole record file: its backup copy goes, and the file then holds the records, or
// is absent when there are none or the first one has no description.
void writeRecordBytes(const DataStore& store, const QString& name, int length,
                      const QList<QByteArray>& records, bool firstHasDescription);

// Tells the first damaged record of a file (numbered from 1) to the store.
void reportDamagedRecord(const DataStore& store, const QString& name, qint64 number);

// A record with a value it cannot hold reads with that value's default, and the first such
// record is told.
template <class R> QList<R> read(const DataStore& store) {
    QList<R> out;
    const QList<QByteArray> bytes = readRecordBytes(store, R::kFile, R::kLength);
    out.reserve(bytes.size());
    qint64 damaged = 0;
    for (const QByteArray& b : bytes) {
        R r = R::decode(b);
        if constexpr (requires { r.mendDamaged(); })
            if (r.mendDamaged() && damaged == 0) damaged = out.size() + 1;
        out.append(std::move(r));
    }
    if (damaged > 0) reportDamagedRecord(store, R::kFile, damaged);
    return out;
}

template <class R> void write(const DataStore& store, const QList<R>& records) {
    QList<QByteArray> bytes;
    bytes.reserve(records.size());
    for (const R& r : records)
        bytes.append(r.encode());
    writeRecordBytes(store, R::kFile, R::kLength, bytes,
                     !records.isEmpty() && !records.first().Description.isEmpty());
}

} // namespace catalogfiles

// The three labor categories of "/Labor.txt": a heading and an hourly rate text each.
struct LaborRate {
    QString heading;
    QString rate;
    bool operator==(const LaborRate&) const = default;
};
using LaborRates = std::array<LaborRate, 3>;

namespace laborfile {

inline const QString kFile = QStringLiteral("/Labor.txt");
inline const QString kGeneralLabor = QStringLiteral("General Labor");

// What the page shows without a labor file: "General Labor" first, no other heading, zero rates.
LaborRates defaults();
// Three lines of two quoted items.
QByteArray encode(const LaborRates& rates);
// Items missing from a short file read as an empty heading with a zero rate; `fault`, when
// given, receives the first one.
LaborRates decode(const QByteArray& bytes, std::optional<SeqFault>* fault = nullptr);

// Saves the file whole; its backup copy goes.
void save(const DataStore& store, const LaborRates& rates);

// The rate the invoice offers for a category: only for a heading with a readable rate.
std::optional<Money> offeredRate(const LaborRate& rate);

} // namespace laborfile
