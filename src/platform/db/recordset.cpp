#include "platform/db/recordset.h"

#include "platform/db/errors.h"

#include <QByteArrayList>
#include <QRegularExpression>

#include <sqlite3.h>

#include <deque>
#include <string>

namespace db {

static Error noSuchField(const QString& field) {
    return Error(errors::noSuchField, "조회 결과에 없는 항목입니다: " + field);
}

// Sixteen bytes a cell, with all texts end to end in one buffer: a long report makes few allocations.
struct ResultTable {
    struct Cell {
        Value::Type type = Value::Type::Null;
        int textSize = 0;
        union {
            qint64 integer = 0;
            double real;
            size_t textStart;
        };
    };

    QByteArrayList names;
    int rowCount = 0;
    std::deque<Cell> cells;
    std::string texts;

    int find(const char* name) const {
        for (int column = 0; column < names.size(); ++column) {
            if (qstricmp(names[column].constData(), name) == 0)
                return column;
        }
        return -1;
    }

    void append(sqlite3_stmt* statement, int column) {
        Cell& cell = cells.emplace_back();
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
            cell.type = Value::Type::Integer;
            cell.integer = sqlite3_column_int64(statement, column);
            break;
        case SQLITE_FLOAT:
            cell.type = Value::Type::Real;
            cell.real = sqlite3_column_double(statement, column);
            break;
        default:
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            cell.type = Value::Type::Text;
            cell.textStart = texts.size();
            cell.textSize = sqlite3_column_bytes(statement, column);
            texts.append(text, cell.textSize);
        }
    }

    const Cell& cellAt(int row, int column) const {
        if (column < 0 || column >= names.size())
            throw noSuchField(QString::number(column));
        return cells[row * names.size() + column];
    }

    Value at(int row, int column) const {
        const Cell& cell = cellAt(row, column);
        switch (cell.type) {
        case Value::Type::Integer:
            return cell.integer;
        case Value::Type::Real:
            return cell.real;
        case Value::Type::Text:
            return QString::fromUtf8(texts.data() + cell.textStart, cell.textSize);
        default:
            return {};
        }
    }
};

namespace {

// Behind a subquery the engine calls a column "p.code"; callers ask for "code" either way.
QByteArray withoutTableName(const QByteArray& name) {
    if (!name.contains('.'))
        return name;
    static const QRegularExpression qualified(R"(^[A-Za-z_]\w*\.(\w+)$)");
    const QRegularExpressionMatch match = qualified.match(QString::fromUtf8(name));
    return match.hasMatch() ? match.captured(1).toUtf8() : name;
}

} // namespace

Value Row::operator[](int column) const {
    return m_table->at(m_index, column);
}

Value Row::operator[](const char* name) const {
    const int column = m_table->find(name);
    if (column < 0)
        throw noSuchField(name);
    return m_table->at(m_index, column);
}

Value Row::operator[](const QString& name) const {
    return (*this)[name.toUtf8().constData()];
}

int Row::columnIndex(const QString& name) const {
    return m_table->find(name.toUtf8().constData());
}

QByteArrayView Row::bytes(int column) const {
    const ResultTable::Cell& cell = m_table->cellAt(m_index, column);
    if (cell.type == Value::Type::Text)
        return {m_table->texts.data() + cell.textStart, cell.textSize};
    return {reinterpret_cast<const char*>(&cell.integer),
            cell.type == Value::Type::Null ? 0 : qsizetype(sizeof(qint64))};
}

Recordset::Recordset() : m_table(std::make_shared<ResultTable>()) {}

int Recordset::size() const {
    return m_table->rowCount;
}

Row Recordset::operator[](int index) const {
    if (index < 0 || index >= size())
        throw Error(errors::noSuchRow, "조회된 자료가 없습니다.");
    return {m_table, index};
}

std::optional<Row> Recordset::first() const {
    return isEmpty() ? std::nullopt : std::optional((*this)[0]);
}

int Recordset::columnCount() const {
    return static_cast<int>(m_table->names.size());
}

QStringList Recordset::columnNames() const {
    QStringList names;
    for (const QByteArray& name : m_table->names)
        names << QString::fromUtf8(name);
    return names;
}

int Recordset::columnIndex(const QString& name) const {
    return m_table->find(name.toUtf8().constData());
}

void Recordset::fetch(sqlite3_stmt* statement, int& status, Recordset& into) {
    // The first step may compile the statement anew, so its columns are asked for afterwards.
    status = sqlite3_step(statement);
    QByteArrayList names;
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column)
        names << withoutTableName(sqlite3_column_name(statement, column));

    // Rows are appended in place; a copy of the recordset taken before keeps what it had.
    std::shared_ptr<ResultTable> table;
    if (into.m_table.use_count() == 1)
        table = std::const_pointer_cast<ResultTable>(into.m_table);
    else
        table = std::make_shared<ResultTable>(*into.m_table);
    if (table->names.isEmpty() && table->rowCount == 0)
        table->names = names;
    else if (table->names != names)
        throw Error(errors::badStatement, "the rows to append have other columns");
    into.m_table = table;

    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        for (int column = 0; column < columns; ++column)
            table->append(statement, column);
        ++table->rowCount;
    }
}

} // namespace db
