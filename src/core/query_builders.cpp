/*
 * Puts together SQL text and its bound values for lists, search boxes and reports; nothing here
 * runs a query. Several of the condition builders give an empty db::Sql when there is nothing to
 * restrict, so a caller must be ready for an empty condition. A search goes from BuildSearchWhere
 * through BuildSearchTerm to QuoteLikeSQL, while a report takes its joins from BuildReportFrom and
 * passes them, with its condition, to BuildReportSelect.
 */
#include "core/query_builders.h"

#include "core/options.h"
#include "platform/text/cp949.h"

db::Sql BuildScopeWhere(Scope scope, const db::Sql& prefix) {
    // Everything has the greatest number, so it must leave before the >= tests below, which it
    // would pass as if it were the narrowest scope.
    if (scope == Scope::Everything)
        return {};
    db::Sql condition = prefix + db::Sql("ocode = ?", g_nOfficeCode);
    if (scope >= Scope::Pos)
        condition += " AND " + prefix + db::Sql("posno = ?", g_sPosNo);
    if (scope >= Scope::Staff)
        condition += " AND " + prefix + db::Sql("scode = ?", g_nStaffCode);
    return condition;
}

db::Sql commonOrOwnOffice(const db::Sql& officeColumn, int office) {
    return office == headOfficeCode ? db::Sql() : db::in(officeColumn, {headOfficeCode, office});
}

db::Sql ownOfficeUnlessHead(const db::Sql& officeColumn) {
    return IsHeadOffice() ? db::Sql() : officeColumn + db::Sql(" = ?", g_nOfficeCode);
}

db::Sql ofChosenOffice(const db::Sql& officeColumn, int office) {
    return office == 0 ? db::Sql() : officeColumn + db::Sql(" = ?", office);
}

db::Sql productsOfClass(const QString& classCode) {
    // Without a range on the key the engine walks the index of names, and looks up every row out of order.
    return classCode.isEmpty() ? db::Sql("p.code >= ''") : db::Sql("p.gcode = ?", classCode);
}

db::Sql equalsUnlessEmpty(const db::Sql& column, const QString& code) {
    return code.isEmpty() ? db::Sql() : column + db::Sql(" = ?", code);
}

db::Sql BuildSearchWhere(const db::Sql& columns, const QString& text, SearchMode mode) {
    const QString typed = QString(text).remove("\r\n");
    // One comparison for each column, and two when a backslash was typed: a\b on "c.tname,c.cname"
    // gives four.
    QList<db::Sql> matches;
    for (const QString& name : columns.text().split(',')) {
        // The name goes in as SQL and not as a bound value, so the columns must come from code and
        // never from typed text.
        const db::Sql column = db::Sql::raw(name);
        matches << column + BuildSearchTerm(mode, typed);
        // A backslash is also looked for doubled, as some stored texts have it.
        if (typed.contains('\\'))
            matches << column + BuildSearchTerm(mode, typed, false);
    }
    return db::anyOf(matches);
}

db::Sql BuildSearchTerm(SearchMode mode, const QString& text, bool keepBackslashes) {
    if (mode == SearchMode::Equals)
        return {" = ?", text};
    // For the text abc, Contains gives %abc%, StartsWith gives abc% and EndsWith gives %abc.
    const QString before = mode == SearchMode::StartsWith ? "" : "%";
    const QString after = mode == SearchMode::EndsWith ? "" : "%";
    return {" LIKE ?", before + QuoteLikeSQL(text, keepBackslashes) + after};
}

QString QuoteLikeSQL(const QString& text, bool keepBackslashes) {
    QString pattern = text::untilNul(text);
    return keepBackslashes ? pattern : pattern.replace('\\', "\\\\");
}

// The class is joined through pr.gcode, so its join must follow that of the product. Marker lines
// are joined like any other line; a report that must not count them leaves them out in its own
// condition.
db::Sql BuildReportFrom(TradeKind kind) {
    // Every report asks for documents of a period; an inner join lets the engine start from those few.
    return " FROM " + headerTable(kind) + " AS p JOIN " + lineTable(kind) +
           " AS t ON t.gcode = p.code"
           " LEFT JOIN customer AS c ON c.code = p.ccode"
           " LEFT JOIN staff AS s ON s.code = p.scode"
           " LEFT JOIN product AS pr ON pr.code = t.pcode"
           " LEFT JOIN gproduct AS g ON g.code = pr.gcode ";
}

db::Sql BuildReportSelect(const db::Sql& columns, const db::Sql& extraColumns, const db::Sql& grouping,
                          const db::Sql& fromAndWhere) {
    // Without `grouping` the selected text is used again as the GROUP BY and ORDER BY keys, so it
    // may not contain "AS" names then.
    const db::Sql selected = columns + " " + extraColumns;
    const db::Sql keys = grouping.isEmpty() ? selected : grouping;
    return "SELECT " + selected +
           ", count(*) AS cnt, sum(t.qty) AS sqty, min(t.price) AS mprice, sum(t.tprice) AS stprice,"
           " sum(t.tax) AS stax, sum(t.sale) AS ssale, sum(t.total) AS stotal " +
           fromAndWhere + " GROUP BY " + keys + " ORDER BY " + keys;
}

// SQLite uses an index on an expression only where the query writes the same expression, so a
// change to this text must be made in the index too.
db::Sql SqlConcatDash(const db::Sql& first, const db::Sql& second) {
    return first + " || '-' || " + second;
}
