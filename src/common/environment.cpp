#include "common/environment.h"

#include <QString>
#include <QSysInfo>

int GetOSTypeCode() {
    constexpr int currentSystem = 110;
    return currentSystem;
}

bool IsHost64Bit() {
    return QSysInfo::currentCpuArchitecture().contains("64");
}

bool IsInIDE() {
    return ZKSHOPX_DEVELOPER;
}
