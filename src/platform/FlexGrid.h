#pragma once

#include "platform/GridWheelHook.h"

#include <QTableWidget>

class QWidget;

// A grid with the row/column model the forms are written against: row 0 is the heading
// row (shown as the table's header), data rows are 1 .. Rows - 1.
class FlexGrid : public QTableWidget {
    Q_OBJECT
  public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rowCount() + 1; }
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);

    // Current row and column. Row 0 (the heading row) is never current here.
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);

    int TopRow() const;
    void setTopRow(int row);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The texts of a row's cells, and setting them from column 0 on.
    QStringList rowTexts(int row) const;
    void setRowTexts(int row, const QStringList& texts);

    // Heights in pixels; RowHeight(0) is the heading row's.
    int RowHeight(int row) const;
    int gridHeight() const;

    // 1 left, 7 right (anything else centred).
    void setColAlignment(int col, int code);
    int ColAlignment(int col) const;

    // Removes data row `row` (row 0 cannot be removed).
    void RemoveItem(int row);
    // Adds a row at the end holding the tab-separated texts.
    void AddItem(const QString& tabbedTexts);

    // Column headings and alignments: "<Name|>Charge|^Time" (< left, > right, ^ centre).
    void setFormatString(const QString& format);

    // Sorts the data rows on the current column: 1 generic ascending (numbers as numbers),
    // 2 generic descending, 5 text ascending without regard to case.
    void Sort(int code);

    void setRedraw(bool on) { setUpdatesEnabled(on); }

  protected:
    void wheelEvent(QWheelEvent* event) override;

  private:
    friend class GridWheelHook;
    QTableWidgetItem* cell(int row, int col) const;
    std::vector<int> m_alignment;
    const GridWheelHook* m_wheelHook = nullptr; // the hook that made this grid page, if any
};

// Scrolls the grid one page: up for a positive delta, down otherwise.
void GridMouseWheel(int wheelDelta, FlexGrid* grid);

// Empties the data rows and leaves the heading row and one empty data row.
void ClearGrid(FlexGrid& grid);
// Swaps the current row's cells with those of the row below (0) or above (-1), each cell whole
// (its text and any data it carries); the current row stays.
void MoveGridRow(FlexGrid& grid, int direction, int columnCount);

// Columns take the width of their heading and cells; column `stretch` takes the room left over,
// but never less than its own texts need (a negative `stretch`: none stretches).
void FitGridColumns(FlexGrid& grid, int stretch = 0);
// Makes the grid at least as wide as its headings and `widest` (one text per column, as long as
// the column holds) need, so that such a row shows whole without scrolling sideways.
void FitGridWidthTo(FlexGrid& grid, const QStringList& widest);
