/*
 * Formats and rounds amounts to g_nAmtDec places, which ReadOptions sets.
 */
#include "core/money.h"

#include "common/number_format.h"
#include "core/options.h"

QString moneyText(double amount) {
    return FormatAmount(amount, g_nAmtDec);
}

double roundMoney(double amount) {
    return RoundHalf(amount, g_nAmtDec);
}
