/*
 * Tests the new-appointment model: the quarter-hour time list, the summary that turns service,
 * typed-service and item rows into text, cost and slot count, the draft that keeps running totals
 * while rows are added and removed, item line totals, and the saves that write the day schedule,
 * record, sold-items and services files. The save tests run against a temporary data folder from
 * TestData. makeFolders creates only the three top-level folders, so the year folder under them
 * must come from the save. scheduledAppointment supplies one booking that several save tests
 * share. Each data-driven slot fetches the columns of the _data table with the same name.
 */
#include "scheduling/NewAppointment.h"

#include "TestData.h"
#include "core/DataError.h"

#include <QtTest>

using namespace scheduling;

// These declarations let the list and struct types be stored in QTest data columns and read back
// with QFETCH.
Q_DECLARE_METATYPE(QList<ServiceRow>)
Q_DECLARE_METATYPE(QList<ItemRow>)
Q_DECLARE_METATYPE(TypedService)
Q_DECLARE_METATYPE(QList<SoldItemLine>)

namespace {
// Creates only the top-level Appointments, Services and SoldItems folders; the year and
// day-schedule folders are left for the code under test, which saveScheduled relies on.
void makeFolders(const TempDataFolder& data) {
    for (const char* folder : {"/Appointments", "/Services", "/SoldItems"})
        data.mkdir(folder);
}

// Builds a scheduled appointment for point of service 2 with key 31-1 on 14 February 2024, whose
// day schedule carries the customer's name in slots 10 to 12; the save is expected to write that
// schedule unchanged into the day file.
NewAppointment scheduledAppointment() {
    NewAppointment a;
    a.Record = NewAppointmentRecord(true, QDate(2024, 2, 14), 2, "31-1", 3, 10,
                                    AppointmentCustomer{"1001", "Jane Doe", "", "", "", "", "", ""}, "");
    // A sold item is quantity, name and price as text, and saveScheduled expects these three
    // written in this order.
    a.SoldItems = {{"2", "Wiper Blade", "$12.50"}};
    DaySchedule day;
    for (int n = 10; n <= 12; ++n)
        day.setSlot(n, "Jane Doe");
    a.Day = day;
    return a;
}

// Day 45 of 2024 is 14 February (31 days of January plus 14), and the 2 after DaySchedules matches
// the record's point of service, so this is the day file the shared appointment writes.
const QString kDayFile = "/2024/DaySchedules2/45.txt";

// Collects the Name of each row in order, blank names included, so row lists can be compared as
// plain strings.
QStringList names(const QList<ServiceRow>& rows) {
    QStringList out;
    for (const ServiceRow& row : rows)
        out << row.Name;
    return out;
}
} // namespace

class TestNewAppointment : public QObject {
    Q_OBJECT
  private slots:
    // The list runs in 15-minute steps from 0:15 to 7:45, which is (7*60+45)/15 = 31 entries, and
    // index 3 is the fourth step, 1:00.
    void typedServiceTimes() {
        const QStringList times = TypedServiceTimes();
        QCOMPARE(times.size(), 31);
        QCOMPARE(times.first(), QString("0:15"));
        QCOMPARE(times[3], QString("1:00"));
        QCOMPARE(times.last(), QString("7:45"));
    }

    // Each row pairs service rows, a typed service and item rows with the expected services text,
    // cost and slot count; every catalogue service name in the text ends in CRLF.
    void summary_data() {
        QTest::addColumn<QList<ServiceRow>>("services");
        QTest::addColumn<TypedService>("typed");
        QTest::addColumn<QList<ItemRow>>("items");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<int>("slots");

        // Prices may lack the dollar sign: "15" reads as $15, so $40 + $15 = $55. Times count
        // quarter hours: 1:30 is 6 slots and 0:45 is 3, giving 9.
        const QList<ServiceRow> two{{"Oil Change", "$40.00", "1:30"}, {"Rotate Tires", "15", "0:45"}};
        QTest::newRow("two services")
            << two << TypedService{} << QList<ItemRow>{} << "Oil Change\r\nRotate Tires\r\n"
            << "$55.00" << 9;
        // An accepted typed service adds its price and here 1 slot: $55 + $25 = $80 and 9 + 1 =
        // 10. Its name is appended without the CRLF that catalogue names get.
        QTest::newRow("typed service added") << two << TypedService{"Detail", "$25.00", 1, true}
                                             << QList<ItemRow>{} << "Oil Change\r\nRotate Tires\r\nDetail"
                                             << "$80.00" << 10;
        // Its price counts once typed; its time only once the panel accepted it.
        QTest::newRow("typed service not accepted")
            << two << TypedService{"Detail", "$25.00", 2, false} << QList<ItemRow>{}
            << "Oil Change\r\nRotate Tires\r\nDetail"
            << "$80.00" << 9;
        // A typed service with no name adds nothing to the text, yet its 2 slots still count, so
        // an appointment of comments alone still holds time.
        QTest::newRow("comments only")
            << QList<ServiceRow>{} << TypedService{"", "$0.00", 2, true} << QList<ItemRow>{} << ""
            << "$0.00" << 2;
        // Blank service and item rows are skipped. Item line totals are added to the cost, with
        // thousands separators parsed and printed: $20.00 + $37.50 + $1,250.00 = $1,307.50. Items
        // add no slots, so only Inspection's 0:15 gives 1.
        QTest::newRow("items and blank rows")
            << QList<ServiceRow>{{"", "", ""}, {"Inspection", "$20.00", "0:15"}} << TypedService{}
            << QList<ItemRow>{{"3", "Wiper Blade", "$12.50", "$37.50"},
                              {"", "", "", ""},
                              {"1", "Tire, large", "$1,250.00", "$1,250.00"}}
            << "Inspection\r\n"
            << "$1,307.50" << 1;
    }

    // Besides text, cost and slots, the summary's Items must be the input items with
    // blank-quantity rows dropped and order kept, which the loop below rebuilds for the
    // comparison.
    void summary() {
        QFETCH(QList<ServiceRow>, services);
        QFETCH(TypedService, typed);
        QFETCH(QList<ItemRow>, items);
        const AppointmentSummary s = MakeSummary(services, typed, items);
        QTEST(s.servicesText, "text");
        QTEST(s.TotalCost.toCurrencyText(), "cost");
        QTEST(s.SlotsNeeded, "slots");
        QList<ItemRow> kept;
        for (const ItemRow& row : items)
            if (!row.Quantity.isEmpty()) kept << row;
        QCOMPARE(s.Items, kept);
    }

    // Services added one by one keep the totals the summary makes of the same rows; the
    // summary's totals then replace them, and a reset empties them.
    void draftTotals_data() {
        QTest::addColumn<QList<ServiceRow>>("services");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<int>("slots");
        QTest::newRow("two services")
            << QList<ServiceRow>{{"Oil Change", "$40.00", "1:30"}, {"Rotate Tires", "15", "0:45"}} << "$55.00"
            << 9;
        // 7:45 is the last entry of the time list and maps to 31 slots, the same count as
        // TypedServiceTimes has entries.
        QTest::newRow("thousands, longest time")
            << QList<ServiceRow>{{"Overhaul", "$1,250.00", "7:45"}} << "$1,250.00" << 31;
        // With no services the running totals stay at zero money and zero slots.
        QTest::newRow("none") << QList<ServiceRow>{} << "$0.00" << 0;
    }

    // The summary here also counts the accepted Detail service ($25, 2 slots), so its totals
    // differ from the running ones, and matching them after takeTotals shows the draft's totals
    // were replaced, not added to.
    void draftTotals() {
        QFETCH(QList<ServiceRow>, services);
        AppointmentDraft d;
        for (const ServiceRow& row : services)
            d.addService(row);
        QTEST(d.TotalCost.toCurrencyText(), "cost");
        QTEST(d.SlotsNeeded, "slots");
        const AppointmentSummary s = MakeSummary(services, TypedService{"Detail", "$25.00", 2, true}, {});
        d.takeTotals(s);
        QCOMPARE(d.TotalCost, s.TotalCost);
        QCOMPARE(d.SlotsNeeded, s.SlotsNeeded);
        d.clearTotals();
        QCOMPARE(d.TotalCost, Money());
        QCOMPARE(d.SlotsNeeded, 0);
    }

    // Services and items added, then one removal of each kind: what the appointment holds,
    // books and sells after it, and the totals the next summary makes. A removal leaves the
    // running totals as they were.
    void draftRows_data() {
        QTest::addColumn<QList<ServiceRow>>("services");
        QTest::addColumn<QList<ItemRow>>("items");
        QTest::addColumn<bool>("summaryFirst");
        QTest::addColumn<int>("removeService");
        QTest::addColumn<int>("removeItem");
        QTest::addColumn<QStringList>("servicesLeft");
        QTest::addColumn<QStringList>("booked");
        QTest::addColumn<int>("itemsLeft");
        QTest::addColumn<QList<SoldItemLine>>("sold");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<int>("slots");

        // Running totals for all three: $40 + $15 + $20 = $75 and 6 + 3 + 1 = 10 slots; a removal
        // below never changes them, only the next summarize does.
        const QList<ServiceRow> three{{"Oil Change", "$40.00", "1:30"},
                                      {"Rotate Tires", "15", "0:45"},
                                      {"Inspection", "$20.00", "0:15"}};
        const QList<ItemRow> two{{"3", "Wiper Blade", "$12.50", "$37.50"}, {"2", "Wax", "$8.00", "$16.00"}};
        const SoldItemLine wiper{"3", "Wiper Blade", "$12.50"};
        const SoldItemLine wax{"2", "Wax", "$8.00"};
        // Removing index 1 drops Rotate Tires, and the next summary gives $40 + $20 = $60 and 6 +
        // 1 = 7 slots.
        QTest::newRow("middle service")
            << three << QList<ItemRow>{} << false << 1 << -1 << QStringList{"Oil Change", "Inspection"}
            << QStringList{"Oil Change", "Inspection"} << 0 << QList<SoldItemLine>{} << "$60.00" << 7;
        // Index 3 is one past the last service, the blank entry row, so nothing is removed and the
        // totals stay $75 and 10.
        QTest::newRow("blank row below the services")
            << three << QList<ItemRow>{} << false << 3 << -1 << names(three) << names(three) << 0
            << QList<SoldItemLine>{} << "$75.00" << 10;
        // The sold items are the summary's, and only while the appointment has items.
        QTest::newRow("first item empties the items")
            << QList<ServiceRow>{} << two << true << -1 << 0 << QStringList{} << QStringList{} << 0
            << QList<SoldItemLine>{} << "$0.00" << 0;
        // Removing index 1 leaves the wiper blades ($37.50), yet soldItems still lists both lines
        // the earlier summary recorded, until the next summary replaces them.
        QTest::newRow("second item, sold as summarised")
            << QList<ServiceRow>{} << two << true << -1 << 1 << QStringList{} << QStringList{} << 1
            << QList<SoldItemLine>{wiper, wax} << "$37.50" << 0;
        // Removing the only service and index 2, the blank row below two items, leaves both items:
        // $37.50 + $16.00 = $53.50 and no slots.
        QTest::newRow("only service; blank row below the items")
            << QList<ServiceRow>{three[2]} << two << true << 0 << 2 << QStringList{} << QStringList{} << 2
            << QList<SoldItemLine>{wiper, wax} << "$53.50" << 0;
        // With no summary taken, soldItems is empty even though two items are held.
        QTest::newRow("items without a summary sell nothing")
            << QList<ServiceRow>{} << two << false << -1 << -1 << QStringList{} << QStringList{} << 2
            << QList<SoldItemLine>{} << "$53.50" << 0;
        // A nameless row stays in Services but serviceLines leaves it out, and the summary skips
        // it as well: its $5.00 and 0:15 are not counted, leaving Inspection's $20.00 and 1 slot.
        QTest::newRow("nameless service shown, not booked")
            << QList<ServiceRow>{{"", "$5.00", "0:15"}, three[2]} << QList<ItemRow>{} << false << -1 << -1
            << QStringList{"", "Inspection"} << QStringList{"Inspection"} << 0 << QList<SoldItemLine>{}
            << "$20.00" << 1;
    }

    // The order matters: rows are added, an optional summary is taken, then removals are made and
    // the totals are checked against the values taken just before them.
    void draftRows() {
        QFETCH(QList<ServiceRow>, services);
        QFETCH(QList<ItemRow>, items);
        QFETCH(int, removeService);
        QFETCH(int, removeItem);
        QFETCH(bool, summaryFirst);
        AppointmentDraft d;
        d.Customer.CustomerName = "Jane Doe";
        for (const ServiceRow& row : services)
            d.addService(row);
        for (const ItemRow& row : items)
            d.addItem(row);
        // Summarizing records SummaryItems, which soldItems reports from; without this step the
        // sold list stays empty.
        if (summaryFirst) d.summarize(TypedService{});
        const Money costBefore = d.TotalCost;
        const int slotsBefore = d.SlotsNeeded;
        if (removeService >= 0) d.removeService(removeService);
        if (removeItem >= 0) d.removeItem(removeItem);
        QCOMPARE(d.TotalCost, costBefore);
        QCOMPARE(d.SlotsNeeded, slotsBefore);

        // Services keeps every row shown, while serviceLines gives what a booking uses, so
        // comparing the two shows which rows are left out.
        QTEST(names(d.Services), "servicesLeft");
        QStringList booked;
        for (const ServiceLine& line : d.serviceLines())
            booked << line.Description;
        QTEST(booked, "booked");
        QTEST(int(d.Items.size()), "itemsLeft");
        QTEST(d.soldItems(), "sold");

        // A fresh summary replaces the running totals and copies the current items into
        // SummaryItems, which the next two comparisons check.
        const AppointmentSummary s = d.summarize(TypedService{});
        QTEST(d.TotalCost.toCurrencyText(), "cost");
        QTEST(d.SlotsNeeded, "slots");
        QCOMPARE(d.SummaryItems, d.Items);
        QCOMPARE(s.Items, d.Items);

        // Setting AdditionalAdded first shows that clear resets the flag; the customer name set at
        // the start must survive clear.
        d.AdditionalAdded = true;
        d.clear();
        QVERIFY(d.Services.isEmpty() && d.Items.isEmpty() && d.SummaryItems.isEmpty());
        QCOMPARE(d.TotalCost, Money());
        QCOMPARE(d.SlotsNeeded, 0);
        QVERIFY(!d.AdditionalAdded);
        QCOMPARE(d.Customer.CustomerName, QString("Jane Doe"));
    }

    // The quantity is normalised: text that is not a number, or empty, becomes "1" and is used as
    // 1, while fractions pass through, so $10.00 x 2.5 = $25.00.
    void itemTotal_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("quantityAfter");
        QTest::addColumn<QString>("total");
        QTest::newRow("12.50 x 3") << "$12.50"
                                   << "3"
                                   << "3"
                                   << "$37.50";
        QTest::newRow("letters count as 1") << "$12.50"
                                            << "abc"
                                            << "1"
                                            << "$12.50";
        QTest::newRow("empty counts as 1") << "$8.00"
                                           << ""
                                           << "1"
                                           << "$8.00";
        QTest::newRow("fraction") << "$10.00"
                                  << "2.5"
                                  << "2.5"
                                  << "$25.00";
        QTest::newRow("thousands") << "$1,250.00"
                                   << "2"
                                   << "2"
                                   << "$2,500.00";
        // An empty price counts as zero money, so the total is $0.00 while the quantity is kept as
        // typed.
        QTest::newRow("no item chosen") << ""
                                        << "2"
                                        << "2"
                                        << "$0.00";
    }

    void itemTotal() {
        QFETCH(QString, price);
        QFETCH(QString, quantity);
        const ItemTotal t = CalculateItemTotal(price, quantity);
        QTEST(t.Quantity, "quantityAfter");
        QTEST(t.Total.toCurrencyText(), "total");
    }

    // Only the top folders exist, so the save must create the 2024 and DaySchedules2 folders
    // itself before writing the day file.
    void saveScheduled() {
        TempDataFolder data;
        makeFolders(data);
        const NewAppointment a = scheduledAppointment();
        SaveNewAppointment(data.store(), a);
        QCOMPARE(data.bytes(kDayFile), a.Day->encode()); // the year's folders are made
        // Record and sold-item files are named by point of service, a blank-dash-blank and the
        // key, matching the record's 2 and "31-1".
        QCOMPARE(data.bytes("/Appointments/2 - 31-1.txt"), a.Record.encode());
        // Each sold item field is its own CRLF-ended line, and the price stays as text.
        QCOMPARE(data.bytes("/SoldItems/2 - 31-1.txt"), QByteArray("2\r\nWiper Blade\r\n$12.50\r\n"));
        QVERIFY(!data.exists("/Services/2 - 31-1.txt")); // the booking writes those
    }

    // A failed save leaves no record, no sold items and the day schedule as it was.
    void failedSaveLeavesNothing_data() {
        QTest::addColumn<QByteArray>("dayBefore");
        QTest::newRow("no day file yet") << QByteArray();
        DaySchedule other;
        other.setSlot(1, "Bob Smith");
        // A day file holding another customer in slot 1 must come back byte for byte, so the
        // failed save has to restore earlier contents, not just delete the file.
        QTest::newRow("day file of another booking") << other.encode();
    }

    // With a plain file where the Appointments folder should be, the record write fails; the
    // checks require that the day file is back to its earlier state or absent and that no sold
    // items were left.
    void failedSaveLeavesNothing() {
        QFETCH(QByteArray, dayBefore);
        TempDataFolder data;
        makeFolders(data);
        if (!dayBefore.isEmpty()) data.put(kDayFile, dayBefore);
        // The folder is cleared away first so that a file can be put at the same path.
        QDir(data.full("/Appointments")).removeRecursively();
        data.put("/Appointments", "not a folder");

        QVERIFY_THROWS_EXCEPTION(DataError, SaveNewAppointment(data.store(), scheduledAppointment()));
        QCOMPARE(data.exists(kDayFile), !dayBefore.isEmpty());
        QCOMPARE(data.bytes(kDayFile), dayBefore);
        QVERIFY(!data.exists("/SoldItems/2 - 31-1.txt"));
    }

    // An unscheduled record carries no day schedule, and writeServices makes the save write the
    // services file itself.
    void unscheduledSave() {
        TempDataFolder data;
        makeFolders(data);
        NewAppointment a = scheduledAppointment();
        a.Record = NewAppointmentRecord(false, QDate(2024, 2, 14), 2, "31-1", 6, 10, a.Record.Customer, "");
        a.Day.reset();
        a.writeServices = true;
        // The services file holds the quoted name, the cost in whole dollars (4000 cents is
        // written as 40) and the slot count 6, each on a CRLF line.
        a.Services = {{"Oil Change", Money::fromCents(4000), 6}};
        SaveNewAppointment(data.store(), a);
        QCOMPARE(data.bytes("/Services/2 - 31-1.txt"), QByteArray("\"Oil Change\"\r\n40\r\n6\r\n"));
        QVERIFY(data.exists("/Appointments/2 - 31-1.txt"));
        QVERIFY(!data.exists(kDayFile));

        // With no catalogue service left, a services file of an earlier booking of the key goes.
        TempDataFolder second;
        makeFolders(second);
        second.put("/Services/2 - 31-1.txt", "\"Oil Change\"\r\n40\r\n6\r\n");
        // With writeServices still set and an empty service list, the save removes the existing
        // file rather than writing an empty one.
        a.Services.clear();
        SaveNewAppointment(second.store(), a);
        QVERIFY(!second.exists("/Services/2 - 31-1.txt"));
    }

    // A services file is discarded only when no appointment record has the same key, so 31-1 loses
    // its file while 31-2, which has a record, keeps it.
    void discardUnsavedServices() {
        TempDataFolder data;
        makeFolders(data);
        data.put("/Services/1 - 31-1.txt", "\"A\"\r\n1\r\n1\r\n");
        data.put("/Services/1 - 31-2.txt", "\"B\"\r\n1\r\n1\r\n");
        data.put("/Appointments/1 - 31-2.txt", "\"Scheduled\"\r\n");
        DiscardUnsavedServices(data.store(), "1 - 31-1");
        DiscardUnsavedServices(data.store(), "1 - 31-2");
        DiscardUnsavedServices(data.store(), "1 - 31-3"); // nothing there: no error
        QVERIFY(!data.exists("/Services/1 - 31-1.txt"));
        QVERIFY(data.exists("/Services/1 - 31-2.txt")); // a saved appointment keeps its services
    }
};

// QTEST_MAIN supplies main; the moc include is needed because this Q_OBJECT class is declared in
// the source file.
QTEST_MAIN(TestNewAppointment)
#include "tst_newappointment.moc"
