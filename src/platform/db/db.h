// The shop database as rules use it. Every call throws an Error when it fails, and none shows anything.
//
//     db::Transaction transaction;
//     db::insert("gproduct", {{"code", code}, {"name", name}});
//     db::exec({"UPDATE product SET gcode = ? WHERE gcode = ?", code, oldCode});
//     transaction.commit();
#pragma once

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/sql.h"
#include "platform/db/value.h"

#include <optional>

// The one connection to the shop database; OpenDB opens it.
extern db::Connection g_oConn;

namespace db {

Recordset query(const Sql& sql);
std::optional<Row> row(const Sql& sql); // the first row
Value value(const Sql& sql);            // the first field of the first row; Null without a row
int exec(const Sql& sql);               // the number of rows changed

void insert(const Sql& table, const Fields& fields);
int update(const Sql& table, const Fields& fields, const Sql& condition);
// Updates the row that has this key, or inserts one.
void upsert(const Sql& table, const Fields& key, const Fields& fields);

bool inTransaction();

} // namespace db
