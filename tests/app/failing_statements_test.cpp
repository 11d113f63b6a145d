// Every write of a document, with each of its statements failing in turn.
#include "app/sound_books.h"
#include "core/stock.h"
#include "core/trades.h"
#include "documents/money/money_slip.h"
#include "documents/reservations/conversion.h"
#include "documents/reservations/reservation_store.h"
#include "documents/slips/purchase_payment.h"
#include "documents/slips/slip_entry.h"
#include "platform/db/errors.h"
#include "pos/history/earlier_sales.h"
#include "pos/payment/settlement.h"
#include "pos/sale/cart.h"
#include "reports/money/money_slips.h"
#include "reports/stock/adjustments.h"
#include "unattended_prompts.h"

using testing::IsEmpty;

namespace {

// A failure that a rule shows itself counts as one that it throws.
class CountingPrompts : public UnattendedPrompts {
public:
    // Fails the test if a message comes up inside a transaction, and gives the last answer that
    // the buttons allow, so no question holds up the run.
    ui::Answer message(const ui::Message& message) override {
        EXPECT_FALSE(db::inTransaction()) << "a message holds up every till";
        ++messages;
        return ui::answersOf(message.buttons).last();
    }
    void waitFor(ui::Window&) override {}

    int messages = 0;
};

// The sweeps of a test build on each other: each leaves its write stored, and the next one starts
// from there.
class FailingStatements : public SoundBooksTest {
protected:
    // Fails the first statement, then the second and so on: each time the failure must come out and nothing be stored.
    // The last run, in which none fails, is left standing.
    void sweep(const char* name, const std::function<void()>& write) {
        SCOPED_TRACE(name);
        const QStringList before = everything();
        // A write of three statements runs four times: spared 0, 1 and 2 fail its first, second
        // and third statement, and spared 3 lets it through. HasFailure() looks at the whole test,
        // so after one failed check the later sweeps do not run their writes at all.
        for (int spared = 0; !HasFailure(); ++spared) {
            const Outcome outcome = runFailing(spared, write);
            SCOPED_TRACE(outcome.failedStatement.toStdString());
            EXPECT_FALSE(db::inTransaction());
            EXPECT_THAT(flaws(), IsEmpty());
            if (outcome.failedStatement.isEmpty()) {
                EXPECT_FALSE(outcome.reported);
                // A write that changes no row fails here, so a sweep cannot pass over a step that
                // did nothing.
                EXPECT_NE(everything(), before);
                return;
            }
            EXPECT_TRUE(outcome.reported);
            EXPECT_EQ(everything(), before);
        }
    }

    // `shown` is the product of the line that the edit was typed over.
    static LineEdit choice(const QString& product, const QString& lineCode = {}, const QString& shown = {}) {
        // An empty lineCode asks for a new line; a code such as "0002" puts the product on that
        // line instead.
        return {LineEdit::Name, {.code = lineCode, .product = product, .name = "상품"}, shown};
    }

    static LineEdit quantity(const QString& lineCode, double quantity, const QString& shown) {
        return {LineEdit::Quantity, {.code = lineCode, .quantity = quantity}, shown};
    }

    QString partner(TradeKind kind) const { return kind == TradeKind::Sale ? member : supplier; }
    QStringList stock() const { return rowsOf({"SELECT nstock FROM product WHERE code IN (?, ?)", cola, milk}); }

    const QString cola = addProduct("콜라", 1100, {{"bprice", 550}, {"mpointper", 10}});
    const QString milk = addProduct("우유", 2200, {{"bprice", 1650}});
    const QString member = addCustomer("김민준");
    const QString supplier = addSupplier("한빛유통");
    const QString today = "2024-03-15";

private:
    struct Outcome {
        QString failedStatement;
        bool reported = false;
    };

    // Only the one statement fails, so that a rule that passes over the failure goes on to store the rest.
    static Outcome runFailing(int spared, const std::function<void()>& write) {
        Outcome outcome;
        CountingPrompts shown;
        const sys::Override<ui::Prompts> seam(shown);
        g_oConn.beforeEachStatement([&](const db::Sql& sql) {
            // With spared at 2 the hook sees 2, 1 and then 0, where it throws; after that the
            // count is negative and later statements go through.
            if (spared-- != 0)
                return;
            outcome.failedStatement = sql.text();
            throw Error(db::errors::general, statementFailure);
        });
        trap("write", write);
        // Must come before sweep() looks at the file: after three statements with spared at 3 the
        // count stands at 0, so the next query, one of the checks' own, would fail. The hook also
        // refers to locals of this call.
        stopFailing();
        outcome.reported = shown.messages > 0;
        return outcome;
    }

    // Puts each table's name before its rows, so a new table shows as well as a new, changed or
    // lost row.
    static QStringList everything() {
        QStringList rows;
        for (const QString& table : rowsOf("SELECT name FROM sqlite_master WHERE type = 'table'"))
            rows << table << rowsOf("SELECT * FROM " + db::Sql::raw(table));
        return rows;
    }
};

} // namespace

TEST_F(FailingStatements, OfASale) {
    Cart cart;
    sweep("first scan", [&] { cart.add(cola); });
    sweep("same product", [&] { cart.add(cola); });
    sweep("other product", [&] { cart.add(milk); });
    sweep("weighed", [&] { cart.addWeighed(milk, 3300); });
    sweep("quantity", [&] { cart.setQuantity(1, 3); });
    sweep("price", [&] { cart.setPrice(1, 1100); });
    sweep("remove", [&] { cart.remove(2); });
    sweep("customer", [&] { cart.setCustomer(member); });
    const QString code = cart.sale().code;
    sweep("hold", [&] { cart.hold(); });

    sweep("next sale", [&] { cart.add(milk); });
    sweep("cancel", [&] { cart.cancel(); });

    sweep("resume", [&] { cart.resume(code); });
    sweep("card", [&] { Settlement(code).addApprovedCard(2000, "1234-****"); });
    // One settlement serves all runs of the sweep, so complete() must still work on the same
    // object after it has failed.
    Settlement settlement(code);
    settlement.offer({.cash = 1000, .card = 2000, .discount = 500});
    sweep("payment", [&] { settlement.complete(); });
    // 2 cola at 1100 and 3 milk at the changed price of 1100 make 5500. Cash 1000, card 2000 and
    // discount 500 cover 3500, and the other 2000 becomes credit.
    EXPECT_EQ(rowsOf("SELECT code, now_state, total, cash_price, card_price, credit FROM sale"),
              QStringList{"240315010001|0|5500|1000|2000|2000"});
    EXPECT_EQ(stock(), (QStringList{"-2", "-3"}));

    sweep("settled anew", [&] {
        Settlement again(code);
        again.offer({.cash = 3500, .card = 2000});
        again.complete();
    });
    sweep("line returned", [&] { returnLine(code, "0001"); });
    sweep("sale returned", [&] { returnSale(code); });
    sweep("deletion", [&] { DeleteTradeAndRestock(TradeKind::Sale, code); });
    EXPECT_EQ(stock(), (QStringList{"0", "0"}));
}

TEST_F(FailingStatements, OfASlip) {
    for (const TradeKind kind : {TradeKind::Purchase, TradeKind::Sale}) {
        const SlipHeader header{.date = today, .time = "10:30:00", .customer = partner(kind)};
        // Starts empty for each kind and is not assigned here: storeSlipEdit fills it in, and the
        // later edits go to that slip.
        QString code;
        sweep("first line", [&] { storeSlipEdit(kind, code, header, choice(cola)); });
        sweep("second line", [&] { storeSlipEdit(kind, code, header, choice(cola)); });
        sweep("third line", [&] { storeSlipEdit(kind, code, header, choice(milk)); });
        sweep("other product", [&] { storeSlipEdit(kind, code, header, choice(milk, "0002", cola)); });
        sweep("quantity", [&] { storeSlipEdit(kind, code, header, quantity("0001", 5, cola)); });
        sweep("line deleted", [&] { deleteSlipLine(kind, code, "0003"); });
        sweep("header", [&] { updateSlipHeader(kind, code, {.date = "2024-03-14", .customer = header.customer}); });
        if (kind == TradeKind::Purchase)
            sweep("payment", [&] { savePurchasePayment({.slipCode = code, .cash = 1000}); });
        EXPECT_EQ(stock(), (kind == TradeKind::Purchase ? QStringList{"5", "1"} : QStringList{"-5", "-1"}));

        sweep("deletion", [&] { DeleteTradeAndRestock(kind, code); });
        EXPECT_EQ(stock(), (QStringList{"0", "0"}));
    }
}

TEST_F(FailingStatements, OfAReservationAndItsConversion) {
    for (const TradeKind kind : {TradeKind::Purchase, TradeKind::Sale}) {
        Reservation order{.kind = kind, .orderDate = today, .plannedDate = today, .customer = partner(kind)};
        for (const QString& product : {cola, milk, cola, milk})
            sweep("line", [&] { InsertDetail(order, choice(product)); });
        sweep("quantity", [&] { UpdateDetail(order, quantity("0001", 4, cola)); });
        sweep("line deleted", [&] { deleteReservationLine(order.code, "0004"); });
        sweep("part converted", [&] { convertReservation(kind, order.code, {{"0001", cola}, {"0002", milk}}); });
        sweep("rest converted", [&] { convertReservation(kind, order.code, {{"0001", cola}, {"0003", cola}}); });
        sweep("deletion", [&] { deleteReservation(order.code); });
        // Deleting the reservation leaves the converted goods in stock, so the purchase round ends
        // at 5 and 1, and the sale round takes the same 5 and 1 off to reach 0.
        EXPECT_EQ(stock(), (kind == TradeKind::Purchase ? QStringList{"5", "1"} : QStringList{"0", "0"}));
    }
}

TEST_F(FailingStatements, OfAMoneySlipAndAnAdjustment) {
    sweep("money slip", [&] { SaveSlip({.date = today, .customer = member, .amount = 700}); });
    sweep("money slip deleted", [&] { removeMoneySlip(1, today, TradeKind::Sale); });
    // flaws() sets the running stock against the sum of jego, so a run that stored the one without
    // the other would show.
    sweep("adjustment", [&] { InsertJego(cola, adminStaffCode, sys::today(), 3, {}); });
    sweep("adjustment deleted", [&] { DeleteAdjustment(1); });
}
