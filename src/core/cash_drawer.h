// The cash drawer, which hangs on a parallel port or on the receipt printer there.
#pragma once

// Sends the pulse to the port of the setting DRAWPORT. A failure is reported once, and not thrown.
// Whether a drawer is in use at all is the caller's to know.
void OpenCashDrawer();
