// The rows of a query, fetched whole. Recordsets and rows are cheap to copy and keep their data alive.
//
//     for (const db::Row& row : db::query("SELECT code, sprice FROM product"))
//         prices[row["code"].text()] = row["sprice"].number();
#pragma once

#include "platform/db/value.h"

#include <QByteArrayView>
#include <QStringList>

#include <memory>
#include <optional>

struct sqlite3_stmt;

namespace db {

struct ResultTable;

class Row {
public:
    // By position from 0, or by name in any letter case. Throws when there is no such field.
    Value operator[](int column) const;
    Value operator[](const char* name) const;
    Value operator[](const QString& name) const;

    int columnIndex(const QString& name) const; // -1 when there is none

    // The field as it was fetched, for telling values apart without the cost of making them. Valid while the row is.
    QByteArrayView bytes(int column) const;

private:
    friend class Recordset;
    Row(std::shared_ptr<const ResultTable> table, int index) : m_table(std::move(table)), m_index(index) {}

    std::shared_ptr<const ResultTable> m_table;
    int m_index;
};

class Recordset {
public:
    class Iterator {
    public:
        using difference_type = int;
        using value_type = Row;

        Iterator() = default;
        Iterator(const Recordset* rows, int index) : m_rows(rows), m_index(index) {}
        Row operator*() const { return (*m_rows)[m_index]; }
        Iterator& operator++() { return *this = {m_rows, m_index + 1}; }
        Iterator operator++(int) { return {m_rows, m_index++}; }
        bool operator==(const Iterator&) const = default;

    private:
        const Recordset* m_rows = nullptr;
        int m_index = 0;
    };

    Recordset();

    int size() const;
    bool isEmpty() const { return size() == 0; }
    Row operator[](int index) const; // throws when there is no such row
    // A field of a record as its Row gives it, without making the Row: for passes over many records.
    Value value(int row, int column) const;
    QByteArrayView bytes(int row, int column) const;
    bool isText(int row, int column) const;
    // A field that holds a number, as value() would give it, without making the Value: for long passes over
    // figures. Nothing where the field holds a text or Null.
    std::optional<double> number(int row, int column) const;
    std::optional<Row> first() const;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    // Appends the rows of another recordset, which must have the same columns, or these none.
    void append(const Recordset& other);

    int columnCount() const;
    QStringList columnNames() const;
    int columnIndex(const QString& name) const; // -1 when there is none

private:
    friend class Connection;
    int existingRow(int index) const; // throws when there is no such row
    // Steps the statement until it gives no more rows, and leaves the engine's last answer in `status`. The rows go
    // after those of `into`, which must have the same columns or none.
    static void fetch(sqlite3_stmt* statement, int& status, Recordset& into);

    std::shared_ptr<const ResultTable> m_table;
};

} // namespace db
