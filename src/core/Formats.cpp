#include "core/Formats.h"

#include <cmath>
#include <optional>

namespace {
std::optional<QLocale>& overrideLocale() {
    static std::optional<QLocale> loc;
    return loc;
}
const QDate kOleEpoch(1899, 12, 30);
} // namespace

namespace formats {

QLocale locale() {
    if (overrideLocale()) return *overrideLocale();
    QLocale sys = QLocale::system();
    if (sys.language() == QLocale::C) return QLocale(QLocale::English, QLocale::UnitedStates);
    return sys;
}

void setLocale(const QLocale& loc) {
    if (loc.language() == QLocale::C)
        overrideLocale().reset();
    else
        overrideLocale() = loc;
}

QString shortDateFormat() {
    QString f = locale().dateFormat(QLocale::ShortFormat);
    // Always a four-digit year.
    if (!f.contains(QLatin1String("yyyy"))) f.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return f;
}

namespace {
// The date in a format made only of day, month and year numbers ("M/d/yyyy", "dd.MM.yyyy") and
// separators, written as the locale writes it with ASCII digits; none for any other format.
std::optional<QString> numericDate(const QString& format, const QDate& date) {
    QString out;
    out.reserve(format.size() + 2);
    auto number = [&out](int value, int width) {
        char digits[8];
        int n = 0;
        do {
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0 || n < width);
        while (n > 0)
            out.append(QLatin1Char(digits[--n]));
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if (c == QLatin1Char('d') && run <= 2)
            number(date.day(), int(run));
        else if (c == QLatin1Char('M') && run <= 2)
            number(date.month(), int(run));
        else if (c == QLatin1Char('y') && run == 4)
            number(date.year(), 4);
        else if (c == QLatin1Char('y') && run == 2)
            number(date.year() % 100, 2);
        else if (c.isLetter() || c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            return std::nullopt; // names, quoted text: the locale's own formatter
        else
            out.append(QStringView(format).sliced(i, run));
        i += run;
    }
    return out;
}
} // namespace

ShortDates::ShortDates()
    : m_locale(locale()), m_format(shortDateFormat()),
      m_asciiDigits(m_locale.zeroDigit() == QLatin1String("0")) {}

QString ShortDates::operator()(const QDate& date) const {
    // Long lists format thousands of dates: the common formats are written directly.
    if (m_asciiDigits && date.isValid() && date.year() >= 1000 && date.year() <= 9999)
        if (std::optional<QString> text = numericDate(m_format, date)) return *text;
    return m_locale.toString(date, m_format);
}

QString shortDate(const QDate& date) {
    return ShortDates()(date);
}

namespace {
// A two-digit year names a year from 1930 to 2029, as the usual system setting reads it.
int windowedYear(int twoDigits) {
    return twoDigits < 30 ? 2000 + twoDigits : 1900 + twoDigits;
}

// The date in `text` read by a format made only of day, month and year numbers and separators
// (as numericDate writes it): day and month of one or two digits, a year of two digits (read in
// the window) or four (as written). Nothing when the format has other fields; an invalid date
// when the text does not fit it.
std::optional<QDate> numericParse(const QString& format, QStringView text) {
    int day = 0, month = 0, year = 0;
    qsizetype at = 0;
    auto number = [&](int maxDigits, int& value) {
        const qsizetype start = at;
        value = 0;
        while (at < text.size() && at - start < maxDigits && text[at] >= QLatin1Char('0') &&
               text[at] <= QLatin1Char('9'))
            value = value * 10 + (text[at++].unicode() - '0');
        return int(at - start);
    };
    bool fits = true;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if ((c == QLatin1Char('d') || c == QLatin1Char('M')) && run <= 2) {
            if (fits && number(2, c == QLatin1Char('d') ? day : month) == 0) fits = false;
        } else if (c == QLatin1Char('y') && (run == 2 || run == 4)) {
            if (fits) {
                const int digits = number(4, year);
                if (digits == 2)
                    year = windowedYear(year);
                else if (digits != 4)
                    fits = false;
            }
        } else if (c.isLetter() || c == QLatin1Char('\'') || c == QLatin1Char('\\')) {
            return std::nullopt; // names, quoted text: the locale's own reader
        } else if (fits) {
            if (text.sliced(at).startsWith(QStringView(format).sliced(i, run)))
                at += run;
            else
                fits = false;
        }
        i += run;
    }
    if (!fits || at != text.size()) return QDate();
    return QDate(year, month, day);
}
} // namespace

QDate parseShortDate(const QString& text) {
    const QString t = text.trimmed();
    const QLocale loc = locale();
    const QString format = shortDateFormat();
    if (loc.zeroDigit() == QLatin1String("0"))
        if (std::optional<QDate> d = numericParse(format, t)) return *d;
    // Formats with names, and digits other than ASCII, go through the locale, which reads a two-digit year
    // as 19xx: it is moved into the window.
    QString twoDigitFormat = format;
    twoDigitFormat.replace(QLatin1String("yyyy"), QLatin1String("yy"));
    QDate d = loc.toDate(t, twoDigitFormat);
    if (d.isValid()) return d.year() < 1930 ? d.addYears(100) : d;
    return loc.toDate(t, format);
}

QString dayName(const QDate& date) {
    return locale().dayName(date.dayOfWeek(), QLocale::LongFormat);
}

double toOleDate(const QDate& d) {
    return double(kOleEpoch.daysTo(d));
}

double toOleDate(const QDateTime& dt) {
    const double days = toOleDate(dt.date());
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the epoch the fraction still counts forward from midnight.
    return days >= 0 ? days + frac : days - frac;
}

QDate fromOleDay(double v) {
    // Outside the years 100 to 9999 (a damaged file: 1e300, NaN) there is no date.
    if (!(v >= -657434.0 && v < 2958466.0)) return QDate();
    return kOleEpoch.addDays(qint64(std::trunc(v)));
}

QDateTime fromOleDate(double v) {
    const QDate d = fromOleDay(v);
    if (!d.isValid()) return QDateTime();
    const double frac = std::fabs(v - std::trunc(v));
    const int ms = int(std::llround(frac * 86400000.0));
    return QDateTime(d, QTime(0, 0).addMSecs(ms));
}

QString plainNumber(double value) {
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return QString::number(qint64(value));
    QString s = QString::number(value, 'f', 15 - int(std::floor(std::log10(std::fabs(value)))) - 1);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    return s;
}

bool isNumeric(const QString& input) {
    QString t = input.trimmed();
    if (t.isEmpty()) return false;
    const QLocale loc = locale();
    t.remove(loc.currencySymbol(QLocale::CurrencySymbol));
    t.remove(loc.groupSeparator());
    t.remove(QLatin1Char(','));
    t = t.trimmed();
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) t = t.mid(1);
    if (t.isEmpty()) return false;
    bool digit = false, point = false;
    for (QChar c : t) {
        if (c.isDigit())
            digit = true;
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

} // namespace formats

QString BuildFullName(const QString& title, const QString& first, const QString& middle,
                      const QString& last) {
    QString out;
    if (!title.trimmed().isEmpty()) out += title.trimmed() + QLatin1Char(' ');
    if (!first.trimmed().isEmpty()) out += first.trimmed() + QLatin1Char(' ');
    if (!middle.trimmed().isEmpty()) out += middle.trimmed() + QStringLiteral(". ");
    if (!last.trimmed().isEmpty()) out += last.trimmed();
    return out;
}
