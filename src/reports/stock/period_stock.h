// Each product's stock over a period, summed from its opening stock and the documents of all offices.
#pragma once

#include "reports/frame/report_filter.h"

#include <optional>
#include <vector>

struct StockSelection {
    QString productClass;      // empty for all
    bool withZeroStock = true; // by the running stock
    bool withUnmanaged = false;
    bool movedOnly = false;
};

struct StockMovements {
    double carried = 0; // the net movement before the period
    // Nothing where the period has no such entry.
    std::optional<double> bought;
    std::optional<double> sold;
    std::optional<double> adjusted;

    bool any() const { return bought || sold || adjusted; }
    double net() const;
};

struct PeriodStock {
    QString classCode, className, code, name, norm;
    double unitPrice = 0;
    double unitsPerBox = 0;
    double opening = 0;
    double running = 0;
    StockMovements movements;

    double closing() const;
};

// By class code, name, norm and box size. Throws when it cannot be read.
std::vector<PeriodStock> stockByPeriod(const ReportFilter& filter, const StockSelection& selection);

struct Boxes {
    double boxes;
    double pieces;
};

// Both have the quantity's sign. Without a box size all of it is pieces.
Boxes splitIntoBoxes(double quantity, double unitsPerBox);
