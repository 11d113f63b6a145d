// Edits the settings of label sheets.
#pragma once

#include "controls/combo_box.h"
#include "controls/text_box.h"
#include "masterdata/labels/field_boxes.h"
#include "platform/ui/window.h"

#include <QCheckBox>

#include <array>

// The controls come from member initialisers, which run after the Window base is built and before
// the constructor body, so the constructor can already lay them out.
class frmBarCodePrintSet : public ui::Window {
public:
    frmBarCodePrintSet();

private:
    void onLoad() override;

    HCText* makeField(int index);
    ui::Item makeLabelPicture();
    bool isCustomFormat() const;
    void showFormat();
    void LoadSettings();
    void SetNoteText(int box, const QString& name);
    FieldBoxes chosenBoxes() const;
    void enableBoxes();
    void DispDestPrinter();
    void choosePrinter();
    void save();

    HCCombo* cmbPaperList = make<HCCombo>("cmbPaperList");
    // In the order of customMeasures and sheetMargins.
    std::array<HCText*, customMeasures.size()> m_measures{makeField(0), makeField(1), makeField(2),
                                                          makeField(6), makeField(3), makeField(7)};
    // Together with m_measures this uses the indexes 0 to 7 once each. A margin added to
    // sheetMargins without a makeField call here would leave a null pointer at the end.
    std::array<HCText*, sheetMargins.size()> m_margins{makeField(4), makeField(5)};
    // All null until filled; a box must be created before its element is used.
    std::array<HCCombo*, FieldBoxes::count> cmbNote{};
    QCheckBox* chkFontZoom = make<QCheckBox>("chkFontZoom", "글자크기 확대");
    QCheckBox* chkNormSkip = make<QCheckBox>("chkNormSkip", "규격 인쇄 안함");
    QLabel* lblPrinter = make<QLabel>("lblPrinter");
};
