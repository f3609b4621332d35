#include "core/SeqFile.h"

#include "core/Cp1252.h"
#include "core/Formats.h"

#include <cmath>

namespace {
const QByteArray kCrLf("\r\n");
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}
} // namespace

QString SeqItem::text() const {
    struct Visitor {
        QString operator()(const QString& s) const { return QLatin1Char('"') + s + QLatin1Char('"'); }
        QString operator()(qint64 v) const { return QString::number(v); }
        QString operator()(double v) const { return formats::plainNumber(v); }
        QString operator()(bool b) const { return b ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"); }
        QString operator()(const QDate& d) const {
            return QLatin1Char('#') + d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('#');
        }
        QString operator()(const QDateTime& d) const {
            QString s = d.date().toString(QStringLiteral("yyyy-MM-dd"));
            if (d.time() != QTime(0, 0))
                s += QLatin1Char(' ') + d.time().toString(QStringLiteral("HH:mm:ss"));
            return QLatin1Char('#') + s + QLatin1Char('#');
        }
        QString operator()(Money m) const { return m.toPlainText(); }
    };
    return std::visit(Visitor{}, m_v);
}

SeqWriter& SeqWriter::write(std::initializer_list<SeqItem> items) {
    QString out;
    bool first = true;
    for (const SeqItem& item : items) {
        if (!first) out += QLatin1Char(',');
        out += item.text();
        first = false;
    }
    m_bytes += cp1252::encode(out) + kCrLf;
    return *this;
}

SeqWriter& SeqWriter::line(const QString& text) {
    m_bytes += cp1252::encode(text) + kCrLf;
    return *this;
}

bool SeqReader::atEnd() const {
    // A last line end (or a stray end-of-file mark) leaves nothing to read.
    const char* const data = m_bytes.constData();
    qsizetype p = m_pos;
    while (p < m_bytes.size() && (isLineEnd(data[p]) || data[p] == '\x1a'))
        ++p;
    return p >= m_bytes.size();
}

void SeqReader::skipLineEnd() {
    // Read through constData: the bytes are shared with the caller's copy, not detached.
    const char* const data = m_bytes.constData();
    const qsizetype n = m_bytes.size();
    if (m_pos < n && data[m_pos] == '\r') {
        ++m_pos;
        if (m_pos < n && data[m_pos] == '\n') ++m_pos;
        ++m_line;
    } else if (m_pos < n && data[m_pos] == '\n') {
        ++m_pos;
        ++m_line;
    }
}

std::optional<QString> SeqReader::item() {
    const auto bytes = itemBytes();
    if (!bytes) return std::nullopt;
    return cp1252::decode(*bytes);
}

std::optional<QByteArrayView> SeqReader::itemBytes() {
    if (atEnd()) return std::nullopt;
    const char* const data = m_bytes.constData();
    const qsizetype n = m_bytes.size();
    ++m_items;
    m_itemLine = m_line;
    // Skip leading blanks and, at a line start, the previous line's end.
    while (m_pos < n && (data[m_pos] == ' ' || data[m_pos] == '\t'))
        ++m_pos;
    QByteArrayView value;
    bool closed = false; // a quoted text with its closing quote, or a #value#
    if (m_pos < n && data[m_pos] == '"') {
        // Up to the closing quote (or the end), counting the line ends within: CR LF counts
        // as one, as does a lone CR or LF.
        const qsizetype begin = m_pos + 1;
        qsizetype end = begin;
        for (; end < n && data[end] != '"'; ++end)
            if (data[end] == '\n' || (data[end] == '\r' && (end + 1 >= n || data[end + 1] != '\n'))) ++m_line;
        value = QByteArrayView(data + begin, end - begin);
        closed = end < n;
        m_pos = end < n ? end + 1 : n;
        // Anything up to the next comma or line end is skipped.
        while (m_pos < n && data[m_pos] != ',' && !isLineEnd(data[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < n && data[m_pos] != ',' && !isLineEnd(data[m_pos]))
            ++m_pos;
        value = QByteArrayView(data + start, m_pos - start);
        while (value.endsWith(' ') || value.endsWith('\t'))
            value.chop(1);
        closed = value.size() >= 2 && value.startsWith('#') && value.endsWith('#');
    }
    // Consume the separator behind the item.
    if (m_pos >= n)
        m_lastEnd = closed ? ItemEnd::FileEndWhole : ItemEnd::FileEndCut;
    else
        m_lastEnd = ItemEnd::Separator;
    if (m_pos < n && data[m_pos] == ',')
        ++m_pos;
    else
        skipLineEnd();
    return value;
}

std::optional<QString> SeqReader::line() {
    const auto bytes = lineBytes();
    if (!bytes) return std::nullopt;
    return cp1252::decode(*bytes);
}

std::optional<QByteArrayView> SeqReader::lineBytes() {
    if (m_pos >= m_bytes.size()) return std::nullopt;
    const char* const data = m_bytes.constData();
    const qsizetype n = m_bytes.size();
    const qsizetype start = m_pos;
    ++m_items;
    m_itemLine = m_line;
    while (m_pos < n && !isLineEnd(data[m_pos]))
        ++m_pos;
    const QByteArrayView value(data + start, m_pos - start);
    m_lastEnd = m_pos < n ? ItemEnd::Separator : ItemEnd::FileEndCut;
    skipLineEnd();
    return value;
}

namespace {
char16_t unit(QChar c) {
    return c.unicode();
}
char16_t unit(char c) {
    return static_cast<unsigned char>(c);
}

// A plain whole number: up to 15 digits, perhaps after a minus, nothing else. Such a number
// is exact in a double and reads as the C locale reads it, without the locale's parser.
template <class View> std::optional<double> plainWholeNumber(View t) {
    if (t.isEmpty()) return std::nullopt;
    const qsizetype first = unit(t[0]) == u'-' ? 1 : 0;
    const qsizetype digits = t.size() - first;
    if (digits <= 0 || digits > 15) return std::nullopt;
    qint64 v = 0;
    for (qsizetype i = first; i < t.size(); ++i) {
        const char16_t c = unit(t[i]);
        if (c < u'0' || c > u'9') return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    return first ? -double(v) : double(v);
}

// The stored form "yyyy-mm-dd" (the first ten characters) read digit by digit; nothing when
// they are not in that form or name no date.
template <class View> std::optional<QDate> storedDate(View t) {
    if (t.size() < 10 || unit(t[4]) != u'-' || unit(t[7]) != u'-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    for (qsizetype i = 0; i < 10; ++i) {
        if (i == 4 || i == 7) continue;
        const char16_t c = unit(t[i]);
        if (c < u'0' || c > u'9') return std::nullopt;
        int& part = parts[i < 4 ? 0 : i < 7 ? 1 : 2];
        part = part * 10 + (c - u'0');
    }
    const QDate d(parts[0], parts[1], parts[2]);
    if (!d.isValid()) return std::nullopt;
    return d;
}
} // namespace

namespace seqitem {

std::optional<double> toNumber(const QString& item) {
    const QString t = item.trimmed();
    if (t.isEmpty()) return 0.0; // an empty numeric item reads as zero
    if (const auto n = plainWholeNumber(QStringView(t))) return n;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<bool> toBool(const QString& item) {
    const QString t = item.trimmed();
    if (t.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0) return false;
    if (auto n = toNumber(t)) return *n != 0;
    return std::nullopt;
}

std::optional<QDate> toDate(const QString& item) {
    QString t = item.trimmed();
    if (t.startsWith(QLatin1Char('#')) && t.endsWith(QLatin1Char('#')) && t.size() >= 2)
        t = t.mid(1, t.size() - 2);
    if (const auto d = storedDate(QStringView(t))) return d;
    const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (d.isValid()) return d;
    const QDate local = formats::parseShortDate(t);
    if (local.isValid()) return local;
    return std::nullopt;
}

} // namespace seqitem

void SeqReader::markMissing() {
    // Nothing read at all: the file is empty, which is no damage.
    if (!m_fault && m_items > 0) m_fault = SeqFault{SeqFault::Kind::Missing, m_items + 1, m_line};
}

bool SeqReader::lastItemCut() {
    if (m_lastEnd == ItemEnd::Separator) return false;
    if (m_lastEnd == ItemEnd::FileEndWhole) {
        markMissing(); // the line end, and whatever followed it
        return false;
    }
    markDamaged();
    return true;
}

void SeqReader::markDamaged() {
    if (!m_fault && m_items > 0) m_fault = SeqFault{SeqFault::Kind::Unreadable, m_items, m_itemLine};
}

std::optional<QString> SeqReader::text() {
    auto s = item();
    if (!s) markMissing();
    return s;
}

namespace {
template <class T> std::optional<T> orDamaged(SeqReader& r, std::optional<T> value) {
    if (!value) r.markDamaged();
    return value;
}
} // namespace

std::optional<qint64> SeqReader::integer() {
    // A plain whole number is read from the file's bytes; anything else through its text.
    const auto bytes = itemBytes();
    if (!bytes) {
        markMissing();
        return std::nullopt;
    }
    if (const auto n = plainWholeNumber(*bytes)) return qint64(*n);
    const auto n = seqitem::toNumber(cp1252::decode(*bytes));
    // A number no 64-bit integer holds is a damaged item, read as none.
    if (!n || !std::isfinite(*n)) return orDamaged<qint64>(*this, std::nullopt);
    const double rounded = std::nearbyint(*n);
    if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0)
        return orDamaged<qint64>(*this, std::nullopt);
    return qint64(rounded);
}

std::optional<double> SeqReader::number() {
    auto s = text();
    if (!s) return std::nullopt;
    return orDamaged(*this, seqitem::toNumber(*s));
}

std::optional<bool> SeqReader::boolean() {
    auto s = text();
    if (!s) return std::nullopt;
    return orDamaged(*this, seqitem::toBool(*s));
}

std::optional<QDate> SeqReader::date() {
    // The stored form "#yyyy-mm-dd#" is read from the file's bytes; anything else through its text.
    const auto bytes = itemBytes();
    if (!bytes) {
        markMissing();
        return std::nullopt;
    }
    if (bytes->size() == 12 && bytes->front() == '#' && bytes->back() == '#')
        if (const auto d = storedDate(bytes->sliced(1, 10))) return d;
    return orDamaged(*this, seqitem::toDate(cp1252::decode(*bytes)));
}

std::optional<Money> SeqReader::money() {
    auto s = text();
    if (!s) return std::nullopt;
    if (s->trimmed().isEmpty()) return Money();
    return orDamaged(*this, Money::parse(*s));
}
