#include "common/file_trouble.h"

#include "common/messages.h"
#include "platform/db/db.h"
#include "platform/settings/store.h"
#include "platform/system/seam.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace {

FileTroubles& fileTroubles() {
    static FileTroubles session;
    return sys::Override<FileTroubles>::valueOr(session);
}

// A box now would hold the tills for a transaction, stop a job half way or stand over a question being answered; a
// long job's hourglass and the standard box both set the override cursor.
bool somethingUnderWay() {
    return db::inTransaction() || QApplication::overrideCursor() != nullptr;
}

} // namespace

void FileTroubles::tell(const QString& path, const QString& reason, AfterTheTrouble after) {
    if (m_told.contains(path))
        return;
    m_told.insert(path);
    m_waiting.append({path, reason, after});
    if (m_waiting.size() > 1)
        return; // already on its way
    if (somethingUnderWay())
        QTimer::singleShot(0, qApp, tellWaiting);
    else
        tellWaiting();
}

void FileTroubles::tellWaiting() {
    QList<Trouble>& waiting = fileTroubles().m_waiting;
    while (!waiting.isEmpty()) {
        if (somethingUnderWay()) {
            QTimer::singleShot(200, qApp, tellWaiting);
            return;
        }
        // Taken off only once told, so that another file's trouble met meanwhile waits behind this one.
        const Trouble trouble = waiting.first();
        const QString what =
            trouble.reason.contains(trouble.path) ? trouble.reason : trouble.path + "\r\n" + trouble.reason;
        const QString goesOn =
            trouble.after == AfterTheTrouble::WorkGoesOnWithout ? "이 파일 없이 작업을 계속합니다. " : "";
        MsgWarn(what + "\r\n\r\n" + goesOn + "이 파일의 문제는 프로그램을 다시 시작할 때까지 다시 알리지 않습니다.",
                "파일 오류");
        waiting.removeFirst();
    }
}

void tellFileTrouble(const QString& path, const QString& reason, AfterTheTrouble after) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) { // a tool with no windows
        qWarning("%s: %s", qUtf8Printable(path), qUtf8Printable(reason));
        return;
    }
    if (QThread::currentThread() != qApp->thread()) {
        QMetaObject::invokeMethod(
            qApp, [=] { tellFileTrouble(path, reason, after); }, Qt::QueuedConnection);
        return;
    }
    fileTroubles().tell(path, reason, after);
}

void tellFileTrouble(const QString& path, const Error& error) {
    tellFileTrouble(path, error.description());
}

void rememberSetting(const settings::Store& store, const QString& section, const QString& key, const QString& value) {
    try {
        store.write(section, key, value);
    } catch (const Error& error) {
        tellFileTrouble(store.path(), error);
    }
}

void rememberSetting(const settings::Store& store, const QString& section, const QString& key, int value) {
    rememberSetting(store, section, key, QString::number(value));
}
