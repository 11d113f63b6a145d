/*
 * Shows one office in a form, checks what was entered and stores it. SetFormMode decides between a
 * new office and a stored one; DispRec fills the fields for an edit and SaveRec turns them back
 * into an Office. The code is proposed by the program and cannot be typed, so the checks on it
 * replace it rather than ask the user for another.
 */
#include "backoffice/offices/office_dialog.h"

#include "backoffice/main/main_window.h"
#include "common/focus.h"
#include "common/messages.h"
#include "core/codes.h"
#include "masterdata/addresses/address_lookup.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

using namespace ui;

FrmOffice_save::FrmOffice_save() : EditDialog("FrmOffice_save", "사업장(지점) 추가, 수정") {
    QPushButton* findAddress = makePostalCodeButton(m_postalCode, {m_address, m_detailAddress}, m_memo, [this] {
        ZipFieldLookup(m_postalCode, m_address, m_detailAddress);
    });
    m_tradeName->setMinimumWidth(200);
    m_representative->setMinimumWidth(200);
    setFields(Form{
        {required("코    드"), sized(m_code, 70), required("상    호"), m_tradeName},
        {"대표자명", m_representative, "사업자No", m_businessNumber},
        {"전화번호", m_phone, "팩스번호", m_fax},
        {hint("지역번호 입력권장"), m_secondPhone, "휴대폰No", m_mobile},
        {"업    태", m_businessType, "종    목", m_businessItem},
        {"우편번호", Row{sized(m_postalCode, 110), findAddress, Stretch{}}},
        {"주    소", Row{grow(m_address, 3), grow(m_detailAddress, 2)}},
        {"메    모", m_memo},
    });
    guardCode();
}

void FrmOffice_save::guardCode() {
    m_code->setReadOnly(true);
    setColors(m_code, QColor(255, 255, 192));
    // An office being edited naturally finds its own code in the table, so the check is for new
    // ones only.
    onValidate(m_code, [this] { return mode() == EditMode::Edit || acceptsNewCode(); });
    onKey(m_code, [this](const QKeyEvent& key) {
        // Only printable characters bring up the message. Tab, Escape and the arrow keys pass, so
        // the user can still leave the field.
        const bool refused = mode() == EditMode::Edit && !key.text().isEmpty() && key.text()[0].isPrint();
        if (refused)
            MsgInfo("코드는 수정할 수 없습니다.");
        return refused;
    });
}

void FrmOffice_save::SetFormMode(EditMode mode, Sync sync, const QString& param) {
    begin(mode, std::move(sync));
    if (mode == EditMode::Add) {
        setWindowTitle("사업장(지점) - 『신규입력』");
        m_tradeName->setText(param);
    } else {
        setWindowTitle("사업장(지점) - 『수정』");
        // Takes the code out of the tab order while a click can still reach it.
        m_code->setFocusPolicy(Qt::ClickFocus);
        DispRec(text::leadingInt(param));
    }
}

void FrmOffice_save::NewRec() {
    showFields({.code = GetMaxPlus1("office", "code")});
    SafeSetFocus(m_tradeName);
}

void FrmOffice_save::DispRec(int code) {
    trap("DispRec of Form FrmOffice_save", [&] {
        // With no stored office shown, the form gets an Office that is empty but for the code
        // asked for.
        if (!showStored([code] { return loadOffice(code); }, [this](const Office& office) { showFields(office); }))
            showFields({.code = code});
    });
}

// Another PC may have taken the proposed code. The field is locked, so it gets the next one.
bool FrmOffice_save::acceptsNewCode() {
    if (!refuseTakenCode("office", readFields().code))
        return true;
    // The result stays false although the field now holds another code: SaveRec stops, and the
    // user sees the new code before saving again.
    m_code->setValue(GetMaxPlus1("office", "code"));
    return false;
}

std::optional<Office> FrmOffice_save::SaveRec() {
    const Office office = readFields();
    const bool isNew = mode() == EditMode::Add;
    // Without this an edited office would count as a duplicate of itself. For office 3 the
    // condition is code <> 3.
    const db::Sql others = isNew ? db::Sql() : db::Sql("code <> ?", office.code);
    // The checks stop at the first that objects, so a new code is replaced only after the trade
    // name has passed.
    if (CheckRequired(m_tradeName, "상호") || ConfirmDuplicate("office", "tname", office.tradeName, others, "상호") ||
        (isNew && !acceptsNewCode()))
        return std::nullopt;

    if (!store([&] { return isNew ? insertOffice(office) : updateOffice(office); }))
        return std::nullopt;
    // Reached only when store reports success, so a refused or failed save leaves the session as
    // it was.
    reloadSession();
    return office;
}
