/*
 * Has unreadable settings files set aside and, if there were any, tells the user in one message
 * where each was kept and how to get it back.
 */
#include "core/startup/settings_check.h"

#include "common/messages.h"
#include "platform/settings/store.h"

bool settingsAreReadable() {
    const QList<settings::UnreadableSettings> unreadable = settings::setAsideUnreadable();
    if (unreadable.isEmpty())
        return true;
    QStringList lines{
        "설정 파일을 읽을 수 없어 프로그램을 끝냅니다. 다른 설정이나 다른 매장의 자료로 시작하지 않습니다."};
    for (const auto& [file, keptAs] : unreadable) {
        // An empty keptAs means that the file could not be moved.
        lines << ""
              << "읽을 수 없는 파일: " + file
              << (keptAs.isEmpty() ? QString("옮기지 못해 그 자리에 두었습니다.") : "옮겨 둔 곳: " + keptAs);
    }
    lines << ""
          << "파일을 고쳐 원래 이름과 자리로 되돌리면 그 설정으로 시작합니다."
          << "처음 설정으로 시작하려면 옮겨 둔 파일을 지우거나 다른 폴더로 옮기세요.";
    MsgWarn(lines.join("\r\n"));
    return false;
}
