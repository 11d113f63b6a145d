// Switches a screen of 800 × 600 to the 1024 × 768 that the sale screen is laid out for, and back.
#pragma once

// 800 when the program started on such a screen and the sale screen is to switch it; otherwise 0.
inline double g_fOrgScreenWidth = 0;

// Looks for the two modes; call it before each change.
void ListDisplayModes();

// `width` is 800 or 1024. Says why when the mode is missing or refused, but stays quiet on a display that has no
// modes to choose from.
void ChangeDisplayMode(int width);
