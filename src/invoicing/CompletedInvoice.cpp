#include "invoicing/CompletedInvoice.h"

#include "core/Cp1252.h"
#include "core/Money.h"
#include "core/SeqFile.h"

namespace completedinvoice {

QString fileName(const QString& number) {
    return kFolder + QLatin1Char('/') + number + QStringLiteral(".txt");
}

QByteArray write(const Invoice& v) {
    SeqWriter w;
    w.line(v.number).line(v.account).line(v.soldTo).line(v.date).line(v.grandTotal);
    for (const QString& s : v.billTo)
        w.write({s});
    for (const QString& s : v.shipTo)
        w.write({s});
    w.line(v.shipVia)
        .line(v.shipDate)
        .line(v.headerNumber)
        .line(v.headerAccount)
        .line(v.reference)
        .line(v.attention);
    // The count comes before the rows because the reader needs it to know how many groups of six
    // plain lines follow.
    w.line(QString::number(v.lines.size()));
    for (const Line& l : v.lines)
        for (const QString& cell : l)
            w.line(cell);
    const auto& t = v.totals;
    w.write({t[0], t[1], t[2], t[3], t[4], t[5], t[6]});
    return w.bytes();
}

namespace {
// Reads plain lines and quoted items, counting lines; stops at the first failure.
class Lines {
  public:
    explicit Lines(const QByteArray& b) : m_r(b) {}
    // Zero while every read has succeeded; otherwise the number of the first line that failed.
    int bad = 0;
    int at = 0; // number of the line last read
    bool plain(QString& out) {
        QByteArrayView bytes;
        if (!plainBytes(bytes)) return false;
        out = cp1252::decode(bytes);
        return true;
    }
    // The same, the line's bytes undecoded (valid as long as the reader).
    bool plainBytes(QByteArrayView& out) {
        // Once a read has failed, later calls return at once without moving `at`, so `bad` and
        // `at` both keep the first failure.
        if (bad) return false;
        // `at` is raised before the end check, so a missing line is counted: a file of four lines
        // fails the fifth read with bad = 5.
        ++at;
        if (m_r.atEnd()) return fail();
        const std::optional<QByteArrayView> l = m_r.lineBytes();
        if (!l) return fail();
        out = *l;
        return true;
    }
    // One line of `n` quoted items.
    bool items(QString* out, int n) {
        if (bad) return false;
        ++at;
        if (m_r.atEnd()) return fail();
        for (int i = 0; i < n; ++i) {
            const std::optional<QByteArrayView> s = m_r.itemBytes();
            if (!s) return fail();
            out[i] = cp1252::decode(*s);
        }
        return true;
    }
    // The same, the items' bytes undecoded.
    bool itemBytes(QByteArrayView* out, int n) {
        if (bad) return false;
        ++at;
        if (m_r.atEnd()) return fail();
        for (int i = 0; i < n; ++i) {
            const std::optional<QByteArrayView> s = m_r.itemBytes();
            if (!s) return fail();
            out[i] = *s;
        }
        return true;
    }

  private:
    bool fail() {
        bad = at;
        return false;
    }
    SeqReader m_r;
};

// The number of invoice lines as its line gives it; -1 when it is no count. Plain digits are
// read from the bytes, anything else as its text reads.
int lineCount(QByteArrayView bytes) {
    // Fast path: nine digits cannot overflow an int, so "12" gives 12 without decoding. Empty
    // bytes, signs, blanks or longer text go through the same trimmed toInt that read() uses, so
    // both readers agree on what a count is.
    if (!bytes.isEmpty() && bytes.size() <= 9) {
        int n = 0;
        for (const char c : bytes) {
            if (c < '0' || c > '9') {
                n = -1;
                break;
            }
            n = n * 10 + (c - '0');
        }
        if (n >= 0) return n;
    }
    bool isNumber = false;
    const int n = cp1252::decode(bytes).trimmed().toInt(&isNumber);
    return isNumber && n >= 0 ? n : -1;
}

bool readHead(Lines& in, Invoice& v) {
    return in.plain(v.number) && in.plain(v.account) && in.plain(v.soldTo) && in.plain(v.date) &&
           in.plain(v.grandTotal);
}
} // namespace

Read read(const QByteArray& bytes) {
    Read r;
    Invoice& v = r.invoice;
    Lines in(bytes);
    bool ok = readHead(in, v);
    for (int i = 0; ok && i < 6; ++i)
        ok = in.items(&v.billTo[i], 1);
    for (int i = 0; ok && i < 6; ++i)
        ok = in.items(&v.shipTo[i], 1);
    ok = ok && in.plain(v.shipVia) && in.plain(v.shipDate) && in.plain(v.headerNumber) &&
         in.plain(v.headerAccount) && in.plain(v.reference) && in.plain(v.attention);
    QString count;
    ok = ok && in.plain(count);
    if (ok) {
        bool isNumber = false;
        const int n = count.trimmed().toInt(&isNumber);
        // A count that is not a non-negative number makes the count line the bad line, and nothing
        // after it is read.
        if (!isNumber || n < 0) {
            r.badLine = in.at;
            return r;
        }
        for (int row = 0; ok && row < n; ++row) {
            Line l;
            for (int c = 0; ok && c < 6; ++c)
                ok = in.plain(l[c]);
            // A row is kept only when all six of its lines were read.
            if (ok) v.lines.append(l);
        }
    }
    ok = ok && in.items(v.totals.data(), 7);
    // Stays 0 when every line was there.
    r.badLine = in.bad;
    if (ok) {
        // The totals are checked only after all seven were read. The first one that Money::parse
        // rejects makes the totals line (in.at) the bad line.
        for (const QString& t : v.totals)
            if (!Money::parse(t)) {
                r.badLine = in.at;
                break;
            }
    }
    return r;
}

Listed ListReader::read(const QByteArray& bytes) {
    // The same walk as read(), line for line, keeping only the bytes of what it checks.
    Listed r;
    Lines in(bytes);
    bool ok = in.plain(r.number) && in.plain(r.account) && in.plain(r.soldTo) && in.plain(r.date) &&
              in.plain(r.grandTotal);
    QByteArrayView skipped;
    // The twelve one-item address lines are checked only for being there; their bytes are not
    // decoded.
    for (int i = 0; ok && i < 12; ++i) // bill-to and ship-to blocks
        ok = in.itemBytes(&skipped, 1);
    for (int i = 0; ok && i < 6; ++i) // ship via .. attention
        ok = in.plainBytes(skipped);
    QByteArrayView count;
    ok = ok && in.plainBytes(count);
    if (ok) {
        const int n = lineCount(count);
        if (n < 0) {
            r.badLine = in.at;
            return r;
        }
        for (int row = 0; ok && row < n; ++row)
            for (int c = 0; ok && c < 6; ++c)
                ok = in.plainBytes(skipped);
    }
    std::array<QByteArrayView, 7> totals;
    ok = ok && in.itemBytes(totals.data(), 7);
    r.badLine = in.bad;
    if (ok) {
        for (const QByteArrayView t : totals)
            if (!isAmount(t)) {
                r.badLine = in.at;
                break;
            }
    }
    return r;
}

bool ListReader::isAmount(QByteArrayView text) {
    // Looked up without a copy of the bytes; kept with one.
    const auto it = m_amounts.constFind(QByteArray::fromRawData(text.data(), text.size()));
    if (it != m_amounts.constEnd()) return *it;
    const bool amount = Money::parse(cp1252::decode(text)).has_value();
    // The key is copied because the view points into this file's bytes, while the cache lives on
    // for the other files of the pass.
    m_amounts.insert(text.toByteArray(), amount);
    return amount;
}

QString dateKey(const QDate& date) {
    if (!date.isValid()) return {};
    // Adding 100 makes the day always three digits (101 to 466), so for four-digit years the keys
    // sort as text in date order: 31 Dec 2017 gives "2017465".
    return QString::number(date.year()) + QString::number(date.dayOfYear() + 100);
}

} // namespace completedinvoice
