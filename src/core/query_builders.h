// The pieces of SQL that lists and reports share. Conditions come without WHERE or AND; see db::where.
#pragma once

#include "core/records.h"
#include "core/session.h"
#include "platform/db/sql.h"

#include <QString>

// Each scope but the last narrows the one before it.
enum class Scope { Office = 0, Pos = 1, Staff = 2, Everything = 3 };

// The rows of this session's office, POS and staff member. `prefix` is a table alias with its dot, such as "s.".
db::Sql BuildScopeWhere(Scope scope, const db::Sql& prefix = {});

// The rows that are common to all offices or that office's own. Empty for the head office, which sees every row.
db::Sql commonOrOwnOffice(const db::Sql& officeColumn, int office = g_nOfficeCode);

// The rows of the user's office; empty for the head office likewise.
db::Sql ownOfficeUnlessHead(const db::Sql& officeColumn);

// The rows of an office that was chosen from a list, where 0 stands for all.
db::Sql ofChosenOffice(const db::Sql& officeColumn, int office);

// Row 0 of the table office only stands for "all offices".
inline constexpr char isRealOffice[] = "code <> 0";

// The products p of that class, or all of them for an empty code.
db::Sql productsOfClass(const QString& classCode);

// The column holds that code; an empty code asks for nothing.
db::Sql equalsUnlessEmpty(const db::Sql& column, const QString& code);

enum class SearchMode { Contains = 0, StartsWith = 1, EndsWith = 2, Equals = 3 };

// The condition of a search box: any of the columns ("c.tname,c.cname") matches the text.
// Except in Equals, a typed % or _ is a wildcard.
db::Sql BuildSearchWhere(const db::Sql& columns, const QString& text, SearchMode mode);
// The comparison that follows a column, such as " LIKE ?".
db::Sql BuildSearchTerm(SearchMode mode, const QString& text, bool keepBackslashes = true);
// The text as it goes into a LIKE pattern.
QString QuoteLikeSQL(const QString& text, bool keepBackslashes);

// " FROM …" with the aliases p (document), t (line), c (customer), s (staff), pr (product) and g (class).
// A line stays in the result when its customer, staff member, product or class is missing.
db::Sql BuildReportFrom(TradeKind kind);

// The columns, then cnt, sqty, mprice, stprice, stax, ssale and stotal of each group. `extraColumns` starts with its
// comma. Grouped and ordered by `grouping`, or else by all the given columns.
db::Sql BuildReportSelect(const db::Sql& columns, const db::Sql& extraColumns, const db::Sql& grouping,
                          const db::Sql& fromAndWhere);

// "first-second". An index serves a range over the dealdate and dealtime of a sale or purchase joined this way.
db::Sql SqlConcatDash(const db::Sql& first, const db::Sql& second);
