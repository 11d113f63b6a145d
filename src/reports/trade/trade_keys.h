// The keys of the sales and purchase summaries, and their SQL.
#pragma once

#include "core/records.h"
#include "platform/db/sql.h"

#include <vector>

// What lines are summed by, and the fields that each adds to the result.
enum class TradeKey {
    Date,             // sdate
    Month,            // sdate
    Pos,              // posno
    Staff,            // scode, staffname
    StaffName,        // staffname; namesakes share a row
    Customer,         // ccode, tname
    CustomerAsStored, // the same, but a missing name stays empty
    Product,          // gname, pcode, pname, pnorm, pdany, cost, costamount, profit, margin (over the purchase price)
};

// Each of them, for a walk over them all.
inline constexpr TradeKey everyTradeKey[] = {
    TradeKey::Date,
    TradeKey::Month,
    TradeKey::Pos,
    TradeKey::Staff,
    TradeKey::StaffName,
    TradeKey::Customer,
    TradeKey::CustomerAsStored,
    TradeKey::Product,
};

// A summary is made in two steps, so that names are looked up once for each sum rather than once for each line.
struct KeySql {
    db::Sql source; // what the first step keeps of a document p or a line t
    db::Sql join;   // the rest is over the first step's result t
    db::Sql fields; // "… AS name" for each of `names`
    db::Sql order;
    QStringList names;   // of the fields
    int sourceWidth = 1; // fields of `source`
    // A day or a POS number is shown and ordered as the lines hold it, so it needs no names: its one field is
    // its source.
    bool asRead = false;
};

// Product has only its source, of its line's texts, whose fields are those of productFields().
KeySql sqlOf(TradeKey key);
db::Sql sourcesOf(const std::vector<TradeKey>& keys);

// Today's price of product pr on the other side: the purchase price for a sale.
db::Sql unitCost(TradeKind kind);
