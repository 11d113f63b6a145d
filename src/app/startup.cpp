#include "app/startup.h"

#include "app/file_checks.h"
#include "app/wiring.h"
#include "backoffice/backup/archive.h"
#include "common/environment.h"
#include "common/file_trouble.h"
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
#include "core/startup/settings_check.h"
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
constexpr char inInitApp[] = "InitApp of Module modMain";

// Only other programs read what this writes, so a failure does not stop the start.
void informOtherPrograms() {
    UpdateServerAddressFile();
    LoadServerAddresses();
    try {
        writeConfigIni();
    } catch (const Error& error) {
        tellFileTrouble(sys::programPath("config.ini"), error);
    }
    WriteHelpdeskKeys({.program = g_sAppName,
                       .settingsApplication = g_sAppName,
                       .setupFile = "zshopx.exe",
                       .databaseSetting = "Config;DB경로",
                       .addressTable = "Post",
                       .addressFolder = "DBS",
                       .addressFile = "dbPost.mdb"});
}

// Where the maker's tools find the program: a start does without it.
void recordFirstInstallation() {
    const settings::Store store = settings::own();
    if (!store.read("Config", "AppPath").isEmpty())
        return;
    rememberSetting(store, "Config", "AppPath", sys::programFolder());
    rememberSetting(store, "Config", "AppExeName", programFileName() + ".exe");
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
    recordFirstInstallation();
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
    // Nothing is written before these checks: a write would be refused or would hide a file set aside, the running
    // program's own warning about it too. A second start leaves the files to the running program.
    if (lock.isHeldByAnother()) {
        MsgInfo("이미 프로그램이 실행 중입니다.");
        return false;
    }
    if (!settingsAreReadable())
        return false;
    rememberSetting(settings::Store("SetupKeeper"), "Config", "AppID", programNumber);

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
