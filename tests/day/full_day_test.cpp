// One day of a new shop, told through the installed programs' keys and buttons. Every figure is worked out by hand.
//
//   Goods (VAT included)   cost    price   opening   bought   sold   left
//   콜라                     550    1,100        10       40      5     45
//   라면                   1,100    2,200        20               8     12
//   두부 (free of VAT)     1,000    1,500         5       10      5     10
//   세제                   6,600   11,000         8               2      6
//
//   Sale  Cashier  Customer  Goods               Total    Cash    Card  Discount  Points  Credit
//   1     박미나             3 콜라, 1 두부      4,800   4,800
//   2     박미나             2 라면              4,400   4,400
//   3     박미나             1 세제             11,000          11,000
//   4     박미나   김민준    1 세제, 5 라면     22,000   5,000             1,500     500  15,000
//   5     박미나             (2 세제, returned)
//   6     박미나             2 콜라, 2 두부      5,200   3,200   2,000
//   7     박미나             1 라면 (콜라 back)  2,200   2,200
//   8     관리자   김민준    2 두부              3,000   3,000
//                                               52,600  22,600  13,000     1,500     500  15,000
//
// The VAT in that is an eleventh of 52,600 - 7,500 (두부), or 4,100.
#include "day/installation.h"
#include "platform/workbook/workbook_reader.h"
#include "platform/workbook/workbook_writer.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

// The line end is the Enter key after the code, so typing one of these strings enters one piece of
// the goods.
const QString cola = "88010001\n";
const QString noodles = "88010002\n";
const QString tofu = "88010003\n";
const QString detergent = "88010004\n";
const QString memberCard = "\t\t7001\n"; // Tab twice leads to the member's number
const QString creditCard = "4111111111111111=2912\n";

// Looks for a part of the text, so an expectation can name just the columns it cares about. A
// leading or trailing bar ties the part to a column's edge.
MATCHER_P(Says, text, "says " + QString(text).toStdString()) {
    return arg.contains(text);
}

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;

// Each step is a method that works on the shop as the steps before it left it, so their order is
// part of the test. They share the installed shop and the connection to the program now running,
// which is replaced at every start.
class FullDay : public testing::Test {
protected:
    // ---- Morning: the owner sets the shop up

    void firstStart() {
        app = pc.start();
        app->see("FrmLogin");
        app->click("관리자 화면");
        app->click("로그인");
        app->see("frmIntroMsg");
        app->click("더이상 보지않기");
        app->answer("SEE ID OPEN에 실패");

        app->choose({"장치설정", "발신번호 환경설정", "사용 COM포트 설정"});
        // With both ports switched off, the message about the failed opening does not come at
        // later starts; startAgain does not answer one.
        app->fill("cmbCIDPortNo_0", "사용안함");
        app->fill("cmbCIDPortNo_1", "사용안함");
        app->click("확인");
        app->answer("다시 시작");
    }

    void nameTheShopAndSetItsOptions() {
        app->choose({"기초등록", "사업장(지점) 관리"});
        app->click("btnRecEdit");
        app->fill("htField_1", "행복마트");
        app->press(Qt::Key_F2);
        closeWindow();

        app->choose({"기초등록", "환경 설정"});
        app->click("chkInfo");
        app->click("KS-NET");
        app->fill("htField_1", "DPT0000001");
        app->click("관리화면");
        app->click("판매금액의 고정된%적용");
        // The 220 points on the member's 22,000 and the 30 on the later 3,000 rest on this
        // setting.
        app->fill("htField_0", "1"); // a point for every hundred won
        app->click("저장");
    }

    void hireACashier() {
        // A right can be given only once its window has been opened.
        app->click("POS화면");
        app->click("판매현황");
        closeWindow();
        app->press(Qt::Key_F8);

        app->choose({"기초등록", "사용자(직원) 관리"});
        app->press(Qt::Key_F2);
        app->type("박미나\n\nmina\n1234\n");
        app->press(Qt::Key_F2);
        app->answer("패스워드 분실시");
        closeWindow();
        // The cashier's row has to be chosen first, as the right clicked next is given to the
        // chosen user. countTheDrawer opens that window in the cashier's shift.
        app->clickRow("박미나");
        app->clickRow("매장화면/판매현황");
        closeWindow();
    }

    void importTheGoods() {
        workbook::Writer list(
            {.headings = {{"상품명", "대분류명", "바코드", "매입가", "매출가", "기초재고", "부가세"}}});
        // The fields follow the headings above. The last is 1 for goods with VAT and 0 for goods
        // free of it.
        for (const QString line : {"콜라|음료|88010001|550|1100|10|1", "라면|식품|88010002|1100|2200|20|1",
                                   "두부|식품|88010003|1000|1500|5|0", "세제|생활|88010004|6600|11000|8|1"}) {
            workbook::Row row;
            for (const QString& cell : line.split('|'))
                row.push_back({.text = cell});
            list.addRow(row);
        }
        list.save(pc.homePath("goods.xls"));

        app->click("상품관리");
        app->click("btnDataImp");
        app->click("btnGetXLSFile");
        app->type(pc.homePath("goods.xls") + '\n');
        app->click("가져오기");
        app->answer("백업필수", "예");
        app->answer("가져오기가 완료되었습니다.");
        closeWindow();
        app->click("chkAllPList");
        app->click("재고숨김");
        closeWindow();
        // The order of the goods counts too, because stock() joins the rows as the list shows
        // them.
        EXPECT_EQ(stock(), "세제 8, 두부 5, 라면 20, 콜라 10");
    }

    void registerAMemberAndASupplier() {
        app->click("고객관리");
        app->press(Qt::Key_F2);
        app->fill("htField_1", "김민준\n");
        app->fill("htField_6", "7001");
        // The first sale to the member spends all 500, so later totals hold only points earned
        // during the day.
        app->fill("htField_17", "500"); // points to start with
        app->press(Qt::Key_F2);
        closeWindow();

        app->click("【 매입처 】");
        app->press(Qt::Key_F2);
        app->fill("htField_1", "한빛도매\n");
        app->press(Qt::Key_F2);
        closeWindow();
        closeWindow();
    }

    void takeADeliveryAndPayPartOfIt() {
        app->click("매입등록");
        app->press(Qt::Key_F2);
        app->type("한빛\n콜라\n40\n");
        // The click on an empty row starts the next line of the delivery.
        app->clickRow("||||||||");
        app->type("두부\n10\n");
        app->press(Qt::Key_F6);
        app->type("12000");
        app->press(Qt::Key_F2);
        closeWindow();
        // Cola costs 40 × 550 = 22,000 with 2,000 VAT in it, tofu 10 × 1,000 without VAT. That
        // makes 30,000 + 2,000, and 12,000 paid leaves 20,000 owed.
        EXPECT_THAT(app->rows(), ElementsAre(Says("|한빛도매|2|30,000|2,000|32,000|12,000|20,000")));
        closeWindow();
    }

    // ---- The first shift

    void openTheTill() {
        app->click("POS화면");
        changeShift("mina\n1234", "50000");
        EXPECT_EQ(app->text("lblName"), "담당자:박미나");
        // The key that leads the owner from the till back to the office menus is refused to the
        // cashier.
        app->press(Qt::Key_F8);
        app->answer("관리자 권한이 없습니다.");
    }

    void sellForCash() {
        // A number after a barcode sets the quantity of that line; without one it stays 1.
        app->type(cola + "3\n" + tofu);
        EXPECT_EQ(app->rows(), (QStringList{"1|콜라||1,100|3|3,300", "2|두부||1,500|1|1,500"}));
        app->press(Qt::Key_F1);
        app->type("10000\n");
        EXPECT_EQ(app->text("lblTotal"), "5,200") << "the change";
        // takePrintouts strips all blanks, so price, quantity and amount run together: 1,100, 3
        // and 3,300 become 1,10033,300. It also removes what it has read, and the next call sees
        // just newer printouts.
        EXPECT_THAT(pc.takePrintouts(),
                    ElementsAre(AllOf(Says("행복마트"), Says("콜라1,10033,300*두부1,50011,500"),
                                      Says("면세물품가액1,500과세물품가액3,000부가세300합계금액4,800"))));
    }

    void holdASaleWhileTheNextPaysByCard() {
        app->type(noodles + noodles);
        // The sale of two noodles waits here while another customer is served, and the same button
        // fetches it back below.
        app->click("보류");

        app->type(detergent);
        payByCard();
        const auto cardSlip = AllOf(Says("4111-11**-****-1111"), Says("승인금액:11,000"));
        EXPECT_THAT(pc.takePrintouts(), ElementsAre(Says("신용카드11,000"), cardSlip, cardSlip));

        app->click("보류");
        app->type("\n");
        app->press(Qt::Key_F1);
        // The receipt for the cash is asked for before the payment is finished, and it needs an
        // approval of its own, the second of the day.
        app->press(Qt::Key_F10);
        app->type("01012345678\n\n");
        const auto cashReceipt = AllOf(Says("현금영수증(소득공제)"), Says("승인금액:4,400"));
        EXPECT_THAT(pc.takePrintouts(), ElementsAre(Says("라면2,20024,400"), cashReceipt, cashReceipt));
    }

    void sellToTheMemberOnPointsDiscountAndCredit() {
        // The noodles are found by name instead of barcode. 11,000 + 5 × 2,200 makes 22,000.
        app->type(memberCard + detergent + "\t라면\n5\n");
        app->press(Qt::Key_F1);
        app->press(Qt::Key_F3);
        app->press(Qt::Key_F4);
        // Typed are the discount and the cash; the 500 points are used without an amount being
        // entered. 22,000 - 1,500 - 500 - 5,000 leaves the 15,000 on credit.
        app->type("1500\n5000\n");
        app->answer("15,000원을 외상으로", "예");
        EXPECT_THAT(pc.takePrintouts(), ElementsAre(AllOf(Says("할인1,500포인트사용500현금5,000외상15,000"),
                                                          Says("적립포인트220누적포인트220외상잔액15,000"))));
    }

    void cancelASaleThatIsNotWanted() {
        app->type(cola + noodles);
        app->press(Qt::Key_F4);
        app->answer("삭제 하시겠습니까?", "예");
        // The key removes the line entered last, the noodles, and the price of one cola remains.
        EXPECT_EQ(app->text("lblTotal"), "1,100");
        app->press(Qt::Key_Escape);
        app->answer("전체 취소", "예");
        EXPECT_EQ(app->rows(), QStringList());
    }

    void sellThreeMore() {
        app->type(detergent + "2\n");
        payByCard();

        app->type(cola + "2\n" + tofu + "2\n");
        app->press(Qt::Key_F1);
        app->press(Qt::Key_F2);
        app->type("2000\n\n");
        // This card payment goes through a separate terminal, so it takes no approval number here.
        // The other 3,200 is paid in cash.
        app->answer("별도 단말기", "예");

        app->type(noodles + cola);
        app->press(Qt::Key_F1);
        app->type("\n");
    }

    void takeBackASaleAndASingleItem() {
        app->click("이전거래");
        app->clickRow("일반고객|세제|22,000");
        app->press(Qt::Key_F4);
        app->answer("반품처리", "예");
        // Taking the goods back leaves the card payment standing; cancelTheCardOfTheReturnedSale
        // cancels it in a step of its own.
        app->answer("카드 승인 22,000원은 취소되지 않았습니다.");

        // Noodles and cola made 3,300. With the cola returned, the sale shrinks to 2,200 and 1,100
        // goes back in cash.
        app->clickRow("|3,300");
        app->click("확인");
        app->clickRow("콜라");
        app->press(Qt::Key_F4);
        app->answer("반품처리", "예");
        closeWindow();
        app->press(Qt::Key_F6);
        EXPECT_EQ(app->text("lblChange"), "1,100") << "to give back";
        app->type("\n");
        app->answer("돌려줄 현금은 1,100원입니다.");
        closeWindow();
    }

    void cancelTheCardOfTheReturnedSale() {
        // Throws away the slips of the steps before, which would otherwise stand beside the
        // cancellation checked below.
        pc.takePrintouts();
        app->press(Qt::Key_F1);
        // The number depends on the approvals so far: 11,000 by card, the cash receipt over 4,400,
        // then this 22,000. Another approval before it would shift the number.
        app->type(creditCard + "30000003\n22000"); // the day's third approval
        app->click("확인");
        app->answer("정말 승인을 취소", "예");
        app->answer("정상적으로 취소");
        EXPECT_THAT(pc.takePrintouts(), ElementsAre(AllOf(Says("취소"), Says("22,000"))));
    }

    void countTheDrawer() {
        app->click("시재입금");
        app->fill("htField1", "2"); // notes of 10,000
        app->press(Qt::Key_F2);
        app->click("시재출금");
        app->fill("htField8", "3000");
        app->press(Qt::Key_F2);

        app->click("판매현황");
        // Opening float, paid in, taken out, cash sales and the sum that should be in the drawer:
        // 50,000 + 20,000 - 3,000 + 19,600 = 86,600.
        EXPECT_EQ(figures("lblHaveMoney", {0, 1, 2, 3, 4}), "50,000|20,000|3,000|19,600|86,600");
        // The last figure is the sum of the others: cash, card, credit, discount and points make
        // 49,600.
        EXPECT_EQ(figures("lblSaleMoney", {0, 1, 2, 3, 5, 6}), "19,600|13,000|15,000|1,500|500|49,600");
        EXPECT_EQ(figures("lblTotalcnt", {0, 1, 2}), "5|1|6");
        app->press(Qt::Key_F7);
        EXPECT_THAT(pc.takePrintouts(), ElementsAre(Says("86,600")));
        closeWindow();
    }

    // ---- The owner takes the evening

    void takeOverTheTill() {
        // The owner's password is empty, hence the bare line end after the name.
        changeShift("chief\n", "30000");
        app->type(memberCard + tofu + "2\n");
        EXPECT_EQ(app->text("lblCustPoint") + '|' + app->text("lblCustBalance"), "220|15,000");
        app->press(Qt::Key_F1);
        app->type("\n");

        app->click("판매현황");
        // The new shift counts from its own float and takes over nothing from the cashier's
        // drawer.
        EXPECT_EQ(figures("lblHaveMoney", {0, 1, 2, 3, 4}), "30,000|0|0|3,000|33,000");
        closeWindow();
        app->press(Qt::Key_F8);
    }

    // Both slips change balances without touching a sale or a delivery: the member then owes 9,000
    // and the shop owes the supplier 15,000.
    void writeMoneySlips() {
        app->choose({"판매관리", "입금전표 등록"});
        app->type("김민준\n6000");
        app->press(Qt::Key_F2);
        app->choose({"매입관리", "출금전표 등록"});
        app->type("한빛\n5000");
        app->press(Qt::Key_F2);
    }

    void printLabels() {
        pc.takePrintouts();
        app->choose({"기초등록", "바코드 인쇄"});
        app->type(cola + "2\n");
        app->press(Qt::Key_F7);
        app->answer("정말 인쇄", "예");
        // Counting over all printouts joined together makes it irrelevant whether the two labels
        // share a page.
        EXPECT_EQ(pc.takePrintouts().join("").count("88010001"), 2);
        closeWindow();
    }

    // Runs again after the backup is restored, so it may only read and must leave the shop as it
    // was.
    void checkStockBalancesAndPoints() {
        EXPECT_EQ(stock(), "세제 6, 두부 10, 라면 12, 콜라 45");

        app->click("고객관리");
        app->click("【 고객 】");
        EXPECT_THAT(app->rows(), ElementsAre(Says("김민준||||||9,000|||250"))); // 15,000 - 6,000; 1% of 25,000
        app->click("【 매입처 】");
        EXPECT_THAT(app->rows(), ElementsAre(Says("한빛도매||||||15,000|"))); // 32,000 - 12,000 - 5,000
        closeWindow();
    }

    void readTheSalesReports() {
        const QString sales = "판매현황 ▼";
        // Cash, card, discount and points add up to 37,600; with the 15,000 on credit that is the
        // whole 52,600.
        expectReport({"보고서", "판매 보고서"}, {"7|20|48,500|4,100|52,600|22,600|13,000|1,500|500|37,600|15,000"});
        expectReport({sales, "일자별 판매현황"}, {"[합 계]||||||||20||48,500|4,100|0|52,600"});
        expectReport({sales, "상품별 판매현황"}, {"콜라|||5|5,000|500|5,500", "라면|||8|16,000|1,600|17,600",
                                                  "두부|||5|7,500|0|7,500", "세제|||2|20,000|2,000|22,000"});
        expectReport({sales, "고객별 판매현황"}, {"일반고객|12|25,500|2,100|27,600", "김민준|8|23,000|2,000|25,000"});
        expectReport({sales, "POS별 판매현황"}, {"01|20|48,500|4,100|52,600"});
        expectReport({sales, "담당별 판매현황"}, {"박미나|18|45,500|4,100|49,600", "관리자|2|3,000|0|3,000"});
        // Here the discount is taken off, 52,600 - 1,500 = 51,100, while the points used are not.
        expectReport({sales, "월별 판매현황"}, {"합계|1,500|52,600|51,100|"});
        // At cost: 5 × 550 + 8 × 1,100 + 5 × 1,000 + 2 × 6,600.
        expectReport({sales, "건별 판매현황"}, {"[합 계]||||||20||29,750||48,500|4,100|52,600"});
        // Profit is 52,600 - 29,750 = 22,850, or 43.44% of the sales.
        expectReport({"보고서", "기타 보고서", "기간별 영업이익 현황"}, {"|29,750|", "|52,600|22,850|43.44%"});
    }

    void readThePurchaseReports() {
        const QString purchases = "매입현황 ▼";
        // The 5,000 paid later by slip does not appear here; the report keeps the 12,000 paid on
        // delivery.
        expectReport({"보고서", "매입 보고서"}, {"1|50|30,000|2,000|32,000|12,000|0|0|0|12,000|20,000"});
        expectReport({purchases, "일자별 매입현황"}, {"[합 계]||||||||50||30,000|2,000|0|32,000"});
        expectReport({purchases, "상품별 매입현황"}, {"콜라|||40|20,000|2,000|22,000", "두부|||10|10,000|0|10,000"});
        expectReport({purchases, "업체별 매입현황"}, {"한빛도매|50|30,000|2,000|32,000"});
        expectReport({purchases, "담당별 매입현황"}, {"관리자|50|30,000|2,000|32,000"});
        expectReport({purchases, "월별 매입현황"}, {"합계|0|32,000|32,000|"});
        // 59,000 is the delivery at selling prices: 40 × 1,100 + 10 × 1,500.
        expectReport({purchases, "건별 매입현황"}, {"[합 계]||||||50||59,000||30,000|2,000|32,000"});
    }

    void readTheMoneyReports() {
        expectReport({"보고서", "입출금 보고서", "고객별 입금현황"}, {"김민준|", "[합 계]||6,000|0|6,000"});
        expectReport({"보고서", "입출금 보고서", "업체별 출금현황"}, {"한빛도매|", "[합 계]||5,000|0|5,000"});
        // The owner's shift is still open at this point, so it has a first entry but no last one.
        expectReport({"보고서", "기타 보고서", "기간별 시재 현황"},
                     {"박미나|마감(최초)|50,000", "박미나|시재입금|20,000", "박미나|시재출금|3,000",
                      "박미나|마감(최종)|86,600", "관리자|마감(최초)|30,000"});
    }

    void exportAndPrintAReport() {
        app->choose({"판매현황 ▼", "담당별 판매현황"});
        app->press(Qt::Key_F5);
        app->press(Qt::Key_F8);
        app->answer("엑셀로 자료를 내보내기", "예");
        const auto sheets = workbook::read(onlyFileIn(pc.programPath("ExpExcel"), "*.XLS").filePath()).value();
        // The last cell of the last row is the grand total, and it has to arrive as a number, not
        // as text.
        EXPECT_EQ(sheets.at(0).rows.back().back().number, 52'600);

        app->press(Qt::Key_F7);
        app->see("FrmSPPrint_Preview");
        app->click("Print");
        app->click("인쇄");
        EXPECT_THAT(pc.takePrintouts(), ElementsAre(Says("박미나1845,5004,10049,600")));
        closeWindow();
    }

    void leaveWithABackup() {
        app->click("mnuExit");
        app->click("하드백업");
        // The shop program must have ended before the backup program is met, because app can hold
        // just one of them.
        seeTheProgramEnd();
        app = pc.meet("자료보관.EXE");
        app->answer("백업이 완료되었습니다.");
        app->seeEnd();
    }

    // ---- Night: a mistake is undone

    void wipeTheSalesByMistake() {
        startAgain();
        app->choose({"보조관리", "매출 삭제"});
        app->click("삭제시작");
        app->answer("정말로 삭제할까요?", "예");
        app->answer("삭제가 완료되었습니다.");
        closeWindow();
        // The delivery is gone as well as the sales, so the stock is back at the imported opening
        // figures.
        EXPECT_EQ(stock(), "세제 8, 두부 5, 라면 20, 콜라 10");
    }

    void restoreTheBackup() {
        app->choose({"보조관리", "데이터 가져오기"});
        app->see("InputBox");
        app->click("확인"); // the administrator's password, which is still empty
        app->answer("프로그램을 종료합니다.", "예");
        seeTheProgramEnd();
        app = pc.meet("자료보관.EXE");
        // Relies on leaveWithABackup having left exactly one backup in the folder.
        app->type(onlyFileIn(pc.homePath("백업"), "*.mdb").fileName() + '\n');
        app->answer("되돌립니다.", "예");
        app->answer("복구가 완료되었습니다.");
        app->seeEnd();
        startAgain();
    }

    void goHome() {
        app->click("POS화면");
        app->click("cmdEnd");
        app->click("종료");
        app->answer("작업을 마감", "예");
        seeTheProgramEnd();
    }

private:
    void closeWindow() { app->click("btnClose"); }

    void startAgain() {
        app = pc.start();
        app->click("로그인");
        app->see("frmMain");
    }

    // Fits only the program launched by pc.start(), whose exit code is asked for. The backup
    // program's end is checked with seeEnd() alone.
    void seeTheProgramEnd() {
        app->seeEnd();
        EXPECT_EQ(pc.exitCode(), 0);
    }

    void changeShift(const QString& idAndPassword, const QString& openingFloat) {
        app->click("cmdEnd");
        app->type(idAndPassword);
        app->fill("htField2", openingFloat);
        app->click("교대");
        app->answer("작업을 마감", "예");
    }

    void payByCard() {
        app->press(Qt::Key_F1);
        app->press(Qt::Key_F9);
        app->type(creditCard + '\n');
    }

    QString figures(const QString& name, const QList<int>& numbers) {
        QStringList texts;
        for (const int number : numbers)
            texts << app->text(name + QString::number(number));
        return texts.join('|');
    }

    QString stock() {
        app->click("상품관리");
        QStringList goods;
        // Sections count from 0: field 3 holds the name and field 8 the stock.
        for (const QString& row : app->rows("spPList"))
            goods << row.section('|', 3, 3) + ' ' + row.section('|', 8, 8);
        closeWindow();
        return goods.join(", ");
    }

    void expectReport(const QStringList& menuPath, const QStringList& rows) {
        app->choose(menuPath);
        app->press(Qt::Key_F5);
        // Each expected text has to be found in some row; other rows and their order do not
        // matter.
        for (const QString& row : rows)
            EXPECT_THAT(app->rows(), Contains(Says(row))) << menuPath.last();
        closeWindow();
    }

    static QFileInfo onlyFileIn(const QString& folder, const QString& pattern) {
        const QFileInfoList files = QDir(folder, pattern).entryInfoList(QDir::Files);
        // A wrong count is reported without stopping, and with no file at all value(0) gives an
        // empty entry.
        EXPECT_EQ(files.size(), 1) << folder;
        return files.value(0);
    }

    Installation pc;
    // Declared after pc and so destroyed before it: the connection closes while the installation
    // still exists.
    std::unique_ptr<Program> app;
};

// The whole day is one test because every figure builds on the steps before. The checks after the
// restore repeat earlier ones unchanged, which shows that the backup brought everything they read
// back.
TEST_F(FullDay, FromTheFirstStartToARestoredBackup) {
    firstStart();
    nameTheShopAndSetItsOptions();
    hireACashier();
    importTheGoods();
    registerAMemberAndASupplier();
    takeADeliveryAndPayPartOfIt();

    openTheTill();
    sellForCash();
    holdASaleWhileTheNextPaysByCard();
    sellToTheMemberOnPointsDiscountAndCredit();
    cancelASaleThatIsNotWanted();
    sellThreeMore();
    takeBackASaleAndASingleItem();
    cancelTheCardOfTheReturnedSale();
    countTheDrawer();

    takeOverTheTill();
    writeMoneySlips();
    printLabels();
    checkStockBalancesAndPoints();
    readTheSalesReports();
    readThePurchaseReports();
    readTheMoneyReports();
    exportAndPrintAReport();
    leaveWithABackup();

    wipeTheSalesByMistake();
    restoreTheBackup();
    checkStockBalancesAndPoints();
    readTheSalesReports();
    goHome();
}

} // namespace
