#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// The system's formats: the user's locale, or en_US when the locale is C/POSIX.
namespace formats {

QLocale locale();
// Overrides the locale (tests pin en_US); an invalid/C locale restores the system's.
void setLocale(const QLocale& locale);

// Short date form, always with a four-digit year ("1/31/2024" in en_US).
QString shortDate(const QDate& date);
// Reads the short date form; a two-digit year (as other programs and systems write it) is read
// as a year from 1930 to 2029, a four-digit year as written.
QDate parseShortDate(const QString& text);
QString shortDateFormat();

// Writes many dates in the short format (as shortDate does), with the locale and its format
// looked up once.
class ShortDates {
  public:
    ShortDates();
    QString operator()(const QDate& date) const;

  private:
    QLocale m_locale;
    QString m_format;
    bool m_asciiDigits;
};

// Full name of the day of the week in the system's language ("Sunday").
QString dayName(const QDate& date);

// Dates as stored in record fields: days since 30 December 1899, fraction = time of day.
double toOleDate(const QDateTime& dt);
double toOleDate(const QDate& d);
QDateTime fromOleDate(double days);
QDate fromOleDay(double days); // the date part alone (no time zone to consult)

// Shortest plain decimal notation with a point: 4, 4.5, 12.5, -0.25.
QString plainNumber(double value);

// True when the text reads as a number (sign, digits, point, group separators, currency sign).
bool isNumeric(const QString& text);

} // namespace formats

// An individual's display name from its four parts.
QString BuildFullName(const QString& title, const QString& first, const QString& middle, const QString& last);
