/*
 * Builds and reads fixed-length binary records and keeps them in a file of such records.
 * RecordWriter appends fields in order: CP1252 text padded to its width, little-endian integers,
 * money as its raw count, and dates as the bits of an OLE date double. bytes() then fits the
 * fields to the record length. RecordReader reads the same fields back in the same order, and
 * RecordFile reads and writes records by number, from 1, through the DataStore.
 */
#include "core/Record.h"

#include "core/Cp1252.h"
#include "core/DataError.h"
#include "core/DataStore.h"
#include "core/Formats.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

RecordWriter& RecordWriter::text(const QString& value, int width) {
    // The text is cut to width bytes, then padded with spaces: "Hi" in width 5 becomes "Hi   ".
    QByteArray b = cp1252::encode(value).left(width);
    b.append(QByteArray(width - b.size(), ' '));
    m_bytes += b;
    return *this;
}

RecordWriter& RecordWriter::i16(qint16 value) {
    char b[2];
    qToLittleEndian(value, b);
    m_bytes.append(b, 2);
    return *this;
}

RecordWriter& RecordWriter::i32(qint32 value) {
    char b[4];
    qToLittleEndian(value, b);
    m_bytes.append(b, 4);
    return *this;
}

RecordWriter& RecordWriter::money(Money value) {
    char b[8];
    qToLittleEndian(value.raw(), b);
    m_bytes.append(b, 8);
    return *this;
}

RecordWriter& RecordWriter::date(double oleDate) {
    quint64 bits;
    // The double's bit pattern is stored unchanged, little-endian.
    std::memcpy(&bits, &oleDate, 8);
    char b[8];
    qToLittleEndian(bits, b);
    m_bytes.append(b, 8);
    return *this;
}

RecordWriter& RecordWriter::date(const QDateTime& value) {
    return date(formats::toOleDate(value));
}

RecordWriter& RecordWriter::day(const QDate& value) {
    // An invalid date is written as 0.0.
    return date(value.isValid() ? formats::toOleDate(value) : 0.0);
}

QByteArray RecordWriter::bytes() const {
    // Content past the record length is dropped, and a shorter record is padded with spaces.
    QByteArray out = m_bytes.left(m_length);
    out.append(QByteArray(m_length - out.size(), ' '));
    return out;
}

QByteArrayView RecordReader::bytes(qsizetype n) {
    const qsizetype from = std::min(m_pos, m_end);
    // The cursor moves on by n even past the end, so every later field also reads short. With the
    // end at 10, position 8 and n 4, two bytes come back and the next field gets none.
    m_pos += n;
    return QByteArrayView(m_bytes).sliced(from, std::min(n, m_end - from));
}

template <class T> T RecordReader::number() {
    const QByteArrayView f = bytes(qsizetype(sizeof(T)));
    if (f.size() == qsizetype(sizeof(T))) return qFromLittleEndian<T>(f.data());
    // A record cut short reads as zeros past its end.
    std::array<char, sizeof(T)> b{};
    // The bytes present are the low ones, so a single byte 0x05 read as a qint16 gives 5.
    std::copy(f.begin(), f.end(), b.begin());
    return qFromLittleEndian<T>(b.data());
}

QString RecordReader::text(int width) {
    const QByteArrayView f = bytes(width);
    if (f.size() == width) return cp1252::decode(f);
    return cp1252::decode(f) + QString(width - f.size(), QLatin1Char(' '));
}

QString RecordReader::trimmed(int width) {
    return cp1252::decodeTrimmed(bytes(width));
}

qint16 RecordReader::i16() {
    return number<qint16>();
}
qint32 RecordReader::i32() {
    return number<qint32>();
}
Money RecordReader::money() {
    return Money::fromRaw(number<qint64>());
}

double RecordReader::dateValue() {
    const quint64 bits = number<quint64>();
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

QDateTime RecordReader::date() {
    return formats::fromOleDate(dateValue());
}

QDate RecordReader::day() {
    return formats::fromOleDay(dateValue());
}

RecordFile::RecordFile(const DataStore& store, QString name, int recordLength)
    : m_store(store), m_name(std::move(name)), m_length(recordLength) {}

qint64 RecordFile::count() const {
    return m_store.FileRecordCount(m_name, m_length);
}

QByteArray RecordFile::read(qint64 number) const {
    m_store.settleFailedChange();
    const QString path = m_store.fullPath(m_name);
    DataStore::checkReadFault(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw DataError(QStringLiteral("Cannot read %1").arg(path), path);
    QByteArray b;
    // Records count from 1, so record 3 of length 100 starts at byte 200; a record past the file's
    // end reads as all spaces.
    if (f.seek((number - 1) * m_length)) b = f.read(m_length);
    b.append(QByteArray(m_length - b.size(), ' '));
    return b;
}

void RecordFile::write(qint64 number, const QByteArray& record) const {
    // Through a change of its own: the file holds the old record or the new one, never a mix.
    DataChange change(m_store, QStringLiteral("a record of %1").arg(m_store.fullPath(m_name)));
    change.writeRecord(m_name, m_length, number, record);
    change.commit();
}

QList<QByteArray> RecordFile::readAll() const {
    QList<QByteArray> out;
    const qint64 n = count();
    if (n == 0) return out;
    const QByteArray all = m_store.read(m_name);
    for (qint64 i = 0; i < n; ++i) {
        // A record cut short at the end of the file is padded with spaces.
        QByteArray rec = all.mid(i * m_length, m_length);
        rec.append(QByteArray(m_length - rec.size(), ' '));
        out.append(rec);
    }
    return out;
}

void RecordFile::rewrite(const QList<QByteArray>& records) const {
    QByteArray all;
    all.reserve(records.size() * m_length);
    for (const QByteArray& r : records) {
        // Each record is cut or padded to the record length, and the whole file is replaced in one
        // write.
        QByteArray rec = r.left(m_length);
        rec.append(QByteArray(m_length - rec.size(), ' '));
        all += rec;
    }
    m_store.write(m_name, all);
}
