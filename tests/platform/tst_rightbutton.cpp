// The grids whose right button acts on the row chosen before, on the real forms: the appointment
// form's services and items (a row removed), the work-order form's catalogue services (a service
// added) and the invoice's lines (the popup that deletes one). The current row is put on one row with the
// arrows and the right button is clicked on another: the current row's service is the one acted on, by the
// mouse, by the context-menu key and by Shift+F10.
#include "Controls.h"
#include "FormByHand.h"
#include "Keyboard.h"
#include "MenuClicks.h"
#include "Mouse.h"
#include "OpenRoutine.h"
#include "ProgramFlags.h"
#include "TestApp.h"
#include "state/DataFolder.h"

#include "catalogue/CatalogueRecords.h"
#include "core/ServiceAreaFile.h"
#include "customers/forms/frmNewCustomer.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/FlexGrid.h"
#include "printing/forms/frmWorkOrders.h"
#include "scheduling/AppointmentFiles.h"
#include "scheduling/forms/frmCreate.h"
#include "state/MainMenu.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace scheduling;

namespace {

const QDate kToday(2024, 1, 31); // a Wednesday

// A left click on the entry showing `text`; false when no single entry shows it or it cannot be
// clicked.
[[nodiscard]] bool clickEntry(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    return found.size() == 1 && mouse::clickEntry(list, list->row(found.first()));
}

QStringList column(const FlexGrid* grid, int col) {
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r)
        out << grid->TextMatrix(r, col);
    return out;
}

// A started program with three points of service and a catalogue of three services and three
// items, each item in a category of its own.
struct Program {
    TestApp t;
    Program() {
        t.clock.current = QDateTime(kToday, QTime(9, 30));
        for (const char* folder : {"/Appointments", "/Services", "/SoldItems"})
            t.data.mkdir(folder);
        serviceareafile::write(t.data.store(), {"North", "South", "East"});
        catalogfiles::write<ServiceRecord>(
            t.data.store(),
            {{"Rotate Tires", "$15.00", 3}, {"Oil Change", "$40.00", 6}, {"Inspection", "$20.00", 1}});
        QList<InventoriedItemRecord> items;
        for (const auto& [description, category] :
             {std::pair{"Wiper Blade", "Parts"}, std::pair{"Wax", "Supplies"},
              std::pair{"Air Filter", "Filters"}}) {
            InventoriedItemRecord item;
            item.Description = description;
            item.Category = category;
            item.Price = Money::fromCents(1000);
            items << item;
        }
        catalogfiles::write<InventoriedItemRecord>(t.data.store(), items);
        const AppointmentRecord rec =
            NewAppointmentRecord(true, kToday, 1, "31-1", 2, 9,
                                 AppointmentCustomer{"1001", "Ann Lee", "12 Elm St", "", "Springfield", "IL",
                                                     "62704", "(555)123-4567"},
                                 "");
        WriteAppointmentFile(t.data.store(), rec);
        WriteServicesFile(t.data.store(), rec.ApptNo, {{"Wash", Money::fromCents(1000), 2}});
        if (!t.start()) qFatal("start-up ended the program");
        t.app.data().settings().setWorkWeek(5);
        programflags::setPrompts(t, false);
    }

    // The appointment form shown for a customer, with the three services added one by one and
    // the three items, each as the user adds it.
    FlexGrid* appointmentGrid(const QString& name) {
        // The point of service is chosen on the customer form, which is then left.
        frmNewCustomer& customers = t.app.form<frmNewCustomer>();
        if (!byhand::choose(customers, "cboAssignments",
                            control<QComboBox>(customers, "cboAssignments")->itemText(2)))
            qFatal("the point of service cannot be chosen on the customer form");
        CustomerRecord& c = t.app.data().CustRec();
        c = CustomerRecord();
        c.AcctNo = "1001";
        c.AcctName = "Jane Doe";
        c.Assignment = 2;
        t.app.data().CurrentCustomer() = "Jane Doe";
        frmCreate& f = t.app.form<frmCreate>();
        f.Show();
        f.activateWindow();
        if (!QTest::qWaitForWindowActive(&f)) qFatal("the appointment form is not active");
        for (const char* service : {"Rotate Tires", "Oil Change", "Inspection"}) {
            if (!mouse::clickTick(control<QListWidget>(f, "lstServices"), service))
                qFatal("no %s to tick", service);
            if (!mouse::click(control<QPushButton>(f, "cmdService", frmCreate::AddServiceButton)))
                qFatal("Add Service cannot be clicked");
        }
        for (const char* category : {"Parts", "Supplies", "Filters"}) {
            if (!clickEntry(control<QListWidget>(f, "lstCategories"), category))
                qFatal("no %s to click", category);
            QLineEdit* quantity = control<QLineEdit>(f, "txtQuantity");
            if (!mouse::click(quantity)) qFatal("the quantity box cannot be clicked");
            QTest::keyClicks(quantity, "1");
            if (!mouse::click(control<QPushButton>(f, "cmdService", frmCreate::AddItemButton)))
                qFatal("Add Item cannot be clicked");
        }
        return control<FlexGrid>(f, name);
    }

    // The work-order form from the main menu, today's appointment loaded and the catalogue
    // services shown.
    FlexGrid* workOrderGrid() {
        frmWorkOrders& f = t.app.form<frmWorkOrders>();
        if (!openRoutine(t.app, mainmenu::kWorkOrders)) qFatal("the work-order routine cannot be opened");
        if (!QTest::qWaitForWindowActive(&f)) qFatal("the work-order form is not active");
        if (!mouse::clickTick(control<QListWidget>(f, "lstWorkorders"), "1 - 31-1"))
            qFatal("today's appointment is not listed");
        if (!mouse::click(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::LoadButton)))
            qFatal("Load cannot be clicked");
        if (!mouse::click(control<QPushButton>(f, "cmdWorkOrders", frmWorkOrders::AddServicesButton)))
            qFatal("Add Services cannot be clicked");
        return control<FlexGrid>(f, "fgAddServices");
    }

    // The invoice form for today's appointment, handed over with two sold items.
    FlexGrid* invoiceGrid() {
        WriteSoldItemsFile(t.data.store(), "1 - 31-1", {{"1", "Filter", "$4.00"}, {"2", "Gasket", "$3.00"}});
        WriteHandOverFile(t.data.store(), "1 - 31-1");
        frmInvoice& f = t.app.form<frmInvoice>();
        f.Show();
        f.activateWindow();
        if (!QTest::qWaitForWindowActive(&f)) qFatal("the invoice form is not active");
        return control<FlexGrid>(f, "fgInvoice");
    }
};

} // namespace

class TestRightButton : public QObject {
    Q_OBJECT
  private slots:
    void actsOnTheCurrentRow_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("key"); // 0: the right button
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("onPress"); // the right button acts on its press, else on its release
        for (const auto& [grid, onPress] :
             {std::pair{"fgServices", true}, std::pair{"fgItems", true}, std::pair{"fgAddServices", false}}) {
            QTest::addRow("%s, right button", grid) << grid << 0 << int(Qt::NoModifier) << onPress;
            QTest::addRow("%s, context-menu key", grid)
                << grid << int(Qt::Key_Menu) << int(Qt::NoModifier) << onPress;
            QTest::addRow("%s, Shift+F10", grid)
                << grid << int(Qt::Key_F10) << int(Qt::ShiftModifier) << onPress;
        }
    }
    // Row 2 current by the arrows, the right button on row 1 (which on the items grid would
    // remove every item).
    void actsOnTheCurrentRow() {
        QFETCH(QString, grid);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, onPress);
        Program p;
        const bool adds = grid == "fgAddServices";
        FlexGrid* g = adds ? p.workOrderGrid() : p.appointmentGrid(grid);
        QVERIFY(g->isVisible());
        // What the grid shows, and where the form shows what the action did.
        const int textColumn = grid == "fgItems" ? 1 : 0;
        FlexGrid* result = adds ? control<FlexGrid>(g->window(), "fgServices") : g;
        const QStringList before = column(result, textColumn);
        QStringList expected = before;
        if (adds)
            expected.append(g->TextMatrix(2, 0));
        else
            expected.removeAt(1);
        QVERIFY(expected != before);

        QVERIFY(keyboard::tabTo(g));
        QVERIFY(keyboard::arrowTo(g, 2));
        if (key) {
            QVERIFY(keyboard::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
        } else {
            const QPoint rowOne = g->visualItemRect(g->item(0, 0)).center();
            QTest::mousePress(g->viewport(), Qt::RightButton, {}, rowOne);
            QCOMPARE(column(result, textColumn), onPress ? expected : before);
            QTest::mouseRelease(g->viewport(), Qt::RightButton, {}, rowOne);
        }
        QCOMPARE(column(result, textColumn), expected);
    }

    void invoicePopupForTheCurrentLine_data() {
        QTest::addColumn<int>("key"); // 0: the right button
        QTest::addColumn<int>("modifiers");
        QTest::newRow("right button") << 0 << int(Qt::NoModifier);
        QTest::newRow("context-menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    // Line 2 current by the arrows, the right button on line 1: the popup, opened on the release,
    // offers to delete line 2.
    void invoicePopupForTheCurrentLine() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Program p;
        FlexGrid* g = p.invoiceGrid();
        QMenu* popup = control<QMenu>(g->window(), "mnupopup");
        const QString second = g->TextMatrix(2, 1);
        QVERIFY(!second.isEmpty());
        QVERIFY(second != g->TextMatrix(1, 1));
        QVERIFY(keyboard::tabTo(g));
        QVERIFY(keyboard::arrowTo(g, 2));
        if (key) {
            QVERIFY(keyboard::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
        } else {
            const QPoint lineOne = g->visualItemRect(g->item(0, 1)).center();
            QTest::mousePress(g->viewport(), Qt::RightButton, {}, lineOne);
            QVERIFY(!popup->isVisible());
            QTest::mouseRelease(g->viewport(), Qt::RightButton, {}, lineOne);
        }
        QTRY_VERIFY(popup->isVisible());
        p.t.prompter.answers.enqueue(false);
        QVERIFY(mouse::chooseInMenu(popup, control<QAction>(g->window(), "mnuDeleteItem")));
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(p.t.prompter.texts(), QStringList{"Delete item " + second + " from Invoice?"});
    }
};

QTEST_MAIN(TestRightButton)
#include "tst_rightbutton.moc"
