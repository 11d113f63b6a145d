/*
 * Forwards the shop database calls to the one connection, g_oConn, so that they all join whatever
 * transaction is open on it.
 */
#include "platform/db/db.h"

db::Connection g_oConn;

namespace db {

Recordset query(const Sql& sql) {
    return g_oConn.query(sql);
}

std::optional<Row> row(const Sql& sql) {
    return query(sql).first();
}

Value value(const Sql& sql) {
    return g_oConn.value(sql);
}

int exec(const Sql& sql) {
    return g_oConn.exec(sql);
}

void insert(const Sql& table, const Fields& fields) {
    exec(insertSql(table, fields));
}

int update(const Sql& table, const Fields& fields, const Sql& condition) {
    return exec(updateSql(table, fields, condition));
}

void upsert(const Sql& table, const Fields& key, const Fields& fields) {
    // Taken before the update, so that no other writer can add the key between an update that
    // changes 0 rows and the insert.
    Transaction transaction;
    if (update(table, fields, matching(key)) == 0)
        insert(table, key + fields);
    transaction.commit();
}

bool inTransaction() {
    return g_oConn.inTransaction();
}

} // namespace db
