// Balances and stock read in short statements give what one statement gives, and see a document committed between
// two of them whole or not at all.
#include "core/balances.h"
#include "core/stock.h"

#include "support/other_pc_work.h"
#include "support/shop_test.h"
#include "support/slicing.h"

#include <utility>

namespace {

class SlicedListsTest : public ShopTest {
protected:
    // Three days of documents, so that slices a day wide cut between them, and a slice past the last day.
    SlicedListsTest() {
        const int branch = addOffice("지점");
        const QString supplier = addSupplier("가온유통");
        SaveInvnBase(cola, 5);
        SaveInvnBase(cider, 2);
        SaveCustBase(member, 1000, 10);
        const QDate first = sys::today().addDays(-2);
        for (int day = 0; day < 3; ++day) {
            const QString date = first.addDays(day).toString(Qt::ISODate);
            addPurchase({{cola, 30}, {cider, 20}}, {{"dealdate", date}, {"ccode", supplier}, {"cash_price", 100}});
            addPurchase({{cola, 50}}, {{"dealdate", date}, {"ccode", supplier}, {"ocode", branch}});
            addSale({{cola, 2, {}, {{"mpoint", 5}}}, {cider, 1}},
                    {{"dealdate", date}, {"ccode", member}, {"cash_price", 500}, {"mpoint_m", 3}});
            addSale({{cola, 4}}, {{"dealdate", date}, {"ccode", other}, {"cash_price", 0}});
            addSale({{cider, 7}}, {{"dealdate", date}, {"ccode", member}, {"ocode", branch}});
            addSale({{cola, 9}}, {{"dealdate", date}, {"ccode", member}, {"now_state", SaleState::Returned}});
            addSale({{cider, 3}}, {{"dealdate", date}, {"ccode", other}, {"now_state", SaleState::Open}});
        }
    }

    const QString cola = addProduct("콜라", 1100);
    const QString cider = addProduct("사이다", 900);
    const QString member = addCustomer("김민준");
    const QString other = addCustomer("이서연");
};

TEST_F(SlicedListsTest, GiveWhatOneStatementGives) {
    for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
        const BalanceTable whole = readWith(oneSlice(), [&] { return balancesOfAllCustomers(kind); });
        EXPECT_EQ(readWith(eachStep(), [&] { return balancesOfAllCustomers(kind); }), whole);
        EXPECT_EQ(readWith(eachStep(), [&] { return balanceMovementsOfAllOffices(kind); }),
                  readWith(oneSlice(), [&] { return balanceMovementsOfAllOffices(kind); }));
    }
    const StockTable stock = readWith(oneSlice(), [] { return stockOfAllProducts(); });
    EXPECT_EQ(stock, (StockTable{{cola, 5 + 90 - 18}, {cider, 2 + 60 - 3}}));
    EXPECT_EQ(readWith(eachStep(), [] { return stockOfAllProducts(); }), stock);
    // Once another PC has written anything meanwhile, the stock is read by whole documents instead.
    bool written = false;
    db::Slicing slicing = eachStep();
    slicing.betweenSlices = [&] {
        if (!std::exchange(written, true))
            onOtherPc("09", [] { db::insert("userlog", {{"ucode", 1}, {"bigo", "meanwhile"}}); });
    };
    EXPECT_EQ(readWith(slicing, [] { return stockOfAllProducts(); }), stock);
    EXPECT_TRUE(written);

    const CustomerAccount account =
        FindInCalcCache2(readWith(eachStep(), [] { return balancesOfAllCustomers(TradeKind::Sale); }), member);
    EXPECT_EQ(account.balance, 1000 + 3 * (2 * 1100 + 900 - 500 - 3));
    EXPECT_EQ(account.points, 10 + 3 * (5 - 3));
}

TEST_F(SlicedListsTest, SeeADocumentCommittedBetweenSlicesWholeOrNotAtAll) {
    const BalanceTable before = readWith(oneSlice(), [] { return balancesOfAllCustomers(TradeKind::Sale); });
    const StockTable stockBefore = readWith(oneSlice(), [] { return stockOfAllProducts(); });

    // A sale of two products on credit, dated on the first day (read already) or today (still to come).
    for (const int daysBack : {2, 0}) {
        QString sale;
        db::Slicing slicing = eachStep();
        slicing.betweenSlices = [&] {
            if (sale.isEmpty())
                sale = addSale({{cola, 1}, {cider, 1}},
                               {{"dealdate", sys::today().addDays(-daysBack).toString(Qt::ISODate)},
                                {"ccode", member},
                                {"cash_price", 0}});
        };
        const BalanceTable seen = readWith(slicing, [] { return balancesOfAllCustomers(TradeKind::Sale); });
        const BalanceTable after = readWith(oneSlice(), [] { return balancesOfAllCustomers(TradeKind::Sale); });
        EXPECT_TRUE(seen == before || seen == after) << daysBack;
        EXPECT_EQ(seen == after, daysBack == 0);
        db::exec({"DELETE FROM sale_detail WHERE gcode = ?", sale});
        db::exec({"DELETE FROM sale WHERE code = ?", sale});
    }
}

TEST_F(SlicedListsTest, StockCountsWhatAnotherPcCommitsMeanwhileWholeOrNotAtAll) {
    const StockTable before = readWith(oneSlice(), [] { return stockOfAllProducts(); });

    // After each of the first slices another PC stores a slip of both products, of 2^n of one and three times as much
    // of the other, dated on a day read already or still to come. Any slip counted in part would break the ratio.
    int slips = 0;
    db::Slicing slicing = eachStep();
    slicing.betweenSlices = [&] {
        if (slips == 12)
            return;
        const double quantity = 1 << slips;
        const QString date = sys::today().addDays(slips % 3 ? 0 : -2).toString(Qt::ISODate);
        const auto add = slips % 2 ? addSale : addPurchase;
        onOtherPc("09", [&] { add({{cola, quantity}, {cider, 3 * quantity}}, {{"dealdate", date}}); });
        ++slips;
    };
    const StockTable seen = readWith(slicing, [] { return stockOfAllProducts(); });
    const double colaMoved = seen[cola] - before[cola];
    EXPECT_NE(colaMoved, 0);
    EXPECT_EQ(seen[cider] - before[cider], 3 * colaMoved);
    EXPECT_EQ(seen.size(), before.size());

    // A till's cart takes the product out only once its sale is completed.
    const StockTable settled = readWith(oneSlice(), [] { return stockOfAllProducts(); });
    for (const QString& product : {cola, cider}) {
        bool added = false;
        slicing.betweenSlices = [&] {
            if (!std::exchange(added, true))
                onOtherPc("09", [&] { addSale({{product, 1}}, {{"now_state", SaleState::Open}}); });
        };
        EXPECT_EQ(readWith(slicing, [] { return stockOfAllProducts(); }), settled);
        EXPECT_TRUE(added);
    }
}

TEST_F(SlicedListsTest, CodesCountAsTheEnginesStatementFindsThem) {
    // Lines and documents that spell a product's or a customer's code in other letter case.
    const QString plum = addProduct("자두", 3000, {{"code", "A00100"}});
    const QString lettered = addCustomer("나비", {{"code", "C001"}});
    addPurchase({{plum, 40, {}, {{"pcode", "a00100"}}}}, {{"ccode", "c001"}, {"cash_price", 0}});
    addSale({{plum, 6, {}, {{"pcode", "a00100"}}}, {plum, 1}}, {{"ccode", "c001"}, {"cash_price", 0}});
    const double stock = db::value({"SELECT (SELECT total(qty) FROM buy_detail WHERE pcode = p.code)"
                                    " - (SELECT total(qty) FROM sale_detail WHERE pcode = p.code AND now_state = 0)"
                                    " FROM product AS p WHERE p.code = ?",
                                    plum})
                             .number();
    EXPECT_EQ(stock, 40 - 6 - 1);
    bool written = false;
    db::Slicing meanwhile = eachStep(); // so that whole documents are read
    meanwhile.betweenSlices = [&] {
        if (!std::exchange(written, true))
            onOtherPc("09", [] { db::insert("userlog", {{"ucode", 1}, {"bigo", "meanwhile"}}); });
    };
    for (const db::Slicing& slicing : {oneSlice(), meanwhile}) {
        EXPECT_EQ(FindInCalcCache(readWith(slicing, [] { return stockOfAllProducts(); }), plum), stock);
        for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
            const BalanceTable balances = readWith(slicing, [&] { return balancesOfAllCustomers(kind); });
            EXPECT_EQ(FindInCalcCache2(balances, lettered), accountOfCustomer(lettered, kind)) << int(kind);
        }
    }
    EXPECT_TRUE(written);
    EXPECT_EQ(accountOfCustomer(lettered, TradeKind::Sale).balance, 7 * 3000);
}

} // namespace
