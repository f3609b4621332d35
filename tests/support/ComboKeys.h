#pragma once

#include "Keyboard.h"

#include <QApplication>
#include <QComboBox>

namespace keyboard {

// Chooses the entry at `index` of the drop-down list that has the focus with the arrow keys, as
// the user steps through it: each step is a choice of its own. False when the arrows do not get
// there.
inline bool chooseEntry(QComboBox* box, int index) {
    for (int i = 0; i <= box->count() && box->currentIndex() != index; ++i)
        if (QApplication::focusWidget() != box ||
            !press(box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up))
            return false;
    return box->currentIndex() == index;
}

} // namespace keyboard
