// What a report is narrowed to, and the conditions that say so. In them p is a document and t one of its lines.
#pragma once

#include "core/query_builders.h"
#include "core/records.h"
#include "platform/db/sql.h"

#include <QString>

struct ReportFilter {
    // The times bound the whole period, not each of its days. The end time includes its whole minute; an empty one
    // leaves the last day out.
    QString fromDate;
    QString toDate;
    QString fromTime = "00:00";
    QString toTime = "23:59";
    bool wholeEndMinute = true; // false: the end time is compared as it stands

    // An empty code, or office 0, narrows nothing.
    QString customer;
    QString staff;
    QString product;
    int office = 0;
    QString pos;
};

// For any table with dealdate and dealtime; `prefix` is its alias with the dot.
db::Sql periodCondition(const ReportFilter& filter, const db::Sql& prefix = "p.");

// Period, customer, staff member, office and POS. Of sales only the completed ones count.
db::Sql documentCondition(const ReportFilter& filter, TradeKind kind);

// The product. Returned lines do not count.
db::Sql lineCondition(const ReportFilter& filter, TradeKind kind);

// " FROM … WHERE …" over the documents and lines that meet both, and `more`.
db::Sql fromFilteredLines(const ReportFilter& filter, TradeKind kind, const db::Sql& more = {});

// " FROM (…) AS d" with one row for each of those documents; `fields` are over the document and sums of its lines.
// This needs no sort, and leaves a fifth of the rows to whatever groups them further.
db::Sql fromDocumentSums(const db::Sql& fields, const ReportFilter& filter, TradeKind kind, const db::Sql& more = {});

inline const db::Sql isItemLine{"t.code <> ?", markerLineCode};
// The "+" makes the engine look each line up in a list of the codes alone, not in the wide product table.
inline const db::Sql productExists = "+t.pcode IN (SELECT +code FROM product)";

// The trade name of customer c, or "일반고객" when there is none.
inline const db::Sql customerName = "ifnull(nullif(c.tname, ''), '일반고객')";
