#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

// Fixed-point currency: a 64-bit count of ten-thousandths. Conversions from floating point
// round half to even, as the stored currency values always have.
class Money {
  public:
    constexpr Money() = default;
    static constexpr Money fromRaw(qint64 tenThousandths) { return Money(tenThousandths); }
    static Money fromDouble(double value);
    static constexpr Money fromCents(qint64 cents) { return Money(cents * 100); }

    // Reads currency text in the system's format ("$1,234.50", "(5.00)", "12.5").
    // Empty or unreadable text gives nothing.
    static std::optional<Money> parse(const QString& text);
    // The amount the text reads as; zero when it reads as none.
    static Money valueOf(const QString& text) { return parse(text).value_or(Money()); }
    // Zero in the system's currency format ("$0.00"), what an empty amount box shows.
    static QString zeroText() { return Money().toCurrencyText(); }
    // The text written again in the system's currency format; nothing when it is no amount.
    static std::optional<QString> currencyTextOf(const QString& text) {
        const std::optional<Money> m = parse(text);
        if (!m) return std::nullopt;
        return m->toCurrencyText();
    }

    constexpr qint64 raw() const { return m_value; }
    double toDouble() const { return double(m_value) / 10000.0; }

    // The system's currency format, always two decimals ("$1,234.50").
    QString toCurrencyText() const;
    // Shortest plain decimal with a point: 12.5, 4, -0.25 (the sequential-file number form).
    QString toPlainText() const;

    constexpr Money operator+(Money o) const { return Money(m_value + o.m_value); }
    constexpr Money operator-(Money o) const { return Money(m_value - o.m_value); }
    constexpr Money operator-() const { return Money(-m_value); }
    Money& operator+=(Money o) {
        m_value += o.m_value;
        return *this;
    }
    Money& operator-=(Money o) {
        m_value -= o.m_value;
        return *this;
    }
    Money operator*(double factor) const { return fromDouble(toDouble() * factor); }

    // Exact products, without floating point, each rounded once to whole cents, half to even
    // (as toCurrencyText rounds). A quantity is plain decimal text ("3", "0.35", "-2", "1.05");
    // nothing when it is no such number or the product leaves the money range.
    static std::optional<Money> timesQuantity(const QString& quantity, Money amount);
    // The amount times a percentage rate given as plain decimal text ("4.0" is four percent).
    std::optional<Money> timesPercent(const QString& rate) const;
    // The amount rounded to whole cents, half to even.
    Money roundedToCents() const;
    constexpr auto operator<=>(const Money&) const = default;

  private:
    constexpr explicit Money(qint64 v) : m_value(v) {}
    qint64 m_value = 0;
};
