#include "reports/trade/trade_line_fields.h"

#include "platform/db/slices.h"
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

// Where a cell of a product's key comes from: the line t, the code of the product pr that the line's code finds, or
// that product's other fields.
enum class Source { Line, Code, Product };

// A cell of a product's key: the field that the reports show it as, and its SQL. A product no longer on file has
// `notOnFile` in the cells of its file: no class, and it costs nothing, as one on file without a price does.
struct ProductField {
    const char* field;
    db::Sql sql;
    Source source = Source::Line;
    CellValue notOnFile = {};
};

std::vector<ProductField> productFieldsOf(TradeKind kind) {
    return {
        {"pcode", "t.pcode"},
        {"pname", "t.pname"},
        {"pnorm", "t.pnorm"},
        {"pdany", "t.pdany"},
        {"prcode", "pr.code", Source::Code},
        {"gname", "pr.gcode", Source::Product}, // the class's code, until namedProducts() names it
        {"bprice", "pr.bprice", Source::Product},
        {"cost", unitCost(kind), Source::Product, 0.0}, // the unit price of the other side, as unitCost() says
    };
}

// The cells of a product's key, in their order: the line's texts first.
const std::vector<ProductField>& productFields(TradeKind kind) {
    static const std::vector<ProductField> sale = productFieldsOf(TradeKind::Sale);
    static const std::vector<ProductField> purchase = productFieldsOf(TradeKind::Purchase);
    return kind == TradeKind::Sale ? sale : purchase;
}

// The SQL of the fields from one source, each named as the cell that it fills.
QList<db::Sql> sqlOfFields(TradeKind kind, Source source) {
    QList<db::Sql> fields;
    for (const ProductField& field : productFields(kind)) {
        if (field.source == source)
            fields << field.sql + " AS " + field.field;
    }
    return fields;
}

// The code that finds a product, as productsOnFile() reads it: the same on either side.
const ProductField& codeOnFile() {
    return *std::ranges::find(productFields(TradeKind::Sale), Source::Code, &ProductField::source);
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
    return int(sqlOfFields(TradeKind::Sale, Source::Line).size());
}

db::Sql productTextsSql() {
    return db::join(sqlOfFields(TradeKind::Sale, Source::Line));
}

RecordsByCode productsOnFile(const QList<QByteArray>& codes, const QList<db::Sql>& fields) {
    const ProductField& code = codeOnFile();
    const db::Sql read = db::join(QList<db::Sql>{code.sql + " AS " + code.field} + fields);
    return recordsOfCodes(
        codes, code.sql, [&](const db::Sql& range) { return "SELECT " + read + " FROM product AS pr WHERE " + range; });
}

RecordsByCode productsOnFile(const QStringList& codes, const QList<db::Sql>& fields) {
    return productsOnFile(db::spelledInUtf8(codes), fields);
}

GroupKey namedProducts(const db::Recordset& lines, int firstField, TradeKind kind, int fieldCount) {
    GroupKey key(lines, firstField, fieldCount);
    const RecordsByCode products = productsOnFile(key.codeBytes(), sqlOfFields(kind, Source::Product));
    ReportRow notOnFile{codeOnFile().notOnFile};
    for (const ProductField& field : productFields(kind)) {
        if (field.source == Source::Product)
            notOnFile.push_back(field.notOnFile);
    }
    key.lookUp(products, notOnFile);
    ProductClasses().name(key, key.cellOf("gname"));
    return key;
}
