#include "reports/trade/trade_lines.h"

#include "platform/db/row_order.h"
#include "platform/db/text_order.h"
#include "platform/system/parts.h"
#include "reports/frame/customer_names.h"
#include "reports/frame/field_names.h"
#include "reports/frame/group_sums.h"
#include "reports/frame/report_row_order.h"
#include "reports/frame/staff_names.h"
#include "reports/trade/part_copies.h"
#include "reports/trade/trade_line_fields.h"

#include <algorithm>
#include <future>
#include <ranges>
#include <span>
#include <string_view>

namespace {

// Each line's rank in an order of the lines, and how many different ranks there are.
struct LineRanks {
    std::vector<int> ofLine;
    int count = 0;
};

// Where lines share values by a place that each has: each line's rank by its value's.
LineRanks ranksOfPlaces(std::span<const int> placeOf, const db::Ranks& ranks) {
    LineRanks result{{}, ranks.noCaseCount};
    result.ofLine.reserve(placeOf.size());
    for (const int place : placeOf)
        result.ofLine.push_back(ranks.noCase[size_t(place)]);
    return result;
}

// A column's cells, which the lines share by a place that each has, so that each text is made once; and where the
// lines are ordered by the column, their ranks.
struct ColumnCells {
    std::vector<int> placeOf;     // for each line
    std::vector<CellValue> cells; // for each place
    LineRanks ranks = {};

    const CellValue& of(int line) const { return cells[size_t(placeOf[size_t(line)])]; }
};

ColumnCells placedCells(const GroupKey& key, int position) {
    ColumnCells placed{{key.places().begin(), key.places().end()}, {}};
    placed.cells.reserve(key.values().size());
    for (const ReportRow& value : key.values())
        placed.cells.push_back(value[position]);
    return placed;
}

// What a source of the lines is made from: the lines, the first of the source's fields among theirs, and the columns
// that it fills, whose cells it gives in their order.
struct SourceFields {
    const db::Recordset& lines;
    int field;
    TradeKind kind;
    std::span<const char* const> columns;
};
using SourceCells = std::vector<ColumnCells>;

// The cells of a source of one column, moved in: a list in braces would copy them, and count each text's copy.
SourceCells oneColumn(ColumnCells column) {
    SourceCells cells;
    cells.push_back(std::move(column));
    return cells;
}

// The lines come a day at a time and a document at a time, and the day and the document seldom go back, so their
// texts change in runs that already ascend: then only the texts where they change are compared. Otherwise, or where a
// field holds a number, its different values are ranked.
SourceCells rankedField(const SourceFields& source) {
    const db::Recordset& lines = source.lines;
    ColumnCells ranked;
    std::vector<QByteArrayView> texts; // of the runs
    ranked.placeOf.reserve(size_t(lines.size()));
    ranked.ranks.ofLine.reserve(size_t(lines.size()));
    bool ascends = true;
    for (int line = 0; line < lines.size() && ascends; ++line) {
        const QByteArrayView bytes = lines.bytes(line, source.field);
        if (!lines.isText(line, source.field)) { // a Null, whose bytes are those of "", or a number
            ascends = false;
        } else if (texts.empty() || bytes != texts.back()) {
            const int order = texts.empty() ? 1 : db::compareNoCase(bytes, texts.back());
            ascends = order >= 0;
            ranked.ranks.count += order > 0;
            texts.push_back(bytes);
        }
        ranked.placeOf.push_back(int(texts.size()) - 1);
        ranked.ranks.ofLine.push_back(ranked.ranks.count - 1);
    }
    if (ascends) {
        ranked.cells = CellValue::ofTexts(texts);
        return oneColumn(std::move(ranked));
    }
    const GroupKey key(lines, source.field, 1);
    ranked = placedCells(key, 0);
    ranked.ranks = ranksOfPlaces(ranked.placeOf, ranksOfCells(key.values(), 0));
    return oneColumn(std::move(ranked));
}

SourceCells asRead(const SourceFields& source) {
    return oneColumn(placedCells(GroupKey(source.lines, source.field, 1), 0));
}

SourceCells staffNames(const SourceFields& source) {
    GroupKey staff(source.lines, source.field, 1);
    lookUpStaff(staff);
    return oneColumn(placedCells(staff, staff.cellOf("name")));
}

// The customers' cells that the columns name: the lines' codes, and the trade names as the list shows them, with each
// line's rank by its code and by the name on file, which the engine orders by; a customer not on file has no name,
// which comes first.
SourceCells namedCustomers(const SourceFields& source) {
    GroupKey key(source.lines, source.field, 1);
    lookUpCustomers(key);
    SourceCells cells;
    for (const char* column : source.columns) {
        const int position = key.cellOf(column);
        ColumnCells& cell = cells.emplace_back(placedCells(key, position));
        cell.ranks = ranksOfPlaces(cell.placeOf, ranksOfCells(key.values(), position));
        if (std::string_view(column) == "tname") {
            for (CellValue& name : cell.cells)
                name = shownTradeName(name);
        }
    }
    return cells;
}

// The products' cells that the columns name. A line shows its product's cost as the number that it works with.
SourceCells productCells(const SourceFields& source) {
    const GroupKey products = namedProducts(source.lines, source.field, source.kind);
    SourceCells cells;
    for (const char* column : source.columns) {
        ColumnCells& cell = cells.emplace_back(placedCells(products, products.cellOf(column)));
        if (std::string_view(column) == "cost") {
            for (CellValue& cost : cell.cells)
                cost = cost.number();
        }
    }
    return cells;
}

// What a line is read with after its figures, and what a line list makes of it: the cells of the columns that it
// names, which the lines share. A source finds its cells by the columns' names; the SQL names those of the line.
struct LineSource {
    db::Sql sql;
    std::vector<const char*> columns;
    SourceCells (*cells)(const SourceFields&);
    bool apart = false; // needs no statement, so it is made on a thread of its own while the others are
    int fieldCount = 1;
};

const LineSource lineSources[] = {
    {"p.dealdate", {"sdate"}, rankedField, true},
    {"t.gcode", {"gcode"}, rankedField, true},
    {"t.code", {"code"}, rankedField, true},
    {"p.posno", {"posno"}, asRead},
    {"p.scode", {"staffname"}, staffNames},
    {"p.ccode AS ccode", {"ccode", "tname"}, namedCustomers},
    {productTextsSql(), {"gname", "pname", "pnorm", "pdany", "cost"}, productCells, false, productTextCount()},
};

db::Sql linesSql(const ReportFilter& days, TradeKind kind, LineOrder order) {
    db::Sql sql = "SELECT " + lineFiguresSql();
    for (const LineSource& source : lineSources)
        sql += ", " + source.sql;
    return sql + fromFilteredLines(days, kind, order == LineOrder::BySlip ? isItemLine : db::Sql());
}

// The cells of every source's columns, by the columns' names.
class SharedColumns {
public:
    SharedColumns(const db::Recordset& lines, TradeKind kind) : m_sources(std::size(lineSources)) {
        const auto make = [&](bool apart) {
            int field = FigureCount;
            for (size_t number = 0; number < m_sources.size(); ++number) {
                const LineSource& source = lineSources[number];
                if (source.apart == apart)
                    m_sources[number] = source.cells({lines, field, kind, source.columns});
                field += source.fieldCount;
            }
        };
        // The lines' own fields need no statement, and take about as long as the rest: they are made meanwhile.
        std::future<void> apart = std::async(std::launch::async, make, true);
        make(false);
        apart.get();
    }

    // Those of a column, or none for a column that no source fills.
    const ColumnCells* find(QAnyStringView column) const {
        for (size_t number = 0; number < m_sources.size(); ++number) {
            const std::vector<const char*>& columns = lineSources[number].columns;
            for (size_t at = 0; at < columns.size(); ++at) {
                if (column == QAnyStringView(columns[at]))
                    return &m_sources[number][at];
            }
        }
        return nullptr;
    }
    const ColumnCells& operator[](QAnyStringView column) const {
        if (const ColumnCells* cells = find(column))
            return *cells;
        throwNoSuchName(column);
    }

private:
    std::vector<SourceCells> m_sources; // for each of lineSources
};

// A line as its figures' columns see it.
struct Line {
    const db::Recordset& lines;
    int number;
    TradeKind kind;
    double quantity, supplyValue, cost;

    CellValue figure(int field) const {
        if (const std::optional<double> figure = lines.number(number, field))
            return *figure;
        return lines.value(number, field);
    }
};

// A column of a line's own figures: the field that shows it, and how it is made.
struct FigureColumn {
    const char* field;
    CellValue (*of)(const Line&);
};

const FigureColumn figureColumns[] = {
    {"sqty", [](const Line& line) { return CellValue(line.quantity); }},
    {"mprice", [](const Line& line) { return line.figure(Price); }},
    {"stprice", [](const Line& line) { return CellValue(line.supplyValue); }},
    {"stax", [](const Line& line) { return line.figure(Tax); }},
    {"ssale", [](const Line& line) { return line.figure(Discount); }},
    {"stotal", [](const Line& line) { return line.figure(Total); }},
    {"costamount", [](const Line& line) { return CellValue(line.quantity * line.cost); }},
    {"profit",
     [](const Line& line) { return CellValue(profitOf(line.kind, line.supplyValue, line.quantity * line.cost)); }},
};

// The lines' numbers as the engine would order them, by the ranks of these columns: by day, then the customer's name
// and code unless by slip, the document and the line.
std::vector<int> orderOfLines(const SharedColumns& columns, LineOrder order) {
    const std::vector<const char*> orderedBy = order == LineOrder::ByCustomer
                                                   ? std::vector{"sdate", "tname", "ccode", "gcode", "code"}
                                                   : std::vector{"sdate", "gcode", "code"};
    std::vector<std::span<const int>> ranks;
    std::vector<int> rankCounts;
    for (const char* column : orderedBy) {
        ranks.push_back(columns[column].ranks.ofLine);
        rankCounts.push_back(columns[column].ranks.count);
    }
    return db::orderByRanks(ranks.front().size(), ranks, rankCounts);
}

// What a list shows in a column: cells that the lines share, a figure of each line's own, or nothing.
struct ShownColumn {
    const ColumnCells* shared = nullptr;
    const FigureColumn* figure = nullptr;
};

// The fields that windows show beside line lists but that a line has not: a column without a field, and a slip's
// payment, which belongs to its whole document.
const char* const emptyFields[] = {"", "paid"};

const FigureColumn* figureColumnOf(const QString& field) {
    const auto figure = std::ranges::find_if(figureColumns, [&](const FigureColumn& f) { return field == f.field; });
    return figure == std::end(figureColumns) ? nullptr : &*figure;
}

std::vector<ShownColumn> shownColumns(const SharedColumns& shared, const QStringList& fields) {
    std::vector<ShownColumn> columns;
    for (const QString& field : fields) {
        if (!isLineField(field))
            throwNoSuchName(field);
        columns.push_back({shared.find(field), figureColumnOf(field)});
    }
    return columns;
}

} // namespace

bool isLineField(const QString& field) {
    const auto named = [&field](const char* name) { return field == QLatin1StringView(name); };
    return figureColumnOf(field) || std::ranges::any_of(emptyFields, named) ||
           std::ranges::any_of(lineSources,
                               [&](const LineSource& source) { return std::ranges::any_of(source.columns, named); });
}

ReportRows tradeLineRows(const ReportFilter& filter, TradeKind kind, const QStringList& fields, LineOrder order) {
    const db::Recordset lines =
        queryByDays(filter, [&](const ReportFilter& days) { return linesSql(days, kind, order); });
    const SharedColumns shared(lines, kind);
    const ColumnCells& costs = shared["cost"];
    const std::vector<int> lineOfRow = orderOfLines(shared, order);
    const std::vector<ShownColumn> columns = shownColumns(shared, fields);

    // The rows are made in parts, each on a thread of its own with copies of the cells of its own.
    ReportRows rows(lineOfRow.size());
    sys::inParts(rows.size(), sys::smallPart, [&](size_t first, size_t end) {
        const std::span<const int> part(lineOfRow.data() + first, end - first);
        std::vector<PartCopies> copies(columns.size()); // of each shared column
        for (size_t column = 0; column < columns.size(); ++column) {
            if (const ColumnCells* cells = columns[column].shared) {
                const auto places = part | std::views::transform([cells](int line) { return cells->placeOf[line]; });
                copies[column] = PartCopies(places, cells->cells.size(), 1,
                                            [cells](size_t place, size_t) { return cells->cells[place]; });
            }
        }
        for (size_t number = first; number < end; ++number) {
            const int line = lineOfRow[number];
            const Line figures{lines,
                               line,
                               kind,
                               figureOf(lines, line, Quantity).value_or(0),
                               figureOf(lines, line, SupplyValue).value_or(0),
                               costs.of(line).number()};
            ReportRow& row = rows[number];
            row.reserve(columns.size());
            for (size_t column = 0; column < columns.size(); ++column) {
                const ShownColumn& shown = columns[column];
                if (shown.shared)
                    row.push_back(copies[column].of(shown.shared->placeOf[size_t(line)])->take());
                else if (shown.figure)
                    row.push_back(shown.figure->of(figures));
                else
                    row.emplace_back();
            }
        }
    });
    return rows;
}
