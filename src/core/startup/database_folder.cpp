/*
 * Finds the folder of the shop database and keeps g_sDBPath and the stored settings in step. A PC
 * with its own data takes the local folder; a client takes the stored one and, when that is
 * missing, maps the server's drive again and stores what came of it. The drive functions below
 * also serve callers that map a drive themselves.
 */
#include "core/startup/database_folder.h"

#include "common/messages.h"
#include "core/connection.h"
#include "platform/settings/store.h"
#include "platform/system/paths.h"
#include "platform/system/shares.h"

#include <QFileInfo>

namespace {

// Settings already stored are found by these exact texts, so a changed key would lose the value
// behind it.
constexpr char folderKey[] = "DB경로";
constexpr char linkSection[] = "환경설정";
constexpr char pathKey[] = "네트웍경로";
constexpr char driveKey[] = "네트웍드라이브";

constexpr char serverMissing[] = "서버 컴퓨터를 찾을 수 없습니다.\r\n"
                                 "다음 사항을 확인바랍니다.\r\n"
                                 "\r\n"
                                 "1. 서버컴퓨터가 켜져 있는지 확인하세요.\r\n"
                                 "\r\n"
                                 "2. 서버컴퓨터를 현 컴퓨터보다 늦게 켰는지 확인하세요.\r\n"
                                 "   서버컴퓨터는 항상 제일 먼저 켜야 하며,\r\n"
                                 "   완전히 부팅후 다른 컴퓨터를 켜야 합니다.\r\n"
                                 "\r\n"
                                 "3. 서버컴퓨터의 이름이 바뀌었는지 확인하세요.\r\n"
                                 "\r\n"
                                 "4. 서버컴퓨터를 다른 컴퓨터로 이전 했는지 확인하세요.\r\n"
                                 "\r\n"
                                 "5. 위 모든 사항이 아니라면 윈도우탐색기에서\r\n"
                                 "   서버컴퓨터에 접근이 가능한지 확인하세요.\r\n"
                                 "   서버컴퓨터를 찾을수 없거나 접근이 불가능하다면\r\n"
                                 "   네트워크 장애이므로 컴퓨터를 구매한 곳이나\r\n"
                                 "   네트워크 공사를 한 업체에 문의하셔서 장애를 복구하시면 됩니다.\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "※ 만약, 현 컴퓨터의 DB로 연결하고자 할 경우\r\n"
                                 "[상담도우미]프로그램 창에서 [레지스트리 삭제]버튼을 클릭하시면 됩니다.";

bool databaseFolderExists() {
    return QFileInfo(g_sDBPath).isDir();
}

QString firstFreeDrive() {
    char16_t letter = u'H';
    while (shares::isMapped(letter))
        ++letter;
    return QString(letter) + u':';
}

// Stores the local folder at each start, replacing whatever folder was stored while the PC was a
// client.
bool findLocalFolder() {
    trap("InitApp of Module modMain", [] { SetDBPath(localDatabaseFolder()); });
    if (databaseFolderExists())
        return true;
    MsgInfo("데이터베이스 파일을 찾을수 없습니다.\r\n" + g_sDBPath);
    return false;
}

bool findServerFolder() {
    QString folder = storedDatabaseFolder();
    if (folder.isEmpty())
        SetDBPath(folder = localDatabaseFolder());
    g_sDBPath = shares::localPath(folder);

    // Without both a path and a drive there is nothing to map, so the search ends here even if the
    // folder is missing.
    const auto [remotePath, storedDrive] = storedServerLink();
    if (databaseFolderExists() || remotePath.isEmpty() || storedDrive.isEmpty())
        return true; // opening the database will report a missing file

    // The folder's own letter wins: "K:\DBS" asks for K: even if the stored drive is H:. A folder
    // without a letter uses the stored drive.
    const bool isOnDrive = shares::startsWithDrive(folder);
    const QString wanted = isOnDrive ? folder.left(2) : storedDrive;
    // Frees the letter from a mapping that no longer works. The result does not matter, as the
    // letter may not have been mapped at all.
    CancelDrive(wanted);
    const QString drive = ConnectNetDrive(remotePath, wanted);
    if (drive.isEmpty()) {
        MsgInfo(serverMissing);
        return false;
    }
    // With H: stored, "H:\SHOP\DBS" is kept as it is. A folder on K: becomes "K:\DBS", and K: is
    // stored next, so a later start finds the two in agreement.
    SetDBPath(isOnDrive && drive == storedDrive ? folder : drive + "\\DBS");
    settings::own().write(linkSection, driveKey, drive);
    return true;
}

} // namespace

QString localDatabaseFolder() {
    return sys::programPath("DBS");
}

// The setting keeps the folder as given, because findServerFolder() looks for a drive letter in
// it; the translated path would have lost that.
void SetDBPath(const QString& folder) {
    g_sDBPath = shares::localPath(folder);
    settings::own().write("Config", folderKey, folder);
}

QString storedDatabaseFolder() {
    return settings::own().read("Config", folderKey, localDatabaseFolder());
}

ServerLink storedServerLink() {
    return {settings::own().read(linkSection, pathKey), settings::own().read(linkSection, driveKey)};
}

void storeServerLink(const ServerLink& server) {
    settings::own().write(linkSection, pathKey, server.path);
    settings::own().write(linkSection, driveKey, server.drive);
}

bool findDatabaseFolder() {
    return g_nCSType == 0 ? findLocalFolder() : findServerFolder();
}

// A longer text such as "H:\DBS" is cut to "H:". The second attempt is made just when a retry was
// asked for and the letter could be freed. Both a refusal and an exception end in a message and an
// empty result.
QString ConnectNetDrive(const QString& remotePath, QString drive, RetryDrive retry) {
    try {
        drive = drive.isEmpty() ? firstFreeDrive() : drive.left(2);
        if (AddNetConnection(drive, remotePath))
            return drive;
        if (retry == RetryDrive::Yes && CancelDrive(drive) && AddNetConnection(drive, remotePath))
            return drive;
        MsgPlain(drive + "드라이브 연결이 실패되었습니다.");
    } catch (const Error& error) {
        MsgPlain(error.description() + "[erl:0]");
    }
    return {};
}

// The test for an empty text must come first, since drive[0] needs a character.
bool AddNetConnection(const QString& drive, const QString& remotePath) {
    return !drive.isEmpty() && shares::mapDrive(drive[0], remotePath);
}

bool CancelDrive(const QString& drive) {
    return !drive.isEmpty() && shares::unmapDrive(drive[0]);
}
