/*
 * Orders row numbers by several fields without comparing rows: the values of a field become
 * integer ranks through ranksOf, and a stable counting sort runs once per field, from the last to
 * the first. orderOfFields makes the ranks, orderByRanks sorts by them, and orderedByFields turns
 * the numbers into Rows.
 */
#include "platform/db/row_order.h"

#include "platform/db/text_order.h"

#include <numeric>

namespace db {

namespace {

OrderedValue orderedValue(const Recordset& rows, int row, int position) {
    if (const std::optional<double> number = rows.number(row, position))
        return OrderedValue::ofNumber(*number);
    if (!rows.isText(row, position))
        return {};
    return OrderedValue::ofText(rows.bytes(row, position));
}

// A counting sort, which keeps the order of rows of equal rank.
std::vector<int> sortedByRank(const std::vector<int>& order, std::span<const int> ranks, int rankCount) {
    // For ranks 1, 0, 1 the counts, kept one place up, are 0, 1, 2 and their running sums 0, 1, 3:
    // rank 0 starts at place 0, rank 1 at place 1. The rows come out as 1, 0, 2.
    std::vector<int> starts(size_t(rankCount) + 1);
    for (const int row : order)
        ++starts[size_t(ranks[size_t(row)]) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<int> sorted(order.size());
    for (const int row : order)
        sorted[size_t(starts[size_t(ranks[size_t(row)])]++)] = row;
    return sorted;
}

} // namespace

std::vector<int> orderByRanks(size_t count, const std::vector<std::span<const int>>& columns,
                              const std::vector<int>& rankCounts) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // The last column first: each sort keeps the order that the columns after it gave.
    for (size_t column = columns.size(); column-- > 0;)
        order = sortedByRank(order, columns[column], rankCounts[column]);
    return order;
}

std::vector<int> orderOfFields(const Recordset& rows, const QStringList& fields) {
    std::vector<int> positions;
    // An unknown field gives -1, which throws as soon as a row is read; without rows nothing is
    // looked up.
    for (const QString& field : fields)
        positions.push_back(rows.columnIndex(field));
    return orderOfFields(rows, positions);
}

std::vector<int> orderOfFields(const Recordset& rows, const std::vector<int>& positions) {
    std::vector<std::vector<int>> ranksOfFields;
    std::vector<int> rankCounts;
    for (const int position : positions) {
        std::vector<OrderedValue> values;
        values.reserve(size_t(rows.size()));
        for (int row = 0; row < rows.size(); ++row)
            values.push_back(orderedValue(rows, row, position));
        Ranks ranks = ranksOf(values);
        ranksOfFields.push_back(std::move(ranks.noCase));
        rankCounts.push_back(ranks.noCaseCount);
    }
    // The spans point into the vectors of ranksOfFields, which must therefore outlive this call.
    return orderByRanks(size_t(rows.size()), {ranksOfFields.begin(), ranksOfFields.end()}, rankCounts);
}

std::vector<Row> orderedByFields(const Recordset& rows, const QStringList& fields) {
    std::vector<Row> result;
    result.reserve(size_t(rows.size()));
    for (const int row : orderOfFields(rows, fields))
        result.push_back(rows[row]);
    return result;
}

} // namespace db
