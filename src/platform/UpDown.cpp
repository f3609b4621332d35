#include "platform/UpDown.h"

#include <QBoxLayout>
#include <QToolButton>

UpDown::UpDown(Qt::Orientation orientation, QWidget* parent) : QWidget(parent) {
    QBoxLayout* layout = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                                                     : static_cast<QBoxLayout*>(new QHBoxLayout(this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_down = new QToolButton(this);
    m_up->setAccessibleName(QStringLiteral("Up"));
    m_down->setAccessibleName(QStringLiteral("Down"));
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
    connect(m_up, &QToolButton::clicked, this, &UpDown::UpClick);
    connect(m_down, &QToolButton::clicked, this, &UpDown::DownClick);
}
