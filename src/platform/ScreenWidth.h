#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// Where a window may lie on the screen it is on, its frame included: the screen's available
// area, less a panel's height at the bottom where that area is the whole screen (a desktop
// that does not tell of its task bar may well have one). Empty while it is on no screen.
QRect WindowArea(const QWidget* window);
// The frame the window system draws around a window, and at the least a title bar's height
// above it: before the window is shown, and on some systems until it has been placed, no
// frame is known, yet the title bar will take its room.
QMargins WindowFrame(const QWidget* window);
// The size a window may take inside that frame and area.
QSize WindowRoom(const QWidget* window);

// The widths a control can take: the width that shows all it holds, the width it can do with
// (its texts cut), and the width it takes only where the window has no room even for that (it
// scrolls sideways then).
struct WidthWish {
    int whole = 0;
    int least = 0;
    int floor = 0;
    bool operator==(const WidthWish&) const = default;
};

// Shares the width its window's screen leaves among the controls of the window that wished for
// one, through their least widths. In the order they first wished, each takes its whole width
// where the window, with the controls before it as they are, still fits its screen, and less
// where it does not, down to its least; only where the window is too wide for its screen with
// every control at its least do they go below it, down to their floor. The share is made on the
// next turn of the event loop, and again whenever the window's layout changes (a panel shown or
// hidden, the window on another screen); a hidden control keeps its width until it shows. A
// control wishes again whenever what it holds changes; wishing as before changes nothing.
void WishForWidth(QWidget* control, const WidthWish& wish);
// Makes now the fits and the share the window's controls have asked for and that would otherwise
// wait for the next turn of the event loop, and lays the window out with them: a window settled
// so as it shows reaches the screen at the width it keeps, the same on its first opening as on
// later ones, whatever else the event loop holds.
void SettleWidths(QWidget* window);
// The control takes no part in the share any more; its least width is left as it is.
void ForgetWidthWish(QWidget* control);

// Keeps a control's least width at `wanted` where its window's screen leaves room for that,
// and narrower, down to `least`, where it does not: a grid then scrolls sideways on a small
// screen instead of pushing its window past the screen's edge. The room is measured each time
// the control is shown (with its panel, or with the window) and each time the window's layout
// changes (a panel beside it shown or hidden). The control must be in its window already.
void BoundWidthToScreen(QWidget* control, int wanted, int least);

// Gives a window a narrower arrangement of some of its controls on a screen too narrow for its
// usual one: `arrange(true)` lays them out narrower, `arrange(false)` as usual. The usual
// arrangement's width is measured now, with the window's widest panels not hidden; each time
// the window is shown or moves to another screen, the arrangement that fits is chosen. The
// window must have its layout, and `arrange` must leave the controls in it.
void NarrowOnSmallScreens(QWidget* window, std::function<void(bool narrow)> arrange);
