/*
 * Builds the options window: three tabs of grouped controls above the save and cancel buttons.
 * Each page function returns a layout item that the constructor puts on its tab, and two of them
 * hand their right half to a function of its own. Some controls are made here, since they come in
 * numbered arrays or need a handler. Nothing here reads or stores a value; the buttons lead to
 * methods such as save, chooseLogo and choosePrinter.
 */
#include "backoffice/options/options_window.h"

#include "common/choices.h"
#include "common/focus.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

#include <QRadioButton>
#include <QTabWidget>

using namespace ui;

namespace {

// Counted in characters, for each line of the greeting.
constexpr int greetingLength = 40;
constexpr int numberWidth = 80;
constexpr int digitWidth = 36;

// A panel of their own, because the arrow keys move among the option buttons of one parent.
QWidget* inColumns(int columns, const QButtonGroup* choices) {
    QList<Item> cells;
    // The buttons come in the order in which they joined the group, which is also the order of
    // their cells.
    for (QAbstractButton* button : choices->buttons())
        cells << button;
    // A QButtonGroup does not depend on its buttons' parent, so moving them into a panel leaves
    // the choice exclusive.
    return panel(Grid(columns, cells));
}

// The smaller font and the indent set the text below the control that it explains.
QLabel* note(const QString& text) {
    QLabel* label = hint(text);
    label->setFont(textFont(8.5));
    label->setIndent(20);
    return label;
}

// As high as a field, so that the button lines up with the one beside it.
QPushButton* narrow(QPushButton* button) {
    button->setFixedSize(34, fieldHeight);
    return button;
}

} // namespace

frmOptions::frmOptions() : Window("frmOptions", "환경 설정") {
    auto* tabs = make<QTabWidget>("tabOptions");
    addPage(tabs, "일    반", generalPage());
    addPage(tabs, "관리화면", managerPage());
    addPage(tabs, "판매화면", saleScreenPage());
    QPushButton* cancel = makeCloseButton("btnCancel", "취소(&C)");
    // Escape goes through the cancel button, so the key and a click do the same.
    bindKey(Qt::Key_Escape, cancel);
    setBody(Column{tabs, ButtonRow{makeButton("btnOK", "저장(&S)", [this] { save(); }), cancel}});
}

QButtonGroup* frmOptions::makeChoices(const QString& name, const QStringList& captions) {
    // The group is found through the first button, so `captions` must hold at least one entry.
    return makeOptionButtons(this, name, captions).first()->group();
}

QComboBox* frmOptions::makeDecimalsList(const QString& name) {
    auto* list = make<QComboBox>(name);
    // The position equals the number of decimals: 0 is a whole number and 2 is 1.00. OptionControl
    // reads a list as its position, so reordering these would change the meaning of values stored
    // that way.
    list->addItems({"적용안함(정수)", "한자리(1.0)", "두자리(1.00)", "세자리(1.000)", "네자리(1.0000)"});
    onKey(list, SendTabKey);
    return list;
}

Item frmOptions::generalPage() {
    // The path comes from the browse button. The field can be neither typed in nor reached with
    // Tab or a click.
    m_cameraViewer->setReadOnly(true);
    m_cameraViewer->setFocusPolicy(Qt::NoFocus);
    QPushButton* browse = narrow(makeButton("cmdFilePath", "...", [this] { chooseCameraViewer(); }));
    const Column left{
        Group(" 기타설정 ", Form{{"- 전자저울 인식 코드 :", sized(m_scalePrefix, 50)}}),
        Group(" 소수점 ", Column{"- 수량, 단가의 소수점 자리수 설정",
                                 Form{{"수량:", cmbDecNum[0]}, {"단가:", cmbDecNum[1]}, {"금액:", cmbDecNum[2]}}}),
        grow(Group(" 디스플레이 ",
                   Column{chkDisplay, note(" (설정 변경후 프로그램을 재시작 하셔야 적용됩니다.)"), Space(4),
                          "DoRoze 프로그램 위치설정", Row{grow(m_cameraViewer), browse}, Stretch{}})),
    };
    return Row{grow(left), grow(cardGroup())};
}

Item frmOptions::cardGroup() {
    // Line breaks are set by hand to fit the group's width, so a longer text needs its own.
    auto* caution = make<QLabel>(
        "lblInfo", "※ 주의\n최초 신용카드 결제후 반드시 해당 VAN사에서 결제의\n성공을 확인하셔야 합니다.\n"
                   "인터넷상태나 초기 설정 문제로 인해 결제가 제대로\n되지 않을수도 있으니 반드시 확인해 주십시요\n");
    setTextColor(caution, color::warning);
    return Group(" 신용결제 관련 ", Column{caution, chkInfo,
                                           Group(" 카드결제사 ", Column{inColumns(2, opCardCom),
                                                                        Form{{"포트: COM", sized(txtSignPort, 50)}}}),
                                           Form{{"카드단말기 번호 :", sized(m_terminalNumber, 130)}}, Stretch{}});
}

Item frmOptions::managerPage() {
    // Puts a field of common width before a percent sign. `more` takes a further control, as the
    // bulk change does with its button.
    const auto percent = [](HCText* field, const Item& more = {}) {
        return Row{sized(field, numberWidth), "%", more, Stretch{}};
    };
    // Calls changeAllMileage on the click itself, without waiting for the window's save button.
    QPushButton* changeAll = makeButton("btnPointEdit", "수정", [this] { changeAllMileage(); });
    return Column{
        Group(" 마일리지 관련 ",
              Form{{"마일리지 적립방식 :",
                    Row{inColumns(1, opStockKind), percent(m_fixedMileage).aligned(Qt::AlignBottom), Stretch{}}},
                   {"상품별 지정된 %일괄 수정 :", percent(m_bulkMileage, changeAll)}}),
        Group(" 부가세 ", Form{{"부가세 부여 방법 :", sized(inColumns(3, optVat), 420)},
                               {"부가세율 :", percent(m_vatRate)},
                               {"소수점 처리 :", Column{"부가세 별도의 계산시 소수점 이하 금액의 처리에 대한 설정",
                                                        sized(inColumns(3, optTaxCalcType), 420),
                                                        note("♣소수점 금액에서는 소수점 반올림으로 처리 됩니다.")}}}),
        Stretch{},
    };
}

Item frmOptions::saleScreenPage() {
    QPushButton* browse = narrow(makeButton("btnCharge", {}, [this] { chooseLogo(); }));
    // The button has no caption, so this name is what a screen reader can announce.
    browse->setAccessibleName("로고 그림 선택");
    const Column left{
        grow(Group(
            " 판매관련 ",
            Column{
                chkStockView, chkGroup, chkKeypadShow, chkPriceChange,
                note("예) 100원 단가에 10을 넣으면 10퍼센트가 DC된 90원금액이 나옴"), chkPriceChg, Space(4),
                Form{{"수량인식 자리수  :", Row{sized(m_quantityDigits, digitWidth), "자리", Stretch{}}}},
                note(
                    "예>3일경우 판매화면에서 바코드 검색부분에 3자리 이하의 값이\n입력될 경우 자동으로 수량으로 인식합니다."),
                Stretch{}})),
        Form{{"판매화면 로고변경", Row{grow(txtImage), browse}}},
    };
    return Row{grow(left), grow(receiptGroup())};
}

Item frmOptions::receiptGroup() {
    // Has to come before the groups below, which place these fields by index: 0 receipt, 1 credit
    // card, 2 cash receipt, 3 card cancellation. The index is also part of the control's name, so
    // changing the order would swap what each field stands for.
    for (size_t index = 0; index < htPaperqnt.size(); ++index)
        htPaperqnt[index] = sized(make<HCText>(QString("htPaperqnt_%1").arg(index), field::number(1)), digitWidth);
    Column lines{};
    // As many lines as the array holds, so its size alone decides the length of the greeting.
    for (size_t index = 0; index < txtMessage.size(); ++index) {
        txtMessage[index] = make<QLineEdit>(QString("txtMessage_%1").arg(index));
        txtMessage[index]->setMaxLength(greetingLength);
        // Enter moves on to the next line, as the text fields are single-line.
        onKey(txtMessage[index], EnterToTab);
        lines.add(txtMessage[index]);
    }
    // Held in one panel so that the button below can show or hide all the lines at once.
    QWidget* greeting = panel(lines.spacing(2));
    greeting->setObjectName("pnlMessage");
    // Filled through the browse button, so that a printer's name is chosen and not typed.
    htPrintName->setReadOnly(true);
    QPushButton* browse = narrow(makeButton("btnShowFindFld", "...", [this] { choosePrinter(); }));

    const Group group(
        " 영 수 증  관련 ",
        Column{
            Grid(2, {chkBillAddress, chkAlarm, chkPrintBase, chkMoneyButton, chkTradeBarCode, chkEngCashPaper,
                     chkTwinPrint, chkMinPrint}),
            note("※상품명이 길경우 와 바코드번호를 영수증에 출력할 경우 사용 "),
            Group("매수설정", Form{{"영수증:", htPaperqnt[0], "신용카드:", htPaperqnt[1]},
                                   {"현금영수증:", htPaperqnt[2], "신용카드취소:", htPaperqnt[3]}}),
            Form{{"영수증 머릿말 :", htBillHeader}, {"영수증 프린터 :", Row{grow(htPrintName), browse}}},
            makeButton("cmdMessage", "영수증 인사말 설정", [greeting] { greeting->setVisible(greeting->isHidden()); }),
            greeting, Stretch{}});
    // Starts folded away. The button tests isHidden(), which tells whether the panel itself was
    // hidden; isVisible() would also be false whenever a parent is not on screen.
    greeting->hide();
    return group;
}
