/*
 * Follows a recipient search through to the start of the program that sends the messages. Partners
 * are stored in the test database and found through the window or by calling findRecipients
 * directly. Picked rows become a text file with a name and a number on each line, and the program
 * is started with the path of that file. The fixture supplies the setting and an empty program
 * file that this hand-over looks for, and the tests compare the written file and the recorded
 * start with what they expect.
 */
#include "core/balances.h"
#include "masterdata/sms/sms_link.h"
#include "masterdata/sms/sms_window.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/cp949.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"

#include <QFile>

namespace {

// Matches the rows the tests append to the grid: the tick, then the name, then the numbers.
constexpr RecipientColumns columns{1, 2, 3};

class Sms : public ShopTest {
protected:
    Sms() {
        sys::makeFolder(folder);
        sys::writeFile(folder + "/REDIZ.exe", {});
        settings::Store("제콘SMS").write("환경설정", "AppPath", folder);
        grid.setColumnCount(3);
    }

    // An absent file reads as the word "missing", so it cannot pass for an empty list.
    QString list() const { return text::fromCp949(sys::readFile(listFile).value_or("missing")); }

    // The space, semicolon, dollar sign and Korean letters have to reach the launcher unchanged
    // within one argument. listFile is built from this member, so it must stay declared after it.
    const QString folder = scratchPath("문자 program; $x");
    const QString listFile = folder + "/ExternTelNo.txt";
    CellTable grid;
};

// The limit itself is excluded: with 5000 typed, a balance of 5001 is listed and one of 5000 is
// not. The 7,000 comes from an unpaid sale instead of an opening balance.
TEST_F(Sms, CustomersFilteredByBalanceReachTheProgram) {
    SaveCustBase(addCustomer("가,나;상회", {{"hno", ",010-1, 010-2,,"}}), 5001, 0);
    SaveCustBase(addCustomer("다온", {{"hno", "010-3"}}), 5000, 0);
    SaveCustBase(addCustomer("라온", {{"hno", "010-4"}}), 9000, 0);
    addSale({{addProduct("쌀", 7000)}}, {{"ccode", addCustomer("마루", {{"hno", "010-5"}})}, {"cash_price", 0}});

    auto& window = openWindow<FrmTool_SMS>();
    click(window, "optFilter_1");
    fill(window, "htField_1", "5000");
    press(Qt::Key_F5);
    EXPECT_EQ(columnText(*window.spList, 5), "5,001|9,000|7,000");
    click(window, "chkAllSel");
    // Takes the tick off the second row, 라온, so two partners stay selected and 010-4 is absent
    // from the file below.
    doubleClickCell(*window.spList, 2, 2);
    EXPECT_EQ(control<QLabel>(window, "lblCountRec").text(), "2");
    click(window, "btnSend");

    // The comma separates the fields, so the name loses its comma and semicolon. The numbers text
    // ",010-1, 010-2,," gives two lines, its empty pieces being dropped.
    EXPECT_EQ(list(), "가나상회,010-1\r\n가나상회,010-2\r\n마루,010-5\r\n");
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started[0].program, folder + "/REDIZ.exe");
    EXPECT_EQ(launcher.started[0].arguments, QStringList{listFile});
    EXPECT_EQ(launcher.started[0].workingFolder, folder);

    // Changing the kind of partner empties the grid at once, before a new search is made.
    click(window, "optCustType_0");
    EXPECT_EQ(window.spList->rowCount(), 0);
    prompts.expectNotice("해당되는 검색결과가 없습니다.");
    press(Qt::Key_F5);
}

TEST_F(Sms, EachFilterFindsItsPartners) {
    const QString rice = addProduct("쌀");
    const QString lapsed = addCustomer("가람", {{"bigo", "O'Neil"}});
    const QString regular = addCustomer("나래");
    SaveCustBase(regular, 0, 30);
    addSale({{rice}}, {{"ccode", lapsed}, {"dealdate", "2024-02-29"}});
    addSale({{rice}}, {{"ccode", regular}, {"dealdate", "2024-01-01"}});
    addSale({{rice}}, {{"ccode", regular}, {"dealdate", "2024-03-01"}});
    addPurchase({{rice}}, {{"ccode", addSupplier("도매")}, {"dealdate", "2024-03-01"}});

    using enum RecipientFilter;
    const QDate march(2024, 3, 1);
    // The apostrophe in the searched word has to be taken as a plain letter of the text. The
    // one-day period shows that both ends count, and a partner who has never traded, the walk-in
    // customer, is listed with an empty date.
    const std::pair<RecipientSearch, QString> cases[]{
        {{.word = "'ne"}, "가람 O'Neil"},
        {{.filter = Points, .pointsAbove = 29}, "나래 30"},
        {{.filter = TradedWithin, .period = {march, march}}, "나래"},
        {{.kind = TradeKind::Purchase, .filter = TradedWithin, .period = {march, march}}, "도매"},
        {{.filter = NoTradeSince, .since = march}, "가람 2024-02-29|일반고객"},
    };
    for (const auto& [search, expected] : cases) {
        QStringList found;
        for (const Recipient& recipient : findRecipients(search))
            found << (recipient.name + ' ' + recipient.remark.text()).trimmed();
        EXPECT_EQ(found.join('|'), expected);
    }
}

// The sale is stored under k001 and the customer under K001, which the engine's comparison takes
// as the same code. An exact comparison would miss the sale of March 5 and list 나비 as last trading
// on January 1.
TEST_F(Sms, DocumentsCountForTheirCustomerAsTheEngineFindsThem) {
    const QString rice = addProduct("쌀");
    const QString lettered = addCustomer("나비", {{"code", "K001"}});
    addSale({{rice}}, {{"ccode", lettered}, {"dealdate", "2024-01-01"}});
    addSale({{rice}}, {{"ccode", "k001"}, {"dealdate", "2024-03-05"}});

    using enum RecipientFilter;
    const QDate march(2024, 3, 1);
    const std::pair<RecipientSearch, db::Sql> cases[]{
        {{.filter = TradedWithin, .period = {march, march.addDays(9)}},
         {"SELECT cname, NULL FROM customer AS c WHERE chk = 1 AND EXISTS (SELECT 1 FROM sale"
          " WHERE ccode = c.code AND dealdate BETWEEN ? AND ?) ORDER BY cname",
          "2024-03-01", "2024-03-10"}},
        {{.filter = NoTradeSince, .since = march},
         {"SELECT cname, last FROM (SELECT cname, (SELECT max(dealdate) FROM sale WHERE ccode = c.code) AS last"
          " FROM customer AS c WHERE chk = 1) WHERE last IS NULL OR last < ? ORDER BY cname",
          "2024-03-01"}},
    };
    for (const auto& [search, statement] : cases) {
        QStringList found;
        for (const Recipient& recipient : findRecipients(search))
            found << recipient.name + '|' + recipient.remark.text();
        EXPECT_EQ(found, rowsOf(statement)) << int(search.filter);
    }
}

// Number 1 occurs three times, yet one question is expected per run. Yes drops the repeats and No
// keeps them. After Cancel the file holds just the line written before the question, and the
// program gets "0" instead of the path.
TEST_F(Sms, RepeatedNumbersAreAskedAboutOnce) {
    grid.appendRow({"1", "a", "1, 1"});
    grid.appendRow({"1", "b", "2,1"});
    const std::tuple<ui::Answer, QString, QString> cases[]{
        {ui::Answer::Yes, "a,1\r\nb,2\r\n", listFile},
        {ui::Answer::No, "a,1\r\na,1\r\nb,2\r\nb,1\r\n", listFile},
        {ui::Answer::Cancel, "a,1\r\n", "0"},
    };
    for (const auto& [answer, lines, argument] : cases) {
        prompts.expectMessage("중복 되어 있는 고객", answer);
        EXPECT_TRUE(TransFromSpread(grid, columns));
        EXPECT_EQ(list(), lines);
        EXPECT_EQ(launcher.started.last().arguments, QStringList{argument});
    }
}

// Nothing is ticked in the empty grid, so the user is asked whether to go on, and No ends the
// sending.
TEST_F(Sms, AProgramThatIsMissingOrDoesNotStartIsReported) {
    prompts.expectNo("전송할 자료를 선택하지 않았습니다.");
    EXPECT_FALSE(TransFromSpread(grid, columns));

    launcher.succeeds = false;
    prompts.expectYes("전송할 자료를 선택하지 않았습니다.");
    prompts.expectMessage("실행할 수 없습니다.");
    EXPECT_FALSE(TransFromSpread(grid, columns));

    // The question about the empty selection is not expected from here on, because the search for
    // the program comes before it.
    QFile::remove(folder + "/REDIZ.exe");
    prompts.expectMessage("문자전송 프로그램을 찾을 수 없습니다.");
    EXPECT_FALSE(TransFromSpread(grid, columns));
    settings::Store("제콘SMS").remove("환경설정", "AppPath");
    prompts.expectMessage("문자전송 실행파일을 찾을 수 없습니다.");
    EXPECT_FALSE(TransFromSpread(grid, columns));
    // The start that failed is the one recorded; the other calls returned before reaching the
    // launcher.
    EXPECT_EQ(launcher.started.size(), 1);

    // Without the setting, a copy of the program in the application's own folder is accepted.
    sys::writeFile(sys::programPath("REDIZ.exe"), {});
    EXPECT_EQ(FindSMSProgramFolder(), sys::programFolder());
}

} // namespace
