#include "reports/frame/product_classes.h"

#include <QHash>

ProductClasses::ProductClasses() : m_classes(db::Sql("SELECT code, name FROM gproduct")) {}

CellValue ProductClasses::nameOf(const QString& code) const {
    return m_classes.field(code, m_name);
}

void ProductClasses::name(ReportRows& rows, int position) const {
    // The rows share few codes, each mostly as copies of one cell: a code's name is found once. A product's "" is a
    // code as any other, which a class may have.
    QHash<QString, CellValue> byCode;
    for (ReportRow& row : rows) {
        CellValue& cell = row[position];
        if (cell.isNull())
            continue;
        const QString code = cell.text();
        auto known = byCode.constFind(code);
        if (known == byCode.cend())
            known = byCode.insert(code, nameOf(code));
        cell = *known;
    }
}

void ProductClasses::name(GroupKey& key, int position) const {
    name(key.values(), position);
}
