// What the sales and purchase summaries and line lists read of each line: its figures first, then the sources of
// their keys; and the products that the lines name, looked up once each.
#pragma once

#include "core/records.h"
#include "platform/db/sql.h"
#include "reports/frame/group_key.h"

// A line's figures, read first in this order by lineFiguresSql().
enum LineFigure { Quantity, Price, SupplyValue, Tax, Discount, Total, FigureCount };
db::Sql lineFiguresSql();

// What is earned on a supply value at a cost: a sale earns what it takes above the cost, a purchase what it pays below.
double profitOf(TradeKind kind, double supplyValue, double cost);

int productTextCount();    // how many fields of a line namedProducts() reads
db::Sql productTextsSql(); // and their SQL, each named as its cell

// The products on file among these codes, each found as the engine's join finds it, a range of codes at a time: its
// record holds its code as on file, "prcode", and then `fields`, SQL of the product pr. A code that no product has
// finds none, as a join with the products leaves out the lines of one no longer on file.
RecordsByCode productsOnFile(const QStringList& codes, const QList<db::Sql>& fields = {});
RecordsByCode productsOnFile(const QList<QByteArray>& codes, const QList<db::Sql>& fields = {}); // spelled in UTF-8

// A key of the products that lines name by `fieldCount` fields from `firstField` on, the first being the product's
// code, each looked up once. Its cells after the line's are the product's "prcode", "gname" (its class's name),
// "bprice" and "cost" (the unit price of the other side, as unitCost() says); a product no longer on file has no
// class, and costs nothing, as one on file without a price does.
GroupKey namedProducts(const db::Recordset& lines, int firstField, TradeKind kind, int fieldCount = productTextCount());
QStringList productCellNames(); // the names of every cell of a product's key, of either side
