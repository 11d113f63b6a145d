// Collects products with the number of labels wanted for each, and prints them on sheets or on the thermal printer.
#pragma once

#include "controls/combo_box.h"
#include "masterdata/labels/label.h"
#include "masterdata/products/product.h"
#include "platform/sheet/sheet.h"
#include "platform/ui/window.h"

#include <QCheckBox>

// The grid's last row is always empty, for the next entry.
class FrmProd_prnbar : public ui::Window {
public:
    FrmProd_prnbar();

    // Appends a product of the older tables, at its own price unless `fEndPrice` gives one.
    void AddRowData(const QString& PCode, double fQnt, bool bPrintPCode2, double fEndPrice = 0);

    Sheet* const spList = make<Sheet>("spList");

private:
    void onLoad() override;

    void InitList();
    void redirectEnter(const CellMove& move);
    void finishEdit(const CellEdit& edit);
    void enterProducts(int row);
    void showProduct(int row, const PickedProduct& product, double copies = 1);
    void deleteLine();

    bool printsSheets() const;
    void showPrinterKind();
    QList<Label> printableLabels() const;
    void print();
    void printSheets(const QList<Label>& labels);
    void setUp();

    HCCombo* cmbPrinter =
        make<HCCombo>("cmbPrinter", QStringList{"일반 프린터기 (레이저, 잉크젯) ", "전용 프린터기 (TTP-243)"});
    QCheckBox* chkPrnPrice = make<QCheckBox>("chkPrnPrice", "단가인쇄");
    QLabel* lblLabelPos = make<QLabel>("lblLabelPos", "라벨 시작위치:");
    HCCombo* cmbStartPos = make<HCCombo>("cmbStartPos");
};
