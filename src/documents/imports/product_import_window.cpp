/*
 * Lets the user choose what happens to products whose code is already stored, and starts the
 * import. The chosen mode is restored on loading, shown by bold labels on the fields it can
 * overwrite, and saved at each change. The import button first makes sure the needed fields have
 * columns, then hands the check and write steps to the base window's run.
 */
#include "documents/imports/product_import_window.h"

#include "common/file_trouble.h"
#include "common/messages.h"
#include "core/codes.h"
#include "documents/imports/product_import.h"
#include "platform/settings/store.h"

#include <QRadioButton>

using namespace ui;
using namespace productImport;

namespace {

constexpr char editModeSetting[] = "EditMode";

// With only the blank product stored the count is 1 and no question is asked. Otherwise the second
// button is the default, so a quick Enter does not start the import.
bool acceptsDuplicates() {
    const bool hasProducts = GetCount("product") > 1; // the blank product is always there
    return !hasProducts ||
           MsgYesNo("이미 상품이 입력되어 있습니다.\r\n\r\n동일한 상품이 중복생성 될 수 있습니다.\r\n\r\n"
                    "그래도, 가져오기 하시겠습니까?",
                    {}, DefaultButton::Second);
}

} // namespace

// The fields are handed over in Field order, which lets mapping() be indexed by a Field value.
FrmTool_ImpData::FrmTool_ImpData() : ImportWindow("FrmTool_ImpData", "자료 가져오기", OptionScope::Office) {
    auto* products = make<QRadioButton>("optDataType_0", "상품");
    auto* customers = make<QRadioButton>("optDataType_1", "거래처");
    products->setChecked(true);
    customers->setEnabled(false); // there is no import of customers
    cmbEditMode->AutoShowItem = false;
    setImportBody(Row{products, customers, Space(16), caption("*동일코드 발견시"), sized(cmbEditMode, 110), Stretch{},
                      makeButton("btnImport", "가져오기", [this] { importProducts(); })},
                  fields());
}

// The mode is set before the Click handler is attached, so restoring it does not save it again;
// showEditMode is therefore called by hand.
void FrmTool_ImpData::onLoad() {
    cmbEditMode->setListIndex(settings::own().readPosition(settingsSection, editModeSetting, cmbEditMode->count()));
    showEditMode();
    on(cmbEditMode, &HCCombo::Click, [this] {
        showEditMode();
        rememberSetting(settings::own(), settingsSection, editModeSetting, cmbEditMode->ListIndex());
    });
    ImportWindow::onLoad();
}

void FrmTool_ImpData::showEditMode() {
    // The list's order must follow SameCode: index 1, "덮어쓰기", is Overwrite.
    const bool overwrites = static_cast<SameCode>(cmbEditMode->ListIndex()) == SameCode::Overwrite;
    for (const int field : rowFields().overwrites) {
        QFont font = mapping(field).label->font();
        font.setBold(overwrites);
        mapping(field).label->setFont(font);
    }
}

void FrmTool_ImpData::importProducts() {
    if (const std::optional<int> missing = firstUnmapped(rowFields().toMap()))
        return refuse(mapping(*missing).name + "은 필수입니다. 필드를 지정하세요.", mapping(*missing).column);
    // Read once, so the whole import keeps one mode. The write step holds a reference to this
    // local, so it may be used only while run is going on.
    const auto sameCode = static_cast<SameCode>(cmbEditMode->ListIndex());
    // The duplicate question belongs to the write step; answering no returns false before any row
    // is written.
    run({.fields = rowFields(),
         .check = check,
         .write = [&](ImportPass& pass) { return acceptsDuplicates() && ImportExl_Product(pass, sameCode); },
         .doneText = "가져오기가 완료되었습니다."});
}
