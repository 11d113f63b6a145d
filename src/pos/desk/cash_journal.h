// The journal of the cash desk: what goes into or out of the drawer apart from sales.
#pragma once

#include "core/session.h"

#include <QString>

#include <array>
#include <optional>

// havemoney.inoutgu
enum class CashEvent { Opening = 0, PaidIn = 1, PaidOut = 2, Closing = 3 };

struct Denomination {
    int won;
    const char* column;
};

inline constexpr std::array<Denomination, 9> denominations{{
    {100'000, "inout1"},
    {50'000, "inout13"},
    {10'000, "inout2"},
    {5'000, "inout3"},
    {1'000, "inout4"},
    {500, "inout5"},
    {100, "inout6"},
    {50, "inout7"},
    {10, "inout8"},
}};

struct CashCount {
    std::array<double, denominations.size()> pieces{};
    double other = 0;

    double sum() const;
};

// Whom a row is for; unless stated, the user of the moment.
struct Cashier {
    int office = g_nOfficeCode;
    int staff = g_nStaffCode;
};

// Both give false after showing the failure, and have then stored nothing.
bool SaveHaveMoney(CashEvent event, const CashCount& count, double total, const QString& memo);
// Closes the desk for `leaving` and, with a `nextFloat`, opens it for the user who is logged in now.
bool WriteCashFloat(const Cashier& leaving, double balance, std::optional<double> nextFloat);
