#pragma once

// Wheel paging of a grid: one notch moves the top row by a page of visible rows, at least 10,
// kept between 1 and rows - 1.
namespace gridmath {

int wheelPage(double gridHeight, double headingRowHeight);
int wheelTopRow(int topRow, int rows, int page, int wheelDelta);

} // namespace gridmath
