#include "app/file_checks.h"

#include "common/messages.h"
#include "core/connection.h"
#include "core/session.h"
#include "platform/db/errors.h"
#include "platform/system/clock.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <sqlite3.h>

#include <optional>

namespace {

// In the file, so that one check a day serves every PC; a file without it is checked, as older versions left it.
constexpr char foundSoundOn[] = "DB점검일";

enum class Verdict { Sound, Damaged, Unknown };

bool isDamage(const Error& error) {
    return error.number() == db::errors::damaged || error.number() == db::errors::wrongPassword;
}

Verdict quickCheck(const QString& file, const QString& password) {
    try {
        db::Connection own(file, password, db::Access::ReadOnly);
        const db::Recordset findings = own.query("PRAGMA quick_check(1)");
        return findings.size() == 1 && findings[0][0].text() == "ok" ? Verdict::Sound : Verdict::Damaged;
    } catch (const Error& error) {
        return isDamage(error) ? Verdict::Damaged : Verdict::Unknown; // a busy or missing file is checked another time
    }
}

void tellDamage() {
    MsgWarn(db::engineError(SQLITE_CORRUPT, {}).description() + "\r\n" + g_sDBFile +
            "\r\n\r\n관리자 화면의 [보조관리 > 데이터 가져오기]에서 마지막 백업 파일을 골라 복구하세요."
            "\r\n백업은 홈 폴더의 '백업' 폴더와, 서버백업을 했다면 그때 고른 폴더에 있습니다."
            "\r\n프로그램이 시작되지 않으면 터미널에서 자료보관.EXE UNZIP 으로 복구합니다.");
}

QString todayText() {
    return sys::today().toString(Qt::ISODate);
}

// Rolled back, so nothing changes; it needs the journal beside the file as any write does.
std::optional<Error> firstWriteFailure() {
    try {
        const db::Transaction probe;
        const qint64 version = db::value("PRAGMA user_version").integer64();
        db::exec("PRAGMA user_version = " + db::literal(version));
        return std::nullopt;
    } catch (const Error& error) {
        return error;
    }
}

const db::Fields& markKey() {
    static const db::Fields key{{"code", foundSoundOn}, {"ocode", headOfficeCode}};
    return key;
}

// A file that takes no writes has been told so already; without the mark the next start checks again.
void markSound() {
    try {
        db::Transaction transaction;
        db::upsert("options", markKey(), {{"detail", todayText()}});
        transaction.commit();
    } catch (const Error&) {
    }
}

// In the main thread. A result for a file that is no longer open is of no use.
void tell(const QString& file, Verdict verdict) {
    if (file != g_sDBFile || !g_oConn.isOpen())
        return;
    if (verdict == Verdict::Sound)
        markSound();
    else if (verdict == Verdict::Damaged)
        tellDamage();
}

void checkInBackground() {
    QThreadPool::globalInstance()->start([file = g_sDBFile, password = g_sDBPassword] {
        const Verdict verdict = quickCheck(file, password);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [=] { tell(file, verdict); }, Qt::QueuedConnection);
    });
}

} // namespace

void checkFileAtStart() {
    if (const std::optional<Error> failure = firstWriteFailure()) {
        if (isDamage(*failure))
            return tellDamage();
        MsgWarn(failure->description() + "\r\n" + g_sDBFile);
    }
    try {
        // What reading the mark meets on its way is the damage that a skipped check may still notice.
        if (db::value("SELECT detail FROM options WHERE " + db::matching(markKey())).text() == todayText())
            return;
    } catch (const Error& error) {
        if (isDamage(error))
            return tellDamage();
    }
    checkInBackground();
}

void waitForFileCheck() {
    QThreadPool::globalInstance()->waitForDone();
}
