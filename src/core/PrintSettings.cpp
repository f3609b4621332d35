/*
 * Reads and writes four print settings files through the sequential item reader and writer. Each
 * read gives nothing when its file is missing, and the decoders keep a field's default when its
 * item cannot be read or is out of range. Only the print colours and the logo path delete the
 * backup copy before writing.
 */
#include "core/PrintSettings.h"

#include "core/DataStore.h"
#include "core/SeqFile.h"

#include <cmath>

qint32 toColorValue(const QColor& c) {
    // Red goes in the low byte: red 255, green 128, blue 0 gives 0x0080FF.
    return qint32(c.red() | (c.green() << 8) | (c.blue() << 16));
}

QColor fromColorValue(qint32 v) {
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

QByteArray PrintColors::encode() const {
    SeqWriter w;
    w.write({qint64(Border)}).write({qint64(Text)}).write({Font}).write({Color}).write({Copies});
    return w.bytes();
}

PrintColors PrintColors::decode(const QByteArray& bytes, std::optional<SeqFault>* fault) {
    PrintColors p;
    SeqReader r(bytes);
    for (qint32* colour : {&p.Border, &p.Text}) {
        const auto n = r.number();
        // Numbers are rounded half away from zero; one outside the 32-bit range keeps the default
        // and is passed to markDamaged.
        if (n && *n >= -2147483648.0 && *n <= 2147483647.0)
            *colour = qint32(std::llround(*n));
        else if (n)
            r.markDamaged();
    }
    p.Font = r.text().value_or(p.Font);
    if (const auto b = r.boolean()) p.Color = *b;
    // This window lets rounding land in 0 to 255: -0.4 reads as 0 and 255.4 as 255.
    if (const auto n = r.number(); n && *n >= -0.5 && *n < 255.5)
        p.Copies = int(std::llround(*n));
    else if (n)
        r.markDamaged();
    if (fault) *fault = r.fault();
    return p;
}

std::optional<PrintColors> PrintColors::read(const DataStore& store) {
    if (!store.DataFileExists(kFile)) return std::nullopt;
    std::optional<SeqFault> fault;
    PrintColors p = decode(store.read(kFile), &fault);
    store.reportDamaged(kFile, fault);
    return p;
}

void PrintColors::write(const DataStore& store) const {
    store.KillIfExists(DataStore::backupName(kFile));
    store.write(kFile, encode());
}

std::optional<int> parseCopies(const QString& text) {
    bool ok = false;
    // Surrounding spaces are allowed, but a decimal such as "3.0" is rejected.
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 255) return std::nullopt;
    return n;
}

namespace companylogo {

std::optional<QString> read(const DataStore& store) {
    if (!store.DataFileExists(kFile)) return std::nullopt;
    SeqReader r(store.read(kFile));
    // An unreadable first item gives an empty path rather than nothing, and, unlike the other
    // readers, no fault goes to the store.
    return r.text().value_or(QString());
}

void write(const DataStore& store, const QString& path) {
    store.KillIfExists(DataStore::backupName(kFile));
    store.write(kFile, SeqWriter().write({path}).bytes());
}

} // namespace companylogo

QByteArray LogoSize::encode() const {
    // Single-precision values, written in their shortest form.
    return SeqWriter().write({double(float(Width)), double(float(Height))}).bytes();
}

LogoSize LogoSize::decode(const QByteArray& bytes, std::optional<SeqFault>* fault) {
    LogoSize s;
    SeqReader r(bytes);
    for (double* v : {&s.Width, &s.Height}) {
        const auto n = r.number();
        // A width or height from 0 to under 1e7 is kept, rounded through float to the single
        // precision that encode writes; a number outside that range is passed to markDamaged.
        if (n && *n >= 0 && *n < 1e7)
            *v = double(float(*n));
        else if (n)
            r.markDamaged();
    }
    if (fault) *fault = r.fault();
    return s;
}

std::optional<LogoSize> LogoSize::read(const DataStore& store) {
    if (!store.DataFileExists(kFile)) return std::nullopt;
    std::optional<SeqFault> fault;
    LogoSize s = decode(store.read(kFile), &fault);
    store.reportDamaged(kFile, fault);
    return s;
}

void LogoSize::write(const DataStore& store) const {
    store.write(kFile, encode());
}

double LogoSize::stepDown(double v) {
    // These steps are not clamped: 400 steps down to 350, which is below the 360 that wraps.
    return v <= 360 ? 1800 : v - 50;
}

double LogoSize::stepUp(double v) {
    return v < 1800 ? v + 50 : 360;
}

namespace returnparts {

QByteArray encode(const QString& text) {
    return SeqWriter().write({text}).bytes();
}

QString decode(const QByteArray& bytes) {
    SeqReader r(bytes);
    QString text;
    while (!r.atEnd()) {
        // An unreadable item adds only a line break.
        const QString item = r.text().value_or(QString());
        text += item;
        // The saved text usually ends with its own line break: add none then, so that
        // saving and reloading leaves the text as it was.
        if (!item.endsWith(QLatin1String("\r\n"))) text += QLatin1String("\r\n");
    }
    return text;
}

std::optional<QString> read(const DataStore& store) {
    if (!store.DataFileExists(kFile)) return std::nullopt;
    return decode(store.read(kFile));
}

void write(const DataStore& store, const QString& text) {
    store.write(kFile, encode(text));
}

} // namespace returnparts
