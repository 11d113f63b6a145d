// Chooses the kind of caller-ID unit and its ports.
#pragma once

#include "platform/ui/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

class FrmSeeIDOptions : public ui::Window {
public:
    FrmSeeIDOptions();

    // Called before the new ports are stored. The device stays closed until it is switched on again.
    std::function<void()> closeDevice = [] {};

private:
    void onLoad() override;
    void save();

    QList<QRadioButton*> optPort;
    QList<QComboBox*> cmbCIDPortNo;
    QCheckBox* m_remoteServer = make<QCheckBox>("chkRemoteCID_0", "서버용");
    QCheckBox* m_remoteClient = make<QCheckBox>("chkRemoteCID_1", "클라이언트용");
};
