#pragma once

#include <QWidget>

class QToolButton;

// An up-down control: a pair of arrow buttons, one above the other (vertical) or side by side
// (horizontal, the "down" arrow on the left), that report their clicks. Each arrow acts once per
// click, when the mouse button is released over it, as a push button does; holding it down does
// not repeat. The control is one stop for Tab and takes the focus when an arrow is clicked; with
// the focus, the Up and Down arrow keys (and Right and Left when it lies horizontally) click the
// arrows. Enabling or disabling the control switches both arrows.
//
// With a range set, the control also counts: each click steps its value by one, and a click
// past either end of the range leaves it as it is.
class UpDown : public QWidget {
    Q_OBJECT
  public:
    explicit UpDown(Qt::Orientation orientation, QWidget* parent = nullptr);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int value() const { return m_value; }
    // Kept within the range; valueChanged when it changes.
    void setValue(int value);

  signals:
    void UpClick();
    void DownClick();
    void valueChanged(int value);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void step(bool up);

    Qt::Orientation m_orientation;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_minimum = 0;
    int m_maximum = 0;
    int m_value = 0;
};
