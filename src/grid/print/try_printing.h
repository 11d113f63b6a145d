// A printer that is missing or fails is the user's to mend, so it gets a plain message and not the error report.
#pragma once

#include "common/messages.h"

// False when `step` failed.
template <class Step>
bool tryPrinting(Step&& step) {
    try {
        step();
        return true;
    } catch (const Error& error) {
        MsgWarn(error.description());
        return false;
    }
}
