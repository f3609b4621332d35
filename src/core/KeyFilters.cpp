/*
 * Judges each typed key for a text box, from the key and, for money and file names, the text typed
 * so far, so that it passes, is dropped silently, is dropped with a beep, or brings up the
 * invalid-key message.
 */
#include "core/KeyFilters.h"

#include "core/Formats.h"

namespace keyfilters {

Verdict money(QChar key, const QString& text) {
    if (key == QLatin1Char('0') && text.isEmpty()) return Verdict::Refuse;
    // Once the text has two digits behind a point ("12.34"), every further key is dropped,
    // Backspace included.
    if (text.size() >= 3 && text.at(text.size() - 3) == QLatin1Char('.')) return Verdict::Refuse;
    if (key == QLatin1Char('.') && text.contains(QLatin1Char('.'))) return Verdict::RefuseBeep;
    if (QStringLiteral("0123456789.").contains(key)) return Verdict::Pass;
    return Verdict::Refuse;
}

Verdict digit(QChar key) {
    if (key == kBackspace || (key >= QLatin1Char('0') && key <= QLatin1Char('9'))) return Verdict::Pass;
    return Verdict::RefuseBeep;
}

Verdict fileName(QChar key, const QString& text) {
    if (key == kBackspace) return Verdict::Pass;
    if (formats::isNumeric(text)) return Verdict::Pass;
    // Reached only when the text so far is not numeric.
    if (QStringLiteral(",&.\\*/?").contains(key)) return Verdict::RefuseMessage;
    return Verdict::Pass;
}

Verdict quote(QChar key) {
    return key == QLatin1Char('"') ? Verdict::RefuseMessage : Verdict::Pass;
}

QString invalidKeyMessage(QChar key) {
    return QStringLiteral("This character, (") + key + QStringLiteral(") is invalid for this field");
}

} // namespace keyfilters
