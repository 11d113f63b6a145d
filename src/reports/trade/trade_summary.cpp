#include "reports/trade/trade_summary.h"

#include "platform/db/db.h"
#include "platform/db/slices.h"
#include "platform/system/parts.h"
#include "reports/frame/product_classes.h"

#include <algorithm>
#include <array>
#include <future>
#include <limits>
#include <numeric>
#include <span>

namespace {

// Long work on the lines, or on their groups, goes in parts of at least so many.
constexpr size_t linesAPartAtLeast = 16;

// A line begins with these, and the sources of its keys follow.
const db::Sql lineFigures = "t.qty, t.price, t.tprice, t.tax, t.sale, t.total";
enum { Quantity, Price, SupplyValue, Tax, Discount, Total, FirstSource };

// A figure of a line, made into a value only where it is not a number, which it nearly always is.
double figureOf(const db::Recordset& lines, int line, int field) {
    const std::optional<double> number = lines.number(line, field);
    return number ? *number : lines.value(line, field).number();
}

// The cells of a product's key: the texts of the line, then what is looked up.
const QStringList productFields{"pcode", "pname", "pnorm", "pdany", "prcode", "gname", "bprice", "cost"};
enum { Code, Name, Norm, Unit, LineTextCount, Class, PurchasePrice, UnitCost };

// Only the products that the lines name are looked up, a range of codes at a time.
GroupKey namedProducts(const db::Recordset& lines, int firstField, TradeKind kind) {
    GroupKey key(lines, firstField, LineTextCount);
    const RecordsByCode products = recordsOfCodes(key.codeBytes(), "pr.code", [kind](const db::Sql& range) {
        return "SELECT pr.code, pr.gcode, pr.bprice, " + unitCost(kind) + " FROM product AS pr WHERE " + range;
    });
    // A product no longer on file costs nothing, as one on file without a price does.
    key.lookUp(products, {CellValue(), CellValue(), CellValue(), 0.0});
    ProductClasses().name(key.values(), Class);
    return key;
}

GroupKey productKey(const db::Recordset& lines, int firstField, TradeKind kind) {
    GroupKey key = namedProducts(lines, firstField, kind);
    key.sortBy({Class, Code, Name, Norm, Unit});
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

// The same for the customers or staff that the lines name, from their own file: that is quicker than reading the
// documents again. A code that the file lacks, as an old document may hold, is named from the documents.
RecordsByCode namesOfFile(TradeKey key, const GroupKey& values, const ReportFilter& filter, TradeKind kind) {
    const KeySql sql = sqlOf(key);
    const QStringList codes = values.codes();
    const RecordsByCode names =
        key == TradeKey::Customer || key == TradeKey::CustomerAsStored
            ? recordsOfCodes(codes, "code",
                             [&](const db::Sql& range) {
                                 return namesSql(sql,
                                                 "SELECT code AS ccode, code AS source FROM customer WHERE " + range);
                             })
            // A few staff, and 0 for a document without one.
            : RecordsByCode(namesSql(sql, "SELECT code AS scode, code AS source FROM staff UNION ALL SELECT 0, 0"));
    const bool named = std::ranges::all_of(codes, [&names](const QString& code) { return names.contains(code); });
    return named ? names : namesOf(sql, filter, kind);
}

// Whether namesOfFile() can name the key.
bool namedByFile(TradeKey key) {
    return key == TradeKey::Customer || key == TradeKey::CustomerAsStored || key == TradeKey::Staff ||
           key == TradeKey::StaffName;
}

struct Sums {
    double quantity = 0, supplyValue = 0, tax = 0, discount = 0, total = 0;
    double leastPrice = std::numeric_limits<double>::max();
};

std::vector<Sums> sumsOf(const db::Recordset& lines, const Groups& groups) {
    std::vector<Sums> sums(groups.count());
    // Each part sums the lines of its own groups, so that a group's are still added in their order.
    sys::inParts(sums.size(), linesAPartAtLeast, [&](size_t first, size_t end) {
        for (int line = 0; line < lines.size(); ++line) {
            const size_t group = size_t(groups.ofRecord[line]);
            if (group < first || group >= end)
                continue;
            const auto figure = [&](int field) { return figureOf(lines, line, field); };
            Sums& sum = sums[group];
            sum.quantity += figure(Quantity);
            sum.supplyValue += figure(SupplyValue);
            sum.tax += figure(Tax);
            sum.discount += figure(Discount);
            sum.total += figure(Total);
            sum.leastPrice = std::min(sum.leastPrice, figure(Price));
        }
    });
    return sums;
}

const QStringList figureFields{"sqty",   "mprice",     "stprice", "stax",  "ssale",
                               "stotal", "costamount", "profit",  "margin"};

struct ProductCosts {
    double unitCost = 0, purchasePrice = 0;
};

// The figures of the lines in the order of figureFields: one for each before FirstSource, and with a product also
// its cost figures.
std::array<double, 9> figuresOf(const Sums& sums, const ProductCosts* product, TradeKind kind) {
    std::array<double, 9> figures{sums.quantity, sums.leastPrice, sums.supplyValue,
                                  sums.tax,      sums.discount,   sums.total};
    if (product) {
        const double cost = sums.quantity * product->unitCost;
        figures[6] = cost;
        figures[7] = kind == TradeKind::Sale ? sums.supplyValue - cost : cost - sums.supplyValue;
        figures[8] = sums.supplyValue - sums.quantity * product->purchasePrice;
    }
    return figures;
}

struct LineKeys {
    std::vector<GroupKey> keys;
    std::vector<QStringList> fields;    // for each, the names of the cells of its values
    std::optional<size_t> product = {}; // among the keys
};

// Where a row's cell comes from: a cell of a key's value, a figure, or nowhere.
struct CellSource {
    int key = -1; // -1 for a figure
    qsizetype position = -1;
};

std::vector<CellSource> sourcesOfCells(const LineKeys& lineKeys, const QStringList& fields) {
    const QStringList figures = figureFields.mid(0, lineKeys.product ? -1 : FirstSource);
    std::vector<CellSource> sources;
    for (const QString& field : fields) {
        CellSource& source = sources.emplace_back();
        for (int key = 0; key < int(lineKeys.keys.size()) && source.position < 0; ++key) {
            if (const qsizetype position = lineKeys.fields[key].indexOf(field); position >= 0)
                source = {key, position};
        }
        if (source.position < 0)
            source.position = figures.indexOf(field);
    }
    return sources;
}

// The cells that the rows take from one key.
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

// The copies of a key's cells for the rows of groups [first, end), those of a value together, for only the values
// that those rows show. Each text is counted once for all those rows: counting each copy is a locked instruction,
// which waits for every store before it.
struct PartCopies {
    std::vector<qsizetype> starts;  // for each value, where its copies begin
    std::vector<CellCopies> copies; // for each value shown, one for each of the key's cells

    CellCopies* of(const KeyCells& cells, size_t group) { return copies.data() + starts[cells.places[group]]; }
};

PartCopies copiesOf(const GroupKey& key, const KeyCells& cells, size_t first, size_t end) {
    PartCopies part{std::vector<qsizetype>(key.values().size())};
    std::vector<qsizetype>& uses = part.starts; // until the copies are made
    size_t shown = 0;
    for (size_t group = first; group < end; ++group)
        shown += uses[cells.places[group]]++ == 0;
    part.copies.reserve(shown * cells.cells.size());
    for (size_t value = 0; value < uses.size(); ++value) {
        const qsizetype count = std::exchange(uses[value], qsizetype(part.copies.size()));
        for (size_t cell = 0; count > 0 && cell < cells.cells.size(); ++cell)
            part.copies.emplace_back(key.values()[value][cells.sources[cell]], count);
    }
    return part;
}

// A day or a POS number is shown and ordered as the lines hold it, so it needs no names: the field it shows.
QString ownField(TradeKey key) {
    switch (key) {
    case TradeKey::Date:
        return "sdate";
    case TradeKey::Pos:
        return "posno";
    default:
        return {};
    }
}

LineKeys keysOf(const db::Recordset& lines, const ReportFilter& filter, TradeKind kind,
                const std::vector<TradeKey>& keys) {
    LineKeys result;
    int source = FirstSource;
    for (const TradeKey key : keys) {
        if (key == TradeKey::Product) {
            result.product = result.keys.size();
            result.keys.push_back(productKey(lines, source, kind));
            result.fields.push_back(productFields);
            source += LineTextCount;
        } else if (const QString field = ownField(key); !field.isEmpty()) {
            result.keys.emplace_back(lines, source++, 1).sortBy({0});
            result.fields.push_back({field});
        } else {
            GroupKey& named = result.keys.emplace_back(lines, source++, 1);
            const RecordsByCode names =
                namedByFile(key) ? namesOfFile(key, named, filter, kind) : namesOf(sqlOf(key), filter, kind);
            named.lookUp(names);
            named.sortBy({names.fieldCount()});
            result.fields.push_back(QStringList("source") + names.fieldNames());
        }
    }
    return result;
}

} // namespace

ReportRows tradeSummaryRows(const ReportFilter& filter, TradeKind kind, const std::vector<TradeKey>& keys,
                            const QStringList& fields) {
    // Lines are summed here: the engine would sum a document's lines by sorting them, which takes longer than
    // reading them all.
    const db::Recordset lines = queryByDays(filter, [&](const ReportFilter& days) {
        return "SELECT " + lineFigures + ", " + sourcesOf(keys) + fromFilteredLines(days, kind);
    });

    const LineKeys lineKeys = keysOf(lines, filter, kind, keys);
    const Groups groups = Groups::byKeys(lines.size(), lineKeys.keys);
    const std::vector<Sums> sums = sumsOf(lines, groups);

    const std::vector<CellSource> sources = sourcesOfCells(lineKeys, fields);
    const std::vector<KeyCells> keyCells = cellsOfGroups(lineKeys, groups, sources);
    // A product's cost figures, by the place of its value.
    std::vector<ProductCosts> costs;
    if (lineKeys.product) {
        for (const ReportRow& value : lineKeys.keys[*lineKeys.product].values())
            costs.push_back({value[UnitCost].number(), value[PurchasePrice].number()});
    }

    // The rows are made in parts, each on a thread of its own with copies of the cells of its own.
    ReportRows rows(groups.count());
    sys::inParts(rows.size(), linesAPartAtLeast, [&](size_t first, size_t end) {
        std::vector<PartCopies> copies; // for each key
        for (size_t key = 0; key < keyCells.size(); ++key)
            copies.push_back(copiesOf(lineKeys.keys[key], keyCells[key], first, end));
        const auto copiesAt = [&](size_t key, size_t group) { return copies[key].of(keyCells[key], group); };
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
            const ProductCosts* cost = lineKeys.product ? &costs[keyCells[*lineKeys.product].places[group]] : nullptr;
            const std::array<double, 9> figures = figuresOf(sums[group], cost, kind);
            ReportRow& row = rows[group];
            row.resize(sources.size());
            for (size_t cell = 0; cell < sources.size(); ++cell) {
                if (sources[cell].key < 0 && sources[cell].position >= 0)
                    row[cell] = figures[sources[cell].position];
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

namespace {

// A line as the detail reads it: its figures, then these.
const db::Sql lineSources =
    "p.dealdate, t.gcode, t.code, p.posno, p.scode, p.ccode, t.pcode, t.pname, t.pnorm, t.pdany";
enum { LineDate = FirstSource, DocumentCode, LineCode, LinePos, LineStaff, LineCustomer, LineProduct };

// The cells of a line, in this order.
const QStringList lineFields{"sdate", "gcode", "code",   "posno", "staffname",  "ccode",  "tname",
                             "gname", "pname", "pnorm",  "pdany", "sqty",       "mprice", "stprice",
                             "stax",  "ssale", "stotal", "cost",  "costamount", "profit"};

// For each text a rank that orders them as a column that ignores letter case does; texts it finds equal share one.
std::vector<int> ranksNoCase(const std::vector<QByteArray>& texts) {
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](int a, int b) { return db::compareNoCase(texts[a], texts[b]) < 0; });
    std::vector<int> ranks(texts.size());
    for (int rank = 0, place = 0; place < int(order.size()); ++place) {
        rank += place > 0 && db::compareNoCase(texts[order[place]], texts[order[place - 1]]) != 0;
        ranks[order[place]] = rank;
    }
    return ranks;
}

// The same for the texts of a key of one field.
std::vector<int> ranksNoCase(const GroupKey& key) {
    std::vector<QByteArray> texts;
    texts.reserve(key.values().size());
    for (const ReportRow& value : key.values())
        texts.push_back(value.front().text().toUtf8());
    return ranksNoCase(texts);
}

// The customers that the lines name: their codes, their names as the report shows them, and how those names order.
struct NamedCustomers {
    GroupKey key;
    std::vector<CellValue> shownNames; // for each value of the key
    std::vector<int> ranks;            // the same; a customer that is not on file comes first
};

NamedCustomers namedCustomers(GroupKey key) {
    NamedCustomers named{std::move(key)};
    const RecordsByCode customers = recordsOfCodes(named.key.codes(), "code", [](const db::Sql& range) {
        return "SELECT code, tname FROM customer WHERE " + range;
    });
    std::vector<QByteArray> names;
    std::vector<int> unknown; // those first
    for (const ReportRow& value : named.key.values()) {
        const QString code = value.front().text();
        const QString name = customers.field(code, 1).text();
        named.shownNames.push_back(name.isEmpty() ? CellValue("일반고객") : CellValue(name));
        names.push_back(name.toUtf8());
        unknown.push_back(customers.contains(code) ? 1 : 0);
    }
    named.ranks = ranksNoCase(names);
    for (size_t value = 0; value < names.size(); ++value)
        named.ranks[value] = unknown[value] ? named.ranks[value] + 1 : 0;
    return named;
}

RecordsByCode staffNames() {
    return RecordsByCode("SELECT code, name FROM staff");
}

// A field's cells, which the lines share by a place that each has. Each text is made once.
struct PlacedCells {
    std::vector<int> placeOf;     // for each line
    std::vector<CellValue> cells; // for each place
};

PlacedCells placedCells(const GroupKey& key, int lineCount, const std::function<CellValue(size_t place)>& cellOf) {
    PlacedCells placed;
    placed.placeOf.reserve(lineCount);
    for (int line = 0; line < lineCount; ++line)
        placed.placeOf.push_back(key.placeOf(line));
    placed.cells.reserve(key.values().size());
    for (size_t place = 0; place < key.values().size(); ++place)
        placed.cells.push_back(cellOf(place));
    return placed;
}

// For each place, how many of these lines have it.
std::vector<qsizetype> usesOf(const std::vector<int>& placeOf, size_t placeCount, std::span<const int> lines) {
    std::vector<qsizetype> uses(placeCount);
    for (const int line : lines)
        ++uses[placeOf[line]];
    return uses;
}

// The copies of a field's cells for these lines, each cell's counted at once.
std::vector<CellCopies> copiesOf(const PlacedCells& field, std::span<const int> lines) {
    const std::vector<qsizetype> uses = usesOf(field.placeOf, field.cells.size(), lines);
    std::vector<CellCopies> copies(uses.size());
    for (size_t place = 0; place < uses.size(); ++place) {
        if (uses[place] > 0)
            copies[place] = CellCopies(field.cells[place], uses[place]);
    }
    return copies;
}

// A field of the lines that they are ordered by, ranked as a column that ignores letter case orders it.
struct RankedField {
    PlacedCells spellings;   // each different spelling is a place
    std::vector<int> rankOf; // for each spelling; spellings that the column finds equal share one

    int rank(int line) const { return rankOf[spellings.placeOf[line]]; }
};

// The lines come a day at a time and a document at a time, and the day and the document seldom go back, so their
// texts change in runs that already ascend: then only the texts where they change are compared. Otherwise, or where a
// field holds a number, its different texts are sorted.
RankedField rankedField(const db::Recordset& lines, int field) {
    RankedField ranked;
    std::vector<int>& placeOf = ranked.spellings.placeOf;
    std::vector<int> starts; // of the runs
    const int count = lines.size();
    placeOf.reserve(count);
    ranked.rankOf.reserve(count / 4);
    bool ascends = true;
    QByteArrayView before;
    for (int line = 0; line < count && ascends; ++line) {
        const QByteArrayView bytes = lines.bytes(line, field);
        if (starts.empty() || bytes != before) {
            const int order = starts.empty() ? 1 : db::compareNoCase(bytes, before);
            ascends = order >= 0 && (bytes.isEmpty() || lines.isText(line, field));
            ranked.rankOf.push_back(starts.empty() ? 0 : ranked.rankOf.back() + (order > 0));
            starts.push_back(line);
            before = bytes;
        }
        placeOf.push_back(int(starts.size()) - 1);
    }
    if (ascends) {
        std::vector<QByteArrayView> texts;
        texts.reserve(starts.size());
        for (const int start : starts)
            texts.push_back(lines.bytes(start, field));
        ranked.spellings.cells = CellValue::ofTexts(texts);
        return ranked;
    }
    const GroupKey key(lines, field, 1);
    ranked.spellings = placedCells(key, count, [&key](size_t place) { return key.values()[place].front(); });
    ranked.rankOf = ranksNoCase(key);
    return ranked;
}

// Orders lines by their keys. The lines come a day at a time, in the order of their documents and mostly of their
// keys, so where the days already ascend each day's lines are ordered by themselves, and a day already in order is
// left as it is. Those days are ordered in parts of whole days, each on a thread of its own.
template <class Order>
void sortByDays(std::vector<Order>& order) {
    const auto key = [](const Order& x) { return std::pair(x.dayAndCustomer, x.documentAndLine); };
    const auto day = [](const Order& x) { return x.dayAndCustomer >> 32; };
    if (!std::ranges::is_sorted(order, {}, day)) {
        std::ranges::sort(order, {}, key);
        return;
    }
    using Place = typename std::vector<Order>::iterator;
    const auto sortDays = [&](Place first, Place last) {
        while (first != last) {
            const auto end = std::find_if(first, last, [&](const Order& x) { return day(x) != day(*first); });
            if (!std::ranges::is_sorted(first, end, {}, key))
                std::ranges::sort(first, end, {}, key);
            first = end;
        }
    };
    const size_t partCount = sys::partCount(order.size(), linesAPartAtLeast);
    std::vector<std::future<void>> parts;
    Place first = order.begin();
    for (size_t part = 1; part < partCount && first != order.end(); ++part) {
        const Place cut = std::max(first, order.begin() + ptrdiff_t(order.size() * part / partCount));
        const Place end = cut == order.end() ? cut : std::ranges::upper_bound(cut, order.end(), day(*cut), {}, day);
        parts.push_back(std::async(std::launch::async, sortDays, first, end));
        first = end;
    }
    sortDays(first, order.end());
    for (std::future<void>& part : parts)
        part.get();
}

// What the lines give by themselves, without a look at the files: the fields they are ordered by, and the keys of
// the others.
struct OrderFields {
    RankedField dates, documents, lineCodes;
};
struct OwnKeys {
    GroupKey posNumbers, customers, staff;
};

} // namespace

ReportRows tradeLineRows(const ReportFilter& filter, TradeKind kind, const QStringList& fields, LineOrder lineOrder) {
    const bool bySlip = lineOrder == LineOrder::BySlip;
    const db::Recordset lines = queryByDays(filter, [&](const ReportFilter& days) {
        return "SELECT " + lineFigures + ", " + lineSources +
               fromFilteredLines(days, kind, bySlip ? isItemLine : db::Sql());
    });
    // The lines' own fields need no statement, and take about as long as the products' names: they are made
    // meanwhile on threads of their own.
    std::future<OrderFields> orderFields = std::async(std::launch::async, [&lines] {
        return OrderFields{rankedField(lines, LineDate), rankedField(lines, DocumentCode),
                           rankedField(lines, LineCode)};
    });
    std::future<OwnKeys> ownKeys = std::async(std::launch::async, [&lines] {
        return OwnKeys{GroupKey(lines, LinePos, 1), GroupKey(lines, LineCustomer, 1), GroupKey(lines, LineStaff, 1)};
    });
    const GroupKey products = namedProducts(lines, LineProduct, kind);
    OwnKeys keys = ownKeys.get();
    const NamedCustomers customers = namedCustomers(std::move(keys.customers));
    GroupKey& staff = keys.staff;
    staff.lookUp(staffNames());

    // By day, then the customer's name unless by slip, the document and the line, as the engine would order them.
    OrderFields orderedBy = orderFields.get();
    RankedField& dates = orderedBy.dates;
    RankedField& documents = orderedBy.documents;
    RankedField& lineCodes = orderedBy.lineCodes;
    struct Order {
        qint64 dayAndCustomer, documentAndLine;
        int number;
    };
    std::vector<Order> order;
    order.reserve(lines.size());
    for (int line = 0; line < lines.size(); ++line) {
        const int customer = bySlip ? 0 : customers.ranks[customers.key.placeOf(line)];
        order.push_back({qint64(dates.rank(line)) << 32 | customer,
                         qint64(documents.rank(line)) << 32 | lineCodes.rank(line), line});
    }
    sortByDays(order);

    std::vector<int> lineOfRow;
    lineOfRow.reserve(order.size());
    for (const Order& row : order)
        lineOfRow.push_back(row.number);

    const auto cellOf = [](const GroupKey& key, int position) {
        return [&key, position](size_t place) { return key.values()[place][position]; };
    };
    const int lineCount = lines.size();
    const PlacedCells posCells = placedCells(keys.posNumbers, lineCount, cellOf(keys.posNumbers, 0));
    const PlacedCells staffCells = placedCells(staff, lineCount, cellOf(staff, 2));
    const PlacedCells customerCodes = placedCells(customers.key, lineCount, cellOf(customers.key, 0));
    const PlacedCells customerNames = {customerCodes.placeOf, customers.shownNames};
    // A product's cells and cost, by the place of its value.
    const PlacedCells productPlaces = placedCells(products, lineCount, [](size_t) { return CellValue(); });
    std::array<std::vector<CellValue>, 4> productTexts; // class, name, norm, unit
    std::vector<double> productCosts;
    for (const ReportRow& value : products.values()) {
        for (size_t text = 0; const int field : {Class, Name, Norm, Unit})
            productTexts[text++].push_back(value[field]);
        productCosts.push_back(value[UnitCost].number());
    }

    std::vector<qsizetype> places;
    for (const QString& field : fields)
        places.push_back(lineFields.indexOf(field));

    // The rows are made in parts, each on a thread of its own with copies of the cells of its own: a copy is
    // counted once for all the rows of a part.
    ReportRows rows(order.size());
    const auto makeRows = [&](size_t first, size_t end) {
        const std::span<const int> part(lineOfRow.data() + first, end - first);
        std::vector<CellCopies> dateCells = copiesOf(dates.spellings, part);
        std::vector<CellCopies> documentCells = copiesOf(documents.spellings, part);
        std::vector<CellCopies> lineCodeCells = copiesOf(lineCodes.spellings, part);
        std::vector<CellCopies> posCopies = copiesOf(posCells, part);
        std::vector<CellCopies> staffCopies = copiesOf(staffCells, part);
        std::vector<CellCopies> customerCopies = copiesOf(customerCodes, part);
        std::vector<CellCopies> customerNameCopies = copiesOf(customerNames, part);
        // The cells of a product together, for the lines name their products in no order: those of later rows are
        // fetched ahead, or each row would wait for memory. Only the products of the part's lines have them.
        struct ProductCells {
            std::array<CellCopies, 4> texts; // class, name, norm, unit
            double cost = 0;
        };
        std::vector<qsizetype> productStarts = usesOf(productPlaces.placeOf, productCosts.size(), part);
        std::vector<ProductCells> productCells;
        productCells.reserve(size_t(std::ranges::count_if(productStarts, [](qsizetype uses) { return uses > 0; })));
        for (size_t place = 0; place < productStarts.size(); ++place) {
            const qsizetype uses = std::exchange(productStarts[place], qsizetype(productCells.size()));
            if (uses == 0)
                continue;
            ProductCells& cells = productCells.emplace_back();
            for (size_t text = 0; text < productTexts.size(); ++text)
                cells.texts[text] = CellCopies(productTexts[text][place], uses);
            cells.cost = productCosts[place];
        }
        const auto productOf = [&](int line) -> ProductCells& {
            return productCells[size_t(productStarts[size_t(productPlaces.placeOf[size_t(line)])])];
        };

        for (size_t number = first; number < end; ++number) {
            if (number + 8 < end) {
                const ProductCells* ahead = &productOf(lineOfRow[number + 8]);
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + sizeof(ProductCells) - 1);
            }
            const int line = lineOfRow[number];
            ProductCells& product = productOf(line);
            const auto figure = [&](int field) -> CellValue {
                if (const std::optional<double> number = lines.number(line, field))
                    return *number;
                return lines.value(line, field);
            };
            const auto take = [line](std::vector<CellCopies>& copies, const PlacedCells& field) {
                return copies[field.placeOf[line]].take();
            };
            const double quantity = figureOf(lines, line, Quantity);
            const double cost = product.cost;
            const double supplyValue = figureOf(lines, line, SupplyValue);
            const auto cell = [&](qsizetype place) -> CellValue { // by the place of its field in lineFields
                switch (place) {
                case 0:
                    return take(dateCells, dates.spellings);
                case 1:
                    return take(documentCells, documents.spellings);
                case 2:
                    return take(lineCodeCells, lineCodes.spellings);
                case 3:
                    return take(posCopies, posCells);
                case 4:
                    return take(staffCopies, staffCells);
                case 5:
                    return take(customerCopies, customerCodes);
                case 6:
                    return take(customerNameCopies, customerNames);
                case 7:
                case 8:
                case 9:
                case 10:
                    return product.texts[place - 7].take();
                case 11:
                    return quantity;
                case 12:
                    return figure(Price);
                case 13:
                    return supplyValue;
                case 14:
                    return figure(Tax);
                case 15:
                    return figure(Discount);
                case 16:
                    return figure(Total);
                case 17:
                    return cost;
                case 18:
                    return quantity * cost;
                case 19:
                    return kind == TradeKind::Sale ? supplyValue - quantity * cost : quantity * cost - supplyValue;
                default:
                    return {};
                }
            };
            ReportRow& row = rows[number];
            row.reserve(places.size());
            for (const qsizetype place : places)
                row.push_back(cell(place));
        }
    };
    sys::inParts(rows.size(), linesAPartAtLeast, makeRows);
    return rows;
}
