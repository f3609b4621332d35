#pragma once

#include <QList>

class QWidget;

// The controls of a window that Tab can reach, in the order its layouts place them: box
// layouts in their order, grid layouts row by row and left to right in each row, nested
// frames, stacks and tab pages where they stand.
QList<QWidget*> LayoutTabOrder(QWidget* window);
// Makes Tab follow LayoutTabOrder(window).
void SetTabOrderFromLayout(QWidget* window);
