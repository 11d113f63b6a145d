// The details of the serial scanner and of the customer display. Each window saves by itself.
#pragma once

#include "controls/combo_box.h"
#include "controls/pos/pos_window.h"

// Its choices hold from the next start of the sale screen.
class fPOption_Serial : public PosWindow {
public:
    fPOption_Serial();

private:
    bool previewKey(QKeyEvent& key) override;
    void save();

    QList<HCCombo*> Hccbo; // as scannerLineChoices()
};

class fPOption_Dis : public PosWindow {
public:
    fPOption_Dis();

private:
    QComboBox* makeNumberBox(const char* setting, const QStringList& usual);
    void RecSave();

    QMap<QString, QComboBox*> m_numbers; // by their settings
    QComboBox* m_kind = make<QComboBox>("cmbDisplay3");
};
