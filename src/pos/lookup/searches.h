// What the till's search windows list. An empty text matches everything; failures are thrown.
#pragma once

#include "platform/db/recordset.h"

// A cashier narrows a longer list by typing rather than by paging through it.
constexpr int mostSearchHits = 300;

// tname, card, telno1, code and hno. A whole member number finds its member alone, and a telephone number is found
// with or without its dashes.
db::Recordset searchCustomers(const QString& text);

// code, bcode1, pname, pnorm and sprice, by name or barcode.
db::Recordset searchProducts(const QString& text);
db::Recordset searchProductByCode(const QString& code);
