/*
 * Builds paths from two roots, the program's folder and the user's config location. They are put
 * together on each call, so setProgramFolder() changes only what is asked for later.
 */
#include "platform/system/paths.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace sys {

namespace {
QString chosenProgramFolder;
}

QString programFolder() {
    return chosenProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : chosenProgramFolder;
}

QString programPath(const QString& relativePath) {
    return programFolder() + '/' + relativePath;
}

void setProgramFolder(const QString& folder) {
    chosenProgramFolder = folder;
}

QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zkshopx";
}

} // namespace sys
