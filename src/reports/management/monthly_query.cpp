/*
 * Turns a period's sales or purchases into one row a group with a cell a month. monthlyRows()
 * lists the months, reads the records, has rowsOf() sum them by code and by code with month, and
 * then sorts the rows. recordsQuery() gives lines and documents the same six field names, so
 * rowsOf() need not know which it got. The cells follow monthlyColumns(), with the months after
 * them.
 */
#include "reports/management/monthly_query.h"

#include "platform/db/db.h"
#include "platform/text/date.h"
#include "reports/frame/field_names.h"
#include "reports/frame/group_sums.h"
#include "reports/frame/staff_names.h"
#include "reports/management/monthly_columns.h"

#include <optional>
#include <span>
#include <vector>

namespace {

using Choices = MonthlyChoices;

// Each record has code, name, norm, discount, value and month, found by those names: a line's, or else a document's.
db::Sql recordsQuery(const ReportFilter& filter, TradeKind kind, const Choices& choices) {
    const db::Sql ofLine = choices.measure == Choices::Quantity ? "t.qty" : "t.total";
    if (choices.grouping == Choices::Product) {
        return "SELECT t.pcode AS code, t.pname AS name, t.pnorm AS norm, t.sale AS discount, " + ofLine +
               " AS value, substr(p.dealdate, 1, 7) AS month" + fromFilteredLines(filter, kind) +
               " ORDER BY p.dealdate";
    }

    // Not the header's own total, which slips leave at 0.
    db::Sql value = "sum(" + ofLine + ")";
    // Cash and card are fields of the document itself and so are not summed: over 3 lines, a
    // payment of 1000 would come to 3000.
    if (choices.measure == Choices::Cash || choices.measure == Choices::Card)
        value = choices.measure == Choices::Cash ? "p.cash_price" : "p.card_price";
    const auto groups = [&](const db::Sql& code, const db::Sql& name) {
        return "SELECT d.code AS code, " + name +
               " AS name, '' AS norm, d.discount AS discount, d.value AS value, d.month AS month" +
               fromDocumentSums(code + " AS code, p.sale AS discount, " + value +
                                    " AS value, substr(p.dealdate, 1, 7) AS month",
                                filter, kind);
    };
    switch (choices.grouping) {
    case Choices::Staff:
        // nullif() turns staff code 0 into NULL for the record, and ifnull() hands staffName() the
        // 0 back.
        return groups("nullif(p.scode, 0)",
                      staffName("ifnull(d.code, 0)", "(SELECT name FROM staff WHERE code = d.code)"));
    case Choices::Customer:
        return groups("p.ccode", "(SELECT tname FROM customer WHERE code = d.code)");
    case Choices::Pos:
        return groups("p.posno", "CASE d.code WHEN '' THEN '미지정' ELSE '' END");
    default:
        return groups("''", "'합계'");
    }
}

// A row for each code: its latest name and norm, as a renamed product goes by its latest, its sums and those of each
// of the months. A group's records are summed in their order, the order of the days.
ReportRows rowsOf(const db::Recordset& records, const QStringList& months) {
    const QStringList names = records.columnNames();
    const int discountField = placeOfName(names, "discount"), valueField = placeOfName(names, "value");
    const int nameField = placeOfName(names, "name"), normField = placeOfName(names, "norm");
    // The codes, of which those that differ in case alone are one as the engine groups them; then the months.
    std::vector<GroupKey> keys;
    keys.emplace_back(records, placeOfName(names, "code"), 1).sortBy({0});
    keys.emplace_back(records, placeOfName(names, "month"), 1);
    // Taken only after both additions, as the second may move the vector's elements.
    const GroupKey& codes = keys.front();
    const GroupKey& recordMonths = keys.back();
    const GroupSums sums(records, Groups::byKeys(records.size(), std::span(keys).first(1)),
                         {{discountField}, {valueField}});
    const Groups byMonth = Groups::byKeys(records.size(), keys);
    const GroupSums monthSums(records, byMonth, {{valueField}});

    std::vector<int> latest(codes.values().size());
    // A later record overwrites an earlier one, so the last of each code stays; this is why
    // product lines are read by date.
    for (int record = 0; record < records.size(); ++record)
        latest[size_t(codes.placeOf(record))] = record;
    // The calls below pass a code's place as the group number, so the groups by code alone must be
    // numbered as codes.values() is. A field that no record reached gives no value, not 0.
    const auto sumOf = [&sums](int group, int field) {
        return sums.reached(group, field) ? std::optional(sums.of(group, field)) : std::nullopt;
    };
    const auto& columns = monthlyColumns();
    ReportRows rows;
    rows.reserve(codes.values().size());
    for (int place = 0; place < int(codes.values().size()); ++place) {
        const int record = latest[size_t(place)];
        const MonthlyLine line{codes.values()[size_t(place)].front(), records.value(record, nameField),
                               records.value(record, normField), sumOf(place, discountField), sumOf(place, valueField)};
        rows.push_back(columns.rowOf(line, size_t(months.size())));
    }
    // Row cells count from 0, so the six fixed columns take 0 to 5 and the first month is 6. In a
    // period from 2024-01, "2024-02" is at 1 in the list and goes to cell 7.
    const size_t firstMonth = columns.columns().size();
    for (int group = 0; group < byMonth.count(); ++group) {
        const int record = byMonth.firstRecords[size_t(group)];
        // A month that isn't in the list gets no cell, though its value stays in the row's total.
        const qsizetype month = months.indexOf(recordMonths.valueOf(record).front().text());
        if (month >= 0 && monthSums.reached(group, valueField))
            rows[size_t(codes.placeOf(record))][firstMonth + size_t(month)] = monthSums.of(group, valueField);
    }
    return rows;
}

} // namespace

QStringList monthsOf(const ReportFilter& filter) {
    const QDate first = text::parseDate(filter.fromDate);
    const QDate last = text::parseDate(filter.toDate);
    if (!first.isValid() || !last.isValid() || last < first)
        return {};
    QStringList months;
    // Steps from the first of the month: for 2024-01-31 to 2024-02-15, stepping from the 31st
    // would pass the end before February was listed.
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1))
        months << month.toString("yyyy-MM");
    return months;
}

ReportRows monthlyRows(const ReportFilter& filter, TradeKind kind, const MonthlyChoices& choices) {
    const QStringList months = monthsOf(filter);
    if (months.isEmpty())
        return {};

    // A few days at a time, in the order of the days.
    const db::Recordset records =
        queryByDays(filter, [&](const ReportFilter& days) { return recordsQuery(days, kind, choices); });
    if (records.isEmpty())
        return {};
    ReportRows rows = rowsOf(records, months);
    const auto& columns = monthlyColumns();
    // columnOf() counts grid columns from 1, the cells of a row from 0.
    const auto at = [&columns](MonthlyField field) { return columns.columnOf(field) - 1; };
    using enum MonthlyField;
    // Pos rows go by code, since their names are empty or one fixed text. Otherwise the code comes
    // last and settles rows of equal name and norm.
    const bool byCode = choices.byCode || choices.grouping == Choices::Pos;
    sortRows(rows, byCode ? std::vector<int>{at(Code)} : std::vector<int>{at(Name), at(Norm), at(Code)});
    return rows;
}
