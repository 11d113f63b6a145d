// What the program calls itself.
#pragma once

#include <QString>

// The title of its message boxes and the application name of its settings.
inline const QString g_sAppName = QStringLiteral("ZKSHOPX");
