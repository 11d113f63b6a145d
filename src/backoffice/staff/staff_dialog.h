// Adds or edits one staff member. It asks the staff list's right as it loads, so that every way in asks it; refused, it
// closes before it is shown.
#pragma once

#include "backoffice/staff/staff_store.h"
#include "common/choices.h"
#include "controls/combo_box.h"
#include "controls/dates/date_box.h"
#include "controls/edit_dialog.h"

#include <QRadioButton>

class FrmStaff_save : public EditDialog<Staff> {
public:
    FrmStaff_save();

    // `code` is that of the staff member to edit.
    void SetFormMode(EditMode mode, Sync sync, int code = 0);

private:
    void onLoad() override;
    void NewRec() override;
    std::optional<Staff> SaveRec() override;
    void DispRec(int code);
    void showStaff(const Staff& staff);
    Staff typedRecord() const;
    bool accepts(const Staff& staff);
    void notePasswordChange();

    HCText* m_code = makeField("htField_0", field::number(4), &Staff::code);
    HCText* m_name = makeField("htField_1", field::korean(15), &Staff::name);
    HCText* m_position = makeField("htField_2", field::text(15), &Staff::position);
    HCText* m_id = makeField("htField_3", field::text(15), &Staff::id);
    HCText* m_password = make<HCText>("htField_4", field::password(15));
    HCText* m_phone = makeField("htField_5", field::telephone(), &Staff::phone);
    HCText* m_mobile = makeField("htField_6", field::telephone(), &Staff::mobile);
    HCText* m_residentNumber = makeField("htField_7", field::korean(), &Staff::residentNumber);
    HCText* m_postalCode = makeField("htField_8", field::korean(7), &Staff::postalCode);
    HCText* m_address = makeField("htField_9", field::korean(), &Staff::address);
    HCText* m_memo = makeField("htField_10", field::korean(), &Staff::memo);
    hcDate* m_joinDate = make<hcDate>("hdField_0");
    hcDate* m_leaveDate = make<hcDate>("hdField_1");
    HCCombo* m_office = make<HCCombo>("cmbOffice");
    QList<QRadioButton*> m_authorities = makeOptionButtons(this, "optAuth", {"판매", "관리", "전체"});
    bool m_passwordChanged = false;
};
