#include "masterdata/customers/customer_dialog.h"

#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "common/stored_tick.h"
#include "core/codes.h"
#include "core/combo_fillers.h"
#include "masterdata/addresses/address_lookup.h"
#include "platform/system/error.h"
#include "platform/ui/input.h"

using namespace ui;

namespace {

const StoredTick automaticCode{"CUSTOMER_SAVE_CHKAUTO", true};

} // namespace

FrmCust_save::FrmCust_save() : EditDialog("FrmCust_save", "거래처 추가, 수정") {
    FillVatModeCombo(m_vatMode);
    FillCustKindCombo(m_kind);
    m_kind->setEnabled(false); // the opener or the stored record decides
    m_registeredOn->AllowEmpty = true;
    m_automaticCode->setFocusPolicy(Qt::ClickFocus);
    skipValidation(m_automaticCode);
    layOutFields();

    on(m_automaticCode, &QCheckBox::clicked, [this](bool automatic) { switchAutomaticCode(automatic); });
    onKey(m_tradeStopped, EnterToTab);
    onValidate(m_code, [this] { return m_code->isReadOnly() || completeCode(); });
    onValidate(m_tradeName, [this] {
        if (m_tradeName->bChanged())
            deriveShortName();
        return true;
    });
}

void FrmCust_save::layOutFields() {
    QPushButton* findAddress = makePostalCodeButton(m_postalCode, {m_address}, m_fax,
                                                    [this] { fillAddressFields(m_postalCode, m_address, m_phone); });
    m_tradeName->setMinimumWidth(200);
    m_shortName->setMinimumWidth(200);
    setFields(Form{
        {required("코    드"), Row{sized(m_code, 80), m_automaticCode, Stretch{}}, required("거래구분"), m_kind},
        {required("상 호 명"), m_tradeName, required("약    칭"), m_shortName},
        {"사업.주민번호", m_businessNumber, "대표자명", m_representative},
        {"담당자명", m_contactPerson, "회원번호", m_memberCard},
        {"업    태", m_businessType, "종    목", m_businessItem},
        {"우편번호", Row{sized(m_postalCode, 110), findAddress, Stretch{}}},
        {"주    소", m_address},
        {"전   화1", m_phone, "전   화2", m_secondPhone},
        {"Fax", m_fax, "H  .  P", m_mobile},
        {"메    모", m_memo},
        {m_balanceCaption, m_openingBalance, "기초포인트", m_openingPoints},
        {"등록일자", m_registeredOn, "부 가 세", Row{grow(m_vatMode), m_tradeStopped}},
    });
}

void FrmCust_save::onLoad() {
    if (!PassAuthority(customerRight)) {
        close();
        return;
    }
    automaticCode.keepIn(m_automaticCode);
    lockCode(m_automaticCode->isChecked());
    EditDialog::onLoad();
}

void FrmCust_save::SetFormMode(EditMode mode, TradeKind kind, Sync sync, const QString& param) {
    if (!isLoaded())
        return; // refused as it loaded
    begin(mode, std::move(sync));
    m_kind->setListIndex(static_cast<int>(kind));
    if (mode == EditMode::Add) {
        setWindowTitle("거래처 - 『추가』");
        m_tradeName->setText(param);
        m_shortName->setText(StripCorpMarks(param));
    } else {
        setWindowTitle("거래처 - 『수정』");
        lockCode(true);
        m_automaticCode->setEnabled(false);
        trap("DispRec of Form FrmCust_save", [&] { DispRec(param); });
    }
    m_balanceCaption->setText(this->kind() == TradeKind::Sale ? "기초판매잔액" : "기초매입잔액");
    focusFirstField();
}

void FrmCust_save::NewRec() {
    Customer blank = newCustomer(kind());
    blank.tradeStopped = m_tradeStopped->isChecked();
    showRecord(blank);
    focusFirstField();
}

void FrmCust_save::DispRec(const QString& code) {
    showStored([code] { return loadCustomer(code); }, [this](const Customer& customer) { showRecord(customer); });
}

void FrmCust_save::showRecord(const Customer& customer) {
    showFields(customer);
    m_kind->setListIndex(customer.kind == TradeKind::Purchase ? 0 : 1);
    m_registeredOn->setText(customer.registeredOn);
    m_vatMode->setListIndex(static_cast<int>(customer.vatMode));
    m_tradeStopped->setChecked(customer.tradeStopped);
}

Customer FrmCust_save::typedRecord() const {
    Customer customer = readFields();
    customer.kind = kind();
    customer.registeredOn = m_registeredOn->Text();
    customer.vatMode = static_cast<VatMode>(std::max(m_vatMode->ListIndex(), 0));
    customer.tradeStopped = m_tradeStopped->isChecked();
    return customer;
}

bool FrmCust_save::accepts(const Customer& customer) {
    const auto isRefusedTwin = [&](const char* column, const QString& value, const QString& what) {
        return !value.isEmpty() && ConfirmDuplicate("customer", column, value, {"code <> ?", customer.code}, what);
    };
    const bool needsCode = !m_code->isReadOnly() || (mode() == EditMode::Add && nextCustomerCode().isEmpty());
    return !((needsCode && CheckRequired(m_code, "코드")) || CheckRequired(m_tradeName, "상호명") ||
             CheckRequired(m_shortName, "약칭") || isRefusedTwin("tname", customer.tradeName, "상호명") ||
             isRefusedTwin("cname", customer.shortName, "약칭상호명") ||
             isRefusedTwin("card", customer.memberCard, "고객번호"));
}

std::optional<Customer> FrmCust_save::SaveRec() {
    Customer customer = typedRecord();
    PartnerSave outcome = PartnerSave::Saved;
    const auto write = [&] {
        if (mode() == EditMode::Edit)
            return (outcome = updateCustomer(customer)) != PartnerSave::Missing;
        customer.code = insertCustomer(customer);
        return true;
    };
    if (!accepts(customer) || !store(write))
        return std::nullopt;
    if (outcome == PartnerSave::NotOurs) {
        MsgInfo(phrase::mayNotEdit);
        return std::nullopt;
    }
    return customer;
}

void FrmCust_save::lockCode(bool locked) {
    m_code->setReadOnly(locked);
    m_code->setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
}

void FrmCust_save::switchAutomaticCode(bool automatic) {
    m_code->reset();
    lockCode(automatic);
    focusFirstField();
}

// False when the code is taken.
bool FrmCust_save::completeCode() {
    if (m_code->Text().size() >= customerCodeLength)
        return !refuseTakenCode("customer", m_code->Text());
    m_code->setText(nextCustomerCode(m_code->Text()));
    return true;
}

void FrmCust_save::deriveShortName() {
    m_shortName->setText(StripCorpMarks(m_tradeName->Text()));
    SafeSetFocus(m_businessNumber);
}

void FrmCust_save::focusFirstField() {
    SafeSetFocus(m_code->isReadOnly() ? m_tradeName : m_code);
}
