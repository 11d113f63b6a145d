// Hands the program over to the maker's reinstall manager, which runs from a copy outside the folder it replaces.
#pragma once

#include <QString>

// True when the manager was started; this program must then end.
bool GoReInst(const QString& dbFolderName, const QString& programFile);
