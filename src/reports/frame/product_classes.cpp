#include "reports/frame/product_classes.h"

ProductClasses::ProductClasses() : m_classes(db::Sql("SELECT code, name FROM gproduct")) {}

CellValue ProductClasses::nameOf(const QString& code) const {
    return m_classes.field(code, m_name);
}

void ProductClasses::name(ReportRows& rows, int position) const {
    // A product's "" is a code as any other, which a class may have.
    for (ReportRow& row : rows) {
        CellValue& cell = row[position];
        if (cell.isNull())
            continue;
        cell = nameOf(cell.text());
    }
}

void ProductClasses::name(GroupKey& key, int position) const {
    name(key.values(), position);
}
