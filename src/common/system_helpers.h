// What kind of system and build this is, and the desktop's own services: opening a file, picking a picture or colour.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

// Set at start-up from the three functions below.
inline int g_nOSType = 0;
inline bool g_bHost64Bit = false;
inline bool g_bInIDE = false; // the developer switch; it also puts card requests into test mode

// Codes from 80 up mean a current system, which is all that this program runs on.
int GetOSTypeCode();
bool IsHost64Bit();
// True only in a build configured with ZKSHOPX_DEVELOPER.
bool IsInIDE();

void OpenWithShell(const QString& path);

// Both give nothing when cancelled. Without a filter, such as "All (*)", pictures are offered.
std::optional<QString> PickPictureFile(const QString& title, const QString& fileName = {}, const QString& filter = {});
std::optional<QColor> PickColor(const QString& title, const QColor& initial);
