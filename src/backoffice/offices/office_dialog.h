// Adds or edits one office.
#pragma once

#include "backoffice/offices/office_store.h"
#include "controls/edit_dialog.h"

// Ties each text field to one member of Office, so that a whole record can be shown and read back
// without copying the members one by one. SetFormMode has to run before the dialog is shown,
// because it sets the mode that the checks and SaveRec depend on.
class FrmOffice_save : public EditDialog<Office> {
public:
    FrmOffice_save();

    // `param` is the trade name to start a new office with, or the code of the office to edit.
    void SetFormMode(EditMode mode, Sync sync, const QString& param = {});

private:
    void NewRec() override;
    // An empty result means that nothing was stored, and the fields keep what the user typed.
    std::optional<Office> SaveRec() override;
    void DispRec(int code);
    void guardCode();
    // May change the code field as a side effect, so it is more than a query.
    bool acceptsNewCode();

    // A member of Office without such a field would not be taken from the form when saving.
    HCText* m_code = makeField("htField_0", field::number(4), &Office::code);
    HCText* m_tradeName = makeField("htField_1", field::korean(40), &Office::tradeName);
    HCText* m_representative = makeField("htField_2", field::korean(20), &Office::representative);
    HCText* m_phone = makeField("htField_3", field::telephone(14), &Office::phone);
    HCText* m_fax = makeField("htField_4", field::telephone(14), &Office::fax);
    HCText* m_mobile = makeField("htField_5", field::telephone(14), &Office::mobile);
    HCText* m_businessNumber = makeField("htField_6", field::korean(15), &Office::businessNumber);
    HCText* m_businessType = makeField("htField_7", field::korean(40), &Office::businessType);
    HCText* m_businessItem = makeField("htField_8", field::korean(40), &Office::businessItem);
    HCText* m_secondPhone = makeField("htField_9", field::telephone(14), &Office::secondPhone);
    HCText* m_postalCode = makeField("htField_10", field::korean(), &Office::postalCode);
    HCText* m_address = makeField("htField_11", field::korean(60), &Office::address);
    HCText* m_detailAddress = makeField("htField_12", field::korean(40), &Office::detailAddress);
    HCText* m_memo = makeField("htField_13", field::korean(50), &Office::memo);
};
