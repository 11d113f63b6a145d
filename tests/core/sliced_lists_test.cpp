// Balances and stock read in short statements give what one statement gives, and see a document committed between
// two of them whole or not at all.
#include "core/balances.h"
#include "core/stock.h"
#include "platform/db/slices.h"
#include "platform/system/seam.h"
#include "support/shop_test.h"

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
            addSale({{cola, 2, {}, {{"mpoint", 5}}}, {cider, 1}},
                    {{"dealdate", date}, {"ccode", member}, {"cash_price", 500}, {"mpoint_m", 3}});
            addSale({{cola, 4}}, {{"dealdate", date}, {"ccode", other}, {"cash_price", 0}});
            addSale({{cider, 7}}, {{"dealdate", date}, {"ccode", member}, {"ocode", branch}});
            addSale({{cola, 9}}, {{"dealdate", date}, {"ccode", member}, {"now_state", SaleState::Returned}});
            addSale({{cider, 3}}, {{"dealdate", date}, {"ccode", other}, {"now_state", SaleState::Open}});
        }
    }

    // Each slice a step of the key wide, or one slice for the whole.
    static db::Slicing tiny() { return {.fixedSteps = 1}; }
    static db::Slicing whole() { return {.fixedSteps = 1'000'000}; }

    template <typename Read>
    static auto readWith(db::Slicing slicing, const Read& read) {
        const sys::Override<db::Slicing> width(slicing);
        return read();
    }

    const QString cola = addProduct("콜라", 1100);
    const QString cider = addProduct("사이다", 900);
    const QString member = addCustomer("김민준");
    const QString other = addCustomer("이서연");
};

TEST_F(SlicedListsTest, GiveWhatOneStatementGives) {
    for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
        const BalanceTable whole = readWith(SlicedListsTest::whole(), [&] { return balancesOfAllCustomers(kind); });
        EXPECT_EQ(readWith(tiny(), [&] { return balancesOfAllCustomers(kind); }), whole);
        EXPECT_EQ(readWith(tiny(), [&] { return balanceMovementsOfAllOffices(kind); }),
                  readWith(SlicedListsTest::whole(), [&] { return balanceMovementsOfAllOffices(kind); }));
    }
    const StockTable stock = readWith(whole(), [] { return stockOfAllProducts(); });
    EXPECT_EQ(stock, (StockTable{{cola, 5 + 90 - 18}, {cider, 2 + 60 - 3}}));
    EXPECT_EQ(readWith(tiny(), [] { return stockOfAllProducts(); }), stock);

    const CustomerAccount account =
        FindInCalcCache2(readWith(tiny(), [] { return balancesOfAllCustomers(TradeKind::Sale); }), member);
    EXPECT_EQ(account.balance, 1000 + 3 * (2 * 1100 + 900 - 500 - 3));
    EXPECT_EQ(account.points, 10 + 3 * (5 - 3));
}

TEST_F(SlicedListsTest, SeeADocumentCommittedBetweenSlicesWholeOrNotAtAll) {
    const BalanceTable before = readWith(whole(), [] { return balancesOfAllCustomers(TradeKind::Sale); });
    const StockTable stockBefore = readWith(whole(), [] { return stockOfAllProducts(); });

    // A sale of two products on credit, dated on the first day (read already) or today (still to come).
    for (const int daysBack : {2, 0}) {
        QString sale;
        db::Slicing slicing = tiny();
        slicing.betweenSlices = [&] {
            if (sale.isEmpty())
                sale = addSale({{cola, 1}, {cider, 1}},
                               {{"dealdate", sys::today().addDays(-daysBack).toString(Qt::ISODate)},
                                {"ccode", member},
                                {"cash_price", 0}});
        };
        const BalanceTable seen = readWith(slicing, [] { return balancesOfAllCustomers(TradeKind::Sale); });
        const BalanceTable after = readWith(whole(), [] { return balancesOfAllCustomers(TradeKind::Sale); });
        EXPECT_TRUE(seen == before || seen == after) << daysBack;
        EXPECT_EQ(seen == after, daysBack == 0);
        db::exec({"DELETE FROM sale_detail WHERE gcode = ?", sale});
        db::exec({"DELETE FROM sale WHERE code = ?", sale});
    }

    // A till's cart takes the product out only once its sale is completed.
    for (const QString& product : {cola, cider}) {
        QString sale;
        db::Slicing slicing = tiny();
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
