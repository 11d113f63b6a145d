// What the sales and purchase summaries and line lists read of each line: its figures first, then the sources of
// their keys; and the products that the lines name, looked up once each.
#pragma once

#include "core/records.h"
#include "platform/db/sql.h"
#include "reports/frame/group_key.h"

// A line's figures, in this order, as lineFiguresSql() reads them.
enum LineFigure { Quantity, Price, SupplyValue, Tax, Discount, Total, FirstSource };
db::Sql lineFiguresSql();

// A figure of a line, made into a value only where it is not a number, which it nearly always is.
double figureOf(const db::Recordset& lines, int line, int field);

// The cells of a product's key: the line's texts from `firstField` on (pcode, pname, pnorm, pdany), then what is
// looked up. A product no longer on file has no class and costs nothing, as one on file without a price does.
const QStringList productFields{"pcode", "pname", "pnorm", "pdany", "prcode", "gname", "bprice", "cost"};
enum ProductCell { Code, Name, Norm, Unit, LineTextCount, Class, PurchasePrice, UnitCost };
GroupKey namedProducts(const db::Recordset& lines, int firstField, TradeKind kind);
