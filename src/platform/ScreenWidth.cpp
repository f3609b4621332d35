#include "platform/ScreenWidth.h"

#include "platform/NextTurn.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScopedValueRollback>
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

// Drops what a layout and the layouts inside it keep of their sizes, as the layout does itself
// before it lays its controls out anew.
void forgetSizes(QLayout* layout) {
    layout->invalidate();
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* inner = layout->itemAt(i)->layout()) forgetSizes(inner);
}

// The same for every layout from a control up to its window, so that the window's least size
// is measured with the control's least width as it is now.
void forgetSizesUpTo(QWidget* control, QWidget* window) {
    for (QWidget* w = control; w && w != window; w = w->parentWidget()) {
        w->updateGeometry();
        if (QWidget* parent = w->parentWidget(); parent && parent->layout()) forgetSizes(parent->layout());
    }
}

class WidthSharing : public QObject {
  public:
    static constexpr QLatin1StringView kName{"WidthSharing"};

    static WidthSharing& of(QWidget* window) {
        QObject* sharing = window->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
        return sharing ? *static_cast<WidthSharing*>(sharing) : *new WidthSharing(window);
    }

    void wish(QWidget* control, const WidthWish& wish) {
        for (Part& part : m_parts) {
            if (part.control != control) continue;
            if (part.wish == wish) return;
            part.wish = wish;
            m_next.ask();
            return;
        }
        m_parts.append({control, wish});
        m_next.ask();
    }
    void forget(QWidget* control) {
        m_parts.removeIf([control](const Part& part) { return part.control == control; });
    }
    // Shares now, and lets the window's layout take the widths at once.
    void shareNow() {
        share();
        if (QLayout* layout = m_window->layout(); layout && m_window->isVisible()) layout->activate();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Shown, a panel shown or hidden (the window's layout asks for another look), or moved to
        // another screen: shared before the window lays itself out and fits itself to the screen.
        if (watched == m_window && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show ||
                                    event->type() == QEvent::ScreenChangeInternal))
            share();
        return false;
    }

  private:
    struct Part {
        QPointer<QWidget> control;
        WidthWish wish;
    };
    // What a share was made for and what it came to: the same again needs no new share.
    struct Made {
        int room = -1;
        int total = -1;
        QList<std::pair<QWidget*, WidthWish>> parts;
        QList<int> widths;
        bool operator==(const Made&) const = default;
    };

    explicit WidthSharing(QWidget* window) : QObject(window), m_window(window) {
        setObjectName(kName);
        window->installEventFilter(this);
    }

    Made made(int room, int total, const QList<Part*>& shown) const {
        Made now{room, total, {}, {}};
        for (const Part* part : shown) {
            now.parts.append({part->control.data(), part->wish});
            now.widths.append(part->control->minimumWidth());
        }
        return now;
    }

    // The window's least width with each control's least width as it is now.
    int measure(const QList<Part*>& shown) const {
        for (const Part* part : shown)
            forgetSizesUpTo(part->control, m_window);
        return m_window->layout()->totalMinimumSize().width();
    }

    void share() {
        QLayout* layout = m_window->layout();
        if (m_sharing || !m_window->isVisible() || !layout || !m_window->screen()) return;
        const QScopedValueRollback sharing(m_sharing, true);
        m_parts.removeIf([](const Part& part) { return part.control.isNull(); });
        QList<Part*> shown;
        for (Part& part : m_parts)
            if (part.control->isVisible()) shown.append(&part);
        const int room = WindowRoom(m_window).width();
        if (made(room, layout->totalMinimumSize().width(), shown) == m_made) return;
        const auto take = [](Part* part, int width) {
            if (width != part->control->minimumWidth()) part->control->setMinimumWidth(width);
        };
        for (Part* part : std::as_const(shown))
            take(part, part->wish.least);
        int total = measure(shown);
        if (total > room) {
            for (Part* part : std::as_const(shown)) {
                take(part, std::max(part->wish.floor, part->wish.least - (total - room)));
                total = measure(shown);
                if (total <= room) break;
            }
        } else {
            for (Part* part : std::as_const(shown)) {
                take(part, part->wish.whole);
                total = measure(shown);
                if (total <= room) continue;
                take(part, std::max(part->wish.least, part->wish.whole - (total - room)));
                total = measure(shown);
            }
        }
        m_made = made(room, total, shown);
    }

    QWidget* m_window;
    QList<Part> m_parts;
    Made m_made;
    bool m_sharing = false;
    NextTurn m_next{this, [this] { share(); }};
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

void WishForWidth(QWidget* control, const WidthWish& wish) {
    QWidget* window = control->window();
    if (window != control) WidthSharing::of(window).wish(control, wish);
}

void SettleWidths(QWidget* window) {
    // The controls' fits first (they wish), then the layouts, each of which tells the one around
    // it only by a request for the next turn (a text changed in a panel reaches the window's
    // least width through every layout between them), then the share, which the window's own
    // layout takes at once. Laying out resizes the controls, which may call for another fit: a
    // few rounds, until neither a fit nor a layout is left.
    QObject* sharing = window->findChild<QObject*>(WidthSharing::kName, Qt::FindDirectChildrenOnly);
    int quiet = 0; // rounds in a row that changed nothing
    for (int round = 0; round < 8 && quiet < 2; ++round) {
        const QSize least = window->minimumSize();
        const bool fitted = NextTurn::runAskedWork(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (sharing) static_cast<WidthSharing*>(sharing)->shareNow();
        quiet = fitted || window->minimumSize() != least ? 0 : quiet + 1;
    }
}

void ForgetWidthWish(QWidget* control) {
    QWidget* window = control->window();
    if (window == control) return;
    if (QObject* sharing = window->findChild<QObject*>(WidthSharing::kName, Qt::FindDirectChildrenOnly))
        static_cast<WidthSharing*>(sharing)->forget(control);
}

void BoundWidthToScreen(QWidget* control, int wanted, int least) {
    control->setMinimumWidth(wanted);
    WishForWidth(control, {wanted, least, least});
}

void NarrowOnSmallScreens(QWidget* window, std::function<void(bool narrow)> arrange) {
    new ScreenArrangement(window, std::move(arrange));
}
