// Which member of a record struct holds which column, said once for reading and for writing:
//
//     const db::RecordMap<Office> columns{{"code", &Office::code}, {"tname", &Office::tradeName}};
//     db::insert("office", columns.fields(office));
#pragma once

#include "platform/db/db.h"

#include <functional>
#include <vector>

namespace db {

template <class Record>
class RecordMap {
public:
    struct Column {
        // The member is a QString, a double, or a whole number, flag or enum. Null reads as "" or 0.
        template <class Member>
        Column(const char* name, Member Record::*member)
            : name(name),
              get([member](const Record& record) { return Value(record.*member); }),
              set([member](Record& record, const Value& value) {
                  if constexpr (std::is_same_v<Member, QString>)
                      record.*member = value.text();
                  else if constexpr (std::is_floating_point_v<Member>)
                      record.*member = value.number();
                  else
                      record.*member = static_cast<Member>(value.integer());
              }) {}

        const char* name;
        std::function<Value(const Record&)> get;
        std::function<void(Record&, const Value&)> set;
    };

    RecordMap(std::initializer_list<Column> columns) : m_columns(columns) {}

    Record read(const Row& row) const {
        Record record;
        for (const Column& column : m_columns)
            column.set(record, row[column.name]);
        return record;
    }

    // The record in the query's first row, if it has one.
    std::optional<Record> load(const Sql& query) const {
        const std::optional<Row> found = row(query);
        return found ? std::optional(read(*found)) : std::nullopt;
    }

    Fields fields(const Record& record) const {
        Fields fields;
        for (const Column& column : m_columns)
            fields.append({column.name, column.get(record)});
        return fields;
    }

private:
    std::vector<Column> m_columns;
};

} // namespace db
