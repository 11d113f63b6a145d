/*
 * Fills, checks and stores the till's short product form. SetFormMode reads the product to edit
 * through m_read and shows it; save lays the typed fields over that record, checks the result and
 * hands the write to m_read, which asks through tillBoxes when another PC has changed the product.
 * After a write the code goes to g_vntFindCode, and either the search window that opened the form
 * lists the product or g_sFindName gets the name.
 */
#include "pos/lookup/quick_product.h"

#include "controls/pos/message_box.h"
#include "core/options.h"
#include "grid/find_result.h"
#include "masterdata/products/product_store.h"
#include "platform/db/db.h"
#include "pos/lookup/search_windows.h"
#include "pos/sale/cart.h"
#include "pos/sale/refusal.h"

using namespace ui;

namespace {

const QString missingText = "상품 자료를 찾을 수 없습니다.";

// One table serves showing and reading back, so a text field added here is both displayed and
// stored. Price and class are handled apart because they go through a number and a combo box.
constexpr std::pair<fPProd_Save::Field, QString Product::*> bindings[]{
    {fPProd_Save::Barcode, &Product::barcode},
    {fPProd_Save::Name, &Product::name},
    {fPProd_Save::Spec, &Product::spec},
    {fPProd_Save::Memo, &Product::memo},
};

} // namespace

fPProd_Save::fPProd_Save() : QuickEditWindow("fPProd_Save", "상품") {
    m_class->AutoShowItem = false;
    layOut(Form{
        {"바 코 드", sized(makeField(Barcode, field::latin(20)), 400)},
        {required("상 품 명"), makeField(Name, field::korean(50))},
        {"규    격", makeField(Spec, field::korean(20))},
        {"판매단가", makeField(Price, field::amount(g_nPriceDec))},
        {"대 분 류", m_class},
        {"메    모", makeField(Memo, field::korean(50))},
    });
}

void fPProd_Save::onLoad() {
    if (!PassAuthority(productRight)) {
        close();
        return;
    }
    m_newProduct.taxed = g_nVatMode != VatMode::None;
    htField(Price)->reset();
    FillProdGroupCombo(m_class);
    m_class->FindCODE(m_newProduct.classCode);
}

void fPProd_Save::onActivate() {
    // With a barcode already in the field, typing goes on at the name.
    if (!textOf(Barcode).isEmpty())
        htField(Name)->setFocus(Qt::TabFocusReason);
}

void fPProd_Save::SetFormMode(EditMode mode, fPProd_Search* search, const QString& code) {
    if (!isLoaded())
        return; // refused as it loaded
    setMode(mode);
    m_search = search;
    if (mode == EditMode::Add)
        return;
    const std::optional<Product> stored = m_read.read([code] { return loadProduct(code); });
    // A product that was not found is never put to mayChangeProduct; stored also decides which of
    // the two messages is shown.
    if (!stored || !mayChangeProduct(code)) {
        PosMsgInfo(stored ? notOursProductText : missingText);
        close();
        return;
    }
    showProduct(*stored);
}

void fPProd_Save::showProduct(const Product& product) {
    for (const auto& [index, member] : bindings)
        htField(index)->setText(product.*member);
    htField(Price)->setValue(product.salePrice);
    m_class->setListIndex(m_class->FindCODE(product.classCode));
}

// What is not on the form stays as stored.
Product fPProd_Save::typedProduct() const {
    Product product = asRead();
    for (const auto& [index, member] : bindings)
        product.*member = textOf(index);
    product.salePrice = htField(Price)->value();
    // With no class chosen, the product keeps the class code it was read with.
    if (m_class->ListIndex() >= 0)
        product.classCode = m_class->Text2();
    return product;
}

bool fPProd_Save::save() {
    Product product = typedProduct();
    // textOf has trimmed the name, so writing it back makes a name of spaces alone count as empty
    // in the check that follows.
    htField(Name)->setText(product.name);
    if (CheckRequiredInput(htField(Name), "상품명"))
        return false;
    checkUnitPrice(product.salePrice);
    // A barcode that equals the one read is not looked up, since the product itself holds it and
    // would be reported as a duplicate.
    if (storedBarcode(product.barcode) != asRead().barcode && isBarcodeTaken(product.barcode))
        throw Refusal("이미 등록된 바코드입니다.");
    if (!confirmLookalikes(product))
        return false;
    const auto write = [&] {
        product = typedProduct(); // over the stored product, should the user choose to write over it
        store(product);
        return true;
    };
    const auto show = [this](const Product& stored) { showProduct(stored); };
    // Any other outcome keeps the window open and leaves the mailbox and the search window alone.
    if (m_read.save({.write = write, .show = show, .boxes = tillBoxes}) != Saved::Written)
        return false;

    g_vntFindCode = product.code;
    // The QPointer turns null if the search window is destroyed while this form is open, and the
    // save then takes the path without one.
    if (m_search)
        m_search->SyncUpdateProd(product.code);
    else
        g_sFindName = product.name;
    return true;
}

// Takes the product by reference so that a newly drawn code reaches save, which puts it into the
// mailbox.
void fPProd_Save::store(Product& product) {
    if (mode() == EditMode::Add)
        product.code = nextProductCode();
    refuseUnlessSaved(mode() == EditMode::Add ? insertProduct(product) : updateProduct(product));
}

void refuseUnlessSaved(ProductSave outcome) {
    switch (outcome) {
    case ProductSave::Saved:
        return;
    case ProductSave::Missing:
        throw Refusal(missingText);
    case ProductSave::NotOurs:
        throw Refusal(notOursProductText);
    case ProductSave::CodeTaken:
    case ProductSave::BarcodeTaken:
        throw Refusal("이미 등록된 바코드입니다.");
    }
}
