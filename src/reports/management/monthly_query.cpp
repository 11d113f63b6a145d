#include "reports/management/monthly_query.h"

#include "platform/db/db.h"
#include "platform/text/date.h"

namespace {

using Choices = MonthlyChoices;

enum Cell { Code, Name, Norm, Discount, Total, NetTotal, FirstMonth };

// Each record has code, name, norm, discount, value and month: a line's, or else a document's.
db::Sql recordsQuery(const ReportFilter& filter, TradeKind kind, const Choices& choices) {
    const db::Sql ofLine = choices.measure == Choices::Quantity ? "t.qty" : "t.total";
    if (choices.grouping == Choices::Product) {
        return "SELECT t.pcode, t.pname, t.pnorm, t.sale, " + ofLine + ", substr(p.dealdate, 1, 7)" +
               fromFilteredLines(filter, kind) + " ORDER BY p.dealdate";
    }

    // Not the header's own total, which slips leave at 0.
    db::Sql value = "sum(" + ofLine + ")";
    if (choices.measure == Choices::Cash || choices.measure == Choices::Card)
        value = choices.measure == Choices::Cash ? "p.cash_price" : "p.card_price";
    const auto groups = [&](const db::Sql& code, const db::Sql& name) {
        return "SELECT d.code, " + name + ", '', discount, value, month" +
               fromDocumentSums(code + " AS code, p.sale AS discount, " + value +
                                    " AS value, substr(p.dealdate, 1, 7) AS month",
                                filter, kind);
    };
    switch (choices.grouping) {
    case Choices::Staff:
        return groups("nullif(p.scode, 0)",
                      "CASE WHEN d.code IS NULL THEN '미지정' ELSE (SELECT name FROM staff WHERE code = d.code) END");
    case Choices::Customer:
        return groups("p.ccode", "(SELECT tname FROM customer WHERE code = d.code)");
    case Choices::Pos:
        return groups("p.posno", "CASE d.code WHEN '' THEN '미지정' ELSE '' END");
    default:
        return groups("''", "'합계'");
    }
}

void add(CellValue& cell, const db::Value& value) {
    cell = cell.number() + value.number();
}

} // namespace

QStringList monthsOf(const ReportFilter& filter) {
    const QDate first = text::parseDate(filter.fromDate);
    const QDate last = text::parseDate(filter.toDate);
    if (!first.isValid() || !last.isValid() || last < first)
        return {};
    QStringList months;
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1))
        months << month.toString("yyyy-MM");
    return months;
}

ReportRows monthlyRows(const ReportFilter& filter, TradeKind kind, const MonthlyChoices& choices) {
    const QStringList months = monthsOf(filter);
    if (months.isEmpty())
        return {};

    ReportRows rows;
    QHash<QString, size_t> places;
    // A few days at a time, in the order of the days.
    const db::Recordset records =
        queryByDays(filter, [&](const ReportFilter& days) { return recordsQuery(days, kind, choices); });
    for (const db::Row& record : records) {
        const QString code = record[0].text();
        if (!places.contains(code)) {
            places.insert(code, rows.size());
            rows.emplace_back(FirstMonth + months.size())[Code] = record[0];
        }
        ReportRow& row = rows[places.value(code)];
        row[Name] = record[1]; // a renamed product goes by its latest name
        row[Norm] = record[2];
        add(row[Discount], record[3]);
        add(row[Total], record[4]);
        if (const qsizetype month = months.indexOf(record[5].text()); month >= 0)
            add(row[FirstMonth + month], record[4]);
    }
    for (ReportRow& row : rows)
        row[NetTotal] = row[Total].number() - row[Discount].number();
    const bool byCode = choices.byCode || choices.grouping == Choices::Pos;
    sortRows(rows, byCode ? std::vector<int>{Code} : std::vector<int>{Name, Norm, Code});
    return rows;
}
