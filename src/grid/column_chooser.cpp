/*
 * Lists a grid's columns with a tick each and stores the ticks in the layout file of the owning
 * window. SetParam() has to run first: it sets the owner, the mode and the section that save()
 * writes to. Edits set m_changed, which canClose() checks before letting the window go.
 */
#include "grid/column_chooser.h"

#include "common/messages.h"
#include "grid/form_ini.h"
#include "platform/settings/ini_file.h"
#include "platform/ui/theme.h"

namespace {

constexpr int keyRole = Qt::UserRole;
constexpr int entryHeight = 24;

} // namespace

FrmSprRPTCol::FrmSprRPTCol() : Window("FrmSprRPTCol", "보고서용 컬럼설정") {
    List1->setMinimumSize(280, 300);
    ui::setTextColor(Label1, ui::color::mutedText);
    setBody(ui::Column{chkAll, List1, Label1,
                       ui::ButtonRow{ui::pictured(cmdSave, "save"), ui::pictured(cmdClose, "close")}});
    on(List1, &QListWidget::itemChanged, [this] { m_changed = true; });
    on(chkAll, &QCheckBox::toggled, [this](bool ticked) { tickAll(ticked); });
    bindKey(Qt::Key_Escape, cmdClose);
}

void FrmSprRPTCol::SetParam(ui::Window& owner, const Sheet& sheet, Mode mode) {
    m_owner = &owner;
    m_mode = mode;
    const bool hides = mode == Mode::HiddenColumns;
    // The two modes keep separate sections for a grid: one named spList has spList_FILEDHIDE and
    // spList_RPTCOL.
    m_section = sheet.objectName() + (hides ? "_FILEDHIDE" : "_RPTCOL");
    if (hides) {
        setWindowTitle("컬럼 [보기/숨김] 설정");
        Label1->setText("- 체크된 컬럼은 그리드에서 숨겨집니다.");
    }

    const settings::IniFile ini(formIniPath(owner));
    List1->clear();
    for (int column = 1; column <= sheet.columnCount(); ++column) {
        // A hidden column is remembered by its id, a report column by its number, so report ticks
        // belong to positions.
        const QString key = hides ? sheet.columnRole(column).id : QString::number(column);
        // A column without an id cannot be offered for hiding, nor can one whose _INIT entry
        // starts with anything but 0. A missing entry reads as 0 and is offered.
        const bool isOffered = hides ? !key.isEmpty() && ini.read(m_section + "_INIT", key, "0").startsWith('0')
                                     : !sheet.isColumnHidden(column);
        if (isOffered)
            addEntry(sheet.caption(column), key, ini.read(m_section, key, hides ? "0" : "1").startsWith('1'));
    }
}

void FrmSprRPTCol::addEntry(const QString& caption, const QString& key, bool ticked) {
    auto* entry = new QListWidgetItem(caption);
    entry->setData(keyRole, key);
    entry->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    entry->setSizeHint({0, entryHeight});
    // Added last: an item already in the list would report its settings through itemChanged and
    // mark the window as changed.
    List1->addItem(entry);
}

void FrmSprRPTCol::tickAll(bool ticked) {
    for (int i = 0; i < List1->count(); ++i)
        List1->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    m_changed = true;
}

void FrmSprRPTCol::save() {
    if (!m_owner)
        return;
    updateFormIni(*m_owner, {}, [this](settings::IniFile& ini) {
        for (int i = 0; i < List1->count(); ++i) {
            const QListWidgetItem* entry = List1->item(i);
            ini.set(m_section, entry->data(keyRole).toString(), entry->checkState() == Qt::Checked ? "1" : "0");
        }
    });
    if (m_mode == Mode::ReportColumns)
        MsgPlain("저장을 완료하였습니다.");
    // Cleared before close(), or canClose() would ask about changes that are already stored.
    m_changed = false;
    close();
}

bool FrmSprRPTCol::canClose() {
    return !m_changed ||
           MsgYesNo("수정된 내용이 저장되지 않았습니다. 그래도, 닫으시겠습니까?", {}, ui::DefaultButton::Second);
}
