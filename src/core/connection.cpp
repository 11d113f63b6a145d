/*
 * Wraps database calls so that a failure becomes a message and an empty result. Inside a
 * transaction the functions for the shared connection rethrow before showing anything, so the
 * whole work fails together and the message is left to a handler outside it. OpenDB() comes before
 * the other calls on that connection, and also attaches the log of slow statements.
 */
#include "core/connection.h"

#include "common/messages.h"
#include "core/sql_log.h"
#include "platform/db/errors.h"
#include "platform/settings/store.h"

#include <QRegularExpression>

namespace {

void showOpenFailure(const Error& error) {
    MsgWarn(QString("DB 연결 실패\r\n%1 : %2").arg(error.number()).arg(error.description()), "오류");
}

void showWithStatement(const Error& error, const db::Sql& sql) {
    const QString statement = '\r' + sql.displayText();
    switch (error.number()) {
    case db::errors::notOpen:
        MsgInfo("Data Base MDB가 선언되지 않았습니다." + statement, "MDB 오류");
        break;
    case db::errors::noSuchFunction:
        MsgInfo("Jet Data Base Engine의 식을 확인하세요." + statement, "Query");
        break;
    case db::errors::locked:
        MsgInfo(error.description() + statement, "MDB 오류");
        break;
    default:
        MsgInfo(error.description() + statement, "ERROR");
    }
}

// A value read from a password or card column is as secret as one written to it.
QString loggedResult(const db::Timing& timing) {
    static const QRegularExpression secretColumn(R"(\b(passwd|cardno|card_num)\b)",
                                                 QRegularExpression::CaseInsensitiveOption);
    const bool secret = timing.call == db::Timing::Call::Value && timing.sql.text().contains(secretColumn);
    return secret ? "****" : timing.result.text();
}

// The limit itself counts as slow, so with a limit of 0 every statement is logged.
void logIfSlow(const db::Timing& timing) {
    if (timing.seconds >= g_fSQLSlowTime)
        WriteSQLLog(timing.sql, loggedResult(timing), timing.seconds);
}

// SQLite has no TRUNCATE statement: "TRUNCATE cart" runs as "DELETE FROM cart". Only a statement
// that begins with the keyword in capitals is rewritten.
db::Sql withoutTruncate(const db::Sql& sql) {
    const QString keyword = "TRUNCATE ";
    const QString text = sql.text();
    return text.startsWith(keyword) ? "DELETE FROM " + db::Sql::raw(text.mid(keyword.size())) : sql;
}

} // namespace

QString configuredDatabasePassword() {
    return settings::own().read("Config", "DBPassword", "qv4219");
}

bool OpenDB(const QString& file, const QString& password) {
    try {
        // The old connection is closed first, so after a failure the previous database is not open
        // any more either.
        g_oConn.close();
        g_oConn = db::Connection(file, password, db::Access::InUse);
        PrepareSQLLog();
        // The hook belongs to the connection just assigned, so it has to be set again after each
        // opening.
        g_oConn.afterEachStatement(logIfSlow);
        return true;
    } catch (const Error& error) {
        showOpenFailure(error);
        return false;
    }
}

std::optional<db::Recordset> OpenRecordset(const db::Sql& sql) {
    try {
        return db::query(sql);
    } catch (const Error& error) {
        rethrowInTransaction();
        showQueryFailure(error, sql);
        return std::nullopt;
    }
}

// For callers to whom a failed read and an empty result are the same; OpenRecordset() tells them
// apart.
db::Recordset rowsOrNone(const db::Sql& sql) {
    return OpenRecordset(sql).value_or(db::Recordset());
}

// 0 is a success that changed no row; only nullopt means failure.
std::optional<int> ExecSQL(const db::Sql& sql) {
    try {
        return db::exec(withoutTruncate(sql));
    } catch (const Error& error) {
        rethrowInTransaction();
        showExecFailure(error);
        return std::nullopt;
    }
}

bool execTogether(const std::function<void()>& work) {
    // The transaction lives inside the lambda and has ended by the time execInParts() catches. Its
    // rethrow therefore depends only on a transaction that the caller had opened.
    return execInParts([&] {
        db::Transaction transaction;
        work();
        transaction.commit();
    });
}

// Opens no transaction itself: without one around it, what `work` stored before a failure stays
// stored.
bool execInParts(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const Error& error) {
        rethrowInTransaction();
        showExecFailure(error);
        return false;
    }
}

// Null and a missing row both become an empty text. A failure is not caught here.
db::Value GetValue(const db::Sql& sql) {
    const db::Value value = db::value(sql);
    return value.isNull() ? db::Value("") : value;
}

// SQLite keeps this number per connection, so ask before another insert runs on it.
qint64 GetLastIdentity() {
    return db::value("SELECT last_insert_rowid()").integer64();
}

bool OpenZipDB(db::Connection& connection, const QString& file, const QString& password) {
    try {
        connection.close();
        connection = db::Connection(file, password, db::Access::ReadOnly);
        return true;
    } catch (const Error& error) {
        showOpenFailure(error);
        return false;
    }
}

// Unlike OpenRecordset(), this shows the failure and returns even while a transaction is open.
std::optional<db::Recordset> OpenZipRecordset(db::Connection& connection, const db::Sql& sql) {
    try {
        return connection.query(sql);
    } catch (const Error& error) {
        showWithStatement(error, sql);
        return std::nullopt;
    }
}

// The bare throw passes on the exception being handled, so this may be called only from within a
// catch block; elsewhere it would end the program.
void rethrowInTransaction() {
    if (db::inTransaction())
        throw;
}

void showQueryFailure(const Error& error, const db::Sql& sql) {
    if (error.number() == db::errors::badStatement)
        MsgInfo(
            "입력된 DB 데이터 중 특수문자 또는 지원하지 않는 언어(일본어, 기타 외국어 등)가 존재하거나, 기타 실행오류 입니다. ",
            "Error");
    else
        showWithStatement(error, sql);
}

void showExecFailure(const Error& error) {
    if (error.number() == db::errors::readOnly)
        MsgPlain(error.description());
    else
        MsgPlain(QString("Error %1: %2").arg(error.number()).arg(error.description()));
}
