/*
 * Chooses report commands by name and checks the title of the window that opened last, then the
 * amounts in the graph.
 */
#include "backoffice/back_office_test.h"

#include "reports/graphs/trade_graph.h"

using ReportMenu = BackOfficeTest;

TEST_F(ReportMenu, EachTradeReportOpensFromTheMenuAndTheToolBar) {
    const struct {
        QString suffix, sales, purchases;
    } reports[] = {
        {"dtl", "일자별 판매현황", "일자별 매입현황"},  {"prod", "상품별 판매현황", "상품별 매입현황"},
        {"cust", "고객별 판매현황", "업체별 매입현황"}, {"chrg", "담당별 판매현황", "담당별 매입현황"},
        {"ea", "건별 판매현황", "건별 매입현황"},       {"pos", "POS별 판매현황", {}},
    };
    for (const auto& [suffix, sales, purchases] : reports) {
        // One row gives up to four commands: dtl becomes mnuSaleRPT_dtl, mnuBuyRPT_dtl, sale_dtl
        // and buy_dtl.
        for (const auto& [prefix, title] :
             {std::pair{"mnuSaleRPT_", sales}, {"mnuBuyRPT_", purchases}, {"sale_", sales}, {"buy_", purchases}}) {
            // The report by till exists for sales only, so its two purchase commands are left out.
            if (title.isEmpty())
                continue;
            choose(prefix + suffix);
            EXPECT_EQ(ui::loadedWindows().last()->windowTitle(), title);
            // Closed so that the next title must come from a newly opened window.
            ui::loadedWindows().last()->close();
        }
    }
}

TEST_F(ReportMenu, EachCommandOpensItsManagementReport) {
    const std::pair<const char*, const char*> commands[] = {
        {"mnuRPTs_Buy", "매입보고서"},          {"mnuRPTs_Sale", "판매보고서"},
        {"buy_mon", "월별 매입현황"},           {"sale_mon", "월별 판매현황"},
        {"mnuDepRPT_cust", "고객별 입금현황"},  {"mnuPayRPT_cust", "업체별 출금현황"},
        {"mnuProfit", "기간별 영업 이익 현황"}, {"mnuHaveMoney", "기간별 시재입출금 현황"},
        {"mnuGraphS_tool", "거래 분석 그래프"},
    };
    for (const auto& [command, title] : commands) {
        choose(command);
        EXPECT_EQ(ui::loadedWindows().last()->windowTitle(), title);
    }
    // The last command in the table left the graph open.
    EXPECT_EQ(ui::loaded<FrmRPT_graph>()->spList->caption(3), "합계금액");

    addPurchase({{addProduct("콜라"), 2, 550}});
    choose("mnuGraphB");
    // 2 pieces at 550 make 1100, in the column captioned as the total above.
    EXPECT_EQ(ui::loaded<FrmRPT_graph>()->spList->number(1, 3), 1100);
}
