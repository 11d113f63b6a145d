/*
 * Keeps the log of statements that took too long. PrepareSQLLog() must run first: it sets the file
 * name and the threshold that WriteSQLLog() reads with each statement. Trouble with the file is
 * caught in both and reported, so it does not reach the code that ran the statement.
 */
#include "core/sql_log.h"

#include "common/codecs.h"
#include "common/file_trouble.h"
#include "platform/settings/store.h"
#include "platform/system/clock.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/number.h"

#include <QFile>

namespace {

// The day's file is cleared once, on the day's first start: the date of that start is remembered in the settings.
void startTheDay(const QString& today) {
    if (settings::own().read("Config", "SQLLogLast") == today)
        return;
    if (QFile old(g_sSQLSlowLogFile); old.exists() && !old.remove()) {
        tellFileTrouble(g_sSQLSlowLogFile, old.errorString());
        return; // tried again at the next start
    }
    // Reached when the old file is gone or never existed; remembering the date earlier would keep
    // last year's lines in the log.
    rememberSetting(settings::own(), "Config", "SQLLogLast", today);
}

} // namespace

void PrepareSQLLog() {
    const QDate date = sys::today();
    const QString folder = sys::programPath("log");
    // The name has no year, so 5 March gives SQLLog_0305_slow.dat every year.
    g_sSQLSlowLogFile = folder + "/SQLLog_" + date.toString("MMdd") + "_slow.dat";
    g_fSQLSlowTime = text::leadingNumber(settings::own().read("Config", "SQLSlowTime", "3"));
    try {
        sys::makeFolder(folder);
        startTheDay(date.toString(Qt::ISODate));
    } catch (const Error& error) {
        tellFileTrouble(g_sSQLSlowLogFile, error);
    }
}

void WriteSQLLog(const db::Sql& statement, const QString& result, double seconds) {
    // A statement that takes exactly the threshold is logged.
    if (seconds < g_fSQLSlowTime)
        return;
    // The texts are filled in by a single call, so a "%1" inside a statement stays as it is.
    const QString line =
        QString("%1\t%2\t%3;\t -> %4")
            .arg(sys::now().toString("yyMMddHHmmss"), text::numberText(seconds), statement.displayText(), result);
    try {
        sys::appendToFile(g_sSQLSlowLogFile, StrToHexCode(line).toLatin1() + "\r\n");
    } catch (const Error& error) {
        tellFileTrouble(g_sSQLSlowLogFile, error);
    }
}
