#pragma once

#include <QObject>
#include <QString>

class QAbstractItemView;
class QComboBox;
class QPoint;

// A text that its cell shows cut, in any grid or list of the program, shows whole as the tooltip
// where the pointer rests on it, before the item's or the control's own tooltip; over a text
// shown whole those show as before. A cell counts as far as it is in sight: a text running on
// past the edge of its list (a list scrolled sideways) is cut as well. So does the entry a list
// box shows, where the box is narrower than it. The application object installs one for the
// whole run.
class CutTextTips : public QObject {
  public:
    explicit CutTextTips(QObject* parent);

    // The text of the item at `pos` (in the view's viewport), where the part of its cell in sight
    // is narrower than the item needs to show it; "" where it shows whole or there is no item.
    static QString cutTextAt(const QAbstractItemView& view, const QPoint& pos);
    // The entry the list box shows, where its box is narrower than the entry; "" where it shows
    // whole.
    static QString cutText(const QComboBox& box);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
