#pragma once

#include "platform/FlexGrid.h"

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

} // namespace mouse
