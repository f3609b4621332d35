#pragma once

// Wheel paging of a grid: one notch moves the top row by a page of the rows in sight, at least
// 10, kept between 1 and rows - 1. Where 10 or more rows are in sight, no row is passed over.
namespace gridmath {

int wheelPage(int rowsInSight);
int wheelTopRow(int topRow, int rows, int page, int wheelDelta);

} // namespace gridmath
