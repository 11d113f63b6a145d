#include "pos/lookup/find_or_add.h"

#include "controls/pos/message_box.h"
#include "grid/find_result.h"
#include "platform/text/number.h"
#include "pos/lookup/quick_customer.h"
#include "pos/lookup/quick_product.h"
#include "pos/lookup/search_windows.h"

#include <QScopeGuard>

namespace {

bool wantsToAdd(const QString& typed, const QString& word) {
    if (typed.isEmpty()) {
        PosMsgInfo("등록된 " + word + "(이)가 없습니다.");
        return true;
    }
    return PosMsgYesNo("[" + typed + "]은(는) 등록된 " + word + "(이)가 아닙니다.\r\n입력하신 " + word +
                       "(을)를 추가하시겠습니까?\r\n");
}

void addCustomer(const QString& typed) {
    constexpr int longestCardNumber = 7;
    const bool isTelephone = typed.size() > longestCardNumber && text::parseNumber(typed);
    auto& editor = ui::window<fPCust_Save>();
    editor.htField(isTelephone ? fPCust_Save::Telephone : fPCust_Save::Card)->setText(typed);
    editor.showModal();
}

void addProduct(const QString& typed, int field) {
    auto& editor = ui::window<fPProd_Save>();
    editor.SetFormMode(EditMode::Add, ui::loaded<fPProd_Search>());
    editor.htField(field)->setText(typed);
    editor.showModal();
}

} // namespace

std::optional<CodeName> FindInListOrAdd(LookupKind kind, const QString& typed, int productField) {
    clearFindResult();
    const bool isCustomer = kind == LookupKind::Customer;
    PosSearchWindow& search =
        isCustomer ? static_cast<PosSearchWindow&>(ui::window<fPCust_Search>()) : ui::window<fPProd_Search>();
    const auto unload = qScopeGuard([&] { search.forceClose(); });

    search.Refresh_Sheet(typed);
    if (search.spList->rowCount() > 0)
        return takeChoice(search, *search.spList, search.ColCode, search.ColName);
    if (!wantsToAdd(typed, isCustomer ? "고객" : "상품"))
        return std::nullopt;
    if (isCustomer)
        addCustomer(typed);
    else
        addProduct(typed, productField);
    return findResult();
}
