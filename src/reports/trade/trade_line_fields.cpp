#include "reports/trade/trade_line_fields.h"

#include "reports/frame/product_classes.h"
#include "reports/trade/trade_keys.h"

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

QList<db::Sql> sqlOfFields(TradeKind kind, bool onFile) {
    QList<db::Sql> fields;
    for (const ProductField& field : productFields(kind)) {
        if (field.onFile == onFile)
            fields << field.sql;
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

double figureOf(const db::Recordset& lines, int line, int field) {
    const std::optional<double> number = lines.number(line, field);
    return number ? *number : lines.value(line, field).number();
}

double profitOf(TradeKind kind, double supplyValue, double cost) {
    return kind == TradeKind::Sale ? supplyValue - cost : cost - supplyValue;
}

const std::vector<ProductField>& productFields(TradeKind kind) {
    static const std::vector<ProductField> sale = productFieldsOf(TradeKind::Sale);
    static const std::vector<ProductField> purchase = productFieldsOf(TradeKind::Purchase);
    return kind == TradeKind::Sale ? sale : purchase;
}

int productCell(QAnyStringView field) {
    const std::vector<ProductField>& fields = productFields(TradeKind::Sale); // either kind names them alike
    for (size_t cell = 0; cell < fields.size(); ++cell) {
        if (field == QAnyStringView(fields[cell].field))
            return int(cell);
    }
    qFatal("A product has no field %s", qPrintable(field.toString()));
}

int productTextCount() {
    return int(sqlOfFields(TradeKind::Sale, false).size());
}

db::Sql productTextsSql() {
    return db::join(sqlOfFields(TradeKind::Sale, false));
}

GroupKey namedProducts(const db::Recordset& lines, int firstField, TradeKind kind) {
    GroupKey key(lines, firstField, productTextCount());
    const QList<db::Sql> onFile = sqlOfFields(kind, true);
    const RecordsByCode products = recordsOfCodes(key.codeBytes(), onFile.first(), [&](const db::Sql& range) {
        return "SELECT " + db::join(onFile) + " FROM product AS pr WHERE " + range;
    });
    ReportRow notOnFile;
    for (const ProductField& field : productFields(kind)) {
        if (field.onFile)
            notOnFile.push_back(field.notOnFile);
    }
    key.lookUp(products, notOnFile);
    ProductClasses().name(key, productCell("gname"));
    return key;
}
