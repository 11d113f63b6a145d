// The settings of this PC's till: its number, function keys, ports and switches.
#pragma once

#include "controls/pos/pos_window.h"
#include "controls/text_box.h"
#include "core/options.h"
#include "pos/sale/function_keys.h"

#include <QMap>
#include <QRadioButton>

class fPOption : public PosWindow {
public:
    fPOption();

private:
    // A row of option buttons, stored as the position of the chosen one or as whether that is the first.
    struct Switch {
        enum Storage { Position, Truth };

        const char* setting;
        int defaultPosition;
        Storage storage = Position;
        QList<QRadioButton*> buttons = {};
    };

    struct PortBox {
        const NumberOption* option;
        HCText* box;
    };

    void onLoad() override;
    bool previewKey(QKeyEvent& key) override;

    ui::Item makeKeyBoxes();
    ui::Item makePosNumber();
    ui::Item makeOtherSettings();
    ui::Item makeSwitch(const QString& name, const QStringList& captions, Switch choice);
    HCText* makePort(const QString& name, const NumberOption& port);

    void showKey(PosFunction function, PosKey key);
    void LoadShortcutKeys();
    void SaveShortcutKeys() const;
    void save();

    QMap<PosFunction, HCText*> m_keyBoxes;
    QMap<PosFunction, PosKey> m_keys;
    QList<Switch> m_switches;
    QList<PortBox> m_ports;
    HCText* txtPosNo = make<HCText>("txtPosNo", field::number(2));
};
