// Edits the settings of the thermal label printer.
#pragma once

#include "controls/combo_box.h"
#include "controls/text_box.h"
#include "masterdata/labels/thermal_settings.h"
#include "platform/ui/window.h"

#include <QCheckBox>

#include <utility>
#include <vector>

class FrmBarcodeSetup : public ui::Window {
public:
    FrmBarcodeSetup();

private:
    void onLoad() override;

    HCText* makeField(int index, const ThermalNumber& setting);
    // The tick that prints the text, and its position in the fields `firstField` and the next.
    ui::Item makeTextGroup(const QString& title, int index, int firstField, const ThermalText& text);
    ui::Item makeColumnsGroup();
    void save();

    HCCombo* m_port = make<HCCombo>("Combo1_0");
    HCCombo* m_barcodeType = make<HCCombo>("Combo1_1");
    std::vector<std::pair<HCText*, ThermalNumber>> m_fields;
    std::vector<std::pair<QCheckBox*, ThermalNumber>> m_ticks;
};
