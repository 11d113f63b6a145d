/*
 * Fills the options window from the stored settings and writes them back. The table from
 * bindings() ties most controls to a stored option and a default; m_options loads through it in
 * onLoad and stores through it in save(), after which ReadOptions refreshes the running program.
 * The camera viewer, the receipt printer, the card caution and the bulk mileage change go round
 * that table and take effect at once. Choosing a card company can open that company's own window,
 * and options stored outside the save button have to be passed to m_options.reloadChanged.
 */
#include "backoffice/options/options_window.h"

#include "common/byte_text.h"
#include "common/desktop.h"
#include "common/environment.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "common/stored_tick.h"
#include "common/text_files.h"
#include "controls/form_style.h"
#include "core/options.h"
#include "core/session.h"
#include "core/till_state.h"
#include "grid/print/printer_chooser.h"
#include "masterdata/products/product_store.h"
#include "platform/settings/store.h"
#include "platform/system/paths.h"
#include "platform/ui/application.h"
#include "pos/receipt/receipt.h"
#include "van/config.h"
#include "van/windows/first_data_download.h"
#include "van/windows/terminal_opening.h"

#include <QTabWidget>

namespace {

// Compared with what LenHan gives, not with the QString's own size. A length of 250 still passes
// and 251 is refused. The message in chooseLogo spells the number out, so both have to change
// together.
constexpr int longestLogoPath = 250;
const StoredTick cardCautionConfirmed{"VAN_OK"};

// The second question comes only after a yes to the first, as && stops at the first no. The second
// button is the default, so a stray Enter does not go ahead.
bool askTwice(const QString& first, const QString& second) {
    const auto ask = [](const QString& text) {
        return MsgYesNo(text + "\r\n\r\n계속 하시겠습니까?\r\n", {}, ui::DefaultButton::Second);
    };
    return ask(first) && ask(second);
}

// The company's module leaves one of these files behind.
bool isStarPosOpened() {
    // One file in one place is enough: each name is tried as it stands, relative to the working
    // directory, and then under the program's path.
    return std::ranges::any_of(QStringList{"StarPos.ini", "StarPosTest.ini"}, [](const QString& name) {
        return FileExists(name) || FileExists(sys::programPath(name));
    });
}

} // namespace

// An option missing from this table is neither loaded nor saved by m_options, so a new control
// needs a row here. The rows copy the control pointers, so txtMessage and htPaperqnt must be
// filled before this runs. The three decimals fall back to the values the program is running with.
std::vector<OptionBinding> frmOptions::bindings() {
    using enum OptionStore;
    return {
        {option::quantityDecimals, cmbDecNum[0], QString::number(g_nQtyDec)},
        {option::priceDecimals, cmbDecNum[1], QString::number(g_nPriceDec)},
        {option::amountDecimals, cmbDecNum[2], QString::number(g_nAmtDec)},
        {Office, "디스플레이설정", chkDisplay, "0"},
        {Office, "단말기번호", m_terminalNumber, ""},
        {option::receiptCopies, htPaperqnt[0]},
        {option::cardCopies, htPaperqnt[1]},
        {option::cashReceiptCopies, htPaperqnt[2]},
        {option::cardCancelCopies, htPaperqnt[3]},
        {Office, "영수증인사말0", txtMessage[0], standardGreetings[0]},
        {Office, "영수증인사말1", txtMessage[1], standardGreetings[1]},
        {Office, "영수증인사말2", txtMessage[2], standardGreetings[2]},
        {Office, "영수증인사말3", txtMessage[3], standardGreetings[3]},
        {Office, "영수증인사말4", txtMessage[4], standardGreetings[4]},
        {Office, "상품단가변경", chkPriceChg, "0"},
        {Office, "판매화면현재고보임", chkStockView, "1"},
        {option::quantityDigits, m_quantityDigits},
        {Office, "영수증2줄", chkTwinPrint, "0"},
        {Office, "영수증간소화", chkMinPrint, "0"},
        {Office, "면세알림숨김", chkAlarm, "0"},
        {Office, "영문영수증", chkEngCashPaper, "0"},
        {Office, "판매품목그룹", chkGroup, "1"},
        {Office, "판매키패드", chkKeypadShow, "1"},
        {Office, "단가변경구분", chkPriceChange, "0"},
        {option::vatRounding, optTaxCalcType},
        {option::vatMode, optVat},
        {option::vatRate, OptionControl::number(m_vatRate)},
        {option::pointRule, opStockKind},
        {option::fixedMileage, m_fixedMileage},
        {Van, van::codeKey, opCardCom, "0"},
        {Van, van::signPadPortKey, OptionControl::number(txtSignPort), "1"},
        {Pc, "EBALANCE_CODE", m_scalePrefix, ""},
        {Pc, "TRADE_BARCODE", chkTradeBarCode, "0"},
        {Pc, "BILL_HEADER", htBillHeader, "영 수 증"},
        {Pc, "MONEY_BUTTON", chkMoneyButton, "0"},
        {Pc, "IMAGE_LOGO", txtImage, ""},
        {Pc, "PRINT_BASE_OPTION", chkPrintBase, "0"},
        {Pc, "PRINT_CUSTOMER_ADDRESS", chkBillAddress, "0"},
    };
}

void frmOptions::onLoad() {
    InitFormStyle(this);
    // Switching companies raises this twice, once for the button going off and once for the one
    // coming on; only the latter counts. It is connected before the load and also fires for a
    // button checked by code, so a stored company can reach prepareCardCompany while the window is
    // still loading.
    on(opCardCom, &QButtonGroup::idToggled, [this](int company, bool chosen) {
        if (chosen)
            prepareCardCompany(VanCode(company));
    });
    // clicked, unlike toggled, stays silent on setChecked, so showing the stored tick below does
    // not run confirmCardCaution.
    on(chkInfo, &QCheckBox::clicked, [this](bool confirmed) { confirmCardCaution(confirmed); });
    m_options.load(bindings());
    showImmediateSettings();
}

// These are stored the moment they change, not by the save button.
void frmOptions::showImmediateSettings() {
    // The fields are filled from the store and not from what was just picked, so they show what
    // really was kept.
    m_cameraViewer->setText(settings::own().read("환경설정", "DoRoze", R"(C:\Program Files\DoRoze\DoRoze.exe)"));
    htPrintName->setText(documentPrinter(PrnKind::Receipt));
    chkInfo->setChecked(cardCautionConfirmed.read());
}

// Taking the tick back wipes the terminal number in all three places: the field, the running
// program's g_sDanNo and the stored option. It does not wait for the save button, so closing the
// window afterwards does not bring the number back.
void frmOptions::confirmCardCaution(bool confirmed) {
    cardCautionConfirmed.write(confirmed);
    m_terminalNumber->setEnabled(confirmed);
    if (confirmed)
        return;
    m_terminalNumber->clear();
    g_sDanNo.clear();
    SaveOption("단말기번호", "");
    m_options.reloadChanged("단말기번호"); // stored already, so no change of another PC's at the save
}

// Runs for a company just checked; those without a branch here need no preparation.
void frmOptions::prepareCardCompany(VanCode company) {
    if (company == VanCode::Nice) {
        MsgInfo("Nice벤은 보안관련 모듈을 별도 설치 하셔야 합니다. 보안보듈 미설치시 결제처리 되지 않습니다.\r\n"
                "보안관련 모듈은 해당 벤사로 문의 하시기 바랍니다.");
    } else if (company == VanCode::StarPos && !isStarPosOpened()) {
        // The terminal number passed on is the one in the field, which may not be saved yet. This
        // branch has no test for visibility, so it can also run during the load, as long as
        // neither of the module's files is found.
        auto& opening = ui::window<FrmVan_StrtOpening>();
        opening.SetFormMode(m_terminalNumber->Text(), {}, {}, g_bInIDE);
        opening.showModal(this);
    } else if (company == VanCode::FirstData && isVisible()) {
        // Visibility tells a choice made by the user from the stored company being checked during
        // the load, which must not start a download.
        auto& download = ui::window<FrmVan_FDPosDownload>();
        download.SetFormMode(m_terminalNumber->Text(), {});
        download.showModal(this);
        m_options.reloadChanged(); // it stores the sign pad's port
    }
}

// Only the text field changes here; the path is stored with the other options at the save.
// Cancelling keeps the earlier picture.
void frmOptions::chooseLogo() {
    const std::optional<QString> path = PickPictureFile("판매화면 로고이미지 선택", txtImage->text());
    if (!path)
        return;
    if (const int length = LenHan(*path); length > longestLogoPath)
        return MsgInfo(
            QString("이미지 경로가 너무 깁니다. 최대 250자까지 허용됩니다. 현재길이:%1\r\n\r\n").arg(length) + *path);
    // A warning only: a picture below the program folder is taken all the same.
    if (path->startsWith(sys::programFolder()))
        MsgInfo(
            "프로그램 설치 폴더(" + sys::programFolder() +
            ")\r\n\r\n내에 상품이미지 보관시 재설치(업그레이드) 도중 삭제됩니다.\r\n\r\n다른 경로에 저장하길 권장합니다.\r\n");
    txtImage->setText(*path);
}

void frmOptions::chooseCameraViewer() {
    if (const std::optional<QString> path = PickPictureFile("캠View 파일선택", {}, "모든 파일 (*)"))
        settings::own().write("환경설정", "DoRoze", *path);
    // Also reached after a cancel, when it puts the stored path back into the field.
    showImmediateSettings();
}

void frmOptions::choosePrinter() {
    chooseDocumentPrinter(PrnKind::Receipt, this);
    showImmediateSettings();
}

// Writes to the products at once and takes its percentage from m_bulkMileage, which is not an
// option itself. The right is checked before the questions, so others are not asked in vain.
void frmOptions::changeAllMileage() {
    if (!IsAdminUser())
        return MsgInfo("관리자만 사용가능한 기능입니다.");
    if (!askTwice("상품에 지정된 포인트 적용 %를 일괄 수정하는 기능입니다.",
                  "수정후에는 되돌릴수 없으며 기존 설정된 %는 모두 삭제됩니다."))
        return;
    // Lives until the function returns, so the wait cursor covers the whole update.
    const ui::WaitCursor hourglass;
    if (setPointPercentOfAllProducts(m_bulkMileage->value()) > 0)
        ShowFloatingNotice("일괄 수정이 완료되었습니다.");
}

void frmOptions::save() {
    // Given a control, this turns to the tab page that holds it, so that the user can see it.
    const bool saved = m_options.save([this](QWidget* control) {
        auto* tabs = findChild<QTabWidget*>("tabOptions");
        for (int page = 0; page < tabs->count(); ++page) {
            // isAncestorOf looks through every level, so a control nested in a group box on the
            // page is found too.
            if (tabs->widget(page)->isAncestorOf(control))
                tabs->setCurrentIndex(page);
        }
    });
    // Read again also after a save that failed part way; only one that saved tells of the options it cannot use.
    ReadOptions(saved ? UnusableOptions::Told : UnusableOptions::Untold);
    // The window stays open after a failed save, so what was typed is still there for another try.
    if (!saved)
        return;
    ShowFloatingNotice(phrase::saved);
    close();
}
