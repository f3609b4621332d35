// The free space a change asks for when it refuses for want of it: freed to exactly that figure,
// each kind of change the program makes is saved; one block less, it is refused with nothing
// changed. Tried on a small disk of its own (a tmpfs), where the test may mount one.
#include "RoomTold.h"

#include <QtTest>

#include <functional>

namespace {

// The files a data folder holds before a change, and the steps the change is planned with.
struct Plan {
    FolderFiles files;
    std::function<void(DataChange&)> steps;
};

// Text of `size` bytes in lines, as the program's files hold.
QByteArray text(int size, char c = 'x') {
    QByteArray out;
    while (out.size() < size)
        out += QByteArray(30, c) + "\r\n";
    return out.left(size);
}

const QString kAppointment = "/Appointments/1 - 5-17.txt";
const QString kServices = "/Services/1 - 5-17.txt";
const QString kSoldItems = "/SoldItems/1 - 5-17.txt";
const QString kDay = "/2027/DaySchedules1/5.txt";
const QByteArray kRecord = text(180, 'a');
const QByteArray kDayBytes = text(96 * 26, 'd');

Plan deleteOf(FolderFiles files) {
    return {std::move(files), [](DataChange& c) {
                c.remove(kAppointment);
                c.remove(kSoldItems);
                c.remove(kServices);
            }};
}

// A record file of `count` records of `length` bytes.
QByteArray records(int count, int length) {
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += QByteArray(length, char('A' + i % 26));
    return out;
}

// The change of `plan` on the store given.
std::function<void(const DataStore&)> made(const Plan& plan) {
    return [plan](const DataStore& store) {
        DataChange c(store, "the appointment 1 - 5-17");
        plan.steps(c);
        c.commit();
    };
}

} // namespace

Q_DECLARE_METATYPE(Plan)

class TestChangeRoom : public QObject {
    Q_OBJECT
  private slots:
    void roomToldIsEnough_data();
    void roomToldIsEnough();
};

void TestChangeRoom::roomToldIsEnough_data() {
    QTest::addColumn<Plan>("plan");

    // The deletes of an appointment, each of the files it may have (an appointment has no sold
    // items file until items are sold).
    QTest::newRow("appointment deleted: two small files")
        << deleteOf({{kAppointment, kRecord}, {kServices, text(62)}});
    QTest::newRow("appointment deleted: three small files")
        << deleteOf({{kAppointment, kRecord}, {kServices, text(62)}, {kSoldItems, text(40)}});
    QTest::newRow("appointment deleted: three files over several blocks")
        << deleteOf({{kAppointment, kRecord}, {kServices, text(9000)}, {kSoldItems, text(4097)}});

    // Made unscheduled: its booking taken off the day schedule, the appointment file rewritten.
    QTest::newRow("appointment made unscheduled")
        << Plan{{{kAppointment, kRecord}, {kDay, kDayBytes}}, [](DataChange& c) {
                    c.write(kDay, text(kDayBytes.size(), 'e'));
                    c.write(kAppointment, text(kRecord.size(), 'u'));
                }};

    QTest::newRow("appointment made unscheduled, not on a day schedule") << Plan{
        {{kAppointment, kRecord}}, [](DataChange& c) { c.write(kAppointment, text(kRecord.size(), 'u')); }};

    // Services added on the work order: appended to its services file, the total rewritten.
    QTest::newRow("services added") << Plan{{{kAppointment, kRecord}, {kServices, text(62)}},
                                            [](DataChange& c) {
                                                c.append(kServices, text(31, 's'));
                                                c.write(kAppointment, text(kRecord.size(), 't'));
                                            }};
    QTest::newRow("services added past a block")
        << Plan{{{kAppointment, kRecord}, {kServices, text(4080)}}, [](DataChange& c) {
                    c.append(kServices, text(62, 's'));
                    c.write(kAppointment, text(kRecord.size(), 't'));
                }};

    QTest::newRow("plain replace, small") << Plan{
        {{"/Settings.txt", text(300)}}, [](DataChange& c) { c.write("/Settings.txt", text(320, 'n')); }};
    QTest::newRow("plain replace, grown over blocks") << Plan{
        {{"/Settings.txt", text(10000)}}, [](DataChange& c) { c.write("/Settings.txt", text(14000, 'n')); }};

    // A booking: the day schedule (new for the day, its folders new for a new year) and the
    // appointment file.
    QTest::newRow("booking into a new day")
        << Plan{{{kAppointment, kRecord}, {"/2027/DaySchedules1/4.txt", kDayBytes}}, [](DataChange& c) {
                    c.makeFolder("/2027");
                    c.makeFolder("/2027/DaySchedules1");
                    c.write(kDay, kDayBytes);
                    c.write(kAppointment, text(kRecord.size(), 'b'));
                }};
    QTest::newRow("booking into a new year") << Plan{{{kAppointment, kRecord}}, [](DataChange& c) {
                                                         c.makeFolder("/2028");
                                                         c.makeFolder("/2028/DaySchedules1");
                                                         c.write("/2028/DaySchedules1/5.txt", kDayBytes);
                                                         c.write(kAppointment, text(kRecord.size(), 'b'));
                                                     }};
    // A new appointment: its day, services, items, file and the work-slip counter.
    QTest::newRow("new appointment") << Plan{{{kDay, kDayBytes},
                                              {"/Appointments/1 - 5-16.txt", kRecord},
                                              {"/Services/1 - 5-16.txt", text(62)},
                                              {"/SoldItems/1 - 5-16.txt", text(40)},
                                              {"/SlipCounter.txt", "5,16\r\n"},
                                              {"/SlipCounter.bak", "5,16\r\n"}},
                                             [](DataChange& c) {
                                                 c.makeFolder("/2027");
                                                 c.makeFolder("/2027/DaySchedules1");
                                                 c.write(kDay, text(kDayBytes.size(), 'n'));
                                                 c.write(kServices, text(62));
                                                 c.write(kSoldItems, text(40));
                                                 c.write(kAppointment, kRecord);
                                                 c.write("/SlipCounter.txt", "5,17\r\n");
                                                 c.remove("/SlipCounter.bak");
                                             }};

    // A customer's three records, written in place or appended.
    const FolderFiles customers{{"/CustomerData.txt", records(12, 328)},
                                {"/ContractInfo.txt", records(12, 386)},
                                {"/CycleInfo.txt", records(12, 69)}};
    QTest::newRow("customer saved") << Plan{customers, [](DataChange& c) {
                                                c.writeRecord("/CustomerData.txt", 328, 7, "Smith");
                                                c.writeRecord("/ContractInfo.txt", 386, 7, "contract");
                                                c.writeRecord("/CycleInfo.txt", 69, 7, "cycle");
                                            }};
    QTest::newRow("new customer") << Plan{customers, [](DataChange& c) {
                                              c.appendRecord("/CustomerData.txt", 328, "Brown");
                                              c.appendRecord("/ContractInfo.txt", 386, "contract");
                                              c.appendRecord("/CycleInfo.txt", 69, "cycle");
                                          }};

    // A posting: records appended to the ledgers and the account, the completed invoice made,
    // the invoice number and the appointment rewritten.
    QTest::newRow("posting") << Plan{{{kAppointment, kRecord},
                                      {"/SoldItems.txt", records(40, 75)},
                                      {"/SalesJournal.txt", records(30, 155)},
                                      {"/VNActiveAccounts/C100.txt", records(3, 115)},
                                      {"/CompletedInvoices/20260011.txt", text(1500)},
                                      {"/VNInvoiceNo.txt", "20260012\r\n"}},
                                     [](DataChange& c) {
                                         c.makeFolder("/CompletedInvoices");
                                         c.makeFolder("/VNActiveAccounts");
                                         c.appendRecordAtEnd("/SoldItems.txt", 75, "item 1");
                                         c.appendRecordAtEnd("/SoldItems.txt", 75, "item 2");
                                         c.appendRecordAtEnd("/SalesJournal.txt", 155, "journal");
                                         c.appendRecordAtEnd("/VNActiveAccounts/C100.txt", 115, "charge");
                                         c.write("/CompletedInvoices/20260012.txt", text(1700, 'i'));
                                         c.write("/VNInvoiceNo.txt", "20260013\r\n");
                                         c.write(kAppointment, text(kRecord.size(), 'p'));
                                     }};
}

// The figure a refusal tells is enough, and not more than the change takes.
void TestChangeRoom::roomToldIsEnough() {
    QFETCH(Plan, plan);
    checkRoomTold(plan.files, made(plan));
}

QTEST_GUILESS_MAIN(TestChangeRoom)
#include "tst_changeroom.moc"
