// The window in which the user ticks the columns of a grid that go into reports, or those to hide.
#pragma once

#include "platform/sheet/sheet.h"
#include "platform/ui/window.h"

#include <QCheckBox>
#include <QListWidget>

// The choice is kept in the owning window's layout file; the grid on the screen does not change.
class FrmSprRPTCol : public ui::Window {
public:
    enum class Mode { ReportColumns, HiddenColumns };

    FrmSprRPTCol();

    void SetParam(ui::Window& owner, const Sheet& sheet, Mode mode);

private:
    bool canClose() override;
    void addEntry(const QString& caption, const QString& key, bool ticked);
    void tickAll(bool ticked);
    void save();

    QListWidget* List1 = make<QListWidget>("List1");
    QCheckBox* chkAll = make<QCheckBox>("chkAll", "전체(&A)");
    QLabel* Label1 = make<QLabel>("Label1", "- 체크한 컬럼만 보고서에 나타납니다.");
    QPushButton* cmdSave = makeButton("cmdSave", "저장(&S)", [this] { save(); });
    QPushButton* cmdClose = makeCloseButton("cmdClose");
    QPointer<ui::Window> m_owner;
    Mode m_mode = Mode::ReportColumns;
    QString m_section;
    bool m_changed = false;
};
