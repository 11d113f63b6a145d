// Lets another staff member take over the running back office.
#pragma once

#include "controls/text_box.h"
#include "core/login/login_prompts.h"
#include "platform/ui/window.h"

#include <QComboBox>

class FrmReLogin : public ui::Window {
public:
    FrmReLogin();

private:
    void onLoad() override;
    void trySwitch();
    bool acceptsId(const QString& id);
    void switchTo(int staffCode);
    void refusePassword();

    QComboBox* m_user = make<QComboBox>("cmbUser");
    HCText* m_password = make<HCText>("txtPass", field::password());
    LoginTries m_tries;
};
