// Every date picker of the program, reached on its form as the user reaches it, driven by the keys
// that move between the parts of the date and by a pasted date: Right chooses the next part and
// Left the one before, so that what is typed replaces the part chosen; Ctrl+V pastes a whole date.
#include "Controls.h"
#include "FormByHand.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "OpenRoutine.h"
#include "TestApp.h"
#include "state/DataFolder.h"
#include "state/MainMenu.h"

#include "catalogue/CatalogueRecords.h"
#include "core/Formats.h"
#include "core/ServiceAreaFile.h"
#include "customers/forms/frmNewCustomer.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/DatePicker.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/forms/frmAppointments.h"
#include "scheduling/forms/frmCreate.h"
#include "setup/frmSetup.h"
#include "setup/frmStartup.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace scheduling;

namespace {

const QDate kToday(2024, 1, 10); // a Wednesday

// Shows the form that holds the picker, as the user reaches it; null when it cannot be reached.
using Open = std::function<Form*(TestApp&)>;

Form* fromMenu(TestApp& t, int routine) {
    if (!openRoutine(t.app, routine)) return nullptr;
    Form* f = t.app.activeForm();
    return f && QTest::qWaitForWindowActive(f) ? f : nullptr;
}

Open routine(int index) {
    return [index](TestApp& t) { return fromMenu(t, index); };
}

Form* daysOff(TestApp& t) {
    Form* f = fromMenu(t, mainmenu::kDaysOff);
    // "Toggle &Blocked Days Grid" shows the search range.
    return f && keyboard::press(Qt::Key_B, Qt::AltModifier) ? f : nullptr;
}

Form* appointment(TestApp& t) {
    CustomerRecord& c = t.app.data().CustRec();
    c = CustomerRecord();
    c.AcctNo = "1001";
    c.AcctName = "Jane Doe";
    if (control<QComboBox>(t.app.form<frmNewCustomer>(), "cboAssignments")->currentIndex() != 0)
        return nullptr;
    t.app.data().CurrentCustomer() = "Jane Doe";
    auto& f = t.app.form<frmCreate>();
    f.Show();
    if (!QTest::qWaitForWindowActive(&f) ||
        !mouse::press(control<QPushButton>(f, "cmdService", frmCreate::CreateAppointmentButton)))
        return nullptr;
    return &f;
}

Form* appointments(TestApp& t) {
    AppointmentRecord r;
    r.Status = kStatusUnscheduled;
    r.AppointmentDate = kToday;
    r.ApptNo = "1 - 10-1";
    r.Assignment = 1;
    r.TotalSlots = 2;
    WriteAppointmentFile(t.data.store(), r);
    Form* f = fromMenu(t, mainmenu::kScheduleAppointments);
    if (!f || !mouse::press(control<QRadioButton>(f, "optRoutine", frmAppointments::ScheduleRoutine)))
        return nullptr;
    return f;
}

// An appointment handed over for invoicing.
Form* invoice(TestApp& t) {
    const QString key = "3 - 10-1";
    catalogfiles::write<ServiceRecord>(t.data.store(), {{"Rotate Tires", "$15.00", 3}});
    AppointmentCustomer c;
    c.AcctNo = "1001";
    c.CustomerName = "Acme Garage";
    AppointmentRecord rec = NewAppointmentRecord(true, kToday, 3, key.section(" - ", 1), 6, 9, c, "");
    rec.ApptNo = key;
    WriteAppointmentFile(t.data.store(), rec);
    WriteServicesFile(t.data.store(), key, {{"Oil Change", Money::fromCents(4000), 6}});
    WriteSoldItemsFile(t.data.store(), key, {});
    WriteHandOverFile(t.data.store(), key);
    auto& f = t.app.form<frmInvoice>();
    f.Show();
    return QTest::qWaitForWindowActive(&f) ? &f : nullptr;
}

// Sales reports are for businesses of associates: the settings say so first.
Form* sales(TestApp& t) {
    if (!byhand::tick(t.app.form<frmSetup>(), controlName("optBusinessType", 1), true)) return nullptr;
    return fromMenu(t, mainmenu::kSalesReport);
}

Form* reprint(TestApp& t) {
    t.data.put("/CompletedInvoices/1.txt", "1\r\n");
    return fromMenu(t, mainmenu::kReprint);
}

Form* workOrders(TestApp& t) {
    Form* f = fromMenu(t, mainmenu::kWorkOrders);
    return f && mouse::press(control<QRadioButton>(f, "optFindBy", 0)) ? f : nullptr; // by date
}

// The program started on kToday with three points of service; then the form opens.
// The form opened and its picker reached by Tab; null where the program did not start, or the
// picker is not there or Tab does not reach it.
DatePicker* pickerReached(TestApp& t, const Open& open, const QString& picker) {
    t.clock.current = QDateTime(kToday, QTime(10, 0));
    serviceareafile::write(t.data.store(), {"North", "South", "East"});
    if (!t.start()) return nullptr;
    Form* f = open(t);
    auto* box = f ? qobject_cast<DatePicker*>(control<QDateEdit>(f, picker)) : nullptr;
    return box && keyboard::tabTo(box) ? box : nullptr;
}

QString selected(const QDateEdit* picker) {
    return picker->findChild<QLineEdit*>()->selectedText();
}

} // namespace

Q_DECLARE_METATYPE(Open)

class TestDateKeys : public QObject {
    Q_OBJECT
  private:
    static void pickers_data();

  private slots:
    void partsByLeftAndRight();
    void partsByLeftAndRight_data() { pickers_data(); }
    void pasted();
    void pasted_data() { pickers_data(); }
    void homeAndEnd();
    void homeAndEnd_data();
};

namespace {
struct Picker {
    const char* name;
    Open open;
    QString picker;
};

// The 13 pickers of the program.
QList<Picker> pickers() {
    const Open daySchedules = routine(mainmenu::kDaySchedules);
    return {{"day schedules: date", daySchedules, "DTPicker1"},
            {"day schedules: start", daySchedules, "DTStart"},
            {"day schedules: end", daySchedules, "DTEnd"},
            {"day display", routine(mainmenu::kDayDisplay), "DTPicker1"},
            {"days off: start", Open(daysOff), "DTStart"},
            {"days off: end", Open(daysOff), "DTEnd"},
            {"appointment", Open(appointment), "DTPicker1"},
            {"appointments", Open(appointments), "DTPicker1"},
            {"sales report: start", Open(sales), "DTPicker1(0)"},
            {"sales report: end", Open(sales), "DTPicker1(1)"},
            {"completed invoices", Open(reprint), "DTPicker1"},
            {"invoice", Open(invoice), "DTPicker1"},
            {"work orders", Open(workOrders), "DTPicker1"}};
}
} // namespace

void TestDateKeys::pickers_data() {
    QTest::addColumn<Open>("open");
    QTest::addColumn<QString>("picker");
    for (const Picker& p : pickers())
        QTest::newRow(p.name) << p.open << p.picker;
}

void TestDateKeys::homeAndEnd_data() {
    QTest::addColumn<Open>("open");
    QTest::addColumn<QString>("picker");
    QTest::addColumn<int>("key");       // Home or End, from the part Tab enters
    QTest::addColumn<QString>("typed"); // then
    QTest::addColumn<int>("part");      // the part typed over: 0 month, 2 year
    QTest::addColumn<int>("value");     // what it reads then
    QTest::addColumn<int>("beeps");
    for (const Picker& p : pickers()) {
        const auto row = [&p](const char* what) -> QTestData& {
            return QTest::addRow("%s, %s", p.name, what) << p.open << p.picker;
        };
        row("Home, a month") << int(Qt::Key_Home) << "3" << 0 << 3 << 0;
        row("Home, a two-digit month") << int(Qt::Key_Home) << "03" << 0 << 3 << 0;
        row("End, a year") << int(Qt::Key_End) << "2027" << 2 << 2027 << 0;
        row("End, a digit past the year") << int(Qt::Key_End) << "20275" << 2 << 2027 << 1;
    }
}

// Home chooses the month and End the year, from the part Tab enters, so that what is typed
// replaces it; a digit the date cannot take is refused with the beep. The date typed is
// committed by Tab.
void TestDateKeys::homeAndEnd() {
    QFETCH(Open, open);
    QFETCH(QString, picker);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(int, part);
    QFETCH(int, value);
    QFETCH(int, beeps);
    TestApp t;
    DatePicker* box = pickerReached(t, open, picker);
    QVERIFY(box);
    const QDate shown = box->date();
    const QDate wanted(part == 2 ? value : shown.year(), part == 0 ? value : shown.month(), shown.day());
    QVERIFY(wanted.isValid());
    QSignalSpy committed(box, &DatePicker::dateCommitted);
    const int before = t.beeper.count;
    QVERIFY(keyboard::press(Qt::Key(key)));
    QVERIFY(keyboard::type(typed));
    QCOMPARE(formats::parseShortDate(box->findChild<QLineEdit*>()->text()), wanted);
    QCOMPARE(t.beeper.count - before, beeps);
    QVERIFY(keyboard::press(Qt::Key_Tab));
    QVERIFY(!committed.isEmpty());
    QCOMPARE(committed.first().first().toDate(), wanted);
}

// Home, then Right and Left through the parts and past either end, then a day typed over the
// part chosen and committed by Tab.
void TestDateKeys::partsByLeftAndRight() {
    QFETCH(Open, open);
    QFETCH(QString, picker);
    TestApp t;
    DatePicker* box = pickerReached(t, open, picker);
    QVERIFY(box);
    const QDate shown = box->date();
    const QString month = QString::number(shown.month()), day = QString::number(shown.day()),
                  year = QString::number(shown.year());
    QVERIFY(keyboard::press(Qt::Key_Home));
    for (const auto& [key, part] : std::initializer_list<std::pair<Qt::Key, QString>>{{Qt::Key_Right, day},
                                                                                      {Qt::Key_Right, year},
                                                                                      {Qt::Key_Right, year},
                                                                                      {Qt::Key_Left, day},
                                                                                      {Qt::Key_Left, month},
                                                                                      {Qt::Key_Left, month},
                                                                                      {Qt::Key_Right, day}}) {
        QVERIFY(keyboard::press(key));
        QCOMPARE(selected(box), part);
    }
    QSignalSpy committed(box, &DatePicker::dateCommitted);
    QVERIFY(keyboard::type("28"));
    QCOMPARE(formats::parseShortDate(box->findChild<QLineEdit*>()->text()),
             QDate(shown.year(), shown.month(), 28));
    QVERIFY(keyboard::press(Qt::Key_Tab));
    QVERIFY(!committed.isEmpty());
    QCOMPARE(committed.first().first().toDate(), QDate(shown.year(), shown.month(), 28));
}

// A date with a two-digit year pasted by Ctrl+V, committed by Tab; then text that reads as no
// date pasted, which leaves the date as it is.
void TestDateKeys::pasted() {
    QFETCH(Open, open);
    QFETCH(QString, picker);
    TestApp t;
    DatePicker* box = pickerReached(t, open, picker);
    QVERIFY(box);
    QSignalSpy committed(box, &DatePicker::dateCommitted);
    QGuiApplication::clipboard()->setText("3/4/27");
    QVERIFY(keyboard::press(Qt::Key_V, Qt::ControlModifier));
    QVERIFY(keyboard::press(Qt::Key_Tab));
    QVERIFY(!committed.isEmpty());
    QCOMPARE(committed.first().first().toDate(), QDate(2027, 3, 4));

    const QDate before = box->date();
    const QString text = box->findChild<QLineEdit*>()->text();
    committed.clear();
    QVERIFY(keyboard::tabTo(box));
    QGuiApplication::clipboard()->setText("next week");
    QVERIFY(keyboard::press(Qt::Key_V, Qt::ControlModifier));
    QCOMPARE(box->findChild<QLineEdit*>()->text(), text);
    QVERIFY(keyboard::press(Qt::Key_Tab));
    QCOMPARE(committed.count(), 0);
    QCOMPARE(box->date(), before);
}

QTEST_MAIN(TestDateKeys)
#include "tst_datekeys.moc"
