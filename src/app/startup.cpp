#include "app/startup.h"

#include "app/file_checks.h"
#include "app/wiring.h"
#include "backoffice/backup/archive.h"
#include "common/environment.h"
#include "common/messages.h"
#include "common/number_format.h"
#include "common/text_files.h"
#include "core/connection.h"
#include "core/display_mode.h"
#include "core/login/login_window.h"
#include "core/main_background.h"
#include "core/options.h"
#include "core/schema/patch.h"
#include "core/session.h"
#include "core/startup/database_folder.h"
#include "core/startup/helpdesk.h"
#include "core/startup/server_addresses.h"
#include "core/till_state.h"
#include "platform/settings/store.h"
#include "platform/system/launcher.h"
#include "platform/system/paths.h"
#include "platform/system/program.h"
#include "pos/devices/scanner.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr char programNumber[] = "17"; // by which the maker's tools know this program
constexpr char inMain[] = "Main of Module modMain";
constexpr char inInitApp[] = "InitApp of Module modMain";

// Only other programs read what this writes, so a failure does not stop the start.
void informOtherPrograms() {
    UpdateServerAddressFile();
    LoadServerAddresses();
    trap(inMain, writeConfigIni);
    WriteHelpdeskKeys({.program = g_sAppName,
                       .settingsApplication = g_sAppName,
                       .setupFile = "zshopx.exe",
                       .databaseSetting = "Config;DB경로",
                       .addressTable = "Post",
                       .addressFolder = "DBS",
                       .addressFile = "dbPost.mdb"});
}

// Before anything reads the settings to find the shop: without them a client would open a shop of its own.
bool settingsAreReadable() {
    const QList<settings::UnreadableSettings> unreadable = settings::setAsideUnreadable();
    if (unreadable.isEmpty())
        return true;
    QStringList lines{"설정 파일을 읽을 수 없어 프로그램을 끝냅니다. 다른 설정이나 다른 매장의 자료로 시작하지 않습니다."};
    for (const auto& [file, keptAs] : unreadable) {
        lines << "" << "읽을 수 없는 파일: " + file
              << (keptAs.isEmpty() ? QString("옮기지 못해 그 자리에 두었습니다.") : "옮겨 둔 곳: " + keptAs);
    }
    lines << "" << "파일을 고쳐 원래 이름과 자리로 되돌리면 그 설정으로 시작합니다."
          << "처음 설정으로 시작하려면 옮겨 둔 파일을 지우거나 다른 폴더로 옮기세요.";
    MsgWarn(lines.join("\r\n"));
    return false;
}

void recordFirstInstallation() {
    const settings::Store store = settings::own();
    if (!store.read("Config", "AppPath").isEmpty())
        return;
    store.write("Config", "AppPath", sys::programFolder());
    store.write("Config", "AppExeName", programFileName() + ".exe");
}

bool openShop() {
    g_nCSType = settings::own().readInt("환경설정", "CSType");
    if (!findDatabaseFolder())
        return false;
    const QString file = g_sDBPath + "/dbMain.mdb";
    if (!OpenDB(file, g_sDBPassword))
        return false;
    g_sDBFile = file;
    return ChkDBpatch();
}

bool InitApp() {
    g_bAppInit = true;
    g_nOSType = GetOSTypeCode();
    g_bHost64Bit = IsHost64Bit();
    trap(inInitApp, recordFirstInstallation);
    return trap(inInitApp, openShop).value_or(false);
}

bool StartApp() {
    g_sDBPassword = configuredDatabasePassword();
    g_nOfficeCode = headOfficeCode;
    if (!InitApp())
        return false;
    removeAbandonedDrafts(g_sDBPath); // as large as the shop, when a backup or a restore was killed
    checkFileAtStart();
    ui::window<FrmLogin>().open();
    return true;
}

void noteSmallScreen() {
    constexpr int smallWidth = 800;
    const bool showsCamera = GetOption("디스플레이설정", "0") == "1";
    g_fOrgScreenWidth = !showsCamera && QGuiApplication::primaryScreen()->size().width() == smallWidth ? smallWidth : 0;
}

void startAssistant() {
    if (const QString program = sys::programPath("RunAide.exe"); FileExists(program))
        sys::launcher().start(program, {QString("/exec;p=") + programNumber});
}

} // namespace

bool Main(const sys::InstanceLock& lock) {
    strayScans(); // before the first message: a till's scanner types over whatever window is up, the login's too
    // Before the first write, which would be refused or would hide a file set aside. A second start leaves the files
    // to the running program.
    if (!lock.isHeldByAnother() && !settingsAreReadable())
        return false;
    trap(inMain, [] { settings::Store("SetupKeeper").write("Config", "AppID", programNumber); });
    if (lock.isHeldByAnother()) {
        MsgInfo("이미 프로그램이 실행 중입니다.");
        return false;
    }

    g_bInIDE = IsInIDE();
    informOtherPrograms();
    g_sDispTotal = "합계금액";
    g_sDispThanks = "이용해 주셔서 감사합니다.";
    SetFixedDecimals(true);
    wireProgram();
    if (!StartApp())
        return false;
    noteSmallScreen();
    startAssistant();
    return true;
}

void DestroyApp() {
    waitForFileCheck();
    FreeMainBG();
}
