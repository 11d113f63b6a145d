// The status of the cash desk on one sheet of the program's current printer.
#pragma once

#include "pos/desk/desk_status.h"

// `moment` and `cashier` are the two texts under the title. A failure is shown.
void printStatusSheet(const DeskStatus& status, const QString& moment, const QString& cashier);
