/*
 * Works out the desk's figures with queries on havemoney, sale and sale_detail. A Period first
 * fixes where counting starts, and its condition() then limits the queries. deskStatus() and
 * bestSellers() start from the last opening or closing at this POS, CalcCashBalance() from the
 * last opening alone. moneyOf() takes payments from the sale headers, while countSales() takes
 * amounts from the lines. Nothing is kept between calls, so each one reads the database again.
 */
#include "pos/desk/desk_status.h"

#include "core/options.h"
#include "core/query_builders.h"
#include "platform/db/db.h"
#include "platform/system/clock.h"
#include "platform/text/date.h"
#include "pos/desk/cash_journal.h"

namespace {

struct Period {
    QString start; // date and time, joined by a dash
    bool includesStart = true;
    double openingFloat = 0;

    // The user's own rows of the period.
    db::Sql condition(const db::Sql& prefix = {}) const {
        // Date and time are compared as one text, so `start` must be joined exactly as
        // SqlConcatDash() joins the columns.
        return db::allOf(
            {SqlConcatDash(prefix + "dealdate", prefix + "dealtime") + db::Sql(includesStart ? " >= ?" : " > ?", start),
             BuildScopeWhere(Scope::Staff, prefix)});
    }
};

std::optional<Period> sinceLast(const db::Sql& event) {
    // The highest code is taken as the latest event.
    const auto found = db::row("SELECT dealdate, dealtime, inout10, inoutgu, ocode FROM havemoney WHERE " + event +
                               " ORDER BY code DESC LIMIT 1");
    if (!found)
        return std::nullopt;
    const db::Row& row = *found;
    // Only an opening at this office brings a float. An opening with an inout10 of 50000 gives
    // 50000; if a closing is the latest event, the float is 0 whatever its row holds.
    const bool opensHere =
        CashEvent(row["inoutgu"].integer()) == CashEvent::Opening && row["ocode"].integer() == g_nOfficeCode;
    return Period{.start = row["dealdate"].text() + '-' + row["dealtime"].text(),
                  .openingFloat = opensHere ? row["inout10"].number() : 0};
}

Period currentPeriod() {
    // Without any opening or closing on record, counting starts at midnight today with no float.
    return sinceLast({"inoutgu IN (?, ?) AND posno = ?", CashEvent::Opening, CashEvent::Closing, g_sPosNo})
        .value_or(Period{text::dateText(sys::today()) + "-00:00:00"});
}

// CROSS JOIN makes the engine start from the period's few headers.
db::Sql linesOf(const Period& period) {
    return " FROM sale AS s CROSS JOIN sale_detail AS d ON d.gcode = s.code"
           " WHERE s.now_state = 0 AND d.now_state = 0 AND " +
           period.condition("s.");
}

double cashMoved(const Period& period, CashEvent event) {
    // total() gives 0 rather than NULL when no row matches, so an empty period needs no special
    // case.
    return db::value(db::Sql("SELECT total(inout10) FROM havemoney WHERE inoutgu = ? AND ", event) + period.condition())
        .number();
}

SalesCount countSales(const Period& period, const db::Sql& customers) {
    // The comparison yields 1 for a marker line and 0 for any other, so the first total counts
    // marker lines, not products. A sale with one marker and three products adds 1.
    const db::Row row = db::row(db::Sql("SELECT total(d.code = ?), total(d.tprice + d.tax)", markerLineCode) +
                                linesOf(period) + " AND " + customers)
                            .value();
    return {qRound(row[0].number()), row[1].number()};
}

DeskStatus moneyOf(const Period& period) {
    // Reads the headers without joining the lines; a join would add a sale's payment once for each
    // of its lines.
    const db::Row paid = db::row("SELECT total(cash_price), total(card_price), total(sale), total(mpoint_m),"
                                 " total(coupon) FROM sale WHERE now_state = 0 AND " +
                                 period.condition())
                             .value();
    return {.openingFloat = period.openingFloat,
            .paidIn = cashMoved(period, CashEvent::PaidIn),
            .paidOut = cashMoved(period, CashEvent::PaidOut),
            .tenders = {paid[0].number(), paid[1].number(), paid[2].number(), paid[3].number(), paid[4].number()},
            .walkIn = {},
            .members = {}};
}

} // namespace

DeskStatus deskStatus() {
    const Period period = currentPeriod();
    DeskStatus status = moneyOf(period);
    // The "+" keeps the engine from the customer index, where the walk-in customer has nearly every sale.
    status.walkIn = countSales(period, {"+s.ccode = ?", walkInCustomerCode});
    status.members = countSales(period, {"s.ccode <> ?", walkInCustomerCode});
    return status;
}

double CalcCashBalance() {
    // With no opening on record the start is "-", which sorts before any digit, so all dated rows
    // of the user count.
    Period period =
        sinceLast(db::allOf({{"inoutgu = ?", CashEvent::Opening}, BuildScopeWhere(Scope::Pos)})).value_or(Period{"-"});
    // Rows stamped with the very second of the opening are left out here, whereas deskStatus()
    // includes them.
    period.includesStart = false;
    return moneyOf(period).balance();
}

QList<BestSeller> bestSellers(Ranking ranking) {
    QList<BestSeller> sellers;
    for (const db::Row& row :
         db::query("SELECT d.pname, total(d.total) AS amount, total(d.qty) AS quantity" + linesOf(currentPeriod()) +
                   db::Sql(" AND d.code <> ? GROUP BY d.pname, d.pnorm ORDER BY ", markerLineCode) +
                   (ranking == Ranking::ByAmount ? "amount" : "quantity") + db::Sql(" DESC LIMIT ?", rankingPlaces)))
        sellers.append({row[0].text(), row[1].number(), row[2].number()});
    return sellers;
}
