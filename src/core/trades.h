// What every sale and purchase document needs when it is created and when it is deleted.
#pragma once

#include "core/records.h"

#include <QString>

// Writes the document's marker line. False after showing the failure; inside a transaction it throws.
bool InsertDummyDetail(TradeKind kind, const QString& documentCode);

// Deletes the document with its lines and takes them back out of nstock, all or nothing. Shows nothing and throws
// on failure; gives the number of products on its lines that no longer exist.
int deleteTrade(TradeKind kind, const QString& documentCode);

// The same with its messages, for use outside a transaction. False when nothing was changed.
bool DeleteTradeAndRestock(TradeKind kind, const QString& documentCode);
