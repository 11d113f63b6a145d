/*
 * Drives the reservation window and the functions beneath it by key, click and direct call, and
 * checks the outcome in the database and on the screen. Lines typed into the grid are stored as
 * they are entered; the header is stored with the first line and takes its sums from the lines.
 * Ticked lines are converted into a slip, which moves stock and the customer's balance. Many tests
 * change the same rows from a second PC in between and expect the window to ask, refuse or reread.
 * Expected prompts are announced before the action that raises them.
 */
#include "common/phrases.h"
#include "common/windows.h"
#include "core/stock.h"
#include "documents/documents_test.h"
#include "documents/reservations/conversion.h"
#include "documents/reservations/reservation_search.h"
#include "documents/reservations/reservation_window.h"
#include "documents/slips/slip_editor.h"
#include "documents/slips/slip_entry.h"
#include "documents/write_failure.h"
#include "support/other_pc_work.h"

using enum TradeKind;
using enum LineEdit::Field;

namespace {

class Reservations : public DocumentsTest {
protected:
    static FrmOrd& open(TradeKind kind) {
        ui::window<FrmOrd>().SetFormMode(kind);
        return openWindow<FrmOrd>();
    }

    // 콜라 × 3, 우유 × 2 and 콜라 × 1, by keyboard alone from the first name on.
    static FrmOrd& enterThreeLines() {
        FrmOrd& window = open(Sale);
        type("김민준\n");
        clickCell(*window.spList, 1, Name);
        // Each name and quantity is closed by Enter. The empty entry at the end leaves the third
        // line at quantity 1.
        type("콜라\n3\n우유\n2\n콜라\n\n");
        return window;
    }

    // Announces one question, so it is called anew before each click that converts.
    void confirmConversion() { prompts.expectYes("판매전표로 넘기겠습니까"); }

    // The rows of all reservations are joined, so a comparison with one row also fails when a
    // second header has been stored.
    static QString sums() { return rowsOf("SELECT tprice, tax, total, chg FROM orders").join(' '); }

    // The code that the first reservation of 2024-03-15 gets: the day as 240315 in front, the
    // running number 0001 at the end.
    const QString code = "240315010001";
};

} // namespace

TEST_F(Reservations, TheirTaxRuleIgnoresTheShopsRate) {
    g_nVatRate = 20;
    // The shop's rate is 20, yet 10 percent applies. Mode 1 takes the tax out of the price, 1100 =
    // 1000 + 100; mode 2 puts it on top, 1100 + 110, where the shop's rate would give 220. Mode 0
    // and an empty mode give no tax, and neither does milk, even in mode 2.
    const std::tuple<QString, const char*, double, double> cases[]{{cola, "0", 1100, 0},
                                                                   {cola, "1", 1000, 100},
                                                                   {cola, "2", 1100, 110},
                                                                   {cola, "", 1100, 0},
                                                                   {milk, "2", 1100, 0}};
    for (const auto& [product, mode, supply, vat] : cases) {
        const VatSplit split = CalcLineTax(1100, product, addCustomer("고객", {{"taxmode", mode}}));
        EXPECT_DOUBLE_EQ(split.supply, supply) << mode;
        EXPECT_DOUBLE_EQ(split.vat, vat) << mode;
    }
}

TEST_F(Reservations, TheHeaderFollowsItsLinesAndFields) {
    FrmOrd& window = enterThreeLines();
    // Four 콜라 at 1100 and two 우유 at 2000 make 8400. The 콜라 price holds 100 of tax each and 우유 is
    // free of it, so the tax is 400 and the supply 8000.
    EXPECT_EQ(sums(), "8000|400|8400|0");
    press(Qt::Key_Up);
    EXPECT_EQ(window.spList->activeCell(), (CellAddress{3, Quantity}));

    control<ucFindBox>(window, "fbCust").setText("");
    // Two boxes of 콜라 are 24 pieces, 26400 for this row; with 3300 and 4000 from the others that
    // makes 33700. The tax is 2400 + 300. The emptied customer box neither blocks the change nor
    // alters how the tax is split.
    enter(window, 3, Boxes, "2");
    EXPECT_EQ(sums(), "31000|2700|33700|0");
    EXPECT_TRUE(totals(window, "spTotal").contains("31,000|2,700|33,700"));
    EXPECT_EQ(stock(), "0|0");

    // Row 4 is the blank row for the next line. A quantity without a product is refused there.
    clickCell(*window.spList, 4, Name);
    prompts.expectMessage("품목을 먼저 입력하세요.");
    enter(window, 4, Quantity, "5");
    EXPECT_TRUE(window.spList->isRowEmpty(4));

    setNow("2024-03-15 11:00:00");
    // Leaving the field with Tab stores the header, and ordtime takes the time of this write. The
    // apostrophe must arrive as plain text.
    fill(window, "htField_4", "오후's\t");
    EXPECT_EQ(rowsOf("SELECT bigo, ordtime FROM orders"), QStringList{"오후's|11:00:00"});
    // Set without leaving the field, so it is the close that stores this date.
    control<hcDate>(window, "hdField_2").setText("2024-03-20");
    window.close();
    EXPECT_EQ(rowsOf("SELECT orddate, deldate FROM orders"), QStringList{"2024-03-15|2024-03-20"});
    // Three stored lines and the blank row.
    EXPECT_EQ(open(Sale).spList->rowCount(), 4);
}

// Another PC changes the header of the reservation on show.
TEST_F(Reservations, AHeaderChangedOnAnotherPcIsKeptUnlessTheUserWritesOverIt) {
    FrmOrd& window = enterThreeLines();
    const auto stored = [] { return rowsOf("SELECT orddate, deldate, bigo FROM orders"); };
    const auto onOtherPcSet = [&](const char* column, const char* value) {
        onOtherPc("02", [&] { db::exec("UPDATE orders SET " + db::Sql(column) + db::Sql(" = ?", value)); });
    };
    const QString question = "다른 PC에서 이 자료가 변경되었습니다.";

    onOtherPcSet("deldate", "2024-03-20");
    enter(window, 3, Quantity, "2"); // the lines move the sums, which are no part of the header
    // No drops the typed text and shows the stored header, the other PC's date included. From then
    // on the window compares with that header, so the same text typed again is stored without a
    // question.
    prompts.expectNo(question);
    fill(window, "htField_4", "오후\t");
    EXPECT_EQ(stored(), QStringList{"2024-03-15|2024-03-20|"});
    EXPECT_EQ(control<hcDate>(window, "hdField_2").Text(), "2024-03-20");
    EXPECT_EQ(control<HCText>(window, "htField_4").Text(), "");
    fill(window, "htField_4", "오후\t");
    EXPECT_EQ(stored(), QStringList{"2024-03-15|2024-03-20|오후"});

    onOtherPcSet("bigo", "다른 PC");
    control<hcDate>(window, "hdField_1").setText("2024-03-14");
    prompts.expectNo(question);
    window.close(); // stays, with the other PC's header on show
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(control<hcDate>(window, "hdField_1").Text(), "2024-03-15");
    EXPECT_EQ(control<HCText>(window, "htField_4").Text(), "다른 PC");

    onOtherPcSet("deldate", "2024-03-21");
    control<hcDate>(window, "hdField_1").setText("2024-03-14");
    // Yes writes the window's whole header, not just the date typed: deldate goes back from
    // 2024-03-21 to the 2024-03-20 on show. The other PC's bigo survives because the window had
    // already taken it over.
    prompts.expectYes(question);
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(stored(), QStringList{"2024-03-14|2024-03-20|다른 PC"});

    FrmOrd& again = open(Sale);
    // With the header gone there is nothing to write over, so a message takes the place of the
    // question. The close after it is expected to raise no second one.
    onOtherPc("02", [&] { ASSERT_TRUE(deleteReservation(code)); });
    prompts.expectMessage("다른 PC에서 이 자료가 삭제되어 저장할 수 없습니다.");
    fill(again, "htField_4", "저녁\t");
    again.close();
    EXPECT_EQ(stored(), QStringList{});
}

// The menu opens the window afresh: that is no close asked of it, so it goes on 아니오, writing nothing over.
TEST_F(Reservations, OpeningTheWindowAfreshClosesOneKeptOnAnotherPcsHeader) {
    FrmOrd& window = enterThreeLines();
    onOtherPc("02", [&] { db::exec("UPDATE orders SET bigo = '다른 PC'"); });
    control<hcDate>(window, "hdField_1").setText("2024-03-14");
    prompts.expectNo("다른 PC에서 이 자료가 변경되었습니다.");
    // After No an ordinary close leaves the window standing, as the test above shows. Here the old
    // window must be unloaded and a different one take its place.
    EXPECT_NE(&reloaded<FrmOrd>(), &window);
    EXPECT_FALSE(window.isLoaded());
    EXPECT_EQ(rowsOf("SELECT orddate, bigo FROM orders"), QStringList{"2024-03-15|다른 PC"});
}

TEST_F(Reservations, TheHeaderComesWithTheFirstLineAndGoesWithTheLast) {
    // Has no code yet. InsertDetail below stores it as a second reservation and fills in
    // sale.code, by which the later query leaves it out.
    Reservation sale{.kind = Sale, .orderDate = "2024-03-15", .plannedDate = "2024-03-15", .customer = member};
    FrmOrd& window = open(Purchase);
    type("한빛\n");
    control<ucFindBox>(window, "fbCust").setText("");
    prompts.expectMessage("[거래처]은(는) 필수");
    enter(window, 1, Name, "우유");

    fill(window, "fbCust", "한빛\n");
    // The space that ends "INSERT INTO orders " keeps it from also fitting the insert into
    // orders_detail. Whichever of the two fails, neither header nor line may stay.
    expectNothingStored({{"INSERT INTO orders ", "Master"}, {"INSERT INTO orders_detail", "Detail"}}, {},
                        [&] { enter(window, 1, Name, "우유"); });
    enter(window, 1, Name, "우유");
    expectNothingStored({{"UPDATE orders ", "수정하는 중"}}, {}, [&] { enter(window, 1, Quantity, "5"); });
    // The refused 5 must not stay on screen either; the cell is back at the stored quantity.
    EXPECT_EQ(window.spList->number(1, Quantity), 1);

    InsertDetail(sale, {Name, {.product = cola, .name = "콜라"}}); // takes the next code
    prompts.expectYes("삭제하시겠습니까");
    prompts.expectNotice("삭제하였습니다");
    press(Qt::Key_F4);
    EXPECT_EQ(rowsOf({"SELECT code FROM orders WHERE code = ?", code}), QStringList{});
    // The window keeps the code, and the next line stores the header again under it, not under the next one free.
    EXPECT_EQ(control<QLabel>(window, "lblCode").text(), code);
    fill(window, "htField_4", "오후\t"); // no other PC took the header: nothing to ask or tell
    clickCell(*window.spList, 1, Name);
    type("콜라\n");
    // The text typed while no header was stored arrives with the new header. The total of 550 is
    // one 콜라 at its purchase price.
    EXPECT_EQ(rowsOf({"SELECT code, ccode, total, bigo FROM orders WHERE code <> ?", sale.code}),
              QStringList{code + '|' + supplier + "|550|오후"});
    // Removed so that the last check can ask for tables without a single row.
    deleteReservation(sale.code);

    const auto confirm = [&] { prompts.expectYes("주문자료를 삭제"); };
    expectNothingStored({{"DELETE FROM orders_detail", "삭제도중"}, {"DELETE FROM orders ", "삭제도중"}}, confirm,
                        [&] { click(window, "btnInput_4"); });
    confirm();
    click(window, "btnInput_4");
    EXPECT_EQ(rowsOf("SELECT code FROM orders UNION SELECT code FROM orders_detail"), QStringList{});
}

// Only this PC's own deletion of the last line lets the next line store the header anew; after another PC's
// deletion every write of a line is refused, and the window shows what is stored: nothing.
TEST_F(Reservations, AReservationDeletedOnAnotherPcTakesNoLineAndLeavesTheWindow) {
    const auto refused = [this] { prompts.expectMessage("다른 PC에서 이 자료가 삭제되어 저장할 수 없습니다."); };
    // Each entry announces its prompts in the order in which they appear, then makes one write.
    // Deletion and conversion ask first, so their refusal comes after Yes.
    const std::pair<const char*, std::function<void(FrmOrd&)>> writes[]{
        {"a new line",
         [&](FrmOrd& window) {
             refused();
             enter(window, 4, Name, "우유");
         }},
        {"row 1's quantity",
         [&](FrmOrd& window) {
             refused();
             enter(window, 1, Quantity, "5");
         }},
        {"row 1 deleted",
         [&](FrmOrd& window) {
             clickCell(*window.spList, 1, Spec);
             prompts.expectYes("삭제하시겠습니까");
             refused();
             press(Qt::Key_F4);
         }},
        {"row 1 converted",
         [&](FrmOrd& window) {
             clickCell(*window.spList, 1, Tick);
             confirmConversion();
             refused();
             click(window, "btnInput_0");
         }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        // Each round stores the three lines again. The deletion has freed the code, so the new
        // reservation gets the same one and the constant still fits.
        FrmOrd& window = enterThreeLines();
        onOtherPc("02", [&] { ASSERT_TRUE(deleteReservation(code)); });
        write(window);
        // Lines are read apart from headers, so one stored without its header would show here.
        EXPECT_EQ(rowsOf("SELECT code FROM orders UNION ALL SELECT gcode || code FROM orders_detail"), QStringList{});
        EXPECT_EQ(rowsOf("SELECT code FROM sale"), QStringList{});
        // Not even the blank row for a next line is left.
        EXPECT_EQ(window.spList->rowCount(), 0);
        EXPECT_EQ(control<QLabel>(window, "lblCode").text(), "");
        window.forceClose();
    }
}

// Another PC deleted the last line and stored another product under its code: row 3 is not that line, and neither a
// change, a deletion nor a conversion of row 3 touches it. The window then shows what is stored.
TEST_F(Reservations, ARowStandsOnlyForTheLineItRead) {
    FrmOrd& window = enterThreeLines();
    // Changes only the product. Code 0003 and quantity 1 stay, so a check by code alone would take
    // the line for the one on show. After each refusal the window has read the new product, which
    // is why the calls alternate between 우유 and 콜라.
    const auto putUnder3 = [&](const QString& product, const char* name) {
        onOtherPc("02", [&] {
            db::exec({"UPDATE orders_detail SET pcode = ?, pname = ? WHERE code = '0003'", product, name});
        });
    };
    const auto stored = [] { return rowsOf("SELECT code, pname, qty FROM orders_detail"); };
    const QStringList others{"0001|콜라|3", "0002|우유|2"};

    putUnder3(milk, "우유");
    prompts.expectMessage("자료를 수정하는 중 오류가 발생했습니다.");
    enter(window, 3, Quantity, "5");
    EXPECT_EQ(stored(), others + QStringList{"0003|우유|1"});
    EXPECT_EQ(columnText(*window.spList, Name), "콜라|우유|우유|");

    putUnder3(cola, "콜라");
    clickCell(*window.spList, 3, Spec);
    prompts.expectYes("삭제하시겠습니까");
    prompts.expectMessage("삭제도중 오류가 발생했습니다.");
    press(Qt::Key_F4);
    EXPECT_EQ(stored(), others + QStringList{"0003|콜라|1"});
    EXPECT_EQ(columnText(*window.spList, Name), "콜라|우유|콜라|");

    // Nor does a conversion: the ticked row 1 waits for a conversion of lines that are all as shown.
    putUnder3(milk, "우유");
    clickCell(*window.spList, 1, Tick);
    clickCell(*window.spList, 3, Tick);
    confirmConversion();
    prompts.expectMessage("자료 전환중에 Detail에서 오류가 발생했습니다.");
    click(window, "btnInput_0");
    EXPECT_EQ(rowsOf("SELECT code FROM sale UNION ALL SELECT gcode FROM orders_detail WHERE chg = 1"), QStringList{});
    EXPECT_EQ(columnText(*window.spList, Name), "콜라|우유|우유|");
}

// Chosen from a list read before another PC deleted it, a product makes no line of a reservation or a slip.
TEST_F(Reservations, AProductDeletedSinceItWasChosenMakesNoLine) {
    // Gives the failure's text, or an empty string when the write goes through, so an accepted
    // product fails the comparison.
    const auto refusal = [](const std::function<void()>& write) {
        try {
            write();
        } catch (const WriteFailure& failure) {
            return failure.description();
        }
        return QString();
    };
    const LineEdit gone{Name, {.product = "999999", .name = "없어진 상품"}};
    Reservation order{.kind = Sale, .orderDate = "2024-03-15", .plannedDate = "2024-03-15", .customer = member};
    QString slip;
    EXPECT_EQ(refusal([&] { InsertDetail(order, gone); }), phrase::deletedMeanwhile);
    EXPECT_EQ(refusal([&] { storeSlipEdit(Sale, slip, {.customer = member}, gone); }), phrase::deletedMeanwhile);
    // Each write would have been the first line of a new document, so no header may stay behind
    // either.
    EXPECT_EQ(rowsOf("SELECT code FROM orders UNION ALL SELECT code FROM sale"), QStringList{});
}

TEST_F(Reservations, TwoOfThreeLinesBecomeASlipOnceOrNotAtAll) {
    const int branch = addOffice("지점");
    logInAs(addStaff("kim", {{"ocode", branch}}));
    db::exec({"UPDATE customer SET nowprice = 500, ocode = ? WHERE code = ?", branch, member});
    FrmOrd& window = enterThreeLines();
    const auto convert = [&] { click(window, "btnInput_0"); };
    // With no row ticked, even Yes converts nothing.
    confirmConversion();
    convert();
    EXPECT_EQ(rowsOf("SELECT code FROM sale"), QStringList{});

    clickCell(*window.spList, 1, Tick);
    clickCell(*window.spList, 2, Tick);
    // A failure at each of these statements, up to the commit, must undo the whole conversion. The
    // rows also have to stay ticked, since the successful run below does not tick them again.
    expectNothingStored(
        {{"INSERT INTO sale ", "Master"},
         {"UPDATE product", "상품 데이타"},
         {"UPDATE orders_detail", "Detail"},
         {"UPDATE customer", "Master"},
         {"UPDATE orders ", "Master"},
         {"COMMIT", "Master"}},
        [&] { confirmConversion(); }, convert);

    confirmConversion();
    convert();
    EXPECT_EQ(rowsOf("SELECT ocode, posno, ccode, total FROM sale"),
              QStringList{QString("%1|00|%2|7300").arg(branch).arg(member)});
    // Two items make three detail rows: 0000 stands beside 0001 and 0002 and is not among the rows
    // the slip editor shows at the end.
    EXPECT_EQ(rowsOf("SELECT code FROM sale_detail"), (QStringList{"0000", "0001", "0002"}));
    EXPECT_EQ(stock(), "-3|-2");
    EXPECT_EQ(GetProdStock(cola), -3);
    EXPECT_EQ(control<HCText>(window, "htField_1").value(), 7800);
    EXPECT_EQ(sums(), "8000|400|8400|0");
    EXPECT_EQ(columnText(*window.spList, FrmOrd::LineCode), "0003|");

    auto& editor = ui::window<frmTrade_Detail>();
    editor.SetFormMode(EditMode::Edit, Sale, code);
    EXPECT_EQ(columnText(*editor.spList, Total), "3,300|4,000|");
}

TEST_F(Reservations, LinesThatAnotherPcConvertedMeanwhileAreNotConvertedAgain) {
    FrmOrd& window = enterThreeLines();
    for (const int row : {1, 2, 3})
        clickCell(*window.spList, row, Tick);
    // The second call finds the same lines converted, returns false and stores no second slip.
    EXPECT_TRUE(convertReservation(Sale, code, {{"0001", cola}, {"0002", milk}}));
    EXPECT_FALSE(convertReservation(Sale, code, {{"0001", cola}, {"0002", milk}}));

    confirmConversion();
    prompts.expectNotice("검색결과가 없습니다");
    // The window still has all three rows ticked. The converted two are passed over and 0003 alone
    // makes a slip of 1100, whereas a line whose product changed stops the whole conversion. With
    // no line left open, chg becomes 1.
    click(window, "btnInput_0");
    EXPECT_EQ(rowsOf("SELECT total FROM sale"), (QStringList{"7300", "1100"}));
    EXPECT_EQ(stock(), "-4|-2");
    EXPECT_EQ(sums(), "8000|400|8400|1");
    EXPECT_EQ(window.spList->rowCount(), 0);
}

// The balance shown is a copy: the conversion adds to the one stored, unless the user typed another in its place.
TEST_F(Reservations, AConversionAddsToTheBalanceAsAnotherPcLeftIt) {
    FrmOrd& window = enterThreeLines();
    const auto balance = [&] { return rowsOf({"SELECT nowprice FROM customer WHERE code = ?", member}); };
    // Puts 1100 on the balance after the window has read it. Row 1 adds 3300, which gives 4400;
    // counted from the copy on screen it would be 3300.
    onOtherPc("02", [&] { convertReservation(Sale, code, {{"0003", cola}}); });
    clickCell(*window.spList, 1, Tick);
    confirmConversion();
    click(window, "btnInput_0");
    EXPECT_EQ(balance(), QStringList{"4400"});
    EXPECT_EQ(control<HCText>(window, "htField_1").value(), 4400);

    fill(window, "htField_1", "1000");
    clickCell(*window.spList, 1, Tick);
    confirmConversion();
    prompts.expectNotice("검색결과가 없습니다");
    click(window, "btnInput_0");
    EXPECT_EQ(balance(), QStringList{"5000"});
}

TEST_F(Reservations, AConversionKeepsTheBalanceOfACustomerWhoChangedSides) {
    enterThreeLines().close();
    db::exec({"UPDATE customer SET chk = 0, nowprice = 500 WHERE code = ?", member});
    FrmOrd& window = open(Sale);
    // Row 2 is worth 4000, which with the stored 500 makes 4500. A balance taken as zero because
    // of the changed chk would end at 4000.
    clickCell(*window.spList, 2, Tick);
    confirmConversion();
    click(window, "btnInput_0");
    EXPECT_EQ(rowsOf({"SELECT nowprice FROM customer WHERE code = ?", member}), QStringList{"4500"});
}

TEST_F(Reservations, TheSearchListsConvertedOnesOnlyOnRequest) {
    FrmOrd& window = enterThreeLines();
    convertReservation(Sale, code, {{"0001", cola}, {"0002", milk}, {"0003", cola}});
    click(window, "btnInput_1");

    // These steps run once F3 opens the search. F5 finds nothing at first, so there is nothing to
    // select; chkFull then brings the converted reservation without another F5.
    prompts.expectWindow<FrmEsti_sel>([&](FrmEsti_sel& search) {
        prompts.expectNotice("검색결과가 없습니다");
        press(Qt::Key_F5);
        prompts.expectMessage("리스트에서 자료를 선택하세요.");
        click(search, "btnSel");
        click(search, "chkFull");
        EXPECT_TRUE(totals(search).contains("8,400|3"));
        doubleClickCell(*search.spList, 1, 1);
        EXPECT_EQ(search.dat(), "2024-03-15");
    });
    press(Qt::Key_F3);
    EXPECT_EQ(control<QLabel>(window, "lblCode").text(), code);
    prompts.expectMessage("이미 매입전환한");
    clickCell(*window.spList, 1, Tick);
    // A converted line keeps its tick: the click brings the message and does not clear it.
    EXPECT_TRUE(window.spList->isChecked(1, Tick));
}
