// A report's columns as one table, in their order: what the window shows in each, what a statement reads for it and
// how the query makes its cell of a row, so that no column's number is typed by hand in either.
#pragma once

#include "grid/columns.h"
#include "platform/db/sql.h"
#include "reports/frame/field_names.h"
#include "reports/frame/report_rows.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The grid's number of the column that shows `field`, as setColumns() made it. A field that the grid has no column
// for is a slip in its design, as placeOfName() (field_names.h) takes one.
inline int columnOfField(const CellTable& sheet, const QString& field) {
    const std::optional<int> column = sheet.columnWithId(field);
    if (!column)
        throwNoSuchName(field);
    return *column;
}

template <typename Field, typename Line>
struct ReportColumn {
    Field field;
    GridColumn design;
    // None where the grid or the window makes the cell, or where it is what a statement read by `reader`.
    CellValue (*cell)(const Line& line) = nullptr;
    // What a statement reads for the column, where its rows hold the columns that have one, in their order.
    const char* reader = nullptr;
};

template <typename Field, typename Line>
class ReportColumns {
public:
    explicit ReportColumns(std::vector<ReportColumn<Field, Line>> columns) : m_columns(std::move(columns)) {
        m_width = m_columns.size();
        while (m_width > 0 && !m_columns[m_width - 1].cell && !m_columns[m_width - 1].reader)
            --m_width;
    }

    // The grid's number of the field's column, counted from 1; 0 where there is none.
    int columnOf(Field field) const {
        const auto found = std::ranges::find(m_columns, field, &Column::field);
        return found == m_columns.end() ? 0 : int(found - m_columns.begin()) + 1;
    }

    const auto& columns() const { return m_columns; }

    // "a, b, c" of the columns' readers, for a statement that reads them in their order.
    db::Sql readers() const { return db::join(readersIn(0, m_columns.size())); }
    // The readers of the columns from `first` to `last`, in their order, where more than one statement reads them.
    QList<db::Sql> readersOf(Field first, Field last) const {
        return readersIn(size_t(columnOf(first) - 1), size_t(columnOf(last)));
    }

    // A formula of the grid's own for the field's cells, such as "RC%1/RC%2", with the numbers of these fields'
    // columns for %1, %2 and so on.
    void setFormula(Field field, const QString& pattern, std::initializer_list<Field> naming) {
        QString formula = pattern;
        for (const Field named : naming)
            formula = formula.arg(columnOf(named));
        m_columns[size_t(columnOf(field) - 1)].design.formula = formula;
    }

    // Ends the blocks of the field's merged cells where the key's cells change too, wherever its column stands.
    void setMergeKey(Field field, Field key) { m_columns[size_t(columnOf(field) - 1)].design.mergeKey = columnOf(key); }

    std::vector<GridColumn> designs() const {
        std::vector<GridColumn> designs;
        designs.reserve(m_columns.size());
        for (const Column& column : m_columns)
            designs.push_back(column.design);
        return designs;
    }

    // A cell for each column up to the last one made here, and `more` empty ones after them for the caller's own.
    // Each is made in its place: from a list of them, each would be copied twice, which a year's lines feel.
    ReportRow rowOf(const Line& line, size_t more = 0) const { return rowOf(line, {}, more); }
    // The same, where each column that has a reader but no cell of its own takes the next of `read`, which holds
    // what was read for those columns, or sums of it, in their order.
    ReportRow rowOf(const Line& line, std::span<const CellValue> read, size_t more = 0) const {
        ReportRow row(m_width + more);
        size_t next = 0;
        for (size_t column = 0; column < m_width; ++column) {
            if (m_columns[column].cell)
                row[column] = m_columns[column].cell(line);
            else if (m_columns[column].reader && next < read.size())
                row[column] = read[next++];
        }
        return row;
    }

private:
    using Column = ReportColumn<Field, Line>;

    QList<db::Sql> readersIn(size_t begin, size_t end) const {
        QList<db::Sql> readers;
        for (size_t column = begin; column < end; ++column) {
            if (m_columns[column].reader)
                readers << m_columns[column].reader;
        }
        return readers;
    }

    std::vector<Column> m_columns;
    size_t m_width = 0; // of a row
};
