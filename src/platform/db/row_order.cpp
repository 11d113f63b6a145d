#include "platform/db/row_order.h"

#include "platform/db/slices.h"

#include <algorithm>
#include <numeric>

namespace db {

namespace {

// A field as the engine orders it.
struct OrderField {
    int kind = 0; // 0 Null, 1 a number, 2 a text: the engine's order of kinds
    double number = 0;
    quint64 prefix = 0;
    QByteArrayView text;
};

OrderField fieldOf(const Recordset& rows, int row, int position) {
    if (const std::optional<double> number = rows.number(row, position))
        return {.kind = 1, .number = *number};
    if (!rows.isText(row, position) && rows.value(row, position).isNull())
        return {};
    const QByteArrayView text = rows.bytes(row, position);
    return {.kind = 2, .prefix = foldedPrefix(text), .text = text};
}

int compareFields(const OrderField& a, const OrderField& b) {
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    if (a.kind == 1)
        return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    if (a.kind == 2) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix ? -1 : 1;
        return compareNoCase(a.text, b.text);
    }
    return 0;
}

} // namespace

std::vector<int> orderOfFields(const Recordset& rows, const QStringList& fields) {
    const int count = rows.size();
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    if (!fields.isEmpty() && count > 0) {
        std::vector<int> positions;
        for (const QString& field : fields)
            positions.push_back(rows.columnIndex(field));
        // The fields of all rows in one block, a row's side by side.
        const size_t width = positions.size();
        std::vector<OrderField> keys;
        keys.reserve(size_t(count) * width);
        for (int row = 0; row < count; ++row) {
            for (const int position : positions)
                keys.push_back(fieldOf(rows, row, position));
        }
        std::ranges::stable_sort(order, [&](int a, int b) {
            const OrderField* first = &keys[size_t(a) * width];
            const OrderField* second = &keys[size_t(b) * width];
            for (size_t i = 0; i < width; ++i) {
                if (const int by = compareFields(first[i], second[i]); by != 0)
                    return by < 0;
            }
            return false;
        });
    }
    return order;
}

std::vector<Row> orderedByFields(const Recordset& rows, const QStringList& fields) {
    std::vector<Row> result;
    result.reserve(size_t(rows.size()));
    for (const int row : orderOfFields(rows, fields))
        result.push_back(rows[row]);
    return result;
}

} // namespace db
