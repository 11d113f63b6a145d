#include "pos/history/earlier_sales.h"

#include "core/connection.h"
#include "core/money.h"
#include "core/query_builders.h"
#include "platform/db/db.h"
#include "platform/text/number.h"
#include "van/store.h"

#include <algorithm>

namespace {

db::Sql conditionOf(const SaleSearch& search) {
    if (!search.code.isEmpty())
        return {"s.code = ?", search.code};
    const auto hour = [](int number) { return text::formatNumber(number, u"00"); };
    return db::allOf({{"s.dealdate = ? AND s.dealtime BETWEEN ? AND ?", search.day,
                       QString(hour(search.fromHour) + ":00"), QString(hour(search.toHour) + ":59:59")},
                      BuildScopeWhere(Scope::Pos, "s.")});
}

int markReturned(const db::Sql& table, const db::Sql& condition) {
    return db::update(table, {{"now_state", SaleState::Returned}}, condition);
}

bool hasValidLines(const QString& saleCode) {
    return !db::value({"SELECT 1 FROM sale_detail WHERE gcode = ? AND code <> ? AND now_state = 0 LIMIT 1", saleCode,
                       markerLineCode})
                .isNull();
}

// A header without a card number holds only what was paid on a separate terminal; one with a number holds the
// approvals too.
Refund refundOf(const QString& saleCode, bool wholeSale) {
    Refund refund{.wholeSale = wholeSale};
    const std::optional<db::Row> sale =
        db::row({"SELECT cash_price, card_price, card_num FROM sale WHERE code = ?", saleCode});
    if (!sale)
        return refund;
    refund.cash = wholeSale ? (*sale)["cash_price"].number() : 0;
    double approved = 0;
    for (const van::Exchange& approval : van::approvalsOf(saleCode)) {
        if (approval.kind == VanKind::CardApproval) {
            refund.card += approval.standing();
            approved += approval.amount;
        } else if (approval.kind == VanKind::CashApproval) {
            refund.cashReceipt += approval.standing();
        }
    }
    const bool approvalsInHeader = !(*sale)["card_num"].text().isEmpty();
    refund.separateCard =
        std::max(0.0, roundMoney((*sale)["card_price"].number() - (approvalsInHeader ? approved : 0)));
    return refund;
}

} // namespace

db::Recordset completedSales(const SaleSearch& search) {
    return rowsOrNone(db::Sql("SELECT s.code, s.dealdate, s.dealtime, c.tname, total(sd.tprice + sd.tax) AS total,"
                              " count(sd.code) AS cnt, max(sd.pname) AS mname FROM sale AS s"
                              " LEFT JOIN sale_detail AS sd ON sd.gcode = s.code AND sd.now_state = 0 AND sd.code <> ?"
                              " LEFT JOIN customer AS c ON c.code = s.ccode WHERE s.now_state = 0 AND ",
                              markerLineCode) +
                      conditionOf(search) + " GROUP BY s.code ORDER BY s.code DESC");
}

db::Recordset linesOfSale(const QString& saleCode) {
    return rowsOrNone(
        {"SELECT a.code, a.pcode, p.bcode1, p.bcode2, a.pname, a.pnorm, a.pdany, a.price, a.qty, a.tprice,"
         " a.tax, a.sale, a.mpoint, a.total, a.now_state FROM sale_detail AS a"
         " JOIN product AS p ON p.code = a.pcode WHERE a.gcode = ? AND a.code <> ? ORDER BY a.code",
         saleCode, markerLineCode});
}

db::Recordset headerOfSale(const QString& saleCode) {
    return rowsOrNone({"SELECT a.dealdate, a.dealtime, s.name, c.tname, a.cash_price, a.card_price,"
                       " a.cash_price + a.sale + a.mpoint_m + a.coupon + a.card_price AS sum1 FROM sale AS a"
                       " LEFT JOIN staff AS s ON s.code = a.scode LEFT JOIN customer AS c ON c.code = a.ccode"
                       " WHERE a.code = ?",
                       saleCode});
}

std::optional<Refund> returnSale(const QString& saleCode) {
    std::optional<Refund> refund;
    const bool stored = execTogether([&] {
        if (markReturned("sale", {"code = ?", saleCode}) > 0)
            refund = refundOf(saleCode, true);
    });
    return stored ? refund : std::nullopt;
}

// Returning the last line one by one ends as returning the whole sale, so that its payment leaves the drawer's
// figures with its lines.
std::optional<Refund> returnLine(const QString& saleCode, const QString& lineCode) {
    std::optional<Refund> refund;
    const bool stored = execTogether([&] {
        if (markReturned("sale_detail", isLine(saleCode, lineCode)) == 0)
            return;
        const bool lastLine = !hasValidLines(saleCode) &&
                              markReturned("sale", {"code = ? AND now_state = ?", saleCode, SaleState::Completed}) > 0;
        refund = refundOf(saleCode, lastLine);
    });
    return stored ? refund : std::nullopt;
}
