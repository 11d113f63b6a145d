// The columns of the sales and purchase list for each grouping, in their order: what the window shows in each, what
// the query reads for it and, for a row of each document, how its cell is made.
#pragma once

#include "reports/frame/customer_names.h"
#include "reports/frame/report_columns.h"
#include "reports/management/trade_list_query.h"

// A document's own fields, the name of a group, then the figures.
enum class ListField {
    Document,
    Date,
    Time,
    Office,
    Staff,
    Pos,
    Customer,
    Product,
    Name,
    Count,
    Quantity,
    Supply,
    Vat,
    Total,
    Cash,
    Card,
    Discount,
    Points,
    Paid,
    Open
};

// What a document's cell is made of: the record of its row, read by the columns' readers, at the cell's column.
struct ListRead {
    const db::Row& record;
    const db::Row* previous; // the record of the row above, if any
    const ReportRow* above;
    const CustomerNames& customers;
    int at = 0;
};

using TradeListColumns = ReportColumns<ListField, ListRead>;

TradeListColumns tradeListColumns(ListGrouping grouping, TradeKind kind);
