/*
 * Checks that a document still exists before lines are written under it, and turns a failed write
 * into a message and a false result.
 */
#include "documents/write_failure.h"

#include "common/messages.h"
#include "common/phrases.h"
#include "core/codes.h"
#include "core/connection.h"

void requireDocument(const db::Sql& table, const QString& code) {
    if (!ExistsWhere(table, "code", code))
        throw GoneMeanwhile(phrase::deletedMeanwhile);
}

bool tryWriting(const QString& text, const std::function<void()>& write, const std::function<void()>& gone) {
    try {
        failingWith(text, write);
        return true;
    } catch (const WriteFailure& failure) {
        // Comes before the messages, so that inside a transaction the failure travels on before
        // anything is shown.
        rethrowInTransaction();
        if (failure.cause())
            showExecFailure(*failure.cause());
        MsgWarn(failure.description());
        if (gone && dynamic_cast<const GoneMeanwhile*>(&failure))
            gone();
        return false;
    }
}
