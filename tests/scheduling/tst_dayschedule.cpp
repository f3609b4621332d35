/*
 * Tests the DaySchedule value and its file form: the label of each of the 48 slots, the path that
 * a date and a point-of-service number map to, and the exact bytes SaveDaySchedule writes and
 * LoadDaySchedule reads back. Each slot is written as one quoted line ending in CRLF, so the
 * golden files expect 48 lines. A missing file reads as a free day, a short file leaves its later
 * slots free, a file missing from its folder comes back from the Backup copy, and a write that
 * cannot be made throws DataError. Each case works in its own TempDataFolder.
 */
#include "core/DataError.h"
#include "scheduling/DaySchedule.h"

#include "TestData.h"

#include <QtTest>

using namespace scheduling;

namespace {
// The expected bytes of a day with nothing booked: 48 lines, each holding an empty quoted string
// followed by CRLF.
QByteArray freeDayBytes() {
    QByteArray b;
    for (int n = 0; n < 48; ++n)
        b += "\"\"\r\n";
    return b;
}
} // namespace

class TestDaySchedule : public QObject {
    Q_OBJECT
  private slots:
    // Slot 1 is 6:00 and each slot adds a quarter hour, but slots 1 to 24 run 6:00 to 11:45 and 25
    // to 48 run 1:00 to 6:45; slot 0, the heading row, and slot 49 have empty labels.
    void timeLabels_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("label");
        QTest::newRow("first") << 1 << "6:00";
        QTest::newRow("quarter") << 2 << "6:15";
        QTest::newRow("7 o'clock") << 5 << "7:00";
        QTest::newRow("before noon") << 24 << "11:45";
        QTest::newRow("after noon") << 25 << "1:00";
        QTest::newRow("last") << 48 << "6:45";
        QTest::newRow("heading row") << 0 << "";
        QTest::newRow("past the day") << 49 << "";
    }
    void timeLabels() {
        QFETCH(int, slot);
        QFETCH(QString, label);
        QCOMPARE(TimeLabel(slot), label);
    }
    // Checks every slot rather than samples, so no label anywhere falls in the 12 o'clock hour.
    void noNoonLabel() {
        for (int n = 1; n <= 48; ++n)
            QVERIFY2(!TimeLabel(n).startsWith("12:"), qPrintable(TimeLabel(n)));
    }

    // The path is /year/DaySchedules<pos>/<day of year>.txt: 14 February is day 45 (31 + 14), and
    // 31 December 2024 is day 366 because 2024 is a leap year.
    void fileNames_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("name");
        QTest::newRow("day 45") << QDate(2025, 2, 14) << 2 << "/2025/DaySchedules2/45.txt";
        QTest::newRow("day 366") << QDate(2024, 12, 31) << 1 << "/2024/DaySchedules1/366.txt";
        QTest::newRow("next year") << QDate(2026, 1, 2) << 8 << "/2026/DaySchedules8/2.txt";
    }
    void fileNames() {
        QFETCH(QDate, date);
        QFETCH(int, pos);
        QFETCH(QString, name);
        // Backslashes are turned into slashes first, so the comparison holds whichever separator
        // dayScheduleFile produces.
        QCOMPARE(dayScheduleFile(date, pos).replace('\\', '/'), name);
    }

    // Saving a free day writes all 48 empty lines rather than an empty file, and reading that file
    // back gives the same free day.
    void freeDayGolden() {
        TempDataFolder data;
        const QDate date(2025, 2, 14);
        QCOMPARE(LoadDaySchedule(data.store(), date, 1), DaySchedule()); // no file: a free day
        SaveDaySchedule(data.store(), date, 1, DaySchedule());
        QCOMPARE(data.bytes("/2025/DaySchedules1/45.txt"), freeDayBytes());
        QCOMPARE(LoadDaySchedule(data.store(), date, 1), DaySchedule());
    }

    // The comma inside the second text stays within its quotes, so that booking still occupies one
    // line; slot 48 checks the final line.
    void bookedDayGolden() {
        TempDataFolder data;
        DaySchedule day;
        day.setSlot(1, "Jane Doe");
        day.setSlot(2, "Oil Change, synthetic");
        day.setSlot(48, "Closed");
        SaveDaySchedule(data.store(), QDate(2025, 2, 14), 3, day);
        QByteArray expected = "\"Jane Doe\"\r\n\"Oil Change, synthetic\"\r\n";
        for (int n = 3; n <= 47; ++n)
            expected += "\"\"\r\n";
        expected += "\"Closed\"\r\n";
        QCOMPARE(data.bytes("/2025/DaySchedules3/45.txt"), expected);
        QCOMPARE(LoadDaySchedule(data.store(), QDate(2025, 2, 14), 3), day);
    }

    // A text with a double quote or a line break must not break the 48 lines.
    void unsafeTextsKeepTheDay() {
        // The expected read-back has double quotes turned into single quotes and CRLF into a
        // space, so the file keeps exactly 48 CRLF pairs and slot 12 is still read from its own
        // line.
        TempDataFolder data;
        DaySchedule day;
        day.setSlot(10, "Bob \"Big\" Smith");
        day.setSlot(11, "Two\r\nlines");
        day.setSlot(12, "Next");
        SaveDaySchedule(data.store(), QDate(2025, 3, 3), 1, day);
        const QByteArray bytes = data.bytes(dayScheduleFile(QDate(2025, 3, 3), 1));
        QCOMPARE(bytes.count("\r\n"), 48);
        const DaySchedule back = LoadDaySchedule(data.store(), QDate(2025, 3, 3), 1);
        QCOMPARE(back.slot(10), QString("Bob 'Big' Smith"));
        QCOMPARE(back.slot(11), QString("Two lines"));
        QCOMPARE(back.slot(12), QString("Next"));
    }

    // Only two lines are present: slots 1 and 2 are filled, and every slot after them reads as
    // free.
    void shortFileLeavesTheRestFree() {
        TempDataFolder data;
        data.put("/2025/DaySchedules1/45.txt", "\"A\"\r\n\"B\"\r\n");
        const DaySchedule day = LoadDaySchedule(data.store(), QDate(2025, 2, 14), 1);
        QCOMPARE(day.slot(1), QString("A"));
        QCOMPARE(day.slot(2), QString("B"));
        for (int n = 3; n <= 48; ++n)
            QVERIFY(day.isFree(n));
    }

    // The second save must replace the whole file, so slot 5, emptied in the second state, reads
    // back empty instead of keeping First.
    void saveReplacesTheWholeDay() {
        TempDataFolder data;
        const QDate date(2025, 2, 14);
        DaySchedule day;
        day.setSlot(5, "First");
        SaveDaySchedule(data.store(), date, 1, day);
        day.setSlot(5, QString());
        day.setSlot(6, "Second");
        SaveDaySchedule(data.store(), date, 1, day);
        QCOMPARE(LoadDaySchedule(data.store(), date, 1), day);
    }

    // A later year's folders do not exist yet: saving makes them.
    void saveMakesMissingFolders() {
        // Neither year 2031 nor point of service 4 has a folder here; the save must create both
        // before the file can be read back.
        TempDataFolder data;
        DaySchedule day;
        day.setSlot(1, "New year");
        SaveDaySchedule(data.store(), QDate(2031, 1, 6), 4, day);
        QVERIFY(data.isDir("/2031/DaySchedules4"));
        QCOMPARE(LoadDaySchedule(data.store(), QDate(2031, 1, 6), 4).slot(1), QString("New year"));
    }

    // A folder sits at the file's path, so the write cannot be made and the test expects a
    // DataError exception.
    void failedSaveIsReported() {
        TempDataFolder data;
        data.mkdir("/2025/DaySchedules1/45.txt"); // a folder where the file must go
        QVERIFY_THROWS_EXCEPTION(DataError,
                                 SaveDaySchedule(data.store(), QDate(2025, 2, 14), 1, DaySchedule()));
    }

    // The year folder exists but the file does not; the copy at the same relative path under
    // /Backup is read instead.
    void missingFileComesBackFromBackup() {
        TempDataFolder data;
        data.mkdir("/2025/DaySchedules1");
        data.put("/Backup/2025/DaySchedules1/45.txt", "\"Kept\"\r\n");
        QCOMPARE(LoadDaySchedule(data.store(), QDate(2025, 2, 14), 1).slot(1), QString("Kept"));
    }

    // setSlot ignores slots outside 1 to 48, and isFree reports those slots as not free, so
    // checking isFree first can never lead to booking slot 0 or 49.
    void slotBounds() {
        DaySchedule day;
        day.setSlot(0, "x");
        day.setSlot(49, "x");
        QCOMPARE(day, DaySchedule());
        QVERIFY(!day.isFree(0));
        QVERIFY(!day.isFree(49));
        QVERIFY(day.isFree(48));
    }
};

QTEST_MAIN(TestDaySchedule)
#include "tst_dayschedule.moc"
