// The program is killed, or a write fails, at each point of the changes made to an appointment's
// files: a booking, a reschedule, the freeing of a deleted appointment's day, the deletion of its
// slip and the services added at the work-order form. Afterwards (and after the next start's
// recovery) the folder must hold every file as it was before the change, or every file as the
// change left it.
#include "scheduling/AddedServices.h"
#include "scheduling/NewAppointment.h"
#include "scheduling/Rescheduling.h"

#include "AppointmentFixture.h"
#include "CrashHarness.h"
#include "TestData.h"
#include "core/DataError.h"

#include <QDirIterator>
#include <QtTest>

#include <map>

using namespace scheduling;

namespace {

const QDate kMonday(2024, 2, 5);
const QDate kWednesday(2024, 2, 7);
const QDate kNextYear(2025, 1, 6);
const QString kKey = "1 - 36-1";

// One booked appointment with its services and sold items, another booking behind it, the
// work-slip counter and its backup copy.
void fill(const DataStore& store) {
    for (const char* folder :
         {"/Appointments", "/Services", "/SoldItems", "/Backup", "/2024", "/2024/DaySchedules1"})
        store.MakeFolder(folder);
    const AppointmentRecord a = record(kKey, kStatusScheduled, kMonday, 3, 10);
    const AppointmentRecord b = record("1 - 36-2", kStatusScheduled, kMonday, 2, 20);
    store.write(appointmentFile(a.ApptNo), a.encode());
    store.write(appointmentFile(b.ApptNo), b.encode());
    store.write(servicesFile(a.ApptNo), encodeServices({{"Oil Change", Money::fromCents(4000), 3}}));
    store.write(soldItemsFile(a.ApptNo), encodeSoldItems({{"2", "Wiper Blade", "$12.50"}}));
    store.write(dayScheduleFile(kMonday, 1),
                dayWith({{10, "Jane Doe-Oil"}, {11, "x"}, {12, "x"}, {20, "Bob-Tires"}, {21, "x"}}).encode());
    WorkSlipCounter counter;
    counter.DayStamp = "36";
    counter.SlipCounter = 3;
    store.write(WorkSlipCounter::kFile, counter.encode());
    store.write(DataStore::backupName(WorkSlipCounter::kFile), counter.encode());
}

void run(const QString& scenario, const DataStore& store) {
    const AppointmentRecord a = *ReadAppointmentFile(store, kKey);
    if (scenario == "book") {
        NewAppointment n;
        n.Record = NewAppointmentRecord(true, kWednesday, 1, "36-3", 2, 5, a.Customer, "");
        n.SoldItems = {{"1", "Filter", "$9.00"}};
        n.Day = dayWith({{5, "Jane Doe-Filter"}, {6, "x"}});
        WorkSlipCounter counter;
        counter.DayStamp = "36";
        counter.SlipCounter = 3;
        n.Counter = counter;
        SaveNewAppointment(store, n);
    } else if (scenario == "save unscheduled") {
        NewAppointment n;
        n.Record = NewAppointmentRecord(false, kMonday, 1, "36-3", 2, 0, a.Customer, "");
        n.writeServices = true;
        n.Services = {{"Filter", Money::fromCents(900), 2}};
        SaveNewAppointment(store, n);
    } else if (scenario == "reschedule same day") {
        SaveBooking(store, a, kMonday, 30, {"Jane Doe-Oil", "x", "x"});
    } else if (scenario == "reschedule to a new year") {
        SaveBooking(store, a, kNextYear, 30, {"Jane Doe-Oil", "x", "x"});
    } else if (scenario == "unschedule") {
        UnscheduleAppointment(store, a);
    } else if (scenario == "delete slip") {
        DeleteSlipFiles(store, kKey);
    } else if (scenario == "add services") {
        AddServicesToAppointment(store, kKey, {{"Tire Rotation", Money::fromCents(1500), 2}});
    }
}

const char* const kScenarios[] = {
    "book",       "save unscheduled", "reschedule same day", "reschedule to a new year",
    "unschedule", "delete slip",      "add services"};

// The change on a data folder by its path.
void runIn(const QString& scenario, const QString& folder) {
    run(scenario, DataStore(folder));
}

ChangeReference reference(const QString& scenario) {
    TempDataFolder d;
    fill(d.store());
    return referenceOf(scenario, d.path(), runIn);
}

} // namespace

class TestAppointmentCrash : public QObject {
    Q_OBJECT
  private slots:
    void killedAtEveryPoint_data();
    void killedAtEveryPoint();
    void failingWriteSeam_data();
    void failingWriteSeam();
    void failedThenSavedAgain_data();
    void failedThenSavedAgain();
};

void TestAppointmentCrash::killedAtEveryPoint_data() {
    QTest::addColumn<QString>("scenario");
    for (const char* s : kScenarios)
        QTest::newRow(s) << QString(s);
}

void TestAppointmentCrash::killedAtEveryPoint() {
    QFETCH(QString, scenario);
    const ChangeReference ref = reference(scenario);
    QVERIFY(ref.before != ref.after);
    QVERIFY(ref.points >= 4);

    Outcomes seen;
    for (int killAt = 0; killAt <= ref.points; ++killAt) {
        TempDataFolder d;
        fill(d.store());
        // The last point is past the end of the change: the child finishes it.
        QVERIFY(runKilledAt(scenario, d.path(), killAt, ref.points));
        d.store().RecoverUnfinishedChange();
        const QString fault = seen.take(snapshot(d.path()), ref, killAt);
        if (!fault.isEmpty()) QFAIL(qPrintable(fault));
    }
    QVERIFY(seen.sawBoth());
}

void TestAppointmentCrash::failingWriteSeam_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("failAt");
    for (const char* s : kScenarios) {
        const int points = reference(s).points;
        for (int i = 0; i < points; ++i)
            QTest::addRow("%s %d", s, i) << QString(s) << i;
    }
}

// Each change to a file fails in turn, as a full disk would make it: the failure is reported
// and every file is as it was, with nothing left for the next start to undo.
void TestAppointmentCrash::failingWriteSeam() {
    QFETCH(QString, scenario);
    QFETCH(int, failAt);
    TempDataFolder d;
    fill(d.store());
    const auto before = snapshot(d.path());
    int n = 0;
    DataStore::setFaultHook([&](FileOp, const QString& path, bool) {
        if (n++ == failAt) throw DataError("Cannot write " + path, path);
    });
    QVERIFY_THROWS_EXCEPTION(DataError, run(scenario, d.store()));
    DataStore::setFaultHook({});
    QCOMPARE(describe(snapshot(d.path()), before), QString());
}

void TestAppointmentCrash::failedThenSavedAgain_data() {
    failingWriteSeam_data();
}

// Every step from one on fails (the disk turned read-only), so that what was written cannot be
// put back either; then the same save is made again in the same run. The failed change is settled
// before the save reads anything, the user is told, and the folder ends as one uninterrupted save
// leaves it.
void TestAppointmentCrash::failedThenSavedAgain() {
    QFETCH(QString, scenario);
    QFETCH(int, failAt);
    const ChangeReference ref = reference(scenario);
    TempDataFolder d;
    fill(d.store());
    DataStore store(d.path());
    const FailedThenRetried r = failThenRetry(store, failAt, [&] { run(scenario, store); });
    QVERIFY(r.failed);
    QCOMPARE(describe(snapshot(d.path()), ref.after), QString());
    QCOMPARE(r.told.size(), r.unsettled ? 1 : 0);
    if (r.unsettled)
        QVERIFY2(r.told[0].contains("could not be undone then.\nThat change was not saved"),
                 qPrintable(r.told[0]));
}

int main(int argc, char** argv) {
    if (runAsChild(argc, argv, runIn)) return 0;
    QCoreApplication app(argc, argv);
    TestAppointmentCrash test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_appointment_crash.moc"
