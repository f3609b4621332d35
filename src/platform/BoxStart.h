#pragma once

#include <QObject>

// A box filled by the program shows the start of its text, the same in every window (the
// application object installs one for the whole run): a text the program puts into a box, or
// into the box of an editable list, leaves the caret at its start, so that a text longer than
// the box shows its beginning ("Able Brothers Plumbing, He"), not its end. Left alone are the
// box the user is in (what the program puts there while the user types, such as a cleaned
// paste, keeps the caret where the user works), the boxes of date pickers and spin boxes, which
// place their caret by the part of the value, and the editors of grid cells.
class BoxStart : public QObject {
  public:
    explicit BoxStart(QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
