// The records of the cash desks that the report lists and deletes.
#pragma once

#include "pos/desk/cash_journal.h"
#include "reports/frame/report_filter.h"

#include <optional>

// Of exactly the filter's office.
db::Sql cashRecordsQuery(const ReportFilter& filter, std::optional<CashEvent> kind);

// False when there was none, or after a failure that has been shown.
bool deleteCashRecord(const QString& code);
