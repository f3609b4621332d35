#include "platform/ScreenWidth.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {

// What a title bar and a task bar take at the least where the system does not say.
constexpr int kTitleBar = 32;
constexpr int kPanel = 40;

} // namespace

QRect WindowArea(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return {};
    QRect area = screen->availableGeometry();
    if (area == screen->geometry()) area.setBottom(area.bottom() - kPanel);
    return area;
}

QMargins WindowFrame(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                   outer.bottom() - inner.bottom());
    if (!window->windowFlags().testFlag(Qt::FramelessWindowHint)) frame.setTop(qMax(frame.top(), kTitleBar));
    return frame;
}

QSize WindowRoom(const QWidget* window) {
    if (!window->screen()) return {};
    return WindowArea(window).size().shrunkBy(WindowFrame(window));
}

namespace {

class ScreenWidth : public QObject {
  public:
    ScreenWidth(QWidget* control, int wanted, int least)
        : QObject(control), m_control(control), m_wanted(wanted), m_least(least) {
        control->installEventFilter(this);
        control->window()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Shown, or a panel beside it shown or hidden (the window's layout asks for another look).
        if ((watched == m_control && event->type() == QEvent::Show) ||
            (watched == m_control->window() && event->type() == QEvent::LayoutRequest))
            fit();
        return false;
    }

  private:
    void fit() {
        QWidget* window = m_control->window();
        if (!window->screen() || !window->layout() || !m_control->isVisible()) return;
        const int room = WindowRoom(window).width();
        // What the window needs with the control at its wanted width.
        const int needed =
            window->layout()->totalMinimumSize().width() - m_control->minimumWidth() + m_wanted;
        const int width = needed > room ? qMax(m_least, m_wanted - (needed - room)) : m_wanted;
        if (width != m_control->minimumWidth()) m_control->setMinimumWidth(width);
    }

    QWidget* m_control;
    int m_wanted;
    int m_least;
};

class ScreenArrangement : public QObject {
  public:
    ScreenArrangement(QWidget* window, std::function<void(bool)> arrange)
        : QObject(window), m_window(window), m_arrange(std::move(arrange)) {
        m_usualWidth = window->layout()->totalMinimumSize().width();
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Before the window fits itself to the screen: it then sees the arrangement chosen.
        if (watched == m_window &&
            (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal))
            fit();
        return false;
    }

  private:
    void fit() {
        if (!m_window->screen()) return;
        const bool narrow = m_usualWidth > WindowRoom(m_window).width();
        if (narrow == m_narrow) return;
        m_narrow = narrow;
        m_arrange(narrow);
        // The window's least size follows now, not at the next pass of the event loop.
        m_window->layout()->activate();
    }

    QWidget* m_window;
    std::function<void(bool)> m_arrange;
    int m_usualWidth = 0;
    bool m_narrow = false;
};

} // namespace

void BoundWidthToScreen(QWidget* control, int wanted, int least) {
    control->setMinimumWidth(wanted);
    new ScreenWidth(control, wanted, least);
}

void NarrowOnSmallScreens(QWidget* window, std::function<void(bool narrow)> arrange) {
    new ScreenArrangement(window, std::move(arrange));
}
