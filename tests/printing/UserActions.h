#pragma once
// The mouse as the user drives it on the work-order and terms forms: buttons, boxes and options
// clicked, an appointment's tick box clicked, a grid's cell clicked with either button, and a
// routine opened from the main menu (OpenRoutine.h).
#include "Controls.h"
#include "Mouse.h"
#include "OpenRoutine.h"

#include "platform/FlexGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace useractions {

// A left click on a button, a check box or an option; false when the user cannot reach it
// (hidden or disabled), and then nothing is clicked.
[[nodiscard]] inline bool press(QAbstractButton* button) {
    return mouse::press(button);
}

// Ticks or unticks a box by clicking it when it is not as wanted; false when it cannot be clicked.
[[nodiscard]] inline bool setTicked(QCheckBox* box, bool ticked) {
    return mouse::tick(box, ticked);
}

// A left click in the tick box of the entry showing `text`; false when no entry shows it.
using mouse::clickTick;

// A left click on an entry's text.
using mouse::clickEntry;

// A click on a grid's cell (rows counted from 1 below the heading), with either button.
using mouse::clickCell;

} // namespace useractions
