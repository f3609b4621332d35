#include "platform/ScreenWidth.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {

class ScreenWidth : public QObject {
  public:
    ScreenWidth(QWidget* control, int wanted, int least)
        : QObject(control), m_control(control), m_wanted(wanted), m_least(least) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_control && event->type() == QEvent::Show) fit();
        return false;
    }

  private:
    void fit() {
        QWidget* window = m_control->window();
        const QScreen* screen = window->screen();
        m_control->setMinimumWidth(m_wanted);
        if (!screen || !window->layout()) return;
        // The frame the window system draws around the window (none known before it is shown).
        const int frame = window->frameGeometry().width() - window->width();
        const int room = screen->availableGeometry().width() - frame;
        const int needed = window->layout()->totalMinimumSize().width();
        if (needed > room) m_control->setMinimumWidth(qMax(m_least, m_wanted - (needed - room)));
    }

    QWidget* m_control;
    int m_wanted;
    int m_least;
};

} // namespace

void BoundWidthToScreen(QWidget* control, int wanted, int least) {
    control->setMinimumWidth(wanted);
    control->installEventFilter(new ScreenWidth(control, wanted, least));
}
