#include "documents/stock/clean_up.h"

#include "core/balances.h"
#include "platform/db/db.h"
#include "platform/db/short_transactions.h"

namespace {

// A few milliseconds of work each.
constexpr int productsPerRange = 250;
constexpr int customersPerRange = 250;

using Progress = std::function<void(int done, int total)>;

int countOf(const char* table) {
    return db::value("SELECT count(*) FROM " + db::Sql::raw(table)).integer();
}

// Each row of `figures` is a code and its value. Only what differs is written, so a second run writes nothing.
void store(const char* table, const char* column, const db::Sql& figures) {
    for (const db::Row& row : db::query(figures))
        db::update(db::Sql::raw(table), {{column, row[1]}},
                   db::Sql::raw(column) + db::Sql(" <> ? AND code = ?", row[1], row[0]));
}

void rebuildProducts(const char* column, const db::Sql& figures, const Progress& progress) {
    const int total = countOf("product");
    db::forCodeRanges(
        "product", productsPerRange,
        [&](const db::CodeRange& range) { store("product", column, figures + " AND " + range.of("p.code")); },
        [&](int done) { progress(done, total); });
}

// Open, held and returned sales count too: every stored line has moved nstock. Summed in the same transaction as it
// is stored, since every sale moves it.
void rebuildStock(const Progress& progress) {
    rebuildProducts("nstock",
                    "SELECT code, round(bstock + (SELECT total(qty) FROM buy_detail WHERE pcode = p.code)"
                    " - (SELECT total(qty) FROM sale_detail WHERE pcode = p.code)"
                    " + (SELECT total(qty) FROM jego WHERE pcode = p.code), 6) FROM product AS p WHERE 1",
                    progress);
}

void rebuildPointPercents(const Progress& progress) {
    rebuildProducts("mpointper",
                    "SELECT code, mpoint * 100 / sprice FROM product AS p WHERE mpoint <> 0 AND sprice <> 0", progress);
}

// The walk-in customer alone has too many documents for one short transaction, so the documents are summed first, in
// short statements; sales do not move nowprice. Money slips and conversions do as they are stored, so the money slips
// are summed in the transaction that stores the balances, and so are the documents of a customer whose nowprice has
// moved since it was noted before the documents were summed.
void rebuildBalances(const Progress& progress) {
    QHash<QString, double> noted;
    for (const db::Row& customer : db::query("SELECT code, nowprice FROM customer"))
        noted.insert(customer[0].text(), customer[1].number());
    const TradeKind sides[] = {TradeKind::Purchase, TradeKind::Sale};
    BalanceTable movements[std::size(sides)];
    for (const TradeKind side : sides)
        movements[int(side)] = documentMovementsOfAllOffices(side);

    const int total = countOf("customer");
    db::forCodeRanges(
        "customer", customersPerRange,
        [&](const db::CodeRange& range) {
            for (const TradeKind side : sides) {
                const BalanceTable slips = moneySlipMovements(side, range.of("ccode"));
                for (const db::Row& customer :
                     db::query(db::Sql("SELECT code, basicprice, nowprice FROM customer WHERE chk = ? AND ", side) +
                               range.of("code"))) {
                    const QString code = customer[0].text();
                    const auto before = noted.constFind(code);
                    const double documents = before != noted.cend() && *before == customer[2].number()
                                                 ? FindInCalcCache2(movements[int(side)], code).balance
                                                 : documentMovementsOfCustomer(side, code).balance;
                    const double balance = customer[1].number() + documents + FindInCalcCache2(slips, code).balance;
                    db::update("customer", {{"nowprice", balance}}, {"nowprice <> ? AND code = ?", balance, code});
                }
            }
        },
        [&](int done) { progress(done, total); });
}

} // namespace

void RegulateItem(CleanUpItem item, const std::function<void(int, int)>& showProgress) {
    const Progress progress = showProgress ? showProgress : [](int, int) {};
    switch (item) {
    case CleanUpItem::Balances:
        return rebuildBalances(progress);
    case CleanUpItem::Stock:
        return rebuildStock(progress);
    case CleanUpItem::PointPercent:
        return rebuildPointPercents(progress);
    }
}
