#include "reports/trade/trade_summary.h"

#include "platform/db/db.h"

#include <algorithm>
#include <limits>

namespace {

// A line, or a document's sums, begins with these, and the sources of its keys follow.
const db::Sql lineFigures = "t.qty, t.price, t.tprice, t.tax, t.sale, t.total";
const db::Sql documentFigures = "sum(t.qty), min(t.price), sum(t.tprice), sum(t.tax), sum(t.sale), sum(t.total)";
enum { Quantity, Price, SupplyValue, Tax, Discount, Total, FirstSource };

// The cells of a product's key: the texts of the line, then what is looked up.
const QStringList productFields{"pcode", "pname", "pnorm", "pdany", "prcode", "gname", "bprice", "cost"};
enum { Code, Name, Norm, Unit, LineTextCount, Class, PurchasePrice, UnitCost };

GroupKey productKey(const db::Recordset& lines, int firstField, TradeKind kind) {
    GroupKey key(lines, firstField, LineTextCount);
    key.lookUp(RecordsByCode("SELECT pr.code, g.name, pr.bprice, " + unitCost(kind) +
                             " FROM product AS pr LEFT JOIN gproduct AS g ON g.code = pr.gcode"));
    key.sortBy({Class, Code, Name, Norm, Unit});
    return key;
}

// For each value of the key's source among the documents: the key's fields, and last what it is ordered by.
RecordsByCode namesOf(const KeySql& sql, const ReportFilter& filter, TradeKind kind) {
    return RecordsByCode(queryByDays(filter, [&](const ReportFilter& days) {
        return "SELECT source, " + sql.fields + ", " + sql.order + " AS rank FROM (SELECT DISTINCT " + sql.source +
               ", " + sql.source + " AS source FROM " + headerTable(kind) + " AS p" +
               db::where({documentCondition(days, kind)}) + ") AS t" + sql.join;
    }));
}

struct Sums {
    double quantity = 0, supplyValue = 0, tax = 0, discount = 0, total = 0;
    double leastPrice = std::numeric_limits<double>::max();
};

std::vector<Sums> sumsOf(const db::Recordset& lines, const Groups& groups) {
    std::vector<Sums> sums(groups.count());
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

const QStringList figureFields{"sqty",   "mprice",     "stprice", "stax",  "ssale",
                               "stotal", "costamount", "profit",  "margin"};

// The figures of the lines, one for each before FirstSource, and the cost figures for a product.
void appendFigures(ReportRow& cells, const Sums& sums, const ReportRow* product, TradeKind kind) {
    cells.insert(cells.end(), {sums.quantity, sums.leastPrice, sums.supplyValue, sums.tax, sums.discount, sums.total});
    if (!product)
        return;
    const double cost = sums.quantity * (*product)[UnitCost].number();
    const double profit = kind == TradeKind::Sale ? sums.supplyValue - cost : cost - sums.supplyValue;
    const double margin = sums.supplyValue - sums.quantity * (*product)[PurchasePrice].number();
    cells.insert(cells.end(), {cost, profit, margin});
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
    QStringList fields;                 // the names of the cells of their values, end to end
    std::optional<size_t> product = {}; // among the keys
};

LineKeys keysOf(const db::Recordset& lines, const ReportFilter& filter, TradeKind kind,
                const std::vector<TradeKey>& keys) {
    LineKeys result;
    int source = FirstSource;
    for (const TradeKey key : keys) {
        if (key == TradeKey::Product) {
            result.product = result.keys.size();
            result.keys.push_back(productKey(lines, source, kind));
            result.fields << productFields;
            source += LineTextCount;
        } else {
            const RecordsByCode names = namesOf(sqlOf(key), filter, kind);
            GroupKey& named = result.keys.emplace_back(lines, source++, 1);
            named.lookUp(names);
            named.sortBy({names.fieldCount()});
            result.fields << "source" << names.fieldNames();
        }
    }
    return result;
}

} // namespace

ReportRows tradeSummaryRows(const ReportFilter& filter, TradeKind kind, const std::vector<TradeKey>& keys,
                            const QStringList& fields) {
    // Without a product, each document's sums stand for its lines: a fifth of the rows, in no more time.
    const bool byProduct = std::ranges::count(keys, TradeKey::Product) > 0;
    const db::Recordset lines = queryByDays(filter, [&](const ReportFilter& days) {
        return "SELECT " + (byProduct ? lineFigures : documentFigures) + ", " + sourcesOf(keys) +
               fromFilteredLines(days, kind) + (byProduct ? db::Sql() : db::Sql(" GROUP BY p.dealdate, p.code"));
    });

    const LineKeys lineKeys = keysOf(lines, filter, kind, keys);
    const Groups groups = Groups::byKeys(lines.size(), lineKeys.keys);
    const std::vector<Sums> sums = sumsOf(lines, groups);

    std::vector<qsizetype> places;
    for (const QString& field : fields)
        places.push_back((lineKeys.fields + figureFields.mid(0, lineKeys.product ? -1 : FirstSource)).indexOf(field));

    ReportRows rows;
    ReportRow cells;
    for (int group = 0; group < groups.count(); ++group) {
        const int line = groups.firstRecords[group];
        cells.clear();
        for (const GroupKey& key : lineKeys.keys)
            std::ranges::copy(key.valueOf(line), std::back_inserter(cells));
        const GroupKey* product = lineKeys.product ? &lineKeys.keys[*lineKeys.product] : nullptr;
        appendFigures(cells, sums[group], product ? &product->valueOf(line) : nullptr, kind);
        rows.push_back(takeCells(cells, places));
    }
    return rows;
}
