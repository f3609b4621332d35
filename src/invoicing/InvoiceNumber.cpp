#include "invoicing/InvoiceNumber.h"

#include "core/DataStore.h"
#include "core/SeqFile.h"
#include "invoicing/CompletedInvoice.h"

#include <cmath>

namespace invoicenumber {

namespace {
qint32 yearNumber(int year, int counter) {
    return qint32(year) * 10000 + counter;
}

// The first item read as a 32-bit whole number (halves to the even one); nothing when it is
// no number, out of range or below 0 (no invoice number is), or when the file was cut within
// it (no line end after it: "20250001" cut in half reads 20250).
std::optional<qint32> firstNumber(SeqReader& r) {
    const std::optional<QString> item = r.item();
    if (!item) return std::nullopt;
    const std::optional<double> v = seqitem::toNumber(*item);
    if (r.lastItemCut() || !v || !std::isfinite(*v)) return std::nullopt;
    const double whole = std::nearbyint(*v); // the default rounding mode: halves to even
    if (whole < 0.0 || whole > 2147483647.0) return std::nullopt;
    return qint32(whole);
}
std::optional<qint32> firstNumber(const QByteArray& bytes) {
    SeqReader r(bytes);
    return firstNumber(r);
}
} // namespace

qint32 next(const std::optional<QByteArray>& file, int year) {
    qint32 counter = 0;
    if (file) {
        counter = firstNumber(*file).value_or(0);
        if (counter == 0) counter = yearNumber(year, 0);
    } else {
        counter = yearNumber(year, 1);
    }
    const QString yearText = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    if (QString::number(counter).left(4) < yearText) counter = yearNumber(year, 1);
    return counter;
}

QByteArray encode(qint32 number) {
    return SeqWriter().write({qint64(number)}).bytes();
}

void save(const DataStore& store, qint32 number) {
    store.DeleteDataFile(kFile);
    store.write(kFile, encode(number));
}

qint32 load(const DataStore& store, int year) {
    std::optional<QByteArray> bytes;
    if (store.DataFileExists(kFile)) {
        bytes = store.read(kFile);
        // A counter that is no number starts the year's numbers again; the user is told.
        SeqReader r(*bytes);
        if (!firstNumber(r)) r.markDamaged();
        store.reportDamaged(kFile, r.fault());
    }
    const qint32 number = next(bytes, year);
    save(store, number);
    return number;
}

std::optional<qint32> typed(const QString& text) {
    if (text.isEmpty() || text.size() > 10 || text.startsWith(QLatin1Char('0'))) return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const qint64 v = text.toLongLong();
    if (v > kLargest) return std::nullopt;
    return qint32(v);
}

QString completedFile(const QString& number) {
    return completedinvoice::fileName(number);
}

} // namespace invoicenumber
