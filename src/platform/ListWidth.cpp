#include "platform/ListWidth.h"

#include "platform/ScreenWidth.h"

#include "platform/NextTurn.h"

#include <QEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Draws an entry as usual, but asks for no width of its own: the list lays its entries out as
// wide as its view, and a longer text is cut at its end.
class EntryInWidth : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(1, QStyledItemDelegate::sizeHint(option, index).height());
    }
    // The width the entry's text, tick box and margins take.
    int wholeWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        return QStyledItemDelegate::sizeHint(option, index).width();
    }
};

class ListFitter : public QObject {
  public:
    explicit ListFitter(QListWidget* list) : QObject(list), m_list(list), m_entries(new EntryInWidth(list)) {
        list->setItemDelegate(m_entries);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setTextElideMode(Qt::ElideRight);
        m_next.askWhenChanged(list->model());
        list->installEventFilter(this);
        schedule();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Its entries are measured again in the font and style it shows with.
        if (watched == m_list && event->type() == QEvent::Show) schedule();
        return false;
    }

  private:
    void schedule() { m_next.ask(); }

    // The width that shows every entry whole.
    int wanted() const {
        QStyleOptionViewItem option;
        option.initFrom(m_list->viewport());
        option.features |= QStyleOptionViewItem::HasDisplay;
        int widest = 0;
        QAbstractItemModel* model = m_list->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, 0);
            QStyleOptionViewItem entry = option;
            if (index.data(Qt::CheckStateRole).isValid())
                entry.features |= QStyleOptionViewItem::HasCheckIndicator;
            widest = std::max(widest, m_entries->wholeWidth(entry, index));
        }
        return widest + 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width() +
               2 * m_list->spacing();
    }

    // Its window shares out the room its screen leaves.
    void fit() {
        const int least = m_list->minimumSizeHint().width();
        WishForWidth(m_list, {wanted(), least, least});
    }

    QListWidget* m_list;
    EntryInWidth* m_entries;
    NextTurn m_next{this, [this] { fit(); }};
};

} // namespace

void FitListToEntries(QListWidget* list) {
    new ListFitter(list);
}
