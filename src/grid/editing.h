// Changes made to a grid on the user's behalf.
#pragma once

#include "platform/sheet/sheet.h"
#include "platform/ui/prompts.h"

#include <optional>

// Asks whether an edit is to stand, with the cell lit meanwhile. No puts the old value back and gives false.
bool ReallyEdit(Sheet& sheet, const CellEdit& edit, const QString& question = {},
                ui::DefaultButton preselected = ui::DefaultButton::First);

// Asks a Yes or No question with the whole active row lit meanwhile.
bool askAboutActiveRow(Sheet& sheet, const QString& question, const QString& title = {},
                       ui::DefaultButton defaultButton = ui::DefaultButton::First);

struct RowDeletion {
    std::optional<int> row; // the active one unless given
    bool notify = true;     // a floating notice says so
    bool shrink = true;     // empty rows at the end go too; otherwise the grid keeps its row count
};

// Gives the number of the row it deleted.
int DeleteSpreadRow(Sheet& sheet, const RowDeletion& deletion = {});

// Moves the columns `first` to `last` in front of the column that stands at `destination`.
void SpreadMyMoveCols(CellTable& sheet, int first, int last, int destination);
