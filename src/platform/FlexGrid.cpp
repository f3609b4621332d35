#include "platform/FlexGrid.h"

#include "core/GridMath.h"

#include <QCollator>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {
Qt::Alignment alignmentFor(int code) {
    switch (code) {
    case 1:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 7:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignCenter;
    }
}
} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    setColumnCount(2);
    setRowCount(1);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    m_alignment.assign(2, 1);
    for (int c = 0; c < 2; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem());
}

void FlexGrid::setRows(int rows) {
    setRowCount(std::max(0, rows - 1));
}

void FlexGrid::setCols(int cols) {
    const int old = columnCount();
    setColumnCount(cols);
    m_alignment.resize(cols, 1);
    for (int c = old; c < cols; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem());
}

int FlexGrid::Row() const {
    return currentRow() < 0 ? (rowCount() > 0 ? 1 : 0) : currentRow() + 1;
}

void FlexGrid::setRow(int row) {
    if (row >= 1 && row <= rowCount()) setCurrentCell(row - 1, std::max(0, currentColumn()));
}

int FlexGrid::Col() const {
    return std::max(0, currentColumn());
}

void FlexGrid::setCol(int col) {
    if (col >= 0 && col < columnCount()) {
        if (rowCount() > 0)
            setCurrentCell(std::max(0, currentRow()), col);
        else
            setCurrentCell(-1, col);
    }
}

int FlexGrid::TopRow() const {
    const int r = rowAt(0);
    return r < 0 ? 1 : r + 1;
}

void FlexGrid::setTopRow(int row) {
    if (row < 1 || row > rowCount()) return;
    verticalScrollBar()->setValue(row - 1);
}

QTableWidgetItem* FlexGrid::cell(int row, int col) const {
    if (row == 0) return horizontalHeaderItem(col);
    return item(row - 1, col);
}

QString FlexGrid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (col < 0 || col >= columnCount() || row < 0 || row > rowCount()) return;
    if (row == 0) {
        QTableWidgetItem* h = horizontalHeaderItem(col);
        if (!h) setHorizontalHeaderItem(col, h = new QTableWidgetItem());
        h->setText(text);
        return;
    }
    QTableWidgetItem* it = item(row - 1, col);
    if (!it) {
        it = new QTableWidgetItem();
        it->setTextAlignment(alignmentFor(m_alignment[size_t(col)]));
        setItem(row - 1, col, it);
    }
    it->setText(text);
}

QStringList FlexGrid::rowTexts(int row) const {
    QStringList texts;
    for (int c = 0; c < columnCount(); ++c)
        texts << TextMatrix(row, c);
    return texts;
}

void FlexGrid::setRowTexts(int row, const QStringList& texts) {
    for (int c = 0; c < texts.size() && c < columnCount(); ++c)
        setTextMatrix(row, c, texts[c]);
}

int FlexGrid::RowHeight(int row) const {
    if (row == 0)
        return horizontalHeader()->isVisible() ? horizontalHeader()->height()
                                               : horizontalHeader()->sizeHint().height();
    return rowHeight(row - 1);
}

int FlexGrid::gridHeight() const {
    return height();
}

void FlexGrid::setColAlignment(int col, int code) {
    if (col < 0 || col >= columnCount()) return;
    m_alignment[size_t(col)] = code;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col)) it->setTextAlignment(alignmentFor(code));
}

int FlexGrid::ColAlignment(int col) const {
    return (col >= 0 && col < columnCount()) ? m_alignment[size_t(col)] : 1;
}

void FlexGrid::RemoveItem(int row) {
    if (row >= 1 && row <= rowCount()) removeRow(row - 1);
}

void FlexGrid::AddItem(const QString& tabbedTexts) {
    const int r = Rows();
    setRows(r + 1);
    const QStringList parts = tabbedTexts.split(QLatin1Char('\t'));
    for (int c = 0; c < parts.size() && c < columnCount(); ++c)
        setTextMatrix(r, c, parts[c]);
}

void FlexGrid::setFormatString(const QString& format) {
    const QString headings = format.section(QLatin1Char(';'), 0, 0);
    const QStringList cols = headings.split(QLatin1Char('|'));
    setCols(int(cols.size()));
    for (int c = 0; c < cols.size(); ++c) {
        QString h = cols[c];
        int code = 1;
        if (h.startsWith(QLatin1Char('<'))) {
            code = 1;
            h.remove(0, 1);
        } else if (h.startsWith(QLatin1Char('>'))) {
            code = 7;
            h.remove(0, 1);
        } else if (h.startsWith(QLatin1Char('^'))) {
            code = 4;
            h.remove(0, 1);
        }
        setColAlignment(c, code);
        setTextMatrix(0, c, h);
    }
}

void FlexGrid::Sort(int code) {
    const int col = Col();
    const int rows = rowCount();
    const int cols = columnCount();
    std::vector<QStringList> data(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            data[size_t(r)].append(item(r, c) ? item(r, c)->text() : QString());
    auto less = [&](const QStringList& a, const QStringList& b) {
        const QString& x = code == 2 ? b[col] : a[col];
        const QString& y = code == 2 ? a[col] : b[col];
        if (code == 1 || code == 2) {
            bool okx = false, oky = false;
            const double dx = x.toDouble(&okx), dy = y.toDouble(&oky);
            if (okx && oky) return dx < dy;
            return x < y;
        }
        return x.compare(y, Qt::CaseInsensitive) < 0;
    };
    std::stable_sort(data.begin(), data.end(), less);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            setTextMatrix(r + 1, c, data[size_t(r)][c]);
}

void FlexGrid::wheelEvent(QWheelEvent* event) {
    // Only the vertical wheel pages; a sideways scroll keeps its usual meaning.
    if (m_wheelHook && m_wheelHook->grid() == this && event->angleDelta().y() != 0) {
        GridMouseWheel(event->angleDelta().y(), this);
        event->accept();
        return;
    }
    QTableWidget::wheelEvent(event);
}

void GridWheelHook::hook(QWidget* form, FlexGrid* grid) {
    unhook();
    m_form = form;
    m_grid = grid;
    if (grid) grid->m_wheelHook = this;
}

FlexGrid* GridWheelHook::grid() const {
    return m_form ? m_grid.data() : nullptr;
}

void GridWheelHook::unhook() {
    if (m_grid && m_grid->m_wheelHook == this) m_grid->m_wheelHook = nullptr;
    m_form = nullptr;
    m_grid = nullptr;
}

void GridMouseWheel(int wheelDelta, FlexGrid* grid) {
    if (!grid) return;
    const int page = gridmath::wheelPage(grid->gridHeight(), grid->RowHeight(0));
    grid->setTopRow(gridmath::wheelTopRow(grid->TopRow(), grid->Rows(), page, wheelDelta));
}

void ClearGrid(FlexGrid& grid) {
    for (int c = 0; c < grid.Cols(); ++c)
        for (int r = 1; r < grid.Rows(); ++r)
            grid.setTextMatrix(r, c, QString());
    grid.setRows(2);
}

void MoveGridRow(FlexGrid& grid, int direction, int columnCount) {
    const int r = grid.Row();
    if (r < 1 || grid.TextMatrix(r, 0).isEmpty()) return;
    int other;
    if (direction == 0) {
        if (r >= grid.Rows() - 1 || grid.TextMatrix(r + 1, 0).isEmpty()) return;
        other = r + 1;
    } else if (direction == -1) {
        if (r == 1) return;
        other = r - 1;
    } else {
        return;
    }
    // Whole cells change places, so whatever a cell carries besides its text goes with it.
    for (int c = 0; c < columnCount; ++c) {
        QTableWidgetItem* a = grid.takeItem(r - 1, c);
        QTableWidgetItem* b = grid.takeItem(other - 1, c);
        grid.setItem(r - 1, c, b);
        grid.setItem(other - 1, c, a);
    }
    grid.setRow(r);
}

namespace {

// Keeps a grid's stretching column as wide as the room the other columns leave, and never
// narrower than its own texts (a plain stretching column would cut them when the room is short).
class StretchColumn : public QObject {
  public:
    StretchColumn(FlexGrid& grid, int column) : QObject(&grid), m_grid(grid), m_column(column) {
        setObjectName(QStringLiteral("StretchColumn"));
        grid.viewport()->installEventFilter(this);
        QAbstractItemModel* model = grid.model();
        connect(model, &QAbstractItemModel::dataChanged, this, &StretchColumn::schedule);
        connect(model, &QAbstractItemModel::rowsInserted, this, &StretchColumn::schedule);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &StretchColumn::schedule);
        connect(model, &QAbstractItemModel::columnsInserted, this, &StretchColumn::schedule);
        connect(model, &QAbstractItemModel::columnsRemoved, this, &StretchColumn::schedule);
        connect(model, &QAbstractItemModel::modelReset, this, &StretchColumn::schedule);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &StretchColumn::schedule);
        connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int) {
            if (logical != m_column) schedule();
        });
        schedule();
    }
    void setColumn(int column) {
        m_column = column;
        schedule();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) schedule();
        return false;
    }

  private:
    void schedule() {
        if (m_pending) return;
        m_pending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_pending = false;
                apply();
            },
            Qt::QueuedConnection);
    }
    void apply() {
        if (m_column < 0 || m_column >= m_grid.Cols()) return;
        QHeaderView* header = m_grid.horizontalHeader();
        int others = 0;
        for (int c = 0; c < m_grid.Cols(); ++c)
            if (c != m_column && !header->isSectionHidden(c)) others += header->sectionSize(c);
        const QAbstractItemView& view = m_grid;
        const int content = std::max(view.sizeHintForColumn(m_column), header->sectionSizeHint(m_column));
        const int width = std::max(content, m_grid.viewport()->width() - others);
        if (header->sectionSize(m_column) != width) header->resizeSection(m_column, width);
    }

    FlexGrid& m_grid;
    int m_column;
    bool m_pending = false;
};

} // namespace

void FitGridColumns(FlexGrid& grid, int stretch) {
    QHeaderView* header = grid.horizontalHeader();
    header->setStretchLastSection(false);
    for (int c = 0; c < grid.Cols(); ++c)
        header->setSectionResizeMode(c,
                                     c == stretch ? QHeaderView::Interactive : QHeaderView::ResizeToContents);
    if (QObject* keeper =
            grid.findChild<QObject*>(QStringLiteral("StretchColumn"), Qt::FindDirectChildrenOnly))
        static_cast<StretchColumn*>(keeper)->setColumn(stretch);
    else if (stretch >= 0)
        new StretchColumn(grid, stretch);
}

void FitGridWidthTo(FlexGrid& grid, const QStringList& widest) {
    const QFontMetrics fm(grid.font());
    const QHeaderView* header = grid.horizontalHeader();
    int width = 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width();
    if (!grid.verticalHeader()->isHidden()) width += grid.verticalHeader()->sizeHint().width();
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.isColumnHidden(c)) continue;
        const int text = c < widest.size() ? fm.horizontalAdvance(widest[c]) : 0;
        width += std::max(header->sectionSizeHint(c), text + 12); // the cell's margins
    }
    grid.setMinimumWidth(width);
}
