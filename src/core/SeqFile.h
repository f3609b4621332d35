#pragma once

#include "core/Money.h"

#include <QByteArray>
#include <QByteArrayView>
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

// Where a sequential file could not be read as its reader asked: the file ended before an
// item (Missing), or an item held no value of the kind asked for (Unreadable). Items are
// numbered from 1 in reading order (a whole line read counts as one item); lines from 1.
struct SeqFault {
    enum class Kind { Missing, Unreadable };
    Kind kind = Kind::Unreadable;
    qint64 item = 0;
    qint64 line = 0;
    bool operator==(const SeqFault&) const = default;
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
    // The same two reads as the bytes of the file, not decoded: for a caller that only checks
    // an item or keeps a few. The view lasts as long as the reader.
    std::optional<QByteArrayView> itemBytes();
    std::optional<QByteArrayView> lineBytes();

    // Typed reads; a missing or unreadable item gives nothing, and so does a number out of
    // the type's range. Each such item is noted as the reader's fault (the first one counts).
    // A file holding no item at all is empty, not damaged: reads from it note nothing.
    std::optional<QString> text();
    std::optional<qint64> integer();
    std::optional<double> number();
    std::optional<bool> boolean();
    std::optional<QDate> date();
    std::optional<Money> money();

    // The number of the last item (or line) read, 0 before the first read, and the line it
    // began on, so that a caller can say where it stopped.
    qint64 itemNumber() const { return m_items; }
    qint64 lineNumber() const { return m_itemLine; }
    // The caller found the last item read unusable (a value out of its range, say), or
    // expected another item where the file ends.
    void markDamaged();
    void markMissing();
    // The first item that could not be read, if any.
    const std::optional<SeqFault>& fault() const { return m_fault; }

    // For readers of files that a cut would leave looking sound: checks how the item (or line)
    // read last ended. Every line is written with its line end, so a file that stops right
    // after an item, without one, was cut off there; that is noted as the reader's fault. The
    // result is true when the item itself may have lost its end (a quoted text without its
    // closing quote, any other item or a line), so the caller reads it as missing; a quoted
    // text or a #value# that is closed is whole and stays (false).
    bool lastItemCut();

  private:
    void skipLineEnd();

    QByteArray m_bytes;
    qsizetype m_pos = 0;
    qint64 m_items = 0;
    qint64 m_line = 1;     // the line at m_pos
    qint64 m_itemLine = 0; // the line the last item began on
    std::optional<SeqFault> m_fault;
    // How the item read last ended: a comma or line end followed it; the file ended right
    // after it, closed; or the file ended within it.
    enum class ItemEnd { Separator, FileEndWhole, FileEndCut };
    ItemEnd m_lastEnd = ItemEnd::Separator;
};

// Conversions of one item's text, shared by the typed reads.
namespace seqitem {
std::optional<double> toNumber(const QString& item);
std::optional<bool> toBool(const QString& item);
std::optional<QDate> toDate(const QString& item);
} // namespace seqitem
