/*
 * Leaves notes about this installation in the settings store of another program, and starts the
 * help-desk program on request.
 */
#include "core/startup/helpdesk.h"

#include "common/file_trouble.h"
#include "common/messages.h"
#include "common/text_files.h"
#include "platform/settings/store.h"
#include "platform/system/launcher.h"
#include "platform/system/paths.h"

#include <QCoreApplication>
#include <QFileInfo>

void WriteHelpdeskKeys(const HelpdeskKeys& keys) {
    // An empty setup file leaves the earlier one in g_sSetupFile, and that is what gets written.
    // This must come before the table of values, which copies it.
    if (!keys.setupFile.isEmpty())
        g_sSetupFile = keys.setupFile;
    const std::pair<const char*, QString> values[] = {
        {"Exefile", programFileName()},
        {"SetupFile", g_sSetupFile},
        {"DBPath", keys.databaseSetting},
        {"Program", keys.program},
        {"RegiProgram", keys.settingsApplication},
        {"DBTable", keys.addressTable},
        {"DBFold", keys.addressFolder},
        {"DBName", keys.addressFile},
    };
    for (const auto& [key, value] : values)
        rememberSetting(settings::Store("Setupkeeper"), "ASKey", key, value);
}

void RunHelpdesk() {
    const QString program = sys::programPath("상담도우미.exe");
    if (!FileExists(program))
        return MsgPlain("상담도우미(상담도우미.exe)를 찾을 수 없습니다.");
    if (!sys::launcher().start(program))
        MsgPlain("상담도우미(상담도우미.exe)를 실행할 수 없습니다.");
}

// Cuts off just the last extension: "shop.v2.exe" gives "shop.v2".
QString programFileName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}
