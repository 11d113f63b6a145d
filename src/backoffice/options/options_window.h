// The shop's options: decimals, card company, mileage, VAT, sale screen and receipts.
#pragma once

#include "backoffice/options/option_bindings.h"
#include "controls/text_box.h"
#include "platform/ui/window.h"
#include "van/kinds.h"

#include <array>

// The member initialisers below create most of the controls, in the order of declaration and
// before the constructor's body runs. The two arrays initialised with empty braces are the
// exception: they start as null pointers and must be filled before onLoad calls bindings().
class frmOptions : public ui::Window {
public:
    frmOptions();

private:
    void onLoad() override;

    // options_layout.cpp
    ui::Item generalPage();
    ui::Item cardGroup();
    ui::Item managerPage();
    ui::Item saleScreenPage();
    ui::Item receiptGroup();
    // Called from member initialisers, as is makeDecimalsList, so neither may rely on a member
    // declared further down.
    QButtonGroup* makeChoices(const QString& name, const QStringList& captions);
    QComboBox* makeDecimalsList(const QString& name);

    std::vector<OptionBinding> bindings();
    void confirmCardCaution(bool confirmed);
    void prepareCardCompany(VanCode company);
    void chooseLogo();
    void chooseCameraViewer();
    void choosePrinter();
    void showImmediateSettings();
    void changeAllMileage();
    void save();

    HCText* m_scalePrefix = make<HCText>("htField_2", field::text(2));
    // The position decides the option in bindings(): 0 is for quantities, 1 for prices, 2 for
    // amounts.
    std::array<QComboBox*, 3> cmbDecNum{makeDecimalsList("cmbDecNum_0"), makeDecimalsList("cmbDecNum_1"),
                                        makeDecimalsList("cmbDecNum_2")};
    QCheckBox* chkDisplay = make<QCheckBox>("chkDisplay", "캠버전 판매화면 띄움 ");
    // Not in bindings(): chooseCameraViewer stores the path itself.
    QLineEdit* m_cameraViewer = make<QLineEdit>("Spn경로");
    QCheckBox* chkInfo = make<QCheckBox>("chkInfo", "확인");
    // The id of the checked button is cast to VanCode, so the ids must agree with that enum
    // whenever a caption is added or moved.
    QButtonGroup* opCardCom =
        makeChoices("opCardCom", {"KICC", "KS-NET", "Nice", "StarPos", "JT Net", "KICC(Easy Pad 1000 전용)",
                                  "KIS-Sign10", "KS-NET 사인패드 (KSP-100S)", "First DATA"});
    HCText* txtSignPort = make<HCText>("txtSignPort");
    // Emptied and disabled when the tick in chkInfo is taken back.
    HCText* m_terminalNumber = make<HCText>("htField_1", field::latin(10));

    QButtonGroup* opStockKind = makeChoices(
        "opStockKind", {"판매금액의 상품별 지정된 %적용", "상품에 설정된 포인트", "판매금액의 고정된%적용"});
    HCText* m_fixedMileage = make<HCText>("htField_0", field::amount(1));
    // Input for changeAllMileage alone; it has no row in bindings() and is not kept.
    HCText* m_bulkMileage = make<HCText>("htField_3", field::amount(4));
    QButtonGroup* optVat = makeChoices("optVat", {"면세", "부가세 포함", "부가세 별도"});
    HCText* m_vatRate = make<HCText>("htField_5", field::amount(4));
    QButtonGroup* optTaxCalcType = makeChoices("optTaxCalcType", {"버림(절하)", "반올림(사사오입)", "올림(절상)"});

    QCheckBox* chkStockView = make<QCheckBox>("chkStockView", "상품검색시 현재고 보임");
    QCheckBox* chkGroup = make<QCheckBox>("chkGroup", "판매화면에서 같은상품 등록시 그룹으로 설정");
    QCheckBox* chkKeypadShow = make<QCheckBox>("chkKeypadShow", "판매화면에서 키패드 나타나지 않음");
    QCheckBox* chkPriceChange = make<QCheckBox>("chkPriceChange", "상품단가변경시 입력 숫자를 DC퍼센트로 변경");
    QCheckBox* chkPriceChg = make<QCheckBox>("chkPriceChg", "상품단가 변경(체크시 기초매출단가 변경여부 물어봅니다)");
    HCText* m_quantityDigits = make<HCText>("htField_4", field::number(1));
    // Set by chooseLogo after its length check, stored only at the save.
    QLineEdit* txtImage = make<QLineEdit>("txtImage");

    QCheckBox* chkBillAddress = make<QCheckBox>("chkBillAddress", "고객주소, 연락처 출력");
    QCheckBox* chkAlarm = make<QCheckBox>("chkAlarm", "면세 알림 숨김");
    QCheckBox* chkPrintBase = make<QCheckBox>("chkPrintBase", "출력매수 기본값 항상 \"설정\"");
    QCheckBox* chkMoneyButton = make<QCheckBox>("chkMoneyButton", "금액입력버튼 단축키 생성");
    QCheckBox* chkTradeBarCode = make<QCheckBox>("chkTradeBarCode", "주문 바코드 출력");
    QCheckBox* chkEngCashPaper = make<QCheckBox>("chkEngCashPaper", "영문 영수증 출력");
    QCheckBox* chkTwinPrint = make<QCheckBox>("chkTwinPrint", "영수증 2줄 인쇄");
    QCheckBox* chkMinPrint = make<QCheckBox>("chkMinPrint", "영수증 간소화");
    // Position n goes with the stored greeting of the same number, 0 to 4, and with
    // standardGreetings[n] as its default.
    std::array<QLineEdit*, 5> txtMessage{};
    // Copies to print, by position: 0 receipt, 1 card, 2 cash receipt, 3 card cancellation.
    std::array<HCText*, 4> htPaperqnt{};
    HCText* htBillHeader = make<HCText>("htBillHeader", field::korean());
    // Shows the receipt printer; the choice is made and kept through choosePrinter, not through
    // m_options.
    HCText* htPrintName = make<HCText>("htPrintName");

    // Works on the controls above through the pointers that onLoad hands it, so it has nothing to
    // save before that load.
    OptionBindings m_options;
};
