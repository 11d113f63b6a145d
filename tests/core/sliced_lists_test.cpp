// Balances and stock read in short statements give what one statement gives, and see a document committed between
// two of them whole or not at all.
#include "core/balances.h"
#include "core/stock.h"
#include "support/shop_test.h"
#include "support/slicing.h"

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

    // A slip of both products, committed after each slice in turn, dated on a day read already or still to come.
    for (const TradeKind kind : {TradeKind::Purchase, TradeKind::Sale}) {
        int counted = 0;
        for (const int daysBack : {2, 0}) {
            for (int commitAfter = 1;; ++commitAfter) {
                QString slip;
                int slices = 0;
                db::Slicing slicing = eachStep();
                slicing.betweenSlices = [&] {
                    if (++slices == commitAfter)
                        slip = (kind == TradeKind::Sale ? addSale : addPurchase)(
                            {{cola, 10}, {cider, 10}},
                            {{"dealdate", sys::today().addDays(-daysBack).toString(Qt::ISODate)}});
                };
                const StockTable seen = readWith(slicing, [] { return stockOfAllProducts(); });
                if (slip.isEmpty())
                    break;
                const StockTable after = readWith(oneSlice(), [] { return stockOfAllProducts(); });
                EXPECT_TRUE(seen == stockBefore || seen == after) << int(kind) << daysBack << commitAfter;
                counted += seen == after;
                db::exec("DELETE FROM " + lineTable(kind) + db::Sql(" WHERE gcode = ?", slip));
                db::exec("DELETE FROM " + headerTable(kind) + db::Sql(" WHERE code = ?", slip));
            }
        }
        EXPECT_GT(counted, 0) << int(kind);
    }

    // A till's cart takes the product out only once its sale is completed.
    for (const QString& product : {cola, cider}) {
        QString sale;
        db::Slicing slicing = eachStep();
        slicing.betweenSlices = [&] {
            if (sale.isEmpty())
                sale = addSale({{product, 1}}, {{"now_state", SaleState::Open}});
        };
        EXPECT_EQ(readWith(slicing, [] { return stockOfAllProducts(); }), stockBefore);
        db::exec({"DELETE FROM sale_detail WHERE gcode = ?", sale});
        db::exec({"DELETE FROM sale WHERE code = ?", sale});
    }
}

} // namespace
