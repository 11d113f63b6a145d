// Sales or purchases laid out month by month.
#pragma once

#include "reports/frame/report_filter.h"
#include "reports/frame/report_rows.h"

#include <QStringList>

struct MonthlyChoices {
    enum Grouping { All, Staff, Customer, Product, Pos };
    enum Measure { Amount, Cash, Card, Quantity };

    Grouping grouping = All;
    Measure measure = Amount; // cash and card are a document's, so no Product has them
    bool byCode = false;
};

// "2024-03" for each month that the period touches; none when it is empty or ends before it begins.
QStringList monthsOf(const ReportFilter& filter);

// For each group: code, name, norm, discount, total, total less discount, and a cell for each of those months.
ReportRows monthlyRows(const ReportFilter& filter, TradeKind kind, const MonthlyChoices& choices);
