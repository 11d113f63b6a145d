/*
 * Sums trade lines in memory by the product and any further keys. One query reads the lines, with
 * their figures first and the sources of the keys behind them. keysOf makes the sources into
 * GroupKeys and looks up their names, Groups::byKeys puts the lines into groups, and sumsOf adds
 * up the figures. The key cells and figures of a group then form one long row, from which the
 * requested fields are picked by position.
 */
#include "reports/trade/product_summary.h"

#include "platform/db/db.h"

#include <algorithm>
#include <limits>

namespace {

// A line begins with these, and the sources of its keys follow.
const db::Sql lineFigures = "t.qty, t.price, t.tprice, t.tax, t.sale, t.total";
// Positions in lineFigures, so both must keep the same order. FirstSource is 6, the field right
// after the six figures.
enum { Quantity, Price, SupplyValue, Tax, Discount, Total, FirstSource };

// The cells of a product's key: the texts of the line, then what is looked up.
const QStringList productFields{"pcode", "pname", "pnorm", "pdany", "prcode", "gname", "bprice", "cost"};
// Positions in productFields. LineTextCount is 4, the number of texts taken from the line and also
// the place of "prcode", so Class follows as 5.
enum { Code, Name, Norm, Unit, LineTextCount, Class, PurchasePrice, UnitCost };

GroupKey productKey(const db::Recordset& lines, int firstField, TradeKind kind) {
    GroupKey key(lines, firstField, LineTextCount);
    // Puts the four fields of the product record behind the four texts of the line, at 4 to 7.
    key.lookUp(RecordsByCode("SELECT pr.code, g.name, pr.bprice, " + unitCost(kind) +
                             " FROM product AS pr LEFT JOIN gproduct AS g ON g.code = pr.gcode"));
    key.sortBy({Class, Code, Name, Norm, Unit});
    return key;
}

// For each value of the key's source among the documents: the key's fields, and last what it is ordered by.
RecordsByCode namesOf(const KeySql& sql, const ReportFilter& filter, TradeKind kind) {
    // DISTINCT leaves one record for a source value, so the names are joined once for a value and
    // not for each document that has it.
    return RecordsByCode("SELECT source, " + sql.fields + ", " + sql.order + " AS rank FROM (SELECT DISTINCT " +
                         sql.source + ", " + sql.source + " AS source FROM " + headerTable(kind) + " AS p" +
                         db::where({documentCondition(filter, kind)}) + ") AS t" + sql.join);
}

struct Sums {
    double quantity = 0, supplyValue = 0, tax = 0, discount = 0, total = 0;
    // Starts at the largest double, so the price of the first line replaces it.
    double leastPrice = std::numeric_limits<double>::max();
};

std::vector<Sums> sumsOf(const db::Recordset& lines, const Groups& groups) {
    std::vector<Sums> sums(groups.count());
    // groups.ofRecord is indexed by the line's number, so the lines must be walked in the order in
    // which they were grouped.
    for (int number = 0; const db::Row& line : lines) {
        Sums& sum = sums[groups.ofRecord[number++]];
        sum.quantity += line[Quantity].number();
        sum.supplyValue += line[SupplyValue].number();
        sum.tax += line[Tax].number();
        sum.discount += line[Discount].number();
        sum.total += line[Total].number();
        sum.leastPrice = std::min(sum.leastPrice, line[Price].number());
    }
    return sums;
}

// Must keep the order in which appendFigures inserts the values, because a field's place is found
// through this list.
const QStringList figureFields{"sqty",   "mprice",     "stprice", "stax",  "ssale",
                               "stotal", "costamount", "profit",  "margin"};

// 10 pieces with a supply value of 1000, a unit cost of 70 and a purchase price of 80 cost 700,
// which gives a profit of 300 for a sale and -300 for a purchase. The margin is 200 for both.
void appendFigures(ReportRow& cells, const Sums& sums, const ReportRow& product, TradeKind kind) {
    const double cost = sums.quantity * product[UnitCost].number();
    const double profit = kind == TradeKind::Sale ? sums.supplyValue - cost : cost - sums.supplyValue;
    const double margin = sums.supplyValue - sums.quantity * product[PurchasePrice].number();
    cells.insert(cells.end(), {sums.quantity, sums.leastPrice, sums.supplyValue, sums.tax, sums.discount, sums.total,
                               cost, profit, margin});
}

// Moves out the cells at these places; -1 gives an empty one.
ReportRow takeCells(ReportRow& cells, const std::vector<qsizetype>& places) {
    ReportRow row;
    row.reserve(places.size());
    for (const qsizetype place : places)
        row.push_back(place < 0 ? CellValue() : std::move(cells[place]));
    return row;
}

struct LineKeys {
    std::vector<GroupKey> keys;
    QStringList fields; // the names of the cells of their values, end to end
    size_t product = 0; // among the keys
};

LineKeys keysOf(const db::Recordset& lines, const ReportFilter& filter, TradeKind kind,
                const std::vector<TradeKey>& keys) {
    LineKeys result;
    // Moves along the fields in the order of sourcesOf(keys): the product takes four, any other
    // key one. With the product as second key, the first key reads field 6 and the product fields
    // 7 to 10.
    int source = FirstSource;
    for (const TradeKey key : keys) {
        if (key == TradeKey::Product) {
            // Would stay 0 without a product key, and the costs are read from this key's cells, so
            // the keys must include the product.
            result.product = result.keys.size();
            result.keys.push_back(productKey(lines, source, kind));
            result.fields << productFields;
            source += LineTextCount;
        } else {
            const RecordsByCode names = namesOf(sqlOf(key), filter, kind);
            GroupKey& named = result.keys.emplace_back(lines, source++, 1);
            named.lookUp(names);
            // The line's own source is cell 0 and the looked-up fields start at 1, so their count
            // is the index of the last one, the rank. Three fields fill cells 1 to 3, and cell 3
            // decides the order.
            named.sortBy({names.fieldCount()});
            result.fields << "source" << names.fieldNames();
        }
    }
    return result;
}

} // namespace

ReportRows productSummaryRows(const ReportFilter& filter, TradeKind kind, const std::vector<TradeKey>& keys,
                              const QStringList& fields) {
    const db::Recordset lines =
        db::query("SELECT " + lineFigures + ", " + sourcesOf(keys) + fromFilteredLines(filter, kind));

    const LineKeys lineKeys = keysOf(lines, filter, kind, keys);
    const Groups groups = Groups::byKeys(lines.size(), lineKeys.keys);
    const std::vector<Sums> sums = sumsOf(lines, groups);

    // Worked out once for all groups. With the product as the sole key its eight cells come first,
    // so "sqty" is at 8 and "stprice" at 10; an unknown name gives -1.
    std::vector<qsizetype> places;
    for (const QString& field : fields)
        places.push_back((lineKeys.fields + figureFields).indexOf(field));

    ReportRows rows;
    ReportRow cells;
    for (int group = 0; group < groups.count(); ++group) {
        // The lines of a group share their key values, so the first one stands for all of them.
        const int line = groups.firstRecords[group];
        // takeCells has moved values out of the previous group's row, so it is built again from
        // nothing.
        cells.clear();
        for (const GroupKey& key : lineKeys.keys)
            std::ranges::copy(key.valueOf(line), std::back_inserter(cells));
        appendFigures(cells, sums[group], lineKeys.keys[lineKeys.product].valueOf(line), kind);
        rows.push_back(takeCells(cells, places));
    }
    return rows;
}
