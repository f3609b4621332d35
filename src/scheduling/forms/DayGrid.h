#pragma once

#include "scheduling/DaySchedule.h"

class FlexGrid;

// A day grid: row 0 the headings, rows 1 to 48 the slots, column 0 the time labels and
// column 1 the slot texts. Other columns are left to the form.
namespace scheduling {

// Sets 49 rows and writes the 48 time labels into column 0.
void FillTimeColumn(FlexGrid& grid);
// Empties column 1 of rows 1 to 48.
void ClearScheduleColumn(FlexGrid& grid);
// The slot texts of a column, rows 1 to 48.
DaySchedule ScheduleFromGrid(const FlexGrid& grid, int column = 1);
// Writes the slot texts into a column, rows 1 to 48.
void ShowSchedule(FlexGrid& grid, const DaySchedule& day, int column = 1);
// Reached by the keyboard, the grid starts on the day's first free slot of the column (the first
// slot when none is free), in view: Enter books where the user sees, not on a slot clicked before.
void EnterAtFirstFreeSlot(FlexGrid& grid, int column = 1);
// The slot texts take the width the time labels leave, and the grid never scrolls sideways (a
// scroll bar would cover its last row in view): a slot text wider than its cell shows cut, and
// whole as its tooltip (as every cut text in a grid does).
void FitSlotsToWidth(FlexGrid& grid);

} // namespace scheduling
