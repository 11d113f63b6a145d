#include "reports/trade/trade_lines.h"

#include "platform/db/row_order.h"
#include "platform/db/text_order.h"
#include "platform/system/parts.h"
#include "reports/frame/report_row_order.h"
#include "reports/trade/trade_line_fields.h"

#include <algorithm>
#include <array>
#include <future>
#include <span>

namespace {

// What a line is read with after its figures, in this order; its product's texts come last.
enum LineSource { Day, Document, LineCode, Pos, Staff, Customer, Product, SourceCount };

const char* sqlOf(LineSource source) {
    switch (source) {
    case Day:
        return "p.dealdate";
    case Document:
        return "t.gcode";
    case LineCode:
        return "t.code";
    case Pos:
        return "p.posno";
    case Staff:
        return "p.scode";
    case Customer:
        return "p.ccode";
    case Product:
    case SourceCount:
        break;
    }
    return "t.pcode, t.pname, t.pnorm, t.pdany";
}

// The field of the lines that a source is read into.
int fieldOf(LineSource source) {
    return FirstSource + int(source);
}

db::Sql linesSql(const ReportFilter& days, TradeKind kind, LineOrder order) {
    db::Sql sql = "SELECT " + lineFiguresSql();
    for (int source = 0; source < SourceCount; ++source)
        sql += db::Sql(", ") + sqlOf(LineSource(source));
    return sql + fromFilteredLines(days, kind, order == LineOrder::BySlip ? isItemLine : db::Sql());
}

// A field's cells, which the lines share by a place that each has. Each text is made once.
struct PlacedCells {
    std::vector<int> placeOf;     // for each line
    std::vector<CellValue> cells; // for each place
};

PlacedCells placedCells(const GroupKey& key, int position) {
    PlacedCells placed{{key.places().begin(), key.places().end()}, {}};
    placed.cells.reserve(key.values().size());
    for (const ReportRow& value : key.values())
        placed.cells.push_back(value[position]);
    return placed;
}

// The copies of a field's cells for these lines, each cell's counted once for all of them.
std::vector<CellCopies> copiesOf(const PlacedCells& field, std::span<const int> lines) {
    std::vector<qsizetype> uses(field.cells.size());
    for (const int line : lines)
        ++uses[size_t(field.placeOf[size_t(line)])];
    std::vector<CellCopies> copies(uses.size());
    for (size_t place = 0; place < uses.size(); ++place) {
        if (uses[place] > 0)
            copies[place] = CellCopies(field.cells[place], uses[place]);
    }
    return copies;
}

// A field of the lines that they are ordered by, and its rank for each line.
struct RankedField {
    PlacedCells spellings; // each different spelling is a place
    std::vector<int> ranks;
    int rankCount = 0;
};

// The lines come a day at a time and a document at a time, and the day and the document seldom go back, so their
// texts change in runs that already ascend: then only the texts where they change are compared. Otherwise, or where a
// field holds a number, its different values are ranked.
RankedField rankedField(const db::Recordset& lines, int field) {
    RankedField ranked;
    std::vector<int>& placeOf = ranked.spellings.placeOf;
    std::vector<QByteArrayView> texts; // of the runs
    placeOf.reserve(size_t(lines.size()));
    ranked.ranks.reserve(size_t(lines.size()));
    bool ascends = true;
    for (int line = 0; line < lines.size() && ascends; ++line) {
        const QByteArrayView bytes = lines.bytes(line, field);
        if (texts.empty() || bytes != texts.back()) {
            const int order = texts.empty() ? 1 : db::compareNoCase(bytes, texts.back());
            ascends = order >= 0 && lines.isText(line, field);
            ranked.rankCount += order > 0;
            texts.push_back(bytes);
        }
        placeOf.push_back(int(texts.size()) - 1);
        ranked.ranks.push_back(ranked.rankCount - 1);
    }
    if (ascends) {
        ranked.spellings.cells = CellValue::ofTexts(texts);
        return ranked;
    }
    const GroupKey key(lines, field, 1);
    ranked.spellings = placedCells(key, 0);
    const db::Ranks ranks =
        ranksOfCells(key.values(), 0, [&key](size_t value, int position) { return key.isNull(value, position); });
    ranked.ranks.clear();
    for (const int place : ranked.spellings.placeOf)
        ranked.ranks.push_back(ranks.noCase[size_t(place)]);
    ranked.rankCount = ranks.noCaseCount;
    return ranked;
}

// The customers that the lines name: their codes, their names as the list shows them, and each line's rank by the
// name on file, which the engine orders by; a customer not on file has none, which comes first.
struct NamedCustomers {
    PlacedCells codes, names;
    std::vector<int> ranks;
    int rankCount = 0;
};

NamedCustomers namedCustomers(const GroupKey& key) {
    const RecordsByCode customers = recordsOfCodes(
        key.codes(), "code", [](const db::Sql& range) { return "SELECT code, tname FROM customer WHERE " + range; });
    NamedCustomers named{placedCells(key, 0), {{key.places().begin(), key.places().end()}, {}}};
    std::vector<QByteArray> names;
    std::vector<db::OrderedValue> ordered;
    for (const QString& code : key.codes()) {
        const int place = customers.placeOf(code);
        const QString name = place < 0 ? QString() : customers.records().value(place, 1).text();
        named.names.cells.push_back(name.isEmpty() ? CellValue("일반고객") : CellValue(name));
        names.push_back(name.toUtf8());
        ordered.push_back(place < 0 ? db::OrderedValue() : db::OrderedValue::ofText(names.back()));
    }
    for (size_t value = 0; value < ordered.size(); ++value) // the names no longer move
        ordered[value].text = names[value];
    const db::Ranks ranks = db::ranksOf(ordered);
    for (const int place : named.codes.placeOf)
        named.ranks.push_back(ranks.noCase[size_t(place)]);
    named.rankCount = ranks.noCaseCount;
    return named;
}

// What a line list shows beside a line's own figures: cells that the lines share.
struct LineCells {
    RankedField days, documents, lineCodes;
    PlacedCells posNumbers, staffNames;
    NamedCustomers customers;
    PlacedCells classes, productNames, norms, units;
    PlacedCells costs; // of each line's product
};

LineCells lineCells(const db::Recordset& lines, TradeKind kind) {
    // The lines' own fields need no statement, and take about as long as the products' names: they are made
    // meanwhile on a thread of their own.
    std::future<std::array<RankedField, 3>> ranked = std::async(std::launch::async, [&lines] {
        return std::array{rankedField(lines, fieldOf(Day)), rankedField(lines, fieldOf(Document)),
                          rankedField(lines, fieldOf(LineCode))};
    });
    const GroupKey products = namedProducts(lines, fieldOf(Product), kind);
    GroupKey staff(lines, fieldOf(Staff), 1);
    staff.lookUp(RecordsByCode(db::Sql("SELECT code, name FROM staff")));
    LineCells cells{.posNumbers = placedCells(GroupKey(lines, fieldOf(Pos), 1), 0),
                    .staffNames = placedCells(staff, 2),
                    .customers = namedCustomers(GroupKey(lines, fieldOf(Customer), 1)),
                    .classes = placedCells(products, Class),
                    .productNames = placedCells(products, Name),
                    .norms = placedCells(products, Norm),
                    .units = placedCells(products, Unit),
                    .costs = placedCells(products, UnitCost)};
    std::array<RankedField, 3> days = ranked.get();
    cells.days = std::move(days[0]);
    cells.documents = std::move(days[1]);
    cells.lineCodes = std::move(days[2]);
    return cells;
}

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
    double profit() const {
        return kind == TradeKind::Sale ? supplyValue - quantity * cost : quantity * cost - supplyValue;
    }
};

// A column of a line list: the field that it shows, and its cell for each line, which is either one that lines share
// or a figure of the line's own.
struct LineColumn {
    const char* field;
    const PlacedCells* (*shared)(const LineCells&);
    CellValue (*figure)(const Line&);
};

const LineColumn lineColumns[] = {
    {"sdate", [](const LineCells& cells) { return &cells.days.spellings; }, nullptr},
    {"gcode", [](const LineCells& cells) { return &cells.documents.spellings; }, nullptr},
    {"code", [](const LineCells& cells) { return &cells.lineCodes.spellings; }, nullptr},
    {"posno", [](const LineCells& cells) { return &cells.posNumbers; }, nullptr},
    {"staffname", [](const LineCells& cells) { return &cells.staffNames; }, nullptr},
    {"ccode", [](const LineCells& cells) { return &cells.customers.codes; }, nullptr},
    {"tname", [](const LineCells& cells) { return &cells.customers.names; }, nullptr},
    {"gname", [](const LineCells& cells) { return &cells.classes; }, nullptr},
    {"pname", [](const LineCells& cells) { return &cells.productNames; }, nullptr},
    {"pnorm", [](const LineCells& cells) { return &cells.norms; }, nullptr},
    {"pdany", [](const LineCells& cells) { return &cells.units; }, nullptr},
    {"sqty", nullptr, [](const Line& line) { return CellValue(line.quantity); }},
    {"mprice", nullptr, [](const Line& line) { return line.figure(Price); }},
    {"stprice", nullptr, [](const Line& line) { return CellValue(line.supplyValue); }},
    {"stax", nullptr, [](const Line& line) { return line.figure(Tax); }},
    {"ssale", nullptr, [](const Line& line) { return line.figure(Discount); }},
    {"stotal", nullptr, [](const Line& line) { return line.figure(Total); }},
    {"cost", nullptr, [](const Line& line) { return CellValue(line.cost); }},
    {"costamount", nullptr, [](const Line& line) { return CellValue(line.quantity * line.cost); }},
    {"profit", nullptr, [](const Line& line) { return CellValue(line.profit()); }},
};

// The lines' numbers by day, then the customer's name unless by slip, the document and the line, as the engine would
// order them.
std::vector<int> orderOfLines(const LineCells& cells, LineOrder order) {
    std::vector<std::span<const int>> ranks{cells.days.ranks};
    std::vector<int> rankCounts{cells.days.rankCount};
    if (order == LineOrder::ByCustomer) {
        ranks.push_back(cells.customers.ranks);
        rankCounts.push_back(cells.customers.rankCount);
    }
    for (const RankedField* field : {&cells.documents, &cells.lineCodes}) {
        ranks.push_back(field->ranks);
        rankCounts.push_back(field->rankCount);
    }
    return db::orderByRanks(cells.days.ranks.size(), ranks, rankCounts);
}

} // namespace

ReportRows tradeLineRows(const ReportFilter& filter, TradeKind kind, const QStringList& fields, LineOrder order) {
    const db::Recordset lines =
        queryByDays(filter, [&](const ReportFilter& days) { return linesSql(days, kind, order); });
    const LineCells cells = lineCells(lines, kind);
    const std::vector<int> lineOfRow = orderOfLines(cells, order);
    std::vector<const LineColumn*> columns; // for each field, or none
    for (const QString& field : fields) {
        const auto column = std::ranges::find_if(lineColumns, [&](const LineColumn& c) { return field == c.field; });
        columns.push_back(column == std::end(lineColumns) ? nullptr : &*column);
    }

    // The rows are made in parts, each on a thread of its own with copies of the cells of its own: a copy is
    // counted once for all the rows of a part.
    ReportRows rows(lineOfRow.size());
    sys::inParts(rows.size(), sys::smallPart, [&](size_t first, size_t end) {
        const std::span<const int> part(lineOfRow.data() + first, end - first);
        std::vector<std::vector<CellCopies>> copies(columns.size()); // of each shared column
        for (size_t column = 0; column < columns.size(); ++column) {
            if (columns[column] && columns[column]->shared)
                copies[column] = copiesOf(*columns[column]->shared(cells), part);
        }
        for (size_t number = first; number < end; ++number) {
            const int line = lineOfRow[number];
            const double cost = cells.costs.cells[size_t(cells.costs.placeOf[size_t(line)])].number();
            const Line figures{lines, line, kind, figureOf(lines, line, Quantity), figureOf(lines, line, SupplyValue),
                               cost};
            ReportRow& row = rows[number];
            row.reserve(columns.size());
            for (size_t column = 0; column < columns.size(); ++column) {
                const LineColumn* shown = columns[column];
                if (!shown)
                    row.emplace_back();
                else if (shown->shared)
                    row.push_back(copies[column][size_t(shown->shared(cells)->placeOf[size_t(line)])].take());
                else
                    row.push_back(shown->figure(figures));
            }
        }
    });
    return rows;
}
