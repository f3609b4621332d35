#include "scheduling/WorkSlipCounter.h"

#include "TestData.h"

#include <QtTest>

using namespace scheduling;

namespace {
const QDate kDay45(2025, 2, 14);
} // namespace

class TestSlipCounter : public QObject {
    Q_OBJECT
  private slots:
    void load_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("workSlipNo");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("new day restarts")
            << QByteArray("\"44\",7\r\n") << "45-1" << QByteArray("\"45\",1\r\n");
        QTest::newRow("same day goes on")
            << QByteArray("\"45\",3\r\n") << "45-3" << QByteArray("\"45\",3\r\n");
        QTest::newRow("no file") << QByteArray() << "45-1" << QByteArray("\"45\",1\r\n");
        QTest::newRow("damaged counter")
            << QByteArray("\"45\",zz\r\n") << "45-1" << QByteArray("\"45\",1\r\n");
    }
    void load() {
        QFETCH(QByteArray, file);
        QFETCH(QString, workSlipNo);
        QFETCH(QByteArray, saved);
        TempDataFolder data;
        if (!file.isEmpty()) data.put("/SlipCounter.txt", file);
        WorkSlipCounter counter;
        counter.LoadWorkSlipCounter(data.store(), kDay45);
        QCOMPARE(counter.WorkSlipNo, workSlipNo);
        QCOMPARE(data.bytes("/SlipCounter.txt"), saved);
    }

    void lostFileComesBackFromBackupAndBackupGoes() {
        TempDataFolder data;
        data.put("/Backup/SlipCounter.txt", "\"45\",5\r\n");
        WorkSlipCounter counter;
        counter.LoadWorkSlipCounter(data.store(), kDay45);
        QCOMPARE(counter.WorkSlipNo, QString("45-5"));
        QVERIFY(!data.exists("/Backup/SlipCounter.txt"));
    }

    // The counter is shared by all points of service, and a save leaves the next number on
    // file while the work-slip number itself stays.
    void upcount() {
        TempDataFolder data;
        WorkSlipCounter counter;
        counter.LoadWorkSlipCounter(data.store(), kDay45);
        const WorkSlipCounter next = counter.upcounted();
        QCOMPARE(next.WorkSlipNo, QString("45-1"));
        next.SaveSlipCounter(data.store());
        QCOMPARE(data.bytes("/SlipCounter.txt"), QByteArray("\"45\",2\r\n"));
        counter.LoadWorkSlipCounter(data.store(), kDay45);
        QCOMPARE(counter.WorkSlipNo, QString("45-2"));
    }

    // An appointment already holding the new number is a live one (booked a year ahead, or
    // today's after the counter file was lost): it stays, and the counter moves past it.
    void numbersInUseAreSkippedNotDeleted() {
        TempDataFolder data;
        data.put("/Appointments/2 - 45-1.txt", "live");
        data.put("/Services/2 - 45-1.txt", "live");
        data.put("/Appointments/1 - 45-2.txt", "live");
        data.put("/Services/3 - 45-3.txt", "left by an unsaved booking");
        data.put("/Appointments/1 - 145-4.txt", "another day");
        WorkSlipCounter counter;
        counter.LoadWorkSlipCounter(data.store(), kDay45);
        QCOMPARE(counter.WorkSlipNo, QString("45-4"));
        QCOMPARE(data.bytes("/SlipCounter.txt"), QByteArray("\"45\",4\r\n"));
        QVERIFY(data.exists("/Appointments/2 - 45-1.txt"));
        QVERIFY(data.exists("/Services/2 - 45-1.txt"));
        QVERIFY(data.exists("/Appointments/1 - 45-2.txt"));
    }

    // The counter stops at its highest value; a number already on file is never handed out,
    // however the counter reached it, and with none left the load hands out none.
    void highestNumber_data() {
        QTest::addColumn<int>("counter");
        QTest::addColumn<QStringList>("inUse");
        QTest::addColumn<QString>("workSlipNo");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("highest, free") << 32767 << QStringList{"/Appointments/1 - 45-32766.txt"} << "45-32767"
                                       << QByteArray("\"45\",32767\r\n");
        QTest::newRow("highest, on file")
            << 32767 << QStringList{"/Appointments/2 - 45-32767.txt"} << "" << QByteArray("\"45\",32767\r\n");
        QTest::newRow("highest, services left by a booking")
            << 32767 << QStringList{"/Services/1 - 45-32767.txt"} << "" << QByteArray("\"45\",32767\r\n");
        QTest::newRow("moved on to the highest, on file")
            << 32766 << QStringList{"/Appointments/1 - 45-32766.txt", "/SoldItems/3 - 45-32767.txt"} << ""
            << QByteArray("\"45\",32767\r\n");
        QTest::newRow("another day's highest on file")
            << 32767 << QStringList{"/Appointments/1 - 44-32767.txt"} << "45-32767"
            << QByteArray("\"45\",32767\r\n");
    }
    void highestNumber() {
        QFETCH(int, counter);
        QFETCH(QStringList, inUse);
        QFETCH(QString, workSlipNo);
        QFETCH(QByteArray, saved);
        TempDataFolder data;
        data.put("/SlipCounter.txt", "\"45\"," + QByteArray::number(counter) + "\r\n");
        for (const QString& name : inUse)
            data.put(name, "live");
        WorkSlipCounter counter45;
        counter45.LoadWorkSlipCounter(data.store(), kDay45);
        QCOMPARE(counter45.WorkSlipNo, workSlipNo);
        QCOMPARE(counter45.numberLeft(), !workSlipNo.isEmpty());
        QCOMPARE(data.bytes("/SlipCounter.txt"), saved);
        for (const QString& name : inUse)
            QCOMPARE(data.bytes(name), QByteArray("live"));
        // What a save of the highest number leaves on file stays within the counter's range.
        QCOMPARE(counter45.upcounted().SlipCounter, WorkSlipCounter::kMaxCounter);
    }
};

QTEST_MAIN(TestSlipCounter)
#include "tst_slipcounter.moc"
