// What a window remembers on this PC, in FormIni/<window name><suffix>.ini: where it stood, its size, and its
// grids' column widths, font size and row height.
#pragma once

#include "platform/sheet/sheet.h"
#include "platform/ui/window.h"

#include <functional>

namespace settings {
class IniFile;
}

struct FormIniOptions {
    QString suffix; // a window that serves several purposes has a file for each
    bool positionOnly = false;
    bool allowNegativeLeft = false;
    bool byId = false; // columns are known by their ids, and their order and hiding are restored too
};

// Restores the layout now and keeps it from here on: a column's width when it is dragged, the window's place when
// it closes. Call it once the window has its designed size and columns; calling it again replaces the options.
void rememberLayout(ui::Window& window, const FormIniOptions& options = {});

// Values that make no sense are passed over one by one.
void LoadFormIni(ui::Window& window, const FormIniOptions& options = {});
void SaveFormIni(ui::Window& window, const QString& suffix = {});
// A second sheet that must line up with the first gets the same width.
void SaveSpreadIni_Cols(const ui::Window& window, const Sheet& sheet, int column, const QString& suffix = {},
                        const Sheet* secondSheet = nullptr);
void SaveSpreadIni_Gn(const ui::Window& window, const Sheet& sheet, const QString& key, const QString& value,
                      const QString& suffix = {});
// Deletes the file, and keeps the open window from writing its place again. False after a reported failure.
bool DelFormIni(ui::Window& window, const QString& suffix = {});

QString formIniPath(const ui::Window& window, const QString& suffix = {});
// Reads the window's file, lets `change` work on it and writes it back. Throws when it cannot.
void updateFormIni(const ui::Window& window, const QString& suffix,
                   const std::function<void(settings::IniFile&)>& change);

// What the keys "FontSize" and "RowHeight" do to a grid.
void setGridFontSize(Sheet& sheet, double points);
void setGridRowHeight(Sheet& sheet, double points);
