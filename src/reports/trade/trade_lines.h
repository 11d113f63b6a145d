// The sales and purchase line lists: a row for each line, read a few days at a time and ordered here as one
// statement would order them.
#pragma once

#include "reports/frame/report_filter.h"
#include "reports/frame/report_rows.h"

enum class LineOrder {
    ByCustomer, // within each day by the customer's name and code, then by document
    BySlip,     // within each day by document, without the marker lines
};

// One row for each line, as linesByCustomerQuery() or linesBySlipQuery() (trade_queries.h) give them, with a cell
// for each of `fields`. A field that is not isLineField() is a slip of ours, as placeOfName()
// (reports/frame/field_names.h) takes one.
ReportRows tradeLineRows(const ReportFilter& filter, TradeKind kind, const QStringList& fields, LineOrder order);

// Whether a line list has the field: one that it fills, or one that it shows empty, as a slip's payment.
bool isLineField(const QString& field);
