#pragma once

#include "platform/GridWheelHook.h"

#include <QList>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <vector>

class QWidget;
class FlexGridModel;

// A grid with the row/column model the forms are written against: row 0 is the heading
// row (shown as the table's header), data rows are 1 .. Rows - 1. The texts live in the
// grid's own model, row by row in one flat array (no object per cell), so a grid of a
// hundred thousand rows fills, sorts and reads back in one pass.
//
// Filling in bulk costs one signal to the view: rows added (setRows growing, AddItem) reach
// the view together once the caller is done, and texts written while the redraw is off
// (setRedraw(false)) are announced once when it is turned back on.
class FlexGrid : public QTableView {
    Q_OBJECT
  public:
    // A handle on one data cell, addressed as the table addresses it (data row 0 is grid
    // row 1). It reads and writes the cell's text and whatever else the cell carries.
    class Cell {
      public:
        Cell() = default;
        Cell(FlexGrid* grid, int row, int column) : m_grid(grid), m_row(row), m_column(column) {}
        bool isValid() const;
        explicit operator bool() const { return isValid(); }
        int row() const { return m_row; }
        int column() const { return m_column; }
        QString text() const;
        QVariant data(int role) const;
        void setData(int role, const QVariant& value);
        // Lets a handle be used where a cell pointer was: grid.item(r, c)->text().
        const Cell* operator->() const { return this; }
        Cell* operator->() { return this; }

      private:
        FlexGrid* m_grid = nullptr;
        int m_row = -1;
        int m_column = -1;
    };

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    int Rows() const;
    void setRows(int rows);
    int Cols() const;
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
    // Replaces every data row with `rows` (row i + 1 takes rows[i], from column 0 on) in one
    // step: one signal to the view, whatever the number of rows.
    void setAllRowTexts(const QList<QStringList>& rows);
    // The same, with `fill` appending the rows' texts end to end, Cols() texts a row, to a
    // list the grid keeps from one fill to the next: a long list refilled often is built in
    // place, with no copy of its texts and no new room.
    void fillAllRows(const std::function<void(std::vector<QString>&)>& fill);

    // What a cell carries besides its text (colours, alignment of its own, any data), by role.
    QVariant cellData(int row, int col, int role) const;
    void setCellData(int row, int col, int role, const QVariant& value);

    // Heights in pixels; RowHeight(0) is the heading row's.
    int RowHeight(int row) const;
    // The data rows wholly in sight from the top row down (below the last row, as many as would
    // fit there).
    int rowsInSight() const;

    // 1 left, 7 right (anything else centred).
    void setColAlignment(int col, int code);
    int ColAlignment(int col) const;

    // Removes data row `row` (row 0 cannot be removed).
    void RemoveItem(int row);
    // Adds a row at the end holding the tab-separated texts.
    void AddItem(const QString& tabbedTexts);

    // Column headings and alignments: "<Name|>Charge|^Time" (< left, > right, ^ centre).
    void setFormatString(const QString& format);

    // Sorts the data rows on the current column: 1 generic ascending, 2 generic descending,
    // 5 text ascending without regard to case. Generic: numbers as numbers and before texts,
    // texts without regard to case. Rows that compare equal keep their order.
    void Sort(int code);

    // Off: texts written are announced to the view once, when the redraw is turned on again.
    void setRedraw(bool on);

    // The table's own addressing (data row 0 is grid row 1), for code written against it.
    int rowCount() const { return Rows() - 1; }
    int columnCount() const { return Cols(); }
    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int column);
    Cell item(int row, int column) const;
    QList<Cell> findItems(const QString& text, Qt::MatchFlags flags) const;
    QRect visualItemRect(const Cell& cell) const;
    void scrollToItem(const Cell& cell);

    // The row that becomes current, scrolled into view and shown chosen, when the grid gets the
    // focus from the keyboard (Tab, Shift+Tab, an access key), so that Enter never acts on a row
    // chosen earlier and now out of sight. Unset, the current row stays as it is.
    void setKeyboardEntryRow(std::function<int(const FlexGrid&)> row);

    // Enter and Space on the current row choose it, as a click does (rowChosen), whether or not
    // anything listens; off for a grid whose form gives those keys a meaning of their own, where
    // they keep the view's. On by default.
    void setKeysChooseRow(bool on) { m_keysChooseRow = on; }

    // What the right button does to the rows. ChoosesRow, the default: its press makes the row
    // under the mouse current, and its release over that row asks for it (contextRequested). A
    // grid whose right button acts on the row chosen before keeps its current row where it is,
    // and asks for that row wherever the button is used over the rows: on its release
    // (KeepsRowAsksOnRelease) or on its press (KeepsRowAsksOnPress). The context-menu key and
    // Shift+F10 ask for the current row in every case.
    enum class RightButton { ChoosesRow, KeepsRowAsksOnRelease, KeepsRowAsksOnPress };
    void setRightButton(RightButton mode) { m_rightButton = mode; }

    // The width the column's texts need, as the view measures a cell, found without measuring
    // every text of a long column: each text's width is estimated from the widths of its
    // characters, and only the widest estimates are measured in full.
    int sizeHintForColumn(int column) const override;

    // The height the grid wishes for in a layout: its heading and `rows` data rows of the usual
    // height (0: the view's own wish). Where the layout has more room to give, it still grows.
    void setWishedRows(int rows);
    // The width the grid wishes for in a layout (0: the view's own wish); FitGridColumns sets it
    // for a grid whose stretching column gives way, to the width that shows every column whole.
    void setWishedWidth(int width);
    QSize sizeHint() const override;

  signals:
    // A data row was chosen: a cell clicked with the left button, or Enter or Space pressed on
    // the current row (unless setKeysChooseRow(false)). Row and column as Row() and Col() count
    // them: data rows from 1. A form wires its action here once for the mouse and the keyboard.
    void rowChosen(int row, int column);
    // The user asked for what the right button does on a data row: the right button used over
    // the rows as setRightButton has it (by default released over a row its press made the
    // current row), or the context-menu key or Shift+F10 on the current row. Row and column as
    // Row() and Col() count them; globalPos is where a menu goes: the mouse, or for a key the
    // middle of the current cell.
    void contextRequested(int row, int column, const QPoint& globalPos);

  protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    friend class GridWheelHook;
    // Brings the view up to date with rows added since it last heard of them.
    void sync() const;
    // For a grid that keeps its current row: answers the right button's press or release (a
    // quick second press comes as a double click) without the view, which would move the
    // current row. False for any other button, or where the right button chooses the row.
    bool keepRowForRightButton(QMouseEvent* event, RightButton asksHere);

    FlexGridModel* m_model = nullptr;
    const GridWheelHook* m_wheelHook = nullptr; // the hook that made this grid page, if any
    std::function<int(const FlexGrid&)> m_keyboardEntryRow;
    bool m_keysChooseRow = true;
    int m_wishedRows = 0;
    int m_wishedWidth = 0;
    RightButton m_rightButton = RightButton::ChoosesRow;
};

// Scrolls the grid one page of the rows in sight (at least 10): up for a positive delta, down
// otherwise.
void GridMouseWheel(int wheelDelta, FlexGrid* grid);

// Empties the data rows and leaves the heading row and one empty data row.
void ClearGrid(FlexGrid& grid);

// What the stretching column of FitGridColumns does where the room left is narrower than its texts.
enum class StretchColumn {
    // It keeps the width its texts need, and the grid scrolls sideways.
    KeepsItsTexts,
    // The grid takes the width that shows every column whole where its window's screen has room
    // for it; where it has not, this column gives way, its texts cut, down to its heading's width
    // (and a few characters) before any other column leaves the grid, and only where the screen
    // has no room even for that does the grid scroll sideways.
    GivesWay,
};

// Columns take the width of their heading and cells; column `stretch` takes the room left over
// (a negative `stretch`: none stretches), and meets a room short of its texts as `rule` says.
// Where it gives way, the columns `alsoGivingWay` give way with it: the widest text first, cut
// to the width of the next widest, and so on, each down to its heading's width (and a few
// characters); they take no more than their texts need.
void FitGridColumns(FlexGrid& grid, int stretch = 0, StretchColumn rule = StretchColumn::KeepsItsTexts,
                    const QList<int>& alsoGivingWay = {});
// Makes the grid at least as wide as its headings and `widest` (one text per column, as long as
// the column holds) need, so that such a row shows whole without scrolling sideways.
void FitGridWidthTo(FlexGrid& grid, const QStringList& widest);
