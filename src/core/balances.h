// What a customer owes the shop (or the shop a supplier) and a customer's points, summed from the opening figures,
// completed documents and money slips of the user's office. Reads throw when they fail.
#pragma once

#include "core/records.h"
#include "platform/db/text_order.h"

#include <QHash>
#include <QString>

// The document left out contributes neither its lines nor its payments.
double GetCustBalance(const QString& customerCode, TradeKind kind, const QString& documentLeftOut = {});

// Points are earned and used in every office; only the opening points are this office's.
double GetCustPoint(const QString& customerCode, const QString& saleLeftOut = {});

struct CustomerAccount {
    double balance = 0;
    double points = 0; // of this office alone

    bool operator==(const CustomerAccount&) const = default;
};

CustomerAccount accountOfCustomer(const QString& customerCode, TradeKind kind, const QString& documentLeftOut = {});

// The account of everyone who has an opening figure, a document or a money slip, by code: one query for a whole list.
// Codes that differ in case alone are one customer's, as the engine's `ccode = ?` finds them.
using BalanceTable = QHash<db::NoCaseKey, CustomerAccount>;
BalanceTable balancesOfAllCustomers(TradeKind kind);
// What the documents and money slips of every office add to the opening figures.
BalanceTable balanceMovementsOfAllOffices(TradeKind kind);
// The same for the documents alone, or for the money slips that `slips` picks.
BalanceTable documentMovementsOfAllOffices(TradeKind kind);
// Those of one customer, in one statement: for the few customers that have not too many documents for that.
CustomerAccount documentMovementsOfCustomer(TradeKind kind, const QString& customerCode);
BalanceTable moneySlipMovements(TradeKind kind, const db::Sql& slips);
CustomerAccount FindInCalcCache2(const BalanceTable& table, const QString& customerCode); // zeros when it is not there

// customer.nowprice, the balance that lists show without summing, moved by `change` from what is stored at the write:
// a figure that a window read may be out of date by then. False when there is no such customer. Throws on failure.
bool moveCachedBalance(const QString& customerCode, double change);

// Stores the opening figures. False after showing the failure; inside a transaction it throws.
bool SaveCustBase(const QString& customerCode, double balance, double points);
