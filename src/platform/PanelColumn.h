#pragma once

#include <QScrollArea>

class QVBoxLayout;

// A column of panels, top to bottom, that scrolls up and down when the screen cannot hold it.
// It is as wide as its panels and a scroll bar (it never scrolls sideways) and as tall as they
// need, unless the window would then be taller than the room it has on the screen it is on
// (WindowRoom): then it takes the height the window has left there, and the panels scroll.
// Wrapping texts that need more height than the column has scroll the same way. Its place in
// the window's layout should be free to grow in height (it then takes its column's full
// height, which is what it measures the room by).
// A control in the column that takes the focus from the keyboard (Tab, Shift+Tab, an access
// key) is scrolled whole into view, or its top where it is taller than the column.
class PanelColumn : public QScrollArea {
    Q_OBJECT
  public:
    explicit PanelColumn(QWidget* parent);

    // The column's own layout: the panels go in here.
    QVBoxLayout* panels() const { return m_panels; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The column's size for what its panels need (their least or their wished-for size):
    // with the scroll bar's width, and no taller than the room.
    QSize fitted(QSize panels) const;
    int scrollBarWidth() const;
    // The height the window leaves the column on its screen; none while it is not shown.
    int room() const;
    // Tells the window's layout when the room or the panels changed what the column needs.
    void recheck();
    // Scrolls the column as little as shows the control whole (its top, when it is taller).
    void bringIntoView(QWidget* control);
    // The focus moved: a control of the column reached by the keyboard comes into view.
    void focusMoved(QWidget* now);

    QVBoxLayout* m_panels;
    mutable QSize m_lastMinimum;
};
