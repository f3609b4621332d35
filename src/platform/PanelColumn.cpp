#include "platform/PanelColumn.h"

#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The least height the column is given when it scrolls: a panel's heading and a few controls.
constexpr int kLeastHeight = 120;

// The panels' widget. The scroll area makes it as tall as it says it needs at the width it
// has: the least height there, so that the panels share the column's height as they would
// outside it, and a scroll bar shows only when they cannot.
class Contents : public QWidget {
  public:
    using QWidget::QWidget;
    int heightForWidth(int width) const override {
        if (!layout()) return QWidget::heightForWidth(width);
        return qMax(layout()->totalMinimumSize().height(), layout()->totalMinimumHeightForWidth(width));
    }
};

} // namespace

PanelColumn::PanelColumn(QWidget* parent) : QScrollArea(parent) {
    auto* contents = new Contents(this);
    m_panels = new QVBoxLayout(contents);
    m_panels->setContentsMargins(0, 0, 0, 0);
    setWidget(contents);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panels show on the window's own background, as they did outside a scroll area.
    viewport()->setAutoFillBackground(false);
    contents->setAutoFillBackground(false);
    // Tab goes to the panels' controls, and scrolls the one it reaches into view.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    contents->installEventFilter(this);
}

QSize PanelColumn::minimumSizeHint() const {
    m_lastMinimum = fitted(widget()->minimumSizeHint());
    return m_lastMinimum;
}

QSize PanelColumn::sizeHint() const {
    return fitted(widget()->sizeHint().expandedTo(widget()->minimumSizeHint()));
}

QSize PanelColumn::fitted(QSize panels) const {
    // Panels with wrapping texts need more height than their least size tells: as much as
    // they take at the width they have (or their least width, before the column is placed).
    if (m_panels->hasHeightForWidth()) {
        const int width = qMax(panels.width(), isVisible() ? viewport()->width() : 0);
        panels.setHeight(qMax(panels.height(), widget()->heightForWidth(width)));
    }
    const int frame = 2 * frameWidth();
    QSize size = panels + QSize(frame, frame);
    const int height = room();
    if (height > 0 && size.height() > height) {
        size.setHeight(qMax(height, kLeastHeight));
        size.rwidth() += verticalScrollBar()->sizeHint().width();
    }
    return size;
}

int PanelColumn::room() const {
    const QWidget* window = this->window();
    if (!isVisible() || window == this || !window->screen()) return 0;
    const int frame = window->frameGeometry().height() - window->height();
    const int besides = window->height() - height(); // the menu bar, margins and what is above or below
    return window->screen()->availableGeometry().height() - frame - besides;
}

void PanelColumn::recheck() {
    if (fitted(widget()->minimumSizeHint()) != m_lastMinimum) updateGeometry();
}

bool PanelColumn::event(QEvent* event) {
    const bool handled = QScrollArea::event(event);
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) recheck();
    return handled;
}

bool PanelColumn::eventFilter(QObject* watched, QEvent* event) {
    // A panel shown or hidden: the panels need another size.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
