// What the maker's help-desk program and reinstall manager are told about this installation.
#pragma once

#include <QString>

struct HelpdeskKeys {
    QString program;
    QString settingsApplication;
    QString setupFile;       // empty for the one given last
    QString databaseSetting; // "section;key" of the setting that holds the database folder
    QString addressTable;
    QString addressFolder;
    QString addressFile;
};

inline QString g_sSetupFile;

void WriteHelpdeskKeys(const HelpdeskKeys& keys);

// Starts the help-desk program, or says that it is missing.
void RunHelpdesk();

// The name of the running program's file, without its extension.
QString programFileName();
