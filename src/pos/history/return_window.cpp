#include "pos/history/return_window.h"

#include "common/messages.h"
#include "controls/pos/message_box.h"
#include "core/money.h"
#include "grid/design.h"
#include "grid/form_ini.h"
#include "grid/touch_list.h"

using namespace ui;

namespace {

constexpr QSize listSize{900, 428};
constexpr int commandWidth = 124;

} // namespace

void tellCashToHandBack(double cash, const QString& lead) {
    QStringList lines{lead};
    if (cash > 0)
        lines << "돌려줄 현금은 " + moneyText(cash) + "원입니다.";
    lines.removeAll(QString());
    if (!lines.isEmpty())
        PosMsgInfo(lines.join("\r\n"));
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
    ShowFloatingNotice("반품처리 되었습니다.");
    showReturned(spList->activeRow());
    if (refund->wholeSale)
        tellCashToHandBack(refund->cash, wholeReturnNote());
}
