// What the windows of the till share besides the session.
#pragma once

#include <QString>

// The words of the customer display; start-up sets them.
inline QString g_sDispTotal;
inline QString g_sDispThanks;

// The cashier has ended the day's work in the user-change window, so the sale screen closes the program.
inline bool g_bEndWork = false;

// How many copies the payment or cancellation in progress prints.
inline int g_nBillCount = 0;

// The VAN terminal number. While it is empty, card and cash-receipt work is refused.
inline QString g_sDanNo;
