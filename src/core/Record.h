#pragma once

#include "core/Money.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <algorithm>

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
