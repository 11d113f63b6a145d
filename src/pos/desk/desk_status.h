// What the cashier who is logged in has taken at this POS since the desk was last opened or closed.
// Only completed sales and their valid lines count. Every call throws on failure.
#pragma once

#include "core/money.h"
#include "pos/sale/sale_record.h"

#include <QList>
#include <QString>

struct SalesCount {
    int sales = 0;
    double amount = 0;
};

struct DeskStatus {
    double openingFloat = 0;
    double paidIn = 0;
    double paidOut = 0;
    Tenders tenders;
    SalesCount walkIn;
    SalesCount members;

    SalesCount all() const { return {walkIn.sales + members.sales, walkIn.amount + members.amount}; }
    double credit() const { return roundMoney(all().amount - tenders.sum()); }
    // What should be in the drawer.
    double balance() const { return roundMoney(openingFloat + tenders.cash + paidIn - paidOut); }
};

DeskStatus deskStatus();

// The float to carry over. Unlike the status it counts from the last opening, whether or not a closing followed.
double CalcCashBalance();

struct BestSeller {
    QString name;
    double amount = 0;
    double quantity = 0;
};

enum class Ranking { ByAmount, ByQuantity };
constexpr int rankingPlaces = 10;
QList<BestSeller> bestSellers(Ranking ranking);
