// Opens a StarPos terminal, which must be done once before it takes payments.
#pragma once

#include "van/windows/terminal_window.h"

class FrmVan_StrtOpening : public van::TerminalWindow {
public:
    FrmVan_StrtOpening();

    void SetFormMode(const QString& sDanNo, const QString& sWorkNum, const QString& sDDD, bool bTest);

private:
    void registerTerminal() override;

    bool m_bTest = false;
    HCText* txtAreaCode = makeField(2, field::latin(3));
};
