// The invoice form by keyboard: Tab and Shift+Tab leave the line grid for the controls around
// it, the arrow keys still move the grid's current cell, and a day chosen in the date picker's
// calendar with the keys becomes the line's service date.
#include "Controls.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "Settle.h"
#include "TabChain.h"
#include "TestApp.h"

#include "catalogue/CatalogueRecords.h"
#include "core/ServiceAreaFile.h"
#include "invoicing/forms/frmInvoice.h"
#include "platform/FlexGrid.h"
#include "platform/UpDown.h"
#include "scheduling/AppointmentFiles.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace scheduling;

namespace {

const QString kKey = "3 - 31-1";
const int kDropDown = -1; // in a list of keys: a click on the date picker's drop-down button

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
        QVERIFY(!control<QGroupBox>(f, controlName("fraInstructions", frmInvoice::InvoiceInstructions))
                     ->isHidden());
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

    // The date picker by keys. A date typed or stepped in the box is only the picker's: the line's
    // service date stays, and a service posted from the catalogue next takes the picker's date. A
    // day picked in the calendar (opened by its button, F4 or Alt+Down, moved by the arrows, picked
    // by Enter) becomes the current line's date; a day after today beeps and is not taken; Escape
    // closes the calendar with nothing picked.
    void datePickerByKeys_data() {
        QTest::addColumn<QList<int>>("keys"); // combined keys; kDropDown: a click on the button
        QTest::addColumn<QDate>("pickerDate");
        QTest::addColumn<QString>("lineDate");
        QTest::addColumn<int>("beeps");
        const auto typed = [](const QString& text) {
            QList<int> keys;
            for (const QChar c : text)
                keys << c.unicode(); // digits and '/' are their own key codes
            return keys;
        };
        const int selectAll = (Qt::ControlModifier | Qt::Key_A).toCombined();
        const int altDown = (Qt::AltModifier | Qt::Key_Down).toCombined();
        QTest::newRow("typed, Tab") << typed("1/25/2024") + QList<int>{Qt::Key_Tab} << QDate(2024, 1, 25)
                                    << "2/1/2024" << 0;
        QTest::newRow("typed over a selection, Enter")
            << QList<int>{selectAll} + typed("1/15/2024") + QList<int>{Qt::Key_Return} << QDate(2024, 1, 15)
            << "2/1/2024" << 0;
        QTest::newRow("two-digit year") << QList<int>{selectAll} + typed("12/25/23") + QList<int>{Qt::Key_Tab}
                                        << QDate(2023, 12, 25) << "2/1/2024" << 0;
        QTest::newRow("arrow on the month")
            << QList<int>{Qt::Key_Up} << QDate(2024, 2, 29) << "2/1/2024" << 0;
        QTest::newRow("F4, the day before, Return")
            << QList<int>{Qt::Key_F4, Qt::Key_Left, Qt::Key_Return} << QDate(2024, 1, 30) << "1/30/2024" << 0;
        QTest::newRow("Alt+Down, a week before, the keypad's Enter")
            << QList<int>{altDown, Qt::Key_Up, Qt::Key_Enter} << QDate(2024, 1, 24) << "1/24/2024" << 0;
        QTest::newRow("button, the day before, Return")
            << QList<int>{kDropDown, Qt::Key_Left, Qt::Key_Return} << QDate(2024, 1, 30) << "1/30/2024" << 0;
        QTest::newRow("F4, a day after tomorrow: refused")
            << QList<int>{Qt::Key_F4, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << QDate(2024, 2, 2)
            << "2/1/2024" << 1;
        QTest::newRow("F4, Escape") << QList<int>{Qt::Key_F4, Qt::Key_Left, Qt::Key_Escape}
                                    << QDate(2024, 1, 31) << "2/1/2024" << 0;
    }
    void datePickerByKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(QDate, pickerDate);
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
        QCalendarWidget* calendar = picker->calendarWidget();
        for (const int combined : keys) {
            if (combined == kDropDown) {
                QVERIFY(mouse::click(picker, QPoint(picker->width() - 6, picker->height() / 2)));
            } else {
                const QKeyCombination key = QKeyCombination::fromCombined(combined);
                QVERIFY(keyboard::press(key.key(), key.keyboardModifiers()));
            }
            if (combined == kDropDown || combined == Qt::Key_F4 ||
                combined == (Qt::AltModifier | Qt::Key_Down).toCombined())
                QTRY_VERIFY(calendar->isVisible());
        }
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(picker->date(), pickerDate);
        QCOMPARE(grid->TextMatrix(1, 2), lineDate);
        QCOMPARE(grid->TextMatrix(2, 2), QString("2/1/2024")); // only the current line
        QCOMPARE(t.beeper.count, beeps);
    }

    // A click on a line enables the "Move Line" arrows where it has units; the arrow keys do as well.
    void moveLineFollowsTheCurrentRow() {
        TestApp t;
        frmInvoice& f = showHandedOver(t);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
        UpDown* move = control<UpDown>(f, "UpDown1");
        QVERIFY(keyboard::tabTo(grid));
        QVERIFY(keyboard::arrowTo(grid, 3)); // the empty row after the lines
        QVERIFY(!move->isEnabled());
        QVERIFY(keyboard::arrowTo(grid, 2));
        QCOMPARE(move->isEnabled(), !grid->TextMatrix(2, 0).isEmpty());
        QVERIFY(keyboard::arrowTo(grid, 3));
        QVERIFY(!move->isEnabled());
    }

    // Space in the tax column switches the line's taxable cell, as a click there does; in the
    // units and price columns Space and Enter are refused with a beep, as before.
    void spaceAndEnterInTheLineGrid_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<int>("beeps");
        QTest::newRow("Space, tax column") << 5 << int(Qt::Key_Space) << true << 0;
        QTest::newRow("Space, units") << 0 << int(Qt::Key_Space) << false << 1;
        QTest::newRow("Space, price") << 3 << int(Qt::Key_Space) << false << 1;
        QTest::newRow("Enter, units") << 0 << int(Qt::Key_Return) << false << 1;
        QTest::newRow("Enter, tax column") << 5 << int(Qt::Key_Return) << false << 0;
    }
    void spaceAndEnterInTheLineGrid() {
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(bool, switched);
        QFETCH(int, beeps);
        TestApp t;
        frmInvoice& f = showHandedOver(t);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
        // Units on the first line, so that its tax can switch.
        QVERIFY(keyboard::tabTo(grid));
        QVERIFY(keyboard::arrowTo(grid, 1));
        QVERIFY(keyboard::press(Qt::Key_Home));
        QCOMPARE(grid->Col(), 0);
        QVERIFY(keyboard::press(Qt::Key_Backspace));
        QVERIFY(keyboard::press(Qt::Key_2));
        QCOMPARE(grid->TextMatrix(1, 0), QString("2"));
        for (int c = 0; c < column; ++c)
            QVERIFY(keyboard::press(Qt::Key_Right));
        QCOMPARE(grid->Col(), column);
        const QStringList before = grid->rowTexts(1);
        QVERIFY(keyboard::press(Qt::Key(key)));
        QCOMPARE(grid->TextMatrix(1, 5) != before.value(5), switched);
        QCOMPARE(grid->TextMatrix(1, 0), QString("2"));
        QCOMPARE(t.beeper.count, beeps);
        QCOMPARE(QApplication::focusWidget(), grid);
    }

    // The context-menu key and Shift+F10 open the popup for the current line, as the right button
    // does; its "Delete Item" asks before deleting. On the empty row nothing opens.
    void popupByKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("context-menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void popupByKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TestApp t;
        frmInvoice& f = showHandedOver(t);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        FlexGrid* grid = control<FlexGrid>(f, "fgInvoice");
        QMenu* popup = control<QMenu>(f, "mnupopup");
        QVERIFY(keyboard::tabTo(grid));
        QVERIFY(keyboard::arrowTo(grid, 3));
        QVERIFY(keyboard::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
        settle();
        QVERIFY(!popup->isVisible());
        QVERIFY(keyboard::arrowTo(grid, 2));
        QVERIFY(keyboard::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
        QTRY_VERIFY(popup->isVisible());
        t.prompter.answers.enqueue(true);
        // Opened by a key, its first entry is highlighted: Enter chooses it.
        QCOMPARE(popup->activeAction(), control<QAction>(f, "mnuDeleteItem"));
        QVERIFY(pressKey(Qt::Key_Return));
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(t.prompter.texts(), QStringList{"Delete item Wash from Invoice?"});
        QCOMPARE(f.LineCount(), 1);
        QCOMPARE(grid->TextMatrix(1, 1), QString("Oil Change"));
    }
};

QTEST_MAIN(TestInvoiceKeyboard)
#include "tst_invoice_keyboard.moc"
