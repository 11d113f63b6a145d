#include "core/sql_log.h"

#include "common/codecs.h"
#include "platform/settings/store.h"
#include "platform/system/clock.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/number.h"

#include <QFile>

void PrepareSQLLog() {
    const QDate date = sys::today();
    const QString folder = sys::programPath("log");
    g_sSQLSlowLogFile = folder + "/SQLLog_" + date.toString("MMdd") + "_slow.dat";
    g_fSQLSlowTime = text::leadingNumber(settings::own().read("Config", "SQLSlowTime", "3"));

    sys::makeFolder(folder);
    const QString today = date.toString(Qt::ISODate);
    if (settings::own().read("Config", "SQLLogLast") == today)
        return;
    if (QFile old(g_sSQLSlowLogFile); old.exists() && !old.remove())
        throw Error::fileAccess(g_sSQLSlowLogFile, old.errorString());
    settings::own().write("Config", "SQLLogLast", today);
}

void WriteSQLLog(const db::Sql& statement, const QString& result, double seconds) {
    if (seconds < g_fSQLSlowTime)
        return;
    const QString line =
        QString("%1\t%2\t%3;\t -> %4")
            .arg(sys::now().toString("yyMMddHHmmss"), text::numberText(seconds), statement.displayText(), result);
    sys::appendToFile(g_sSQLSlowLogFile, StrToHexCode(line).toLatin1() + "\r\n");
}
