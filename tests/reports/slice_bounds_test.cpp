#include "reports/report_test.h"

#include "core/codes.h"
#include "platform/db/db.h"
#include "platform/db/slices.h"
#include "reports/frame/records_by_code.h"
#include "support/slicing.h"

namespace {

class SliceBounds : public ReportTest {
protected:
    static QStringList texts(const db::Recordset& rows) {
        QStringList texts;
        for (const db::Row& row : rows)
            texts << row[0].text();
        return texts;
    }
};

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
    const QStringList products = texts(db::query("SELECT code FROM product ORDER BY code"));
    const QStringList sales = texts(db::query("SELECT code FROM sale ORDER BY code"));
    const QStringList sliced = readWith(eachStep(), [] {
        return texts(db::querySliced(
            db::boundsOfKeys("SELECT code FROM product ORDER BY code"), [](const db::Value& from, const db::Value& to) {
                return db::Sql("SELECT code FROM product WHERE code >= ? AND code < ?", from, to);
            }));
    });
    EXPECT_EQ(sliced, products);
    const QStringList byDays = readWith(eachStep(), [] {
        return texts(db::querySliced(tradeCodeBounds(TradeKind::Sale), [](const db::Value& from, const db::Value& to) {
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

} // namespace
