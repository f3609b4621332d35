/*
 * Turns text into a form that keeps a line-based file on one line and, for quoted items, cannot
 * close the quote early.
 */
#include "scheduling/SafeText.h"

namespace safetext {

QString forLine(const QString& text) {
    QString out = text;
    // A CR LF pair is replaced first, so it becomes one blank rather than two.
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

QString forItem(const QString& text) {
    QString out = forLine(text);
    out.replace(QLatin1Char('"'), QLatin1Char('\''));
    return out;
}

} // namespace safetext
