#include "reports/report_test.h"

#include "core/stock.h"
#include "platform/db/slices.h"
#include "platform/system/seam.h"
#include "reports/stock/period_stock.h"
#include "support/other_pc_work.h"

namespace {

class SlicedStock : public ReportTest {
protected:
    // Purchases, sales and adjustments of three products on the days around a month's edge, some of them held or
    // returned, and two documents whose codes name another day than their own.
    SlicedStock() {
        for (int day = 0; day < 7; ++day) {
            const db::Fields header{{"dealdate", date(day)}, {"dealtime", "12:00:00"}};
            addPurchase({{cola, double(day + 5)}, {cider, 3}}, header);
            addSale({{cola, double(day + 1)}, {bread, 2}, {cola, 4, {}, {{"now_state", SaleState::Returned}}}}, header);
            if (day % 2 == 0)
                addSale({{cider, 9}}, {{"dealdate", date(day)}, {"now_state", SaleState::Held}});
            InsertJego(day % 3 ? cola : bread, 1, QDate::fromString(date(day), Qt::ISODate), day - 3., {});
        }
        // Coded on the last day but dated on the third, and the other way round.
        addPurchase({{cider, 100}}, {{"code", "240304000009"}, {"dealdate", date(2)}});
        addSale({{cider, 1000}}, {{"code", "240227000009"}, {"dealdate", date(5)}});
    }

    // From the 27th of February of a leap year to the 4th of March.
    static QString date(int day) { return QDate(2024, 2, 27).addDays(day).toString(Qt::ISODate); }

    static QStringList spelled(const std::vector<PeriodStock>& stocks) {
        const auto cell = [](std::optional<double> sum) { return sum ? QString::number(*sum, 'g', 17) : "-"; };
        QStringList spelled;
        for (const PeriodStock& stock : stocks) {
            const StockMovements& moved = stock.movements;
            spelled << QStringList{stock.classCode,
                                   stock.className,
                                   stock.code,
                                   stock.name,
                                   stock.norm,
                                   QString::number(stock.opening),
                                   QString::number(stock.running),
                                   QString::number(moved.carried, 'g', 17),
                                   cell(moved.bought),
                                   cell(moved.sold),
                                   cell(moved.adjusted)}
                           .join('|');
        }
        return spelled;
    }

    static QStringList readBy(int steps, const ReportFilter& filter, const StockSelection& selection = {}) {
        db::Slicing slicing{.fixedSteps = steps};
        const sys::Override<db::Slicing> width(slicing);
        return spelled(stockByPeriod(filter, selection));
    }

    const QString drinks = addProductClass("음료");
    const QString cola = addProduct("콜라", 1100, {{"gcode", drinks}, {"bstock", 10}});
    const QString cider = addProduct("사이다", 1000, {{"gcode", drinks}});
    const QString bread = addProduct("식빵", 2000, {{"bstock", 1}});
};

TEST_F(SlicedStock, ReadInSlicesOfDocumentsItGivesWhatOneStatementGives) {
    const ReportFilter periods[] = {{date(2), date(4)}, {date(0), date(6)}, {date(3), date(3)}, {date(7), date(9)}};
    const StockSelection selections[] = {{}, {.movedOnly = true}, {.withZeroStock = false, .withUnmanaged = true}};
    for (ReportFilter period : periods) {
        for (const QString& product : {QString(), cola, cider}) {
            period.product = product;
            for (const StockSelection& selection : selections) {
                const QStringList whole = readBy(1000, period, selection);
                for (const int steps : {1, 2, 4}) {
                    EXPECT_EQ(readBy(steps, period, selection), whole)
                        << qPrintable(period.fromDate) << " " << qPrintable(product) << " by " << steps;
                }
            }
        }
    }
}

TEST_F(SlicedStock, ADocumentCountsByItsDateWhateverDayItsCodeNames) {
    // Cider: 3 bought a day, 100 on the third day, and 1000 sold on the sixth.
    const QString ciderRow = drinks + "|음료|" + cider + "|사이다||0|-915|109|6|-|-";
    ReportFilter period{date(3), date(4)};
    EXPECT_EQ(readBy(1, period, {.productClass = drinks}),
              (QStringList{ciderRow, drinks + "|음료|" + cola + "|콜라||10|0|9|17|9|1"}));
    period.product = cider;
    EXPECT_EQ(readBy(1, period), QStringList{ciderRow});
    EXPECT_EQ(readBy(1, {date(5), date(6)}, {.productClass = drinks}).first(),
              drinks + "|음료|" + cider + "|사이다||0|-915|115|6|1000|-");
}

TEST_F(SlicedStock, LinesFindTheirProductWhateverTheCaseOfItsCode) {
    // A product whose code has a letter, bought and sold under that code in small letters, as an outside program may
    // write it: the engine's join finds the product all the same.
    const QString lettered = addProduct("탄산수", 900, {{"code", "A00100"}, {"gcode", drinks}});
    for (int day = 2; day < 5; ++day) {
        const db::Fields header{{"dealdate", date(day)}, {"dealtime", "12:00:00"}};
        addPurchase({{lettered, 10}}, header);
        addSale({{lettered, double(day)}, {lettered, 1}}, header);
    }
    for (const char* lines : {"sale_detail", "buy_detail"})
        db::exec(db::Sql("UPDATE ") + lines + db::Sql(" SET pcode = lower(pcode) WHERE pcode = ?", lettered));
    const ReportFilter period{date(3), date(4)};
    const auto inOneStatement = [&](const char* header, const char* lines, const db::Sql& state) {
        return rowsOf(
                   db::Sql("SELECT total(t.qty) FROM ") + header + " AS p CROSS JOIN " + lines +
                   " AS t ON t.gcode = p.code JOIN product AS pr ON pr.code = t.pcode" +
                   db::where({{"pr.code = ? AND p.dealdate BETWEEN ? AND ?", lettered, period.fromDate, period.toDate},
                              state}))
            .first();
    };
    const QString bought = inOneStatement("buy", "buy_detail", {});
    const QString sold = inOneStatement("sale", "sale_detail", {"p.now_state = ?", SaleState::Completed});
    ASSERT_EQ(QStringList({bought, sold}), QStringList({"20", "9"}));
    EXPECT_EQ(readBy(1, period, {.productClass = drinks}).filter(lettered),
              QStringList{drinks + "|음료|" + lettered + "|탄산수||0|" + QString::number(runningStock(lettered)) +
                          "|7|" + bought + "|" + sold + "|-"});
}

TEST_F(SlicedStock, LinesWithoutTheirDocumentMoveNoStock) {
    const ReportFilter period{date(3), date(4)};
    const QStringList before = readBy(1, period);
    db::insert("sale_detail", {{"gcode", "240226019999"}, {"code", "0001"}, {"pcode", cola}, {"qty", 50}});
    db::insert("buy_detail", {{"gcode", "240226019999"}, {"code", "0001"}, {"pcode", cider}, {"qty", 20}});
    EXPECT_EQ(readBy(1, period), before);
}

TEST_F(SlicedStock, ASaleCommittedBetweenSlicesCountsWholeOrNotAtAll) {
    const ReportFilter period{date(2), date(6)};
    const QStringList before = readBy(1000, period);

    // Another PC sells while the third range of sales is read: once on a day that has been read, before the period,
    // and once on one that has not, within it.
    int slices = 0;
    QString early;
    g_oConn.beforeEachStatement([&](const db::Sql& sql) {
        if (!sql.text().contains("sale_detail") || ++slices != 3 || !early.isEmpty())
            return;
        onOtherPc("03", [&] {
            for (const int day : {0, 5})
                addSale({{cola, 7}, {cider, double(day + 1)}}, {{"dealdate", date(day)}, {"dealtime", "12:00:00"}});
        });
        early = rowsOf("SELECT code FROM sale WHERE posno = '03' ORDER BY code").value(0);
    });
    const QStringList during = readBy(1, period);
    g_oConn.beforeEachStatement({});
    ASSERT_FALSE(early.isEmpty());

    // The early sale was not seen at all, the late one whole, as a read without the early one shows.
    EXPECT_NE(readBy(1000, period), before);
    db::exec({"DELETE FROM sale_detail WHERE gcode = ?", early});
    db::exec({"DELETE FROM sale WHERE code = ?", early});
    EXPECT_EQ(during, readBy(1000, period));
}

} // namespace
