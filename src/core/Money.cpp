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
    if (!ok || !std::isfinite(v) || std::fabs(v) > 922337203685477.0) return std::nullopt;
    return fromDouble(negative ? -v : v);
}

namespace {
using Wide = __int128;

// A plain decimal number as digits and a count of decimals: "-1.05" is -105 and 2.
struct Decimal {
    Wide digits = 0;
    int scale = 0;
};

std::optional<Decimal> parseDecimal(const QString& input) {
    const QString text = input.trimmed();
    Decimal d;
    bool negative = false, point = false, any = false;
    int i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.') && !point) {
            point = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        // Leading zeros cost nothing; beyond 18 significant digits the number is no quantity.
        if (d.digits == 0 && c == QLatin1Char('0') && !point) {
            any = true;
            continue;
        }
        if (d.scale >= 18 || d.digits >= Wide(100000000000000000LL)) return std::nullopt;
        d.digits = d.digits * 10 + (c.unicode() - '0');
        if (point) ++d.scale;
        any = true;
    }
    if (!any) return std::nullopt;
    if (negative) d.digits = -d.digits;
    return d;
}

Wide pow10(int n) {
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// numerator / denominator (denominator > 0) to the nearest whole number, half to even.
Wide divideHalfEven(Wide numerator, Wide denominator) {
    Wide q = numerator / denominator;
    Wide r = numerator % denominator;
    if (r < 0) {
        r += denominator;
        --q;
    }
    const Wide twice = 2 * r;
    if (twice > denominator || (twice == denominator && (q % 2) != 0)) ++q;
    return q;
}

// Ten-thousandths times a decimal, divided further by `divisor`, in whole cents.
std::optional<qint64> centsOf(qint64 raw, const Decimal& d, Wide divisor) {
    const Wide product = Wide(raw) * d.digits;
    const Wide cents = divideHalfEven(product, pow10(d.scale) * 100 * divisor);
    const Wide limit = Wide(std::numeric_limits<qint64>::max() / 100);
    if (cents > limit || cents < -limit) return std::nullopt;
    return qint64(cents);
}
} // namespace

std::optional<Money> Money::timesQuantity(const QString& quantity, Money amount) {
    const std::optional<Decimal> d = parseDecimal(quantity);
    if (!d) return std::nullopt;
    const std::optional<qint64> cents = centsOf(amount.m_value, *d, 1);
    if (!cents) return std::nullopt;
    return fromCents(*cents);
}

std::optional<Money> Money::timesPercent(const QString& rate) const {
    const std::optional<Decimal> d = parseDecimal(rate);
    if (!d) return std::nullopt;
    const std::optional<qint64> cents = centsOf(m_value, *d, 100);
    if (!cents) return std::nullopt;
    return fromCents(*cents);
}

Money Money::roundedToCents() const {
    return fromCents(qint64(divideHalfEven(Wide(m_value), 100)));
}

QString Money::toCurrencyText() const {
    const QLocale loc = formats::locale();
    // Round to cents (half to even on the exact ten-thousandths) before formatting.
    const qint64 cents = roundedToCents().m_value / 100;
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
