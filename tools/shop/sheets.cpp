/*
 * Writes the first products of the open shop, by code, into workbooks: one lists the products, the
 * other a purchase of ten of each.
 */
#include "shop/sheets.h"

#include "core/records.h"
#include "platform/db/db.h"
#include "platform/workbook/workbook_writer.h"

namespace shop {
namespace {

// The columns must match the headers in number and order, since cells are filled by position.
void saveSheet(const QString& path, int rows, const QStringList& headers, const db::Sql& columns) {
    workbook::Writer writer({.headings = {headers}});
    const db::Sql products{" FROM product AS p WHERE code <> ? ORDER BY code LIMIT ?", blankProductCode, rows};
    for (const db::Row& record : db::query("SELECT " + columns + products)) {
        workbook::Row row;
        for (int column = 0; column < headers.size(); ++column)
            row.push_back({.text = record[column].text()});
        writer.addRow(row);
    }
    writer.save(path);
}

} // namespace

void saveProductSheet(const QString& path, int rows) {
    saveSheet(
        path, rows, {"상품명", "규격", "바코드", "대분류명", "매입가", "매출가", "기초재고", "부가세"},
        "pname, pnorm, bcode1, (SELECT name FROM gproduct WHERE code = p.gcode), bprice, sprice, bstock, taxmode");
}

void savePurchaseSheet(const QString& path, int rows) {
    // The remainder keeps the day between 1 and 28: code 000030 gives 3. The tax is a tenth of the
    // supply amount.
    saveSheet(path, rows, {"일자", "바코드", "상품명", "규격", "수량", "단가", "공급가액", "부가세", "할인"},
              "1 + code % 28, bcode1, pname, pnorm, 10, bprice, 10 * bprice, bprice, 0");
}

} // namespace shop
