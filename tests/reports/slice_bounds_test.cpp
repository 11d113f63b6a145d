#include "reports/report_test.h"

#include "core/codes.h"
#include "platform/db/db.h"
#include "platform/db/slices.h"
#include "reports/frame/records_by_code.h"
#include "reports/frame/report_filter.h"
#include "support/slicing.h"

namespace {

using SliceBounds = ReportTest;

TEST_F(SliceBounds, CodesAtTheTopOfTheOrderOfTextsAreInTheLastRange) {
    const QString top = QString::fromUcs4(U"\U0010FFFF");
    const struct {
        const char* what;
        QString code;
    } cases[] = {
        {"the highest letter", top},
        {"a code that starts with it", top + "01"},
        {"a code below it", QString::fromUcs4(U"\U0010FFFE9")},
    };
    for (const auto& [what, code] : cases) {
        const QString product = addProduct(what);
        db::exec({"UPDATE product SET code = ? WHERE code = ?", code, product});
        addSale({{code}}, {{"code", code}});
    }
    const QStringList products = rowsOf("SELECT code FROM product ORDER BY code");
    const QStringList sales = rowsOf("SELECT code FROM sale ORDER BY code");
    const QStringList sliced = readWith(eachStep(), [] {
        return rowsOf(db::querySliced(
            db::boundsOfKeys("SELECT code FROM product ORDER BY code"), [](const db::Value& from, const db::Value& to) {
                return db::Sql("SELECT code FROM product WHERE code >= ? AND code < ?", from, to);
            }));
    });
    EXPECT_EQ(sliced, products);
    const QStringList byDays = readWith(eachStep(), [] {
        return rowsOf(db::querySliced(tradeCodeBounds(TradeKind::Sale), [](const db::Value& from, const db::Value& to) {
            return db::Sql("SELECT code FROM sale WHERE code >= ? AND code < ?", from, to);
        }));
    });
    EXPECT_EQ(byDays, sales);
    // More codes than a slice seeks one by one, so that it reads them as a range.
    QStringList sought;
    for (int number = 0; number < 600; ++number)
        sought << QString("N%1").arg(number, 3, 10, QChar('0'));
    for (const auto& [what, code] : cases)
        sought << code;
    const RecordsByCode found = readWith(oneSlice(), [&] {
        return recordsOfCodes(sought, "code",
                              [](const db::Sql& range) { return "SELECT code, pname FROM product WHERE " + range; });
    });
    for (const auto& [what, code] : cases) {
        const std::optional<db::Row> record = found.recordOf(code);
        EXPECT_TRUE(record && (*record)["pname"].text() == what) << what;
    }
}

TEST_F(SliceBounds, APeriodOfCenturiesIsSlicedOverTheDaysOfItsDocuments) {
    const QString cola = addProduct("콜라");
    addPurchase({{cola, 10}}, {{"dealdate", "2024-02-28"}});
    int number = 0;
    // The last, spelled as no day is, is sliced over as the period's end is.
    for (const char* day : {"2024-03-01", "2024-03-03 ", "2024-03-05", "2024/03/06"})
        addSale({{cola, 1}, {cola, 2}}, {{"code", QString("24030%1010001").arg(++number)}, {"dealdate", day}});
    const auto lines = [](const ReportFilter& filter) {
        return "SELECT p.code, t.code, t.total" + fromFilteredLines(filter, TradeKind::Sale) +
               " ORDER BY p.dealdate, p.code, t.code";
    };
    // A typed period, and a list of all dates, which starts in year 0.
    for (const char* from : {"1900-01-01", "0000-01-01"}) {
        const ReportFilter period{.fromDate = from, .toDate = "9999-12-31"};
        const QList<db::Value> days = daysOfPeriod(period);
        EXPECT_EQ(days.size(), 8) << from; // from the purchase's day to the day after the last sale's
        EXPECT_EQ(days.value(0), db::Value("2024-02-28")) << from;
        const QStringList whole = rowsOf(lines(period));
        EXPECT_EQ(whole.size(), 12) << from;
        EXPECT_EQ(readWith(eachStep(), [&] { return rowsOf(queryByDays(period, lines)); }), whole) << from;
    }
}

} // namespace
