// Turning lines of a reservation into a purchase or sales slip.
#pragma once

#include "core/records.h"

#include <QStringList>

#include <optional>
#include <vector>

// A ticked row: the line it read, which another PC may have deleted and put another product under its code since.
struct TickedLine {
    QString code;
    QString product;
};

// Makes one slip of those of the ticked lines that are still open, moves their stock, marks them converted and adds the
// slip's total to the customer's nowprice as stored then, or to `typedBalance`, one that the user typed in its place:
// all of that or, with a throw, nothing. Gives the slip's code; nothing when none of the lines was open. A reservation
// that is no longer stored, or a ticked line that is not, throws GoneMeanwhile.
std::optional<QString> convertReservation(TradeKind kind, const QString& code, const std::vector<TickedLine>& ticked,
                                          std::optional<double> typedBalance = std::nullopt);

inline const QString notConvertedText = "자료 전환중 Master에서 오류가 발생했습니다.";
