/*
 * Every source is turned into rows of one shape, customer code, balance and points, and then added
 * up. For one customer the engine adds up the united rows in a single statement. For whole lists
 * the rows are added up here in a hash, with the documents read in slices of days. The builders of
 * document and slip rows restrict the office only when a caller passes that condition, while
 * opening rows carry it by themselves.
 */
#include "core/balances.h"

#include "core/codes.h"
#include "core/connection.h"
#include "core/session.h"
#include "platform/db/slices.h"
#include "platform/db/text_order.h"

#include <unordered_map>

namespace {

db::Sql otherThan(const QString& document) {
    return document.isEmpty() ? db::Sql() : db::Sql("m.code <> ?", document);
}

// A row (ccode, balance, point) for each completed document m: what it left unpaid, and its points earned less used.
// The points used stand in the header, and count through the marker line.
db::Sql documentEntries(TradeKind kind, const QList<db::Sql>& conditions) {
    // Only sales are filtered by state. The test of the line's state stands in the join and not in
    // the WHERE, so that a header without a current line still gives its row and its payments
    // still count.
    const bool hasState = kind == TradeKind::Sale;
    // Grouping by document subtracts the header's payments once, not once per line. Lines of 10000
    // with 1000 tax and 5000 paid in cash leave 6000. Lines earning 30 and 20 points, one marker
    // line and 40 points used give 50 - 1 * 40 = 10. total() gives 0 where sum() would give Null
    // for a document without lines.
    return "SELECT m.ccode AS ccode,"
           " total(d.tprice + d.tax) - (m.cash_price + m.card_price + m.coupon + m.mpoint_m + m.sale) AS balance,"
           " total(d.mpoint) - total(d.code = '0000') * m.mpoint_m AS point FROM " +
           headerTable(kind) + " AS m LEFT JOIN " + lineTable(kind) + " AS d ON d.gcode = m.code" +
           (hasState ? " AND d.now_state = 0" : "") +
           db::where({hasState ? "m.now_state = 0" : "", db::allOf(conditions)}) + " GROUP BY m.code";
}

// The column has no alias because the same condition goes into the documents' statement and into
// the one over inout_price.
db::Sql inThisOffice() {
    return {"ocode = ?", g_nOfficeCode};
}

// A slip lowers the balance: 3000 with a sale of 200 counts as -3200. The columns are unnamed, so
// in a union these rows must follow entries that name theirs.
db::Sql moneySlipEntries(TradeKind kind, const QList<db::Sql>& conditions) {
    return "SELECT ccode, -(tprice + sale), 0 FROM inout_price" + db::where({{"gu = ?", kind}, db::allOf(conditions)});
}

db::Sql openingEntries(const db::Sql& condition) {
    return "SELECT c_customer AS ccode, balance, point FROM cust_base" +
           db::where({{"c_office = ?", g_nOfficeCode}, condition});
}

// UNION ALL, because a plain UNION would merge equal rows, and two slips of one customer over the
// same amount would count once.
db::Sql unionOf(const QList<db::Sql>& entries) {
    return db::join(entries, " UNION ALL ");
}

// An aggregate without GROUP BY gives one row even when there are no entries, so row 0 exists and
// holds zeros.
CustomerAccount accountOf(const db::Sql& entries) {
    const db::Row sums = db::query("SELECT total(balance), total(point) FROM (" + entries + ")")[0];
    return {sums[0].number(), sums[1].number()};
}

// A quarter of a million documents: their customers' codes are told apart as fetched, and made keys once each.
void addUp(BalanceTable& table, const db::Recordset& entries) {
    // The keys are views that own no bytes, so this map must not outlive `entries`.
    std::unordered_map<QByteArrayView, CustomerAccount, db::NoCaseHash, db::NoCaseEqual> sums;
    for (const db::Row& entry : entries) {
        CustomerAccount& account = sums[entry.bytes(0)];
        account.balance += entry[1].number();
        account.points += entry[2].number();
    }
    for (const auto& [code, sum] : sums) {
        // Added and not assigned, because the table may already hold sums from another source:
        // sumByCustomer fills it in several passes.
        CustomerAccount& account = table[db::NoCaseKey(code)];
        account.balance += sum.balance;
        account.points += sum.points;
    }
}

// The documents go in slices of whole days, each read in code order, the order their lines are stored in, so that a
// till's commit goes in between. Adding them up here is quicker than having the engine sort them by customer.
void addDocuments(BalanceTable& table, TradeKind kind, const QList<db::Sql>& conditions) {
    // A slice includes its lower bound and excludes its upper one, so a code that equals a bound
    // is read once.
    addUp(table, db::querySliced(tradeCodeBounds(kind), [&](const db::Value& from, const db::Value& to) {
              return documentEntries(kind, conditions + QList<db::Sql>{{"m.code >= ? AND m.code < ?", from, to}});
          }));
}

// `conditions` go to the documents and to the money slips alike, so they may name only columns
// that both have. `opening` is a whole statement; when empty, the table holds movements alone.
BalanceTable sumByCustomer(TradeKind kind, const db::Sql& opening, const QList<db::Sql>& conditions) {
    BalanceTable table;
    if (!opening.isEmpty())
        addUp(table, db::query(opening));
    addDocuments(table, kind, conditions);
    addUp(table, db::query(moneySlipEntries(kind, conditions)));
    return table;
}

} // namespace

double GetCustBalance(const QString& customerCode, TradeKind kind, const QString& documentLeftOut) {
    return accountOfCustomer(customerCode, kind, documentLeftOut).balance;
}

CustomerAccount accountOfCustomer(const QString& customerCode, TradeKind kind, const QString& documentLeftOut) {
    const db::Sql ofCustomer{"ccode = ?", customerCode};
    // The opening entries come first because a union takes its column names from its first SELECT,
    // and accountOf() sums by the names balance and point.
    const db::Sql entries = unionOf({openingEntries({"c_customer = ?", customerCode}),
                                     documentEntries(kind, {ofCustomer, inThisOffice(), otherThan(documentLeftOut)}),
                                     moneySlipEntries(kind, {ofCustomer, inThisOffice()})});
    return accountOf(entries);
}

double GetCustPoint(const QString& customerCode, const QString& saleLeftOut) {
    // Money slips are left out because their points are zero.
    const db::Sql entries =
        unionOf({openingEntries({"c_customer = ?", customerCode}),
                 documentEntries(TradeKind::Sale, {{"ccode = ?", customerCode}, otherThan(saleLeftOut)})});
    return db::value("SELECT total(point) FROM (" + entries + ")").number();
}

BalanceTable balancesOfAllCustomers(TradeKind kind) {
    return sumByCustomer(kind, openingEntries({}), {inThisOffice()});
}

BalanceTable balanceMovementsOfAllOffices(TradeKind kind) {
    return sumByCustomer(kind, {}, {});
}

BalanceTable documentMovementsOfAllOffices(TradeKind kind) {
    BalanceTable table;
    addDocuments(table, kind, {});
    return table;
}

CustomerAccount documentMovementsOfCustomer(TradeKind kind, const QString& customerCode) {
    return accountOf(documentEntries(kind, {{"ccode = ?", customerCode}}));
}

BalanceTable moneySlipMovements(TradeKind kind, const db::Sql& slips) {
    BalanceTable table;
    addUp(table, db::query(moneySlipEntries(kind, {slips})));
    return table;
}

// value() does not insert, so looking up an unknown customer leaves the table as it is.
CustomerAccount FindInCalcCache2(const BalanceTable& table, const QString& customerCode) {
    return table.value(customerCode);
}

bool moveCachedBalance(const QString& customerCode, double change) {
    return db::exec({"UPDATE customer SET nowprice = nowprice + ? WHERE code = ?", change, customerCode}) > 0;
}

// Writes the row that openingEntries() reads. The office is part of the key, so another office's
// opening figures stay untouched.
bool SaveCustBase(const QString& customerCode, double balance, double points) {
    return execTogether([&] {
        db::upsert("cust_base", {{"c_office", g_nOfficeCode}, {"c_customer", customerCode}},
                   {{"balance", balance}, {"point", points}, {"update_chk", changeStamp()}});
    });
}
