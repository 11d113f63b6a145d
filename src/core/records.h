// The fixed codes and stored numbers that all of the shop's records share.
#pragma once

#include "platform/db/sql.h"

#include <QString>

inline const QString walkInCustomerCode = QStringLiteral("000000");
inline const QString blankProductCode = QStringLiteral("000000");
inline const QString defaultClassCode = QStringLiteral("0001");
inline const QString markerLineCode = QStringLiteral("0000"); // every sale and purchase owns this empty line

// The side of a document. The numbers are those of customer.chk, inout_price.gu and orders.ordtype.
enum class TradeKind { Purchase = 0, Sale = 1 };

// now_state of a sale; its lines are Completed or Returned.
enum class SaleState { Completed = 0, Open = 1, Held = 2, Returned = 3 };

// customer.taxmode, and the option "부가세".
enum class VatMode { None = 0, Included = 1, Added = 2 };

db::Sql headerTable(TradeKind kind); // buy or sale
db::Sql lineTable(TradeKind kind);   // buy_detail or sale_detail

// The condition that finds one line of a sale, a purchase or a reservation.
db::Sql isLine(const QString& documentCode, const QString& lineCode);

// Now, as update_chk holds it: "YYYYMMDD HHMMSS".
QString changeStamp();
