/*
 * Adds or changes one staff member. onLoad checks the right and fills the office list; SetFormMode
 * then starts the entry and, when editing, has DispRec load the record. Plain fields are tied to
 * members of Staff and travel through showFields and readFields, while office, authority and dates
 * are shown by showStaff and collected by typedRecord. Saving runs typedRecord, accepts and
 * SaveRec in that order. The password is no part of Staff: it goes to the store as a hash, and
 * only if m_passwordChanged says that it was touched.
 */
#include "backoffice/staff/staff_dialog.h"

#include "backoffice/main/main_window.h"
#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "core/codes.h"
#include "core/session.h"
#include "masterdata/addresses/address_lookup.h"
#include "platform/system/secrets.h"
#include "platform/ui/input.h"

using namespace ui;

namespace {

// A stored password cannot be read back, so the field shows a row of these in its place.
constexpr QChar filler = QChar::ObjectReplacementCharacter;

} // namespace

FrmStaff_save::FrmStaff_save() : EditDialog("FrmStaff_save", "사용자(직원) 등록") {
    // The form has a single address box, so it is passed for both address parameters of
    // fillAddressFields.
    QPushButton* findAddress = makePostalCodeButton(m_postalCode, {m_address}, m_memo,
                                                    [this] { fillAddressFields(m_postalCode, m_address, m_address); });
    m_name->setMinimumWidth(180);
    m_office->setMinimumWidth(180);
    setFields(Form{
        {required("코    드"), sized(m_code, 70), required("사 업 장"), m_office},
        {required("성    명"), m_name, "직    위", m_position},
        {required("사용자ID"), m_id, "패스워드", m_password},
        {required("권한설정"), Row{m_authorities[0], m_authorities[1], m_authorities[2], Stretch{}}},
        {"입사일자", m_joinDate, "퇴사일자", m_leaveDate},
        {"전화번호", m_phone, "휴대폰No", m_mobile},
        {"주민등록번호", m_residentNumber, "우편번호", Row{grow(m_postalCode), findAddress}},
        {"주    소", m_address},
        {"메    모", m_memo},
    });

    // The code is never typed: it comes from NewRec, from the record, or from accepts when the
    // proposed one is taken.
    m_code->setEnabled(false);
    // An empty leave date means that the person still works here; the store derives the hidden
    // mark from it.
    m_leaveDate->AllowEmpty = true;
    for (QRadioButton* option : m_authorities)
        onKey(option, Qt::Key_Return, focusNext);
    on(m_password, &HCText::Change, [this] { notePasswordChange(); });
}

// A refused user leaves before EditDialog::onLoad is reached, which is what SetFormMode's test of
// isLoaded() relies on.
void FrmStaff_save::onLoad() {
    if (!PassAuthority(staffRight)) {
        close();
        return;
    }
    FillComboFromTable(m_office, everyOffice());
    // Only a user who holds both authorities can pick that option for somebody else.
    m_authorities[int(Authority::Both)]->setEnabled(g_nAuth == Authority::Both);
    // Starting values for the first entry. They are set here because NewRec leaves them alone.
    m_authorities[int(Authority::Seller)]->setChecked(true);
    m_joinDate->ToDay();
    EditDialog::onLoad();
}

void FrmStaff_save::SetFormMode(EditMode mode, Sync sync, int code) {
    if (!isLoaded())
        return; // refused as it loaded
    begin(mode, std::move(sync));
    setWindowTitle(mode == EditMode::Add ? "사용자등록 - 『추가』" : "사용자등록 - 『수정』");
    if (mode == EditMode::Edit)
        trap("DispRec of Form FrmStaff_save", [&] { DispRec(code); });
}

// The code is only a proposal, one above the highest in use. Another PC may store it first, so
// accepts looks again at the save.
void FrmStaff_save::NewRec() {
    showFields({.code = GetMaxPlus1("staff", "code")});
    m_password->reset();
    // Must follow the reset, since a change to the field can set the flag.
    m_passwordChanged = false;
    // The join date and the authority carry over to the next entry; a leave date would lock that person out.
    m_leaveDate->setText("");
    SelectComboByData(m_office, g_nOfficeCode);
    SafeSetFocus(m_name);
}

// Without a stored record, the form is left with just the code and otherwise default fields.
void FrmStaff_save::DispRec(int code) {
    if (!showStored([code] { return loadStaff(code); }, [this](const Staff& staff) { showStaff(staff); }))
        showFields({.code = code});
}

void FrmStaff_save::showStaff(const Staff& staff) {
    showFields(staff);
    SelectComboByData(m_office, staff.office);
    m_joinDate->setText(staff.joinDate);
    m_leaveDate->setText(staff.leaveDate);
    {
        const QSignalBlocker shownNotTyped(m_password); // also when the dialog shows another PC's change
        // Six characters whatever the real length, so the field tells only that a password exists.
        m_password->setText(hasPassword(staff.code) ? QString(6, filler) : QString());
    }
    m_passwordChanged = false;
    // value() gives null for an authority that has no button, so an odd stored number is passed
    // over. Checking works on a disabled button too, so the full authority is shown even to a user
    // who may not grant it.
    if (QRadioButton* option = m_authorities.value(int(staff.authority)))
        option->setChecked(true);
    if (staff.code == adminStaffCode) {
        for (QRadioButton* option : m_authorities)
            option->setEnabled(false);
    }
}

// Changes made while the dialog is hidden are not the user's typing and do not count.
void FrmStaff_save::notePasswordChange() {
    if (!isVisible())
        return;
    m_passwordChanged = true;
    // Typing "a" behind the six fillers leaves just "a"; deleting one of the six empties the
    // field. Should setText raise Change again, no filler is left then and the chain ends.
    if (m_password->Text().contains(filler)) // the field now shows exactly what will be stored
        m_password->setText(m_password->Text().remove(filler));
}

Staff FrmStaff_save::typedRecord() const {
    Staff staff = readFields();
    staff.office = CmbGetItemData(m_office);
    // The position of the checked button becomes the authority, so the captions in the header must
    // keep the order of the enum.
    staff.authority = Authority(GetSelOptionIdx(m_authorities));
    staff.joinDate = m_joinDate->Text();
    staff.leaveDate = m_leaveDate->Text();
    return staff;
}

// Stops at the first objection, and the checks that need no database come first.
bool FrmStaff_save::accepts(const Staff& staff) {
    if (CheckRequired(m_id, "ID") || CheckRequired(m_office, "사업장"))
        return false;
    if (staff.code == adminStaffCode && !IsAdminUser()) { // its password would open every menu
        MsgInfo(phrase::mayNotEdit);
        return false;
    }
    // The comparison ignores case and outer blanks, so " chief " passes; SaveRec trims it before
    // storing.
    if (staff.code == adminStaffCode && staff.id.trimmed().toUpper() != "CHIEF") {
        MsgInfo("시스템 관리자의 아이디는 \r\n시스템 기본 자료이므로 수정할수 없습니다");
        return false;
    }

    const bool isNew = mode() == EditMode::Add;
    // When editing, the member's own record is left out of the search; otherwise an unchanged ID
    // would count as its own duplicate.
    if (ConfirmDuplicate("staff", "id", staff.id, isNew ? db::Sql() : db::Sql("code <> ?", staff.code), "ID"))
        return false;
    if (isNew && refuseTakenCode("staff", staff.code)) { // another PC took it, and the field is locked
        // The entry is refused, but the next free code is already in the field, so saving again
        // can succeed.
        m_code->setValue(GetMaxPlus1("staff", "code"));
        return false;
    }
    return true;
}

// An empty result means that nothing was stored, whether accepts refused the entry or the store
// failed.
std::optional<Staff> FrmStaff_save::SaveRec() {
    Staff staff = typedRecord();
    if (!accepts(staff))
        return std::nullopt;
    if (staff.code == adminStaffCode) // stored with blanks, the ID would lock the administrator out
        staff.id = staff.id.trimmed();

    // Hashing takes its time, so it is done before the other tills are made to wait.
    const auto hash = m_passwordChanged ? std::optional(sys::hashPassword(m_password->Text())) : std::nullopt;
    if (!store(
            [&] { return mode() == EditMode::Add ? insertStaff(staff, hash.value_or("")) : updateStaff(staff, hash); }))
        return std::nullopt;

    // The record just stored may be that of the user who is logged in.
    reloadSession();
    if (m_passwordChanged)
        MsgInfo("패스워드 분실시 제품 사용이 불가능 하므로\r\n반드시 메모하여 기억해 주시기 바랍니다.\r\n감사합니다.");
    return staff;
}
