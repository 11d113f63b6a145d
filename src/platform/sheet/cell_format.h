// How cells look and behave: the partial formats that are layered, and the style they add up to.
#pragma once

#include "platform/sheet/cell_value.h"

#include <QColor>
#include <QFont>

#include <optional>

enum class CellType {
    Text,
    Number,
    Percent, // 0.25 shows as 25%
    Check,   // holds "1", "0" or nothing
};

// Only what is given takes effect: sheet.formatRow(3, {.back = Qt::yellow, .bold = true}).
struct CellFormat {
    std::optional<CellType> type;
    std::optional<int> decimals;
    std::optional<bool> separators;
    std::optional<bool> redNegatives;
    std::optional<Qt::Alignment> alignment; // horizontal; cells are always centred vertically
    std::optional<QColor> back;
    std::optional<QColor> fore;
    std::optional<double> fontSize; // points
    std::optional<bool> bold;
    std::optional<bool> locked;

    void overlay(const CellFormat& upper);
};

// The effective look of one cell, with stripes and red negatives applied.
struct CellStyle {
    CellType type = CellType::Text;
    int decimals = 0;
    bool separators = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor back = Qt::white;
    QColor fore = Qt::black;
    double fontSize = 9;
    bool bold = false;
    bool locked = false;

    bool isNumeric() const { return type == CellType::Number || type == CellType::Percent; }
    QFont font(QFont base) const;
    QString numberPattern() const; // such as "#,##0.00"
    // The value as a cell of this style shows it.
    QString display(const CellValue& value) const;
};
