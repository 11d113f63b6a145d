#include "platform/db/row_order.h"

#include "platform/db/slices.h"

#include <algorithm>
#include <utility>

namespace db {

std::vector<Row> orderedByTexts(const Recordset& rows, const QStringList& fields) {
    std::vector<Row> ordered(rows.begin(), rows.end());
    if (fields.isEmpty() || ordered.empty())
        return ordered;

    struct Keys {
        std::vector<std::pair<bool, QByteArrayView>> texts; // whether Null, and the text
        int row;
    };
    std::vector<int> positions;
    for (const QString& field : fields)
        positions.push_back(rows.columnIndex(field));
    std::vector<Keys> keys;
    keys.reserve(ordered.size());
    for (int row = 0; row < int(ordered.size()); ++row) {
        Keys& key = keys.emplace_back(Keys{{}, row});
        for (const int position : positions)
            key.texts.emplace_back(ordered[row][position].isNull(), ordered[row].bytes(position));
    }
    std::ranges::stable_sort(keys, [](const Keys& a, const Keys& b) {
        for (size_t i = 0; i < a.texts.size(); ++i) {
            if (a.texts[i].first != b.texts[i].first)
                return a.texts[i].first;
            if (const int order = compareNoCase(a.texts[i].second, b.texts[i].second); order != 0)
                return order < 0;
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
