// Whether the products that lines name are still on file. Looking each one up for every line of a year would take
// longer than reading them, so the few codes that have no record are found first.
#pragma once

#include "core/records.h"
#include "platform/db/sql.h"

// The condition that line t's product is on file; empty when every one is. Records removed after this is made still
// count.
db::Sql ofListedProduct(TradeKind kind);
