#pragma once

#include "platform/UpDown.h"

#include <QTest>
#include <QToolButton>

// Clicks an up-down's arrow as the user does: the left mouse button pressed and released over it.
inline void clickArrow(UpDown* upDown, bool up) {
    QTest::mouseClick(up ? upDown->upButton() : upDown->downButton(), Qt::LeftButton);
}
