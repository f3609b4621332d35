#include "platform/ItemChoice.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace {

Qt::KeyboardModifiers keyModifiers(const QKeyEvent* key) {
    return key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// Enter or Space on a view's current item.
class ItemKeys final : public QObject {
  public:
    ItemKeys(QAbstractItemView* view, QObject* receiver, std::function<void(int)> chosen)
        : QObject(receiver), m_view(view), m_chosen(std::move(chosen)) {
        view->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_view || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool chooses =
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        if (!chooses || (keyModifiers(key) & ~Qt::ShiftModifier)) return false;
        const QModelIndex current = m_view->currentIndex();
        // A key held down chooses once.
        if (!key->isAutoRepeat() && current.isValid()) {
            m_view->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
            m_chosen(current.row());
        }
        return true;
    }

  private:
    QAbstractItemView* m_view;
    std::function<void(int)> m_chosen;
};

// The right button, the context-menu key and Shift+F10.
class ContextKeys final : public QObject {
  public:
    ContextKeys(QWidget* widget, QObject* receiver, std::function<void(const QPoint&)> requested)
        : QObject(receiver), m_widget(widget), m_view(qobject_cast<QAbstractItemView*>(widget)),
          m_requested(std::move(requested)) {
        widget->installEventFilter(this);
        if (m_view) m_view->viewport()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool surface = m_view ? watched == m_view->viewport() : watched == m_widget;
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            if (surface && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
                m_widget->rect().contains(
                    m_widget->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint())))
                m_requested(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return false;
        case QEvent::KeyPress: {
            if (watched != m_widget) return false;
            auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers modifiers = keyModifiers(key);
            if (!((key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
                  (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)))
                return false;
            if (!key->isAutoRepeat()) m_requested(keyPlace());
            return true;
        }
        case QEvent::ContextMenu:
            // The window system's own context-menu event after the button or the key would ask a
            // second time.
            return watched == m_widget || surface;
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
    std::function<void(const QPoint&)> m_requested;
};

} // namespace

void onItemChosen(QAbstractItemView* view, QObject* receiver, std::function<void(int row)> chosen) {
    QObject::connect(view, &QAbstractItemView::clicked, receiver,
                     [chosen](const QModelIndex& index) { chosen(index.row()); });
    new ItemKeys(view, receiver, std::move(chosen));
}

void onContextRequested(QWidget* widget, QObject* receiver,
                        std::function<void(const QPoint& globalPos)> requested) {
    new ContextKeys(widget, receiver, std::move(requested));
}
