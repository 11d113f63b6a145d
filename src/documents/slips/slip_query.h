// The rows of the slip list: code, dealdate, dealtime, posno, tname, cnt, supply, vat, total, collect, unpaid, bigo,
// ccode and returned. A returned line of a sale does not count.
#pragma once

#include "controls/dates/period.h"
#include "core/records.h"

#include <QString>

#include <optional>

enum class SlipSearch { Everywhere, Code, PosNo, Memo };

struct SlipFilter {
    Period period;
    std::optional<int> office;
    QString customer;
    bool walkInOnly = false;
    bool withReturned = false; // of sales; open and held ones are never listed
    SlipSearch searchIn = SlipSearch::Everywhere;
    QString word; // must match exactly
};

db::Sql slipListQuery(TradeKind kind, const SlipFilter& filter);
db::Sql slipRowQuery(TradeKind kind, const QString& slipCode);
