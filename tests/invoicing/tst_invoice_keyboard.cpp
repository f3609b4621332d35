// The invoice form by keyboard: Tab and Shift+Tab leave the line grid for the controls around
// it, the arrow keys still move the grid's current cell, and a day chosen in the date picker's
// calendar with the keys becomes the line's service date.
#include "Controls.h"
#include "Keyboard.h"
#include "TabChain.h"
#include "TestApp.h"

#include "catalogue/CatalogueRecords.h"
#include "core/ServiceAreaFile.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/FlexGrid.h"
#include "scheduling/AppointmentFiles.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace scheduling;

namespace {

const QString kKey = "3 - 31-1";

// An appointment with two services handed over to the invoice form, then the form shown.
frmInvoice& showHandedOver(TestApp& t) {
    serviceareafile::write(t.data.store(), {"North", "South", "East"});
    catalogfiles::write<ServiceRecord>(t.data.store(), {{"Rotate Tires", "$15.00", 3}});
    if (!t.start()) qFatal("the program did not start");
    AppointmentCustomer c;
    c.AcctNo = "1001";
    c.CustomerName = "Acme Garage";
    AppointmentRecord rec =
        NewAppointmentRecord(true, QDate(2024, 2, 1), 3, kKey.section(" - ", 1), 6, 9, c, "");
    rec.ApptNo = kKey;
    t.data.mkdir("/Appointments");
    t.data.mkdir("/Services");
    t.data.mkdir("/SoldItems");
    WriteAppointmentFile(t.data.store(), rec);
    WriteServicesFile(t.data.store(), kKey,
                      {{"Oil Change", Money::fromCents(4000), 6}, {"Wash", Money::fromCents(1000), 2}});
    WriteSoldItemsFile(t.data.store(), kKey, {});
    WriteHandOverFile(t.data.store(), kKey);
    auto& f = t.app.form<frmInvoice>();
    f.Show();
    return f;
}

// The reachable control before `w` in the focus chain, as Shift+Tab finds it.
QWidget* previousReachable(QWidget* window, QWidget* w) {
    QWidget* p = w->previousInFocusChain();
    while (p != w && !(p->isVisibleTo(window) && p->isEnabled() && (p->focusPolicy() & Qt::TabFocus) &&
                       !p->focusProxy()))
        p = p->previousInFocusChain();
    return p;
}

QString nameOf(QWidget* w) {
    if (!w) return "(none)";
    const bool inner = w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"));
    return inner && w->parentWidget() ? w->parentWidget()->objectName() : w->objectName();
}

// A key pressed where it goes: into the open menu, else to the control that has the focus.
bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup, key, modifiers);
        return true;
    }
    return keyboard::press(key, modifiers);
}

} // namespace

class TestInvoiceKeyboard : public QObject {
    Q_OBJECT
  private slots:
    void tabLeavesTheLineGrid_data() {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab: the control after the grid") << false;
        QTest::newRow("Shift+Tab: the control before it") << true;
    }
    void tabLeavesTheLineGrid() {
        QFETCH(bool, backwards);
        TestApp t;
        frmInvoice& f = showHandedOver(t);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
        const QStringList chain = tabChain(&f, grid, 2);
        QCOMPARE(chain.size(), 2);
        const QString expected = backwards ? nameOf(previousReachable(&f, grid)) : chain[1];
        QVERIFY(expected != "fgInvoice");

        // A walk from the first control: Tab reaches the grid, and the next press leaves it.
        QWidget* first = f.focusWidget() ? f.focusWidget() : previousReachable(&f, grid);
        first->setFocus();
        QVERIFY(QApplication::focusWidget());
        bool reached = false;
        for (int i = 0; i < 200 && !reached; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached = QApplication::focusWidget() == grid;
        }
        QVERIFY2(reached, "Tab never reached the line grid");
        const int row = grid->Row();
        QTest::keyClick(grid, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(nameOf(QApplication::focusWidget()), expected);
        QCOMPARE(grid->Row(), row); // leaving moved no cell
    }

    // Every entry of the menu bar opens with Alt and its letter; in the open menu the arrows
    // and Enter choose an item.
    void menuBarByKeys() {
        TestApp t;
        frmInvoice& f = showHandedOver(t);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const QList<QAction*> entries = control<QMenuBar>(f, "menuBar")->actions();
        QCOMPARE(entries.size(), 2);
        for (QAction* entry : entries)
            QVERIFY2(entry->text().contains('&'), qPrintable(entry->text()));
        QCOMPARE(entries[0]->text().remove('&'), QString("Open Windows"));
        QCOMPARE(entries[1]->text().remove('&'), QString("Add to Invoice"));
        QMenu* add = control<QMenu>(f, "mnuToggle");
        QVERIFY(pressKey(Qt::Key_A, Qt::AltModifier));
        QTRY_VERIFY(add->isVisible());
        QVERIFY(pressKey(Qt::Key_Escape));
        QTRY_VERIFY(!add->isVisible());
        // Alt+O, then the second item: the creation view.
        QVERIFY(!control<QGroupBox>(f, "fraSetup")->isHidden());
        QVERIFY(pressKey(Qt::Key_O, Qt::AltModifier));
        QTRY_VERIFY(control<QMenu>(f, "mmuWindow")->isVisible());
        QVERIFY(pressKey(Qt::Key_Down));
        QCOMPARE(control<QMenu>(f, "mmuWindow")->activeAction(), control<QAction>(f, "mnuCreate"));
        QVERIFY(pressKey(Qt::Key_Return));
        QTRY_VERIFY(control<QGroupBox>(f, "fraSetup")->isHidden());
        QVERIFY(!control<QGroupBox>(f, "fraInstructions(1)")->isHidden());
    }

    void arrowKeysMoveTheCurrentCell() {
        TestApp t;
        frmInvoice& f = showHandedOver(t);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
        grid->setFocus();
        grid->setRow(1);
        grid->setCol(1);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->Row(), 2);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->Col(), 2);
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(QApplication::focusWidget(), grid);
    }

    // The calendar opened, a day chosen with the arrows and taken with Enter:
    // the current line takes it as its service date, as a click on it does. A day after today
    // is refused with a beep.
    void calendarDayByKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("lineDate");
        QTest::addColumn<int>("beeps");
        QTest::newRow("the day before, Return")
            << QList<int>{Qt::Key_Left, Qt::Key_Return} << "1/30/2024" << 0;
        QTest::newRow("a week before, the keypad's Enter")
            << QList<int>{Qt::Key_Up, Qt::Key_Enter} << "1/24/2024" << 0;
        QTest::newRow("tomorrow: refused") << QList<int>{Qt::Key_Right, Qt::Key_Return} << "2/1/2024" << 1;
    }
    void calendarDayByKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, lineDate);
        QFETCH(int, beeps);
        TestApp t;
        frmInvoice& f = showHandedOver(t);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->TextMatrix(1, 2), QString("2/1/2024")); // the appointment's day
        QCOMPARE(grid->TextMatrix(2, 2), QString("2/1/2024"));
        auto* picker = control<QDateEdit>(f, "DTPicker1");
        QCOMPARE(picker->date(), QDate(2024, 1, 31));
        QVERIFY(keyboard::tabTo(picker));
        // The picker's drop-down button opens the calendar.
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
        QCalendarWidget* calendar = picker->calendarWidget();
        QTRY_VERIFY(calendar->isVisible());
        for (int key : keys)
            QVERIFY(keyboard::press(Qt::Key(key)));
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(grid->TextMatrix(1, 2), lineDate);
        QCOMPARE(grid->TextMatrix(2, 2), QString("2/1/2024")); // only the current line
        QCOMPARE(t.beeper.count, beeps);
    }
};

QTEST_MAIN(TestInvoiceKeyboard)
#include "tst_invoice_keyboard.moc"
