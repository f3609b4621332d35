/*
 * End-to-end tests of the appointments form, driven by real clicks and keys on a started test
 * application. Each case builds a Fixture, which sets the clock to 10:00 on 31 January 2024,
 * writes three points of service, starts the program with alarms and prompts on, stores any
 * appointment records, and opens the form from a menu entry. A case then chooses a routine radio
 * button, selects a row in the appointments grid, clicks day-schedule slots and presses the
 * routine buttons. It finally checks the prompter's recorded messages, the beep count, and the
 * exact bytes left in the appointment, services and day-schedule files. Answers to prompts must be
 * queued before the action that asks them.
 */
#include "Clicks.h"
#include "Controls.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "OpenRoutine.h"
#include "ProgramFlags.h"
#include "TestApp.h"
#include "state/DataFolder.h"

#include "core/ServiceAreaFile.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/FlexGrid.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/Booking.h"
#include "scheduling/BookingLayout.h"
#include "scheduling/DaySchedule.h"
#include "scheduling/forms/frmAppointments.h"
#include "setup/frmStartup.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace scheduling;

namespace {

const QDate kToday(2024, 1, 31); // a Wednesday
// The text the form writes in the slots that follow a booking's first slot; the tests use it to
// build the expected day files.
const QString F = kScheduledFiller;

// The first character of the key becomes the Assignment, so keys starting 1 - belong to point of
// service 1 and 2 - to point of service 2; StartRow 0 is passed for unscheduled records.
AppointmentRecord record(const QString& key, const QString& status, const QDate& date, int total, int start,
                         const QString& name = "Jane Doe") {
    AppointmentRecord r;
    r.Status = status;
    r.AppointmentDate = date;
    r.ApptNo = key;
    r.Assignment = key.left(1).toInt();
    r.TotalSlots = total;
    r.StartRow = start;
    r.Customer = AppointmentCustomer{"1001", name, "12 Elm St", "", "Springfield", "IL", "62704", "555"};
    r.Comments = "No Customer Instructions";
    return r;
}

// Builds a DaySchedule from (slot, text) pairs, leaving every other slot free; its encode() gives
// the expected file bytes.
DaySchedule dayWith(const QList<QPair<int, QString>>& filled) {
    DaySchedule d;
    for (const auto& [n, text] : filled)
        d.setSlot(n, text);
    return d;
}

// A started program with three points of service and the appointments form shown from the menu.
struct Fixture {
    TestApp t;
    // Set from the application's form once the menu entry has opened it.
    frmAppointments* f = nullptr;

    // Order matters: the clock and the service-area file are in place before start(), and records
    // are written before the form opens so that a routine can list them. The default entry 3 lists
    // nothing until a routine is chosen, while entry 2 opens on the invoice routine.
    explicit Fixture(const QList<AppointmentRecord>& records = {}, int menuEntry = 3) {
        t.clock.current = QDateTime(kToday, QTime(10, 0));
        serviceareafile::write(t.data.store(), {"North", "South", "East"});
        if (!t.start()) qFatal("start-up failed");
        // Both flags start on; nothingFound turns prompts off to see which messages still appear.
        programflags::setAlarms(t, true);
        programflags::setPrompts(t, true);
        for (const AppointmentRecord& r : records)
            put(r);
        QVERIFY(openRoutine(t.app, menuEntry));
        f = &t.app.form<frmAppointments>();
    }
    void put(const AppointmentRecord& r) const { t.data.put(appointmentFile(r.ApptNo), r.encode()); }
    FlexGrid* appointments() const { return control<FlexGrid>(f, "fgAppointments"); }
    FlexGrid* daySchedule() const { return control<FlexGrid>(f, "fgDaySchedule"); }
    // Column 2 of each data row holds the appointment key; row 0 is the heading.
    QStringList keys() const {
        const FlexGrid* grid = appointments();
        QStringList k;
        for (int r = 1; r < grid->Rows(); ++r)
            k << grid->TextMatrix(r, 2);
        return k;
    }
    // Clicks the first row whose key matches and fails the test if none does; an empty key picks
    // the blank row left after a listing that found nothing.
    void select(const QString& key) {
        FlexGrid* grid = appointments();
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 2) == key) {
                QVERIFY(clickCell(grid, r, 2));
                return;
            }
        QFAIL("not listed");
    }
    // Slots are rows 1 to 48 of column 1 in the day grid; nothingSelected relies on a false result
    // when the grid is hidden.
    [[nodiscard]] bool clickSlot(int row) { return clickCell(daySchedule(), row, 1); }
    void routine(int index) const { QVERIFY(mouse::press(control<QRadioButton>(f, "optRoutine", index))); }
    // A false result is how the tests show that a button could not be pressed.
    [[nodiscard]] bool press(int button) const {
        return mouse::press(control<QPushButton>(f, "cmdAppointments", button));
    }
    [[nodiscard]] bool save() const { return mouse::press(control<QPushButton>(f, "cmdService")); }
    // No appointment selected: no button of a routine and no save to press.
    bool nothingToPress() const {
        // The range runs from ScheduleButton to DeleteButton; the Menu button is not checked.
        for (int i = frmAppointments::ScheduleButton; i <= frmAppointments::DeleteButton; ++i)
            if (control<QPushButton>(f, "cmdAppointments", i)->isEnabled()) return false;
        return !control<QPushButton>(f, "cmdService")->isEnabled();
    }
    // Reads the grid, not the day file, so it shows changes that have not been saved yet.
    QString slot(int row) const { return daySchedule()->TextMatrix(row, 1); }
    QByteArray bytes(const QString& rel) const { return t.data.bytes(rel); }
};

} // namespace

class TestFrmAppointments : public QObject {
    Q_OBJECT
  private slots:
    // Captions keep their & markers, so the keyboard accelerator letters are part of what is
    // compared.
    void controls() {
        Fixture x;
        frmAppointments& f = *x.f;
        QCOMPARE(f.windowTitle(), QString("Appointments"));
        QCOMPARE(control<QPushButton>(f, "cmdService")->text(),
                 QString("Schedule Service    Save Day Schedule"));
        QStringList captions;
        for (QPushButton* b : ::controls<QPushButton>(f, "cmdAppointments"))
            captions << b->text();
        QCOMPARE(captions, QStringList({"S&chedule", "&Re-Schedule", "&Create Invoice", "&Delete", "&Menu"}));
        QCOMPARE(control<QRadioButton>(f, "optRoutine", frmAppointments::DeleteRoutine)->text(),
                 QString("Delete an Appointment"));
        QStringList labels;
        for (QLabel* l : f.findChildren<QLabel*>())
            labels << l->text();
        QVERIFY(labels.contains("Assign Appointmnet to:"));
        QVERIFY(labels.contains("IMPORTANT: Select a Point of Service"));
        // The appointments grid has five columns; keys are read from the third.
        QCOMPARE(x.appointments()->rowTexts(0),
                 QStringList({"Scheduled", "Account", "Appt No.", "Status", "Sort"}));
        // Entry 3 lists nothing until a routine is chosen; the picker starts on today.
        QCOMPARE(x.appointments()->Rows(), 2);
        // The picker starts on the fixture clock's day, and the calendar frame stays hidden until
        // a routine shows it.
        QCOMPARE(control<QDateEdit>(f, "DTPicker1")->date(), kToday);
        QVERIFY(control<QGroupBox>(f, "fraCalendar")->isHidden());
    }

    void listing_data() {
        QTest::addColumn<int>("routine");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("heading");
        // 1: unscheduled; 2: scheduled today; 3: scheduled yesterday; 4: scheduled last week;
        // 5: invoiced today; 6: scheduled next week; 7: invoiced tomorrow.
        QTest::newRow("schedule") << int(frmAppointments::ScheduleRoutine) << QStringList{"1 - 20-1"}
                                  << "Created On";
        // Re-schedule lists records scheduled for today or later (2 and 6, not the past 3 and 4),
        // invoice lists scheduled or invoiced records up to today (2, 3, 4, 5), and delete lists
        // all seven; the first heading changes from Created On to Scheduled.
        QTest::newRow("re-schedule") << int(frmAppointments::RescheduleRoutine)
                                     << QStringList{"1 - 20-2", "1 - 20-6"} << "Scheduled";
        QTest::newRow("invoice") << int(frmAppointments::InvoiceRoutine)
                                 << QStringList{"1 - 20-2", "1 - 20-3", "1 - 20-4", "1 - 20-5"}
                                 << "Scheduled";
        QTest::newRow("delete") << int(frmAppointments::DeleteRoutine)
                                << QStringList{"1 - 20-1", "1 - 20-2", "1 - 20-3", "1 - 20-4",
                                               "1 - 20-5", "1 - 20-6", "1 - 20-7"}
                                << "Scheduled";
    }
    // The extra file holds a record keyed 1 - 20-2 under the name 1 - 20-9, so the test expects
    // exactly one damaged-file message and the key listed only once.
    void listing() {
        QFETCH(int, routine);
        QFETCH(QStringList, keys);
        QFETCH(QString, heading);
        Fixture x({record("1 - 20-1", kStatusUnscheduled, kToday.addDays(-9), 2, 0),
                   record("1 - 20-2", kStatusScheduled, kToday, 2, 5),
                   record("1 - 20-3", kStatusScheduled, kToday.addDays(-1), 2, 5),
                   record("1 - 20-4", kStatusScheduled, kToday.addDays(-7), 2, 5),
                   record("1 - 20-5", kStatusInvoiced, kToday, 2, 9),
                   record("1 - 20-6", kStatusScheduled, kToday.addDays(7), 2, 5),
                   record("1 - 20-7", kStatusInvoiced, kToday.addDays(1), 2, 5)});
        // A file whose key is not its name is never listed, and is told as damaged.
        x.t.data.put("/Appointments/1 - 20-9.txt",
                     record("1 - 20-2", kStatusScheduled, kToday, 2, 5).encode());
        x.routine(routine);
        QCOMPARE(x.keys(), keys);
        QCOMPARE(x.appointments()->TextMatrix(0, 0), heading);
        // Column 1 shows the customer name padded to 45 characters.
        QCOMPARE(x.appointments()->TextMatrix(1, 1), QString("Jane Doe").leftJustified(45));
        QCOMPARE(x.t.prompter.texts(), QStringList{"The file " + x.t.data.full("/Appointments/1 - 20-9.txt") +
                                                   " is damaged: item 3, on line 3, cannot be read."});
        // After listing, the radio button is unchecked again while the routine's label stays
        // visible; the calendar frame is shown only for the routines numbered below 2.
        QVERIFY(!control<QRadioButton>(x.f, "optRoutine", routine)->isChecked());
        QVERIFY(control<QLabel>(x.f, "lblRoutine", routine)->isVisibleTo(x.f));
        QCOMPARE(control<QGroupBox>(x.f, "fraCalendar")->isVisibleTo(x.f), routine < 2);
    }

    // A folder where an appointment file belongs is told with its place, once; the others are
    // listed.
    void folderInAnAppointmentFilesPlace() {
        // The routine is pressed twice, yet the prompter holds a single message, so the second
        // listing does not report the same folder again.
        Fixture x({record("1 - 20-2", kStatusScheduled, kToday, 2, 5)});
        x.t.data.mkdir(appointmentFile("1 - 20-3"));
        for (int i = 0; i < 2; ++i) {
            QVERIFY(mouse::press(control<QRadioButton>(x.f, "optRoutine", frmAppointments::DeleteRoutine)));
            QCOMPARE(x.keys(), QStringList{"1 - 20-2"});
        }
        QCOMPARE(x.t.prompter.texts(),
                 QStringList{"Cannot read " + x.t.data.full(appointmentFile("1 - 20-3")) +
                             ": a folder is in its place"});
        QCOMPARE(x.t.prompter.shown[0].title, QString("File Error"));
    }

    // With no appointment files at all the form beeps once and shows its message only when prompts
    // are on; when files exist but none match, it shows the criteria message even with prompts off
    // and does not beep.
    void nothingFound_data() {
        QTest::addColumn<bool>("files");
        QTest::addColumn<bool>("prompts");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("beeps");
        QTest::newRow("no files, prompts") << false << true << QStringList{"No Appointments were Found"} << 1;
        QTest::newRow("no files, no prompts") << false << false << QStringList{} << 1;
        QTest::newRow("none matching")
            << true << false << QStringList{"No Appointments meeting this Criteria were Found"} << 0;
    }
    void nothingFound() {
        QFETCH(bool, files);
        QFETCH(bool, prompts);
        QFETCH(QStringList, messages);
        QFETCH(int, beeps);
        Fixture x;
        if (files) x.put(record("1 - 20-1", kStatusInvoiced, kToday, 2, 3));
        programflags::setPrompts(x.t, prompts);
        x.routine(frmAppointments::ScheduleRoutine);
        QCOMPARE(x.t.prompter.texts(), messages);
        QCOMPARE(x.t.beeper.count, beeps);
        QCOMPARE(x.appointments()->Rows(), 2);
        QCOMPARE(x.appointments()->TextMatrix(1, 2), QString());
        // The routine label is hidden only when there were no files at all.
        QVERIFY(control<QLabel>(x.f, "lblRoutine", frmAppointments::ScheduleRoutine)->isHidden() == !files);
    }

    // Every file is listed: no 8-bit count.
    void manyFiles() {
        // 300 is above 255, and the grid must end with all 300 data rows plus the heading row.
        Fixture x;
        for (int n = 1; n <= 300; ++n)
            x.put(record(QString("2 - 20-%1").arg(n), kStatusScheduled, kToday, 1, 5));
        x.routine(frmAppointments::DeleteRoutine);
        QCOMPARE(x.appointments()->Rows(), 301);
    }

    // Entry 2 lists on the invoice routine straight away, and Create Invoice stays disabled until
    // a row is selected.
    void entryTwoListsInvoiceRoutine() {
        Fixture x({record("1 - 20-2", kStatusScheduled, kToday, 2, 5)}, 2);
        QVERIFY(control<QLabel>(x.f, "lblRoutine", frmAppointments::InvoiceRoutine)->isVisibleTo(x.f));
        QCOMPARE(x.keys(), QStringList{"1 - 20-2"});
        QVERIFY(
            !control<QPushButton>(x.f, "cmdAppointments", frmAppointments::CreateInvoiceButton)->isEnabled());
        x.select("1 - 20-2");
        QVERIFY(
            control<QPushButton>(x.f, "cmdAppointments", frmAppointments::CreateInvoiceButton)->isEnabled());
    }

    // Only an invoiced appointment asks before being invoiced again; answers holds the queued
    // replies, and handedOver says whether the key goes to the hand-over file and the invoice form
    // opens.
    void reinvoiceQuestion_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("scheduled") << kStatusScheduled << QList<bool>{} << true;
        QTest::newRow("invoiced, yes") << kStatusInvoiced << QList<bool>{true} << true;
        QTest::newRow("invoiced, no") << kStatusInvoiced << QList<bool>{false} << false;
    }
    void reinvoiceQuestion() {
        QFETCH(QString, status);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, handedOver);
        Fixture x({record("1 - 20-2", status, kToday, 2, 5)}, 2);
        // An earlier key is written first so the test can tell whether the hand-over overwrote it.
        x.t.data.put(kHandOverFile, "\"3 - 1-1\"\r\n");
        x.select("1 - 20-2");
        for (bool a : answers)
            x.t.prompter.answers.enqueue(a);
        // Answers are queued before the press because the question is asked during it.
        QVERIFY(x.press(frmAppointments::CreateInvoiceButton));
        if (answers.isEmpty()) {
            QVERIFY(x.t.prompter.shown.isEmpty());
        } else {
            QCOMPARE(x.t.prompter.shown.size(), 1);
            QCOMPARE(x.t.prompter.shown[0].text,
                     QString("Appointment 1 - 20-2 has already been Invoiced\nInvoice it again?"));
            QCOMPARE(x.t.prompter.shown[0].title, QString("Confirm Invoice"));
            // Yes makes a second invoice for the same work: Enter keeps the one there is.
            QCOMPARE(x.t.prompter.shown[0].byDefault, DefaultAnswer::No);
        }
        // A hand-over leaves only the new key, quoted and ending in CRLF, and hides this form; on
        // No the old key stays and this form remains shown.
        QCOMPARE(x.bytes(kHandOverFile),
                 handedOver ? QByteArray("\"1 - 20-2\"\r\n") : QByteArray("\"3 - 1-1\"\r\n"));
        QCOMPARE(x.t.app.activeForm() == &x.t.app.form<frmInvoice>(), handedOver);
        QCOMPARE(x.f->isHidden(), handedOver);
    }

    // A click on a grid or a button with no appointment selected changes nothing.
    void nothingSelected() {
        // Both files are compared byte for byte at the end, so a write caused by any click or
        // press would fail the test.
        Fixture x({record("1 - 20-2", kStatusScheduled, kToday, 2, 5)});
        x.t.data.put(dayScheduleFile(kToday, 1), dayWith({{5, "Jane"}, {6, F}}).encode());
        x.routine(frmAppointments::RescheduleRoutine);
        // No day is shown until an appointment is chosen: there is no slot to click.
        QVERIFY(!x.daySchedule()->isVisible());
        QVERIFY(!x.clickSlot(10));
        for (int i = frmAppointments::ScheduleButton; i <= frmAppointments::DeleteButton; ++i)
            QVERIFY(!x.press(i));
        QVERIFY(!x.save());
        QVERIFY(x.nothingToPress());
        // The empty row after a listing that found nothing.
        x.routine(frmAppointments::ScheduleRoutine);
        // Once the blank row is selected, the slot click does go through, yet Schedule and save
        // stay unavailable and only the no-match message appears.
        x.select(QString());
        QVERIFY(x.clickSlot(10));
        QVERIFY(!x.press(frmAppointments::ScheduleButton));
        QVERIFY(!x.save());
        QCOMPARE(x.t.prompter.texts(), QStringList{"No Appointments meeting this Criteria were Found"});
        QVERIFY(x.nothingToPress());
        QCOMPARE(x.bytes(dayScheduleFile(kToday, 1)), dayWith({{5, "Jane"}, {6, F}}).encode());
        QCOMPARE(x.bytes(appointmentFile("1 - 20-2")),
                 record("1 - 20-2", kStatusScheduled, kToday, 2, 5).encode());
    }

    // No to "Remove Appointment Slip" selects nothing; Yes shows the removal in the grid only,
    // and leaving then changes no file.
    void abandonedRescheduleChangesNothing() {
        // On No the form is left with nothing to act on: the schedule frame is hidden and the
        // assignments list stays enabled. On Yes the booking's first slot, 5, shows empty while
        // the other booking at 9 stays, and the list is locked. A new slot and Re-Schedule then
        // redraw the name; Menu leaves both files exactly as they were and unlocks the list.
        const AppointmentRecord a = record("1 - 20-2", kStatusScheduled, kToday, 3, 5);
        Fixture x({a});
        const QByteArray day = dayWith({{5, "Jane Doe-Oil"}, {6, F}, {7, F}, {9, "Bob"}}).encode();
        x.t.data.put(dayScheduleFile(kToday, 1), day);
        x.routine(frmAppointments::RescheduleRoutine);
        x.t.prompter.answers.enqueue(false);
        x.select("1 - 20-2");
        QCOMPARE(x.t.prompter.shown.last().title, QString("Remove Appointment Slip"));
        QCOMPARE(x.t.prompter.shown.last().byDefault, DefaultAnswer::No); // Enter keeps the slip
        QCOMPARE(x.t.prompter.shown.last().text,
                 QString("This will Delete Appointment 1 - 20-2\nfrom 1/31/2024\nThen Select a new Date"));
        QVERIFY(control<QGroupBox>(x.f, "fraSchedule")->isHidden());
        QVERIFY(control<QListWidget>(x.f, "lstAssignments")->isEnabled());
        QVERIFY(x.nothingToPress());

        x.t.prompter.answers.enqueue(true);
        x.select("1 - 20-2");
        QCOMPARE(x.slot(5), QString());
        QCOMPARE(x.slot(9), QString("Bob"));
        QVERIFY(!control<QListWidget>(x.f, "lstAssignments")->isEnabled());
        QVERIFY(x.clickSlot(6));
        QVERIFY(x.press(frmAppointments::RescheduleButton));
        QCOMPARE(x.slot(6), QString("Jane Doe"));
        QVERIFY(x.press(frmAppointments::MenuButton));
        QCOMPARE(x.bytes(dayScheduleFile(kToday, 1)), day);
        QCOMPARE(x.bytes(appointmentFile(a.ApptNo)), a.encode());
        QVERIFY(control<QListWidget>(x.f, "lstAssignments")->isEnabled());
    }

    // A refused click keeps the last accepted slot; a second accepted click moves the one marker.
    void startSlotClicks() {
        // The appointment is for tomorrow and takes 3 slots; typing that date into the picker
        // shows its day file. The first accepted click marks slot 10, and the second moves that
        // one marker to 12. Slot 19 is refused as not contiguous and slot 46 for lack of remaining
        // time; each refusal beeps and leaves the marker on 12.
        const AppointmentRecord a = record("1 - 20-2", kStatusScheduled, kToday.addDays(1), 3, 5);
        Fixture x({a});
        const QDate day = kToday.addDays(1);
        x.t.data.put(dayScheduleFile(day, 1),
                     dayWith({{5, "Jane Doe"}, {6, F}, {7, F}, {20, "Bob"}}).encode());
        x.routine(frmAppointments::RescheduleRoutine);
        x.t.prompter.answers.enqueue(true);
        x.select(a.ApptNo);
        typeDate(control<QDateEdit>(x.f, "DTPicker1"), day);
        QVERIFY(x.clickSlot(10));
        QCOMPARE(x.slot(10), QString("Schedule Here - Click Re-Schedule"));
        QVERIFY(x.clickSlot(12));
        QCOMPARE(x.slot(10), QString());
        QCOMPARE(x.slot(12), QString("Schedule Here - Click Re-Schedule"));
        QVERIFY(x.clickSlot(19)); // 19 to 21 meets Bob
        QCOMPARE(x.t.prompter.texts().last(), kMsgNotContiguous);
        QVERIFY(x.clickSlot(46));
        QCOMPARE(x.t.prompter.texts().last(), kMsgNoTimeRemaining);
        QCOMPARE(x.t.beeper.count, 2);
        QCOMPARE(x.slot(12), QString("Schedule Here - Click Re-Schedule"));
        // Re-Schedule writes the name into slot 12 and the filler into 13 and 14, in the grid
        // only; the file changes on save.
        QVERIFY(x.press(frmAppointments::RescheduleButton));
        QCOMPARE(x.slot(12), QString("Jane Doe"));
        QCOMPARE(x.slot(13), F);
        QCOMPARE(x.slot(14), F);
        QVERIFY(control<QPushButton>(x.f, "cmdService")->isEnabled());
        // Saving writes the day with the old slots 5 to 7 cleared and 12 to 14 filled and sets
        // StartRow to 12, then leaves the list with its single empty row and the picker back on
        // today.
        QVERIFY(x.save());
        QCOMPARE(x.bytes(dayScheduleFile(day, 1)),
                 dayWith({{12, "Jane Doe"}, {13, F}, {14, F}, {20, "Bob"}}).encode());
        QCOMPARE(ReadAppointmentFile(x.t.data.store(), a.ApptNo)->StartRow, 12);
        QCOMPARE(x.appointments()->Rows(), 2);
        QCOMPARE(control<QDateEdit>(x.f, "DTPicker1")->date(), kToday);
    }

    // Routine 0 with the list on another point of service: the appointment keeps its own.
    void scheduleKeepsPointOfService() {
        // The list is moved to East, row 2, before the routine is chosen; selecting an appointment
        // keyed 2 - switches it to row 1, South, and disables it. The South day is therefore shown
        // and saved, while the East file keeps its own booking at 8.
        const AppointmentRecord a = record("2 - 20-4", kStatusUnscheduled, kToday.addDays(-3), 2, 0);
        Fixture x({a});
        x.t.data.put(servicesFile(a.ApptNo), encodeServices({{"Tune Up", Money::fromCents(5000), 2}}));
        x.t.data.put(dayScheduleFile(kToday, 3), dayWith({{8, "East booking"}}).encode());
        x.t.data.put(dayScheduleFile(kToday, 2), dayWith({{1, "South booking"}}).encode());
        QListWidget* assignments = control<QListWidget>(x.f, "lstAssignments");
        QVERIFY(clickEntry(assignments, 2));
        x.routine(frmAppointments::ScheduleRoutine);
        QCOMPARE(assignments->currentRow(), 2);
        x.select(a.ApptNo);
        QCOMPARE(assignments->currentRow(), 1);
        QVERIFY(!assignments->isEnabled());
        QCOMPARE(x.slot(1), QString("South booking"));
        QCOMPARE(x.slot(8), QString());
        QCOMPARE(x.daySchedule()->TextMatrix(0, 1), QString("Scheduled Appointments for 1/31/2024"));
        // In routine 0 a slot click shows no marker; Schedule writes the name and the service
        // joined by a dash, plus filler in the second of its 2 slots.
        QVERIFY(x.clickSlot(8));
        QCOMPARE(x.slot(8), QString()); // no marker in routine 0
        QVERIFY(x.press(frmAppointments::ScheduleButton));
        QCOMPARE(x.slot(8), QString("Jane Doe-Tune Up"));
        QVERIFY(x.save());
        QCOMPARE(x.bytes(dayScheduleFile(kToday, 2)),
                 dayWith({{1, "South booking"}, {8, "Jane Doe-Tune Up"}, {9, F}}).encode());
        QCOMPARE(x.bytes(dayScheduleFile(kToday, 3)), dayWith({{8, "East booking"}}).encode());
        // The saved record becomes scheduled, keeps assignment 2, takes today's date in place of
        // its creation date three days earlier, and starts at 8; the list is enabled again.
        const AppointmentRecord saved = *ReadAppointmentFile(x.t.data.store(), a.ApptNo);
        QCOMPARE(saved.Status, kStatusScheduled);
        QCOMPARE(saved.Assignment, 2);
        QCOMPARE(saved.AppointmentDate, kToday);
        QCOMPARE(saved.StartRow, 8);
        QVERIFY(assignments->isEnabled());
    }

    // answers holds the queued replies in order, and titles lists every prompt shown, including
    // one that takes no answer. An unscheduled record gets a single confirmation. A scheduled one
    // is first asked about the day schedule and then asked to confirm, where No cancels
    // everything. After two Yes answers its slots are emptied, and a final No keeps the record as
    // unscheduled with StartRow 0, while Yes deletes the record and its services file.
    void deleteQuestions_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("slotsEmptied");
        QTest::addColumn<QString>("recordAfter"); // status left, empty when deleted
        QTest::newRow("unscheduled, yes") << kStatusUnscheduled << QList<bool>{true}
                                          << QStringList{"Confirm Deletion"} << false << QString();
        QTest::newRow("unscheduled, no") << kStatusUnscheduled << QList<bool>{false}
                                         << QStringList{"Confirm Deletion"} << false << kStatusUnscheduled;
        QTest::newRow("scheduled, no") << kStatusScheduled << QList<bool>{false}
                                       << QStringList{"Appointment Deletion"} << false << kStatusScheduled;
        QTest::newRow("scheduled, yes, no")
            << kStatusScheduled << QList<bool>{true, false}
            << QStringList{"Appointment Deletion", "Confirm Deletion"} << false << kStatusScheduled;
        QTest::newRow("scheduled, yes, yes, no") << kStatusScheduled << QList<bool>{true, true, false}
                                                 << QStringList{"Appointment Deletion", "Confirm Deletion",
                                                                "Appointment Scheduler", "Confirm Deletion"}
                                                 << true << kStatusUnscheduled;
        QTest::newRow("scheduled, yes, yes, yes") << kStatusScheduled << QList<bool>{true, true, true}
                                                  << QStringList{"Appointment Deletion", "Confirm Deletion",
                                                                 "Appointment Scheduler", "Confirm Deletion"}
                                                  << true << QString();
    }
    void deleteQuestions() {
        QFETCH(QString, status);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, titles);
        QFETCH(bool, slotsEmptied);
        QFETCH(QString, recordAfter);
        const QDate monday(2024, 2, 5);
        // Only a scheduled record has a start slot, 5, matching the booking in the day file.
        const AppointmentRecord a = record("1 - 20-2", status, monday, 2, status == kStatusScheduled ? 5 : 0);
        // The second, unscheduled record must still be listed after every outcome.
        Fixture x({a, record("1 - 20-3", kStatusUnscheduled, monday, 2, 0)});
        x.t.data.put(servicesFile(a.ApptNo), encodeServices({{"Tune Up", Money::fromCents(5000), 2}}));
        const QByteArray day = dayWith({{5, "Jane Doe-Tune Up"}, {6, F}, {7, "Bob"}}).encode();
        x.t.data.put(dayScheduleFile(monday, 1), day);
        x.routine(frmAppointments::DeleteRoutine);
        x.select(a.ApptNo);
        for (bool b : answers)
            x.t.prompter.answers.enqueue(b);
        QVERIFY(x.press(frmAppointments::DeleteButton));
        QStringList shownTitles;
        for (const Shown& s : x.t.prompter.shown)
            shownTitles << s.title;
        QCOMPARE(shownTitles, titles);
        // Every question on the way deletes on Yes: Enter answers No.
        QCOMPARE(x.t.prompter.questionTitles(DefaultAnswer::Yes), QStringList());
        if (status == kStatusScheduled) {
            QCOMPARE(x.t.prompter.shown[0].text,
                     QString("This will Delete Appointment 1 - 20-2 from 2/5/2024 Day Schedule"));
            if (answers.size() == 3)
                QCOMPARE(
                    x.t.prompter.shown[2].text,
                    QString(
                        "The Appointment has been Removed from 2/5/2024\nNow DELETE the Appointment Slip"));
        }
        // The booking's slots 5 and 6 are emptied only in rows where slotsEmptied is set; the
        // other booking at 7 always stays.
        QCOMPARE(x.bytes(dayScheduleFile(monday, 1)), slotsEmptied ? dayWith({{7, "Bob"}}).encode() : day);
        QCOMPARE(x.t.data.exists(appointmentFile(a.ApptNo)), !recordAfter.isEmpty());
        QCOMPARE(x.t.data.exists(servicesFile(a.ApptNo)), !recordAfter.isEmpty());
        // A kept record is either unchanged or, after its slots were emptied, unscheduled with
        // StartRow 0.
        if (!recordAfter.isEmpty()) {
            const AppointmentRecord after = *ReadAppointmentFile(x.t.data.store(), a.ApptNo);
            QCOMPARE(after.Status, recordAfter);
            QCOMPARE(after.StartRow, recordAfter == kStatusUnscheduled ? 0 : a.StartRow);
        }
        // Afterwards Delete is disabled and the list is refreshed: the key disappears only when
        // the record was deleted.
        QVERIFY(!control<QPushButton>(x.f, "cmdAppointments", frmAppointments::DeleteButton)->isEnabled());
        QCOMPARE(x.keys().contains(a.ApptNo), !recordAfter.isEmpty());
        QVERIFY(x.keys().contains("1 - 20-3"));
    }

    // By the keyboard alone: Space on the routine, Tab to the list, the arrows to the appointment,
    // Enter or Space on it, Tab to "&Delete" and Enter: deleted as after the clicks.
    void deleteByKeyboard_data() {
        QTest::addColumn<int>("rowKey");
        QTest::newRow("Enter on the appointment") << int(Qt::Key_Return);
        QTest::newRow("Space on the appointment") << int(Qt::Key_Space);
    }
    // The window must be active before key events reach it. The arrow target is the key's index
    // plus one because row 0 is the heading, and arrowing alone leaves Delete disabled until Enter
    // or Space selects the row. Three Yes answers are queued before Delete, giving the four
    // prompts of the full deletion path.
    void deleteByKeyboard() {
        QFETCH(int, rowKey);
        const QDate monday(2024, 2, 5);
        const AppointmentRecord a = record("1 - 20-2", kStatusScheduled, monday, 2, 5);
        Fixture x({record("1 - 20-1", kStatusUnscheduled, monday, 2, 0), a,
                   record("1 - 20-3", kStatusUnscheduled, monday, 2, 0)});
        x.t.data.put(servicesFile(a.ApptNo), encodeServices({{"Tune Up", Money::fromCents(5000), 2}}));
        x.t.data.put(dayScheduleFile(monday, 1),
                     dayWith({{5, "Jane Doe-Tune Up"}, {6, F}, {7, "Bob"}}).encode());
        frmAppointments& f = *x.f;
        QPushButton* deleteButton = control<QPushButton>(f, "cmdAppointments", frmAppointments::DeleteButton);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(keyboard::tabTo(control<QRadioButton>(f, "optRoutine", frmAppointments::DeleteRoutine)));
        QVERIFY(keyboard::press(Qt::Key_Space));
        QCOMPARE(x.keys().size(), 3);
        QVERIFY(keyboard::tabTo(x.appointments()));
        QVERIFY(keyboard::arrowTo(x.appointments(), int(x.keys().indexOf(a.ApptNo)) + 1));
        QVERIFY(!deleteButton->isEnabled());
        QVERIFY(keyboard::press(Qt::Key(rowKey)));
        QVERIFY(deleteButton->isEnabled());
        QVERIFY(x.t.prompter.shown.isEmpty());
        x.t.prompter.answers << true << true << true;
        QVERIFY(keyboard::tabTo(deleteButton));
        QVERIFY(keyboard::press(Qt::Key_Return));
        QCOMPARE(x.t.prompter.shown.size(), 4);
        QCOMPARE(x.t.prompter.shown[0].text,
                 QString("This will Delete Appointment 1 - 20-2 from 2/5/2024 Day Schedule"));
        QCOMPARE(x.bytes(dayScheduleFile(monday, 1)), dayWith({{7, "Bob"}}).encode());
        QVERIFY(!x.t.data.exists(appointmentFile(a.ApptNo)));
        QVERIFY(!x.t.data.exists(servicesFile(a.ApptNo)));
        // The remaining keys are sorted before comparing, so the result does not depend on listing
        // order.
        QStringList left = x.keys();
        left.sort();
        QCOMPARE(left, (QStringList{"1 - 20-1", "1 - 20-3"}));
    }
};

QTEST_MAIN(TestFrmAppointments)
#include "tst_frmappointments.moc"
