/*
 * Lists the controls of a window that Tab can reach, in the order its layouts place them, then
 * chains Qt's tab order through that list. LayoutTabOrder starts at the window's top layout.
 * collectLayout walks the items of each layout and hands every widget to collectWidget.
 * collectWidget decides what a widget adds: a tab widget's bar and pages, a scroll area's content,
 * or the widget itself and its own layout. The two functions call each other, so one is declared
 * ahead. SetTabOrderFromLayout links each neighbouring pair in the list.
 */
#include "platform/TabOrder.h"

#include <QAbstractScrollArea>
#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace {

void collectWidget(QWidget* w, QList<QWidget*>& out);

void collectLayout(QLayout* layout, QList<QWidget*>& out) {
    QList<QLayoutItem*> items;
    for (int i = 0; i < layout->count(); ++i)
        items << layout->itemAt(i);
    // A grid's item indexes follow insertion, not position, so items are re-sorted by (row,
    // column) pairs compared row first: an item at (1,0) follows one at (0,2). stable_sort keeps
    // items with the same cell in index order. A spanning item sorts by its top-left cell.
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        QList<std::pair<std::pair<int, int>, QLayoutItem*>> placed;
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            placed.append({{row, column}, grid->itemAt(i)});
        }
        std::stable_sort(placed.begin(), placed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        items.clear();
        for (const auto& p : placed)
            items << p.second;
    }
    // Spacer items have neither a widget nor a layout and add nothing.
    for (QLayoutItem* item : items) {
        if (QWidget* w = item->widget())
            collectWidget(w, out);
        else if (QLayout* inner = item->layout())
            collectLayout(inner, out);
    }
}

void collectWidget(QWidget* w, QList<QWidget*>& out) {
    // A child that is a window of its own, with everything in it, is left out of this window's
    // chain.
    if (w->isWindow()) return;
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        // Its tab bar, not the widget itself: the widget's focus passes to the bar, and Qt would
        // take every page control as part of it when ordering.
        if (auto* bar = tabs->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) out << bar;
        // Every page is walked, not only the current one, so the controls of hidden pages stay in
        // the chain in page order.
        for (int i = 0; i < tabs->count(); ++i)
            collectWidget(tabs->widget(i), out);
        return;
    }
    // Only the content is walked; the scroll area itself is never added. A scroll area with no
    // content falls through to the general case below.
    if (auto* scroll = qobject_cast<QScrollArea*>(w); scroll && scroll->widget()) {
        collectWidget(scroll->widget(), out);
        return;
    }
    // A widget without TabFocus is not added, but its layout is still walked, so its children can
    // be.
    if (w->focusPolicy() & Qt::TabFocus) out << w;
    // Other scroll areas, such as list or text views, count as a single stop, and their layouts
    // are not entered.
    if (w->layout() && !qobject_cast<QAbstractScrollArea*>(w)) collectLayout(w->layout(), out);
}

} // namespace

QList<QWidget*> LayoutTabOrder(QWidget* window) {
    QList<QWidget*> out;
    // A window without a layout gives an empty list; the window itself is never in the list.
    if (window->layout()) collectLayout(window->layout(), out);
    return out;
}

void SetTabOrderFromLayout(QWidget* window) {
    const QList<QWidget*> order = LayoutTabOrder(window);
    // Starting at 1 links each control to the one before it. Lists of zero or one entries make no
    // call.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
