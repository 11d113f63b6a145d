#include "documents/slips/slip_query.h"

#include "core/codes.h"
#include "core/query_builders.h"
#include "platform/db/row_order.h"
#include "platform/db/slices.h"

namespace {

db::Sql slipsWhere(TradeKind kind, const QList<db::Sql>& conditions) {
    const bool isSale = kind == TradeKind::Sale;
    const db::Sql total = "total(bd.tprice + bd.tax)";
    const db::Sql paid = "(b.sale + b.mpoint_m + b.cash_price + b.card_price + b.coupon)";
    const db::Sql returned = isSale ? db::Sql("b.now_state = ?", SaleState::Returned) : "0";
    const db::Sql counts = db::allOf({{"bd.gcode = b.code AND bd.code <> ?", markerLineCode},
                                      isSale ? db::Sql("bd.now_state = ?", SaleState::Completed) : db::Sql()});
    // Grouped by date first, so that the engine walks the period's index rather than every slip in the order of codes.
    return "SELECT b.code, b.dealdate, b.dealtime, b.posno, c.tname, b.bigo, b.ccode, count(bd.code) AS cnt,"
           " sum(bd.tprice) AS supply, sum(bd.tax) AS vat, " +
           total + " AS total, " + paid + " AS collect, " + total + " - " + paid + " AS unpaid, " + returned +
           " AS returned FROM " + headerTable(kind) + " AS b CROSS JOIN customer AS c ON c.code = b.ccode LEFT JOIN " +
           lineTable(kind) + " AS bd ON " + counts + db::where(conditions) +
           " GROUP BY b.dealdate, b.code ORDER BY b.code";
}

db::Sql searchCondition(const SlipFilter& filter) {
    const auto searching = [&](SlipSearch field, const char* condition) {
        const bool asked = filter.searchIn == field || filter.searchIn == SlipSearch::Everywhere;
        return asked && !filter.word.isEmpty() ? db::Sql(condition, filter.word) : db::Sql();
    };
    return db::anyOf({searching(SlipSearch::Code, "b.code = ?"), searching(SlipSearch::PosNo, "b.posno = ?"),
                      searching(SlipSearch::Memo, "b.bigo = ?")});
}

} // namespace

std::vector<db::Row> readSlipList(TradeKind kind, const SlipFilter& filter) {
    QList<db::Sql> conditions{searchCondition(filter)};
    if (kind == TradeKind::Sale)
        conditions << db::Sql("b.now_state IN (?, ?)", SaleState::Completed,
                              filter.withReturned ? SaleState::Returned : SaleState::Completed);
    if (filter.office)
        conditions << db::Sql("b.ocode = ?", *filter.office);
    if (filter.walkInOnly) // the plus keeps the engine from reading all of this customer's sales by their index
        conditions << db::Sql("+b.ccode = ?", walkInCustomerCode);
    conditions << equalsUnlessEmpty("b.ccode", filter.customer);
    // A few days at a time, each slip whole in the days of its date; a slip's code may begin with another day, so
    // the order of codes is made here.
    const db::Recordset slips = db::querySliced(
        dayBounds(filter.period.first, filter.period.last), [&](const db::Value& from, const db::Value& to) {
            return slipsWhere(kind, conditions + QList{daysWithin("b.dealdate", from, to, filter.period.last)});
        });
    return db::orderedByFields(slips, {"code"});
}

db::Sql slipRowQuery(TradeKind kind, const QString& slipCode) {
    return slipsWhere(kind, {{"b.code = ?", slipCode}});
}
