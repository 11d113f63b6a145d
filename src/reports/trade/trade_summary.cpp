#include "reports/trade/trade_summary.h"

#include "platform/system/parts.h"
#include "reports/frame/customer_names.h"
#include "reports/frame/field_names.h"
#include "reports/frame/group_sums.h"
#include "reports/trade/part_copies.h"
#include "reports/trade/trade_line_fields.h"
#include "reports/trade/trade_lines.h"

#include <algorithm>
#include <span>

namespace {

GroupKey productKey(const db::Recordset& lines, int firstField, TradeKind kind) {
    GroupKey key = namedProducts(lines, firstField, kind);
    key.sortBy(
        {key.cellOf("gname"), key.cellOf("pcode"), key.cellOf("pname"), key.cellOf("pnorm"), key.cellOf("pdany")});
    return key;
}

// The key's fields for each of the values that `values` gives as its columns t.source and t.<source's name>, and
// last what it is ordered by.
db::Sql namesSql(const KeySql& sql, const db::Sql& values) {
    return "SELECT source, " + sql.fields + ", " + sql.order + " AS rank FROM (" + values + ") AS t" + sql.join;
}

// For each value of the key's source among the documents.
RecordsByCode namesOf(const KeySql& sql, const ReportFilter& filter, TradeKind kind) {
    return RecordsByCode(queryByDays(filter, [&](const ReportFilter& days) {
        return namesSql(sql, "SELECT DISTINCT " + sql.source + ", " + sql.source + " AS source FROM " +
                                 headerTable(kind) + " AS p" + db::where({documentCondition(days, kind)}));
    }));
}

// The same for the staff that the lines name, from their own file: that is quicker than reading the documents again.
// A code that the file lacks, as an old document may hold, is named from the documents.
RecordsByCode namesOfFile(TradeKey key, const GroupKey& values, const ReportFilter& filter, TradeKind kind) {
    const KeySql sql = sqlOf(key);
    // A few staff, and 0 for a document without one.
    const RecordsByCode names =
        RecordsByCode(namesSql(sql, "SELECT code AS scode, code AS source FROM staff UNION ALL SELECT 0, 0"));
    const QStringList codes = values.codes();
    const bool named = std::ranges::all_of(codes, [&names](const QString& code) { return names.contains(code); });
    return named ? names : namesOf(sql, filter, kind);
}

// Whether namesOfFile() can name the key.
bool namedByFile(TradeKey key) {
    return key == TradeKey::Staff || key == TradeKey::StaffName;
}

// The customers that the lines name, with their names from their own file, ordered by their codes as the lines
// spell them. A customer not on file, as an old document may name, has no name, which shows as the nameless
// customer's unless the key shows names as stored.
void nameCustomers(GroupKey& key, bool asStored) {
    lookUpCustomers(key);
    if (!asStored) {
        const int tradeName = key.cellOf("tname");
        for (ReportRow& value : key.values())
            value[tradeName] = shownTradeName(value[tradeName]);
    }
    key.sortBy({0});
}

// A line's figures as a group's row shows them: the least price, and the sums of the rest.
GroupSums sumsOf(const db::Recordset& lines, const Groups& groups) {
    return GroupSums(lines, groups,
                     {{Quantity}, {Price, GroupFigure::Least}, {SupplyValue}, {Tax}, {Discount}, {Total}});
}

struct ProductCosts {
    double unitCost = 0, purchasePrice = 0;
};

// What a row's figures are made of: the sums of its lines and, with the product among the keys, the product's costs.
struct RowSums {
    const GroupSums& sums;
    int group;
    ProductCosts product;
    TradeKind kind;

    double of(LineFigure figure) const { return sums.of(group, figure); }
    double cost() const { return of(Quantity) * product.unitCost; }
};

// A figure of a summary's rows: the field that shows it, and how it is made. One of a product's is made only with
// the product among the keys; otherwise that field stays empty.
struct SummaryFigure {
    const char* field;
    double (*of)(const RowSums&);
    bool ofProduct = false;
};

const SummaryFigure summaryFigures[] = {
    {"sqty", [](const RowSums& row) { return row.of(Quantity); }},
    {"mprice", [](const RowSums& row) { return row.of(Price); }},
    {"stprice", [](const RowSums& row) { return row.of(SupplyValue); }},
    {"stax", [](const RowSums& row) { return row.of(Tax); }},
    {"ssale", [](const RowSums& row) { return row.of(Discount); }},
    {"stotal", [](const RowSums& row) { return row.of(Total); }},
    {"costamount", [](const RowSums& row) { return row.cost(); }, true},
    {"profit", [](const RowSums& row) { return profitOf(row.kind, row.of(SupplyValue), row.cost()); }, true},
    {"margin", [](const RowSums& row) { return row.of(SupplyValue) - row.of(Quantity) * row.product.purchasePrice; },
     true},
};

struct LineKeys {
    std::vector<GroupKey> keys;
    std::vector<QStringList> fields;    // for each, the names of the cells of its values, as findName() takes them
    std::optional<size_t> product = {}; // among the keys
};

// Where a row's cell comes from: a cell of a key's value, a figure, or nowhere.
struct CellSource {
    int key = -1; // of a key's value
    qsizetype position = -1;
    const SummaryFigure* figure = nullptr;
};

// Whether some key or figure fills the field in a summary that has it; in one without, it stays empty. A summary's
// window shares its design with the line lists, whose fields it shows empty.
bool isSummaryField(const QString& field) {
    if (isLineField(field) || productCellNames().contains(field))
        return true;
    const auto named = [&field](const char* name) { return field == QLatin1StringView(name); };
    return std::ranges::any_of(summaryFigures, named, &SummaryFigure::field) ||
           std::ranges::any_of(everyTradeKey, [&field](TradeKey key) { return sqlOf(key).names.contains(field); });
}

std::vector<CellSource> sourcesOfCells(const LineKeys& lineKeys, const QStringList& fields) {
    std::vector<CellSource> sources;
    for (const QString& field : fields) {
        if (!isSummaryField(field))
            throwNoSuchName(field);
        CellSource& source = sources.emplace_back();
        for (int key = 0; key < int(lineKeys.keys.size()) && source.key < 0; ++key) {
            if (const std::optional<int> position = findName(lineKeys.fields[key], field))
                source = {key, *position};
        }
        for (const SummaryFigure& figure : summaryFigures) {
            if (source.key < 0 && field == QLatin1StringView(figure.field) && (lineKeys.product || !figure.ofProduct))
                source.figure = &figure;
        }
    }
    return sources;
}

// The cells that the rows take from one key. Not ReportColumns::rowOf(): a summary's columns are the fields that its
// window's design names, and a key's cells are copies shared by the rows of its value.
struct KeyCells {
    std::vector<size_t> cells;      // the places in a row that this key fills
    std::vector<qsizetype> sources; // for each of `cells`, its place in the key's values
    std::vector<int> places;        // for each group, the place of its value
};

std::vector<KeyCells> cellsOfGroups(const LineKeys& lineKeys, const Groups& groups,
                                    const std::vector<CellSource>& sources) {
    std::vector<KeyCells> result(lineKeys.keys.size());
    for (size_t cell = 0; cell < sources.size(); ++cell) {
        if (sources[cell].key >= 0) {
            result[sources[cell].key].cells.push_back(cell);
            result[sources[cell].key].sources.push_back(sources[cell].position);
        }
    }
    for (size_t number = 0; number < result.size(); ++number) {
        KeyCells& cells = result[number];
        cells.places.reserve(groups.count());
        for (const int line : groups.firstRecords)
            cells.places.push_back(lineKeys.keys[number].placeOf(line));
    }
    return result;
}

// The copies of a key's cells for the rows of groups [first, end).
PartCopies copiesOf(const GroupKey& key, const KeyCells& cells, size_t first, size_t end) {
    return PartCopies(std::span(cells.places).subspan(first, end - first), key.values().size(), cells.cells.size(),
                      [&](size_t value, size_t cell) { return key.values()[value][cells.sources[cell]]; });
}

LineKeys keysOf(const db::Recordset& lines, const ReportFilter& filter, TradeKind kind,
                const std::vector<TradeKey>& keys) {
    LineKeys result;
    // The lines' figures first, then the sources of the keys in their order, as tradeSummaryRows() reads them.
    int source = FigureCount;
    for (const TradeKey key : keys) {
        const KeySql sql = sqlOf(key);
        if (key == TradeKey::Product) {
            result.product = result.keys.size();
            result.fields.push_back(result.keys.emplace_back(productKey(lines, source, kind)).cellNames());
        } else if (sql.asRead) {
            result.keys.emplace_back(lines, source, sql.sourceWidth).sortBy({0});
            result.fields.push_back(sql.names);
        } else if (key == TradeKey::Customer || key == TradeKey::CustomerAsStored) {
            GroupKey& customers = result.keys.emplace_back(lines, source, sql.sourceWidth);
            nameCustomers(customers, key == TradeKey::CustomerAsStored);
            result.fields.push_back(customers.cellNames());
        } else {
            GroupKey& named = result.keys.emplace_back(lines, source, sql.sourceWidth);
            const RecordsByCode names =
                namedByFile(key) ? namesOfFile(key, named, filter, kind) : namesOf(sql, filter, kind);
            named.lookUp(names);
            named.sortBy({named.cellOf("rank")});
            result.fields.push_back(named.cellNames());
        }
        source += sql.sourceWidth;
    }
    return result;
}

} // namespace

ReportRows tradeSummaryRows(const ReportFilter& filter, TradeKind kind, const std::vector<TradeKey>& keys,
                            const QStringList& fields) {
    // Lines are summed here: the engine would sum a document's lines by sorting them, which takes longer than
    // reading them all.
    const db::Recordset lines = queryByDays(filter, [&](const ReportFilter& days) {
        return "SELECT " + lineFiguresSql() + ", " + sourcesOf(keys) + fromFilteredLines(days, kind);
    });

    const LineKeys lineKeys = keysOf(lines, filter, kind, keys);
    const Groups groups = Groups::byKeys(lines.size(), lineKeys.keys);
    const GroupSums sums = sumsOf(lines, groups);

    const std::vector<CellSource> sources = sourcesOfCells(lineKeys, fields);
    const std::vector<KeyCells> keyCells = cellsOfGroups(lineKeys, groups, sources);
    // A product's cost figures, by the place of its value.
    std::vector<ProductCosts> costs;
    if (lineKeys.product) {
        const GroupKey& products = lineKeys.keys[*lineKeys.product];
        const int unitCost = products.cellOf("cost"), purchasePrice = products.cellOf("bprice");
        for (const ReportRow& value : products.values())
            costs.push_back({value[unitCost].number(), value[purchasePrice].number()});
    }

    // The rows are made in parts, each on a thread of its own with copies of the cells of its own.
    ReportRows rows(groups.count());
    sys::inParts(rows.size(), sys::smallPart, [&](size_t first, size_t end) {
        std::vector<PartCopies> copies; // for each key
        for (size_t key = 0; key < keyCells.size(); ++key)
            copies.push_back(copiesOf(lineKeys.keys[key], keyCells[key], first, end));
        const auto copiesAt = [&](size_t key, size_t group) { return copies[key].of(keyCells[key].places[group]); };
        constexpr size_t ahead = 8; // groups whose cells are fetched ahead of their use, for they lie in no order
        for (size_t group = first; group < end; ++group) {
            if (group + ahead < end) {
                for (size_t key = 0; key < keyCells.size(); ++key) {
                    if (keyCells[key].cells.empty())
                        continue;
                    const CellCopies* later = copiesAt(key, group + ahead);
                    __builtin_prefetch(later);
                    __builtin_prefetch(later + keyCells[key].cells.size() - 1);
                }
            }
            const RowSums figures{sums, int(group),
                                  lineKeys.product ? costs[keyCells[*lineKeys.product].places[group]] : ProductCosts(),
                                  kind};
            ReportRow& row = rows[group];
            row.resize(sources.size());
            for (size_t cell = 0; cell < sources.size(); ++cell) {
                if (sources[cell].figure)
                    row[cell] = sources[cell].figure->of(figures);
            }
            for (size_t key = 0; key < keyCells.size(); ++key) {
                CellCopies* cellCopies = copiesAt(key, group);
                for (size_t cell = 0; cell < keyCells[key].cells.size(); ++cell)
                    row[keyCells[key].cells[cell]] = cellCopies[cell].take();
            }
        }
    });
    return rows;
}
