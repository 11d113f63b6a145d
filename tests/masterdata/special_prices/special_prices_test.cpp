/*
 * Exercises the special-price window, its batch dialog and the paged customer-product pairs
 * beneath them. Most tests narrow the grid to one customer and one product class, act through keys
 * and clicks, and then compare the stored table with the grid's columns, since the two can differ
 * after a failure. Prompts and dialogs have to be announced before the action that raises them.
 * Injected statement failures show which rows were stored or deleted before an error.
 */
#include "masterdata/customers/customer_lookup.h"
#include "masterdata/products/product_lookup.h"
#include "masterdata/special_prices/batch_dialog.h"
#include "masterdata/special_prices/special_price_list.h"
#include "platform/db/short_transactions.h"
#include "platform/system/seam.h"
#include "support/other_pc_work.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"

namespace {

// Grid column numbers, counted from 1. Unassigned names follow their predecessor, so Customer is 4
// and Price is 11.
enum { Tick = 1, Start, End, Customer, Product = 7, SalePrice = 10, Price };

class SpecialPrices : public ShopTest {
protected:
    // The finder lookups are set outside the fixture object and would outlast it, which is why the
    // destructor replaces both with empty ones.
    SpecialPrices() {
        setFinderLookup(FindKind::Product, productFinder());
        setFinderLookup(FindKind::Customer, {.find = [](const FindRequest& request) {
                            return LookupCustomer(request.text, TradeKind(request.FilterVal));
                        }});
    }

    ~SpecialPrices() override {
        for (const FindKind kind : {FindKind::Product, FindKind::Customer})
            setFinderLookup(kind, {});
    }

    // The three products of the class, for the one customer.
    frmProd_Special& openList() {
        // Choosing the class fills the grid without a further key. The cursor then stands in the
        // price cell of the last row, which the tests that type straight away rely on.
        auto& list = openWindow<frmProd_Special>();
        EXPECT_EQ(list.spList->rowCount(), 0);
        fill(list, "htField_3", "가람\n");
        control<HCCombo>(list, "cmbField").FindCODE(fruit);
        EXPECT_EQ(columnText(*list.spList, Product), "사과|배|포도");
        return list;
    }

    // One word per record in product order. A missing date leaves its field empty, as in
    // "000003|||3500".
    static QString storedPrices() {
        return rowsOf("SELECT c_product, sdate, edate, price FROM special_price ORDER BY 1").join(' ');
    }

    const QString customer = addCustomer("가람");
    const QString fruit = addProductClass("과일");
    // The codes are given in the order of creation, so apple, pear and grape are 000001, 000002
    // and 000003 in the expected texts.
    const QString apple = addProduct("사과", 1500, {{"gcode", fruit}, {"pnorm", "1kg"}});
    const QString pear = addProduct("배", 2555, {{"gcode", fruit}});
    const QString grape = addProduct("포도", 4000, {{"gcode", fruit}});
};

TEST_F(SpecialPrices, EachTypedCellIsSavedAtOnce) {
    auto& list = openList();
    type("3500\n");
    EXPECT_EQ(storedPrices(), "000003|||3500");

    clickCell(*list.spList, 1, Start);
    type("20040101\n");
    prompts.expectMessage("");
    // There is no month 13, so the date is refused and the end stays empty; the 1400 typed next
    // lands in the price.
    type("20041399\n");
    type("1400\n");
    EXPECT_EQ(storedPrices(), "000001|2004-01-01||1400 000003|||3500");

    press(Qt::Key_F5);
    EXPECT_EQ(columnText(*list.spList, Start), "2004-01-01||");
    // Emptying a price stores 0 and keeps the record.
    press(Qt::Key_Delete);
    press(Qt::Key_Return);
    EXPECT_EQ(storedPrices(), "000001|2004-01-01||1400 000003|||0");

    failStatements("special_price");
    prompts.expectMessage(statementFailure);
    prompts.expectMessage("자료저장을 실패하였습니다.");
    type("77\n");
    // The failed figure stays visible in its cell, although the statement did not store it.
    EXPECT_EQ(columnText(*list.spList, Price), "1,400||77");
}

TEST_F(SpecialPrices, AnInterruptedBatchKeepsWhatItStoredAndIsFinishedByTheNext) {
    // One row per transaction commits the first price before the second fails. With larger
    // transactions the failure could take the first price back too.
    db::TransactionSize oneRow{.milliseconds = 0, .perStep = 1};
    const sys::Override<db::TransactionSize> seam(oneRow);
    auto& list = openList();
    click(list, "chkAll");
    // Takes the tick off the grape again, leaving two rows for the batch.
    clickCell(*list.spList, 3, Tick);
    prompts.expectWindow<frmProd_SpecialSave>([&](frmProd_SpecialSave& dialog) {
        control<hcDate>(dialog, "hdField_1").setText("2024-03-31");
        fill(dialog, "htField", "10");
        click(dialog, "opSec_1");
        // Lets one matching statement through and fails from the second on.
        failStatements("INTO special_price", 1);
        prompts.expectMessage(statementFailure);
        prompts.expectMessage("자료저장을 실패하였습니다.");
        press(Qt::Key_F2);
        // Ten percent off 1500 is 1350. The grid shows the price that was committed and none for
        // the pear, which failed.
        EXPECT_EQ(storedPrices() + ' ' + columnText(*list.spList, Price), "000001||2024-03-31|1350 1,350||");

        stopFailing();
        prompts.expectNotice("일괄등록이 완료되었습니다.");
        // The dialog is still open, so the same key runs the batch again. The apple stays at 1350
        // because the discount is taken from the sale price, not from the stored special price,
        // which would give 1215. The pear's 2299.5 is rounded to 2300.
        press(Qt::Key_F2);
    });
    click(list, "btn_0");
    EXPECT_EQ(storedPrices(), "000001||2024-03-31|1350 000002||2024-03-31|2300");
    EXPECT_EQ(columnText(*list.spList, Price), "1,350|2,300|");
}

TEST_F(SpecialPrices, ABatchFiguresItsDiscountFromTheSalePriceAsStored) {
    auto& list = openList();
    clickCell(*list.spList, 1, Tick);
    // The price changes after the grid was filled. The batch must work from the stored 15400,
    // giving 13860, where the 1500 still on show would give 1350. The row's sale price is
    // refreshed as well.
    onOtherPc("02", [&] { db::exec({"UPDATE product SET sprice = 15400 WHERE code = ?", apple}); });
    prompts.expectWindow<frmProd_SpecialSave>([&](frmProd_SpecialSave& dialog) {
        fill(dialog, "htField", "10");
        click(dialog, "opSec_1");
        prompts.expectNotice("일괄등록이 완료되었습니다.");
        press(Qt::Key_F2);
    });
    click(list, "btn_0");
    EXPECT_EQ(storedPrices(), "000001|||13860");
    EXPECT_EQ(columnText(*list.spList, SalePrice) + ' ' + columnText(*list.spList, Price),
              "15,400|2,555|4,000 13,860||");
}

TEST_F(SpecialPrices, OnlyWhatWasDeletedIsReported) {
    // With an empty grid the question is still asked, but no message claims a deletion.
    prompts.expectYes("선택된 특별단가를 삭제하시겠습니까?");
    click(openWindow<frmProd_Special>(), "btnRecDel");

    for (const QString& product : {apple, pear, grape})
        saveSpecialPrices({{{1, customer, product}, {.price = 100}}});
    auto& list = openList();
    prompts.expectYes("선택된 특별단가를 삭제하시겠습니까?");
    prompts.expectMessage("특별단가가 삭제되었습니다.");
    // No row is ticked, so the record under the cursor goes, which is the grape in the last row.
    press(Qt::Key_F4);

    click(list, "chkAll");
    failStatements("DELETE", 1);
    // The question counts ticked rows, including the grape's, which no longer has a price. The
    // apple is deleted, the pear fails, and one deletion is reported.
    prompts.expectYes("3건의 선택된");
    prompts.expectMessage("자료를 삭제하는 중 오류");
    prompts.expectMessage("1건의 특별단가가 삭제되었습니다.");
    press(Qt::Key_F4);
    // This time the error comes before anything is deleted, so no count follows it.
    prompts.expectYes("3건의 선택된");
    prompts.expectMessage("자료를 삭제하는 중 오류");
    press(Qt::Key_F4);
    EXPECT_EQ(storedPrices(), "000002|||100");
    EXPECT_EQ(columnText(*list.spList, Price), "|100|");
}

TEST_F(SpecialPrices, AFilterFieldKeepsOnlyAChosenRecord) {
    auto& list = openWindow<frmProd_Special>();
    // Tab leaves the field without choosing a record, whereas Enter in openList looks the text up.
    // The unchosen text is dropped, so the later search is not limited to this customer.
    fill(list, "htField_3", "가람\t");
    fill(list, "htField_2", "사");
    click(list, "btnCharge_2");
    EXPECT_EQ(control<ucFindBox>(list, "htField_2").Text(), "사과");
    EXPECT_EQ(control<ucFindBox>(list, "htField_3").Text(), "");
    press(Qt::Key_F5);
    EXPECT_EQ(columnText(*list.spList, Customer), "일반고객|가람");
}

// No class is chosen here, so the class filter cannot be what keeps the blank product out.
TEST_F(SpecialPrices, TheBlankProductOfLinesWithoutOneIsNotListed) {
    auto& list = openWindow<frmProd_Special>();
    fill(list, "htField_3", "가람\n");
    press(Qt::Key_F5);
    EXPECT_EQ(columnText(*list.spList, Product), "사과|배|포도");
    EXPECT_EQ(PricePairs({1}).count(), 2 * 3) << "for the walk-in customer too";
}

TEST_F(SpecialPrices, PagesCoverEveryPairOfTheOfficeOnce) {
    const int branch = addOffice("지점");
    const QString local = addProduct("감", 900, {{"gcode", addProductClass("특산물", {{"ocode", branch}})}});
    // Prices 1 and 3 join a product to an office its class does not belong to, so they must not
    // appear on any page.
    saveSpecialPrices({{{1, customer, local}, {.price = 1}},
                       {{1, customer, pear}, {.price = 2}},
                       {{branch, customer, apple}, {.price = 3}},
                       {{branch, customer, local}, {.price = 4}}});
    const auto listed = [](const PricePairs& pairs) {
        QString text;
        for (int page = 1; page <= pairs.pageCount(); ++page) {
            pairs.visitPage(page, [&](const db::Row& partner, const db::Row& product, const PriceTerms* terms) {
                text += partner["cname"].text().left(1) + product["pname"].text() +
                        (terms ? QString::number(terms->price) : "") + ' ';
            });
            text += "/ ";
        }
        return text;
    };
    // Six pairs at four to a page split the second customer's products over two pages. A filter
    // without pairs has no page at all, hence the empty text in the last check.
    EXPECT_EQ(listed(PricePairs({1, fruit}, 4)), "일사과 일배 일포도 가사과 / 가배2 가포도 / ");
    EXPECT_EQ(listed(PricePairs({branch})), "일감 가감4 / ");
    EXPECT_EQ(listed(PricePairs({branch, fruit})), "");
}

TEST_F(SpecialPrices, APriceIsFoundForCodesAsTheEnginesJoinFindsThem) {
    const QString lettered = addCustomer("나비", {{"code", "K001"}});
    const QString plum = addProduct("자두", 3000, {{"gcode", fruit}, {"code", "P0001"}});
    saveSpecialPrices({{{1, "k001", "p0001"}, {.price = 77}}, {{1, customer, pear}, {.price = 2}}});
    QStringList found;
    PricePairs({1, fruit}).visitPage(1, [&](const db::Row& partner, const db::Row& product, const PriceTerms* terms) {
        if (terms)
            found << partner["cname"].text() + '|' + product["pname"].text() + '|' + QString::number(terms->price);
    });
    // The pairs come in code order, while the statement orders by name.
    found.sort();
    EXPECT_EQ(found, rowsOf("SELECT c.cname, p.pname, CAST(s.price AS INTEGER) FROM special_price AS s"
                            " JOIN customer AS c ON c.code = s.c_customer JOIN product AS p ON p.code = s.c_product"
                            " ORDER BY 1, 2"));
    // Guards against both sides agreeing because neither found a price.
    EXPECT_EQ(found.size(), 2) << qPrintable(lettered + plum);
}

TEST_F(SpecialPrices, TurningThePageSavesTheOpenCell) {
    // Adds a third of a page of customers, each paired with three products. With the two existing
    // customers that makes one full page and six pairs over. The new codes end at 120000, so the
    // first page ends at 119998.
    db::exec({"WITH RECURSIVE n(i) AS (SELECT 100001 UNION ALL SELECT i + 1 FROM n LIMIT ?)"
              " INSERT INTO customer (code, cname, ocode) SELECT i, i, 1 FROM n",
              PricePairs::defaultPageSize / 3});
    auto& list = openWindow<frmProd_Special>();
    press(Qt::Key_F5);
    // Without Enter the cell is still being edited when the page turns, so its 10 has to be stored
    // before the grid is refilled.
    type("10");
    press(Qt::CTRL | Qt::Key_PageDown);
    EXPECT_EQ(list.spList->rowCount(), 6);
    type("20\n");
    EXPECT_EQ(rowsOf("SELECT c_customer, price FROM special_price ORDER BY 1").join(' '), "119998|10 120000|20");
}

} // namespace
