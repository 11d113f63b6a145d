// How amounts are written and rounded.
#pragma once

#include <QString>

enum class Separators { No, Yes };
enum class Zero { Blank, Shown };

// Whether whole amounts keep their decimal places. Start-up switches it on.
extern bool g_bFixedDecimals;
void SetFixedDecimals(bool fixed);

// The pattern for text::formatNumber, such as "#,##0.00".
QString GetDecFormat(int decimals, Separators separators = Separators::Yes, Zero zero = Zero::Shown);
QString FormatAmount(double value, int decimals = 0, Separators separators = Separators::Yes, Zero zero = Zero::Shown);

// A negative digit count rounds to tens, hundreds and so on.
double RoundHalf(double x, int digits = 0);
// Away from zero, unless the dropped part is below a tenth of the last kept digit.
double RoundUp(double x, int digits = 0);
double RoundDown(double x, int digits = 0);
