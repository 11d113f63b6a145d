#include "app/file_checks.h"

#include "common/messages.h"
#include "core/connection.h"
#include "platform/db/errors.h"
#include "platform/settings/store.h"
#include "platform/system/clock.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <sqlite3.h>

namespace {

constexpr char checkedSection[] = "Config";
constexpr char checkedKey[] = "DBCheckedOn"; // the day the file was last found sound on this PC

enum class Verdict { Sound, Damaged, Unknown };

Verdict quickCheck(const QString& file, const QString& password) {
    try {
        db::Connection own(file, password, db::Access::ReadOnly);
        const db::Recordset findings = own.query("PRAGMA quick_check(1)");
        return findings.size() == 1 && findings[0][0].text() == "ok" ? Verdict::Sound : Verdict::Damaged;
    } catch (const Error& error) {
        const bool damaged = error.number() == db::errors::damaged || error.number() == db::errors::wrongPassword;
        return damaged ? Verdict::Damaged : Verdict::Unknown; // a busy or missing file is checked another time
    }
}

QString damageText() {
    return db::engineError(SQLITE_CORRUPT, {}).description() + "\r\n" + g_sDBFile +
           "\r\n\r\n관리자 화면의 [보조관리 > 데이터 가져오기]에서 마지막 백업 파일을 골라 복구하세요."
           "\r\n백업은 홈 폴더의 '백업' 폴더와, 서버백업을 했다면 그때 고른 폴더에 있습니다."
           "\r\n프로그램이 시작되지 않으면 터미널에서 자료보관.EXE UNZIP 으로 복구합니다.";
}

// In the main thread. A result for a file that is no longer open is of no use.
void tell(const QString& file, Verdict verdict) {
    if (file != g_sDBFile || !g_oConn.isOpen())
        return;
    if (verdict == Verdict::Sound)
        trap("checkFileInBackground",
             [] { settings::own().write(checkedSection, checkedKey, sys::today().toString(Qt::ISODate)); });
    else if (verdict == Verdict::Damaged)
        MsgWarn(damageText());
}

} // namespace

bool sayWhenReadOnly() {
    try {
        // Rolled back, so nothing changes; it needs the journal as any write does.
        const db::Transaction probe;
        const qint64 version = db::value("PRAGMA user_version").integer64();
        db::exec("PRAGMA user_version = " + db::literal(version));
        return true;
    } catch (const Error& error) {
        if (error.number() != db::errors::readOnly)
            return true; // such as a till that holds the lock: not for the start to tell
        MsgWarn(error.description() + "\r\n" + g_sDBFile);
        return false;
    }
}

void checkFileInBackground() {
    if (settings::own().read(checkedSection, checkedKey) == sys::today().toString(Qt::ISODate))
        return;
    QThreadPool::globalInstance()->start([file = g_sDBFile, password = g_sDBPassword] {
        const Verdict verdict = quickCheck(file, password);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [=] { tell(file, verdict); }, Qt::QueuedConnection);
    });
}

void waitForFileCheck() {
    QThreadPool::globalInstance()->waitForDone();
}
