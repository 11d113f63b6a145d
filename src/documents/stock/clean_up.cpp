#include "documents/stock/clean_up.h"

#include "core/balances.h"
#include "platform/db/db.h"

#include <vector>

namespace {

struct Figure {
    QString code;
    double value;
};
using Figures = std::vector<Figure>;

Figures figuresOf(const db::Sql& codesAndValues) {
    Figures figures;
    for (const db::Row& row : db::query(codesAndValues))
        figures.push_back({row[0].text(), row[1].number()});
    return figures;
}

Figures balances() {
    Figures figures;
    for (const TradeKind side : {TradeKind::Purchase, TradeKind::Sale}) {
        const BalanceTable movements = balanceMovementsOfAllOffices(side);
        for (const auto& [code, opening] : figuresOf({"SELECT code, basicprice FROM customer WHERE chk = ?", side}))
            figures.push_back({code, opening + FindInCalcCache2(movements, code).balance});
    }
    return figures;
}

// Open, held and returned sales count too: every stored line has moved nstock.
Figures stock() {
    return figuresOf("SELECT code, round(bstock + (SELECT total(qty) FROM buy_detail WHERE pcode = p.code)"
                     " - (SELECT total(qty) FROM sale_detail WHERE pcode = p.code)"
                     " + (SELECT total(qty) FROM jego WHERE pcode = p.code), 6) FROM product AS p");
}

Figures pointPercents() {
    return figuresOf("SELECT code, mpoint * 100 / sprice FROM product WHERE mpoint <> 0 AND sprice <> 0");
}

struct Rebuild {
    const char* table;
    const char* column;
    Figures (*compute)();
};

// In the order of CleanUpItem.
constexpr Rebuild rebuilds[] = {
    {"customer", "nowprice", balances},
    {"product", "nstock", stock},
    {"product", "mpointper", pointPercents},
};

} // namespace

void RegulateItem(CleanUpItem item, const std::function<void(int, int)>& showProgress) {
    const auto& [table, column, compute] = rebuilds[static_cast<int>(item)];
    db::Transaction transaction;
    const Figures figures = compute();
    int done = 0;
    for (const auto& [code, value] : figures) {
        db::update(table, {{column, value}}, column + db::Sql(" <> ? AND code = ?", value, code));
        if (showProgress)
            showProgress(++done, static_cast<int>(figures.size()));
    }
    transaction.commit();
}
