/*
 * Describes the back office's whole menu and tool bar as data and supplies the commands behind
 * them. Small builders make the entries, and command factories return callables that open, reset
 * or focus windows when an entry is chosen. frmMain takes the menu table as a member while it is
 * being constructed, so the factories must not fetch the main window until a command runs. Tool
 * buttons refer to menu entries by name, which ties the two tables together: renaming an entry
 * means renaming it in both.
 */
#include "backoffice/main/menu_table.h"

#include "backoffice/backup/hand_over.h"
#include "backoffice/main/main_window.h"
#include "backoffice/maintenance/clearing_window.h"
#include "backoffice/network/network_window.h"
#include "backoffice/offices/office_list.h"
#include "backoffice/options/options_window.h"
#include "backoffice/staff/staff_list.h"
#include "backoffice/staff/staff_store.h"
#include "backoffice/support/remote_support.h"
#include "common/environment.h"
#include "common/windows.h"
#include "core/connection.h"
#include "core/main_background.h"
#include "core/startup/helpdesk.h"
#include "documents/money/money_slip_dialog.h"
#include "documents/reservations/reservation_window.h"
#include "documents/slips/slip_list.h"
#include "documents/stock/clean_up_window.h"
#include "documents/stock/opening_stock_window.h"
#include "masterdata/customers/customer_list.h"
#include "masterdata/customers/customer_store.h"
#include "masterdata/customers/receivable_reset.h"
#include "masterdata/labels/label_list.h"
#include "masterdata/products/product_admin.h"
#include "masterdata/products/product_store.h"
#include "masterdata/sms/sms_window.h"
#include "masterdata/special_prices/special_price_list.h"
#include "reports/graphs/trade_graph.h"
#include "reports/management/monthly_report.h"
#include "reports/management/period_totals_report.h"
#include "reports/management/profit_report.h"
#include "reports/management/trade_list.h"
#include "reports/money/cash_report.h"
#include "reports/money/money_report.h"
#include "reports/stock/stock_report.h"
#include "reports/trade/slip_report.h"
#include "reports/trade/summary_windows.h"

namespace {

// Starts an entry with a name and a caption. Until runs() is chained on, it has no command, and
// addMenuItem shows it disabled.
MenuItem item(const QString& name, const QString& caption) {
    return {.name = name, .caption = caption};
}

// The caption stays empty, which is how addMenuItem recognises a separator. The name still matters
// as the object name of the action.
MenuItem separator(const QString& name) {
    return {.name = name};
}

// The list must not be empty: addMenuItem tells a submenu from a plain entry by its items alone,
// so an empty one would become a single disabled action.
MenuItem submenu(const QString& name, const QString& caption, std::vector<MenuItem> items) {
    return {.name = name, .caption = caption, .items = std::move(items)};
}

// Call this only from inside a command. While the table is being built the main window is still
// under construction, so asking for it then would come too early.
frmMain& mainWindow() {
    return ui::window<frmMain>();
}

// Wraps a main window method that has no arguments and no result. Only the method pointer is
// captured, and the window is looked up at the moment of the click.
auto onMain(void (frmMain::*command)()) {
    return [command] { (mainWindow().*command)(); };
}

// A plain function, so that it can serve directly as a menu command and also as the last step of
// the backup and restore commands.
void closeMain() {
    mainWindow().close();
}

// The command is fixed when the table is built, but the work area is fetched on each run. One
// factory therefore serves all seven background entries.
auto editBackground(BackgroundCommand command) {
    return [command] { EditMainBGOptions(command, mainWindow().workArea()); };
}

// For windows that need no mode set first. Where one is needed, as in clearing(), the caller sets
// it on the same ui::window<T>() before calling this.
template <class T>
void showModally() {
    ShowModal(ui::window<T>(), &mainWindow());
}

// The backup program needs the database to itself, so this program ends once that has been started.
void backUpData() {
    // A false result leaves the main window open, so the user can carry on working.
    if (ExecBackUp(BackupKind::Disk, AskFirst::Yes))
        closeMain();
}

// Ends the program on success just as backUpData does, but uses the service kind and hands over
// the database folder. The slash is added here because g_sDBPath is used without one at its end:
// D:/data becomes D:/data/.
void submitData() {
    if (ExecBackUp(BackupKind::Service, AskFirst::Yes, g_sDBPath + '/'))
        closeMain();
}

// The main window closes only when ExecRestore reports true; otherwise the program goes on with
// its present data.
void restoreData() {
    if (ExecRestore())
        closeMain();
}

// The order matters. Other windows are closed first, so none goes on showing records that are
// about to be deleted, and the dialog is told what to clear before it appears, since showModally
// gives no later chance to set it.
auto clearing(Clearing what) {
    return [what] {
        mainWindow().closeOtherWindows();
        ui::window<FrmTool_ClearAll>().setClearing(what);
        showModally<FrmTool_ClearAll>();
    };
}

// An open window comes forward as it is.
template <class T>
void bringForward() {
    FormFocus(ui::window<T>());
}

// Serves report windows that cover both purchases and sales. The window is reloaded on each
// choice, so one left open for purchases does not carry its state into sales, and InitForm sets
// the side before the window comes to the front.
template <class T>
auto report(TradeKind busiMode) {
    return [busiMode] {
        T& window = reloaded<T>();
        window.InitForm(busiMode);
        FormFocus(window);
    };
}

// The counterpart of report() for windows that take their side through SetFormMode, such as orders
// and trade slips. Choosing the entry again also reloads the window, unlike bringForward, which
// keeps an open one as it is.
template <class T>
auto documents(TradeKind kind) {
    return [kind] {
        T& window = reloaded<T>();
        window.SetFormMode(kind);
        FormFocus(window);
    };
}

// Payments and receipts share one dialog class: mnuPayment passes Purchase and mnuDeposite passes
// Sale. The dialog is modal, so it is held in a reference, given its mode and then shown over the
// main window.
auto moneySlip(TradeKind direction) {
    return [direction] {
        auto& dialog = reloaded<FrmSlip_recv>();
        dialog.SetFormMode(direction);
        ShowModal(dialog, &mainWindow());
    };
}

// The side is chosen in the open window, as the user would, so that a change of side runs the query.
auto tradeGraph(TradeKind side) {
    return [side] {
        auto& window = reloaded<FrmRPT_graph>();
        FormFocus(window);
        window.InitForm(side);
    };
}

using enum TradeKind;

// clang-format off
MenuItem masterDataMenu() {
    // guarded() without arguments asks for a right with the entry's own name and caption, so
    // changing either also changes the right asked for. Entries whose right goes by another id
    // spell it out: mnuUser asks for FrmOffice_admin. The tool bar looks up mnuCustomer and
    // mnuProduct, and in this table those names can come only from customerRight.id and
    // productRight.id.
    return submenu("mnuBase", " 기초등록(&B) ", {
        item("mnuUser", "사업장(지점) 관리(&F)").guarded("FrmOffice_admin", "사업장(지점) 관리")
            .runs(bringForward<FrmOffice_admin>),
        item(staffRight.id, staffRight.name).guarded().runs(bringForward<FrmStaff_admin>),
        item("mnuSHouse", "창   고(차량) 관리(&H)").hidden(),
        separator("mnuBase_bar5"),
        item(customerRight.id, customerRight.name).guarded().runs(bringForward<FrmCust_admin>),
        item(productRight.id, productRight.name).guarded().runs(bringForward<frmProd_admin>),
        item("mnuCoupon", "쿠      폰      관리(&O)").hidden(),
        item("mnuInvnBase", "기초재고      등록(&S)").guarded("FrmInvnBase_spr", "기초재고 등록")
            .runs(bringForward<FrmInvnBase_spr>),
        item("mnuBase_SpecialPrice", "특별단가      등록").runs(bringForward<frmProd_Special>),
        item("mnuBarcodePrn", " 바 코 드      인쇄").guarded("FrmProd_prnbar", "바코드 인쇄")
            .runs(bringForward<FrmProd_prnbar>),
        item("mnuMovePClass", " 대 분 류      이동(&M)").hidden(),
        separator("mnuBase_bar10").hidden(),
        item("mnuDelCar", "운행차량      관리").hidden(),
        item("mnu_BankBook", "은행계좌      관리(&B)").hidden(),
        item("mnuCreditCard", "신용카드      관리(&R)").hidden(),
        separator("mnuBase_bar15"),
        item("mnuOptions", "환      경      설정(&O)").guarded("frmOptions", "환경설정창").runs(showModally<frmOptions>),
        item("mnuReLogin", "다른 ID로  로그인").key(Qt::CTRL | Qt::Key_F12).runs(onMain(&frmMain::switchUser)),
        separator("mnuBase_bar25"),
        item("mnuBase_Exit", "종료(&X)").runs(closeMain),
    });
}

MenuItem purchaseMenu() {
    // These entries open the same window classes as their partners in the sales menu and differ
    // only in passing Purchase instead of Sale. A change to FrmOrd, frmTrade_Mst or the money slip
    // dialog therefore affects both menus.
    return submenu("mnuBuyRoot", " 매입관리(&P) ", {
        item("mnuOrdbook_B", "매입예약    관리(&D)").guarded().runs(documents<FrmOrd>(Purchase)),
        separator("mnuBuyBar10"),
        item("mnuSlip1", "매입전표    등록(&S)").key(Qt::CTRL | Qt::Key_S).guarded().runs(documents<frmTrade_Mst>(Purchase)),
        item("mnuPayment", "출금전표    등록(&P)").key(Qt::CTRL | Qt::Key_P).guarded().runs(moneySlip(Purchase)),
        separator("mnuBuyBar11"),
        submenu("mnuBGraph", "매입현황    그래프", {
            item("mnuGraphB", "매입 거래분석  그래프").guarded().runs(tradeGraph(Purchase)),
        }),
    });
}

// Several hidden entries keep a key, such as Ctrl+E on mnuEstimate, but addMenuItem binds
// shortcuts only for shown entries, so these keys do nothing. Before showing one, check that its
// key is free: Qt does not trigger an action whose shortcut is ambiguous. The receipts report
// inside the hidden mnuTaxManage can still be reached through mnuDepRPT_cust in the report menu.
MenuItem salesMenu() {
    return submenu("mnuSaleRoot", " 판매관리(&S)    ", {
        item("mnuEstimate", " 견 적 서    관리(&E)").hidden().key(Qt::CTRL | Qt::Key_E),
        item("mnuOrdbook_S", "판매예약    관리(&D)").key(Qt::CTRL | Qt::Key_D).guarded().runs(documents<FrmOrd>(Sale)),
        separator("mnuSaleBar10"),
        item("mnuSlip2", "판매전표    등록(&I)").key(Qt::CTRL | Qt::Key_I).guarded().runs(documents<frmTrade_Mst>(Sale)),
        item("mnuDeposite", "입금전표    등록(&R)").key(Qt::CTRL | Qt::Key_R).guarded().runs(moneySlip(Sale)),
        separator("mnuSaleBar15"),
        item("mnu_BarCode", "바코드일괄 등록(&C)").hidden().key(Qt::CTRL | Qt::Key_C),
        separator("mnuSaleBar20").hidden(),
        item("mnuSpecification", "거래명세표 발행(&F)").hidden().key(Qt::CTRL | Qt::Key_G),
        item("mnuBill", "청  구  서   발행(&L)").hidden().key(Qt::CTRL | Qt::Key_L),
        separator("mnuSaleBar30").hidden(),
        item("mnuTax", "세금계산서 발행(&T)").hidden().key(Qt::CTRL | Qt::Key_T),
        item("mnuDirectTax_S", "세금계산서 임의발행").hidden(),
        submenu("mnuTaxManage", "계산서합계 관리(&M)", {
            item("mnuSLedger", " 매 출 처    원장(&L)").hidden(),
            item("mnuNonDeposite", " 미 수 금    현황(&N)").hidden(),
            separator("mnuSaleBar60").hidden(),
            separator("mnuSaleBar70"),
            item("mnuSaleGraph", "매출분석   그래프").hidden(),
            item("mnuDepositList", " 고 객 별   입금현황").guarded().runs(report<FrmRPT_recv_cust>(Sale)),
        }).hidden(),
        submenu("mnuSGraph", "판매현황    그래프", {
            item("mnuGraphS", "판매 거래분석  그래프").guarded().runs(tradeGraph(Sale)),
        }),
    });
}

// The submenus mnuBuyBar32 and mnuSaleBar45 are hidden but must stay. The drop-down lists of the
// two report tool buttons find their commands in them by name, and findMenuItem searches hidden
// entries too. The visible route is the single entry above each, which opens frmRPT_List. The
// stock submenu and its separator depend on g_bInIDE, which is read once, when the table is built.
MenuItem reportMenu() {
    return submenu("mnuRPTs", "보고서(&R)  ", {
        item("mnuRPTs_Buy", "매   입    보고서(&1)").guarded().runs(report<frmRPT_List>(Purchase)),
        submenu("mnuBuyBar32", "매   입    보고서(&1)", {
            item("mnuBuyRPT_dtl", "일 자 별    매 입 현 황").guarded().runs(report<FrmRPT_sale_date>(Purchase)),
            item("mnuBuyRPT_prod", "상 품 별    매 입 현 황").guarded().runs(report<FrmRPT_sale_prod>(Purchase)),
            item("mnuBuyRPT_cust", "업 체 별    매 입 현 황").guarded().runs(report<FrmRPT_sale_cust>(Purchase)),
            item("mnuBuyRPT_chrg", "담 당 별    매 입 현 황").guarded().runs(report<FrmRPT_sale_chrg>(Purchase)),
            item("mnuBuyRPT_mon", "월     별    매 입 현 황").guarded()
                .runs(report<FrmRPT_sale_month>(Purchase)),
            item("mnuBuyRPT_ea", "건     별    매 입 현 황").guarded().runs(report<FrmRPT_sale_ea>(Purchase)),
        }).hidden(),
        item("mnuRPTs_Sale", "판   매    보고서(&2)").guarded().runs(report<frmRPT_List>(Sale)),
        submenu("mnuSaleBar45", "판   매    보고서(&2)", {
            item("mnuSaleRPT_dtl", "일 자 별    판 매 현 황").guarded().runs(report<FrmRPT_sale_date>(Sale)),
            item("mnuSaleRPT_prod", "상 품 별    판 매 현 황").guarded().runs(report<FrmRPT_sale_prod>(Sale)),
            item("mnuSaleRPT_cust", "고 객 별    판 매 현 황").guarded().runs(report<FrmRPT_sale_cust>(Sale)),
            item("mnuSaleRPT_pos", "P O S별    판 매 현 황").guarded().runs(report<FrmRPT_sale_pos>(Sale)),
            item("mnuSaleRPT_chrg", "담 당 별    판 매 현 황").guarded().runs(report<FrmRPT_sale_chrg>(Sale)),
            item("mnuSaleRPT_mon", "월     별    판 매 현 황").guarded().runs(report<FrmRPT_sale_month>(Sale)),
            item("mnuSaleRPT_ea", "건     별    판 매 현 황").guarded().runs(report<FrmRPT_sale_ea>(Sale)),
        }).hidden(),
        separator("mnu_RPT_bar1").shownIf(g_bInIDE),
        submenu("mnuinvnRoot", "재   고    보고서(&3)", {
            item("mnuStock", "기간별    재고   현황(&1)").guarded("FrmRPT_Invn", "일별 재고 현황")
                .runs(bringForward<FrmRPT_invn>),
            item("mnuStockCur", "최종    재고      현황(&2)").hidden(),
            item("mnuTodayStock", "당일    출고분   재고(&3)").hidden(),
            item("mnuSubulList", "수불                현황(&4)").hidden(),
            item("mnuShortageProduct", "적정보유량 미달현황(&5)").hidden(),
        }).shownIf(g_bInIDE),
        separator("mnuBase_bar2"),
        submenu("mnuDepPay_cust", "입출금    보고서(&4)", {
            item("mnuDepRPT_cust", "고 객 별      입 금 현 황").guarded().runs(report<FrmRPT_recv_cust>(Sale)),
            item("mnuPayRPT_cust", "업 체 별      출 금 현 황").guarded()
                .runs(report<FrmRPT_recv_cust>(Purchase)),
        }),
        separator("mnuBase_bar3"),
        submenu("mnuRPT_Ext", "기   타    보고서(&5)", {
            item("mnuTotalSum_date", "기 간 별      집 계       현 황").hidden().guarded("FrmRPT_total_sum", "기간별별 재고 현황")
                .runs(bringForward<FrmRPT_total_sum>),
            item("mnuHaveMoney", "기 간 별      시 재       현 황").guarded()
                .runs(bringForward<FrmRPT_total_hm>),
            item("mnuProfit", "기 간 별      영업이익  현 황").guarded().runs(bringForward<FrmRPT_profit>),
        }),
        item("mnuDay", "일         계          표(&D)").hidden(),
        item("mnuCashList", "현  금       출  납  장").hidden(),
        item("mnuFund", "자  금  출  납  현  황(&F)").hidden(),
        separator("mnuSep23").hidden(),
        submenu("mnuNoteList", "어음                현황(&N)", {
            item("mnuSupplyNote", "지급 어음현황"),
            item("mnuReceiveNote", "받을 어음현황"),
        }).hidden(),
        separator("mnuSep25").hidden(),
        item("mnuBusiLedger", "거래처별  매입매출장").hidden(),
        item("mnuBuySaleSum", "거래처별  매입매출집계").hidden(),
        separator("mnuSep62").hidden(),
    });
}

// Backup, restore and data submission can each end the program, because their commands close the
// main window on success. The entry for the sale screen carries no right of its own, as
// handOverToSaleScreen checks g_nAuth itself. Both deletion entries go through clearing() and
// differ only in the Clearing value they pass.
MenuItem toolMenu() {
    return submenu("mnuETCRoot", " 보조관리(&5) ", {
        item("mnuSaleMove", "판매화면    이동(&M)").key(Qt::CTRL | Qt::Key_F8).runs(onMain(&frmMain::handOverToSaleScreen)),
        item("mnuETCRoot_SMS", "문자          전송(&S)").runs(bringForward<FrmTool_SMS>),
        separator("mnu_ETCbar1"),
        item("mnuDataBackup", "데이터       백업(&B)").runs(backUpData),
        separator("mnu_ETCbar2").hidden(),
        item("mnuFile_Restore", "데이터 가져오기(&R)").runs(restoreData),
        item("mnuFile_DBAS", "데이터 A/S접수(&A)").runs(submitData),
        separator("mnu_ETCbar4"),
        item("mnuDataRegulate", "데이터       정리(&E)").guarded("FrmRegulate", "데이타 정리")
            .runs([] { FormFocus(reloaded<FrmRegulate>()); }),
        item("mnuETCRoot_InitUncol", "미수금    초기화(&C)").runs(askToResetReceivables),
        separator("mnu_ETCbar3"),
        item("mnuETCRoot_Del", "자료  삭제         (&T)").runs(clearing(Clearing::DocumentsAndProducts)),
        item("mnuETCRoot_Del2", "매출  삭제         (&D)").runs(clearing(Clearing::Documents)),
        separator("mnuETCRoot_Bar30"),
        submenu("mnuTool_bgsetup_root", "바탕화면 설정", {
            item("mnuTool_bgsetup1", "Logo 타일형 배치").runs(editBackground(BackgroundCommand::TileLogo)),
            item("mnuTool_bgsetup2", "Logo 가운데 배치").runs(editBackground(BackgroundCommand::CentreLogo)),
            separator("mnuTool_bgsetup_bar10"),
            item("mnuTool_bgsetup3", "Logo 이미지 변경").runs(editBackground(BackgroundCommand::ChooseLogo)),
            item("mnuTool_bgsetup4", "Logo 없애기").runs(editBackground(BackgroundCommand::RemoveLogo)),
            item("mnuTool_bgsetup5", "Logo 기본 이미지").runs(editBackground(BackgroundCommand::DefaultLogo)),
            separator("mnuTool_bgsetup_bar20"),
            item("mnuTool_bgsetup6", "배경색 변경").runs(editBackground(BackgroundCommand::ChooseColor)),
            item("mnuTool_bgsetup7", "기본 배경색").runs(editBackground(BackgroundCommand::DefaultColor)),
        }),
        separator("mnuETCRoot_Bar40"),
        item("MnuRe", "최신버전  업데이트").runs(onMain(&frmMain::reinstall)),
    });
}

// The entry mnu_SeeIDEnabled must keep its name and its tick: switchCallerId finds the action by
// that name and reads isChecked() to decide between opening and closing the device.
MenuItem deviceMenu() {
    return submenu("mnuReal", " 장치설정(&D) ", {
        item("mnuFile_NetWork", "네트워크 설정").guarded("FrmNTSetup", "네트워크 설정")
            .runs(showModally<FrmTool_NTSetup>),
        submenu("mnu_SeeIDSetUp", "발신번호 환경설정(&S)", {
            item("mnu_SeeIDEnabled", "자동 발신번호 사용").ticked().runs(onMain(&frmMain::switchCallerId)),
            item("mnu_SeeIDComPort", "사용 COM포트 설정").runs(onMain(&frmMain::chooseCallerIdPorts)),
        }),
    });
}

// The main window looks this menu up as mnu_window and adds the open windows below the entries
// listed here. It needs at least one fixed entry, since without any it would not be built as a
// QMenu and the lookup would find nothing.
MenuItem windowMenu() {
    return submenu("mnu_window", " 창(&W) ", {
        item("mnuAllWinClose", "모든 창 닫기(&C)").runs(onMain(&frmMain::closeOtherWindows)),
    });
}

// F1 is bound without a modifier key, so no other shown entry may take it.
MenuItem helpMenu() {
    return submenu("mnuHelpDesk", "상담도우미(&H)", {
        item("mnuHelpDeskSub", "상담도우미 실행").key(Qt::Key_F1).runs(RunHelpdesk),
        item("mnuHelpDesk_ASCenter", "A/S센타").runs(bringForward<frmZekon119>),
    });
}
// clang-format on

} // namespace

// The order here is the order on the menu bar. Remote support and exit have no submenu, so they
// run straight from the bar. The lambda around GoRemoteSupport delays fetching the main window
// until the entry is chosen.
std::vector<MenuItem> backOfficeMenu() {
    return {
        masterDataMenu(),
        purchaseMenu(),
        salesMenu(),
        reportMenu(),
        toolMenu(),
        deviceMenu(),
        item("mnuSupport", " 원격지원(&E) ").runs([] { GoRemoteSupport(mainWindow()); }),
        windowMenu(),
        helpMenu(),
        item("mnuExit", " 종료(&X)   ").runs(closeMain),
    };
}

// Each button gives a caption, the name of the menu entry it runs and, for the two report buttons,
// a list of choices. Every name must match an entry in backOfficeMenu(), because addToolButton
// uses the result of the search without a null check. The caption also selects the picture, so a
// new caption may need a new picture.
std::vector<ToolButton> backOfficeToolBar() {
    // A default ToolButton has an empty caption, which addToolButton turns into a separator.
    const ToolButton gap;
    // All keys in one choice list must share the part before the underscore, because that part
    // names the setting that remembers the last choice: sale_pos and sale_ea both write to sale.
    // The stock button follows g_bInIDE just as its menu entry does, so the two appear and
    // disappear together.
    return {
        {"고객관리", "mnuCustomer"},
        gap,
        {"상품관리", "mnuProduct"},
        gap,
        {"매입등록", "mnuSlip1"},
        {"매출등록", "mnuSlip2"},
        gap,
        {"매입현황",
         "mnuRPTs_Buy",
         {
             {"일자별 매입현황", "buy_dtl", "mnuBuyRPT_dtl"},
             {"상품별 매입현황", "buy_prod", "mnuBuyRPT_prod"},
             {"업체별 매입현황", "buy_cust", "mnuBuyRPT_cust"},
             {"담당별 매입현황", "buy_chrg", "mnuBuyRPT_chrg"},
             {"월   별 매입현황", "buy_mon", "mnuBuyRPT_mon"},
             {"건   별 매입현황", "buy_ea", "mnuBuyRPT_ea"},
         }},
        {"판매현황",
         "mnuRPTs_Sale",
         {
             {"일자별 판매현황", "sale_dtl", "mnuSaleRPT_dtl"},
             {"상품별 판매현황", "sale_prod", "mnuSaleRPT_prod"},
             {"고객별 판매현황", "sale_cust", "mnuSaleRPT_cust"},
             {"POS별 판매현황", "sale_pos", "mnuSaleRPT_pos"},
             {"담당별 판매현황", "sale_chrg", "mnuSaleRPT_chrg"},
             {"월   별 판매현황", "sale_mon", "mnuSaleRPT_mon"},
             {"건   별 판매현황", "sale_ea", "mnuSaleRPT_ea"},
         }},
        {.caption = "재고현황", .menuItem = "mnuStock", .shown = g_bInIDE},
        gap,
        {"그래프", "mnuGraphS"},
        gap,
        {"POS화면", "mnuSaleMove"},
        gap,
        {"종료", "mnuExit"},
    };
}
