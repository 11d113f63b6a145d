/*
 * Searches first and offers registration only for a word that matched nothing. Both public
 * functions differ only in the title for the messages and the kind they pass to lookUp.
 */
#include "masterdata/customers/customer_lookup.h"

#include "common/messages.h"
#include "masterdata/customers/customer_dialog.h"
#include "masterdata/customers/customer_picker.h"

namespace {

std::optional<CodeName> lookUp(const QString& title, const QString& word, TradeKind kind, OfferNew offer) {
    const auto [choice, unknownWord] = PickFromList<FrmCust_sel>(title, word, offer, kind);
    if (!unknownWord)
        return choice;
    if (!MsgYesNo("검색한 " + title + "가 등록되어 있지 않습니다.\r\n신규 등록하겠습니까?", title + " 검색"))
        return std::nullopt;

    auto& dialog = ui::window<FrmCust_save>();
    // No grid waits for the new partner, so the callback stays empty; the word becomes its trade
    // name.
    dialog.SetFormMode(EditMode::Add, kind, {}, word);
    showUnderToolBar(dialog);
    // Read right after showing, which relies on showUnderToolBar returning only when the dialog
    // has closed.
    if (const std::optional<Customer>& added = dialog.AddedRec())
        return CodeName{added->code, added->tradeName};
    return std::nullopt;
}

} // namespace

std::optional<CodeName> LookupCustomer(const QString& word, TradeKind kind, OfferNew offer) {
    return lookUp(kind == TradeKind::Sale ? "매출거래처" : "매입거래처", word, kind, offer);
}

std::optional<CodeName> lookupSubcontractor(const QString& word, OfferNew offer) {
    return lookUp("외주거래처", word, TradeKind::Purchase, offer);
}
