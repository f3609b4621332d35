// The appointment form on a screen of 1024x768 with the longest texts its files hold: a business
// customer with every address line filled, services and items named as long as their records
// allow. Each panel state the user reaches shows every control whole, without scrolling, in a
// window inside the screen; a grid's columns lie inside it, its description column giving way
// first. After a step the focus is on the control the user needs next.
#include "Controls.h"
#include "Keyboard.h"
#include "MenuClicks.h"
#include "Mouse.h"
#include "Settle.h"
#include "TestApp.h"
#include "UnseenParts.h"
#include "state/DataFolder.h"

#include "catalogue/CatalogueRecords.h"
#include "core/ServiceAreaFile.h"
#include "customers/CustomerRecord.h"
#include "platform/FlexGrid.h"
#include "platform/PanelColumn.h"
#include "scheduling/forms/frmCreate.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <functional>

namespace {

const QDate kToday(2024, 1, 31); // a Wednesday

// A text of exactly `width` characters that starts with `start` (words, no break at the end).
QString filled(const QString& start, int width) {
    QString s = start;
    while (s.size() < width)
        s += QStringLiteral(" Wide & Long");
    return s.left(width).trimmed().leftJustified(width, QLatin1Char('W'));
}

// The program with the longest texts the files hold, and the appointment form shown on the
// screen named for the customer.
struct Fixture {
    TestApp t;
    frmCreate* f = nullptr;
    QStringList services;

    explicit Fixture(const QString& screenName = QStringLiteral("projector")) {
        t.clock.current = QDateTime(kToday, QTime(10, 0));
        serviceareafile::write(t.data.store(), {"North", "South", "Bay 3 Heavy Duty Truck"});
        // Service names as long as their records allow (60), longer than the catalogue's box.
        services = {filled(QStringLiteral("Brake & rotor service, front and rear, with multi-point"), 60),
                    filled(QStringLiteral("Transmission flush & filter, synthetic fluid, road test"), 60)};
        catalogfiles::write<ServiceRecord>(
            t.data.store(),
            {{services[0], "$1,250.00", 12}, {services[1], "$899.00", 8}, {"Oil Change", "$40.00", 6}});
        QList<InventoriedItemRecord> items;
        for (const QString& name : {QStringLiteral("Heavy duty serpentine belt tensioner & pulley"),
                                    QStringLiteral("Ceramic brake pad set, front & rear, low dust")}) {
            InventoriedItemRecord item;
            item.Description = filled(name, 50);
            item.Category = filled(QStringLiteral("Brakes & Belts"), 20);
            item.Price = Money::fromCents(123456);
            items << item;
        }
        catalogfiles::write<InventoriedItemRecord>(t.data.store(), items);
        if (!t.start()) qFatal("start-up failed");

        CustomerRecord& c = t.app.data().CustRec();
        c = CustomerRecord();
        c.AcctNo = filled(QStringLiteral("ACCT"), 20);
        c.AcctName = filled(QStringLiteral("Plumbing, Heating & Air Conditioning"), 45);
        c.Address1 = filled(QStringLiteral("12345 Industrial Park & Commerce"), 35);
        c.Address2 = filled(QStringLiteral("Building C & Loading Dock"), 25);
        c.ServiceCity = filled(QStringLiteral("Rancho & Santa Marg"), 20);
        c.State = QStringLiteral("CA");
        c.Zip = QStringLiteral("92688-1234");
        c.Telephone = QStringLiteral("(949)555-0199");
        c.AcctType = QStringLiteral("Business");
        c.Assignment = 2;
        t.app.data().CurrentCustomer() = c.AcctName.trimmed();

        f = &t.app.form<frmCreate>();
        unseen::placeOn(*f, screenName);
        f->Show();
        if (!QTest::qWaitForWindowActive(f)) qFatal("the appointment form is not active");
    }

    [[nodiscard]] bool clickButton(int index) {
        return mouse::press(control<QPushButton>(f, "cmdService", index));
    }
    // Both long services ticked and added, then each item of the category with a quantity.
    [[nodiscard]] bool addServicesAndItems() {
        auto* list = control<QListWidget>(f, "lstServices");
        for (const QString& s : services)
            if (!mouse::clickTick(list, s)) return false;
        if (!clickButton(frmCreate::AddServiceButton)) return false;
        auto* categories = control<QListWidget>(f, "lstCategories");
        for (int item = 0; item < 2; ++item) {
            if (!mouse::clickEntry(categories, 0)) return false;
            auto* items = control<QComboBox>(f, "cboItems");
            if (!keyboard::tabTo(items) || !keyboard::chooseEntry(items, item)) return false;
            if (!mouse::click(control<QLineEdit>(f, "txtQuantity"))) return false;
            QTest::keyClicks(control<QLineEdit>(f, "txtQuantity"), "12");
            if (!clickButton(frmCreate::AddItemButton)) return false;
        }
        settle();
        return control<FlexGrid>(f, "fgItems")->TextMatrix(2, 0) == "12";
    }
};

using Reach = std::function<bool(Fixture&)>;

} // namespace

Q_DECLARE_METATYPE(Reach)

class TestCreateFit : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(unseen::screenNamed("projector")); }

    void everyStateInSight_data() {
        QTest::addColumn<Reach>("reach");
        const Reach gathered = [](Fixture& x) { return x.addServicesAndItems(); };
        const Reach summary = [gathered](Fixture& x) {
            return gathered(x) && x.clickButton(frmCreate::CreateAppointmentButton);
        };
        const Reach day = [summary](Fixture& x) {
            return summary(x) && x.clickButton(frmCreate::ShowDayButton);
        };
        QTest::newRow("first shown") << Reach([](Fixture&) { return true; });
        QTest::newRow("services and items added") << gathered;
        QTest::newRow("summary") << summary;
        QTest::newRow("day schedule") << day;
        QTest::newRow("slot booked") << Reach([day](Fixture& x) {
            return day(x) && mouse::clickCell(control<FlexGrid>(x.f, "fgDaySchedule"), 5, 1) &&
                   control<QPushButton>(x.f, "cmdService", frmCreate::ScheduleButton)->isEnabled();
        });
        QTest::newRow("add to appointment") << Reach([gathered](Fixture& x) {
            return gathered(x) && mouse::chooseAction(control<QAction>(x.f, "mnuAddto"));
        });
        QTest::newRow("customer info with the day") << Reach([day](Fixture& x) {
            // The account's panel toggled off and on again beside the day.
            QAction* account = control<QAction>(x.f, "mnuCustomer");
            return day(x) && mouse::chooseAction(account) && mouse::chooseAction(account);
        });
    }
    void everyStateInSight() {
        QFETCH(Reach, reach);
        Fixture x;
        QVERIFY(reach(x));
        settle();
        unseen::saveShot(*x.f, QStringLiteral("create-") + QString::fromUtf8(QTest::currentDataTag()));
        QCOMPARE(unseen::parts(*x.f).join(QStringLiteral("; ")), QString());
    }

    // After "Create Appointment" the focus is on the date to book, and the button that shows its
    // day is one Tab away; after a slot is booked it is on the button that saves the booking.
    void focusGoesToTheNextStep() {
        Fixture x(QStringLiteral("desk"));
        QVERIFY(x.addServicesAndItems());
        QVERIFY(x.clickButton(frmCreate::CreateAppointmentButton));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), control<QWidget>(x.f, "DTPicker1"), 2000);
        QVERIFY(keyboard::press(Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(x.f, "cmdService", frmCreate::ShowDayButton));
        // Enter there shows the day; a click on a free slot books it.
        QVERIFY(keyboard::press(Qt::Key_Return));
        QVERIFY(mouse::clickCell(control<FlexGrid>(x.f, "fgDaySchedule"), 5, 1));
        auto* save = control<QPushButton>(x.f, "cmdService", frmCreate::ScheduleButton);
        QVERIFY(save->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(save));
    }
};

QTEST_MAIN(TestCreateFit)
#include "tst_createfit.moc"
