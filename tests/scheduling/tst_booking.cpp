/*
 * Tests the booking rules of the scheduling namespace: turning "h:mm" texts into quarter-hour slot
 * counts and back, the refusals CheckBooking gives, how PlaceBooking lays service texts into a
 * day's slots, and a full book, save and load of one day. The helper occupied() builds a day whose
 * listed slots hold kOther, and services() builds service lists from "Description:slots" texts.
 * Each check reads its rows through QFETCH and compares against the message constants and filler
 * text taken from the tested header.
 */
#include "scheduling/Booking.h"

#include "TestData.h"

#include <QtTest>

using namespace scheduling;

namespace {
// Text of the slots that belong to another appointment; placeBooking puts it just before and just
// after the booking and expects it back unchanged.
const QString kOther = QStringLiteral("Other appointment");

// Sets each listed slot number to kOther and leaves every other slot as a default DaySchedule has
// it; an empty list gives an empty day, and a number listed twice just sets the same slot again.
DaySchedule occupied(const QList<int>& taken) {
    DaySchedule day;
    for (int n : taken)
        day.setSlot(n, kOther);
    return day;
}

// "Description:slots" texts.
QList<BookedService> services(const QStringList& entries) {
    // Splits each entry at its first colon: the text before it is the description and the rest
    // goes through toInt, so "Wash:2" gives {"Wash", 2}, ":2" gives an empty description, and a
    // rest that is no number gives 0.
    QList<BookedService> out;
    for (const QString& s : entries)
        out.append(BookedService{s.section(':', 0, 0), s.section(':', 1).toInt()});
    return out;
}
} // namespace

class TestBooking : public QObject {
    Q_OBJECT
  private slots:
    // Each quarter hour is one slot: "0:45" is 45 minutes, so 3 slots, and "1:30" is 90 minutes,
    // so 6 slots; an empty text reads as 0 slots.
    void timeTextToSlots_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("0:15") << "0:15" << 1;
        QTest::newRow("0:45") << "0:45" << 3;
        QTest::newRow("1:30") << "1:30" << 6;
        QTest::newRow("2:00") << "2:00" << 8;
        QTest::newRow("7:45") << "7:45" << 31;
        QTest::newRow("8:00") << "8:00" << 32;
        QTest::newRow("empty") << "" << 0;
    }
    void timeTextToSlots() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(TimeTextToSlots(text), count);
    }

    // Zero slots are written as "0:00", while the first table reads an empty text as 0, so the
    // empty text does not come back out of the conversion.
    void slotsToTimeText_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "0:00";
        QTest::newRow("one") << 1 << "0:15";
        QTest::newRow("five") << 5 << "1:15";
        QTest::newRow("eight") << 8 << "2:00";
        QTest::newRow("31") << 31 << "7:45";
    }
    void slotsToTimeText() {
        QFETCH(int, count);
        QFETCH(QString, text);
        // The second compare sends the text back through TimeTextToSlots, so each row also checks
        // the round trip, e.g. 5 -> "1:15" -> 5.
        QCOMPARE(SlotsToTimeText(count), text);
        QCOMPARE(TimeTextToSlots(text), count);
    }

    // Each row gives whether the appointment is already booked, how many slots it needs, which
    // slots are taken, the start slot, the expected refusal text and whether the refusal beeps
    // before its message.
    void checkBooking_data() {
        QTest::addColumn<bool>("booked");
        QTest::addColumn<int>("needed");
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<bool>("beepFirst");
        const QList<int> none;
        // The already-booked check comes before all the others: even with 0 slots needed and a
        // start of 48 the refusal is kMsgAlreadyScheduled, not the select-services or end-of-day
        // message.
        QTest::newRow("already booked") << true << 3 << none << 10 << kMsgAlreadyScheduled << true;
        QTest::newRow("booked comes first")
            << true << 0 << QList<int>{10} << 48 << kMsgAlreadyScheduled << true;
        // With nothing to book the refusal is kMsgSelectServices whatever the start, even at 48,
        // so this check comes before the end-of-day check.
        QTest::newRow("nothing to book") << false << 0 << none << 10 << kMsgSelectServices << true;
        QTest::newRow("nothing to book at 48") << false << 0 << none << 48 << kMsgSelectServices << true;
        // These rows trace the end of the day: n slots at start s are accepted while s + n - 1 is
        // at most 47, so 3 at 45 (45 to 47) passes, 3 at 46 would reach 48 and is refused, and
        // even 1 slot at 48 is refused.
        QTest::newRow("3 at 44") << false << 3 << none << 44 << QString() << false;
        QTest::newRow("3 at 45 ends at 47") << false << 3 << none << 45 << QString() << false;
        QTest::newRow("3 at 46") << false << 3 << none << 46 << kMsgNoTimeRemaining << false;
        QTest::newRow("1 at 47") << false << 1 << none << 47 << QString() << false;
        QTest::newRow("1 at 48") << false << 1 << none << 48 << kMsgNoTimeRemaining << false;
        // Slot 46 is taken, yet 3 slots from 46 get the end-of-day message, so the end of the day
        // is checked before the taken slots.
        QTest::newRow("end of day before taken")
            << false << 3 << QList<int>{46} << 46 << kMsgNoTimeRemaining << false;
        // A taken start slot, or any taken slot inside the run, gives kMsgNotContiguous; 3 slots
        // at 10 cover 10 to 12, so a taken 12 refuses them.
        QTest::newRow("on a taken slot") << false << 2 << QList<int>{10} << 10 << kMsgNotContiguous << false;
        QTest::newRow("a later slot taken")
            << false << 3 << QList<int>{12} << 10 << kMsgNotContiguous << false;
        // The taken slots 9 and 12 lie just outside the run 10 to 11, so the booking is accepted.
        QTest::newRow("right before a booking")
            << false << 2 << QList<int>{9, 12} << 10 << QString() << false;
        // Slot 47 fits before the end of the day but is taken, so the refusal is about contiguity,
        // not about time left.
        QTest::newRow("slot 44 to 47 taken at 47")
            << false << 1 << QList<int>{44, 45, 46, 47} << 47 << kMsgNotContiguous << false;
    }
    void checkBooking() {
        QFETCH(bool, booked);
        QFETCH(int, needed);
        QFETCH(QList<int>, taken);
        QFETCH(int, start);
        QFETCH(QString, message);
        QFETCH(bool, beepFirst);
        // The refusal tests false when the booking is accepted; otherwise it carries the message
        // text and when the beep sounds.
        const auto refusal = CheckBooking(booked, needed, occupied(taken), start);
        if (message.isEmpty()) {
            QVERIFY(!refusal);
            return;
        }
        QVERIFY(refusal);
        QCOMPARE(refusal->text, message);
        // beepFirst only tells whether the beep is BeforeMessage; a row expecting false accepts
        // any other beep setting.
        QCOMPARE(refusal->beep == BookingRefusal::Beep::BeforeMessage, beepFirst);
    }

    // Slot texts from start - 1 to start + count: the neighbours are another appointment and
    // must stay as they are.
    void placeBooking_data() {
        // Each row lists the services, the start slot, the booked slot count and the expected
        // texts from start - 1 through start + count.
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("rows");
        const QString f = kScheduledFiller;
        // A one-slot service puts the trimmed customer name and the description in one slot, as
        // "Jane Doe Oil".
        QTest::newRow("one slot") << QStringList{"Oil:1"} << 10 << 1
                                  << QStringList{kOther, "Jane Doe Oil", kOther};
        // A longer service puts the name alone in its first slot and the description in each of
        // its later slots: slot 10 "Jane Doe", slots 11 and 12 "Tune".
        QTest::newRow("three slots") << QStringList{"Tune:3"} << 10 << 3
                                     << QStringList{kOther, "Jane Doe", "Tune", "Tune", kOther};
        // Each service starts on a slot of its own name: Wash takes 10 and 11, Wax takes 12 alone
        // as "Jane Doe Wax", and Detail takes 13 and 14.
        QTest::newRow("one after another")
            << QStringList{"Wash:2", "Wax:1", "Detail:2"} << 10 << 5
            << QStringList{kOther, "Jane Doe", "Wash", "Jane Doe Wax", "Jane Doe", "Detail", kOther};
        // Oil fills slot 10 only; slots 11 and 12, booked but not used by any service, get
        // kScheduledFiller.
        QTest::newRow("left-over slots")
            << QStringList{"Oil:1"} << 10 << 3 << QStringList{kOther, "Jane Doe Oil", f, f, kOther};
        // An empty description is written as filler in the slots after the name.
        QTest::newRow("nothing described")
            << QStringList{":2"} << 10 << 2 << QStringList{kOther, "Jane Doe", f, kOther};
        // The booking ends at slot 13: Tune fills 10 to 12, and Wash, left with one slot, takes
        // the one-slot form "Jane Doe Wash"; its second slot is not written, so slot 14 keeps
        // kOther.
        QTest::newRow("cut at the booking's end")
            << QStringList{"Tune:3", "Wash:2"} << 10 << 4
            << QStringList{kOther, "Jane Doe", "Tune", "Tune", "Jane Doe Wash", kOther};
        // A service of 0 slots takes no slot, so Oil still starts at slot 10.
        QTest::newRow("no slots passed over")
            << QStringList{"Note:0", "Oil:1"} << 10 << 1 << QStringList{kOther, "Jane Doe Oil", kOther};
        // Slot 47 is the last slot CheckBooking accepts; the kOther neighbour is then slot 48.
        QTest::newRow("last bookable slot")
            << QStringList{"Oil:1"} << 47 << 1 << QStringList{kOther, "Jane Doe Oil", kOther};
    }
    void placeBooking() {
        QFETCH(QStringList, entries);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(QStringList, rows);
        // The name is passed with spaces around it, so the expected rows also check that it is
        // trimmed.
        const DaySchedule day = PlaceBooking(occupied({start - 1, start + count}), start, count,
                                             services(entries), "  Jane Doe   ");
        QStringList actual;
        for (int n = start - 1; n <= start + count; ++n)
            actual.append(day.slot(n));
        QCOMPARE(actual, rows);
        // Every slot outside start - 1 to start + count must stay free, which shows that
        // PlaceBooking writes nothing past the booking.
        for (int n = 1; n <= 48; ++n)
            if (n < start - 1 || n > start + count) QVERIFY(day.isFree(n));
    }

    // The user's path: a catalogue service and a typed service booked, saved and loaded; the
    // typed service's slots are taken for every later booking.
    void bookedDayKeepsEveryReservedSlot() {
        // Walks one booking through: Tune Up at 0:45 (3 slots) from the services file plus a typed
        // service of 2 slots, 5 slots from slot 10, saved and loaded back.
        TempDataFolder data;
        data.mkdir("/Services");
        const QDate date(2025, 2, 17);
        // The same key names the services file that is written and then read back for the booking.
        const QString key = AppointmentKey(1, "45-1");
        // No day file exists yet, and the check below shows that 5 slots from slot 10 can be
        // booked into the day this returns.
        DaySchedule day = LoadDaySchedule(data.store(), date, 1);
        const int needed = 3 + 2;
        QVERIFY(!CheckBooking(false, needed, day, 10));
        WriteServicesFile(data.store(), key, {ServiceLine::fromTexts("Tune Up", "$80.00", "0:45")});
        // The typed service follows the file's service: Tune Up fills 10 to 12 (name, then its
        // text twice), and Fence repair fills 13 and 14.
        day =
            PlaceBooking(day, 10, needed,
                         BookedServices(ReadServicesFile(data.store(), key), "Fence repair", 2), "Jane Doe");
        SaveDaySchedule(data.store(), date, 1, day);

        // Loading again checks the slots after the file round trip, not just in the day held in
        // memory.
        const DaySchedule saved = LoadDaySchedule(data.store(), date, 1);
        QCOMPARE(saved.slot(10), QString("Jane Doe"));
        QCOMPARE(saved.slot(12), QString("Tune Up"));
        QCOMPARE(saved.slot(13), QString("Jane Doe"));
        QCOMPARE(saved.slot(14), QString("Fence repair"));
        // Slot 14 was the typed service's last slot, so it is refused; slot 15 is the first free
        // slot after the booking.
        QCOMPARE(CheckBooking(false, 1, saved, 14)->text, kMsgNotContiguous);
        QVERIFY(!CheckBooking(false, 1, saved, 15));
    }
};

// QTEST_MAIN builds the application object and runs each private slot in turn.
QTEST_MAIN(TestBooking)
#include "tst_booking.moc"
