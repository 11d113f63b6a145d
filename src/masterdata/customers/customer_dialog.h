// Adds or edits one customer or supplier. It asks the customer list's right as it loads, so that every way in asks it;
// refused, it closes before it is shown.
#pragma once

#include "controls/combo_box.h"
#include "controls/dates/date_box.h"
#include "controls/edit_dialog.h"
#include "core/options.h"
#include "masterdata/customers/customer_store.h"

// Edits one Customer through boxes that are built by the member initialisers, so they all exist
// before the constructor's body runs. Each HCText is paired by makeField with the Customer member
// it edits; the date, the two combo boxes and the two ticks name no member here. A caller first
// calls SetFormMode and then shows the window. A grid passes a Sync to hear of the partner, while
// the lookup passes an empty one and reads AddedRec afterwards.
class FrmCust_save : public EditDialog<Customer> {
public:
    FrmCust_save();

    // `param` is the trade name to start a new partner of that kind with, or the code of the partner to edit.
    void SetFormMode(EditMode mode, TradeKind kind, Sync sync = {}, const QString& param = {});

private:
    void onLoad() override;
    void NewRec() override;
    std::optional<Customer> SaveRec() override;
    void DispRec(const QString& code);

    void layOutFields();
    void showRecord(const Customer& customer);
    Customer typedRecord() const;
    bool accepts(const Customer& customer);

    // Casts the list position unchecked, so the entries of m_kind must stand in the order of the
    // TradeKind values.
    TradeKind kind() const { return static_cast<TradeKind>(m_kind->ListIndex()); }
    void lockCode(bool locked);
    void switchAutomaticCode(bool automatic);
    bool completeCode();
    // StripCorpMarks defines the pairing: "(주)가나" goes with the short name "가나".
    void deriveShortName();
    void focusFirstField();

    // The length is the one that nextCustomerCode generates, so typed and generated codes share
    // the limit of 6.
    HCText* m_code = makeField(
        "htField_0", {.MaxLength = customerCodeLength, .ConvertCase = LetterCase::Upper, .IMEMode = ImeMode::Latin},
        &Customer::code);
    HCText* m_tradeName = makeField("htField_1", field::korean(40), &Customer::tradeName);
    HCText* m_shortName = makeField("htField_2", field::korean(40), &Customer::shortName);
    HCText* m_businessNumber = makeField("htField_3", field::text(15), &Customer::businessNumber);
    HCText* m_representative = makeField("htField_4", field::korean(15), &Customer::representative);
    HCText* m_contactPerson = makeField("htField_5", field::korean(15), &Customer::contactPerson);
    HCText* m_memberCard = makeField("htField_6", field::text(15), &Customer::memberCard);
    HCText* m_businessType = makeField("htField_7", field::korean(15), &Customer::businessType);
    HCText* m_businessItem = makeField("htField_8", field::korean(15), &Customer::businessItem);
    HCText* m_postalCode = makeField("htField_9", field::korean(15), &Customer::postalCode);
    HCText* m_address = makeField("htField_10", field::korean(100), &Customer::address);
    HCText* m_phone = makeField("htField_11", field::telephone(15), &Customer::phone);
    HCText* m_fax = makeField("htField_12", field::telephone(15), &Customer::fax);
    HCText* m_mobile = makeField("htField_13", field::telephone(15), &Customer::mobile);
    HCText* m_memo = makeField("htField_14", field::korean(50), &Customer::memo);
    HCText* m_openingBalance = makeField("htField_15", field::amount(g_nAmtDec), &Customer::openingBalance);
    HCText* m_openingPoints = makeField("htField_17", field::number(), &Customer::openingPoints);
    // Stored as telno2, which the phone searches of the list and the picker do not look at.
    HCText* m_secondPhone = makeField("htField_18", field::telephone(15), &Customer::secondPhone);
    hcDate* m_registeredOn = make<hcDate>("hdField_0");
    HCCombo* m_vatMode = make<HCCombo>("cmbVATType");
    // If an edit moves the partner to the other kind, SyncUpdateCust takes its row out of the
    // calling grid.
    HCCombo* m_kind = make<HCCombo>("cmbField");
    QCheckBox* m_automaticCode = make<QCheckBox>("chkAuto", "자동(&A)");
    // Stored in the column `hidden`. customerListQuery does not test it, so it does not by itself
    // take a partner off the lists.
    QCheckBox* m_tradeStopped = make<QCheckBox>("chkSaleStop", "거래중지(&T)");
    // Starts with the purchase wording, though m_openingBalance holds the figure for either kind.
    QLabel* m_balanceCaption = ui::caption("기초매입잔액");
};
