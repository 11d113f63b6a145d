// Tills as processes of their own on one file: side by side, and killed at any moment.
#include "app/sound_books.h"
#include "core/stock.h"
#include "pos/payment/settlement.h"
#include "pos/sale/cart.h"
#include "reports/management/profit_query.h"
#include "reports/trade/trade_queries.h"
#include "shop/other_pc.h"

#include <QRandomGenerator>
#include <QThread>

#include <list>

using shop::OtherPc;
using shop::Progress;
using testing::IsEmpty;

namespace {

// A till's work is a fixed row of steps, three scans and a payment for each sale, so the number of steps that it has
// done says exactly what the file must hold. All tills sell the same few products, some twice in a sale.
class Tills : public SoundBooksTest {
protected:
    static constexpr int scansPerSale = 3;
    static constexpr int stepsPerSale = scansPerSale + 1;
    static constexpr int productCount = 7;

    Tills() {
        for (int product = 0; product < productCount; ++product)
            m_products << addProduct("상품", priceOf(product));
    }

    // Goes on from where the file says that this POS stopped, as after a restart.
    void ringUp(Progress& progress, int lastStep) const {
        Cart cart;
        cart.refresh();
        for (int step = storedSteps(g_sPosNo); step < lastStep; ++step) {
            const bool onCredit = step / stepsPerSale % 3 == 0;
            if (onCredit && cart.isEmpty())
                cart.setCustomer(m_member);
            progress.step([&] {
                if (isPayment(step))
                    pay(cart, onCredit);
                else
                    cart.add(m_products[productOf(step)]);
            });
        }
    }

    static int storedSteps(const QString& posNo) {
        return db::value({"SELECT total(qty) + count(DISTINCT CASE s.now_state WHEN 0 THEN s.code END)"
                          " FROM sale AS s JOIN sale_detail ON gcode = s.code WHERE posno = ?",
                          posNo})
            .integer();
    }

    void expectStored(const QString& posNo, int steps) const {
        const QStringList stored =
            rowsOf({"SELECT s.code, s.now_state, pcode, qty, d.total FROM sale AS s JOIN sale_detail AS d"
                    " ON gcode = s.code WHERE posno = ? AND d.code <> '0000' ORDER BY s.code, pcode",
                    posNo});
        const QStringList expected = linesAfter(posNo, steps);
        ASSERT_EQ(stored.size(), expected.size()) << "POS " << posNo.toStdString();
        for (int line = 0; line < stored.size(); ++line)
            ASSERT_EQ(stored[line], expected[line]);
    }

private:
    static bool isPayment(int step) { return step % stepsPerSale == scansPerSale; }
    static int productOf(int step) { return step * step % 11 % productCount; }
    static int priceOf(int product) { return 1100 * (product + 1); }

    static void pay(Cart& cart, bool onCredit) {
        Settlement settlement(cart.sale().code);
        settlement.offer({.cash = onCredit ? 500.0 : 50'000.0});
        settlement.complete();
        cart.forget();
    }

    QStringList linesAfter(const QString& posNo, int steps) const {
        std::map<std::pair<int, int>, int> quantities; // by sale and product
        for (int step = 0; step < steps; ++step) {
            if (!isPayment(step))
                ++quantities[{step / stepsPerSale, productOf(step)}];
        }
        QStringList lines;
        for (const auto& [key, quantity] : quantities) {
            const auto [sale, product] = key;
            const SaleState state = sale < steps / stepsPerSale ? SaleState::Completed : SaleState::Open;
            lines << QString::asprintf("240315%s%04d|%d|%s|%d|%d", qPrintable(posNo), sale + 1, int(state),
                                       qPrintable(m_products[product]), quantity, quantity * priceOf(product));
        }
        return lines;
    }

    QStringList m_products;
    const QString m_member = addCustomer("김민준");
};

// Gives the number of sales that the list by slip shows.
int runReports() {
    const ReportFilter month{"2024-03-01", "2024-03-31"};
    db::query(tradeSummaryQuery(month, TradeKind::Sale, {TradeKey::Pos, TradeKey::Customer}));
    profitRows(month, ProfitKind::Customer, false);
    stockOfAllProducts();
    const db::Recordset slips = db::query(slipsQuery(month, TradeKind::Sale));
    EXPECT_TRUE(std::all_of(slips.begin(), slips.end(), [](const db::Row& slip) { return slip["sqty"].number() == 3; }))
        << "a report saw part of a sale";
    return slips.size();
}

} // namespace

TEST_F(Tills, FourRingUpSalesWhileAFifthPcRunsReports) {
    constexpr int sales = 500;
    const QStringList posNumbers{"02", "03", "04", "05"};
    std::list<OtherPc> tills;
    for (const QString& posNo : posNumbers) {
        tills.emplace_back(posNo, [&](Progress& progress) {
            db::exec("PRAGMA synchronous = OFF"); // the locking is the same, and a stalling disk cannot fail the test
            ringUp(progress, sales * stepsPerSale);
        });
    }

    while (std::ranges::any_of(tills, &OtherPc::isRunning)) {
        runReports();
        QThread::msleep(200); // or the tills would mostly stand still
    }

    for (const OtherPc& till : tills)
        EXPECT_EQ(till.failure(), "");
    for (const QString& posNo : posNumbers)
        expectStored(posNo, sales * stepsPerSale);
    EXPECT_EQ(runReports(), sales * posNumbers.size());
    EXPECT_THAT(flaws(), IsEmpty());
}

TEST_F(Tills, OneThatIsKilledLosesNothingItConfirmedAndGoesOn) {
    QRandomGenerator random(1);
    int stored = 0;
    int interruptedWrites = 0;
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        OtherPc till("02", [&](Progress& progress) { ringUp(progress, std::numeric_limits<int>::max()); });
        till.waitForNextStep();
        QThread::usleep(random.bounded(20'000));
        till.kill();
        ASSERT_EQ(till.failure(), "");
        interruptedWrites += QFile::exists(g_sDBFile + "-journal");

        // The remains are found in turn by a PC that was running all along and by one that starts afterwards.
        if (round % 2 == 1) {
            ASSERT_TRUE(OpenDB(g_sDBFile, g_sDBPassword));
        }
        const int confirmed = stored + till.progress().steps();
        stored = storedSteps("02");
        EXPECT_THAT(stored, testing::AnyOf(confirmed, confirmed + 1)); // the step under way may have been committed
        expectStored("02", stored);
        EXPECT_THAT(flaws(), IsEmpty());
    }
    EXPECT_GT(interruptedWrites, 0);
}
