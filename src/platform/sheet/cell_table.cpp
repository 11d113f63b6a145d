// The table's values, captions and formulas.
#include "platform/sheet/cell_table.h"

#include <QScopeGuard>

#include <algorithm>
#include <exception>
#include <utility>

// Batches nest by counting, as when setRow runs inside a caller's batch; only the end of the
// outermost one announces.
CellTable::Batch::Batch(CellTable& table) : m_table(table) {
    ++m_table.m_batchDepth;
}

CellTable::Batch::~Batch() noexcept(false) {
    --m_table.m_batchDepth;
    // The handlers may throw, which during the unwinding of another exception would end the
    // program, so they are skipped then. The depth is lowered first because announceContent does
    // nothing while a batch is open.
    if (std::uncaught_exceptions() == 0)
        m_table.announceContent();
}

CellTable::CellTable() : m_columns(1) {
    // Column 0, the row header, is there from the start, so columns index m_columns directly while
    // rows are shifted by one in m_rows.
    m_columns.front().width = 4;
    m_headerFormat = {.alignment = Qt::AlignHCenter, .back = QColor(236, 240, 244), .locked = true};
}

CellTable::~CellTable() = default;

const CellTable::Column& CellTable::columnAt(int column) const {
    static const Column none;
    return hasColumn(column) ? m_columns[column] : none;
}

const CellTable::Row& CellTable::rowAt(int row) const {
    static const Row none;
    return hasRow(row) ? m_rows[row - 1] : none;
}

const CellTable::CellExtras* CellTable::findCellExtras(int row, int column) const {
    const RowExtras* extras = rowAt(row).extras.get();
    if (!extras)
        return nullptr;
    const auto found = extras->cells.find(column);
    return found == extras->cells.end() ? nullptr : &found->second;
}

CellTable::RowExtras& CellTable::rowExtras(int row) {
    std::unique_ptr<RowExtras>& extras = m_rows[row - 1].extras;
    if (!extras)
        extras = std::make_unique<RowExtras>();
    return *extras;
}

CellValue CellTable::value(int row, int column) const {
    if (row == 0)
        return caption(column);
    if (!hasRow(row) || !hasColumn(column))
        return {};
    const Row& line = m_rows[row - 1];
    if (column == 0)
        return line.extras && line.extras->header ? CellValue(*line.extras->header) : CellValue(row);
    // An empty stored value counts as none. The cell's own formula comes next and then that of its
    // column, so emptying a cell in a formula column brings the column's result back.
    if (column <= std::ssize(line.values) && !line.values[column - 1].isEmpty())
        return line.values[column - 1];
    return formulaValue(row, column);
}

const CellValue* CellTable::storedValue(int row, int column) const {
    if (!hasRow(row) || column < 1)
        return nullptr;
    const std::vector<CellValue>& values = m_rows[row - 1].values;
    // The pointer leads into the row's vector and holds only until the row's values change.
    return column <= std::ssize(values) && !values[column - 1].isEmpty() ? &values[column - 1] : nullptr;
}

QString CellTable::displayText(int row, int column) const {
    return cellStyle(row, column).display(value(row, column));
}

void CellTable::store(int row, int column, CellValue value) {
    std::vector<CellValue>& values = m_rows[row - 1].values;
    if (column > std::ssize(values)) {
        // Clearing a cell beyond the row's stored end needs no memory. The first real value there
        // sizes the row for all columns at once. Callers make sure that row and column exist.
        if (value.isEmpty())
            return;
        values.resize(columnCount());
    }
    values[column - 1] = std::move(value);
}

void CellTable::setValue(int row, int column, CellValue value) {
    if (row == 0) {
        setCaption(column, value.text());
    } else if (hasRow(row) && column == 0) {
        rowExtras(row).header = value.text();
        onChange(Change::Look);
    } else if (hasCell(row, column)) {
        // Compared before the formula and the old value go. In a batch no single cell is
        // announced, so the comparison, which may evaluate a formula, is spared.
        const bool differs = !isBatching() && this->value(row, column) != value;
        m_formulas.erase({row, column});
        store(row, column, std::move(value));
        noteChange(Change::Values, differs ? std::optional(CellAddress{row, column}) : std::nullopt);
    }
}

void CellTable::setRow(int row, std::vector<CellValue> values) {
    const Batch batch(*this);
    for (int column = 1; column <= std::ssize(values); ++column)
        setValue(row, column, std::move(values[column - 1]));
}

void CellTable::clearColumn(int column) {
    if (column < 1 || column > columnCount())
        return;
    m_columns[column].formula.reset();
    std::erase_if(m_formulas, [column](const auto& entry) { return entry.first.column == column; });
    for (int row = 1; row <= rowCount(); ++row)
        store(row, column, {});
    noteChange(Change::Values);
}

double CellTable::sumOfDataRows(int column) const {
    return sumsOfDataRows({column}).front();
}

// Row by row, because each row's values lie elsewhere in memory: a pass for each column of a long list would fetch
// every row again.
std::vector<double> CellTable::sumsOfDataRows(const std::vector<int>& columns, int first, int last) const {
    std::vector<double> sums(columns.size());
    last = last > 0 ? std::min(last, rowCount()) : rowCount();
    for (int row = std::max(first, 1); row <= last; ++row) {
        const Row& line = m_rows[row - 1];
        if (line.kind != RowKind::Data)
            continue;
        for (size_t i = 0; i < columns.size(); ++i) {
            const int column = columns[i];
            const bool isStored =
                column >= 1 && column <= std::ssize(line.values) && !line.values[column - 1].isEmpty();
            // Only a cell without a value of its own takes the slower way through number(), which
            // also looks for formulas.
            sums[i] += isStored ? line.values[column - 1].number() : number(row, column);
        }
    }
    return sums;
}

QString CellTable::cellTag(int row, int column) const {
    const CellExtras* extras = findCellExtras(row, column);
    return extras ? extras->tag : QString();
}

void CellTable::setCellTag(int row, int column, const QString& tag) {
    if (hasRow(row) && hasColumn(column))
        rowExtras(row).cells[column].tag = tag;
}

void CellTable::setCaptionRowCount(int count) {
    m_captionRowCount = std::max(count, 1);
    onChange(Change::Layout);
}

QString CellTable::caption(int column, int captionRow) const {
    return columnAt(column).captions.value(captionRow);
}

void CellTable::setCaption(int column, const QString& caption, int captionRow) {
    if (!hasColumn(column) || captionRow < 0)
        return;
    QStringList& captions = m_columns[column].captions;
    if (captions.size() <= captionRow)
        captions.resize(captionRow + 1);
    captions[captionRow] = caption;
    onChange(Change::Look);
}

void CellTable::setShowsCaptions(bool shown) {
    m_showsCaptions = shown;
    onChange(Change::Layout);
}

void CellTable::setFormula(int row, int column, const QString& formula) {
    if (!hasCell(row, column))
        return;
    m_formulas.insert_or_assign({row, column}, CellFormula{Formula(formula)});
    // A stored value would win over the formula, so it has to go. The new entry's resultRevision
    // of 0 never equals m_revision, which starts at 1, so the first read evaluates it.
    store(row, column, {});
    noteChange(Change::Values);
}

void CellTable::setColumnFormula(int column, const QString& formula) {
    if (column < 1 || column > columnCount())
        return;
    // Built before anything is cleared, so that the column keeps its contents should this throw.
    // The batch then holds back onContentChange until the formula is in place; clearColumn alone
    // would announce an empty column.
    Formula parsed(formula);
    const Batch batch(*this);
    clearColumn(column);
    m_columns[column].formula = std::move(parsed);
}

void CellTable::freezeFormulas(int row) {
    std::vector<CellValue> values;
    // All values are read before the first is written, because each write raises m_revision and so
    // voids the cached results.
    for (int column = 1; column <= columnCount(); ++column)
        values.push_back(value(row, column));
    setRow(row, std::move(values));
}

bool CellTable::hasFormulas() const {
    return !m_formulas.empty() ||
           std::ranges::any_of(m_columns, [](const Column& column) { return column.formula.has_value(); });
}

CellValue CellTable::formulaValue(int row, int column) const {
    if (const auto found = m_formulas.find({row, column}); found != m_formulas.end()) {
        const CellFormula& cell = found->second;
        // A cell formula is evaluated at most once per revision by plain reads, whereas a column
        // formula below is evaluated at each read. Any change of content voids all cached results,
        // so dependencies need no tracking.
        if (cell.resultRevision != m_revision) {
            cell.result = evaluate(cell.formula, found->first);
            cell.resultRevision = m_revision;
        }
        return cell.result;
    }
    const std::optional<Formula>& formula = m_columns[column].formula;
    if (formula && rowKind(row) != RowKind::Spacer)
        return evaluate(*formula, {row, column});
    return {};
}

CellValue CellTable::evaluate(const Formula& formula, CellAddress at) const {
    // m_evaluating is the stack of cells now being worked out. A cell met again on it reads as
    // empty and adds 0 to a sum, which ends the recursion. The guard takes the cell off even when
    // evaluating throws.
    if (std::ranges::find(m_evaluating, at) != m_evaluating.end())
        return {}; // the formula depends on itself
    m_evaluating.push_back(at);
    const auto done = qScopeGuard([this] { m_evaluating.pop_back(); });

    const std::optional<double> result = formula.evaluate(at, [this](const CellRange& block) {
        double sum = 0;
        // The block is clipped to the data cells: rows 0 to 100 in a table of 10 rows add up rows
        // 1 to 10, without captions or row numbers. A text that is no number counts as 0.
        for (int row = std::max(block.top, 1); row <= std::min(block.bottom, rowCount()); ++row) {
            for (int column = std::max(block.left, 1); column <= std::min(block.right, columnCount()); ++column)
                sum += value(row, column).wholeTextAsNumber().value_or(0);
        }
        return sum;
    });
    return result ? CellValue(*result) : CellValue();
}

void CellTable::noteChange(Change change, std::optional<CellAddress> cell) {
    // Raised before any handler runs, so that one reading a formula gets a fresh result.
    ++m_revision;
    onChange(change);
    if (cell) {
        onCellChange(cell->row, cell->column);
        // Column formulas have no entry in m_formulas, so announceContent would not report them;
        // those in the changed cell's row are reported here, whether their result differs or not.
        for (int column = 1; column <= columnCount(); ++column) {
            if (column != cell->column && m_columns[column].formula)
                onCellChange(cell->row, column);
        }
    }
    announceContent();
}

void CellTable::announceContent() {
    if (isBatching() || m_announcedRevision == m_revision)
        return;
    // Noted before the handlers run: one that only reads, or opens a batch without changing
    // content, does not set off another round, while one that changes a value does.
    m_announcedRevision = m_revision;

    // Collected first, because whoever hears of them may change the table.
    std::vector<CellAddress> recalculated;
    for (auto& [address, cell] : m_formulas) {
        const CellValue result = value(address.row, address.column);
        // Stores the new result as the announced one and compares it with the previous, so a
        // formula whose result stayed the same is not reported.
        if (std::exchange(cell.announced, result) != result)
            recalculated.push_back(address);
    }
    for (const CellAddress& address : recalculated)
        onCellChange(address.row, address.column);
    onContentChange();
}
