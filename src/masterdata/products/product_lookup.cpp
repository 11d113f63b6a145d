/*
 * Turns a typed word into picked products. The public functions go through lookUp, which runs the
 * picker by way of PickFromList and, for an unknown word, passes on to offerRegistration. From
 * there the user can register the product in the editor, keep the bare word or give up. An empty
 * list stands for no choice at every step.
 */
#include "masterdata/products/product_lookup.h"

#include "common/field_values.h"
#include "common/messages.h"
#include "core/lookups.h"
#include "masterdata/products/product_editor.h"
#include "masterdata/products/product_picker.h"

namespace {

// Opens the editor for a new product with no class and no window to synchronise, the word already
// entered as its name. AddedRec is read after showUnderToolBar returns; it is empty when nothing
// was added.
QList<PickedProduct> registerProduct(const QString& name) {
    auto& editor = ui::window<FrmProd_save>();
    editor.SetFormMode(EditMode::Add, {}, {}, name);
    showUnderToolBar(editor);
    const std::optional<Product>& added = editor.AddedRec();
    if (!added)
        return {};
    // The values are matched by position, in the same order as in productAt of the picker.
    return {{added->code, added->name, added->spec, added->piecesPerBox, added->barcode, added->salePrice}};
}

QList<PickedProduct> offerRegistration(const QString& word) {
    const ui::Answer answer = MsgYesNoCancel("검색한 상품이 등록되어 있지 않습니다.\r\n신규 등록하겠습니까?\r\n\r\n"
                                             "상품 기초등록을 하고 전표를 등록하려면 [예]를\r\n"
                                             "기초등록을 하지 않고 전표를 등록하려면 [아니오]를\r\n"
                                             "등록을 취소하실려면 [취소]를 누르세요.",
                                             "상품 검색");
    if (answer == ui::Answer::Yes)
        return registerProduct(word);
    // The word \"bolt\" comes back as the name \"bolt\" under blankProductCode, with the other
    // members left at their defaults.
    if (answer == ui::Answer::No)
        return {{.code = blankProductCode, .name = word}};
    return {};
}

QList<PickedProduct> lookUp(const QString& word, OfferNew offer, PickMode mode) {
    const auto outcome = PickFromList<FrmProd_sel>("상품", word, offer, mode);
    return outcome.unknownWord ? offerRegistration(word) : outcome.choice;
}

std::optional<CodeName> findForBox(const FindRequest& request) {
    const auto product = LookupProduct(request.text, request.bAddNew ? OfferNew::Yes : OfferNew::No);
    if (!product)
        return std::nullopt;
    // A FilterVal of 0 gives the name joined with the spec; any other value gives the name alone.
    return CodeName{product->code, request.FilterVal == 0 ? JoinNameNorm(product->name, product->spec) : product->name};
}

} // namespace

std::optional<PickedProduct> LookupProduct(const QString& word, OfferNew offer) {
    const QList<PickedProduct> products = lookUp(word, offer, PickMode::Single);
    return products.isEmpty() ? std::nullopt : std::optional(products.first());
}

QList<PickedProduct> lookupProducts(const QString& word, OfferNew offer) {
    return lookUp(word, offer, PickMode::Multiple);
}

FinderLookup productFinder() {
    return {.find = findForBox,
            .nameOf = [](const QString& code) { return GetName_Prod(code, ProductName::WithSpec); }};
}
