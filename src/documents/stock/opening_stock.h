// The opening stock of each office, and the purchase price shown beside it. A failing statement is thrown.
#pragma once

#include "platform/db/recordset.h"
#include "platform/db/sql.h"

#include <QString>

#include <optional>
#include <vector>

// The stock-managed products p that the office sees, by name, each with its opening stock `qnt`. All classes for an
// empty code.
std::vector<db::Row> readOpeningStock(int office, const QString& classCode, const db::Sql& search);

// Adds rather than stores, so that a change made meanwhile at another PC is not lost, and gives the opening stock as
// stored then; nothing when the product is gone. The product's own bstock and nstock stay as they are.
std::optional<double> addToOpeningStock(int office, const QString& productCode, double difference);

// For every office. False when the product is gone.
bool saveBuyPrice(const QString& productCode, double price);
