// The money slips and cash-desk records that the reports list and delete.
#pragma once

#include "reports/frame/removal.h"
#include "reports/frame/report_filter.h"

#include <optional>

// Money in for Sale, out for Purchase; by the customer's trade name or code, then by date.
db::Sql moneySlipsQuery(const ReportFilter& filter, TradeKind direction, bool byName);

// Gives the slip's sum back to its customer's balance. The number of a deleted slip may be given out again, so the
// slip must still be of that date and direction. Throws when it fails, with nothing changed.
Removal removeMoneySlip(int code, const QString& date, TradeKind direction);

// Of exactly the filter's office. `kind` is a value of havemoney.inoutgu.
db::Sql cashRecordsQuery(const ReportFilter& filter, std::optional<int> kind);

// False when there was none, or after a failure that has been shown.
bool deleteCashRecord(const QString& code);
