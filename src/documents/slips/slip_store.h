// Writing and reading purchase and sales slips. Each write keeps nstock in step, is whole or nothing, shows nothing
// and throws when it fails. Several become one inside a transaction of the caller's:
//
//     db::Transaction transaction;
//     const QString slip = insertSlip(TradeKind::Purchase, {.date = date, .time = time, .customer = supplier});
//     insertSlipLine(TradeKind::Purchase, slip, {.product = cola, .name = "콜라", .quantity = 3});
//     transaction.commit();
#pragma once

#include "core/records.h"
#include "documents/lines/document_line.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

struct SlipHeader {
    QString date;
    QString time;
    QString customer;     // the walk-in customer when empty
    QString posNo = "00"; // the back office
    QString memo;
    // Lists, balances and reports sum the lines, so most slips leave these at 0.
    double supply = 0;
    double vat = 0;
    double total = 0;

    bool operator==(const SlipHeader&) const = default;
};

// Stores the header, for the user and their office, and the marker line. Gives the code, which is dated today.
QString insertSlip(TradeKind kind, const SlipHeader& header);
// Rewrites the date, the time and the customer. False when the slip is gone.
bool updateSlipHeader(TradeKind kind, const QString& slipCode, const SlipHeader& header);

// The writes of lines throw GoneMeanwhile for a slip that is no longer stored (requireDocument).
// Gives the line's code.
QString insertSlipLine(TradeKind kind, const QString& slipCode, DocumentLine line);
// Lets `change` work on the line as it is stored now, and gives the result. Nothing when the line is gone.
std::optional<DocumentLine> updateSlipLine(TradeKind kind, const QString& slipCode, const QString& lineCode,
                                           const std::function<void(DocumentLine&)>& change);
// False when the line is gone already, or holds another product than `product`. The header stays, even without lines.
bool deleteSlipLine(TradeKind kind, const QString& slipCode, const QString& lineCode,
                    const std::optional<QString>& product = {});

bool isSlipStored(TradeKind kind, const QString& slipCode);
// A slip whose customer no longer exists is not found, nor is a line whose product does not.
std::optional<SlipHeader> loadSlipHeader(TradeKind kind, const QString& slipCode);
std::vector<DocumentLine> loadSlipLines(TradeKind kind, const QString& slipCode);
