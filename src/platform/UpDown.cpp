#include "platform/UpDown.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolButton>

UpDown::UpDown(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), m_orientation(orientation) {
    QBoxLayout* layout = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                                                     : static_cast<QBoxLayout*>(new QHBoxLayout(this));
    // Room round the arrows for the focus frame.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_down = new QToolButton(this);
    m_up->setAccessibleName(QStringLiteral("Up"));
    m_down->setAccessibleName(QStringLiteral("Down"));
    for (QToolButton* arrow : {m_up, m_down}) {
        // The control takes the focus, not each arrow: a click on an arrow gives it to the control.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(false);
        // An arrow keeps its own size where there is room, and shrinks into a control made
        // smaller, as beside a one-line box.
        arrow->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        arrow->setMinimumSize(8, 8);
    }
    setFocusPolicy(Qt::StrongFocus);
    if (orientation == Qt::Vertical) {
        m_up->setArrowType(Qt::UpArrow);
        m_down->setArrowType(Qt::DownArrow);
        layout->addWidget(m_up);
        layout->addWidget(m_down);
    } else {
        // Horizontally the "down" arrow is the left one.
        m_down->setArrowType(Qt::LeftArrow);
        m_up->setArrowType(Qt::RightArrow);
        layout->addWidget(m_down);
        layout->addWidget(m_up);
    }
    // clicked comes once, on the release over the arrow: a message shown by a handler cannot
    // leave the arrow pressed and stepping.
    connect(m_up, &QToolButton::clicked, this, [this] { step(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(false); });
}

void UpDown::setRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = qMax(minimum, maximum);
    setValue(m_value);
}

void UpDown::setValue(int value) {
    value = qBound(m_minimum, value, m_maximum);
    if (value == m_value) return;
    m_value = value;
    emit valueChanged(m_value);
}

void UpDown::step(bool up) {
    if (m_minimum < m_maximum) setValue(m_value + (up ? 1 : -1));
    if (up)
        emit UpClick();
    else
        emit DownClick();
}

void UpDown::keyPressEvent(QKeyEvent* event) {
    const bool horizontal = m_orientation == Qt::Horizontal;
    switch (event->key()) {
    case Qt::Key_Up:
        m_up->click();
        return;
    case Qt::Key_Down:
        m_down->click();
        return;
    case Qt::Key_Right:
        if (!horizontal) break;
        m_up->click();
        return;
    case Qt::Key_Left:
        if (!horizontal) break;
        m_down->click();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void UpDown::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
