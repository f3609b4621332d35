#include "core/Cp1252.h"

#include <array>
#include <cstring>

namespace {
// 0x80..0x9F; 0 marks the five unassigned codes, which map to themselves.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

namespace cp1252 {

QByteArray encode(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char* to = out.data();
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *to++ = char(u);
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i) {
            if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i)) {
                b = char(0x80 + i);
                break;
            }
        }
        *to++ = b;
    }
    return out;
}

QString decode(QByteArrayView bytes) {
    // Record files are decoded field by field, tens of thousands of records at a time. A long
    // text without a byte from 0x80 to 0x9F reads as Latin-1, the library's fast path; the rest
    // is written straight into its string through the table.
    if (bytes.size() > 32) {
        unsigned char high = 0;
        for (char c : bytes)
            high |= static_cast<unsigned char>(static_cast<unsigned char>(c) - 0x80) < 0x20;
        if (!high) return QString::fromLatin1(bytes);
    }
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *to++ = QChar(b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

QString decodeTrimmed(QByteArrayView bytes) {
    // Only blanks are the fill of a field: a tab, a line end or a no-break space is text.
    // Fields are mostly padding: eight blanks at a time first.
    while (bytes.size() >= 8 && std::memcmp(bytes.data() + bytes.size() - 8, "        ", 8) == 0)
        bytes.chop(8);
    while (!bytes.isEmpty() && bytes.back() == ' ')
        bytes.chop(1);
    while (!bytes.isEmpty() && bytes.front() == ' ')
        bytes = bytes.sliced(1);
    return decode(bytes);
}

} // namespace cp1252

namespace cp1252 {
bool canEncode(const QString& text) {
    const QByteArray bytes = encode(text);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (bytes[i] == '?' && text[i] != QLatin1Char('?')) return false;
    return true;
}
} // namespace cp1252
