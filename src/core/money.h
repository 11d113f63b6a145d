// Amounts of money, with the decimal places that the shop has chosen.
#pragma once

#include <QString>

QString moneyText(double amount);
double roundMoney(double amount);
