#pragma once

#include "platform/FlexGrid.h"

#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QWidget>

// The mouse as the user drives it: a press and a release of the left button on a control, or on
// a cell of a grid.
namespace mouse {

inline void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(control, button);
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

// A left click in the tick box of the list's entry showing `text`; false when no entry shows it.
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

} // namespace mouse
