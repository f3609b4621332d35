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
};

QTEST_MAIN(TestSlipCounter)
#include "tst_slipcounter.moc"
