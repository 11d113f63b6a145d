/*
 * Runs two imports from one sheet and one column mapping: purchase slips, or product names alone.
 * Each button first checks that the fields its import needs are mapped, then hands ImportWindow's
 * run a set of required fields and a callback that writes. The slip import reads its settings from
 * the controls through options() at each step, so the controls are the only place they are kept,
 * apart from m_month. The supplier tick changes what the barcode's field means, and both imports
 * take account of it.
 */
#include "documents/imports/purchase_import_window.h"

#include "common/file_trouble.h"
#include "common/stored_tick.h"
#include "common/windows.h"
#include "controls/dates/calendar_window.h"
#include "platform/settings/store.h"
#include "platform/system/clock.h"
#include "platform/text/date.h"
#include "platform/ui/theme.h"

#include <algorithm>

using namespace ui;
using namespace purchaseImport;

namespace {

const QStringList nameOverwriteExplanation{
    "상품명만 가져오기란?",
    "엑셀자료의 상품명, 규격을 프로그램에 입력되어 있는 상품자료에 덮어쓰기하는 기능입니다.",
    "상품코드 또는 바코드가 동일할 경우 같은 상품으로 인식하며, 상품명/규격을 엑셀대로 바꿉니다.",
    "적용범위는 상품기초자료와 기존에 입력된 모든 전표를 대상으로 합니다.",
    "이기능은 프로그램 처음 시작시 상품명, 규격을 대충 입력후",
    "엑셀로부터 정확한 이름을 일괄적으로 한꺼번에 입력하기 위한 기능입니다.",
    "단, 신규상품은 가져올수 없으며, 이는 상품관리의 기초가져오기에서 가능합니다. ",
    QString(93, '-'),
};

} // namespace

FrmTool_BatchSale::FrmTool_BatchSale() : ImportWindow("FrmTool_BatchSale", "매입 일괄처리", OptionScope::Common) {
    cboProdCmpType->AutoShowItem = false;
    btnDate->setIcon(picture("calendar"));
    const Form common{{"거래처:", Row{sized(fbCust, 260), chkShowCName}},
                      {"상품 인식방법:", Row{sized(cboProdCmpType, 150), sized(btnDate, 104), Stretch{}}}};
    const Row buttons{makeButton("btnImport", "가져오기", [this] { importSlips(); }),
                      makeButton("btnPNameOnly", "상품명만 가져오기", [this] { importNames(); })};
    setImportBody(Row{common, Stretch{}, Column{buttons, Stretch{}}}, fields());
}

void FrmTool_BatchSale::InitForm() {
    fbCust->FilterVal = static_cast<int>(TradeKind::Purchase);
    tintFileInfo({242, 201, 195});
}

void FrmTool_BatchSale::onLoad() {
    setMonth(sys::today());
    // Connected before the stored tick is attached, so that a tick restored there also renames the
    // field and disables the supplier box.
    on(chkShowCName, &QCheckBox::toggled, [this] { showSupplierMode(); });
    StoredTick{.key = "거래처필드지정", .section = settingsSection}.keepIn(chkShowCName);
    // Chosen before the Click handler is connected, so this default is not remembered as if the
    // user had picked it.
    cboProdCmpType->setListIndex(static_cast<int>(Recognition::ByBarcode));
    on(cboProdCmpType, &HCCombo::Click,
       [this] { rememberSetting(settings::own(), settingsSection, "상품인식기준", cboProdCmpType->ListIndex()); });
    ImportWindow::onLoad();
}

// Keeps the invariant that m_month is the first day of its month: 2024-03-17 becomes 2024-03-01
// and the button reads 2024-03. chooseMonth counts its days from that first day.
void FrmTool_BatchSale::setMonth(QDate day) {
    m_month = {day.year(), day.month(), 1};
    btnDate->setText(m_month.toString("yyyy-MM"));
}

void FrmTool_BatchSale::chooseMonth() {
    auto& calendar = ui::window<FrmCalendar>();
    // Opens the calendar on today's day number within the chosen month, capped at the month's
    // length. On the 31st with April chosen, min(31, 30) - 1 adds 29 days to April 1 and gives
    // April 30; without the cap it would land in May.
    calendar.setText(text::dateText(m_month.addDays(std::min(sys::today().day(), m_month.daysInMonth()) - 1)));
    ShowPopupBelow(calendar, btnDate);
    calendar.showModal(this);
    setMonth(text::parseDate(calendar.Text()));
}

// The barcode's field names the supplier instead, and says so.
void FrmTool_BatchSale::showSupplierMode() {
    const bool fromField = chkShowCName->isChecked();
    renameField(Barcode, fromField ? "거래처명" : fields().at(Barcode).name);
    fbCust->setEnabled(!fromField);
    // The single supplier no longer applies once each row names its own. Unticking does not bring
    // it back, so hasWhatSlipsNeed asks for it again.
    if (fromField)
        fbCust->FindName({});
}

// The cast relies on the combo's entries standing in the order of Recognition: index 0 is by code,
// 1 by barcode, 2 by name and spec.
Options FrmTool_BatchSale::options() const {
    return {.month = m_month,
            .supplier = fbCust->code(),
            .recognition = static_cast<Recognition>(cboProdCmpType->ListIndex()),
            .supplierInBarcodeField = chkShowCName->isChecked()};
}

// Tells the user about the first thing that is missing and stops there. The choices that
// contradict each other come before the single fields, since a barcode cannot identify products
// while its field holds suppliers.
bool FrmTool_BatchSale::hasWhatSlipsNeed() {
    const Options chosen = options();
    if (!chosen.supplierInBarcodeField && chosen.supplier.isEmpty()) {
        refuse("거래처는 필수입니다. 필드를 지정하세요.", fbCust);
        return false;
    }
    if (chosen.supplierInBarcodeField && chosen.recognition == Recognition::ByBarcode) {
        refuse("거래처 필드 지정에서는 바코드가 없습니다.\r\n[상품 인식방법]을 확인하세요.", cboProdCmpType);
        return false;
    }
    if (chosen.supplierInBarcodeField && !CheckFieldMapped(Barcode))
        return false;
    // all_of ends at the first unmapped field, so one message appears at a time. The barcode has
    // its own text because changing the way products are recognised is another way out.
    return std::ranges::all_of(slipFields(chosen).toMap(), [this](int field) {
        if (field != Barcode || isMapped(field))
            return CheckFieldMapped(field);
        refuse("바코드는 필수입니다. 필드를 지정하세요.\r\n또는 [상품 인식방법]을 확인하세요.", mapping(field).column);
        return false;
    });
}

void FrmTool_BatchSale::importSlips() {
    if (!hasWhatSlipsNeed())
        return;
    const auto write = [this](ImportPass& pass) {
        clearMarks();
        return ImportExl_Trade(pass, options());
    };
    run({.fields = slipFields(options()),
         .check = [this](ImportPass& pass) { check(pass, options()); },
         .write = write});
}

void FrmTool_BatchSale::importNames() {
    // Where the barcode's field names the supplier, there is no barcode.
    const bool byBarcode = !chkShowCName->isChecked() && isMapped(Barcode);
    // True when both or neither of the two keys are mapped, and byBarcode then tells which message
    // fits. Only the code mapped compares true with false and goes on; so does only the barcode,
    // false with true.
    if (isMapped(Code) == byBarcode) {
        return refuse(byBarcode ? "상품코드, 바코드 둘 중 하나만 지정하세요."
                                : "상품코드, 바코드 둘 중 하나는 필수입니다. 필드를 지정하세요.",
                      mapping(Code).column);
    }
    const RowFields fields = renameFields(byBarcode ? Barcode : Code);
    if (!std::ranges::all_of(fields.toMap(), [this](int field) { return CheckFieldMapped(field); }))
        return;
    const auto write = [this](ImportPass& pass) {
        clearMarks();
        return ImportExl_PNameOnly(pass);
    };
    run({.fields = fields,
         .explanation = nameOverwriteExplanation,
         .write = write,
         .startText = "상품명만 가져오기 작업시작",
         .endText = "상품명만 가져오기 작업종료"});
}
