#include "customers/AccountNumber.h"

namespace accountnumber {

bool isSafe(const QString& number) {
    const QString t = number.trimmed();
    if (t.isEmpty() || t == QLatin1String(".") || t.contains(QStringLiteral(".."))) return false;
    for (QChar c : t) {
        if (c.unicode() < 32 || c.unicode() == 127) return false;
        if (QStringLiteral("/\\:*?\"<>|").contains(c)) return false;
    }
    return true;
}

} // namespace accountnumber
