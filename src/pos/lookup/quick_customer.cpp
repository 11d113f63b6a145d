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

void fPCust_Save::SetFormMode(EditMode mode, const QString& code) {
    setMode(mode);
    m_read.forget();
    if (mode == EditMode::Add)
        return;

    const std::optional<Customer> stored = m_read.read([code] { return loadCustomer(code); });
    if (!stored || belongsToAnotherOffice(code)) {
        PosMsgInfo(stored ? "다른 지점의 회원은 수정할 수 없습니다." : "회원 자료를 찾을 수 없습니다.");
        close();
        return;
    }
    m_customer = *stored;
    showCustomer();
}

void fPCust_Save::showCustomer() {
    for (const auto& [index, member] : bindings)
        htField(index)->setText(m_customer.*member);
}

// What is not on the form stays as stored.
Customer fPCust_Save::typedCustomer() const {
    Customer customer = m_customer;
    for (const auto& [index, member] : bindings)
        customer.*member = textOf(index);
    if (customer.tradeName != m_customer.tradeName)
        customer.shortName = StripCorpMarks(customer.tradeName);
    return customer;
}

SinceRead fPCust_Save::update(Customer& customer) {
    customer = typedCustomer(); // over the stored customer, should the user choose to write over it
    db::Transaction transaction;
    if (const SinceRead since = m_read.sinceRead(); since != SinceRead::Unchanged)
        return since;
    if (!updateCustomer(customer))
        throw Refusal("회원 자료를 찾을 수 없습니다.");
    transaction.commit();
    return SinceRead::Unchanged;
}

bool fPCust_Save::confirmDuplicates(const Customer& customer) const {
    const db::Sql others{"code <> ?", customer.code};
    if (customer.tradeName != m_customer.tradeName &&
        ConfirmDuplicate("customer", "tname", customer.tradeName, others, "상호명"))
        return false;
    return customer.memberCard.isEmpty() || customer.memberCard == m_customer.memberCard ||
           !ConfirmDuplicate("customer", "card", customer.memberCard, others, "고객번호");
}

bool fPCust_Save::save() {
    Customer customer = typedCustomer();
    htField(Name)->setText(customer.tradeName);
    if (CheckRequiredInput(htField(Name), "회원명") || !confirmDuplicates(customer))
        return false;

    if (mode() == EditMode::Add)
        customer.code = insertCustomer(customer);
    else if (!saveAsRead(m_read, m_customer, [&] { return update(customer); }, [this] { showCustomer(); }))
        return false;
    g_sFindName = customer.tradeName;
    g_vntFindCode = customer.code;
    return true;
}
