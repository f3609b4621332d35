#pragma once

#include "Mouse.h"
#include "platform/FlexGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

// The keyboard as the user drives it: every key goes to the control that has the focus, in the
// window that is active. Each helper returns whether it did what it was asked, and a test checks
// that it did.
namespace keyboard {

// Presses and releases a key on the control that has the focus; false when none has it.
[[nodiscard]] inline bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    // The keypad's Enter comes with the keypad's modifier, as the keyboard sends it.
    if (key == Qt::Key_Enter) modifiers |= Qt::KeypadModifier;
    QTest::keyClick(focus, key, modifiers);
    return true;
}

// Presses Tab until `target` has the focus; false when it does not get it within `limit` presses.
[[nodiscard]] inline bool tabTo(QWidget* target, int limit = 100) {
    for (int i = 0; i < limit; ++i) {
        if (QApplication::focusWidget() == target) return true;
        if (!press(Qt::Key_Tab)) return false;
    }
    return QApplication::focusWidget() == target;
}

// Moves the current row of the grid, which has the focus, to `row` with the arrow keys; false
// when the arrows do not get there.
[[nodiscard]] inline bool arrowTo(FlexGrid* grid, int row) {
    for (int i = 0; i < grid->Rows() && grid->Row() != row; ++i)
        if (QApplication::focusWidget() != grid || !press(grid->Row() < row ? Qt::Key_Down : Qt::Key_Up))
            return false;
    return grid->Row() == row;
}

// Makes a control's window the active one, as a click in it does; false when it does not become so.
[[nodiscard]] inline bool activate(QWidget* control) {
    QWidget* window = control->window();
    if (window->isActiveWindow()) return true;
    window->activateWindow();
    if (QTest::qWaitFor([window] { return window->isActiveWindow(); }, 2000)) return true;
    // The offscreen platform may keep a window shown again as its focus window while the
    // application has let it go; the application is then told directly.
    QApplication::setActiveWindow(window);
    return window->isActiveWindow();
}

// Types text into the control that has the focus; false when none has it.
[[nodiscard]] inline bool type(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    QTest::keyClicks(focus, text);
    return true;
}

// Types a whole date over the one the date box with the focus shows; false when no control has
// the focus.
[[nodiscard]] inline bool typeDate(const QString& date) {
    return press(Qt::Key_A, Qt::ControlModifier) && type(date);
}

// Clicks into a text box (or the box of an editable list box), in its window, active then, and
// selects all it holds; the box that has the focus then, or nullptr when the click does not give
// it the focus.
[[nodiscard]] inline QWidget* clickAndSelectAll(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit()) box = combo->lineEdit();
    if (!activate(box) || !mouse::click(box) || !box->hasFocus()) return nullptr;
    // A line is selected by Home and Shift+End, which no box takes for a character; other boxes
    // by Ctrl+A.
    if (qobject_cast<QLineEdit*>(box)) {
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    } else {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    }
    return box;
}

// Types text over what a text box (or the box of an editable list box) holds: a click into it,
// all of it selected, then the keys; an empty text deletes what it held. False when the click
// does not give it the focus.
[[nodiscard]] inline bool typeOver(QWidget* box, const QString& text) {
    box = clickAndSelectAll(box);
    if (!box) return false;
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
    return true;
}

// Pastes text over what a text box (or the box of an editable list box) holds: the text put on
// the clipboard, a click into the box, all of it selected, then Ctrl+V. False when the click does
// not give it the focus.
[[nodiscard]] inline bool pasteOver(QWidget* box, const QString& text) {
    box = clickAndSelectAll(box);
    if (!box) return false;
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    return true;
}

// Chooses the entry at `index` of the drop-down list that has the focus with the arrow keys, as
// the user steps through it: each step is a choice of its own. False when the arrows do not get
// there.
[[nodiscard]] inline bool chooseEntry(QComboBox* box, int index) {
    for (int i = 0; i <= box->count() && box->currentIndex() != index; ++i)
        if (QApplication::focusWidget() != box ||
            !press(box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up))
            return false;
    return box->currentIndex() == index;
}

// Picks the entry of a list box that reads `text` as the user does: a click on the box's arrow
// (or Alt+Down where the click leaves it shut) opens the list, the arrows go to the entry, and
// Enter picks it. False when the list does not open or holds no such entry.
[[nodiscard]] inline bool chooseInCombo(QComboBox* box, const QString& text) {
    const int target = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (target < 0) return false;
    // The click lands in an active window, which takes the focus back when the list shuts.
    // The arrow's place is known once the box has its own.
    if (!activate(box) || !mouse::inReach(box)) return false;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    if (!mouse::click(box, arrow.center())) return false;
    QAbstractItemView* list = box->view();
    if (!list->isVisible() && box->hasFocus() && !press(Qt::Key_Down, Qt::AltModifier)) return false;
    if (!QTest::qWaitForWindowExposed(list->window())) return false;
    for (int i = 0; i < box->count() && list->currentIndex().row() != target; ++i)
        QTest::keyClick(list, list->currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
    if (list->currentIndex().row() != target) return false;
    QTest::keyClick(list, Qt::Key_Return);
    return !list->isVisible() && box->currentIndex() == target;
}

// Shows the page of a tab control from the keyboard: Tab to its tabs, then an arrow along them;
// a page that takes the focus when it shows is left again by Tab.
[[nodiscard]] inline bool pageTo(QTabWidget* tabs, int page) {
    for (int i = 0; i <= tabs->count() && tabs->currentIndex() != page; ++i) {
        if (!tabTo(tabs->tabBar())) {
            qWarning() << "Tab does not reach the tabs of" << tabs->objectName() << "from"
                       << QApplication::focusWidget();
            return false;
        }
        if (!press(tabs->currentIndex() < page ? Qt::Key_Right : Qt::Key_Left)) return false;
    }
    return tabs->currentIndex() == page;
}

} // namespace keyboard
