#include "reports/frame/product_classes.h"

#include <QHash>

ProductClasses::ProductClasses() : m_classes(db::Sql("SELECT code, name FROM gproduct")) {}

CellValue ProductClasses::nameOf(const QString& code) const {
    return m_classes.field(code, 1);
}

void ProductClasses::name(ReportRows& rows, int position) const {
    // The rows share few codes, each mostly as copies of one cell: a code's name is found once.
    QHash<QString, CellValue> byCode;
    for (ReportRow& row : rows) {
        CellValue& cell = row[position];
        if (cell.isEmpty())
            continue;
        const QString code = cell.text();
        auto known = byCode.constFind(code);
        if (known == byCode.cend())
            known = byCode.insert(code, nameOf(code));
        cell = *known;
    }
}

void ProductClasses::name(GroupKey& key, int position) const {
    std::vector<bool> named; // of each value, whether a class has its code
    named.reserve(key.values().size());
    for (const ReportRow& value : key.values())
        named.push_back(!value[position].isEmpty() && m_classes.contains(value[position].text()));
    name(key.values(), position);
    for (size_t value = 0; value < named.size(); ++value)
        key.setEmptyText(value, position, named[value]);
}
