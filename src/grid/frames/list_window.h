// The frame of the back office's lists and pickers: bars of commands above a grid, with the usual buttons and keys,
// the remembered layout, guarded deletion, and the updating of one row. FrmOffice_admin is a short example.
#pragma once

#include "common/phrases.h"
#include "controls/edit_dialog.h"
#include "core/codes.h"
#include "grid/columns.h"
#include "grid/frames/search_bar.h"
#include "grid/print/print_service.h"
#include "platform/sheet/sheet.h"
#include "platform/ui/window.h"

#include <functional>
#include <optional>

class ListWindow : public ui::Window {
public:
    // Runs the list's query and fills the grid.
    virtual void Refresh_Sheet() = 0;

    Sheet* const spList;

    static inline const QString notDeletedText =
        "자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다.";

protected:
    // `size` is in pixels and holds until the user has chosen another.
    ListWindow(const QString& name, const QString& title, QSize size, Kind kind = Kind::MdiChild,
               const QString& gridName = "spList");

    // `content` is the grid, or something that holds it.
    void setList(const ui::Item& bars, const ui::Item& content);
    void setList(const ui::Item& bars) { setList(bars, spList); }

    // Styles the window and restores its layout; a list calls this first and then runs its query.
    void onLoad() override;

    // The usual controls, each with its keys. Enter and a double click on a row press the edit button.
    SearchBar* makeSearchBar(std::vector<SearchKey> keys, int preselected);
    QPushButton* makeQueryButton();
    QPushButton* makeAddButton(std::function<void()> add);
    QPushButton* makeEditButton(std::function<void()> edit);
    QPushButton* makeDeleteButton(std::function<void()> remove);
    QPushButton* makePrintButton(std::function<GridReport()> report);
    QPushButton* makeExcelButton();
    QPushButton* makeHelpButton();
    QPushButton* makeCloseButton() { return Window::makeCloseButton("btnClose", "닫기 &C"); }
    // For a button of the list's own.
    std::function<void()> thenFocusGrid(std::function<void()> action);

    // The key is named after the caption.
    QPushButton* makeKeyedButton(const QString& name, const QString& caption, Qt::Key key,
                                 std::function<void()> action);

    // Refresh_Sheet(), and then the focus to the grid if it has rows.
    void query();
    // Fills the grid as fillSheet() does, under the hourglass. A failed query is shown and leaves the grid empty.
    void fillList(const db::Sql& sql, const std::function<void(int row, const db::Row& record)>& complete = {});
    // The same for records that `read` gathers from several statements.
    void fillList(const std::function<std::vector<db::Row>()>& read,
                  const std::function<void(int row, const db::Row& record)>& complete = {});
    // Says that nothing was found, when the grid is empty and the window on the screen.
    void noticeIfEmpty();
    // Writes a saved record into a new last row or the active one, and makes that row active.
    void syncRow(EditMode mode, std::vector<CellValue> values);

    // The text in that column of the active row. Nothing, after asking the user to choose a row, in an empty list.
    std::optional<QString> codeToEdit(int column = 1);
    std::optional<QString> codeToDelete(int column = 1);

    // Shows the dialog under the bars and waits for it.
    void showEditor(ui::Window& dialog);

    struct Deletion {
        // Checked in this order: no table may have `code` in its `column`.
        std::vector<Usage> usages;
        const char* column = "";
        db::Value code;
        std::function<bool()> remove; // runs inside a transaction; false when the row is gone
        QString errorText = phrase::deletionFailed;
    };

    // Checks the usages, asks, deletes the record and takes its row out. False when nothing was deleted.
    bool deleteActiveRow(const Deletion& deletion);

    static void refuseDeletingSystemRecord();

private:
    std::optional<QString> activeCode(int column, const QString& purpose);

    QWidget* m_bars = nullptr;
};
