#include "pos/history/return_window.h"

#include "common/messages.h"
#include "controls/pos/message_box.h"
#include "core/money.h"
#include "grid/design.h"
#include "grid/form_ini.h"
#include "grid/touch_list.h"
#include "pos/sale/function_keys.h"

using namespace ui;

namespace {

constexpr QSize listSize{900, 428};
constexpr int commandWidth = 124;

QString cashToHandBack(double cash) {
    return "돌려줄 현금은 " + moneyText(cash) + "원입니다.";
}

// A return cancels no approval, and the customer stays charged until the cashier does. The cancellation window opens
// for cards and closes after a card's cancellation, so a cash receipt is cancelled first; the sale is then settled
// anew.
QStringList standingApprovals(const Refund& refund) {
    QStringList lines;
    if (refund.card > 0)
        lines << "카드 승인 " + moneyText(refund.card) + "원은 취소되지 않았습니다.";
    if (refund.cashReceipt > 0)
        lines << "현금영수증 승인 " + moneyText(refund.cashReceipt) + "원은 취소되지 않았습니다.";
    if (!lines.isEmpty()) {
        const PosFunctionInfo& pay = infoOf(PosFunction::Pay);
        const QString button = (QString(pay.caption).remove(' ') + ' ' + GetKeyName(storedKey(pay.function))).trimmed();
        const bool both = refund.card > 0 && refund.cashReceipt > 0;
        const QString slipFigures = "전표의 일자, 승인번호와 금액으로 ";
        lines << "빈 판매 화면에서 [" + button + "]을 눌러 결제취소 창을 열고,";
        if (refund.cashReceipt > 0)
            lines << QString(both ? "먼저 " : "") + "[현금영수증취소]를 누른 뒤 손님의 번호와"
                  << slipFigures + (both ? "현금영수증을 취소하고," : "취소하세요.");
        if (refund.card > 0)
            lines << (both ? QString("[신용카드취소]를 누르고 카드를 긁은 뒤 같은 방법으로 카드를 취소하세요.")
                           : "카드를 긁은 뒤 " + slipFigures + "취소하세요.");
    }
    if (refund.separateCard > 0)
        lines << "별도 단말기로 결제한 카드 " + moneyText(refund.separateCard) + "원은 그 단말기에서 취소하세요.";
    if (!lines.isEmpty() && !refund.wholeSale)
        lines << "승인을 취소한 다음 [입금 F6]으로 다시 계산하세요.";
    return lines;
}

} // namespace

void tellCashToHandBack(double cash) {
    if (cash > 0)
        PosMsgInfo(cashToHandBack(cash));
}

ReturnListWindow::ReturnListWindow(const QString& name, const QString& title, int codeColumn)
    : PosWindow(name, title), m_codeColumn(codeColumn) {}

void ReturnListWindow::layOut(const std::vector<GridColumn>& columns, const Item& top, const Item& commands) {
    designTouchList(*spList, columns, listSize);
    QPushButton* btnRecDel =
        styled(makeCommand("btnRecDel", "반품 F4", [this] { returnActiveRow(); }), PosButton::Pink);
    bindKey(Qt::Key_F4, btnRecDel);
    setBody(Column{top, spList,
                   Row{rowStepButtons(*spList), Stretch{}, btnRecDel, commands, sized(makeCloseButton(), commandWidth)}}
                .spacing(8));

    LoadFormIni(*this);
    on(spList, &Sheet::columnResized, [this](int column) { SaveSpreadIni_Cols(*this, *spList, column); });
    spList->setFocus();
}

QPushButton* ReturnListWindow::makeCommand(const QString& name, const QString& caption, std::function<void()> action) {
    return sized(makeButton(name, caption, std::move(action)), commandWidth);
}

QString ReturnListWindow::activeCode() const {
    return spList->rowCount() == 0 ? QString() : GetSpreadText(*spList, m_codeColumn);
}

void ReturnListWindow::returnActiveRow() {
    const QString code = activeCode();
    if (code.isEmpty())
        return PosMsgInfo("먼저 그리드에서 반품할 자료를 선택하세요.");
    if (!PosMsgYesNo("주문번호 [" + code + "]를 정말로 반품처리 하시겠습니까?", {}, ui::DefaultButton::Second))
        return;
    const std::optional<Refund> refund = storeReturn(code);
    if (!refund)
        return PosMsgInfo("반품처리를 실패하였습니다.");
    showReturned(spList->activeRow());

    QStringList told{"반품처리 되었습니다."};
    if (refund->wholeSale)
        told << wholeReturnNote();
    if (refund->cash > 0)
        told << cashToHandBack(refund->cash);
    told << standingApprovals(*refund);
    told.removeAll(QString());
    // A floating notice would lie over the box that follows it, so a box says everything itself.
    if (told.size() == 1)
        ShowFloatingNotice(told.first());
    else
        PosMsgInfo(told.join("\r\n"));
}
