// The settings of the thermal label printer. Sizes are millimetres; positions are dots, eight to a millimetre.
#pragma once

#include <QString>

struct ThermalNumber {
    const char* key;
    int fallback;

    int read() const;
};

// A line of text on the label.
struct ThermalText {
    ThermalNumber printed; // 1 for yes
    ThermalNumber x;
    ThermalNumber y;
};

namespace thermal {

constexpr ThermalNumber port{"PORTTYPE", 1}; // n for COMn
constexpr int parallelPort = 0;

constexpr ThermalNumber width{"라벨폭", 40};
constexpr ThermalNumber length{"라벨길이", 20};
constexpr ThermalNumber gap{"라벨간격", 3};
constexpr ThermalNumber labelsAcross{"단수", 1};
constexpr ThermalNumber columnPitch{"한단폭", 0};

constexpr ThermalNumber barcodeX{"바코드X좌표", 10};
constexpr ThermalNumber barcodeY{"바코드Y좌표", 50};
constexpr ThermalNumber barcodeHeight{"바코드높이", 60};

constexpr ThermalText name{{"상품명인쇄", 1}, {"상품명X좌표", 10}, {"상품명Y좌표", 10}};
constexpr ThermalText spec{{"규격인쇄", 1}, {"규격X좌표", 10}, {"규격Y좌표", 20}};
constexpr ThermalText price{{"단가인쇄", 1}, {"단가X좌표", 120}, {"단가Y좌표", 20}};

// Both as the printer's commands name them.
QString font();
QString barcodeType();
void saveBarcodeType(const QString& type);

} // namespace thermal
