#include "platform/GridMath.h"

#include <cmath>

namespace gridmath {

int wheelPage(double gridHeight, double headingRowHeight) {
    int page = 0;
    if (headingRowHeight > 0) page = int(std::floor(float(gridHeight) / float(headingRowHeight)));
    return page < 10 ? 10 : page;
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
