#pragma once

#include <QChar>
#include <QString>

// The rules of the input key filters, without widgets. The widget side lives in
// platform/KeyFilter.h.
namespace keyfilters {

enum class Verdict {
    Pass,          // the key goes through
    Refuse,        // discarded silently
    RefuseBeep,    // discarded with a beep (when the alarm setting is on)
    RefuseMessage, // discarded with a beep, the invalid-key message and the focus back
};

inline constexpr QChar kBackspace = QChar(8);

// Money, cost, rate, hours and units boxes: digits and one point, at most two decimals.
Verdict money(QChar key, const QString& text);
// Digits and Backspace.
Verdict digit(QChar key);
// Text that names files and folders; anything goes while the text so far is numeric.
Verdict fileName(QChar key, const QString& text);
// Everything but the double quote.
Verdict quote(QChar key);

QString invalidKeyMessage(QChar key);
inline const QString kInvalidKeyTitle = QStringLiteral("Invalid Key entry");

} // namespace keyfilters
