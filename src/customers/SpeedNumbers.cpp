/*
 * Reads and writes the speed-dial file as Windows-1252 text made of name and number line pairs.
 * decode splits the text on LF, strips a CR left at a line end, and fills the slots from 0 in file
 * order. encode writes each named slot as two CR LF lines. read and write wrap these two around
 * the data store.
 */
#include "customers/SpeedNumbers.h"

#include "core/Cp1252.h"
#include "core/DataStore.h"

#include <QStringList>

SpeedNumbers SpeedNumbers::decode(const QByteArray& bytes) {
    SpeedNumbers s;
    QString text = cp1252::decode(bytes);
    // One trailing line end is dropped so the file's final CR LF does not read as an empty last
    // line; an empty file leaves every slot empty.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty()) return s;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int k = 0; k < kSlots && 2 * k < lines.size(); ++k) {
        auto line = [&](int i) {
            QString l = i < lines.size() ? lines[i] : QString();
            if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
            return l;
        };
        s.SpeedName[k] = line(2 * k);
        s.SpeedNumber[k] = line(2 * k + 1);
    }
    return s;
}

QByteArray SpeedNumbers::encode() const {
    QString text;
    for (int k = 0; k < kSlots; ++k) {
        // A slot with no name is left out with its number, so named slots after a gap move up on
        // the next read.
        if (SpeedName[k].isEmpty()) continue;
        text += SpeedName[k] + QStringLiteral("\r\n") + SpeedNumber[k] + QStringLiteral("\r\n");
    }
    return cp1252::encode(text);
}

SpeedNumbers SpeedNumbers::read(const DataStore& store) {
    if (!store.DataFileExists(kFile)) return {};
    return decode(store.read(kFile));
}

void SpeedNumbers::write(const DataStore& store) const {
    store.KillIfExists(kFile);
    store.write(kFile, encode());
}

QString WithoutLineBreaks(QString text) {
    // CR LF is replaced first so a Windows line break gives one blank, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}
