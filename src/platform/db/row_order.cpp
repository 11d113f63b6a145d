#include "platform/db/row_order.h"

#include "platform/db/slices.h"

#include <algorithm>
#include <utility>

namespace db {

std::vector<Row> orderedByFields(const Recordset& rows, const QStringList& fields) {
    std::vector<Row> ordered(rows.begin(), rows.end());
    if (fields.isEmpty() || ordered.empty())
        return ordered;

    struct Field {
        int kind; // 0 Null, 1 a number, 2 a text: the engine's order of kinds
        double number;
        QByteArrayView text;
    };
    struct Keys {
        std::vector<Field> fields;
        int row;
    };
    std::vector<int> positions;
    for (const QString& field : fields)
        positions.push_back(rows.columnIndex(field));
    std::vector<Keys> keys;
    keys.reserve(ordered.size());
    for (int row = 0; row < int(ordered.size()); ++row) {
        Keys& key = keys.emplace_back(Keys{{}, row});
        for (const int position : positions) {
            const Value value = ordered[row][position];
            const bool isNumber = value.type() == Value::Type::Integer || value.type() == Value::Type::Real;
            key.fields.push_back({value.isNull() ? 0
                                  : isNumber     ? 1
                                                 : 2,
                                  isNumber ? value.number() : 0, ordered[row].bytes(position)});
        }
    }
    std::ranges::stable_sort(keys, [](const Keys& a, const Keys& b) {
        for (size_t i = 0; i < a.fields.size(); ++i) {
            const Field& first = a.fields[i];
            const Field& second = b.fields[i];
            if (first.kind != second.kind)
                return first.kind < second.kind;
            if (first.kind == 1 && first.number != second.number)
                return first.number < second.number;
            if (first.kind == 2) {
                if (const int order = compareNoCase(first.text, second.text); order != 0)
                    return order < 0;
            }
        }
        return false;
    });
    std::vector<Row> result;
    result.reserve(keys.size());
    for (const Keys& key : keys)
        result.push_back(ordered[key.row]);
    return result;
}

} // namespace db
