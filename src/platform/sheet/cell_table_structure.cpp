// Adding, removing, moving and sorting the table's rows and columns.
#include "platform/sheet/cell_table.h"

#include "platform/db/text_order.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Orders numbers by value ahead of texts, also where they are held as text, as "1,200" is; texts in the one order.
struct SortKey {
    // Set for a number and for a text that reads as one as a whole; otherwise the text below
    // serves for comparing.
    std::optional<double> number;
    QByteArray text; // in UTF-8

    explicit SortKey(const CellValue& value) : number(value.wholeTextAsNumber()) {
        if (!number)
            text = value.textView().toUtf8();
    }

    bool isEmpty() const { return !number && text.isEmpty(); }
    bool operator<(const SortKey& other) const {
        if (number && other.number)
            return *number < *other.number;
        // With a number on one side only, that side comes first.
        return number || other.number ? number.has_value() : db::compareNoCase(text, other.text) < 0;
    }
};

} // namespace

// True as well for a row that holds no values at all.
bool CellTable::isRowEmpty(int row) const {
    return std::ranges::all_of(rowAt(row).values, &CellValue::isEmpty);
}

// Gives 0 when every row is empty.
int CellTable::lastFilledRow() const {
    int row = rowCount();
    while (row > 0 && isRowEmpty(row))
        --row;
    return row;
}

void CellTable::setRowCount(int count) {
    count = std::max(count, 0);
    if (count < rowCount()) {
        // Shrinking goes through removeRows so that formulas are dropped or renumbered: from 10
        // rows to 7 it removes 3 rows from row 8 on. Growing adds rows at the end, where no number
        // shifts.
        removeRows(count + 1, rowCount() - count);
    } else if (count > rowCount()) {
        m_rows.resize(count);
        noteChange(Change::Layout);
    }
}

int CellTable::appendRow(std::vector<CellValue> values) {
    // Surplus values are cut off, but a shorter row stays short, so a row's values may be fewer
    // than the columns.
    if (std::ssize(values) > columnCount())
        values.resize(columnCount());
    m_rows.emplace_back().values = std::move(values);
    const int row = rowCount();
    noteChange(Change::Layout);
    return row;
}

void CellTable::insertRows(int before, int count) {
    // Repeats the place once for each new row: 2 rows before row 3 become {3, 3}. A negative count
    // gives an empty list, which changes nothing.
    insertRowsBefore(std::vector<int>(std::max(count, 0), before));
}

// The places must be in ascending order and refer to the numbering before the insertion; a
// repeated place gets several rows, and one past the last row appends.
void CellTable::insertRowsBefore(const std::vector<int>& rows) {
    const int oldCount = rowCount();
    if (rows.empty() || rows.front() < 1 || rows.back() > oldCount + 1)
        return;
    // A row moves down by the number of places at or above it: with {2, 2, 5}, row 1 stays, row 2
    // becomes 4 and row 5 becomes 8.
    const auto shifted = [&rows](int row) {
        return row + static_cast<int>(std::ranges::upper_bound(rows, row) - rows.begin());
    };
    m_rows.resize(m_rows.size() + rows.size());
    // Goes from the bottom up, so that each row swaps with a blank one. The blanks end up in the
    // gaps; from the top down, rows would swap with rows not yet moved.
    for (int row = oldCount; row >= rows.front(); --row)
        std::swap(m_rows[row - 1], m_rows[shifted(row) - 1]);

    moveFormulas([&](CellAddress cell) { return CellAddress{shifted(cell.row), cell.column}; });
    // A range grows when rows are inserted inside it: rows 2 to 5 become 2 to 6 after one
    // insertion before row 3. An insertion before row 2 moves the whole range instead.
    forEachFormula([&](Formula& formula) { formula.renumberRows(shifted, shifted); });
    noteChange(Change::Order);
}

void CellTable::removeRows(int first, int count) {
    if (!hasRow(first) || count < 1)
        return;
    count = std::min(count, rowCount() - first + 1);
    const int next = first + count;
    // Read before the erase. The row that takes the removed one's place inherits the group start,
    // or sortRows would run two groups together.
    const bool startedGroup = rowAt(first).startsGroup;
    m_rows.erase(m_rows.begin() + first - 1, m_rows.begin() + next - 1);
    if (startedGroup)
        markGroupStart(first);

    moveFormulas([&](CellAddress cell) -> std::optional<CellAddress> {
        if (cell.row >= first && cell.row < next)
            return std::nullopt;
        return CellAddress{cell.row < first ? cell.row : cell.row - count, cell.column};
    });
    forEachFormula([&](Formula& formula) {
        // An end inside the removed rows is drawn in to what remains. Removing rows 4 and 5 turns
        // rows 2 to 5 into 2 to 3, and rows 4 to 7 into 4 to 5. A range wholly removed becomes 4
        // to 3, with its last row before its first.
        formula.renumberRows([&](int row) { return row < first ? row : std::max(row - count, first); },
                             [&](int row) { return row < first ? row : std::max(row - count, first - 1); });
    });
    noteChange(Change::Order);
}

RowKind CellTable::rowKind(int row) const {
    return rowAt(row).kind;
}

void CellTable::setRowKind(int row, RowKind kind) {
    if (!hasRow(row))
        return;
    m_rows[row - 1].kind = kind;
    noteChange(Change::Values);
}

void CellTable::markGroupStart(int row) {
    if (hasRow(row))
        m_rows[row - 1].startsGroup = true;
}

// Sorts each run of neighbouring data rows by itself; a row of another kind or a group start ends
// a run. Empty and other rows at the end of the table are left out.
void CellTable::sortRows(int column, Qt::SortOrder order) {
    int end = rowCount();
    while (end > 0 && (rowKind(end) != RowKind::Data || isRowEmpty(end)))
        --end;
    for (int first = 1; first <= end; ++first) {
        if (rowKind(first) != RowKind::Data)
            continue;
        int last = first;
        while (last < end && rowKind(last + 1) == RowKind::Data && !rowAt(last + 1).startsGroup)
            ++last;
        sortRun(first, last, column, order);
        first = last;
    }
    noteChange(Change::Order);
}

// Cell formulas, group starts and page breaks belong to a place in the list, so they stay behind.
void CellTable::sortRun(int first, int last, int column, Qt::SortOrder order) {
    // The keys are made once for each row, as parsing the values within every comparison would
    // repeat the work.
    std::vector<SortKey> keys;
    for (int row = first; row <= last; ++row)
        keys.emplace_back(value(row, column));
    std::vector<int> offsets(keys.size());
    std::iota(offsets.begin(), offsets.end(), 0);
    std::ranges::stable_sort(offsets, [&](int a, int b) {
        // Empty cells go last in either order, and two of them count as equal.
        if (keys[a].isEmpty() || keys[b].isEmpty())
            return !keys[a].isEmpty();
        // Descending order swaps the operands instead of negating the result, so equal rows still
        // compare as equal and keep their order.
        return order == Qt::AscendingOrder ? keys[a] < keys[b] : keys[b] < keys[a];
    });

    const auto run = m_rows.begin() + first - 1;
    // The rows are moved aside first, since writing straight into the run would overwrite rows
    // still to be placed.
    std::vector<Row> sorted;
    sorted.reserve(offsets.size());
    for (const int offset : offsets)
        sorted.push_back(std::move(run[offset]));
    for (size_t i = 0; i < sorted.size(); ++i) {
        run[i].values = std::move(sorted[i].values);
        run[i].extras = std::move(sorted[i].extras);
        run[i].hidden = sorted[i].hidden;
    }
}

void CellTable::setColumnCount(int count) {
    count = std::max(count, 0);
    const bool shrinks = count < columnCount();
    // One more than the count, because slot 0 comes ahead of column 1.
    m_columns.resize(count + 1);
    if (shrinks) {
        std::erase_if(m_formulas, [count](const auto& entry) { return entry.first.column > count; });
        for (Row& row : m_rows) {
            // The minimum keeps short rows from being lengthened here.
            row.values.resize(std::min<size_t>(row.values.size(), count));
            if (row.extras)
                row.extras->cells.erase(row.extras->cells.upper_bound(count), row.extras->cells.end());
        }
    }
    noteChange(shrinks ? Change::Order : Change::Layout);
}

// Adds the columns at the end and lets moveColumns bring them into place with all the renumbering.
// Inserting 2 before column 3 of 5 moves columns 6 and 7 to 3 and 4, and the old 3 to 5 become 5
// to 7.
void CellTable::insertColumns(int before, int count) {
    const int oldCount = columnCount();
    if (before < 1 || before > oldCount + 1 || count < 1)
        return;
    const Batch batch(*this);
    setColumnCount(oldCount + count);
    moveColumns(oldCount + 1, columnCount(), before);
}

void CellTable::removeColumns(int first, int count) {
    if (first < 1 || first > columnCount() || count < 1)
        return;
    count = std::min(count, columnCount() - first + 1);
    const Batch batch(*this);
    const auto removedAs = [=](int replacement) {
        return [=](int column) { return column >= first && column < first + count ? replacement : column; };
    };
    // Must come before the move, as removedAs goes by the old numbers. Removing columns 3 and 4 of
    // 6 turns a range 3 to 5 into 5 to 5, which the move then makes 3 to 3; a range 2 to 4 becomes
    // 2 to 2.
    forEachFormula([&](Formula& formula) { formula.renumberColumns(removedAs(first + count), removedAs(first - 1)); });
    onColumnsMoved(removedAs(0));
    // A merge key of 0 means no key, so columns keyed to a removed one lose that condition.
    renumberMergeKeys(removedAs(0));
    // With the removed block at the end, setColumnCount can cut it off along with its values,
    // extras and formulas.
    moveColumns(first, first + count - 1, columnCount() + 1);
    setColumnCount(columnCount() - count);
}

// The destination is given in the numbering before the move. One inside the block or right behind
// it leaves things as they are.
void CellTable::moveColumns(int first, int last, int before) {
    const bool isValid = first >= 1 && first <= last && last <= columnCount() && before >= 1;
    before = std::min(before, columnCount() + 1);
    if (!isValid || (before >= first && before <= last + 1))
        return;

    // The block changes places with the columns between it and its destination.
    const int begin = std::min(first, before);
    const int middle = before < first ? first : last + 1;
    const int end = std::max(last + 1, before);
    const auto moved = [=](int column) {
        if (column < begin || column >= end)
            return column;
        return column < middle ? column + (end - middle) : column - (middle - begin);
    };

    std::rotate(m_columns.begin() + begin, m_columns.begin() + middle, m_columns.begin() + end);
    for (Row& row : m_rows) {
        // Rows may hold fewer values than there are columns, and the rotation needs them at full
        // length.
        row.values.resize(columnCount());
        std::rotate(row.values.begin() + begin - 1, row.values.begin() + middle - 1, row.values.begin() + end - 1);
        if (row.extras) {
            // The entries are taken out as a whole first, as a new number may equal the old number
            // of one not yet moved.
            for (auto& [column, cell] : std::exchange(row.extras->cells, {}))
                row.extras->cells[moved(column)] = std::move(cell);
        }
    }
    moveFormulas([&](CellAddress cell) { return CellAddress{cell.row, moved(cell.column)}; });
    forEachFormula([&](Formula& formula) { formula.renumberColumns(moved, moved); });
    renumberMergeKeys(moved);
    onColumnsMoved(moved);
    noteChange(Change::Order);
}

void CellTable::renumberMergeKeys(const Formula::Renumber& newNumber) {
    for (Column& column : m_columns) {
        if (column.mergeKey > 0)
            column.mergeKey = newNumber(column.mergeKey);
    }
}

const ColumnRole& CellTable::columnRole(int column) const {
    return columnAt(column).role;
}

void CellTable::setColumnRole(int column, const ColumnRole& role) {
    if (hasColumn(column))
        m_columns[column].role = role;
}

std::optional<int> CellTable::columnWithId(const QString& id) const {
    for (int column = 1; column <= columnCount(); ++column) {
        if (columnRole(column).id == id)
            return column;
    }
    return std::nullopt;
}

// Rebuilds the map from a copy taken out of it, so new addresses can't collide with old ones still
// waiting. A formula without a new address is dropped.
void CellTable::moveFormulas(const std::function<std::optional<CellAddress>(CellAddress)>& newAddress) {
    for (auto& [address, cell] : std::exchange(m_formulas, {})) {
        if (const std::optional<CellAddress> destination = newAddress(address))
            m_formulas.emplace(*destination, std::move(cell));
    }
}

// Reaches the formulas of single cells and those of whole columns, so a renumbering can't miss
// either kind.
void CellTable::forEachFormula(const std::function<void(Formula&)>& change) {
    for (auto& [address, cell] : m_formulas)
        change(cell.formula);
    for (Column& column : m_columns) {
        if (column.formula)
            change(*column.formula);
    }
}
