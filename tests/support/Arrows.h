#pragma once

#include "Mouse.h"
#include "platform/UpDown.h"

#include <QToolButton>

// Clicks an up-down's arrow as the user does: the left mouse button pressed and released over it;
// false when the arrow cannot be reached.
[[nodiscard]] inline bool clickArrow(UpDown* upDown, bool up) {
    return mouse::click(up ? upDown->upButton() : upDown->downButton());
}
