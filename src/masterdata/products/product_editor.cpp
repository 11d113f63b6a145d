/*
 * Takes one product through the dialog, from loading or blank fields to the stored record.
 * SetFormMode must follow the loading of the window, since onLoad fills the class combo that it
 * searches. SaveRec checks the input, draws a code for a new product, asks about lookalikes and
 * leaves the writing to SaveProduct, which turns the store's outcome into a message. Fields made
 * with makeField travel through showFields and readFields; the combos and tick boxes are carried
 * by hand in showProduct and enteredProduct.
 */
#include "masterdata/products/product_editor.h"

#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "core/combo_fillers.h"
#include "masterdata/products/class_list.h"
#include "platform/ui/input.h"

using namespace ui;

namespace {

const StoredTick continueAdding{"FRMPROD_SAVE_CHKCUNTINUE", true};

void showTakenBarcode(const QString& barcode) {
    MsgInfo("『" + storedBarcode(barcode) + "』는 이미 존재하는 바코드입니다.");
}

} // namespace

FrmProd_save::FrmProd_save() : EditDialog("FrmProd_save", "상품 추가, 수정") {
    constexpr int fieldWidth = 190;
    // The user never types a code: SaveRec draws one for a new product, and an edited product
    // keeps its own.
    m_code->setEnabled(false);
    setFields(Column{
        Form{
            {required("대 분 류"), sized(cmbField, fieldWidth), required("코    드"), sized(m_code, fieldWidth)},
            {"바코드No", m_barcode},
            {required("상 품 명"), m_name},
            {"규    격", m_spec},
            {"매 입 가", sized(m_buyPrice, fieldWidth), "매 출 가", sized(m_salePrice, fieldWidth)},
            {"부 가 세", cmbVatType, "단    위", sized(m_unit, fieldWidth)},
            {"기초보유량", sized(m_openingStock, fieldWidth), "적정보유량", sized(m_properStock, fieldWidth)},
            {"포 인 트", Row{sized(m_pointPercent, 64), "%", sized(m_points, 96)}, "내품수량",
             sized(m_piecesPerBox, fieldWidth)},
            {"비    고", m_memo},
        },
        Grid(3, {chkHidePrice, chkKeepData, chkMpoint, chkNoInvn, chkHidden}),
    });
    setTabOrder(m_memo, btnSave); // the boxes are seldom changed
    connectFields();
}

void FrmProd_save::connectFields() {
    on(chkHidePrice, &QCheckBox::toggled,
       [this](bool hidden) { m_buyPrice->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal); });
    on(chkMpoint, &QCheckBox::toggled, [this](bool ticked) { enablePoints(ticked); });
    // Return in the percent field works out the points once: a sale price of 12000 at 1.5 percent
    // gives 180. A later change of the price leaves the points as they are until Return is pressed
    // there again.
    on(m_pointPercent, &HCText::returnPressed,
       [this] { m_points->setValue(m_salePrice->value() * m_pointPercent->value() / 100); });
    onValidate(m_barcode, [this] { return acceptsBarcode(); });
}

// A refusal returns before the base class has loaded, and SetFormMode relies on isLoaded to notice
// it.
void FrmProd_save::onLoad() {
    if (!PassAuthority(productRight)) {
        close();
        return;
    }
    EditDialog::onLoad();
    hideBuyPrice.keepIn(chkHidePrice);
    continueAdding.keepIn(m_continueAdding);
    enablePoints(false);
    cmbVatType->setListIndex(g_nVatMode == VatMode::None ? 0 : 1);
    FillProdGroupCombo(cmbField);
    if (cmbField->ListCount() == 0)
        showNoClassYet();
}

void FrmProd_save::SetFormMode(EditMode mode, const QString& classCode, Sync sync, const QString& param) {
    if (!isLoaded())
        return; // refused as it loaded
    begin(mode, std::move(sync));
    m_continueAdding->setVisible(mode == EditMode::Add);
    if (mode == EditMode::Edit) {
        setWindowTitle("상품 - 『수정』");
        trap("DispRec of Form Frmprod_save", [&] { DispRec(param); });
        return;
    }
    setWindowTitle("상품 - 『추가』");
    m_name->setText(param);
    // Without a class the user has to choose one first, as SaveRec refuses a product that has
    // none.
    if (classCode.isEmpty())
        SafeSetFocus(cmbField);
    else
        cmbField->FindCODE(classCode);
}

// Both fields are emptied on enabling as well as on disabling, so values must be set after the box
// is ticked, never before.
void FrmProd_save::enablePoints(bool enabled) {
    for (HCText* field : {m_pointPercent, m_points}) {
        field->setEnabled(enabled);
        field->reset();
    }
}

// Prepares the dialog for the next new product. Even when the input is kept, the code must go,
// because SaveRec draws a new one only while that field is empty. Otherwise the bound fields are
// blanked, while class, tax and tick boxes stay for the next product.
void FrmProd_save::NewRec() {
    if (chkKeepData->isChecked())
        m_code->reset();
    else
        showFields({});
    SafeSetFocus(m_barcode);
}

void FrmProd_save::DispRec(const QString& code) {
    showStored([code] { return loadProduct(code); }, [this](const Product& product) { showProduct(product); });
}

void FrmProd_save::showProduct(const Product& product) {
    // A class that is not in the combo does not stop the loading; the rest of the product is still
    // shown after the message.
    if (cmbField->FindCODE(product.classCode) < 0)
        MsgInfo("동일한 대분류 자료를 찾을 수 없습니다.");
    cmbVatType->setListIndex(product.taxed ? 1 : 0);
    chkNoInvn->setChecked(!product.stockManaged);
    chkHidden->setChecked(product.hidden);
    chkMpoint->setChecked(product.points > 0 || product.pointPercent > 0); // first, since it empties its fields
    showFields(product);
}

// The counterpart of showProduct. A setting without a bound field has to be added to both, or an
// edit would not carry it over. The box for unmanaged stock is the inverse of stockManaged in
// both.
Product FrmProd_save::enteredProduct() const {
    Product product = readFields();
    product.classCode = cmbField->Text2();
    product.barcode = storedBarcode(product.barcode);
    product.taxed = cmbVatType->ListIndex() == 1;
    product.stockManaged = !chkNoInvn->isChecked();
    product.hidden = chkHidden->isChecked();
    return product;
}

// An edited product would find its own barcode in the table, so only a new one is checked here.
bool FrmProd_save::acceptsBarcode() {
    if (mode() == EditMode::Edit || !isBarcodeTaken(m_barcode->Text()))
        return true;
    showTakenBarcode(m_barcode->Text());
    m_barcode->reset();
    return false;
}

// Returns the product as it was stored, or nothing when a required field is empty, no code could
// be drawn, the user stopped at a lookalike or the store refused.
std::optional<Product> FrmProd_save::SaveRec() {
    if (CheckRequired(cmbField, "대분류") || CheckRequired(m_name, "상품명"))
        return std::nullopt;
    if (mode() == EditMode::Add && m_code->Text().isEmpty()) {
        m_code->setText(nextProductCode());
        if (m_code->Text().isEmpty())
            return std::nullopt;
    }
    const Product product = enteredProduct();
    // The order matters: SaveProduct runs only once the lookalike question has been settled.
    return confirmLookalikes(product) && SaveProduct(product) ? std::optional(product) : std::nullopt;
}

bool FrmProd_save::SaveProduct(const Product& product) {
    ProductSave outcome = ProductSave::Missing;
    const auto write = [&] {
        // Only Missing makes the write count as failed for store. The other refusals pass as
        // completed, so that they reach the messages below, and the last line still reports them
        // as not saved.
        outcome = mode() == EditMode::Add ? insertProduct(product) : updateProduct(product);
        return outcome != ProductSave::Missing;
    };
    if (!store(write))
        return false;

    if (outcome == ProductSave::NotOurs)
        MsgInfo(phrase::mayNotEdit);
    if (outcome == ProductSave::BarcodeTaken)
        showTakenBarcode(product.barcode);
    if (outcome == ProductSave::CodeTaken) {
        refuseTakenCode("product", product.code);
        m_code->reset(); // the next save takes a new one
    }
    return outcome == ProductSave::Saved;
}
