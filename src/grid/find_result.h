// The lookup mailbox, through which search and quick-add windows hand back what the user chose.
#pragma once

#include "common/field_values.h"

#include <QStringList>

#include <optional>

class Sheet;

namespace ui {
class Window;
}

inline QString g_sFindName;
inline QString g_vntFindCode;
inline QList<QStringList> g_vntFindRows; // the texts of the chosen rows

void clearFindResult();
// Nothing while the mailbox holds no code.
std::optional<CodeName> findResult();

// Copies those rows, or else the active one, into g_vntFindRows.
void SelectGridRow(const Sheet& sheet, std::optional<int> fromRow = {}, std::optional<int> toRow = {});

// For a search window that has filled its list: takes the only row at once, lets the user choose among several,
// and closes the window.
std::optional<CodeName> takeChoice(ui::Window& window, const Sheet& list, int codeColumn, int nameColumn);
