#pragma once

#include "platform/FlexGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

// The mouse as the user drives it: a press and a release of the left button on a control, or on
// a cell of a grid.
namespace mouse {

inline void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(control, button);
}

// Clicks the left button at a point of a control.
inline void click(QWidget* control, QPoint at) {
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
}

inline void doubleClick(QWidget* control) {
    QTest::mouseDClick(control, Qt::LeftButton);
}

// Clicks the cell of grid row `row` (the heading row is 0) and column `column`.
inline void clickCell(FlexGrid* grid, int row, int column = 0, Qt::MouseButton button = Qt::LeftButton) {
    const FlexGrid::Cell cell = grid->item(row - 1, column);
    grid->scrollToItem(cell);
    QTest::mouseClick(grid->viewport(), button, {}, grid->visualItemRect(cell).center());
}

// Clicks an entry of a list, scrolled into view first.
inline void clickEntry(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// A left click in the tick box of the list entry showing `text`; false when no entry shows it.
[[nodiscard]] inline bool clickTick(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    list->scrollToItem(found.first());
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(found.first());
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    return true;
}

// A left click on a button, a check box or an option; false when the user cannot reach it
// (hidden, disabled, or not in sight within two seconds), and then nothing is clicked.
[[nodiscard]] inline bool press(QAbstractButton* button) {
    if (!button->isVisible() || !button->isEnabled()) return false;
    // A panel just shown gets its place a moment later: the click waits until the button is in
    // sight, where the hand can reach it.
    if (!QTest::qWaitFor([button] { return !button->visibleRegion().isEmpty(); }, 2000)) return false;
    // A box or an option takes a click on its indicator; its row may be wider than its text.
    QPoint at = button->rect().center();
    const bool box = qobject_cast<QCheckBox*>(button);
    if (box || qobject_cast<QRadioButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        at = button->style()
                 ->subElementRect(box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
                                  &option, button)
                 .center();
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    return true;
}

// Ticks or clears a check box, or picks an option, by a click where it is not so already; false
// when it cannot be clicked or the click leaves it otherwise.
[[nodiscard]] inline bool tick(QAbstractButton* button, bool ticked = true) {
    return button->isChecked() == ticked || (press(button) && button->isChecked() == ticked);
}

// Shows the page of a tab control by a click on its tab; false when the tab is not in sight.
inline bool pageTo(QTabWidget* tabs, int page) {
    QTabBar* bar = tabs->tabBar();
    const QRect tab = bar->tabRect(page);
    if (!bar->isVisible() || !bar->rect().contains(tab.center())) return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, tab.center());
    return tabs->currentIndex() == page;
}

// Shows the pages that hold a control, from the outermost tab control in, by clicks on their
// tabs; false where a tab is not in sight.
inline bool pageToControl(QWidget* control) {
    QList<std::pair<QTabWidget*, int>> pages;
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(control)) pages.prepend({tabs, i});
    for (const auto& [tabs, page] : pages)
        if (tabs->currentIndex() != page && !pageTo(tabs, page)) return false;
    return true;
}

} // namespace mouse
