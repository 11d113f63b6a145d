// Where the program keeps its files.
#pragma once

#include <QString>

namespace sys {

// The folder of the program file, which also holds DBS, FormIni, log, Image and ExpExcel.
QString programFolder();
QString programPath(const QString& relativePath);

// For tests and tools that run on an installation other than the one they lie in.
void setProgramFolder(const QString& folder);

// $XDG_CONFIG_HOME/zkshopx: the settings of this PC and user.
QString configFolder();

} // namespace sys
