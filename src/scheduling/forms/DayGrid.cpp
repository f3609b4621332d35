/*
 * Fills, clears, reads and writes the slot rows of a FlexGrid day grid, and sets how it takes
 * width and keyboard entry. Each loop stops at the grid's row count as well as at kSlots, so slots
 * past the grid's last row are neither written nor read.
 */
#include "scheduling/forms/DayGrid.h"

#include "platform/FlexGrid.h"

#include <QHeaderView>

namespace scheduling {

void FillTimeColumn(FlexGrid& grid) {
    grid.setRows(DaySchedule::kSlots + 1);
    for (int r = 1; r <= DaySchedule::kSlots; ++r)
        grid.setTextMatrix(r, 0, TimeLabel(r));
}

void ClearScheduleColumn(FlexGrid& grid) {
    for (int r = 1; r <= DaySchedule::kSlots && r < grid.Rows(); ++r)
        grid.setTextMatrix(r, 1, QString());
}

DaySchedule ScheduleFromGrid(const FlexGrid& grid, int column) {
    QStringList texts;
    for (int r = 1; r <= DaySchedule::kSlots; ++r)
        texts.append(r < grid.Rows() ? grid.TextMatrix(r, column) : QString());
    return DaySchedule(texts);
}

void ShowSchedule(FlexGrid& grid, const DaySchedule& day, int column) {
    for (int r = 1; r <= DaySchedule::kSlots && r < grid.Rows(); ++r)
        grid.setTextMatrix(r, column, day.slot(r));
}

void EnterAtFirstFreeSlot(FlexGrid& grid, int column) {
    // The grid calls this to choose its entry row. A slot of only blanks counts as free, and a
    // full day gives row 1.
    grid.setKeyboardEntryRow([column](const FlexGrid& g) {
        for (int r = 1; r <= DaySchedule::kSlots && r < g.Rows(); ++r)
            if (g.TextMatrix(r, column).trimmed().isEmpty()) return r;
        return 1;
    });
}

void FitSlotsToWidth(FlexGrid& grid) {
    QHeaderView* header = grid.horizontalHeader();
    // Every column but the last fits its contents, and the last takes the rest of the width.
    for (int c = 0; c + 1 < grid.Cols(); ++c)
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setTextElideMode(Qt::ElideRight);
    grid.setWordWrap(false);
}

} // namespace scheduling
