#pragma once

#include "core/Money.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <initializer_list>
#include <optional>
#include <variant>

// Sequential data files: lines of comma-separated items or plain lines, CRLF line ends,
// Windows-1252 text.
//
// Item forms on write: text in double quotes (an inner quote is not escaped), numbers in
// the shortest plain notation with a point, #TRUE#/#FALSE#, #yyyy-mm-dd#.
class SeqItem {
  public:
    using Value = std::variant<QString, qint64, double, bool, QDate, QDateTime, Money>;
    SeqItem(const QString& s) : m_v(s) {}
    SeqItem(const char* s) : m_v(QString::fromUtf8(s)) {}
    SeqItem(int v) : m_v(qint64(v)) {}
    SeqItem(qint64 v) : m_v(v) {}
    SeqItem(double v) : m_v(v) {}
    SeqItem(bool v) : m_v(v) {}
    SeqItem(const QDate& d) : m_v(d) {}
    SeqItem(const QDateTime& d) : m_v(d) {}
    SeqItem(Money m) : m_v(m) {}
    QString text() const;

  private:
    Value m_v;
};

class SeqWriter {
  public:
    // One write statement: the items separated by commas, then the line end.
    SeqWriter& write(std::initializer_list<SeqItem> items);
    // One print statement: the text unchanged, then the line end.
    SeqWriter& line(const QString& text);
    const QByteArray& bytes() const { return m_bytes; }

  private:
    QByteArray m_bytes;
};

class SeqReader {
  public:
    explicit SeqReader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    // True when nothing but an empty end remains (a final line end counts as the end).
    bool atEnd() const;

    // The next item as text: quoted text without its quotes, or unquoted text up to the
    // next comma or line end without trailing blanks. A read past the end gives nothing.
    std::optional<QString> item();
    // The rest of the current line, unchanged.
    std::optional<QString> line();

    // Typed reads; a missing or unreadable item gives nothing, and so does a number out of
    // the type's range.
    std::optional<QString> text() { return item(); }
    std::optional<qint64> integer();
    std::optional<double> number();
    std::optional<bool> boolean();
    std::optional<QDate> date();
    std::optional<Money> money();

  private:
    QByteArray m_bytes;
    qsizetype m_pos = 0;
};

// Conversions of one item's text, shared by the typed reads.
namespace seqitem {
std::optional<double> toNumber(const QString& item);
std::optional<bool> toBool(const QString& item);
std::optional<QDate> toDate(const QString& item);
} // namespace seqitem
