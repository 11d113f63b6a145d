#include "reports/trade/trade_line_fields.h"

#include "reports/frame/product_classes.h"
#include "reports/trade/trade_keys.h"

#include <algorithm>
#include <utility>

namespace {

// The SQL of each figure, at its place.
constexpr std::pair<LineFigure, const char*> figureSql[] = {
    {Quantity, "t.qty"}, {Price, "t.price"},   {SupplyValue, "t.tprice"},
    {Tax, "t.tax"},      {Discount, "t.sale"}, {Total, "t.total"},
};

constexpr bool inTheirPlaces() {
    for (int figure = 0; figure < int(std::size(figureSql)); ++figure) {
        if (figureSql[figure].first != figure)
            return false;
    }
    return std::size(figureSql) == FigureCount;
}
static_assert(inTheirPlaces(), "each figure's SQL at its place");

// A cell of a product's key: the field that the reports show it as, and its SQL, of the line t or, `onFile`, of the
// product pr that the line's code finds; the first of those is that code. A product no longer on file has
// `notOnFile` there: no class, and it costs nothing, as one on file without a price does.
struct ProductField {
    const char* field;
    db::Sql sql;
    bool onFile = false;
    CellValue notOnFile = {};
};

std::vector<ProductField> productFieldsOf(TradeKind kind) {
    return {
        {"pcode", "t.pcode"},
        {"pname", "t.pname"},
        {"pnorm", "t.pnorm"},
        {"pdany", "t.pdany"},
        {"prcode", "pr.code", true},
        {"gname", "pr.gcode", true}, // the class's code, until namedProducts() names it
        {"bprice", "pr.bprice", true},
        {"cost", unitCost(kind), true, 0.0}, // the unit price of the other side, as unitCost() says
    };
}

// The cells of a product's key, in their order: the line's texts first.
const std::vector<ProductField>& productFields(TradeKind kind) {
    static const std::vector<ProductField> sale = productFieldsOf(TradeKind::Sale);
    static const std::vector<ProductField> purchase = productFieldsOf(TradeKind::Purchase);
    return kind == TradeKind::Sale ? sale : purchase;
}

// The SQL of the line's fields or of those on file, each named as the cell that it fills.
QList<db::Sql> sqlOfFields(TradeKind kind, bool onFile) {
    QList<db::Sql> fields;
    for (const ProductField& field : productFields(kind)) {
        if (field.onFile == onFile)
            fields << field.sql + " AS " + field.field;
    }
    return fields;
}

} // namespace

db::Sql lineFiguresSql() {
    QList<db::Sql> fields;
    for (const auto& [figure, sql] : figureSql)
        fields << sql;
    return db::join(fields);
}

QStringList productCellNames() {
    QStringList names;
    for (const ProductField& field : productFields(TradeKind::Sale))
        names << field.field;
    return names;
}

double profitOf(TradeKind kind, double supplyValue, double cost) {
    return kind == TradeKind::Sale ? supplyValue - cost : cost - supplyValue;
}

int productTextCount() {
    return int(sqlOfFields(TradeKind::Sale, false).size());
}

db::Sql productTextsSql() {
    return db::join(sqlOfFields(TradeKind::Sale, false));
}

GroupKey namedProducts(const db::Recordset& lines, int firstField, TradeKind kind, int fieldCount) {
    GroupKey key(lines, firstField, fieldCount);
    const db::Sql& code = std::ranges::find_if(productFields(kind), &ProductField::onFile)->sql;
    const RecordsByCode products = recordsOfCodes(key.codeBytes(), code, [&](const db::Sql& range) {
        return "SELECT " + db::join(sqlOfFields(kind, true)) + " FROM product AS pr WHERE " + range;
    });
    ReportRow notOnFile;
    for (const ProductField& field : productFields(kind)) {
        if (field.onFile)
            notOnFile.push_back(field.notOnFile);
    }
    key.lookUp(products, notOnFile);
    ProductClasses().name(key, key.cellOf("gname"));
    return key;
}
