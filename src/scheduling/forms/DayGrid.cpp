#include "scheduling/forms/DayGrid.h"

#include "platform/FlexGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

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
    grid.setKeyboardEntryRow([column](const FlexGrid& g) {
        for (int r = 1; r <= DaySchedule::kSlots && r < g.Rows(); ++r)
            if (g.TextMatrix(r, column).trimmed().isEmpty()) return r;
        return 1;
    });
}

namespace {

// Shows a cut slot text whole where the pointer rests on it.
class CutTextTip : public QObject {
  public:
    CutTextTip(FlexGrid& grid) : QObject(&grid), m_grid(grid) { grid.viewport()->installEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = m_grid.indexAt(help->pos());
        if (!index.isValid()) return false;
        const QString text = index.data().toString().trimmed();
        const QRect cell = m_grid.visualRect(index);
        // The cell's text margins, as the grid draws them.
        const int margin =
            2 * (m_grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &m_grid) + 1);
        if (text.isEmpty() || m_grid.fontMetrics().horizontalAdvance(text) + margin <= cell.width())
            return false;
        QToolTip::showText(help->globalPos(), text, m_grid.viewport(), cell);
        return true;
    }

  private:
    FlexGrid& m_grid;
};

} // namespace

void FitSlotsToWidth(FlexGrid& grid) {
    QHeaderView* header = grid.horizontalHeader();
    for (int c = 0; c + 1 < grid.Cols(); ++c)
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setTextElideMode(Qt::ElideRight);
    grid.setWordWrap(false);
    new CutTextTip(grid);
}

} // namespace scheduling
