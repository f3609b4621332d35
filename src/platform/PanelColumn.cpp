#include "platform/PanelColumn.h"
#include "platform/ScreenWidth.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QPointer>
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
        auto* box = qobject_cast<QBoxLayout*>(layout());
        if (!box) return QWidget::heightForWidth(width);
        return std::max(
            {box->totalMinimumSize().height(), box->totalMinimumHeightForWidth(width), laidOut(*box, width)});
    }

  private:
    // The height the box lays its panels out in without squeezing any under its least height.
    // The box gives a panel whose height depends on its width (wrapping texts in it) its height
    // for the width, and where the room is short, cuts the tallest down to a common height;
    // that height must leave each panel its least. A row of panels side by side (a nested box)
    // is never cut: its panels could not share a shorter row.
    static int laidOut(const QBoxLayout& box, int width) {
        const QMargins margins = box.contentsMargins();
        const int inner = width - margins.left() - margins.right();
        struct Need {
            int given; // what the box gives it where the room allows
            int least; // what it can do with
        };
        QList<Need> needs;
        for (int i = 0; i < box.count(); ++i) {
            QLayoutItem* item = box.itemAt(i);
            if (item->isEmpty()) continue;
            if (!item->hasHeightForWidth()) {
                needs.append({item->minimumSize().height(), item->minimumSize().height()});
                continue;
            }
            const int at = qBound(item->minimumSize().width(), inner, item->maximumSize().width());
            const int given = item->heightForWidth(at);
            const int least = item->layout()
                                  ? given
                                  : std::max(item->minimumHeightForWidth(at), item->minimumSize().height());
            needs.append({given, std::min(given, least)});
        }
        int cut = 0;
        for (const Need& n : std::as_const(needs))
            cut = std::max(cut, n.least);
        int height =
            margins.top() + margins.bottom() + qMax(0, int(needs.size()) - 1) * qMax(0, box.spacing());
        for (const Need& n : std::as_const(needs))
            height += std::min(n.given, cut);
        return height;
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
    // Qt scrolls a control into view only when Tab starts inside the column; focus that comes
    // from outside it or from an access key is followed here.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
}

void PanelColumn::focusMoved(QWidget* now) {
    if (!now || !widget()->isAncestorOf(now)) return;
    // A control the user points at is where the pointer is: moving it away under the pointer
    // between the press and the release would turn the click into another.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
    bringIntoView(now);
    // A panel shown together with the focus is laid out later: once more when it has its place.
    QMetaObject::invokeMethod(
        this,
        [this, control = QPointer<QWidget>(now)] {
            if (control && control->hasFocus()) bringIntoView(control);
        },
        Qt::QueuedConnection);
}

void PanelColumn::bringIntoView(QWidget* control) {
    // The box inside a date picker or a spin box: the whole control comes into view.
    while (control->parentWidget() != widget() && control->parentWidget()->focusProxy() == control)
        control = control->parentWidget();
    QScrollBar* bar = verticalScrollBar();
    const int top = control->mapTo(widget(), QPoint(0, 0)).y();
    const int view = viewport()->height();
    if (control->height() >= view || top < bar->value())
        bar->setValue(top);
    else if (top + control->height() > bar->value() + view)
        bar->setValue(top + control->height() - view);
}

QSize PanelColumn::minimumSizeHint() const {
    // At the least, tall enough for the wrapping texts at the width the panels have (once the
    // column is placed; the room for the scroll bar is not theirs, whether it shows or not).
    QSize panels = widget()->minimumSizeHint();
    if (isVisible() && m_panels->hasHeightForWidth()) {
        const int width = qMax(panels.width(), this->width() - 2 * frameWidth() - scrollBarWidth());
        panels.setHeight(qMax(panels.height(), widget()->heightForWidth(width)));
    }
    m_lastMinimum = fitted(panels);
    return m_lastMinimum;
}

QSize PanelColumn::sizeHint() const {
    // Wished for: tall enough for the wrapping texts at the panels' wished-for width.
    QSize panels = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    if (m_panels->hasHeightForWidth())
        panels.setHeight(qMax(panels.height(), widget()->heightForWidth(panels.width())));
    return fitted(panels);
}

QSize PanelColumn::fitted(QSize panels) const {
    const int frame = 2 * frameWidth();
    // Room for the scroll bar beside the panels always, so that the panels keep their width
    // when it shows (the window too low for them, or for wrapping texts at a narrower width).
    QSize size = panels + QSize(frame + scrollBarWidth(), frame);
    const int height = room();
    if (height > 0 && size.height() > height) size.setHeight(qMax(height, kLeastHeight));
    return size;
}

int PanelColumn::room() const {
    const QWidget* window = this->window();
    if (!isVisible() || window == this || !window->screen()) return 0;
    const int besides = window->height() - height(); // the menu bar, margins and what is above or below
    return WindowRoom(window).height() - besides;
}

int PanelColumn::scrollBarWidth() const {
    return verticalScrollBar()->sizeHint().width();
}

void PanelColumn::recheck() {
    const QSize last = m_lastMinimum;
    if (minimumSizeHint() != last) updateGeometry();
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
