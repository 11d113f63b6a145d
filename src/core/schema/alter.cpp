/*
 * Probes and changes the structure of a database, leaving alone what is already as wanted.
 * AddColumnIfMissing relies on DBChkExistence, and EnsureForeignKey looks for the key, asks the
 * user about rows without a parent, then deletes them and rebuilds the table in one transaction.
 * Outside a transaction a failure is shown and becomes false; inside one it is thrown on.
 */
#include "core/schema/alter.h"

#include "common/messages.h"
#include "core/codes.h"
#include "core/connection.h"
#include "platform/db/errors.h"

namespace {

bool hasForeignKey(const db::Sql& table, const db::Sql& column) {
    for (const db::Row& key : db::query("PRAGMA foreign_key_list(" + table + ")")) {
        // The spelling is compared exactly, so the column must be written as the table defines it.
        if (key["from"].text() == column.text())
            return true;
    }
    return false;
}

bool userAgreesToRepair() {
    // The second button is the default, so that a hasty Enter does not start deleting rows.
    if (MsgYesNo("프로그램 업그레이드 중 데이터에서 문제가 발견했습니다.\r\n"
                 "문제해결을 위해 자동 복구가 진행됩니다.\r\n"
                 "먼저, 프로그램 종료후 데이터 백업을 해 주세요.\r\n\r\n"
                 "백업을 하셨습니까? 자동 복구를 진행해도 되겠습니까?",
                 {}, ui::DefaultButton::Second))
        return true;
    MsgInfo("데이터백업 후 다시 시작해 주세요.");
    return false;
}

// The engine cannot add a constraint to a table, so the table is made anew with its rows and indexes.
void rebuildWithConstraint(const db::Sql& table, const db::Sql& constraint) {
    // Read before the drop, which removes these definitions as well. The table sorts first, as
    // `type <> 'table'` is 0 for it; indexes that SQLite makes by itself have no SQL and come back
    // with the table.
    const db::Recordset definitions =
        db::query({"SELECT sql FROM sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL ORDER BY type <> 'table'",
                   table.text()});
    QString create = definitions[0][0].text();
    // The last parenthesis closes the column list: "CREATE TABLE t (a, b)" becomes "CREATE TABLE t
    // (a, b, CONSTRAINT …)". Constraints from an earlier rebuild are part of the text and so are
    // kept.
    create.insert(create.lastIndexOf(')'), ", " + constraint.text());

    db::exec("CREATE TEMP TABLE rebuilt_rows AS SELECT * FROM " + table);
    db::exec("DROP TABLE " + table);
    db::exec(db::Sql::raw(create));
    // SELECT * fits because the new table has the same columns in the same order.
    db::exec("INSERT INTO " + table + " SELECT * FROM rebuilt_rows");
    db::exec("DROP TABLE rebuilt_rows");
    for (int i = 1; i < definitions.size(); ++i)
        db::exec(db::Sql::raw(definitions[i][0].text()));
}

} // namespace

bool DBChkExistence(const db::Sql& table, const db::Sql& column) {
    try {
        // LIMIT 0 reads no row; a missing name already fails when the engine prepares the
        // statement.
        db::query("SELECT " + (column.isEmpty() ? "1" : column) + " FROM " + table + " LIMIT 0");
        return true;
    } catch (const Error& error) {
        if (error.number() == db::errors::noSuchTable || error.number() == db::errors::noSuchColumn)
            return false;
        throw;
    }
}

bool AddColumnIfMissing(const db::Sql& table, const db::Sql& definition) {
    // The definition must begin with the column's name, which is what stands before the first
    // space.
    const db::Sql column = db::Sql::raw(definition.text().section(' ', 0, 0));
    try {
        if (DBChkExistence(table, column))
            return true;
    } catch (const Error& error) {
        rethrowInTransaction();
        reportError(error, "DBChkExistence of Module modDBUpdate_ADO");
        return false;
    }
    return ExecSQL("ALTER TABLE " + table + " ADD COLUMN " + definition).has_value();
}

bool EnsureForeignKey(const db::Sql& constraint, const db::Sql& parent, const db::Sql& table, const db::Sql& column) {
    // A NULL in the column is not counted as orphaned, since NOT IN gives NULL for it, and a
    // foreign key allows it too.
    const db::Sql orphaned = column + " NOT IN (SELECT code FROM " + parent + ")";
    try {
        if (hasForeignKey(table, column))
            return true;
        if (GetCount(table, orphaned) > 0 && !userAgreesToRepair())
            return false;
    } catch (const Error& error) {
        rethrowInTransaction();
        MsgPlain(QString("오류번호 : %1\r\n오류내용 : %2").arg(error.number()).arg(error.description()));
        return false;
    }
    return execTogether([&] {
        // These rows must go first, or copying them into the table with the new constraint would
        // fail.
        db::exec("DELETE FROM " + table + " WHERE " + orphaned);
        rebuildWithConstraint(table, "CONSTRAINT " + constraint + " FOREIGN KEY (" + column + ") REFERENCES " + parent +
                                         " (code) ON DELETE CASCADE ON UPDATE CASCADE");
    });
}
