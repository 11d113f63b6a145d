// The rows of the slip list: code, dealdate, dealtime, posno, tname, cnt, supply, vat, total, collect, unpaid, bigo,
// ccode and returned. A returned line of a sale does not count.
#pragma once

#include "controls/dates/period.h"
#include "core/records.h"
#include "platform/db/recordset.h"

#include <QString>

#include <optional>
#include <vector>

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

std::vector<db::Row> readSlipList(TradeKind kind, const SlipFilter& filter); // by code
db::Sql slipRowQuery(TradeKind kind, const QString& slipCode);
