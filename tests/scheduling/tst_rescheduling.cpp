// Booking rows, the removal range and the saves of an appointment that is on file.
#include "scheduling/BookingLayout.h"
#include "scheduling/Rescheduling.h"

#include "AppointmentFixture.h"
#include "TestData.h"
#include "core/DataError.h"

#include <QtTest>

using namespace scheduling;

// Registered so these types can be QTest data columns.
Q_DECLARE_METATYPE(QList<ServiceLine>)
Q_DECLARE_METATYPE(SlotRange)
Q_DECLARE_METATYPE(DaySchedule)

namespace {

// Short names for the filler text that pads booked rows and for the marker row saying items must
// be seen; the expected rows below use them.
const QString F = kScheduledFiller;
const QString S = kSeeItemsRequired;

// Makes only the top folders; year and day-schedule folders are left for the code under test,
// which scheduleIntoNewYear depends on.
void makeFolders(const TempDataFolder& data) {
    for (const char* folder : {"/Appointments", "/Services", "/SoldItems"})
        data.mkdir(folder);
}

// A Monday and the following Tuesday in February 2024, used as the old and new days of moves and
// as days with or without bookings.
const QDate kMonday(2024, 2, 5);
const QDate kTuesday(2024, 2, 6);

} // namespace

class TestRescheduling : public QObject {
    Q_OBJECT
  private slots:
    // Rows are built from the customer name joined to the first service with a dash, then the
    // see-items marker when items were sold, then the other service names, then filler up to the
    // total, and the list is cut at the total.
    void bookingRows_data() {
        QTest::addColumn<QList<ServiceLine>>("services");
        QTest::addColumn<bool>("sold");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("rows");
        // Each service takes one row whatever its slot count: in "several, items" three names plus
        // the marker fill 4 of the 7 rows, and filler the other 3.
        const ServiceLine oil{"Oil Change", Money::fromCents(4000), 4};
        const ServiceLine tires{"Rotate Tires", Money::fromCents(1500), 2};
        const ServiceLine wash{"Wash", Money(), 1};
        QTest::newRow("one service, items")
            << QList<ServiceLine>{oil} << true << 4 << QStringList{"Jane Doe-Oil Change", S, F, F};
        QTest::newRow("one service, no items")
            << QList<ServiceLine>{oil} << false << 4 << QStringList{"Jane Doe-Oil Change", F, F, F};
        QTest::newRow("one slot") << QList<ServiceLine>{wash} << true << 1 << QStringList{"Jane Doe-Wash"};
        QTest::newRow("two slots") << QList<ServiceLine>{tires} << false << 2
                                   << QStringList{"Jane Doe-Rotate Tires", F};
        // Line 5 above the service's own slots: the whole total is held.
        QTest::newRow("short services")
            << QList<ServiceLine>{wash} << false << 3 << QStringList{"Jane Doe-Wash", F, F};
        QTest::newRow("several, items")
            << QList<ServiceLine>{oil, tires, wash} << true << 7
            << QStringList{"Jane Doe-Oil Change", S, "Rotate Tires", "Wash", F, F, F};
        QTest::newRow("several, no items") << QList<ServiceLine>{oil, tires} << false << 6
                                           << QStringList{"Jane Doe-Oil Change", "Rotate Tires", F, F, F, F};
        // With a total of 2, only the first row and the marker fit, so the other services are
        // dropped.
        QTest::newRow("several, cut to the total")
            << QList<ServiceLine>{oil, tires, wash} << true << 2 << QStringList{"Jane Doe-Oil Change", S};
        // With no services the first row is the name alone, without a dash.
        QTest::newRow("no services file")
            << QList<ServiceLine>{} << true << 3 << QStringList{"Jane Doe", S, F};
        // A service with blank text gets no row of its own, and filler takes its place.
        QTest::newRow("blank texts") << QList<ServiceLine>{oil, {"", Money(), 1}} << false << 2
                                     << QStringList{"Jane Doe-Oil Change", F};
        // A total of 0 gives no rows, even with services and items.
        QTest::newRow("no slots") << QList<ServiceLine>{oil} << true << 0 << QStringList{};
    }
    void bookingRows() {
        QFETCH(QList<ServiceLine>, services);
        QFETCH(bool, sold);
        QFETCH(int, total);
        QFETCH(QStringList, rows);
        // The name is passed padded with blanks to show that it is trimmed before the dash is
        // added.
        QCOMPARE(BookingRows("  Jane Doe   ", services, sold, total), rows);
    }

    // A key is a point of service from 1 to 8, a blank-dash-blank, a day from 1 to 366, a dash and
    // a number; any other form yields no point of service, read here as 0.
    void keyForm_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("pointOfService");
        QTest::newRow("plain") << "2 - 45-3" << 2;
        QTest::newRow("eighth, day 366") << "8 - 366-120" << 8;
        QTest::newRow("ninth") << "9 - 45-3" << 0;
        QTest::newRow("zero") << "0 - 45-3" << 0;
        QTest::newRow("day 367") << "1 - 367-1" << 0;
        QTest::newRow("day 0") << "1 - 0-1" << 0;
        QTest::newRow("no blanks") << "1-45-1" << 0;
        // Keys become file names, so text before or after the key, such as path pieces, is
        // rejected.
        QTest::newRow("path") << "1 - 45-1/../../x" << 0;
        QTest::newRow("parent") << "../1 - 45-1" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void keyForm() {
        QFETCH(QString, key);
        QFETCH(int, pointOfService);
        QCOMPARE(AppointmentKeyPointOfService(key).value_or(0), pointOfService);
    }

    // Only a record whose key is its file's name and whose point of service is its key's is listed.
    void listingChecksKeys() {
        // Of the six files, only "1 - 45-1" and "3 - 45-5" pass: 45-2's record names another key,
        // 45-3's record has assignment 3 against key point 2, and "x - 45-4" is not a key.
        TempDataFolder data;
        makeFolders(data);
        const auto put = [&](const QString& name, AppointmentRecord r) {
            data.put("/Appointments/" + name + ".txt", r.encode());
        };
        put("1 - 45-1", record("1 - 45-1", kStatusScheduled, kMonday, 2, 3));
        put("1 - 45-2", record("1 - 45-1", kStatusScheduled, kMonday, 2, 3)); // line 3 differs
        AppointmentRecord other = record("2 - 45-3", kStatusScheduled, kMonday, 2, 3);
        other.Assignment = 3;
        put("2 - 45-3", other);                                               // line 4 differs
        put("x - 45-4", record("x - 45-4", kStatusScheduled, kMonday, 2, 3)); // not a key
        QByteArray quoted = record("3 - 45-5", kStatusScheduled, kMonday, 2, 3).encode();
        // Quoting the assignment line changes the bytes, but the record is still listed, so the
        // field reads the same quoted or not.
        quoted.replace("\r\n3\r\n2\r\n", "\r\n\"3\"\r\n2\r\n");
        data.put("/Appointments/3 - 45-5.txt", quoted); // line 4 quoted
        // The extension check is case-sensitive, so this .TXT file is not listed.
        data.put("/Appointments/4 - 45-6.TXT", record("4 - 45-6", kStatusScheduled, kMonday, 2, 3).encode());
        QStringList keys;
        for (const ListedAppointment& l : LoadAppointmentRecords(data.store()))
            keys << l.record.ApptNo;
        // The listed keys come in name order here, one per accepted file.
        QCOMPARE(keys, QStringList({"1 - 45-1", "3 - 45-5"}));
    }

    // A range starts at the record's start and runs for its total, inclusive, so 10 with 4 slots
    // gives 10 to 13. It stops at the day's end (46 with 5 slots ends at 48) and before the next
    // other booking's start; unscheduled and invoiced records give an empty range.
    void removalRange_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<int>>("others");
        QTest::addColumn<SlotRange>("range");
        QTest::newRow("plain") << 10 << 4 << kStatusScheduled << QList<int>{} << SlotRange{10, 13};
        QTest::newRow("at 46 of 5 slots") << 46 << 5 << kStatusScheduled << QList<int>{} << SlotRange{46, 48};
        // Total 6 from 10 would reach 15, but another booking starts at 13, so only 10 to 12 are
        // freed; 2 and 30 lie outside and do not matter.
        QTest::newRow("raised line 5, booking behind")
            << 10 << 6 << kStatusScheduled << QList<int>{2, 13, 30} << SlotRange{10, 12};
        // Another booking at the same start leaves nothing to free, shown by the empty range {10,
        // 9}.
        QTest::newRow("another at the same start")
            << 10 << 3 << kStatusScheduled << QList<int>{10} << SlotRange{10, 9};
        QTest::newRow("unscheduled") << 0 << 3 << kStatusUnscheduled << QList<int>{} << SlotRange{};
        QTest::newRow("invoiced") << 10 << 3 << kStatusInvoiced << QList<int>{} << SlotRange{};
    }
    void removalRange() {
        QFETCH(int, start);
        QFETCH(int, total);
        QFETCH(QString, status);
        QFETCH(QList<int>, others);
        QFETCH(SlotRange, range);
        const SlotRange got = RemovalRange(record("1 - 45-1", status, kMonday, total, start), others);
        // Empty ranges may differ in their bounds, so for them only emptiness is compared.
        QCOMPARE(got.isEmpty(), range.isEmpty());
        if (!range.isEmpty()) QCOMPARE(got, range);
    }

    // Other bookings of the same day and point of service, read from their records.
    void otherStartSlots() {
        // Of these, only 13 (scheduled) and 20 (invoiced) are returned; the record itself, the
        // unscheduled one, Tuesday's, point of service 2's and the one starting at 48 are left
        // out.
        const AppointmentRecord me = record("1 - 45-1", kStatusScheduled, kMonday, 6, 10);
        QList<ListedAppointment> all;
        for (const AppointmentRecord& r : {me, record("1 - 45-2", kStatusScheduled, kMonday, 2, 13),
                                           record("1 - 45-3", kStatusInvoiced, kMonday, 2, 20),
                                           record("1 - 45-4", kStatusUnscheduled, kMonday, 2, 0),
                                           record("1 - 45-5", kStatusScheduled, kTuesday, 2, 11),
                                           record("2 - 45-6", kStatusScheduled, kMonday, 2, 12),
                                           record("1 - 45-7", kStatusScheduled, kMonday, 2, 48)})
            all.append({r.ApptNo + ".txt", r});
        QCOMPARE(OtherStartSlots(all, me), QList<int>({13, 20}));
    }

    // A move to another day: the new day first, the old day without the booking, the record.
    void moveToAnotherDay() {
        // The booking behind at 13 must survive on Monday: only rows 10 to 12 are cleared, while
        // Tuesday gains 20 to 22 alongside Ann's row.
        TempDataFolder data;
        makeFolders(data);
        const AppointmentRecord a = record("1 - 45-1", kStatusScheduled, kMonday, 3, 10);
        const AppointmentRecord behind = record("1 - 45-2", kStatusScheduled, kMonday, 2, 13);
        data.put(appointmentFile(a.ApptNo), a.encode());
        data.put(appointmentFile(behind.ApptNo), behind.encode());
        data.put(dayScheduleFile(kMonday, 1),
                 dayWith({{10, "Jane Doe-Oil"}, {11, F}, {12, F}, {13, "Bob-Wash"}, {14, F}}).encode());
        data.put(dayScheduleFile(kTuesday, 1), dayWith({{1, "Ann-Tires"}}).encode());

        // SaveBooking returns an empty optional on success and a refusal with text otherwise.
        const auto refusal = SaveBooking(data.store(), a, kTuesday, 20, {"Jane Doe-Oil", F, F});
        QVERIFY(!refusal);
        QCOMPARE(data.bytes(dayScheduleFile(kMonday, 1)), dayWith({{13, "Bob-Wash"}, {14, F}}).encode());
        QCOMPARE(data.bytes(dayScheduleFile(kTuesday, 1)),
                 dayWith({{1, "Ann-Tires"}, {20, "Jane Doe-Oil"}, {21, F}, {22, F}}).encode());
        // Only the date and start change; status and total in the saved record stay as they were.
        AppointmentRecord moved = a;
        moved.AppointmentDate = kTuesday;
        moved.StartRow = 20;
        QCOMPARE(data.bytes(appointmentFile(a.ApptNo)), moved.encode());
    }

    // Two slots later on the same day: one write, the old rows emptied where not booked again.
    void moveOnSameDay() {
        TempDataFolder data;
        makeFolders(data);
        const AppointmentRecord a = record("1 - 45-1", kStatusScheduled, kMonday, 3, 10);
        data.put(appointmentFile(a.ApptNo), a.encode());
        data.put(dayScheduleFile(kMonday, 1),
                 dayWith({{9, "Bob"}, {10, "Jane Doe-Oil"}, {11, F}, {12, F}}).encode());
        QVERIFY(!SaveBooking(data.store(), a, kMonday, 12, {"Jane Doe-Oil", F, F}));
        QCOMPARE(data.bytes(dayScheduleFile(kMonday, 1)),
                 dayWith({{9, "Bob"}, {12, "Jane Doe-Oil"}, {13, F}, {14, F}}).encode());
        QCOMPARE(ReadAppointmentFile(data.store(), a.ApptNo)->StartRow, 12);
    }

    // The day is read again at the save: a range taken since is refused and nothing written.
    void takenSinceRefused_data() {
        // Start 19 with 3 slots needs 19 to 21, but Ann holds 21 in Tuesday's file, so the move is
        // refused as not contiguous; start 46 is refused as running past the day's remaining time.
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("message");
        QTest::newRow("taken") << 19 << kMsgNotContiguous;
        QTest::newRow("past the day") << 46 << kMsgNoTimeRemaining;
    }
    void takenSinceRefused() {
        QFETCH(int, start);
        QFETCH(QString, message);
        TempDataFolder data;
        makeFolders(data);
        const AppointmentRecord a = record("1 - 45-1", kStatusScheduled, kMonday, 3, 10);
        data.put(appointmentFile(a.ApptNo), a.encode());
        data.put(dayScheduleFile(kMonday, 1), dayWith({{10, "Jane Doe-Oil"}, {11, F}, {12, F}}).encode());
        data.put(dayScheduleFile(kTuesday, 1), dayWith({{21, "Ann"}}).encode());
        // The bytes are taken before the save so the checks prove that nothing at all was written,
        // the record included.
        const QByteArray monday = data.bytes(dayScheduleFile(kMonday, 1));
        const QByteArray tuesday = data.bytes(dayScheduleFile(kTuesday, 1));
        const auto refusal = SaveBooking(data.store(), a, kTuesday, start, {"Jane Doe-Oil", F, F});
        QVERIFY(refusal);
        QCOMPARE(refusal->text, message);
        QCOMPARE(data.bytes(dayScheduleFile(kMonday, 1)), monday);
        QCOMPARE(data.bytes(dayScheduleFile(kTuesday, 1)), tuesday);
        QCOMPARE(data.bytes(appointmentFile(a.ApptNo)), a.encode());
    }

    // A failed record write puts both day files back byte for byte; a new day file goes again.
    void failedWritePutsBack_data() {
        QTest::addColumn<bool>("newDayExists");
        QTest::newRow("new day on file") << true;
        QTest::newRow("new day not on file") << false;
    }
    // In one row Tuesday has no file; its bytes then compare equal to an empty array, and the
    // existence check requires that the failed save leaves no new file behind.
    void failedWritePutsBack() {
        QFETCH(bool, newDayExists);
        TempDataFolder data;
        makeFolders(data);
        const AppointmentRecord a = record("1 - 45-1", kStatusScheduled, kMonday, 3, 10);
        data.put(appointmentFile(a.ApptNo), a.encode());
        data.put(dayScheduleFile(kMonday, 1), dayWith({{10, "Jane Doe-Oil"}, {11, F}, {12, F}}).encode());
        if (newDayExists) data.put(dayScheduleFile(kTuesday, 1), dayWith({{1, "Ann"}}).encode());
        const QByteArray monday = data.bytes(dayScheduleFile(kMonday, 1));
        const QByteArray tuesday = data.bytes(dayScheduleFile(kTuesday, 1));
        // The record's name is taken by a folder: its write fails.
        QFile::remove(data.full(appointmentFile(a.ApptNo)));
        // The file is removed first so that mkdir can make a folder with that name.
        data.mkdir(appointmentFile(a.ApptNo));
        QVERIFY_THROWS_EXCEPTION(DataError,
                                 SaveBooking(data.store(), a, kTuesday, 20, {"Jane Doe-Oil", F, F}));
        QCOMPARE(data.bytes(dayScheduleFile(kMonday, 1)), monday);
        QCOMPARE(data.exists(dayScheduleFile(kTuesday, 1)), newDayExists);
        QCOMPARE(data.bytes(dayScheduleFile(kTuesday, 1)), tuesday);
    }

    // An unscheduled appointment booked into a year whose folders are not made yet.
    void scheduleIntoNewYear() {
        TempDataFolder data;
        makeFolders(data);
        const QDate next(2025, 1, 6);
        // The key's point of service 2 decides the schedule: the booking lands in point 2's day
        // for 6 January 2025, and the record takes assignment 2.
        const AppointmentRecord a = record("2 - 45-1", kStatusUnscheduled, kMonday, 2, 0);
        data.put(appointmentFile(a.ApptNo), a.encode());
        // The rows go in as given at 5 and 6, and the save creates the 2025 folders.
        QVERIFY(!SaveBooking(data.store(), a, next, 5, {"Jane Doe", F}));
        QCOMPARE(LoadDaySchedule(data.store(), next, 2), dayWith({{5, "Jane Doe"}, {6, F}}));
        const AppointmentRecord saved = *ReadAppointmentFile(data.store(), a.ApptNo);
        QCOMPARE(saved.Status, kStatusScheduled);
        QCOMPARE(saved.AppointmentDate, next);
        QCOMPARE(saved.StartRow, 5);
        QCOMPARE(saved.Assignment, 2);
    }

    // Removing a booking whose line 5 was raised past the booking leaves the next one whole.
    void removeBookingKeepsLaterBooking() {
        TempDataFolder data;
        makeFolders(data);
        // Total 5 from 10 would cover 10 to 14, but the invoiced booking at 12 limits the removal
        // to 10 and 11, so Bob's rows and the Off row at 14 stay.
        const AppointmentRecord a = record("1 - 45-1", kStatusScheduled, kMonday, 5, 10);
        const AppointmentRecord behind = record("1 - 45-2", kStatusInvoiced, kMonday, 2, 12);
        data.put(appointmentFile(a.ApptNo), a.encode());
        data.put(appointmentFile(behind.ApptNo), behind.encode());
        data.put(dayScheduleFile(kMonday, 1),
                 dayWith({{10, "Jane"}, {11, F}, {12, "Bob"}, {13, F}, {14, "Off"}}).encode());
        UnscheduleAppointment(data.store(), a);
        QCOMPARE(data.bytes(dayScheduleFile(kMonday, 1)),
                 dayWith({{12, "Bob"}, {13, F}, {14, "Off"}}).encode());
        QCOMPARE(ReadAppointmentFile(data.store(), a.ApptNo)->Status, kStatusUnscheduled);
        // No day file: nothing removed and nothing written.
        const AppointmentRecord tuesday = record("1 - 45-3", kStatusScheduled, kTuesday, 2, 10);
        data.put(appointmentFile(tuesday.ApptNo), tuesday.encode());
        // For a day with no file, the record is still set to unscheduled and no day file is
        // created.
        UnscheduleAppointment(data.store(), tuesday);
        QVERIFY(!data.exists(dayScheduleFile(kTuesday, 1)));
        QCOMPARE(ReadAppointmentFile(data.store(), tuesday.ApptNo)->Status, kStatusUnscheduled);
    }

    // A total raised past the day at the work-order form: the delete's removal frees only the
    // rows the booking fills, within the day, and leaves every other booking as it was (one
    // on file, or one whose record is gone, past a free row).
    void removeRaisedBooking_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<DaySchedule>("day");
        QTest::addColumn<int>("behindOnFile"); // start of a 2-slot booking on file, 0 for none
        QTest::addColumn<DaySchedule>("after");
        const DaySchedule off = dayWith({{1, "Off"}});
        // Rows 13 to 16 carry the booking and 17 is free, so the removal stops there; Ann's rows
        // 18 and 19 stay even though no record names them.
        QTest::newRow("record gone, past a free row")
            << 13
            << dayWith(
                   {{1, "Off"}, {13, "Jane"}, {14, "Oil"}, {15, "Oil"}, {16, "Oil"}, {18, "Ann"}, {19, F}})
            << 0 << dayWith({{1, "Off"}, {18, "Ann"}, {19, F}});
        // Bob's booking on file starts at 17, right after the booking's rows, so 13 to 16 are
        // freed and everything from 17 on stays.
        QTest::newRow("on file, right behind")
            << 13
            << dayWith(
                   {{1, "Off"}, {13, "Jane"}, {14, "Oil"}, {15, "Oil"}, {16, "Oil"}, {17, "Bob"}, {18, F}})
            << 17 << dayWith({{1, "Off"}, {17, "Bob"}, {18, F}});
        // Rows 40 to 47 belong to the booking, so with the total far past the day the removal ends
        // at the day's last booked row, leaving only the Off row.
        DaySchedule toTheEnd = off;
        for (int n = 40; n <= 47; ++n)
            toTheEnd.setSlot(n, n == 40 ? "Jane" : "Oil");
        QTest::newRow("to the day's last booked slot") << 40 << toTheEnd << 0 << off;
    }
    void removeRaisedBooking() {
        QFETCH(int, start);
        QFETCH(DaySchedule, day);
        QFETCH(int, behindOnFile);
        QFETCH(DaySchedule, after);
        TempDataFolder data;
        makeFolders(data);
        // A total of 62 is beyond any day, so the removal must be limited to the rows the booking
        // actually fills.
        const AppointmentRecord a = record("1 - 45-1", kStatusScheduled, kMonday, 62, start);
        data.put(appointmentFile(a.ApptNo), a.encode());
        if (behindOnFile) {
            const AppointmentRecord behind = record("1 - 45-2", kStatusScheduled, kMonday, 2, behindOnFile);
            data.put(appointmentFile(behind.ApptNo), behind.encode());
        }
        data.put(dayScheduleFile(kMonday, 1), day.encode());
        UnscheduleAppointment(data.store(), *ReadAppointmentFile(data.store(), a.ApptNo));
        QCOMPARE(LoadDaySchedule(data.store(), kMonday, 1), after);
        const AppointmentRecord unscheduled = *ReadAppointmentFile(data.store(), a.ApptNo);
        QCOMPARE(unscheduled.Status, kStatusUnscheduled);
        // Unscheduling keeps the raised total of 62 in the record.
        QCOMPARE(unscheduled.TotalSlots, 62);
    }

    // An appointment without services holds no slots: scheduled onto a booked slot, it never
    // keeps that booking's rows from being freed when the booking is deleted or moved.
    void emptyAppointmentKeepsNoRows_data() {
        QTest::addColumn<bool>("moved");
        QTest::newRow("deleted") << false;
        QTest::newRow("rescheduled") << true;
    }
    void emptyAppointmentKeepsNoRows() {
        QFETCH(bool, moved);
        TempDataFolder data;
        makeFolders(data);
        // The empty appointment shares start 10 but has total 0; counted as a booking at 10, it
        // would make the removal range empty, as another booking at the same start does in
        // removalRange.
        const AppointmentRecord a = record("1 - 45-1", kStatusScheduled, kMonday, 3, 10);
        const AppointmentRecord empty = record("1 - 45-2", kStatusScheduled, kMonday, 0, 10);
        data.put(appointmentFile(a.ApptNo), a.encode());
        data.put(appointmentFile(empty.ApptNo), empty.encode());
        data.put(dayScheduleFile(kMonday, 1),
                 dayWith({{9, "Bob"}, {10, "Ann Able-Oil"}, {11, F}, {12, F}, {13, "Cy"}}).encode());
        if (moved)
            QVERIFY(!SaveBooking(data.store(), a, kTuesday, 20, {"Ann Able-Oil", F, F}));
        else
            UnscheduleAppointment(data.store(), a);
        // Whether the booking is deleted or moved, rows 10 to 12 are cleared and only Bob's row 9
        // and Cy's row 13 remain.
        QCOMPARE(LoadDaySchedule(data.store(), kMonday, 1), dayWith({{9, "Bob"}, {13, "Cy"}}));
        QCOMPARE(ReadAppointmentFile(data.store(), a.ApptNo)->Status,
                 moved ? kStatusScheduled : kStatusUnscheduled);
    }
};

// QTEST_MAIN supplies main; the moc include is needed because this Q_OBJECT class is declared in
// the source file.
QTEST_MAIN(TestRescheduling)
#include "tst_rescheduling.moc"
