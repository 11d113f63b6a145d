// The details of the serial scanner and of the customer display. Each window saves by itself.
#pragma once

#include "controls/combo_box.h"
#include "controls/pos/pos_window.h"
#include "core/options.h"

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
    // `option` says what may be typed, for a number that the session reads.
    QComboBox* makeNumberBox(const QString& setting, const QStringList& usual, const NumberOption* option = nullptr);
    void RecSave();

    QMap<QString, QComboBox*> m_numbers; // by their settings
    QMap<QString, const NumberOption*> m_limits;
    QComboBox* m_kind = make<QComboBox>("cmbDisplay3");
};
