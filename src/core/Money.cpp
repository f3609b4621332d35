#include "core/Money.h"

#include "core/Formats.h"

#include <algorithm>
#include <cmath>
#include <limits>

Money Money::fromDouble(double value) {
    // A value that is half a ten-thousandth away from two neighbours, give or take the
    // error of binary floating point (0.00015 is 1.4999... ten-thousandths), is a tie and
    // goes to the even neighbour.
    const double scaled = value * 10000.0;
    const double floor = std::floor(scaled);
    // The tolerance follows the precision of the double itself: a fixed share of the amount
    // would swallow whole ten-thousandths of large amounts.
    const double eps = 64 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(scaled));
    if (eps < 0.25 && std::fabs(scaled - floor - 0.5) < eps)
        return Money(qint64(std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0));
    return Money(qint64(std::round(scaled)));
}

std::optional<Money> Money::parse(const QString& input) {
    QString text = input.trimmed();
    if (text.isEmpty()) return std::nullopt;
    const QLocale loc = formats::locale();
    bool negative = false;
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        negative = true;
        text = text.mid(1, text.size() - 2).trimmed();
    }
    text.remove(loc.currencySymbol(QLocale::CurrencySymbol));
    text.remove(QLatin1Char('$'));
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('-'))) {
        negative = !negative;
        text = text.mid(1).trimmed();
    }
    if (text.isEmpty()) return std::nullopt;
    // Accept the locale's own notation, then the plain one with a point.
    bool ok = false;
    double v = loc.toDouble(text, &ok);
    if (!ok) {
        QString plain = text;
        plain.remove(QLatin1Char(','));
        v = QLocale::c().toDouble(plain, &ok);
    }
    if (!ok || !std::isfinite(v) || std::fabs(v) > kLargest) return std::nullopt;
    return fromDouble(negative ? -v : v);
}

QString Money::toCurrencyText() const {
    const QLocale loc = formats::locale();
    // Round to cents (half to even on the exact ten-thousandths) before formatting.
    qint64 cents = m_value / 100;
    const qint64 rest = m_value % 100;
    if (rest > 50 || (rest == 50 && (cents % 2) != 0))
        ++cents;
    else if (rest < -50 || (rest == -50 && (cents % 2) != 0))
        --cents;
    return loc.toCurrencyString(double(cents) / 100.0, loc.currencySymbol(QLocale::CurrencySymbol), 2);
}

QString Money::toPlainText() const {
    const bool neg = m_value < 0;
    const quint64 a = neg ? quint64(-(m_value + 1)) + 1 : quint64(m_value);
    QString s = QString::number(a / 10000);
    QString frac = QStringLiteral("%1").arg(a % 10000, 4, 10, QLatin1Char('0'));
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    if (!frac.isEmpty()) s += QLatin1Char('.') + frac;
    return neg ? QLatin1Char('-') + s : s;
}
