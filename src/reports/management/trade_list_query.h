// The figures of the sales and purchase list.
#pragma once

#include "reports/frame/report_filter.h"
#include "reports/frame/report_rows.h"

enum class ListGrouping { All, Document, Product, Customer, Pos, Staff, Office };

// A row starts with what names its group: nothing for All; code, date, time, office, staff member, POS, customer and
// product for a Document; otherwise one name. Then come count, quantity, supply value, VAT and total and, except for a
// Product, cash, card, discount, points, the sum paid and the sum still open. All always gives one row.
ReportRows tradeListRows(const ReportFilter& filter, TradeKind kind, ListGrouping grouping);
