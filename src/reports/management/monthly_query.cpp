#include "reports/management/monthly_query.h"

#include "platform/db/db.h"
#include "platform/text/date.h"
#include "reports/frame/group_key.h"
#include "reports/management/monthly_columns.h"

#include <optional>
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
    if (choices.measure == Choices::Cash || choices.measure == Choices::Card)
        value = choices.measure == Choices::Cash ? "p.cash_price" : "p.card_price";
    const auto groups = [&](const db::Sql& code, const db::Sql& name) {
        return "SELECT d.code AS code, " + name + " AS name, '' AS norm, discount, value, month" +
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

// A group's sums, as numbers that are put into cells at the end: one that no record reached stays empty.
struct Sums {
    std::optional<double> discount, total;
    std::vector<std::optional<double>> months; // as monthsOf() gives them
    int latest = 0;                            // record: a renamed product goes by its latest name
};

// For each value of the codes.
std::vector<Sums> sumsOf(const db::Recordset& records, const GroupKey& codes, const QStringList& months) {
    const int discountField = records.columnIndex("discount"), valueField = records.columnIndex("value");
    const int monthField = records.columnIndex("month");
    std::vector<Sums> sums(codes.values().size());
    for (Sums& sum : sums)
        sum.months.resize(size_t(months.size()));
    const auto add = [](std::optional<double>& sum, const db::Value& value) { sum = sum.value_or(0) + value.number(); };
    QByteArray month; // the records come in the order of the days, so a month is looked up when it changes
    qsizetype monthColumn = -1;
    for (int number = 0; number < records.size(); ++number) {
        Sums& sum = sums[size_t(codes.placeOf(number))];
        sum.latest = number;
        add(sum.discount, records.value(number, discountField));
        const db::Value value = records.value(number, valueField);
        add(sum.total, value);
        if (records.bytes(number, monthField) != month) {
            month = records.bytes(number, monthField).toByteArray();
            monthColumn = months.indexOf(QString::fromUtf8(month));
        }
        if (monthColumn >= 0)
            add(sum.months[size_t(monthColumn)], value);
    }
    return sums;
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

    // A few days at a time, in the order of the days.
    const db::Recordset records =
        queryByDays(filter, [&](const ReportFilter& days) { return recordsQuery(days, kind, choices); });
    if (records.isEmpty())
        return {};
    const int nameField = records.columnIndex("name"), normField = records.columnIndex("norm");
    GroupKey codes(records, records.columnIndex("code"), 1);
    codes.sortBy({0}); // codes that differ in case alone are one, as the engine groups them
    const std::vector<Sums> sums = sumsOf(records, codes, months);

    const auto& columns = monthlyColumns();
    ReportRows rows;
    rows.reserve(codes.values().size());
    for (size_t place = 0; place < codes.values().size(); ++place) {
        const Sums& sum = sums[place];
        const MonthlyLine line{codes.values()[place].front(), records.value(sum.latest, nameField),
                               records.value(sum.latest, normField), sum.discount, sum.total};
        ReportRow& row = rows.emplace_back(columns.rowOf(line, sum.months.size()));
        const size_t firstMonth = row.size() - sum.months.size();
        for (size_t index = 0; index < sum.months.size(); ++index) {
            if (sum.months[index])
                row[firstMonth + index] = *sum.months[index];
        }
    }
    const auto at = [&columns](MonthlyField field) { return columns.columnOf(field) - 1; };
    using enum MonthlyField;
    const bool byCode = choices.byCode || choices.grouping == Choices::Pos;
    sortRows(rows, byCode ? std::vector<int>{at(Code)} : std::vector<int>{at(Name), at(Norm), at(Code)});
    return rows;
}
