#include "reports/report_test.h"

#include "documents/money/money_slip.h"
#include "reports/money/cash_report.h"
#include "reports/money/money_report.h"

namespace {

class MoneyReports : public ReportTest {
protected:
    MoneyReports() {
        SaveSlip({.date = "2024-03-02", .customer = park, .amount = 700});
        SaveSlip({.date = "2024-03-01", .customer = kim, .amount = 10000, .discount = 500});
        SaveSlip({.date = "2024-03-31", .customer = kim, .amount = 2000});
        SaveSlip({.direction = TradeKind::Purchase, .date = "2024-03-05", .customer = park, .amount = 99});
    }

    double balance() const { return db::value({"SELECT nowprice FROM customer WHERE code = ?", kim}).number(); }

    const QString park = addCustomer("박지호");
    const QString kim = addCustomer("김민준");
    const QString failure = "삭제도중 오류가 발생했습니다.";
};

TEST_F(MoneyReports, DeletingASlipGivesItsSumBackToTheBalance) {
    Sheet& list = *openReport<FrmRPT_recv_cust>().spList;
    press(Qt::Key_F5);
    EXPECT_EQ(columnText(list, 6), "10,500|2,000|12,500|700|13,200");

    for (const int sumRow : {3, 5}) { // the question comes first, as on a slip's row
        list.setActiveRow(sumRow);
        prompts.expectNo("삭제하시겠습니까");
        press(Qt::Key_F4);
        prompts.expectYes("삭제하시겠습니까");
        prompts.expectMessage(failure);
        press(Qt::Key_F4);
    }
    EXPECT_EQ(columnText(list, 6), "10,500|2,000|12,500|700|13,200");

    list.setActiveRow(1);
    failStatements("UPDATE customer");
    prompts.expectYes("삭제하시겠습니까");
    prompts.expectMessage(statementFailure);
    prompts.expectMessage(failure);
    press(Qt::Key_F4);
    stopFailing();

    prompts.expectYes("삭제하시겠습니까");
    prompts.expectNotice("삭제하였습니다");
    press(Qt::Key_F4);
    EXPECT_EQ(balance(), -2000);
    EXPECT_EQ(columnText(list, 6), "2,000|700|2,700");
}

TEST_F(MoneyReports, ASlipOfAVanishedCustomerGoesWithAWarning) {
    db::exec("PRAGMA foreign_keys = OFF");
    db::exec({"DELETE FROM customer WHERE code = ?", park});
    Sheet& list = *openReport<FrmRPT_recv_cust>(TradeKind::Purchase).spList;
    press(Qt::Key_F5);
    EXPECT_EQ(total(list, "합계액"), 99);

    prompts.expectYes("삭제하시겠습니까");
    prompts.expectMessage(failure);
    press(Qt::Key_F4);
    EXPECT_EQ(rowsOf("SELECT count(*) FROM inout_price WHERE gu = 0"), QStringList{"0"});
    EXPECT_EQ(total(list, "합계액"), 99); // not queried again
}

TEST_F(MoneyReports, CashRecordsOfOneOfficeAreListedInOrderAndDeleted) {
    const auto add = [](const char* code, const char* time, int kind, int office = 1) {
        db::insert("havemoney", {{"code", code},
                                 {"ocode", office},
                                 {"scode", 1},
                                 {"dealdate", "2024-03-31"},
                                 {"dealtime", time},
                                 {"inoutgu", kind}});
    };
    add("1", "23:59:30", 3);
    add("2", "09:00:00", 0);
    add("3", "12:00:00", 2);
    add("4", "13:00:00", 1, addOffice("분점"));
    auto& report = openReport<FrmRPT_total_hm>();
    press(Qt::Key_F5);
    EXPECT_EQ(columnText(*report.spList, 7), "마감(최초)|시재출금|마감(최종)");

    prompts.expectYes("정말로 삭제");
    press(Qt::Key_F4);
    EXPECT_EQ(columnText(*report.spList, 1), "3|1");

    control<HCCombo>(report, "cmbHaveMoney").setListIndex(4);
    db::exec("DELETE FROM havemoney WHERE code = '3'");
    add("5", "10:00:00", 1);
    prompts.expectYes("정말로 삭제");
    prompts.expectMessage("이미 삭제되었거나");
    press(Qt::Key_F4);
    EXPECT_EQ(columnText(*report.spList, 1), "1");
}

} // namespace
