#pragma once

#include "platform/FlexGrid.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// The keyboard as the user drives it: every key goes to the control that has the focus, in the
// window that is active.
namespace keyboard {

// Presses and releases a key on the control that has the focus; false when none has it.
inline bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    // The keypad's Enter comes with the keypad's modifier, as the keyboard sends it.
    if (key == Qt::Key_Enter) modifiers |= Qt::KeypadModifier;
    QTest::keyClick(focus, key, modifiers);
    return true;
}

// Presses Tab until `target` has the focus; false when it does not get it within `limit` presses.
inline bool tabTo(QWidget* target, int limit = 100) {
    for (int i = 0; i < limit; ++i) {
        if (QApplication::focusWidget() == target) return true;
        if (!press(Qt::Key_Tab)) return false;
    }
    return QApplication::focusWidget() == target;
}

// Moves the current row of the grid, which has the focus, to `row` with the arrow keys; false
// when the arrows do not get there.
inline bool arrowTo(FlexGrid* grid, int row) {
    for (int i = 0; i < grid->Rows() && grid->Row() != row; ++i)
        if (QApplication::focusWidget() != grid || !press(grid->Row() < row ? Qt::Key_Down : Qt::Key_Up))
            return false;
    return grid->Row() == row;
}

} // namespace keyboard
