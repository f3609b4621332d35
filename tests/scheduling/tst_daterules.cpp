/*
 * Data-driven Qt Test cases for the date rules: how a work-week code moves a weekend date, how
 * NextWorkingDay steps past dates listed in a holidays file, and when GetFirstScheduleDate moves
 * on to the next day. Each `_data` slot builds a table of named rows, and QTest runs the matching
 * slot once per row, fetching the columns by name. Fixed June 2024 dates anchor the weekend cases,
 * and each row gets a fresh TempDataFolder, so a holidays file never carries over from one row to
 * the next.
 */
#include "scheduling/DateRules.h"

#include "TestData.h"

#include <QtTest>

using namespace scheduling;

namespace {
// A week of June 2024: Friday 7, Saturday 8, Sunday 9, Monday 10.
const QDate kFri(2024, 6, 7), kSat(2024, 6, 8), kSun(2024, 6, 9), kMon(2024, 6, 10);
} // namespace

class TestDateRules : public QObject {
    Q_OBJECT
  private slots:
    // Each row pairs a code with a date; the rows labelled Mon-Fri expect both weekend days to
    // move forward to Monday, and a date that is already a working day is returned unchanged.
    void adjustToWorkWeek_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("Mon-Fri Saturday") << 5 << kSat << kMon;
        QTest::newRow("Mon-Fri Sunday") << 5 << kSun << kMon;
        QTest::newRow("Mon-Fri Friday") << 5 << kFri << kFri;
        QTest::newRow("Mon-Sat Saturday") << 61 << kSat << kSat;
        QTest::newRow("Mon-Sat Sunday") << 61 << kSun << kMon;
        QTest::newRow("Sun-Fri Saturday") << 62 << kSat << kSun;
        QTest::newRow("Sun-Fri Sunday") << 62 << kSun << kSun;
        QTest::newRow("every day Saturday") << 7 << kSat << kSat;
        QTest::newRow("every day Sunday") << 7 << kSun << kSun;
        // An unrecognised code leaves the date as given rather than moving it.
        QTest::newRow("unknown code") << 0 << kSat << kSat;
    }
    void adjustToWorkWeek() {
        QFETCH(int, code);
        QFETCH(QDate, date);
        QFETCH(QDate, expected);
        QCOMPARE(AdjustToWorkWeek(date, code), expected);
    }

    // Holiday entries are #yyyy-MM-dd# fields separated by CRLF or commas; these rows check that
    // order, repeats, blank lines and unreadable fields do not change the answer.
    void nextWorkingDay_data() {
        QTest::addColumn<QByteArray>("holidays"); // empty: no file
        QTest::addColumn<int>("code");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("expected");
        // With code 7 no weekend is skipped, so from 25 December, stepping past the listed 25 and
        // 26 gives 27; the next row lists them in reverse and expects the same, so the lookup
        // cannot depend on a sorted file.
        QTest::newRow("25 and 26 in order") << QByteArray("#2024-12-25#\r\n#2024-12-26#\r\n") << 7
                                            << QDate(2024, 12, 25) << QDate(2024, 12, 27);
        QTest::newRow("26 before 25") << QByteArray("#2024-12-26#\r\n#2024-12-25#\r\n") << 7
                                      << QDate(2024, 12, 25) << QDate(2024, 12, 27);
        QTest::newRow("commas, a repeat and junk")
            << QByteArray("#2024-12-26#,junk,#2024-12-25#\r\n\r\n#2024-12-26#\r\n") << 7
            << QDate(2024, 12, 25) << QDate(2024, 12, 27);
        // Friday 7 June is listed, so the next day, Saturday, is then moved by code 5 onto Monday
        // 10.
        QTest::newRow("holiday on a Friday") << QByteArray("#2024-06-07#\r\n") << 5 << kFri << kMon;
        // The work week moves Saturday onto the listed Monday, which is not looked up again.
        QTest::newRow("listed Monday from Saturday") << QByteArray("#2024-06-10#\r\n") << 5 << kSat << kMon;
        QTest::newRow("not a holiday") << QByteArray("#2024-12-25#\r\n") << 5 << kFri << kFri;
        // An empty byte array means no holidays file is written at all; Sunday then moves only by
        // the work week, to Monday.
        QTest::newRow("no file") << QByteArray() << 5 << kSun << kMon;
    }
    void nextWorkingDay() {
        QFETCH(QByteArray, holidays);
        QFETCH(int, code);
        QFETCH(QDate, date);
        QFETCH(QDate, expected);
        TempDataFolder data;
        // Only a non-empty column writes the file, so the no-file row runs against a folder with
        // no Holidays.txt.
        if (!holidays.isEmpty()) data.put("/Holidays.txt", holidays);
        QCOMPARE(NextWorkingDay(data.store(), date, code), expected);
    }

    // There is no top-level Holidays.txt, yet the copy under /Backup is still read: Friday 7 June
    // is listed there, so with code 7 the answer is Saturday 8.
    void holidaysFromBackup() {
        TempDataFolder data;
        data.put("/Backup/Holidays.txt", "#2024-06-07#\r\n");
        QCOMPARE(NextWorkingDay(data.store(), kFri, 7), kSat);
    }

    // The cut-over is 20:00: 19:59:59 keeps the same day, 20:00 and 23:59 move to the next, and
    // midnight counts as the start of a day again.
    void firstScheduleDate_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("daysAhead");
        QTest::newRow("19:59") << QTime(19, 59, 59) << 0;
        QTest::newRow("20:00") << QTime(20, 0) << 1;
        QTest::newRow("23:59") << QTime(23, 59) << 1;
        QTest::newRow("00:00") << QTime(0, 0) << 0;
    }
    void firstScheduleDate() {
        QFETCH(QTime, time);
        QFETCH(int, daysAhead);
        // 31 December makes the one-day step roll over into the next year.
        const QDate today(2024, 12, 31);
        QCOMPARE(GetFirstScheduleDate(QDateTime(today, time)), today.addDays(daysAhead));
    }
};

QTEST_MAIN(TestDateRules)
#include "tst_daterules.moc"
