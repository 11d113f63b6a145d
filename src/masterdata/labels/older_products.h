// The older product tables, from which a label row can still be filled.
#pragma once

#include "platform/db/sql.h"

// The product with its sale price in the user's office.
db::Sql olderProductQuery(const QString& code);
