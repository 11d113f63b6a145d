// What kind of system and build this is.
#pragma once

// Set at start-up from the three functions below.
inline int g_nOSType = 0;
inline bool g_bHost64Bit = false;
inline bool g_bInIDE = false; // the developer switch; it also puts card requests into test mode

// Codes from 80 up mean a current system, which is all that this program runs on.
int GetOSTypeCode();
bool IsHost64Bit();
// True only in a build configured with ZKSHOPX_DEVELOPER.
bool IsInIDE();
