#pragma once

#include <QWidget>

class QToolButton;

// An up-down control: a pair of arrow buttons, one above the other (vertical) or side by side
// (horizontal, the "down" arrow on the left), that report their clicks. Enabling or disabling
// the control switches both arrows.
class UpDown : public QWidget {
    Q_OBJECT
  public:
    explicit UpDown(Qt::Orientation orientation, QWidget* parent = nullptr);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

  signals:
    void UpClick();
    void DownClick();

  private:
    QToolButton* m_up;
    QToolButton* m_down;
};
