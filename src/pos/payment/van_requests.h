// What the till asks of the VAN company. Each call gives the exchange when it was approved; otherwise the cashier has
// been told why not. Amounts go out in whole won.
#pragma once

#include "pos/sale/sale_record.h"
#include "van/store.h"
#include "van/windows/cash_receipt_number.h"

struct CardEntry {
    QString data; // the track, or the keyed number with "=" and its expiry
    bool keyedIn = false;
    int instalments = 0;
};

struct Cancellation {
    VanKind kind;
    QString cardData;
    QString approvalNumber;
    QString approvalDate;
    double amount;
    int instalments;
};

// Fills g_sDanNo from the office's option.
void readTerminalNumber();

std::optional<van::Exchange> approveCard(const SaleRecord& sale, double amount, const CardEntry& card, QWidget* owner);
std::optional<van::Exchange> approveCashReceipt(const SaleRecord& sale, double amount, const CashReceiptId& customer,
                                                QWidget* owner);
std::optional<van::Exchange> cancelApproval(const Cancellation& cancellation);
