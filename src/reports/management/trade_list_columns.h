// The columns of the sales and purchase list for each grouping, in their order: what the window shows in each, what
// the query reads for it and, for a row of each document, how its cell is made.
#pragma once

#include "reports/frame/customer_names.h"
#include "reports/frame/report_columns.h"
#include "reports/management/trade_list_query.h"

// The customers' names by their codes, found as the engine's joins find them; Null for a Null code or none on file.
class CustomerNames {
public:
    CellValue of(const CellValue& code) const { return code.isNull() ? CellValue() : of(code.text().toUtf8()); }
    CellValue of(const db::Row& record, int field) const {
        const QByteArrayView code = record.bytes(field);
        return code.isEmpty() && record[field].isNull() ? CellValue() : of(code);
    }

private:
    CellValue of(QByteArrayView code) const {
        const int place = m_customers.placeOf(code);
        return place < 0 ? CellValue() : CellValue(m_customers.records().value(place, m_name));
    }

    RecordsByCode m_customers = everyCustomer();
    int m_name = m_customers.fieldOf("cname");
};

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
