/*
 * Carries out the functions of the sale screen. bindCommands fills m_commands, and both the pad's
 * buttons and the function keys reach a command through run, which hands it to work; a command can
 * therefore throw a Refusal or an Error and leave the message to work. The commands change m_cart
 * and then bring the screen in line with showCart or InitControl. Holding, cancelling and paying
 * start by ending any half-made entry or do so before they redraw.
 */
#include "pos/sale/sale_screen.h"

#include "common/environment.h"
#include "common/phrases.h"
#include "controls/pos/message_box.h"
#include "core/cash_drawer.h"
#include "core/money.h"
#include "core/options.h"
#include "core/rights.h"
#include "core/session.h"
#include "core/till_state.h"
#include "grid/find_result.h"
#include "platform/ui/input.h"
#include "pos/desk/cash_window.h"
#include "pos/desk/status_window.h"
#include "pos/desk/user_switch_window.h"
#include "pos/history/earlier_sales_window.h"
#include "pos/lookup/quick_customer.h"
#include "pos/lookup/quick_product.h"
#include "pos/payment/cancel_window.h"
#include "pos/payment/payment_window.h"
#include "pos/receipt/van_slip.h"
#include "pos/sale/held_sales_window.h"
#include "pos/sale/refusal.h"
#include "pos/settings/settings_window.h"

namespace {

void openDrawer() {
    if (!g_bInIDE)
        OpenCashDrawer();
}

double cardChargedFor(const Cart& cart) {
    return Settlement(cart.sale().code).cardCharged();
}

void countCash(CashEvent event, QWidget* owner) {
    auto& counter = ui::window<fPHaveMoney>();
    counter.SetFormMode(event);
    counter.showModal(owner);
}

} // namespace

void fPMain1024::bindCommands() {
    using enum PosFunction;
    bind(Pay, &fPMain1024::pay);
    bind(DeleteLine, &fPMain1024::deleteLine);
    bind(Drawer, openDrawer);
    bind(CancelAll, &fPMain1024::cancelAll);
    bind(End, &fPMain1024::switchUser);
    bind(Quantity, [this] { askNumber(Awaited::Quantity); });
    bind(Price, [this] { askNumber(Awaited::Price); });
    bind(CashIn, [this] { countCash(CashEvent::PaidIn, this); });
    bind(CashOut, [this] { countCash(CashEvent::PaidOut, this); });
    bind(EarlierSales, [this] { ui::window<fPMBefore>().showModal(this); });
    bind(Status, &fPMain1024::showStatus);
    bind(Settings, &fPMain1024::changeSettings);
    bind(Hold, &fPMain1024::holdOrResume);
    bind(AddMember, [this] { editMember({}); });
    bind(AddProduct, [this] { editProduct({}); });
    bind(BackOffice, &fPMain1024::goToBackOffice);
    // With no current line, value() yields an empty SaleLine, so the empty product code turns this
    // into adding a product.
    bind(EditProduct, [this] { editProduct(m_cart.lines().value(currentIndex()).productCode); });

    for (const PosFunctionInfo& info : posFunctions()) {
        ImageButton* button = m_pad->button(info.function);
        on(button, &ImageButton::clicked, [this, function = info.function] {
            // Text that the input method is still composing is settled before the command reads or
            // clears the entry, as previewKey does for keys.
            ui::commitComposition();
            if (function != Drawer || g_bUseCashBox)
                run(function);
        });
    }
}

void fPMain1024::bind(PosFunction function, void (fPMain1024::*command)()) {
    bind(function, [this, command] { (this->*command)(); });
}

void fPMain1024::bind(PosFunction function, std::function<void()> command) {
    m_commands.insert(function, std::move(command));
}

// A new PosFunction needs its bind above: value() would give an empty std::function for it, and
// the bad_function_call from that is not among what attempt catches.
void fPMain1024::run(PosFunction function) {
    work(m_commands.value(function));
}

// The number may be typed before the key or after it.
void fPMain1024::askNumber(Awaited which) {
    // Read before resetEntry clears it. With "5" typed, the quantity key sets 5 at once; with
    // nothing typed, the entry waits and the next Enter hands its text to takeNumber.
    const QString typed = m_entry->Text().trimmed();
    resetEntry();
    if (m_cart.isEmpty())
        throw Refusal("먼저 상품을 입력하세요.");
    if (typed.isEmpty())
        setMode(EntryMode::Barcode, which);
    else
        takeNumber(which, typed);
}

void fPMain1024::pay() {
    resetEntry();
    // With nothing to pay for, the same key opens the window for cancelling.
    if (m_cart.isEmpty())
        ui::window<fPResultCancle>().showModal(this);
    else
        takePayment(m_cart.sale().code, this);
}

void fPMain1024::deleteLine() {
    const int index = currentIndex();
    if (m_cart.isEmpty())
        return;
    // Deleting the last line would end a sale whose card is already charged, so the full cancel
    // takes over, with its warning and its slips.
    if (m_cart.lines().size() == 1 && cardChargedFor(m_cart) != 0)
        return cancelAll();
    if (g_bTradeDelMsg && !PosMsgYesNo(phrase::reallyDelete, "삭제"))
        return;
    // Copied, because the line is gone after remove.
    const QString product = m_cart.lines()[index].productCode;
    m_cart.remove(index);
    m_uncheckedStock.removeAll(product);
    resetEntry();
    showCart(index);
}

void fPMain1024::cancelAll() {
    const double charged = cardChargedFor(m_cart);
    const QString warning =
        charged == 0 ? "" : "\r\n승인된 카드 금액 " + moneyText(charged) + "원은 따로 취소해야 합니다.";
    // An empty cart is cancelled without a question.
    if (!m_cart.isEmpty() && !PosMsgYesNo("전체 취소 하시겠습니까?" + warning))
        return;
    // Fetched while the cart still stands for the sale that is being cancelled.
    const QList<van::Exchange> approvals = van::approvalsOf(m_cart.sale().code);
    m_cart.cancel();
    m_uncheckedStock.clear();
    resetEntry();
    // The screen is reset before the printing, so a printer that fails finds the cart and the
    // display already in order.
    InitControl();
    // Their numbers are needed to cancel them, and no receipt will follow.
    for (const van::Exchange& approval : approvals) {
        if (approval.standing() > 0)
            printVanSlip(approval, copyAgain(slipKind(approval.kind)));
    }
}

// One key for both directions: a cart with lines is put aside, an empty one offers the held sales.
void fPMain1024::holdOrResume() {
    resetEntry();
    if (!m_cart.isEmpty()) {
        m_cart.hold();
        return InitControl();
    }

    const QList<HeldSale> held = heldSales();
    if (held.isEmpty())
        return PosMsgInfo("보류된 판매가 없습니다.");
    // The picker answers through a shared result. Left uncleared, a code from an earlier search
    // would be resumed when the cashier closes the list without a choice.
    clearFindResult();
    auto& picker = ui::window<HeldSalesWindow>();
    picker.list(held);
    picker.showModal(this);
    if (const std::optional<CodeName> picked = findResult()) {
        m_cart.resume(picked->code);
        InitControl();
    }
}

// An empty code adds a member, who becomes the customer of this sale.
void fPMain1024::editMember(const QString& code) {
    clearFindResult();
    auto& editor = ui::window<fPCust_Save>();
    editor.SetFormMode(code.isEmpty() ? EditMode::Add : EditMode::Edit, code);
    editor.showModal(this);
    // Closing the editor without a result leaves the customer of the sale as it was.
    if (const std::optional<CodeName> saved = findResult())
        setCustomer(saved->code);
}

// An empty code adds a product. Lines that are in the cart keep the name and price they were rung up with.
void fPMain1024::editProduct(const QString& code) {
    auto& editor = ui::window<fPProd_Save>();
    editor.SetFormMode(code.isEmpty() ? EditMode::Add : EditMode::Edit, nullptr, code);
    editor.showModal(this);
}

void fPMain1024::goToBackOffice() {
    if (!mayUseBackOffice(g_nAuth))
        return PosMsgInfo("관리자 권한이 없습니다.");
    // The link's functions are filled in from elsewhere. While show is unset, the sale screen
    // stays, since hiding it would leave nothing to return from.
    if (!backOfficeLink().show)
        return;
    // Dropped before hiding: whenIdle would otherwise keep restarting its timer behind the back
    // office and work through these on return.
    m_waitingScans.clear();
    m_uncheckedStock.clear();
    hide();
    backOfficeLink().show();
}

void fPMain1024::showStatus() {
    if (PassAuthority("fPSaleStatus", "매장화면/판매현황"))
        ui::window<fPSaleStatus>().showModal(this);
}

void fPMain1024::changeSettings() {
    // A copy, because the settings window can change the number; an open cart then has to move to
    // the new one.
    const QString posNumber = g_sPosNo;
    ui::window<fPOption>().showModal(this);
    reloadSettings();
    if (g_sPosNo != posNumber)
        m_cart.moveToThisPos();
    InitControl();
}

// A sale that is still open passes to the next cashier, or comes back at the next start.
void fPMain1024::switchUser() {
    const int leaving = g_nStaffCode;
    ui::window<fPLoginChg>().showModal(this);
    if (g_nStaffCode != leaving && backOfficeLink().userChanged)
        backOfficeLink().userChanged();
    // Without g_bEndWork the login window has merely changed the cashier or been left, and selling
    // goes on with settings read afresh.
    if (!g_bEndWork) {
        reloadSettings();
        return InitControl();
    }
    if (backOfficeLink().closeWithoutBackup)
        backOfficeLink().closeWithoutBackup();
    // This close event is not spontaneous, so closeEvent lets it through instead of running the
    // end key again.
    close();
}
