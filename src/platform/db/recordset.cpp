/*
 * Steps an SQLite statement to its end and packs the rows into one table: a run of cells, row
 * after row, and one buffer for the texts. Recordset and Row share that table through a shared
 * pointer; the recordset checks the row and the table the column before a cell is reached. Before
 * changing a table in place, fetch and append call ownTable, which copies it if another holder
 * shares it.
 */
#include "platform/db/recordset.h"

#include "platform/db/errors.h"

#include <QByteArrayList>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace db {

static Error noSuchField(const QString& field) {
    return Error(errors::noSuchField, "조회 결과에 없는 항목입니다: " + field);
}

static Error noSuchRow() {
    return Error(errors::noSuchRow, "조회된 자료가 없습니다.");
}

// Sixteen bytes a cell, with all texts end to end in one buffer: a long report makes few allocations.
struct ResultTable {
    // `type` tells which union member holds the value. A text is kept as an offset into `texts`,
    // not as a pointer, since that buffer moves when it grows.
    struct Cell {
        Value::Type type = Value::Type::Null;
        int textSize = 0;
        union {
            qint64 integer = 0;
            double real;
            size_t textStart;
        };
    };

    // Cells in blocks of 64 KB: a scan down a column reads memory in order, which the processor fetches ahead, and a
    // growing table never moves what it has.
    class Cells {
    public:
        // The first block grows as a vector does, so a result of few rows takes little memory;
        // later blocks reserve their full size at once.
        Cell& emplace_back() {
            if (m_blocks.empty() || m_blocks.back().size() == blockSize) {
                m_blocks.emplace_back();
                if (m_blocks.size() > 1)
                    m_blocks.back().reserve(blockSize);
            }
            return m_blocks.back().emplace_back();
        }
        // Works because all blocks but the last are full: cell 5000 is in block 5000 >> 12 = 1, at
        // place 5000 & 4095 = 904.
        const Cell& operator[](size_t index) const { return m_blocks[index >> blockBits][index & (blockSize - 1)]; }
        size_t size() const {
            return m_blocks.empty() ? 0 : (m_blocks.size() - 1) * blockSize + m_blocks.back().size();
        }

        // Another table's cells after these, their texts `textsBefore` further on; a block at a time.
        void append(const Cells& other, size_t textsBefore) {
            for (const std::vector<Cell>& block : other.m_blocks) {
                for (auto from = block.begin(); from != block.end();) {
                    if (m_blocks.empty() || m_blocks.back().size() == blockSize)
                        m_blocks.emplace_back();
                    std::vector<Cell>& last = m_blocks.back();
                    last.reserve(blockSize);
                    // Fills the last block before opening another, as indexing needs: with 4000
                    // cells in it and 300 to come, 96 go in here and 204 into a new block on the
                    // next pass.
                    const auto to = from + std::min(blockSize - last.size(), size_t(block.end() - from));
                    const size_t start = last.size();
                    last.insert(last.end(), from, to);
                    // Other cells keep a number in the same bytes as textStart, so shifting them
                    // too would change their values.
                    for (size_t place = start; place < last.size(); ++place) {
                        if (last[place].type == Value::Type::Text)
                            last[place].textStart += textsBefore;
                    }
                    from = to;
                }
            }
        }

    private:
        static constexpr size_t blockBits = 12;
        static constexpr size_t blockSize = size_t(1) << blockBits;
        std::vector<std::vector<Cell>> m_blocks;
    };

    QByteArrayList names;
    int rowCount = 0;
    Cells cells;
    std::string texts;

    // Ignores ASCII letter case, and the first match wins: where "a.code" and "b.code" both became
    // "code", the second is reached by position alone.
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
            // Texts and blobs both come here. The size is asked for after the text, since fetching
            // the text may convert the value and so change its length.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            cell.type = Value::Type::Text;
            cell.textStart = texts.size();
            cell.textSize = sqlite3_column_bytes(statement, column);
            texts.append(text, cell.textSize);
        }
    }

    // Another table's rows after these.
    void append(const ResultTable& other) {
        // Needs the old length of `texts`, so it runs before the buffers are joined: with 10 bytes
        // here, a text at 3 in the other table is found at 13.
        cells.append(other.cells, texts.size());
        texts += other.texts;
        rowCount += other.rowCount;
    }

    QByteArrayView bytes(int row, int column) const {
        const Cell& cell = cellAt(row, column);
        if (cell.type == Value::Type::Text)
            return {texts.data() + cell.textStart, cell.textSize};
        // A number of either kind gives its eight raw bytes, so integer 1 and real 1.0 differ.
        // Null gives an empty view, as an empty text does.
        return {reinterpret_cast<const char*>(&cell.integer),
                cell.type == Value::Type::Null ? 0 : qsizetype(sizeof(qint64))};
    }

    // Leaves the row to the caller. With 3 columns, row 2, column 1 is cell 2 * 3 + 1 = 7; an
    // unchecked column 3 would read into the next row.
    const Cell& cellAt(int row, int column) const {
        if (column < 0 || column >= names.size())
            throw noSuchField(QString::number(column));
        return cells[size_t(row) * size_t(names.size()) + size_t(column)];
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
    // Anchored at both ends so that expressions keep their names: "p.code" becomes "code", while
    // "p.price*2" and "sum(p.total)" stay.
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
    return m_table->bytes(m_index, column);
}

Recordset::Recordset() : m_table(std::make_shared<ResultTable>()) {}

int Recordset::size() const {
    return m_table->rowCount;
}

int Recordset::existingRow(int index) const {
    if (index < 0 || index >= size())
        throw noSuchRow();
    return index;
}

// The row number is checked once, here; it stays good in the Row, since a table that a Row shares
// is copied before rows are added.
Row Recordset::operator[](int index) const {
    return {m_table, existingRow(index)};
}

Value Recordset::value(int row, int column) const {
    return m_table->at(existingRow(row), column);
}

QByteArrayView Recordset::bytes(int row, int column) const {
    return m_table->bytes(existingRow(row), column);
}

bool Recordset::isText(int row, int column) const {
    return m_table->cellAt(existingRow(row), column).type == Value::Type::Text;
}

std::optional<double> Recordset::number(int row, int column) const {
    const ResultTable::Cell& cell = m_table->cellAt(existingRow(row), column);
    switch (cell.type) {
    case Value::Type::Integer:
        return double(cell.integer);
    case Value::Type::Real:
        return cell.real;
    default:
        return std::nullopt;
    }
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

// A copy of the recordset taken before keeps what it had.
static std::shared_ptr<ResultTable> ownTable(std::shared_ptr<const ResultTable>& table) {
    // A Row still held counts as a holder too, so an append made meanwhile copies the whole table.
    // Casting const away is allowed because the tables are created non-const.
    if (table.use_count() != 1)
        table = std::make_shared<ResultTable>(*table);
    return std::const_pointer_cast<ResultTable>(table);
}

void Recordset::append(const Recordset& other) {
    if (isEmpty() && columnCount() == 0) {
        m_table = other.m_table;
        return;
    }
    if (m_table->names != other.m_table->names)
        throw Error(errors::badStatement, "the rows to append have other columns");
    ownTable(m_table)->append(*other.m_table);
}

// An error ends the loop just as the last row does, with the rows read so far already in `into`;
// `status` alone tells the two apart.
void Recordset::fetch(sqlite3_stmt* statement, int& status, Recordset& into) {
    // The first step may compile the statement anew, so its columns are asked for afterwards.
    status = sqlite3_step(statement);
    QByteArrayList names;
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column)
        names << withoutTableName(sqlite3_column_name(statement, column));

    // Rows are appended in place.
    const std::shared_ptr<ResultTable> table = ownTable(into.m_table);
    // The names are set even when the first step gave no row, so an empty result knows its
    // columns.
    if (table->names.isEmpty() && table->rowCount == 0)
        table->names = names;
    else if (table->names != names)
        throw Error(errors::badStatement, "the rows to append have other columns");

    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        for (int column = 0; column < columns; ++column)
            table->append(statement, column);
        ++table->rowCount;
    }
}

} // namespace db
