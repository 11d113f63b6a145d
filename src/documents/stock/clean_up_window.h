// Lets the manager choose one clean-up and run it.
#pragma once

#include "controls/combo_box.h"
#include "platform/ui/window.h"

#include <QProgressBar>

class FrmRegulate : public ui::Window {
public:
    FrmRegulate();

private:
    void onLoad() override;
    void run();
    bool cleanUp();

    HCCombo* cmbItem = make<HCCombo>("cmbItem", QStringList{"거 래 처", "상    품", "마일리지"}); // a CleanUpItem
    QProgressBar* ProgressBar1 = make<QProgressBar>("ProgressBar1");
};
