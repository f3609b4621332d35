/*
 * Wheel paging, for example: top row 5 with a page of 10 goes up to 1, or down to 11 when there
 * are 12 rows.
 */
#include "platform/GridMath.h"

#include <algorithm>

namespace gridmath {

int wheelPage(int rowsInSight) {
    return std::max(rowsInSight, 10);
}

int wheelTopRow(int topRow, int rows, int page, int wheelDelta) {
    if (wheelDelta > 0) {
        const int top = topRow - page;
        return top < 1 ? 1 : top;
    }
    const int top = topRow + page;
    return top > rows - 1 ? rows - 1 : top;
}

} // namespace gridmath
