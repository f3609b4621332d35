/*
 * Checks an account number before it is used in file and folder names. isStorable limits the
 * trimmed text's length and characters, and isSafe adds its own checks on top of it.
 */
#include "customers/AccountNumber.h"

#include "core/Cp1252.h"

namespace accountnumber {

bool isStorable(const QString& number) {
    const QString t = number.trimmed();
    return t.size() <= kMaxLength && cp1252::canEncode(t);
}

bool isSafe(const QString& number) {
    if (!isStorable(number)) return false;
    const QString t = number.trimmed();
    // "a..b" and "." are refused, while "A.1" passes.
    if (t.isEmpty() || t == QLatin1String(".") || t.contains(QStringLiteral(".."))) return false;
    for (QChar c : t) {
        if (c.unicode() < 32 || c.unicode() == 127) return false;
        if (QStringLiteral("/\\:*?\"<>|").contains(c)) return false;
    }
    return true;
}

} // namespace accountnumber
