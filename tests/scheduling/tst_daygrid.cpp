/*
 * One test walks a FlexGrid through the day-grid helpers: FillTimeColumn grows it from 2 rows to a
 * heading plus 48 quarter-hour rows, with labels in column 0 and the column count untouched;
 * ShowSchedule and ScheduleFromGrid copy a DaySchedule into column 1 and back; ClearScheduleColumn
 * empties that column only.
 */
#include "platform/FlexGrid.h"
#include "scheduling/forms/DayGrid.h"

#include <QtTest>

using namespace scheduling;

class TestDayGrid : public QObject {
    Q_OBJECT
  private slots:
    void fillAndClear() {
        FlexGrid grid;
        grid.setCols(3);
        grid.setRows(2);
        grid.setTextMatrix(0, 1, "Scheduled Appointments");
        FillTimeColumn(grid);
        QCOMPARE(grid.Rows(), 49);
        QCOMPARE(grid.Cols(), 3);
        QCOMPARE(grid.TextMatrix(1, 0), QString("6:00"));
        QCOMPARE(grid.TextMatrix(24, 0), QString("11:45"));
        QCOMPARE(grid.TextMatrix(25, 0), QString("1:00"));
        QCOMPARE(grid.TextMatrix(48, 0), QString("6:45"));

        DaySchedule day;
        day.setSlot(1, "Jane Doe");
        day.setSlot(48, "Closed");
        ShowSchedule(grid, day);
        // Text in column 2 must not leak into the read-back schedule, and the clear must keep it,
        // the heading and the time labels.
        grid.setTextMatrix(5, 2, "own column");
        QCOMPARE(ScheduleFromGrid(grid), day);

        ClearScheduleColumn(grid);
        QCOMPARE(ScheduleFromGrid(grid), DaySchedule());
        QCOMPARE(grid.TextMatrix(0, 1), QString("Scheduled Appointments"));
        QCOMPARE(grid.TextMatrix(1, 0), QString("6:00"));
        QCOMPARE(grid.TextMatrix(5, 2), QString("own column"));
    }
};

QTEST_MAIN(TestDayGrid)
#include "tst_daygrid.moc"
