// The settings of label sheets: the paper, and which texts stand where on a label. Lengths are millimetres.
#pragma once

#include "common/stored_tick.h"
#include "grid/print/barcode_print.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <array>

struct SheetFormat {
    QString name;
    double width = 0;
    double length = 0;
    double gapAcross = 0;
    double gapDown = 0;
    double columns = 0;
    double cells = 0;
    // Of the first cell.
    double top = 0;
    double left = 0;

    int cellCount() const;
    // Cells count from 0, row by row.
    QRectF cell(int index) const;
};

// The stored number of a format is its place in this list. The first is the user's own, whose sizes are settings.
const QList<SheetFormat>& sheetFormats();
constexpr int customSheetFormat = 0;

// The chosen format, moved by the user's margins.
SheetFormat currentSheetFormat();

struct SheetMeasure {
    const char* key;
    double SheetFormat::*member;
    double fallback = 0;
};

constexpr std::array<SheetMeasure, 6> customMeasures{{
    {"CUSTOM_폭", &SheetFormat::width, 40},
    {"CUSTOM_길이", &SheetFormat::length, 23},
    {"CUSTOM_가로간격", &SheetFormat::gapAcross},
    {"CUSTOM_세로간격", &SheetFormat::gapDown},
    {"CUSTOM_단수", &SheetFormat::columns, 4},
    {"CUSTOM_칸수", &SheetFormat::cells, 40},
}};
constexpr std::array<SheetMeasure, 2> sheetMargins{{
    {"CUSTOM_여백위", &SheetFormat::top},
    {"CUSTOM_여백좌", &SheetFormat::left},
}};

double readSheetMeasure(const char* key, double fallback = 0);
int chosenSheetFormat();
void saveChosenSheetFormat(int number);

inline const StoredTick largeLabelText{"바코드인쇄_폰트확대"};

struct LabelFields {
    // Such as "상품명": left and right of the first line, then of the second.
    std::array<QString, 4> names;
    LabelLayout layout = LabelLayout::BarsOnly;
};

// The first reading on a PC stores the standard label.
LabelFields ReadLabelFields();
void saveLabelFields(const LabelFields& fields);
