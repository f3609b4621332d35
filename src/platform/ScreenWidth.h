#pragma once

class QWidget;

// Keeps a control's least width at `wanted` where its window's screen leaves room for that,
// and narrower, down to `least`, where it does not: a grid then scrolls sideways on a small
// screen instead of pushing its window past the screen's edge. The room is measured each time
// the control is shown (with its panel, or with the window) and each time the window's layout
// changes (a panel beside it shown or hidden). The control must be in its window already.
void BoundWidthToScreen(QWidget* control, int wanted, int least);
