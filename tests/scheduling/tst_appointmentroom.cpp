// The free space an appointment's save asks for when it refuses for want of it is enough: with
// exactly that much free, each save of an appointment is made (RoomTold.h).
#include "scheduling/AddedServices.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/NewAppointment.h"
#include "scheduling/Rescheduling.h"

#include "AppointmentFixture.h"
#include "RoomTold.h"

#include <QtTest>

#include <functional>

using namespace scheduling;

using Save = std::function<void(const DataStore&)>;
// Registering both types as metatypes lets them serve as QTest data columns and be read back with
// QFETCH in roomToldIsEnough.
Q_DECLARE_METATYPE(FolderFiles)
Q_DECLARE_METATYPE(Save)

namespace {

// Filler text for a booking's follow-on slots: each Monday booking below writes its name in its
// first slot and this text in the rest.
const QString F = kScheduledFiller;
const QDate kMonday(2027, 2, 1);
const QDate kTuesday(2027, 2, 2);

// kBooked and kUnscheduled share one key, so every row's files and save concern the same
// appointment, in its scheduled and unscheduled forms.
const AppointmentRecord kBooked = record("1 - 32-7", kStatusScheduled, kMonday, 3, 10);
const AppointmentRecord kUnscheduled = record("1 - 32-7", kStatusUnscheduled, kMonday, 3, 0);
const ServiceLine kOil{"Oil Change", Money::fromCents(4000), 3};
const SoldItemLine kFilter{"1", "Oil filter", "12.50"};

// Another appointment of the day with its files, so that the appointments' folders are there
// as the program makes them.
FolderFiles withOther(FolderFiles files) {
    // A second appointment of the same day with all three of its files. Its rows in monday() are
    // 20 and 21 ("Bob-Wash" then the filler), and they stay whichever save a row runs.
    const AppointmentRecord other = record("1 - 32-6", kStatusScheduled, kMonday, 2, 20);
    files.append({appointmentFile(other.ApptNo), other.encode()});
    files.append({servicesFile(other.ApptNo), encodeServices({kOil})});
    files.append({soldItemsFile(other.ApptNo), encodeSoldItems({kFilter})});
    return files;
}

// withBooking adds the kBooked appointment's three rows, 10 to 12, on top of the other
// appointment's rows. Passing false gives the day without it, used as a target day and as the day
// before a new appointment is saved.
QByteArray monday(bool withBooking) {
    DaySchedule day = dayWith({{20, "Bob-Wash"}, {21, F}});
    if (withBooking)
        for (const auto& [n, text] :
             QList<QPair<int, QString>>{{10, "Jane Doe-Oil Change"}, {11, F}, {12, F}})
            day.setSlot(n, text);
    return day.encode();
}

} // namespace

class TestAppointmentRoom : public QObject {
    Q_OBJECT
  private slots:
    void roomToldIsEnough_data();
    void roomToldIsEnough();
};

void TestAppointmentRoom::roomToldIsEnough_data() {
    QTest::addColumn<FolderFiles>("files");
    QTest::addColumn<Save>("save");
    const QString key = kBooked.ApptNo;
    const FolderFiles record = withOther({{appointmentFile(key), kUnscheduled.encode()}});
    // The fixtures grow one file at a time: the record, then services, then sold items; booked
    // holds the scheduled record with its services and Monday's schedule.
    const FolderFiles withServices = withOther(
        {{appointmentFile(key), kUnscheduled.encode()}, {servicesFile(key), encodeServices({kOil})}});
    const FolderFiles withItems = withOther({{appointmentFile(key), kUnscheduled.encode()},
                                             {servicesFile(key), encodeServices({kOil})},
                                             {soldItemsFile(key), encodeSoldItems({kFilter})}});
    const FolderFiles booked = withOther({{appointmentFile(key), kBooked.encode()},
                                          {servicesFile(key), encodeServices({kOil})},
                                          {dayScheduleFile(kMonday, 1), monday(true)}});

    // Deletion runs once over two of the appointment's files and once over three, so each count of
    // files is checked.
    QTest::newRow("deleted, two files")
        << withServices << Save([key](const DataStore& s) { DeleteSlipFiles(s, key); });
    QTest::newRow("deleted, three files")
        << withItems << Save([key](const DataStore& s) { DeleteSlipFiles(s, key); });
    // Unscheduling runs with the day schedule present and, in the next row, with no day schedule
    // on file.
    QTest::newRow("made unscheduled, off its day")
        << booked << Save([](const DataStore& s) { UnscheduleAppointment(s, kBooked); });
    QTest::newRow("made unscheduled, no day schedule on file")
        << withOther({{appointmentFile(key), kBooked.encode()}})
        << Save([](const DataStore& s) { UnscheduleAppointment(s, kBooked); });
    QTest::newRow("services added") << withServices << Save([key](const DataStore& s) {
        // A QVERIFY inside the lambda returns only from the lambda, but it still records the
        // failure for the row.
        QVERIFY(AddServicesToAppointment(s, key, {kOil}));
    });
    QTest::newRow("booked into a new day") << withServices << Save([](const DataStore& s) {
        // No day schedule exists for Tuesday here, so the booking must write a new day file; the
        // three texts copy Monday's booking of name-service followed by two fillers.
        QVERIFY(!SaveBooking(s, kUnscheduled, kTuesday, 10, {"Jane Doe-Oil Change", F, F}));
    });
    QTest::newRow("booked into a new year") << withServices << Save([](const DataStore& s) {
        // A 2028 date, while every file on hand belongs to 2027, so the save reaches a year with
        // no schedule files yet.
        QVERIFY(!SaveBooking(s, kUnscheduled, QDate(2028, 1, 4), 10, {"Jane Doe-Oil Change", F, F}));
    });
    // Here Tuesday already has a schedule (Monday's without the booking), so the move rewrites two
    // existing day files.
    QTest::newRow("moved to another day")
        << withOther({{appointmentFile(key), kBooked.encode()},
                      {servicesFile(key), encodeServices({kOil})},
                      {dayScheduleFile(kMonday, 1), monday(true)},
                      {dayScheduleFile(kTuesday, 1), monday(false)}})
        << Save([](const DataStore& s) {
               QVERIFY(!SaveBooking(s, kBooked, kTuesday, 10, {"Jane Doe-Oil Change", F, F}));
           });
    // Only Monday's schedule is on file, so SaveNewAppointment has to create the record, services
    // and sold-items files and rewrite the day.
    QTest::newRow("new appointment") << withOther({{dayScheduleFile(kMonday, 1), monday(false)}})
                                     << Save([](const DataStore& s) {
                                            NewAppointment a;
                                            a.Record = kBooked;
                                            a.writeServices = true;
                                            a.Services = {kOil};
                                            a.SoldItems = {kFilter};
                                            // The day handed to the save already holds the new
                                            // booking in rows 10 to 12 beside the other
                                            // appointment's rows.
                                            a.Day = DaySchedule::decode(monday(true));
                                            SaveNewAppointment(s, a);
                                        });
}

void TestAppointmentRoom::roomToldIsEnough() {
    QFETCH(FolderFiles, files);
    QFETCH(Save, save);
    // Each row's files and save go to checkRoomTold, which checks the rule in the header comment
    // against that row's folder.
    checkRoomTold(files, save);
}

QTEST_GUILESS_MAIN(TestAppointmentRoom)
#include "tst_appointmentroom.moc"
