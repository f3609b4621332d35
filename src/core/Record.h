#pragma once

#include "core/Money.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <algorithm>
#include <tuple>
#include <type_traits>

class DataStore;

// One fixed-length record: fields back to back, little-endian integers, text in
// Windows-1252 filled with blanks to its width (longer text is cut).
class RecordWriter {
  public:
    explicit RecordWriter(int length) : m_length(length) { m_bytes.reserve(length); }
    RecordWriter& text(const QString& value, int width);
    RecordWriter& i16(qint16 value);
    RecordWriter& i32(qint32 value);
    RecordWriter& money(Money value);
    RecordWriter& date(double oleDate);
    RecordWriter& date(const QDateTime& value);
    RecordWriter& day(const QDate& value); // the day's number; 0 for no date
    // The record, filled with blanks or cut to its length.
    QByteArray bytes() const;

  private:
    int m_length;
    QByteArray m_bytes;
};

class RecordReader {
  public:
    explicit RecordReader(QByteArray bytes) : m_bytes(std::move(bytes)), m_end(m_bytes.size()) {}
    // The record of `length` bytes at `offset` in `bytes` (a whole file, read without a copy).
    RecordReader(QByteArray bytes, qsizetype offset, qsizetype length)
        : m_bytes(std::move(bytes)), m_pos(std::clamp<qsizetype>(offset, 0, m_bytes.size())),
          m_end(std::clamp<qsizetype>(offset + length, m_pos, m_bytes.size())) {}
    // The field at its full width, blanks included.
    QString text(int width);
    QString trimmed(int width);            // text(width) without leading and trailing blanks
    QByteArrayView bytes(qsizetype width); // the field as stored (shorter at the record's end)
    qint16 i16();
    qint32 i32();
    Money money();
    double dateValue();
    QDateTime date();
    QDate day(); // the date alone, without the time of day

  private:
    template <class T> T number();
    QByteArray m_bytes;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
};

// The fields of a record layout. Each names the member it holds and how it is stored;
// `put` writes it, `get` reads it back, `size` is its width in bytes.
namespace recordfield {

// Text `width` bytes wide, read with its filling blanks.
template <class R> struct Text {
    using Record = R;
    QString R::*member;
    int width;
    constexpr int size() const { return width; }
    void put(RecordWriter& out, const R& record) const { out.text(record.*member, width); }
    void get(RecordReader& in, R& record) const { record.*member = in.text(width); }
};

template <class R> struct I16 {
    using Record = R;
    qint16 R::*member;
    constexpr int size() const { return 2; }
    void put(RecordWriter& out, const R& record) const { out.i16(record.*member); }
    void get(RecordReader& in, R& record) const { record.*member = in.i16(); }
};

template <class R> struct I32 {
    using Record = R;
    qint32 R::*member;
    constexpr int size() const { return 4; }
    void put(RecordWriter& out, const R& record) const { out.i32(record.*member); }
    void get(RecordReader& in, R& record) const { record.*member = in.i32(); }
};

template <class R> struct Amount {
    using Record = R;
    Money R::*member;
    constexpr int size() const { return 8; }
    void put(RecordWriter& out, const R& record) const { out.money(record.*member); }
    void get(RecordReader& in, R& record) const { record.*member = in.money(); }
};

// A date as its 8-byte day number, the time of day as its fraction, kept as the number.
template <class R> struct DateValue {
    using Record = R;
    double R::*member;
    constexpr int size() const { return 8; }
    void put(RecordWriter& out, const R& record) const { out.date(record.*member); }
    void get(RecordReader& in, R& record) const { record.*member = in.dateValue(); }
};

// A day as its 8-byte day number; no date is stored as 0 and a number no date has reads as none.
template <class R> struct Day {
    using Record = R;
    QDate R::*member;
    constexpr int size() const { return 8; }
    void put(RecordWriter& out, const R& record) const { out.day(record.*member); }
    void get(RecordReader& in, R& record) const { record.*member = in.day(); }
};

template <class R> constexpr Text<R> text(QString R::*member, int width) {
    return {member, width};
}
template <class R> constexpr I16<R> i16(qint16 R::*member) {
    return {member};
}
template <class R> constexpr I32<R> i32(qint32 R::*member) {
    return {member};
}
template <class R> constexpr Amount<R> money(Money R::*member) {
    return {member};
}
template <class R> constexpr DateValue<R> dateValue(double R::*member) {
    return {member};
}
template <class R> constexpr Day<R> day(QDate R::*member) {
    return {member};
}

} // namespace recordfield

// Where one field lies in its record.
struct FieldPlace {
    int offset = -1; // -1: no field of the layout holds the member
    int width = 0;
};

// A record's layout, written once: its fields in file order, which both the encoding and the
// decoding follow. The record type gives the length (`R::kLength`); bytes past the last field
// are blanks.
template <class R, class... Fields> class RecordLayout {
  public:
    constexpr explicit RecordLayout(Fields... fields) : m_fields(fields...) {}

    // The bytes the fields take.
    constexpr int width() const {
        return std::apply([](const Fields&... f) { return (0 + ... + f.size()); }, m_fields);
    }

    QByteArray encode(const R& record) const {
        RecordWriter out(R::kLength);
        std::apply([&](const Fields&... f) { (f.put(out, record), ...); }, m_fields);
        return out.bytes();
    }

    R decode(RecordReader& in) const {
        R record;
        std::apply([&](const Fields&... f) { (f.get(in, record), ...); }, m_fields);
        return record;
    }

    R decode(const QByteArray& bytes) const {
        RecordReader in(bytes);
        return decode(in);
    }

    // Where the field holding `member` lies, for the few readers that take single fields in place.
    template <class M> constexpr FieldPlace place(M R::*member) const {
        FieldPlace found;
        int offset = 0;
        std::apply(
            [&](const Fields&... f) {
                ((found.offset < 0 && holds(f, member) ? void(found = {offset, f.size()}) : void(),
                  offset += f.size()),
                 ...);
            },
            m_fields);
        return found;
    }

  private:
    template <class F, class M> static constexpr bool holds(const F& field, M R::*member) {
        if constexpr (std::is_same_v<decltype(field.member), M R::*>)
            return field.member == member;
        else
            return false;
    }

    std::tuple<Fields...> m_fields;
};

// The layout of the record type its first field belongs to.
template <class First, class... Rest> constexpr auto recordLayout(First first, Rest... rest) {
    return RecordLayout<typename First::Record, First, Rest...>(first, rest...);
}

// A record file: records numbered from 1, record n at (n - 1) * length.
class RecordFile {
  public:
    RecordFile(const DataStore& store, QString name, int recordLength);
    qint64 count() const;                 // the rounded record count (a missing file is put back first)
    QByteArray read(qint64 number) const; // blanks past the end of the file
    // Writes one record in place, creating the file when missing; a failure leaves the old
    // record (a kill is undone at the next start).
    void write(qint64 number, const QByteArray& record) const;
    QList<QByteArray> readAll() const;
    // Replaces the whole file with these records (temporary file, then rename).
    void rewrite(const QList<QByteArray>& records) const;

  private:
    const DataStore& m_store;
    QString m_name;
    int m_length;
};
