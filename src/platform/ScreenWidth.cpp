#include "platform/ScreenWidth.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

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
        const QScreen* screen = window->screen();
        if (!screen || !window->layout() || !m_control->isVisible()) return;
        // The frame the window system draws around the window (none known before it is shown).
        const int frame = window->frameGeometry().width() - window->width();
        const int room = screen->availableGeometry().width() - frame;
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

} // namespace

void BoundWidthToScreen(QWidget* control, int wanted, int least) {
    control->setMinimumWidth(wanted);
    new ScreenWidth(control, wanted, least);
}
