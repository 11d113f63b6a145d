// Which lines are of a product that is still listed. Looking the product up for each of a year's lines would take
// longer than reading them, so the few codes that lines have without a product are found first.
#pragma once

#include "core/records.h"
#include "platform/db/sql.h"

// A condition on line t that its product is listed; empty when every line's is. Products removed after this is made
// still count.
db::Sql ofListedProduct(TradeKind kind);
