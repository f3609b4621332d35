#pragma once

#include <QObject>
#include <QString>

class QAbstractItemView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPoint;
class QPushButton;

// A text that its cell shows cut, in any grid or list of the program, shows whole as the tooltip
// where the pointer rests on it, before the item's or the control's own tooltip; over a text
// shown whole those show as before. A cell counts as far as it is in sight: a text running on
// past the edge of its list (a list scrolled sideways) is cut as well. So does the entry a list
// box shows, where the box is narrower than it. The application object installs one for the
// whole run.
//
// A push button or a one-line label whose caption is wider than the control draws the start of
// the caption with "…" (a caption centred and cut at both sides would show only its middle, alike
// on controls whose captions differ at the end), and shows the whole caption, as drawn, as its
// tooltip, with the control's own tooltip on the next line. The caption is cut only where it is
// drawn, each time the control paints: `text()` keeps the whole caption for the code that reads it,
// and a caption changed later, or a control resized, draws cut or whole as it now is. A box whose
// text the program put there, and that does not show it whole, shows it as its tooltip the same
// way.
class CutTextTips : public QObject {
  public:
    explicit CutTextTips(QObject* parent);

    // The text of the item at `pos` (in the view's viewport), where the part of its cell in sight
    // is narrower than the item needs to show it; "" where it shows whole or there is no item.
    static QString cutTextAt(const QAbstractItemView& view, const QPoint& pos);
    // The entry the list box shows, where its box is narrower than the entry; "" where it shows
    // whole.
    static QString cutText(const QComboBox& box);

    // The caption as the button or label draws it, where the control is too narrow for it; "" where
    // it shows whole (or the control draws its text another way: a label of several lines, one
    // that wraps or shows formatted text). A label whose text can be selected shows the start of a
    // cut text without "…", and its whole text as tooltip too.
    static QString cutText(const QPushButton& button);
    static QString cutText(const QLabel& label);
    // The text of a box the program filled, where the box is too narrow to show it whole; "" where
    // it shows whole, the user typed it, or it shows hidden (a password).
    static QString cutText(const QLineEdit& box);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
