// The products and customers that documents name. Looking each one up for every line or document of a year would take
// longer than reading them, so they are read by themselves, in ranges of codes.
#pragma once

#include "core/records.h"
#include "platform/db/sql.h"
#include "reports/frame/report_rows.h"

// Every product by its code, with these fields over product pr and its class g.
RecordsByCode productsByCode(const db::Sql& fields);

// Conditions that line t's product, or document p's customer, is on file; empty when every one is. Records removed
// after this is made still count.
db::Sql ofListedProduct(TradeKind kind);
db::Sql ofListedCustomer(TradeKind kind);
