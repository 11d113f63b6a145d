// Hands the till to the next cashier, or ends the day's work: g_bEndWork tells which, once it has closed.
#pragma once

#include "controls/pos/pos_window.h"
#include "controls/text_box.h"
#include "core/login/login_prompts.h"
#include "pos/desk/cash_journal.h"

class fPLoginChg : public PosWindow {
public:
    fPLoginChg();

private:
    void onLoad() override;

    std::optional<int> CheckLogin(); // nothing for a wrong password
    void changeShift();
    void refusePassword();
    void endWork();
    void offerClosing(std::optional<double> nextFloat);

    const Cashier m_leaving;
    LoginTries m_tries;
    std::optional<double> dCloseBalance; // nothing when it could not be read

    HCText* m_id = make<HCText>("htField0", field::latin());
    HCText* m_password = make<HCText>("htField1", field::password());
    HCText* m_float = make<HCText>("htField2", field::amount());
};
