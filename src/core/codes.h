// Counts, the next free code of a table, and the checks made before a record is saved or deleted.
// A failing statement is thrown. `condition` has no WHERE and may be empty.
#pragma once

#include "core/records.h"
#include "platform/db/sql.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

int GetCount(const db::Sql& table, const db::Sql& condition = {});
bool ExistsWhere(const db::Sql& table, const db::Sql& field, const db::Value& value, const db::Sql& condition = {});

// Take a code inside the transaction that stores it, or another till may be given the same one.
int GetMax(const db::Sql& table, const db::Sql& field, const db::Sql& condition = {}); // 0 without a row
int GetMaxPlus1(const db::Sql& table, const db::Sql& field, const db::Sql& condition = {});

// One more than the highest code of `length` digits; "10000" follows "9999".
QString GetMaxNumericCode(const db::Sql& table, const db::Sql& field, int length, const db::Sql& condition = {});

// The prefix, completed to `length` with the next number. When the numbers are used up these say so and give "";
// inside a transaction they throw that message instead.
QString GetNextCode(const db::Sql& table, const db::Sql& field, int length, const QString& prefix = {},
                    const db::Sql& condition = {});
// Counts on from the highest code with the prefix, whatever that code ends in.
QString GetNextCodeLike(const db::Sql& table, const db::Sql& field, int length, const QString& prefix,
                        const db::Sql& condition = {});

// The next code of an order or cash record: YYMMDD, the POS number and a sequence.
QString nextDocumentCode(const db::Sql& table, QDate date, const QString& posNo);
// The same for a sale or purchase.
QString nextTradeCode(TradeKind kind, QDate date, const QString& posNo);
// Bounds for reading a table's sales or purchases in slices of whole days (db::querySliced): a code begins with its
// document's day. The first and last slices are open, for codes of no day and for what is added meanwhile.
QList<db::Value> tradeCodeBounds(TradeKind kind);
// Bounds for reading products or customers in slices of their codes.
QList<db::Value> productCodeBounds();
QList<db::Value> customerCodeBounds();
// Bounds for reading a date column ('YYYY-MM-DD') in slices of whole days, from the first day to the day after the
// last; none when the period holds no day. Each slice reads its days with daysWithin().
QList<db::Value> dayBounds(QDate first, QDate last);
// Whether the slice of dayBounds that ends before `to` ends before the period's last day. Only then does it end at
// `to`, half-open, so that a text between two days ('2025-12-30 ') is in one slice; the slice that holds the last
// day ends as `BETWEEN first AND last` does, on that day, so that '2025-12-31 ' stays out as it does there. A day
// past 9999 is written as no text and ends only the last slice.
bool endsBeforeLastDay(const QString& to, const QString& lastDay);
// `column` within the slice from `from` to `to` of dayBounds(first, last), ended as above.
db::Sql daysWithin(const db::Sql& column, const db::Value& from, const db::Value& to, QDate last);
// The next line code within a document, from "0001".
QString nextLineCode(const db::Sql& lineTable, const QString& documentCode);

// True when the caller must not save: the value is stored already and, if `what` names it ("상호명"), the user
// chose not to store it again. The question shows `display`, or else the value.
bool ConfirmDuplicate(const db::Sql& table, const db::Sql& field, const QString& value, const db::Sql& condition = {},
                      const QString& what = {}, const QString& display = {});

// True when a row of the table refers to the value. With a `caption` for the table, the refusal is shown.
bool CheckInUseBeforeDelete(const db::Sql& table, const db::Sql& column, const db::Value& value,
                            const QString& caption = {}, const db::Sql& condition = {});

// A table whose rows keep a record from being deleted, and what the refusal calls it.
struct Usage {
    const char* table;
    QString caption;
};

// Tests the usages by their `column` and runs `remove` in one transaction, so that no other till can come in between.
// False when the code is in use, or `remove` says that it found no row. Throws when it fails.
bool deleteUnlessInUse(const std::vector<Usage>& usages, const char* column, const db::Value& code,
                       const std::function<bool()>& remove);
