#pragma once

#include "platform/FlexGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include <optional>

// The mouse as the user drives it: a press and a release of a button on a control, on a cell of
// a grid or on an entry of a list. Each helper clicks only what the user can reach, and returns
// false, clicking nothing, when the control (or the cell, or the entry) is missing, hidden,
// disabled, or the point it clicks not in sight (clipped or covered) within two seconds: a test
// checks the result, and one that expects nothing to happen says so with
// `QVERIFY(!mouse::press(button))`.
namespace mouse {

// Whether the user can reach the control with the mouse: shown, enabled, and in sight (a panel
// just shown gets its place a moment later, so this waits up to two seconds for it).
[[nodiscard]] inline bool inReach(QWidget* control) {
    if (!control || !control->isVisible() || !control->isEnabled()) return false;
    return QTest::qWaitFor([control] { return !control->visibleRegion().isEmpty(); }, 2000);
}

// Whether the pointer can rest on the control: shown and in sight, enabled or not (the desktop
// shows a disabled control's tooltip as any other's).
[[nodiscard]] inline bool inView(QWidget* control) {
    if (!control || !control->isVisible()) return false;
    return QTest::qWaitFor([control] { return !control->visibleRegion().isEmpty(); }, 2000);
}

// Whether a point of the control is in its part the user sees: inside it and inside each of the
// controls that hold it, up to its window, and not covered there by another control (one that
// lets the mouse through does not cover); waiting up to two seconds for a panel just shown to get
// its place.
[[nodiscard]] inline bool inSight(QWidget* control, QPoint at) {
    const auto inside = [control, at] {
        if (!control->rect().contains(at)) return false;
        QPoint p = at;
        QWidget* w = control;
        for (; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
            p = w->mapToParent(p);
            if (!w->parentWidget()->rect().contains(p)) return false;
        }
        // What the mouse meets there: the control, or a part of it.
        QWidget* hit = w->childAt(p);
        if (!hit) hit = w;
        return hit == control || control->isAncestorOf(hit);
    };
    return QTest::qWaitFor(inside, 2000);
}

// Clicks a button at a point of a control already found in reach; false, clicking nothing, when
// the point is out of sight.
[[nodiscard]] inline bool clickInSight(QWidget* control, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    if (!inSight(control, at)) return false;
    QTest::mouseClick(control, button, {}, at);
    return true;
}

// Clicks a button (the left one unless told) in the middle of a control; false, clicking nothing,
// when that point is out of sight or covered.
[[nodiscard]] inline bool click(QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
    return inReach(control) && clickInSight(control, control->rect().center(), button);
}

// Clicks a button (the left one unless told) at a point of a control; false also when the point
// is out of sight.
[[nodiscard]] inline bool click(QWidget* control, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    return inReach(control) && clickInSight(control, at, button);
}

[[nodiscard]] inline bool doubleClick(QWidget* control) {
    if (!inReach(control) || !inSight(control, control->rect().center())) return false;
    QTest::mouseDClick(control, Qt::LeftButton, {}, control->rect().center());
    return true;
}

// Clicks the cell of grid row `row` (the heading row is 0) and column `column`, scrolled into
// view first; false when the grid has no such cell or it cannot be brought into sight.
[[nodiscard]] inline bool clickCell(FlexGrid* grid, int row, int column = 0,
                                    Qt::MouseButton button = Qt::LeftButton) {
    if (!inReach(grid)) return false;
    const FlexGrid::Cell cell = grid->item(row - 1, column);
    if (!cell || grid->isRowHidden(row - 1) || grid->isColumnHidden(column)) return false;
    grid->scrollToItem(cell);
    return clickInSight(grid->viewport(), grid->visualItemRect(cell).center(), button);
}

// Clicks an entry of a list, scrolled into view first; false when the list has no such entry or
// it cannot be brought into sight.
[[nodiscard]] inline bool clickEntry(QListWidget* list, int row) {
    if (!inReach(list)) return false;
    QListWidgetItem* item = list->item(row);
    if (!item || item->isHidden()) return false;
    list->scrollToItem(item);
    return clickInSight(list->viewport(), list->visualItemRect(item).center());
}

// A left click in the tick box of the list entry showing `text`; false when no entry shows it or
// it cannot be brought into sight.
[[nodiscard]] inline bool clickTick(QListWidget* list, const QString& text) {
    if (!inReach(list)) return false;
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty() || found.first()->isHidden()) return false;
    list->scrollToItem(found.first());
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(found.first());
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    return clickInSight(list->viewport(), box.center());
}

// A left click on a button, a check box or an option; false when the user cannot reach it
// (hidden, disabled, or the point clicked not in sight within two seconds), and then nothing is
// clicked.
[[nodiscard]] inline bool press(QAbstractButton* button) {
    if (!inReach(button)) return false;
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
    return clickInSight(button, at);
}

// Ticks or clears a check box, or picks an option, by a click where it is not so already; false
// when it cannot be clicked or the click leaves it otherwise.
[[nodiscard]] inline bool tick(QAbstractButton* button, bool ticked = true) {
    return button->isChecked() == ticked || (press(button) && button->isChecked() == ticked);
}

// Shows the page of a tab control by a click on its tab; false when the tab is not in sight.
[[nodiscard]] inline bool pageTo(QTabWidget* tabs, int page) {
    QTabBar* bar = tabs->tabBar();
    if (!inReach(bar) || !bar->isTabEnabled(page) || !bar->isTabVisible(page)) return false;
    const QRect tab = bar->tabRect(page);
    return clickInSight(bar, tab.center()) && tabs->currentIndex() == page;
}

// Shows the pages that hold a control, from the outermost tab control in, by clicks on their
// tabs; false where a tab is not in sight.
[[nodiscard]] inline bool pageToControl(QWidget* control) {
    QList<std::pair<QTabWidget*, int>> pages;
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(control)) pages.prepend({tabs, i});
    for (const auto& [tabs, page] : pages)
        if (tabs->currentIndex() != page && !pageTo(tabs, page)) return false;
    return true;
}

// Takes a tooltip that shows away at once: its own hiding waits a moment, and a tooltip still
// going then comes back with the next request whatever that asks for.
inline void hideTipNow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label")) w->hide();
}

// The tooltip that shows where the pointer comes to rest on a point of the control, enabled or
// not ("" where none shows); none when the point is out of sight. The request for a tooltip that
// the desktop sends after the pause does not come on a screen without a display: it is sent
// here, to the control under the pointer, and goes on to those holding it as the desktop's would.
[[nodiscard]] inline std::optional<QString> tipAt(QWidget* control, QPoint at) {
    if (!inView(control) || !inSight(control, at)) return std::nullopt;
    hideTipNow();
    QTest::mouseMove(control, at);
    QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &help);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    hideTipNow();
    return shown;
}

} // namespace mouse
