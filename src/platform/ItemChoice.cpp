#include "platform/ItemChoice.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

Qt::KeyboardModifiers keyModifiers(const QKeyEvent* key) {
    return key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool keyIsEnter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           !(keyModifiers(key) & ~Qt::ShiftModifier);
}

bool keyChooses(const QKeyEvent* key) {
    return keyIsEnter(key) || (key->key() == Qt::Key_Space && !(keyModifiers(key) & ~Qt::ShiftModifier));
}

bool keyAsksForContext(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = keyModifiers(key);
    return (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

namespace {

// A view's entries chosen by the mouse, the keys and, as the rules say, moves and ticks. The
// filter only compares the objects it watches with those it was given: while the view is torn
// down its events still come here, and the view must not be used then.
class ItemChoice final : public QObject {
  public:
    ItemChoice(QAbstractItemView* view, QObject* receiver, std::function<void(int)> chosen,
               ItemChoiceRules rules)
        : QObject(receiver), m_view(view), m_viewport(view->viewport()), m_chosen(std::move(chosen)),
          m_rules(rules) {
        view->installEventFilter(this);
        m_viewport->installEventFilter(this);
        connect(view, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { choose(index); });
        if (m_rules.moveChooses)
            connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                    [this](const QModelIndex& current) {
                        // Where the form sets the entry with the list's signals blocked, it
                        // does what the choice does itself.
                        if (current.isValid() && !m_view->signalsBlocked()) choose(current);
                    });
        if (m_rules.space == ItemChoiceRules::Space::TicksAndChooses)
            connect(view->model(), &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex& from, const QModelIndex&, const QList<int>& roles) {
                        if (roles.contains(Qt::CheckStateRole) && !m_view->signalsBlocked()) choose(from);
                    });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched == m_viewport) {
                m_pressing = true;
                m_choseInPress = false;
                makeCurrent(static_cast<QMouseEvent*>(event));
            }
            return false;
        case QEvent::MouseButtonRelease:
            // The release's click, and a tick it makes, come while the view takes it; the press
            // is over once it has.
            if (watched == m_viewport)
                QMetaObject::invokeMethod(
                    this, [this] { m_pressing = false; }, Qt::QueuedConnection);
            return false;
        case QEvent::KeyPress:
            if (watched != m_view) return false;
            m_pressing = false; // a key acts on its own, whatever became of a press before
            return key(static_cast<QKeyEvent*>(event));
        default:
            return false;
        }
    }

  private:
    bool key(const QKeyEvent* key) {
        if (!keyChooses(key)) return false;
        if (key->key() == Qt::Key_Space && m_rules.space != ItemChoiceRules::Space::Chooses) return false;
        const QModelIndex current = m_view->currentIndex();
        // A key held down chooses once.
        if (!key->isAutoRepeat() && current.isValid()) {
            m_view->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
            choose(current);
        }
        return true;
    }

    // A left press anywhere on an entry makes it the current one. The view does so itself, but not
    // for a press on the entry's tick box, which the box takes whole (its release ticks).
    void makeCurrent(const QMouseEvent* press) {
        if (press->button() != Qt::LeftButton) return;
        const QModelIndex index = m_view->indexAt(press->position().toPoint());
        if (!index.isValid() || !(index.flags() & Qt::ItemIsEnabled) || index == m_view->currentIndex())
            return;
        const bool selects = m_view->selectionMode() == QAbstractItemView::SingleSelection;
        m_view->selectionModel()->setCurrentIndex(index, selects ? QItemSelectionModel::ClearAndSelect
                                                                 : QItemSelectionModel::NoUpdate);
    }

    // One press of the button chooses once, however many of the ways it reaches.
    void choose(const QModelIndex& index) {
        if (!index.isValid()) return;
        if (m_pressing) {
            if (m_choseInPress) return;
            m_choseInPress = true;
        }
        m_chosen(index.row());
    }

    QAbstractItemView* m_view;
    QPointer<QWidget> m_viewport;
    std::function<void(int)> m_chosen;
    ItemChoiceRules m_rules;
    bool m_pressing = false;
    bool m_choseInPress = false;
};

// The right button, the context-menu key and Shift+F10. As above, the filter uses neither the
// widget nor the view for events that may come while they are torn down.
class ContextKeys final : public QObject {
  public:
    ContextKeys(QWidget* widget, QObject* receiver, std::function<void(const QPoint&)> requested)
        : QObject(receiver), m_widget(widget), m_view(qobject_cast<QAbstractItemView*>(widget)),
          m_surface(m_view ? m_view->viewport() : widget), m_requested(std::move(requested)) {
        widget->installEventFilter(this);
        if (m_surface != widget) m_surface->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (watched == m_surface && mouse->button() == Qt::RightButton &&
                m_widget->rect().contains(m_widget->mapFromGlobal(mouse->globalPosition().toPoint())))
                m_requested(mouse->globalPosition().toPoint());
            return false;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (watched != m_widget || !keyAsksForContext(key)) return false;
            if (!key->isAutoRepeat()) m_requested(keyPlace());
            return true;
        }
        case QEvent::ContextMenu:
            // The window system's own context-menu event after the button or the key would ask a
            // second time.
            return watched == m_widget || watched == m_surface;
        default:
            return false;
        }
    }

  private:
    QPoint keyPlace() const {
        if (m_view && m_view->currentIndex().isValid()) {
            m_view->scrollTo(m_view->currentIndex());
            return m_view->viewport()->mapToGlobal(m_view->visualRect(m_view->currentIndex()).center());
        }
        return m_widget->mapToGlobal(m_widget->rect().center());
    }

    QWidget* m_widget;
    QAbstractItemView* m_view;
    QObject* m_surface; // where the right button is used: the view's viewport, or the widget
    std::function<void(const QPoint&)> m_requested;
};

// Arms on a key that asks for the context (or the context-menu event it gives) or chooses, and
// highlights the first entry of a menu shown before the event loop has gone on to anything else.
class KeyMenus final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat() && (keyAsksForContext(key) || keyChooses(key))) arm();
            return false;
        }
        case QEvent::ContextMenu:
            if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) arm();
            return false;
        case QEvent::Show:
            if (auto* menu = qobject_cast<QMenu*>(watched); menu && m_armed) {
                m_armed = false;
                for (QAction* action : menu->actions()) {
                    if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
                        menu->setActiveAction(action);
                        break;
                    }
                }
            }
            return false;
        default:
            return false;
        }
    }

  private:
    void arm() {
        if (m_armed) return;
        m_armed = true;
        QMetaObject::invokeMethod(
            this, [this] { m_armed = false; }, Qt::QueuedConnection);
    }

    bool m_armed = false;
};

} // namespace

void onItemChosen(QAbstractItemView* view, QObject* receiver, std::function<void(int row)> chosen,
                  ItemChoiceRules rules) {
    new ItemChoice(view, receiver, std::move(chosen), rules);
}

void onContextRequested(QWidget* widget, QObject* receiver,
                        std::function<void(const QPoint& globalPos)> requested) {
    new ContextKeys(widget, receiver, std::move(requested));
}

void highlightFirstEntryOfMenusOpenedByKey(QObject* owner) {
    if (!qApp) return;
    qApp->installEventFilter(new KeyMenus(owner));
}
