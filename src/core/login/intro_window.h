// The notice that follows each login until the user turns it off.
#pragma once

#include "platform/ui/window.h"

class frmIntroMsg : public ui::Window {
public:
    frmIntroMsg();

    static bool isWanted();
};
