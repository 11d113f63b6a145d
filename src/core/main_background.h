// The main window's background: a colour under a logo that is tiled or centred.
#pragma once

class QMdiArea;

enum class LogoPlacement { Tiled = 0, Centred = 1 };

// In the order of the tools menu.
enum class BackgroundCommand {
    TileLogo = 1,
    CentreLogo,
    ChooseLogo,
    RemoveLogo,
    DefaultLogo,
    ChooseColor,
    DefaultColor
};

// Reads the settings and decodes the logo, which is then kept until FreeMainBG.
void LoadMainBG(QMdiArea& area);
// After loading and after every resize.
void ReDrawMainBG(QMdiArea& area);
void FreeMainBG();

void SetMainBGPlacement(LogoPlacement placement, QMdiArea& area);
void EditMainBGOptions(BackgroundCommand command, QMdiArea& area);
