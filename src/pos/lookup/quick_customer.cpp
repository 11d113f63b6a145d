#include "pos/lookup/quick_customer.h"

#include "controls/pos/message_box.h"
#include "core/codes.h"
#include "grid/find_result.h"
#include "masterdata/addresses/pos_address_window.h"
#include "pos/sale/refusal.h"

using namespace ui;

namespace {

constexpr std::pair<fPCust_Save::Field, QString Customer::*> bindings[]{
    {fPCust_Save::Name, &Customer::tradeName},  {fPCust_Save::Card, &Customer::memberCard},
    {fPCust_Save::Telephone, &Customer::phone}, {fPCust_Save::Mobile, &Customer::mobile},
    {fPCust_Save::Address, &Customer::address}, {fPCust_Save::PostalCode, &Customer::postalCode},
    {fPCust_Save::Memo, &Customer::memo},
};

} // namespace

fPCust_Save::fPCust_Save() : QuickEditWindow("fPCust_Save", "거래처") {
    QPushButton* findAddress = makeButton(
        "btnZipcode", "주소 찾기 F3",
        [this] { posZipFieldLookup(htField(PostalCode), htField(Address), htField(Memo)); }, PosButton::Blue);
    findAddress->setFocusPolicy(Qt::NoFocus);
    bindKey(Qt::Key_F3, findAddress);

    layOut(Form{
        {required("회 원 명"), sized(makeField(Name, field::korean(40)), 230), "회원번호",
         sized(makeField(Card, field::text(15)), 230)},
        {"전화번호", makeField(Telephone, field::telephone(15)), "폰 번호", makeField(Mobile, field::telephone(15))},
        {"우편번호", Row{sized(makeField(PostalCode, field::korean(15)), 230), sized(findAddress, 150), Stretch{}}},
        {"주    소", makeField(Address, field::korean(100))},
        {"메    모", makeField(Memo, field::korean(50))},
    });
}

void fPCust_Save::onLoad() {
    if (!PassAuthority(customerRight))
        close();
}

void fPCust_Save::SetFormMode(EditMode mode, const QString& code) {
    if (!isLoaded())
        return; // refused as it loaded
    setMode(mode);
    if (mode == EditMode::Add)
        return;
    const std::optional<Customer> stored = m_read.read([code] { return loadCustomer(code); });
    if (!stored || belongsToAnotherOffice(code)) {
        PosMsgInfo(stored ? "다른 지점의 회원은 수정할 수 없습니다." : "회원 자료를 찾을 수 없습니다.");
        close();
        return;
    }
    showCustomer(*stored);
}

void fPCust_Save::showCustomer(const Customer& customer) {
    for (const auto& [index, member] : bindings)
        htField(index)->setText(customer.*member);
}

// What is not on the form stays as stored.
Customer fPCust_Save::typedCustomer() const {
    Customer customer = asRead();
    for (const auto& [index, member] : bindings)
        customer.*member = textOf(index);
    if (customer.tradeName != asRead().tradeName)
        customer.shortName = StripCorpMarks(customer.tradeName);
    return customer;
}

bool fPCust_Save::confirmDuplicates(const Customer& customer) const {
    const db::Sql others{"code <> ?", customer.code};
    if (customer.tradeName != asRead().tradeName &&
        ConfirmDuplicate("customer", "tname", customer.tradeName, others, "상호명"))
        return false;
    return customer.memberCard.isEmpty() || customer.memberCard == asRead().memberCard ||
           !ConfirmDuplicate("customer", "card", customer.memberCard, others, "고객번호");
}

bool fPCust_Save::save() {
    Customer customer = typedCustomer();
    htField(Name)->setText(customer.tradeName);
    if (CheckRequiredInput(htField(Name), "회원명") || !confirmDuplicates(customer))
        return false;

    const auto write = [&] {
        customer = typedCustomer(); // over the stored customer, should the user choose to write over it
        if (mode() == EditMode::Add)
            customer.code = insertCustomer(customer);
        else if (const PartnerSave outcome = updateCustomer(customer); outcome != PartnerSave::Saved)
            throw Refusal(outcome == PartnerSave::Missing ? "회원 자료를 찾을 수 없습니다."
                                                          : "다른 지점의 회원은 수정할 수 없습니다.");
        return true;
    };
    const auto show = [this](const Customer& stored) { showCustomer(stored); };
    if (m_read.save({.write = write, .show = show, .boxes = tillBoxes}) != Saved::Written)
        return false;
    g_sFindName = customer.tradeName;
    g_vntFindCode = customer.code;
    return true;
}
