#pragma once

#include "Mouse.h"
#include "platform/FlexGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// The mouse and the keyboard on the scheduling forms' controls, as the user drives them.

// Presses and releases a mouse button over a cell of a grid (row as the grid counts it, the
// heading row 0), scrolled into view first.
using mouse::clickCell;
using mouse::clickEntry;

// Clicks a check box on its box, which its row may be much wider than; false when it cannot be
// reached.
[[nodiscard]] inline bool clickBox(QCheckBox* box) {
    return mouse::press(box);
}

// Types a whole date over the one a picker shows, as Tab leaves it (its first part chosen), and
// commits it with Enter.
inline void typeDate(QDateEdit* picker, const QDate& date) {
    // Keys go to the active window.
    picker->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(picker->window()));
    picker->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(picker, date.toString(QStringLiteral("M/d/yyyy")));
    QTest::keyClick(picker, Qt::Key_Return);
}
