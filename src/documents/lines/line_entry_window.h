// The frame of the slip editor and the reservation window: a grid of lines that ends in an empty entry row, and a
// totals strip. Each finished cell is stored at once.
#pragma once

#include "controls/find_box.h"
#include "controls/read_record.h"
#include "documents/lines/line_edit.h"
#include "grid/frames/list_window.h"

#include <optional>
#include <vector>

class LineEntryWindow : public ListWindow {
public:
    using enum LineEdit::Field;
    enum HiddenColumn { LineCode = Total + 1, Converted, Product };

protected:
    LineEntryWindow(const QString& name, const QString& title, QSize size, Kind kind, const QString& totalsName);

    // Answers every edit that changed a cell, and Enter in an empty name.
    virtual void spList_EditMode(const CellEdit& edit) = 0;

    // `columns` are those of LineEdit::Field.
    void setLines(const ui::Item& bars, std::vector<GridColumn> columns);
    bool canClose() override;
    // Whether the window closes once its header was saved on the way. Kept, another PC's header stays on show when
    // the user closed this window itself; with another action, such as a new login, it closes with nothing written.
    bool closesAfter(std::optional<Saved> header) const;

    // For a name, this looks the product up. Nothing when the user chose none.
    std::optional<LineEdit> readEdit(const CellEdit& edit);
    // All but the tick.
    void showLine(int row, const DocumentLine& line);
    // Replaces the rows. Returned and converted lines are ticked.
    void showLines(const std::vector<DocumentLine>& lines);

    // Unless the grid ends in one.
    void AddEmptyRow();
    // The same, with the cursor on its name.
    void AddEntryRow();
    // Empty for the entry row.
    QString GetLineCode(int row) const { return spList->text(row, LineCode); }

    // Asks about the active line, has `remove` delete it and takes its row out. False when nothing was deleted; a line
    // that `remove` did not find is gone.
    bool deleteActiveLine(const QString& title,
                          const std::function<bool(const QString& lineCode, const QString& product)>& remove);

    // tryWriting for the lines. After GoneMeanwhile the window shows what is stored (Refresh_Sheet), once the edit
    // that wrote is over, so that no row stands for a line that the window did not read.
    bool writeLines(const QString& text, const std::function<void()>& write);
    // For a write outside an edit of the grid.
    void showStoredIfGone();

    // With the dates and the customer's name in brackets under the title.
    GridReport documentReport(const QString& dates) const;

    Sheet* const m_totals;
    ucFindBox* const fbCust = make<ucFindBox>("fbCust");

private:
    DocumentLine lineAt(int row) const;

    bool m_gone = false;
};
