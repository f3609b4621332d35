#include "platform/CutTextTips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QToolTip>

namespace {

// The view's own options for drawing an item (a member it keeps to the views).
struct ViewItemOption : QAbstractItemView {
    using QAbstractItemView::initViewItemOption;
};

// The part of the item's cell in sight in the view.
QRect cellInSight(const QAbstractItemView& view, const QModelIndex& index) {
    return view.visualRect(index).intersected(view.viewport()->rect());
}

} // namespace

CutTextTips::CutTextTips(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

QString CutTextTips::cutTextAt(const QAbstractItemView& view, const QPoint& pos) {
    const QModelIndex index = view.indexAt(pos);
    if (!index.isValid()) return QString();
    const QString text = index.data(Qt::DisplayRole).toString().trimmed();
    if (text.isEmpty()) return QString();
    // What the item needs, as the style measures an item to draw it: the text in the item's font,
    // its margins, a tick box or picture beside it (a delegate may tell the view less, to fit the
    // entries to the list).
    QStyleOptionViewItem option;
    void (QAbstractItemView::*init)(QStyleOptionViewItem*) const = &ViewItemOption::initViewItemOption;
    (view.*init)(&option);
    option.rect = view.visualRect(index);
    option.text = index.data(Qt::DisplayRole).toString();
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (const QVariant font = index.data(Qt::FontRole); font.isValid()) option.font = font.value<QFont>();
    if (index.data(Qt::CheckStateRole).isValid()) option.features |= QStyleOptionViewItem::HasCheckIndicator;
    if (const QVariant picture = index.data(Qt::DecorationRole); picture.isValid()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.icon = picture.value<QIcon>();
    }
    const int needed =
        view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).width();
    return needed > cellInSight(view, index).width() ? text : QString();
}

QString CutTextTips::cutText(const QComboBox& box) {
    const QString text = box.currentText().trimmed();
    if (text.isEmpty()) return QString();
    // The room the box gives its text: its typing box's, less the margins that keeps beside it;
    // or the field beside the arrow, less the margins of the text drawn there.
    int room = 0;
    if (const QLineEdit* typing = box.lineEdit()) {
        const QMargins margins = typing->textMargins();
        room = typing->contentsRect().width() - margins.left() - margins.right() - 4;
    } else {
        QStyleOptionComboBox option;
        option.initFrom(&box);
        option.frame = box.hasFrame();
        option.currentText = box.currentText();
        option.currentIcon = box.itemIcon(box.currentIndex());
        room = box.style()
                   ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
                   .width() -
               4;
        if (!option.currentIcon.isNull()) room -= box.iconSize().width() + 4;
    }
    return box.fontMetrics().horizontalAdvance(text) > room ? text : QString();
}

bool CutTextTips::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the program passes here: the cheap test on its type comes first.
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    const auto* help = static_cast<QHelpEvent*>(event);
    QString text;
    QRect where;
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        // Its typing box, without a tooltip of its own, hands the request on to it.
        text = cutText(*box);
        where = widget->rect();
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget->parentWidget());
               view && view->viewport() == widget) {
        text = cutTextAt(*view, help->pos());
        where = cellInSight(*view, view->indexAt(help->pos()));
    }
    if (text.isEmpty()) return false;
    QToolTip::showText(help->globalPos(), text, widget, where);
    return true;
}
