// Approving and cancelling card payments and cash receipts: the one header that a paying window needs.
//
//     ClearVanData();
//     g_tVanReq = {.sFCode = sale, .sDanNo = terminal, .sCardData = track, .sPrice = "11000", .sAllot = "00"};
//     if (RequestVanApproval(VanKind::CardApproval, g_bInIDE, this))
//         print(MaskCardNo(g_tVanRes.sCardNo), g_tVanRes.sAgreeNo);
#pragma once

#include "van/card_number.h"
#include "van/records.h"
#include "van/windows/cash_receipt_number.h"

class QWidget;

// Runs one exchange for g_tVanReq with the VAN company of this PC, and logs it. True when the company approved: its
// answer is then in g_tVanRes and has been stored. Otherwise the user has been told why not.
// It waits for the company and may ask for a signature, so never call it inside a transaction.
bool RequestVanApproval(VanKind kind, bool test, QWidget* owner = nullptr);
