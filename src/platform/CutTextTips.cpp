#include "platform/CutTextTips.h"

#include "platform/Captions.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTextDocument>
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

// The options a button and a box draw themselves with, and a frame's drawing of its frame
// (members they keep to themselves and their kinds).
struct ButtonOption : QPushButton {
    using QPushButton::initStyleOption;
};
struct BoxOption : QLineEdit {
    using QLineEdit::initStyleOption;
};
struct FrameDrawing : QFrame {
    using QFrame::drawFrame;
};

// Only a control of the kind itself: one of a kind of its own may draw its text its own way.
template <class W> W* exactly(QObject* object) {
    return object->metaObject() == &W::staticMetaObject ? static_cast<W*>(object) : nullptr;
}

QStyleOptionButton buttonOption(const QPushButton& button) {
    QStyleOptionButton option;
    void (QPushButton::*init)(QStyleOptionButton*) const = &ButtonOption::initStyleOption;
    (button.*init)(&option);
    return option;
}

// The width the style gives a button's caption: the button's contents inside its bevel, less a
// picture and the arrow of a menu beside the caption.
int captionRoom(const QPushButton& button, const QStyleOptionButton& option) {
    int room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    if (!option.icon.isNull()) room -= option.iconSize.width() + 4;
    if (option.features & QStyleOptionButton::HasMenu)
        room -= button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
    return room;
}

bool captionFits(const QPushButton& button, const QStyleOptionButton& option) {
    return button.fontMetrics().size(Qt::TextShowMnemonic, option.text).width() <=
           captionRoom(button, option);
}

// A label that shows its text in one line, as plain text: not one that wraps or shows formatted
// text.
bool oneLineOfPlainText(const QLabel& label) {
    const QString text = label.text();
    if (text.isEmpty() || text.contains(QLatin1Char('\n')) || label.wordWrap()) return false;
    return !(label.textFormat() == Qt::RichText || label.textFormat() == Qt::MarkdownText ||
             (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text)));
}

// A label whose text can be selected lays it out in a document of its own, which draws it
// whatever the label's paint event does: it shows the start of a cut text, without "…".
bool selectable(const QLabel& label) {
    return label.textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// A label with a buddy takes "&" as the mark of an access key; one without shows it.
bool marksAccessKeys(const QLabel& label) {
    return label.buddy() && label.text().contains(QLatin1Char('&'));
}

// Where the label draws its text: inside its frame and margin, and the indent on the side it is
// aligned to (half an "x" where a framed label sets none).
QRect labelTextRect(const QLabel& label) {
    const int margin = label.margin();
    QRect r = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment align = QStyle::visualAlignment(
        label.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label.alignment());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth())
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        if (align & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (align & Qt::AlignRight) r.setRight(r.right() - indent);
    }
    return r;
}

int labelTextFlags(const QLabel& label) {
    int flags = int(QStyle::visualAlignment(label.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight,
                                            label.alignment())) |
                (label.text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    if (marksAccessKeys(label)) {
        flags |= Qt::TextShowMnemonic;
        QStyleOption option;
        option.initFrom(&label);
        if (!label.style()->styleHint(QStyle::SH_UnderlineShortcut, &option, &label))
            flags |= Qt::TextHideMnemonic;
    }
    return flags;
}

bool labelFits(const QLabel& label) {
    return label.fontMetrics()
               .size(marksAccessKeys(label) ? Qt::TextShowMnemonic : 0, label.text())
               .width() <= labelTextRect(label).width();
}

// The button drawn as it draws itself, its caption cut to the start that fits and "…".
bool paintCut(QPushButton& button) {
    QStyleOptionButton option = buttonOption(button);
    if (captionFits(button, option)) return false;
    option.text = button.fontMetrics().elidedText(option.text, Qt::ElideRight, captionRoom(button, option),
                                                  Qt::TextShowMnemonic);
    QStylePainter painter(&button);
    painter.drawControl(QStyle::CE_PushButton, option);
    return true;
}

// The label drawn as it draws a line of plain text, the text cut to the start that fits and "…".
bool paintCut(QLabel& label) {
    if (!oneLineOfPlainText(label) || selectable(label) || labelFits(label)) return false;
    const QRect r = labelTextRect(label);
    const int flags = labelTextFlags(label);
    const QString shown =
        label.fontMetrics().elidedText(label.text(), Qt::ElideRight, r.width(), flags & Qt::TextShowMnemonic);
    QPainter painter(&label);
    void (QFrame::*drawFrame)(QPainter*) = &FrameDrawing::drawFrame;
    (label.*drawFrame)(&painter);
    QStyleOption option;
    option.initFrom(&label);
    label.style()->drawItemText(&painter, r, flags, option.palette, label.isEnabled(), shown,
                                label.foregroundRole());
    return true;
}

// A box whose caret the control it belongs to places, showing that control's value, or a grid's
// editor; the box of a list box hands its tooltip on to the list box.
bool partOfAnotherControl(const QLineEdit& box) {
    if (qobject_cast<const QComboBox*>(box.parentWidget())) return true;
    for (const QWidget* w = box.parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

// A control's own tooltip follows the cut text, on a line of its own.
QString withOwnTip(const QString& text, const QWidget& control) {
    const QString own = control.toolTip();
    return own.isEmpty() ? text : text + QLatin1Char('\n') + own;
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

QString CutTextTips::cutText(const QPushButton& button) {
    const QStyleOptionButton option = buttonOption(button);
    return option.text.isEmpty() || captionFits(button, option) ? QString() : drawnCaption(option.text);
}

QString CutTextTips::cutText(const QLabel& label) {
    if (!oneLineOfPlainText(label) || labelFits(label)) return QString();
    return marksAccessKeys(label) ? drawnCaption(label.text()) : label.text();
}

QString CutTextTips::cutText(const QLineEdit& box) {
    if (box.text().isEmpty() || box.isModified() || box.echoMode() != QLineEdit::Normal ||
        partOfAnotherControl(box))
        return QString();
    // The room the box draws its text in: inside its frame and the margins set on it, less the
    // 2 px it keeps at each side; the text shows whole where its width and the caret's pixel fit.
    QStyleOptionFrame option;
    void (QLineEdit::*init)(QStyleOptionFrame*) const = &BoxOption::initStyleOption;
    (box.*init)(&option);
    const int room = box.style()
                         ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                         .marginsRemoved(box.textMargins())
                         .width() -
                     4;
    return box.fontMetrics().horizontalAdvance(box.text()) + 1 > room ? box.text() : QString();
}

bool CutTextTips::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the program passes here: the cheap tests on its type come first.
    if (event->type() == QEvent::Paint) {
        if (auto* button = exactly<QPushButton>(watched)) return paintCut(*button);
        if (auto* label = exactly<QLabel>(watched)) return paintCut(*label);
        return false;
    }
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    const auto* help = static_cast<QHelpEvent*>(event);
    QString text;
    QRect where;
    if (const auto* button = exactly<QPushButton>(watched)) {
        text = cutText(*button);
        if (!text.isEmpty()) text = withOwnTip(text, *widget);
    } else if (const auto* label = exactly<QLabel>(watched)) {
        text = cutText(*label);
        if (!text.isEmpty()) text = withOwnTip(text, *widget);
    } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
        text = cutText(*line);
        if (!text.isEmpty()) text = withOwnTip(text, *widget);
    } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        // Its typing box, without a tooltip of its own, hands the request on to it.
        text = cutText(*box);
        where = widget->rect();
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget->parentWidget());
               view && view->viewport() == widget) {
        text = cutTextAt(*view, help->pos());
        where = cellInSight(*view, view->indexAt(help->pos()));
    }
    if (text.isEmpty()) return false;
    if (where.isEmpty()) where = widget->rect();
    QToolTip::showText(help->globalPos(), text, widget, where);
    return true;
}
