// What the sales and purchase summaries and line lists read of each line: its figures first, then the sources of
// their keys; and the products that the lines name, looked up once each.
#pragma once

#include "core/records.h"
#include "platform/db/sql.h"
#include "reports/frame/group_key.h"

// A line's figures, read first in this order by lineFiguresSql().
enum LineFigure { Quantity, Price, SupplyValue, Tax, Discount, Total, FigureCount };
db::Sql lineFiguresSql();

// A figure of a line, made into a value only where it is not a number, which it nearly always is.
double figureOf(const db::Recordset& lines, int line, int field);

// What is earned on a supply value at a cost: a sale earns what it takes above the cost, a purchase what it pays below.
double profitOf(TradeKind kind, double supplyValue, double cost);

// A cell of a product's key: the field that the reports show it as, and its SQL, of the line t or, `onFile`, of the
// product pr that the line's code finds; the first of those is that code. A product no longer on file has
// `notOnFile` there: no class, and it costs nothing, as one on file without a price does.
struct ProductField {
    const char* field;
    db::Sql sql;
    bool onFile = false;
    CellValue notOnFile = {};
};
// The cells of a product's key, in their order: the line's texts first.
const std::vector<ProductField>& productFields(TradeKind kind);
int productCell(QAnyStringView field); // its place among them
int productTextCount();                // how many fields of a line namedProducts() reads
db::Sql productTextsSql();             // and their SQL

// A key of the products that lines name by their fields from `firstField` on, each looked up once, with its class's
// name in place of the class's code.
GroupKey namedProducts(const db::Recordset& lines, int firstField, TradeKind kind);
