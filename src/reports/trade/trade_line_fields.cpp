#include "reports/trade/trade_line_fields.h"

#include "reports/frame/product_classes.h"
#include "reports/trade/trade_keys.h"

db::Sql lineFiguresSql() {
    QList<db::Sql> fields;
    for (int figure = 0; figure < FirstSource; ++figure) {
        switch (LineFigure(figure)) {
        case Quantity:
            fields << "t.qty";
            break;
        case Price:
            fields << "t.price";
            break;
        case SupplyValue:
            fields << "t.tprice";
            break;
        case Tax:
            fields << "t.tax";
            break;
        case Discount:
            fields << "t.sale";
            break;
        case Total:
        case FirstSource:
            fields << "t.total";
        }
    }
    return db::join(fields);
}

double figureOf(const db::Recordset& lines, int line, int field) {
    const std::optional<double> number = lines.number(line, field);
    return number ? *number : lines.value(line, field).number();
}

GroupKey namedProducts(const db::Recordset& lines, int firstField, TradeKind kind) {
    GroupKey key(lines, firstField, LineTextCount);
    const RecordsByCode products = recordsOfCodes(key.codeBytes(), "pr.code", [kind](const db::Sql& range) {
        return "SELECT pr.code, pr.gcode, pr.bprice, " + unitCost(kind) + " FROM product AS pr WHERE " + range;
    });
    key.lookUp(products, {CellValue(), CellValue(), CellValue(), 0.0});
    ProductClasses().name(key, Class);
    return key;
}
