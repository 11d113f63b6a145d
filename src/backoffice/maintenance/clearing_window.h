// Lets the administrator clear the documents, or the products too, after giving the password.
#pragma once

#include "backoffice/maintenance/clearing.h"
#include "controls/text_box.h"
#include "platform/ui/window.h"

#include <QProgressBar>

class FrmTool_ClearAll : public ui::Window {
public:
    FrmTool_ClearAll();

    void setClearing(Clearing what);

private:
    void onLoad() override;
    bool isAdministrator();
    void clear();

    QLabel* txtLog = make<QLabel>("txtLog");
    QProgressBar* ProgressBar1 = make<QProgressBar>("ProgressBar1");
    HCText* htPwd = make<HCText>("htPwd", field::password());
    bool m_bAll = false; // the products and their classes go too
    int m_wrongPasswords = 0;
};
