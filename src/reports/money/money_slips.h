// The money slips that the report lists and deletes.
#pragma once

#include "reports/frame/removal.h"
#include "reports/frame/report_filter.h"

// Money in for Sale, out for Purchase; by the customer's trade name or code, then by date.
db::Sql moneySlipsQuery(const ReportFilter& filter, TradeKind direction, bool byName);

// Gives the slip's sum back to its customer's balance. The number of a deleted slip may be given out again, so the
// slip must still be of that date and direction. Throws when it fails, with nothing changed.
Removal removeMoneySlip(int code, const QString& date, TradeKind direction);
