#include "platform/FlexGrid.h"

#include "platform/GridMath.h"
#include "platform/ItemChoice.h"
#include "platform/NextTurn.h"
#include "platform/ScreenWidth.h"

#include <QAbstractTableModel>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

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

// The grid's texts: data row r, column c at m_texts[r * m_cols + c]. What a few cells carry
// besides their text lives beside the row it belongs to and moves with it.
class FlexGridModel final : public QAbstractTableModel {
  public:
    using Extras = std::map<std::pair<int, int>, QVariant>; // (column, role) -> value

    explicit FlexGridModel(QObject* parent) : QAbstractTableModel(parent) { resizeColumns(2); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_viewRows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_cols; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_rows) return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return text(index.row(), index.column());
        default:
            break;
        }
        if (const Extras* e = m_extras[size_t(index.row())].get()) {
            const auto found = e->find({index.column(), role});
            if (found != e->end()) return found->second;
        }
        if (role == Qt::TextAlignmentRole) return int(alignmentFor(m_alignment[size_t(index.column())]));
        return {};
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid()) return false;
        setCell(index.row(), index.column(), role, value);
        return true;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && section >= 0 && section < m_cols &&
            (role == Qt::DisplayRole || role == Qt::EditRole))
            return m_headings[size_t(section)];
        if (orientation == Qt::Vertical && role == Qt::DisplayRole) return section + 1;
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    // --- storage -------------------------------------------------------------------------

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    const QString& text(int row, int col) const {
        return m_texts[size_t(row) * size_t(m_cols) + size_t(col)];
    }

    void setText(int row, int col, const QString& text) {
        QString& cell = m_texts[size_t(row) * size_t(m_cols) + size_t(col)];
        if (cell == text && cell.isNull() == text.isNull()) return;
        cell = text;
        changed(row, row, col, col);
    }
    void setTexts(int row, const QStringList& texts) {
        const int n = std::min(int(texts.size()), m_cols);
        if (n <= 0) return;
        QString* cells = &m_texts[size_t(row) * size_t(m_cols)];
        for (int c = 0; c < n; ++c)
            cells[c] = texts[c];
        changed(row, row, 0, n - 1);
    }

    QVariant cellAt(int row, int col, int role) const {
        if (row < 0 || row >= m_rows || col < 0 || col >= m_cols) return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole) return text(row, col);
        if (const Extras* e = m_extras[size_t(row)].get()) {
            const auto found = e->find({col, role});
            if (found != e->end()) return found->second;
        }
        if (role == Qt::TextAlignmentRole) return int(alignmentFor(m_alignment[size_t(col)]));
        return {};
    }
    void setCell(int row, int col, int role, const QVariant& value) {
        if (row < 0 || row >= m_rows || col < 0 || col >= m_cols) return;
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            setText(row, col, value.toString());
            return;
        }
        auto& e = m_extras[size_t(row)];
        if (!value.isValid()) {
            if (!e) return;
            e->erase({col, role});
            if (e->empty()) e.reset();
        } else {
            if (!e) e = std::make_unique<Extras>();
            (*e)[{col, role}] = value;
        }
        changed(row, row, col, col);
    }

    const QString& heading(int col) const { return m_headings[size_t(col)]; }
    void setHeading(int col, const QString& text) {
        m_headings[size_t(col)] = text;
        emit headerDataChanged(Qt::Horizontal, col, col);
    }
    int alignment(int col) const { return m_alignment[size_t(col)]; }
    void setAlignment(int col, int code) {
        m_alignment[size_t(col)] = code;
        if (m_viewRows > 0) changed(0, m_viewRows - 1, col, col);
    }

    // Rows added at the end reach the view at the next flush, all in one.
    void setRowCount(int rows) {
        rows = std::max(0, rows);
        if (rows == m_rows) return;
        if (rows < m_rows) {
            flush();
            beginRemoveRows({}, rows, m_rows - 1);
            m_rows = m_viewRows = rows;
            m_texts.resize(size_t(rows) * size_t(m_cols));
            m_extras.resize(size_t(rows));
            endRemoveRows();
            return;
        }
        m_rows = rows;
        m_texts.resize(size_t(rows) * size_t(m_cols));
        m_extras.resize(size_t(rows));
        scheduleFlush();
    }

    void removeRow(int row) {
        flush();
        beginRemoveRows({}, row, row);
        const auto first = m_texts.begin() + qsizetype(row) * m_cols;
        m_texts.erase(first, first + m_cols);
        m_extras.erase(m_extras.begin() + row);
        --m_rows;
        --m_viewRows;
        endRemoveRows();
    }

    void resizeColumns(int cols) {
        cols = std::max(0, cols);
        if (cols == m_cols) return;
        flush();
        const int old = m_cols;
        if (cols > old)
            beginInsertColumns({}, old, cols - 1);
        else
            beginRemoveColumns({}, cols, old - 1);
        std::vector<QString> texts(size_t(m_rows) * size_t(cols));
        const int keep = std::min(old, cols);
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < keep; ++c)
                texts[size_t(r) * size_t(cols) + size_t(c)] =
                    std::move(m_texts[size_t(r) * size_t(old) + size_t(c)]);
        m_texts = std::move(texts);
        if (cols < old)
            for (auto& e : m_extras)
                if (e) {
                    std::erase_if(*e, [cols](const auto& kv) { return kv.first.first >= cols; });
                    if (e->empty()) e.reset();
                }
        m_cols = cols;
        m_headings.resize(size_t(cols));
        m_alignment.resize(size_t(cols), 1);
        if (cols > old)
            endInsertColumns();
        else
            endRemoveColumns();
    }

    // Replaces the data rows: at most one removal or one insertion, and one change of texts.
    void replaceRows(const QList<QStringList>& rows) {
        fillCells([&rows, this](std::vector<QString>& cells) {
            cells.resize(size_t(rows.size()) * size_t(m_cols));
            for (qsizetype r = 0; r < rows.size(); ++r) {
                const QStringList& texts = rows[r];
                const qsizetype k = std::min(texts.size(), qsizetype(m_cols));
                std::copy(texts.begin(), texts.begin() + k, cells.begin() + r * m_cols);
            }
        });
    }

    // Every data row anew: `fill` appends the texts row by row, m_cols a row (a short last row
    // is filled with empty texts). The storage of the previous fill is used again: a long list
    // refilled often allocates its room once.
    void fillCells(const std::function<void(std::vector<QString>&)>& fill) {
        flush();
        m_spare.clear();
        fill(m_spare);
        const size_t cols = size_t(std::max(m_cols, 1));
        m_spare.resize(m_cols > 0 ? (m_spare.size() + cols - 1) / cols * cols : 0);
        const int n = int(m_spare.size() / cols);
        if (n < m_rows) setRowCount(n);
        const int shown = m_viewRows;
        m_rows = n;
        std::swap(m_texts, m_spare);
        m_spare.clear();
        m_extras.resize(size_t(n));
        for (auto& e : m_extras)
            e.reset();
        if (shown > 0) changed(0, shown - 1, 0, m_cols - 1);
        flush();
    }

    // Puts the rows in the order `order` gives (order[i]: the old row that becomes row i).
    void permute(const std::vector<int>& order) {
        flush();
        std::vector<QString> texts(m_texts.size());
        std::vector<std::unique_ptr<Extras>> extras(m_extras.size());
        for (size_t i = 0; i < order.size(); ++i) {
            const size_t from = size_t(order[i]);
            std::move(m_texts.begin() + qsizetype(from * size_t(m_cols)),
                      m_texts.begin() + qsizetype((from + 1) * size_t(m_cols)),
                      texts.begin() + qsizetype(i * size_t(m_cols)));
            extras[i] = std::move(m_extras[from]);
        }
        m_texts = std::move(texts);
        m_extras = std::move(extras);
        if (m_rows > 0 && m_cols > 0) changed(0, m_rows - 1, 0, m_cols - 1);
    }

    // --- signalling ------------------------------------------------------------------------

    void setBatch(bool on) {
        m_batch = on;
        if (!on) flush();
    }

    // Tells the view of the rows added and the texts changed since it last heard.
    void flush() {
        if (m_rows > m_viewRows) {
            beginInsertRows({}, m_viewRows, m_rows - 1);
            m_viewRows = m_rows;
            endInsertRows();
        }
        if (!m_batch && m_dirtyLastRow >= 0) {
            const int lastRow = std::min(m_dirtyLastRow, m_viewRows - 1);
            const int lastCol = std::min(m_dirtyLastCol, m_cols - 1);
            const QModelIndex first = index(m_dirtyFirstRow, m_dirtyFirstCol);
            const QModelIndex last = index(lastRow, lastCol);
            m_dirtyFirstRow = m_dirtyFirstCol = INT_MAX;
            m_dirtyLastRow = m_dirtyLastCol = -1;
            if (first.isValid() && last.isValid()) emit dataChanged(first, last);
        }
    }

  private:
    // Texts of rows the view knows changed: told at once, or once at the end of a batch.
    // Rows the view does not know yet need no word: they arrive with their texts.
    void changed(int firstRow, int lastRow, int firstCol, int lastCol) {
        lastRow = std::min(lastRow, m_viewRows - 1);
        if (firstRow > lastRow) return;
        if (!m_batch) {
            emit dataChanged(index(firstRow, firstCol), index(lastRow, lastCol));
            return;
        }
        m_dirtyFirstRow = std::min(m_dirtyFirstRow, firstRow);
        m_dirtyLastRow = std::max(m_dirtyLastRow, lastRow);
        m_dirtyFirstCol = std::min(m_dirtyFirstCol, firstCol);
        m_dirtyLastCol = std::max(m_dirtyLastCol, lastCol);
    }

    void scheduleFlush() {
        if (m_flushQueued) return;
        m_flushQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_flushQueued = false;
                if (!m_batch) flush();
            },
            Qt::QueuedConnection);
    }

    int m_rows = 0;     // data rows held
    int m_viewRows = 0; // data rows the view has been told of
    int m_cols = 0;
    std::vector<QString> m_texts;
    std::vector<QString> m_spare; // room for the next fillCells
    std::vector<std::unique_ptr<Extras>> m_extras;
    std::vector<QString> m_headings;
    std::vector<int> m_alignment;
    bool m_batch = false;
    bool m_flushQueued = false;
    int m_dirtyFirstRow = INT_MAX, m_dirtyLastRow = -1, m_dirtyFirstCol = INT_MAX, m_dirtyLastCol = -1;
};

// --- FlexGrid::Cell --------------------------------------------------------------------------

bool FlexGrid::Cell::isValid() const {
    return m_grid && m_row >= 0 && m_row < m_grid->rowCount() && m_column >= 0 && m_column < m_grid->Cols();
}

QString FlexGrid::Cell::text() const {
    return data(Qt::DisplayRole).toString();
}

QVariant FlexGrid::Cell::data(int role) const {
    return m_grid ? m_grid->cellData(m_row + 1, m_column, role) : QVariant();
}

void FlexGrid::Cell::setData(int role, const QVariant& value) {
    if (m_grid) m_grid->setCellData(m_row + 1, m_column, role, value);
}

// --- FlexGrid --------------------------------------------------------------------------------

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent) {
    m_model = new FlexGridModel(this);
    m_model->setRowCount(1);
    setModel(m_model);
    m_model->flush();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    // Tab and Shift+Tab go on to the next and previous control; the arrow keys and clicks move
    // the current cell. A grid never keeps the keyboard.
    setTabKeyNavigation(false);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit rowChosen(index.row() + 1, index.column()); });
}

FlexGrid::~FlexGrid() {
    m_model = nullptr; // events during the teardown find no rows to bring up to date
}

void FlexGrid::sync() const {
    if (m_model) m_model->flush();
}

bool FlexGrid::event(QEvent* event) {
    sync();
    return QTableView::event(event);
}

bool FlexGrid::viewportEvent(QEvent* event) {
    sync();
    return QTableView::viewportEvent(event);
}

int FlexGrid::Rows() const {
    return m_model->rows() + 1;
}

void FlexGrid::setRows(int rows) {
    m_model->setRowCount(std::max(0, rows - 1));
}

int FlexGrid::Cols() const {
    return m_model->cols();
}

void FlexGrid::setCols(int cols) {
    m_model->resizeColumns(cols);
}

int FlexGrid::currentRow() const {
    return currentIndex().row();
}

int FlexGrid::currentColumn() const {
    return currentIndex().column();
}

void FlexGrid::setCurrentCell(int row, int column) {
    sync();
    setCurrentIndex(m_model->index(row, column));
}

int FlexGrid::Row() const {
    return currentRow() < 0 ? (m_model->rows() > 0 ? 1 : 0) : currentRow() + 1;
}

void FlexGrid::setRow(int row) {
    if (row >= 1 && row <= m_model->rows()) setCurrentCell(row - 1, std::max(0, currentColumn()));
}

int FlexGrid::Col() const {
    return std::max(0, currentColumn());
}

void FlexGrid::setCol(int col) {
    if (col >= 0 && col < Cols()) {
        if (m_model->rows() > 0)
            setCurrentCell(std::max(0, currentRow()), col);
        else
            setCurrentCell(-1, col);
    }
}

int FlexGrid::TopRow() const {
    sync();
    const int r = rowAt(0);
    return r < 0 ? 1 : r + 1;
}

void FlexGrid::setTopRow(int row) {
    if (row < 1 || row > m_model->rows()) return;
    sync();
    verticalScrollBar()->setValue(row - 1);
}

QString FlexGrid::TextMatrix(int row, int col) const {
    if (col < 0 || col >= Cols() || row < 0 || row > m_model->rows()) return {};
    return row == 0 ? m_model->heading(col) : m_model->text(row - 1, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (col < 0 || col >= Cols() || row < 0 || row > m_model->rows()) return;
    if (row == 0)
        m_model->setHeading(col, text);
    else
        m_model->setText(row - 1, col, text);
}

QStringList FlexGrid::rowTexts(int row) const {
    QStringList texts;
    texts.reserve(Cols());
    for (int c = 0; c < Cols(); ++c)
        texts << TextMatrix(row, c);
    return texts;
}

void FlexGrid::setRowTexts(int row, const QStringList& texts) {
    if (row == 0) {
        for (int c = 0; c < texts.size() && c < Cols(); ++c)
            m_model->setHeading(c, texts[c]);
    } else if (row >= 1 && row <= m_model->rows()) {
        m_model->setTexts(row - 1, texts);
    }
}

void FlexGrid::setAllRowTexts(const QList<QStringList>& rows) {
    m_model->replaceRows(rows);
}

void FlexGrid::fillAllRows(const std::function<void(std::vector<QString>&)>& fill) {
    m_model->fillCells(fill);
}

QVariant FlexGrid::cellData(int row, int col, int role) const {
    if (row == 0)
        return (role == Qt::DisplayRole && col >= 0 && col < Cols()) ? m_model->heading(col) : QVariant();
    return m_model->cellAt(row - 1, col, role);
}

void FlexGrid::setCellData(int row, int col, int role, const QVariant& value) {
    if (row == 0) {
        if (role == Qt::DisplayRole) setTextMatrix(0, col, value.toString());
        return;
    }
    m_model->setCell(row - 1, col, role, value);
}

int FlexGrid::RowHeight(int row) const {
    if (row == 0)
        return horizontalHeader()->isVisible() ? horizontalHeader()->height()
                                               : horizontalHeader()->sizeHint().height();
    sync();
    return rowHeight(row - 1);
}

void FlexGrid::setWishedRows(int rows) {
    m_wishedRows = std::max(0, rows);
    updateGeometry();
}

void FlexGrid::setWishedWidth(int width) {
    if (width == m_wishedWidth) return;
    m_wishedWidth = width;
    updateGeometry();
}

QSize FlexGrid::sizeHint() const {
    QSize wished = QTableView::sizeHint();
    if (m_wishedWidth > 0) wished.setWidth(m_wishedWidth);
    if (m_wishedRows > 0) {
        const int heading = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
        wished.setHeight(2 * frameWidth() + heading + m_wishedRows * verticalHeader()->defaultSectionSize());
    }
    return wished;
}

int FlexGrid::rowsInSight() const {
    sync();
    const int height = viewport()->height();
    const int top = rowAt(0);
    if (top < 0) return 0;
    int shown = 0;
    int y = rowViewportPosition(top);
    for (int r = top; r < m_model->rows() && y + rowHeight(r) <= height; ++r) {
        y += rowHeight(r);
        ++shown;
    }
    // Below the last row, the room that rows of the usual height would take.
    const int usual = verticalHeader()->defaultSectionSize();
    if (top + shown == m_model->rows() && usual > 0) shown += std::max(0, height - y) / usual;
    return shown;
}

void FlexGrid::setColAlignment(int col, int code) {
    if (col < 0 || col >= Cols()) return;
    m_model->setAlignment(col, code);
}

int FlexGrid::ColAlignment(int col) const {
    return (col >= 0 && col < Cols()) ? m_model->alignment(col) : 1;
}

void FlexGrid::RemoveItem(int row) {
    if (row >= 1 && row <= m_model->rows()) m_model->removeRow(row - 1);
}

void FlexGrid::AddItem(const QString& tabbedTexts) {
    const int r = Rows();
    setRows(r + 1);
    setRowTexts(r, tabbedTexts.split(QLatin1Char('\t')));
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

namespace {
// A row's sort key, computed once: blanks first, then numbers by value, then texts without
// regard to case.
struct SortKey {
    int kind = 0; // 0 blank, 1 number, 2 text
    double number = 0;
    QString text;
};

SortKey genericKey(const QString& s) {
    SortKey k;
    if (s.trimmed().isEmpty()) return k;
    bool ok = false;
    k.number = s.toDouble(&ok);
    if (ok) {
        k.kind = 1;
        return k;
    }
    k.kind = 2;
    k.text = s.toCaseFolded();
    return k;
}

bool genericLess(const SortKey& a, const SortKey& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    if (a.kind == 1) return a.number < b.number;
    return a.text < b.text;
}
} // namespace

void FlexGrid::Sort(int code) {
    const int col = Col();
    const int rows = m_model->rows();
    if (rows < 2 || col >= Cols()) return;
    std::vector<SortKey> keys(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        const QString& s = m_model->text(r, col);
        if (code == 1 || code == 2) {
            keys[size_t(r)] = genericKey(s);
        } else {
            keys[size_t(r)].kind = 2;
            keys[size_t(r)].text = s.toCaseFolded();
        }
    }
    std::vector<int> order(static_cast<size_t>(rows));
    std::iota(order.begin(), order.end(), 0);
    if (code == 2)
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return genericLess(keys[size_t(b)], keys[size_t(a)]); });
    else
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return genericLess(keys[size_t(a)], keys[size_t(b)]); });
    m_model->permute(order);
}

void FlexGrid::setRedraw(bool on) {
    m_model->setBatch(!on);
    setUpdatesEnabled(on);
}

FlexGrid::Cell FlexGrid::item(int row, int column) const {
    if (row < 0 || row >= m_model->rows() || column < 0 || column >= Cols()) return {};
    return Cell(const_cast<FlexGrid*>(this), row, column);
}

QList<FlexGrid::Cell> FlexGrid::findItems(const QString& text, Qt::MatchFlags flags) const {
    const Qt::CaseSensitivity cs =
        flags.testFlag(Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    auto matches = [&](const QString& t) {
        switch (flags & 0x0F) {
        case Qt::MatchFixedString:
            return t.compare(text, cs) == 0;
        case Qt::MatchContains:
            return t.contains(text, cs);
        case Qt::MatchStartsWith:
            return t.startsWith(text, cs);
        case Qt::MatchEndsWith:
            return t.endsWith(text, cs);
        default:
            return t == text;
        }
    };
    // Row by row, as the table lists them.
    QList<Cell> found;
    for (int r = 0; r < m_model->rows(); ++r)
        for (int c = 0; c < Cols(); ++c)
            if (matches(m_model->text(r, c))) found.append(item(r, c));
    return found;
}

QRect FlexGrid::visualItemRect(const Cell& cell) const {
    sync();
    return cell ? visualRect(m_model->index(cell.row(), cell.column())) : QRect();
}

void FlexGrid::scrollToItem(const Cell& cell) {
    sync();
    if (cell) scrollTo(m_model->index(cell.row(), cell.column()));
}

int FlexGrid::sizeHintForColumn(int column) const {
    if (column < 0 || column >= Cols()) return -1;
    sync();
    const int rows = m_model->rows();
    int hint = 0;
    if (rows > 0) {
        // Estimate each text's width from its characters' advances (cached per character)
        // and keep the rows with the widest estimates; those are measured as the view does.
        const QFontMetrics fm = fontMetrics();
        std::array<int, 256> latin;
        latin.fill(-1);
        QHash<char16_t, int> other;
        int widestChar = 0;
        for (char16_t ch = 32; ch < 127; ++ch)
            widestChar = std::max(widestChar, fm.horizontalAdvance(QChar(ch)));
        auto advance = [&](QChar ch) {
            const char16_t u = ch.unicode();
            if (u < 256) {
                int& a = latin[u];
                if (a < 0) a = fm.horizontalAdvance(ch);
                return a;
            }
            auto it = other.find(u);
            if (it == other.end()) it = other.insert(u, fm.horizontalAdvance(ch));
            return *it;
        };
        constexpr int kMeasured = 32;            // rows measured in full
        std::vector<std::pair<int, int>> widest; // (estimate, row), the kMeasured widest so far
        widest.reserve(kMeasured + 1);
        int floor = -1; // the smallest estimate kept once widest is full
        for (int r = 0; r < rows; ++r) {
            const QString& s = m_model->text(r, column);
            if (s.isEmpty()) continue;
            if (int(widest.size()) == kMeasured && int(s.size()) * std::max(widestChar, 1) * 2 < floor)
                continue;
            int estimate = 0;
            for (QChar ch : s)
                estimate += advance(ch);
            if (int(widest.size()) < kMeasured) {
                widest.emplace_back(estimate, r);
                if (int(widest.size()) == kMeasured) {
                    std::make_heap(widest.begin(), widest.end(), std::greater<>());
                    floor = widest.front().first;
                }
            } else if (estimate > floor) {
                std::pop_heap(widest.begin(), widest.end(), std::greater<>());
                widest.back() = {estimate, r};
                std::push_heap(widest.begin(), widest.end(), std::greater<>());
                floor = widest.front().first;
            }
        }
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        for (const auto& [estimate, r] : widest) {
            const QModelIndex index = m_model->index(r, column);
            hint = std::max(hint, itemDelegateForIndex(index)->sizeHint(option, index).width());
        }
        if (widest.empty()) {
            // Only empty texts: as wide as an empty cell.
            const QModelIndex index = m_model->index(0, column);
            hint = itemDelegateForIndex(index)->sizeHint(option, index).width();
        }
    }
    return showGrid() ? hint + 1 : hint;
}

void FlexGrid::wheelEvent(QWheelEvent* event) {
    // Only the vertical wheel pages; a sideways scroll keeps its usual meaning.
    if (m_wheelHook && m_wheelHook->grid() == this && event->angleDelta().y() != 0) {
        GridMouseWheel(event->angleDelta().y(), this);
        event->accept();
        return;
    }
    QTableView::wheelEvent(event);
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (keyAsksForContext(event)) {
        event->accept();
        if (event->isAutoRepeat() || !current.isValid()) return;
        scrollTo(current);
        const QPoint place = viewport()->mapToGlobal(visualRect(current).center());
        emit contextRequested(current.row() + 1, current.column(), place);
        return;
    }
    if (!m_keysChooseRow || !keyChooses(event)) {
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key held down chooses once.
    if (event->isAutoRepeat() || !current.isValid()) return;
    // The row shows chosen, as after a click.
    selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit rowChosen(current.row() + 1, current.column());
}

bool FlexGrid::keepRowForRightButton(QMouseEvent* event, RightButton asksHere) {
    if (m_rightButton == RightButton::ChoosesRow || event->button() != Qt::RightButton) return false;
    event->accept();
    if (m_rightButton == asksHere && Rows() > 1)
        emit contextRequested(Row(), Col(), event->globalPosition().toPoint());
    return true;
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    if (!keepRowForRightButton(event, RightButton::KeepsRowAsksOnPress)) QTableView::mousePressEvent(event);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!keepRowForRightButton(event, RightButton::KeepsRowAsksOnPress))
        QTableView::mouseDoubleClickEvent(event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (keepRowForRightButton(event, RightButton::KeepsRowAsksOnRelease)) return;
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::RightButton) return;
    // The press made the row under the mouse current; the release over a row asks for its menu.
    const QModelIndex under = indexAt(event->position().toPoint());
    const QModelIndex current = currentIndex();
    if (!under.isValid() || !current.isValid() || under.row() != current.row()) return;
    emit contextRequested(current.row() + 1, current.column(), event->globalPosition().toPoint());
}

void FlexGrid::contextMenuEvent(QContextMenuEvent* event) {
    // The right button and the keys are answered above (contextRequested); the window system's
    // own context-menu event that follows them would ask a second time.
    event->accept();
}

void FlexGrid::setKeyboardEntryRow(std::function<int(const FlexGrid&)> row) {
    m_keyboardEntryRow = std::move(row);
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    const bool keyboard =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (keyboard && m_keyboardEntryRow && m_model->rows() > 0) {
        const int row = std::clamp(m_keyboardEntryRow(*this), 1, m_model->rows());
        setRow(row);
        selectionModel()->select(currentIndex(),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(currentIndex());
    }
    QTableView::focusInEvent(event);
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
    const int page = gridmath::wheelPage(grid->rowsInSight());
    grid->setTopRow(gridmath::wheelTopRow(grid->TopRow(), grid->Rows(), page, wheelDelta));
}

void ClearGrid(FlexGrid& grid) {
    // Row 1 keeps whatever its cells carry besides their texts, as the rows' cells are emptied
    // in place and only the rows below go.
    grid.setRows(2);
    QStringList empty;
    for (int c = 0; c < grid.Cols(); ++c)
        empty << QString();
    grid.setRowTexts(1, empty);
}

namespace {

// The widths of columns that give way together in `room`: each its whole width where they all fit;
// where they do not, the widest are cut first, to one width, each down to its least width, and
// the narrower keep theirs; where even their least widths do not fit, each its least.
std::vector<int> sharedWidths(int room, const std::vector<int>& whole, const std::vector<int>& least) {
    const auto widths = [&](int level) {
        std::vector<int> out(whole.size());
        for (size_t i = 0; i < whole.size(); ++i)
            out[i] = std::min(whole[i], std::max(level, least[i]));
        return out;
    };
    const auto sum = [](const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); };
    // The widest level at which they fit.
    int low = 0;
    int high = whole.empty() ? 0 : *std::max_element(whole.begin(), whole.end());
    if (sum(widths(high)) <= room) return widths(high);
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (sum(widths(mid)) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    return widths(low);
}

// Keeps a grid's stretching column as wide as the room the other columns leave. Where that room
// is short of its texts, it keeps them (a plain stretching column would cut them), or, where it
// gives way, is cut down to its least width, and the grid asks for the width its columns need.
// Other columns may give way with it: then the widest text gives way first.
class ColumnFitter : public QObject {
  public:
    ColumnFitter(FlexGrid& grid, int column, StretchColumn rule, const QList<int>& alsoGivingWay)
        : QObject(&grid), m_grid(grid), m_viewport(grid.viewport()), m_column(column), m_rule(rule),
          m_alsoGivingWay(alsoGivingWay) {
        setObjectName(QStringLiteral("ColumnFitter"));
        m_viewport->installEventFilter(this);
        m_next.askWhenChanged(grid.model());
        connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int) {
            if (!fitted(logical)) schedule();
        });
        schedule();
    }
    void setColumn(int column, StretchColumn rule, const QList<int>& alsoGivingWay) {
        m_column = column;
        m_alsoGivingWay = alsoGivingWay;
        if (rule != m_rule && m_rule == StretchColumn::GivesWay) {
            ForgetWidthWish(&m_grid);
            m_grid.setWishedWidth(0);
            m_grid.setMinimumWidth(0);
        }
        m_rule = rule;
        schedule();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The viewport is the one kept from the start: while the grid is taken down, its children
        // still deliver events, and the grid is no longer a scroll area to ask for its viewport.
        if (watched == m_viewport && event->type() == QEvent::Resize) schedule();
        return false;
    }

  private:
    void schedule() { m_next.ask(); }
    // Whether the fitter sets the column's width: the stretching column and those giving way with it.
    bool fitted(int column) const { return column == m_column || m_alsoGivingWay.contains(column); }
    void apply() {
        if (m_column < 0 || m_column >= m_grid.Cols()) return;
        QHeaderView* header = m_grid.horizontalHeader();
        // The columns sized to their contents take their sizes now, where the header would wait
        // for a later turn: the room they leave is measured as they will be.
        header->length();
        // The stretching column first, then the others that give way with it.
        std::vector<int> columns{m_column};
        for (int c : m_alsoGivingWay)
            if (c != m_column && c >= 0 && c < m_grid.Cols() && !header->isSectionHidden(c))
                columns.push_back(c);
        int others = 0;
        for (int c = 0; c < m_grid.Cols(); ++c)
            if (!fitted(c) && !header->isSectionHidden(c)) others += header->sectionSize(c);
        std::vector<int> content;
        std::vector<int> least;
        for (int c : columns) {
            content.push_back(std::max(m_grid.sizeHintForColumn(c), header->sectionSizeHint(c)));
            least.push_back(m_rule == StretchColumn::GivesWay ? leastWidth(c) : content.back());
        }
        const int room = m_grid.viewport()->width() - others;
        std::vector<int> widths = sharedWidths(room, content, least);
        // The stretching column takes what the others leave.
        widths[0] = std::max(widths[0], room - std::accumulate(widths.begin() + 1, widths.end(), 0));
        for (size_t i = 0; i < columns.size(); ++i)
            if (header->sectionSize(columns[i]) != widths[i]) header->resizeSection(columns[i], widths[i]);
        if (m_rule == StretchColumn::GivesWay)
            wishFor(others + std::accumulate(content.begin(), content.end(), 0),
                    others + std::accumulate(least.begin(), least.end(), 0));
    }

    // A heading whole, and a few characters of a text.
    int leastWidth(int column) const {
        return std::max(m_grid.horizontalHeader()->sectionSizeHint(column),
                        10 * m_grid.fontMetrics().averageCharWidth());
    }

    // The grid takes the columns' whole width where its window's screen leaves room for that
    // beside the rest of the window, and less where it does not: first the stretching column gives
    // way (down to `least`), then, only where even that is too wide, the grid scrolls sideways.
    void wishFor(int whole, int least) {
        const int chrome = 2 * m_grid.frameWidth() + m_grid.verticalScrollBar()->sizeHint().width() +
                           (m_grid.verticalHeader()->isHidden() ? 0 : m_grid.verticalHeader()->width());
        m_grid.setWishedWidth(chrome + whole);
        QWidget* window = m_grid.window();
        if (window == &m_grid) return;
        // Until it shows in its window, no wider than its columns need with the stretching one
        // given way.
        if (!window->isVisible() && m_grid.minimumWidth() != chrome + least)
            m_grid.setMinimumWidth(chrome + least);
        WishForWidth(&m_grid, {chrome + whole, chrome + least, chrome});
    }

    FlexGrid& m_grid;
    QWidget* m_viewport;
    int m_column;
    StretchColumn m_rule;
    QList<int> m_alsoGivingWay;
    NextTurn m_next{this, [this] { apply(); }};
};

} // namespace

void FitGridColumns(FlexGrid& grid, int stretch, StretchColumn rule, const QList<int>& alsoGivingWay) {
    QHeaderView* header = grid.horizontalHeader();
    header->setStretchLastSection(false);
    const QList<int> giving = stretch >= 0 && rule == StretchColumn::GivesWay ? alsoGivingWay : QList<int>();
    for (int c = 0; c < grid.Cols(); ++c)
        header->setSectionResizeMode(c, c == stretch || giving.contains(c) ? QHeaderView::Interactive
                                                                           : QHeaderView::ResizeToContents);
    if (QObject* keeper =
            grid.findChild<QObject*>(QStringLiteral("ColumnFitter"), Qt::FindDirectChildrenOnly))
        static_cast<ColumnFitter*>(keeper)->setColumn(stretch, rule, giving);
    else if (stretch >= 0)
        new ColumnFitter(grid, stretch, rule, giving);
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
