#include "reports/frame/report_rows.h"

#include "platform/db/db.h"
#include "platform/db/slices.h"
#include "platform/system/parts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// A letter in the one case that texts are compared in.
char32_t folded(char16_t c) {
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c;
    return QChar::toCaseFolded(char32_t(c));
}

// Texts by their letters without regard to case, then, unless it is blind to it, by case, as QString orders them:
// letter by letter, each folded to one case. Only a pair of letters outside the Basic Multilingual Plane is handed to
// Qt.
int compareTexts(QStringView a, QStringView b, bool withCase) {
    const qsizetype common = std::min(a.size(), b.size());
    int byCase = 0; // the first difference of case alone
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (QChar::isSurrogate(x) || QChar::isSurrogate(y)) {
            const int order = a.compare(b, Qt::CaseInsensitive);
            return order != 0 || !withCase ? order : (a < b ? -1 : (b < a ? 1 : 0));
        }
        if (const char32_t first = folded(x), second = folded(y); first != second)
            return first < second ? -1 : 1;
        if (byCase == 0)
            byCase = x < y ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return withCase ? byCase : 0;
}

// Values that are found, made or looked up in parts at once, at least so many records or values a part.
constexpr size_t recordsAPartAtLeast = 16;
constexpr size_t valuesAPartAtLeast = 16;

std::vector<int> numbersBelow(size_t count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// For each text a rank in the order of compareTexts(); equal texts share one. Empty when a text holds a letter outside
// the Basic Multilingual Plane, which only Qt orders.
//
// Each text is folded once, not at every comparison, and sorted beside its first folded letters: twenty-four where
// all letters fit in a byte, as codes' do, else twelve, which most names fit in. Those settle most comparisons without
// a look at the texts, which lie in no order and would each wait for memory. So do the sizes of texts that fit beside
// them, and whether folding changed a letter, for copies of one text such as a class's name for each of its products.
// The texts are folded and sorted in parts at once, and the sorted parts merged.
std::vector<int> ranksOfTexts(const std::vector<QStringView>& texts, bool withCase) {
    struct Key {
        std::array<quint64, 3> prefix{}; // the first folded letters, the first highest
        quint32 start = 0, size = 0;     // of the folded letters
        int place = 0;
        bool cased = false; // whether folding changed a letter
    };
    std::vector<Key> keys(texts.size());
    quint32 end = 0;
    for (size_t place = 0; place < texts.size(); ++place) {
        keys[place] = {.start = end, .size = quint32(texts[place].size()), .place = int(place)};
        end += keys[place].size;
    }
    std::u16string letters(end, u'\0');
    struct Folding {
        bool narrow = true, inPlane = true;
    };
    const std::vector<Folding> foldings =
        sys::resultsOfParts<Folding>(keys.size(), valuesAPartAtLeast, [&](size_t first, size_t last) {
            Folding folding;
            for (size_t place = first; place < last && folding.inPlane; ++place) {
                Key& key = keys[place];
                char16_t* into = letters.data() + key.start;
                for (const QChar letter : texts[place]) {
                    const char16_t c = letter.unicode();
                    const char32_t low = folded(c);
                    if (letter.isSurrogate() || low > 0xffff) {
                        folding.inPlane = false;
                        break;
                    }
                    folding.narrow = folding.narrow && low < 0x100;
                    key.cased = key.cased || low != c;
                    *into++ = char16_t(low);
                }
            }
            return folding;
        });
    if (!std::ranges::all_of(foldings, &Folding::inPlane))
        return {};
    const bool narrow = std::ranges::all_of(foldings, &Folding::narrow);
    const quint32 bits = narrow ? 8 : 16;
    const quint32 aWord = 64 / bits;
    const quint32 inPrefix = 3 * aWord;
    const auto foldedOf = [&](const Key& key) { return std::u16string_view(letters).substr(key.start, key.size); };
    const auto textOf = [&](const Key& key) { return std::u16string_view(texts[key.place].utf16(), key.size); };
    const auto compare = [&](const Key& a, const Key& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix ? -1 : 1;
        // A text that fits beside its prefix begins every text with that prefix.
        if (a.size <= inPrefix || b.size <= inPrefix) {
            if (a.size != b.size)
                return a.size < b.size ? -1 : 1;
        } else if (const int byLetters = foldedOf(a).compare(foldedOf(b)); byLetters != 0) {
            return byLetters;
        }
        // They fold alike, so they differ by case alone, if at all.
        return !withCase || (!a.cased && !b.cased) ? 0 : textOf(a).compare(textOf(b));
    };
    const auto before = [&](const Key& a, const Key& b) { return compare(a, b) < 0; };
    using Part = std::pair<size_t, size_t>;
    const std::vector<Part> parts =
        sys::resultsOfParts<Part>(keys.size(), valuesAPartAtLeast, [&](size_t first, size_t last) {
            for (Key& key : std::span(keys).subspan(first, last - first)) {
                for (quint32 letter = 0; letter < std::min(key.size, inPrefix); ++letter)
                    key.prefix[letter / aWord] |= quint64(letters[key.start + letter])
                                                  << (64 - bits * (letter % aWord + 1));
            }
            std::sort(keys.begin() + qsizetype(first), keys.begin() + qsizetype(last), before);
            return Part(first, last);
        });
    for (size_t part = 1; part < parts.size(); ++part)
        std::inplace_merge(keys.begin(), keys.begin() + qsizetype(parts[part].first),
                           keys.begin() + qsizetype(parts[part].second), before);
    std::vector<int> ranks(texts.size());
    for (size_t place = 0, rank = 0; place < keys.size(); ++place) {
        rank += place > 0 && compare(keys[place - 1], keys[place]) != 0;
        ranks[keys[place].place] = int(rank);
    }
    return ranks;
}

// For each row a number that sorts as its cell does; equal texts share one.
std::vector<double> ranksOf(const ReportRows& rows, int position, bool withCase) {
    std::vector<double> ranks(rows.size());
    std::vector<QStringView> cellTexts(rows.size()); // of each row, or nothing where it holds a number
    std::vector<char> isText(rows.size());
    sys::inParts(rows.size(), valuesAPartAtLeast, [&](size_t first, size_t end) {
        for (size_t row = first; row < end; ++row) {
            const CellValue& cell = rows[row][position];
            if (cell.isNumber())
                ranks[row] = cell.number();
            else
                cellTexts[row] = cell.textView();
            isText[row] = !cell.isNumber();
        }
    });
    std::vector<QStringView> texts; // of the rows with a text
    std::vector<int> textRows;
    texts.reserve(rows.size());
    textRows.reserve(rows.size());
    for (size_t row = 0; row < rows.size(); ++row) {
        if (isText[row]) {
            texts.push_back(cellTexts[row]);
            textRows.push_back(int(row));
        }
    }
    std::vector<int> textRanks = ranksOfTexts(texts, withCase);
    if (textRanks.empty() && !texts.empty()) {
        std::vector<int> order = numbersBelow(texts.size());
        std::ranges::sort(order, [&](int a, int b) { return compareTexts(texts[a], texts[b], withCase) < 0; });
        // Only texts that compare as equal end up side by side.
        textRanks.resize(texts.size());
        for (size_t place = 0, rank = 0; place < order.size(); ++place) {
            rank += place > 0 && compareTexts(texts[order[place]], texts[order[place - 1]], withCase) != 0;
            textRanks[order[place]] = int(rank);
        }
    }
    for (size_t text = 0; text < texts.size(); ++text)
        ranks[textRows[text]] = double(textRanks[text]);
    return ranks;
}

// A position that rows are sorted by, with or without regard to the case of its texts.
struct SortColumn {
    int position = 0;
    bool withCase = false;
};

// The engine's order: each position's texts without regard to case, and only where all of them agree so, by case.
std::vector<SortColumn> sortColumnsOf(const std::vector<int>& positions) {
    std::vector<SortColumn> columns;
    for (const bool withCase : {false, true}) {
        for (const int position : positions)
            columns.push_back({position, withCase});
    }
    return columns;
}

// Whether each of these columns holds only texts or only numbers. Where a column holds both, a text's rank among the
// texts is compared with the numbers, which only ranksOf() tells.
bool holdsOneKind(const ReportRows& rows, const std::vector<int>& positions) {
    return std::ranges::all_of(positions, [&](int position) {
        return std::ranges::all_of(
            rows, [&](const ReportRow& row) { return row[position].isNumber() == rows.front()[position].isNumber(); });
    });
}

// As their ranks compare: texts by their letters, then, where it counts, by case; numbers by value.
int compareCells(const CellValue& a, const CellValue& b, bool withCase) {
    if (a.isNumber())
        return a.number() < b.number() ? -1 : (b.number() < a.number() ? 1 : 0);
    return compareTexts(a.textView(), b.textView(), withCase);
}

// For each value a hash of its cells at these positions, the same for values that agree there when texts are compared
// without regard to case, such as "Pepsi" and "PEPSI".
std::vector<quint64> caseBlindHashes(const ReportRows& values, const std::vector<int>& positions) {
    const auto hashOf = [&positions](const ReportRow& value) {
        quint64 hash = 14695981039346656037ULL;
        const auto mix = [&hash](quint64 part) { hash = (hash ^ part) * 1099511628211ULL; };
        for (const int position : positions) {
            const CellValue& cell = value[position];
            if (cell.isNumber()) {
                const double number = cell.number();
                mix(number == 0 ? 0 : std::bit_cast<quint64>(number)); // -0 is 0
                mix(1);
                continue;
            }
            for (const QChar letter : cell.textView()) {
                if (letter.isSurrogate())
                    return quint64(0); // only Qt folds these, so such values are always compared
                mix(folded(letter.unicode()));
            }
            mix(2);
        }
        return hash;
    };
    std::vector<quint64> hashes(values.size());
    sys::inParts(values.size(), valuesAPartAtLeast, [&](size_t first, size_t end) {
        for (size_t value = first; value < end; ++value)
            hashes[value] = hashOf(values[value]);
    });
    return hashes;
}

// Whether two of the values may agree at these positions when texts are compared without regard to case. Only then
// does a key need the sort that makes them one.
bool anyAgreeCaseBlind(const ReportRows& values, const std::vector<int>& positions) {
    std::vector<quint64> hashes = caseBlindHashes(values, positions);
    std::ranges::sort(hashes);
    return std::ranges::adjacent_find(hashes) != hashes.end();
}

// Sorts `order` by the columns at these positions, each holding one kind. Each column's different texts are ranked
// once, one column after the other, for as long as many rows agree on all so far; the few that then still agree are
// compared cell by cell.
void sortByRanks(const ReportRows& rows, const std::vector<SortColumn>& positions, std::vector<int>& order) {
    const auto ranksAtColumn = [&](size_t column) {
        return ranksOf(rows, positions[column].position, positions[column].withCase);
    };
    // The first two columns are ranked at once, each on a thread of its own: both are most often needed. Ranking
    // more at once made the two wait longer than ranking the rest after them when needed.
    std::vector<std::vector<double>> ranksAt(positions.size());
    const size_t rankedAtOnce = std::min<size_t>(positions.size(), 2);
    sys::inParts(rankedAtOnce, 1, [&](size_t first, size_t) { ranksAt[first] = ranksAtColumn(first); });
    std::vector<int> agreeing(rows.size()); // for each row, a number shared by the rows that agree so far
    size_t ranked = 0;
    for (bool fewAgree = false; ranked < positions.size() && !fewAgree;) {
        // The columns ranked at once are sorted by in one pass, their ranks beside the rows, which lie in no order.
        const size_t from = ranked;
        const size_t count = from == 0 ? rankedAtOnce : 1;
        if (from >= rankedAtOnce)
            ranksAt[from] = ranksAtColumn(from);
        struct Ranked {
            std::array<double, 2> ranks{};
            int agreeing = 0, row = 0;
        };
        std::vector<Ranked> sorting(order.size());
        for (size_t place = 0; place < order.size(); ++place) {
            Ranked& ranks = sorting[place];
            ranks.row = order[place];
            ranks.agreeing = agreeing[size_t(ranks.row)];
            for (size_t column = 0; column < count; ++column)
                ranks.ranks[column] = ranksAt[from + column][size_t(ranks.row)];
        }
        std::ranges::stable_sort(sorting, [](const Ranked& a, const Ranked& b) {
            return std::pair(a.agreeing, a.ranks) < std::pair(b.agreeing, b.ranks);
        });
        for (size_t place = 0; place < order.size(); ++place)
            order[place] = sorting[place].row;
        ranked += count;
        std::vector<int> next(rows.size());
        size_t sharing = 0; // rows that agree with another
        for (size_t first = 0, group = 0; first < order.size(); ++group) {
            const auto agree = [&](size_t place) {
                return sorting[place].agreeing == sorting[first].agreeing &&
                       sorting[place].ranks == sorting[first].ranks;
            };
            size_t last = first + 1;
            while (last < order.size() && agree(last))
                ++last;
            for (size_t place = first; place < last; ++place)
                next[order[place]] = int(group);
            sharing += last - first > 1 ? last - first : 0;
            first = last;
        }
        agreeing = std::move(next);
        fewAgree = sharing * 16 < rows.size();
    }
    if (ranked == positions.size())
        return;
    const auto before = [&](int a, int b) {
        for (size_t position = ranked; position < positions.size(); ++position) {
            const auto [cell, withCase] = positions[position];
            if (const int order = compareCells(rows[a][cell], rows[b][cell], withCase); order != 0)
                return order < 0;
        }
        return false;
    };
    for (auto first = order.begin(); first != order.end();) {
        const auto last = std::find_if(first, order.end(), [&](int row) { return agreeing[row] != agreeing[*first]; });
        if (last - first > 1)
            std::stable_sort(first, last, before);
        first = last;
    }
}

std::vector<int> sortedOrder(const ReportRows& rows, const std::vector<int>& positions) {
    std::vector<int> order = numbersBelow(rows.size());
    const std::vector<SortColumn> columns = sortColumnsOf(positions);
    if (!holdsOneKind(rows, positions)) {
        for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
            const std::vector<double> ranks = ranksOf(rows, column->position, column->withCase);
            std::ranges::stable_sort(order, {}, [&ranks](int row) { return ranks[row]; });
        }
        return order;
    }
    // Most reports read their rows in order already.
    const auto before = [&](int a, int b) {
        for (const auto [position, withCase] : columns) {
            if (const int order = compareCells(rows[a][position], rows[b][position], withCase); order != 0)
                return order < 0;
        }
        return false;
    };
    if (!std::ranges::is_sorted(order, before))
        sortByRanks(rows, columns, order);
    return order;
}

// Makes room for `more` cells in each value, on this thread, before a report's parts fill them. A buffer that a part's
// thread allocates lies among that thread's memory, and freeing a year's key of them here took twice as long.
void reserveHere(ReportRows& values, qsizetype more) {
    for (ReportRow& value : values)
        value.reserve(value.size() + more);
}

// A counting sort, which keeps the order of records with the same value.
std::vector<int> sortedByKey(const std::vector<int>& records, const GroupKey& key) {
    std::vector<int> starts(key.values().size() + 1);
    for (const int record : records)
        ++starts[key.placeOf(record) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());

    std::vector<int> sorted(records.size());
    for (const int record : records)
        sorted[starts[key.placeOf(record)]++] = record;
    return sorted;
}

} // namespace

ReportRows readRows(const db::Sql& sql) {
    return readRows(db::query(sql));
}

ReportRows readRows(const db::Recordset& records) {
    ReportRows rows;
    for (const db::Row& record : records) {
        ReportRow& row = rows.emplace_back(records.columnCount());
        for (int field = 0; field < records.columnCount(); ++field)
            row[field] = record[field];
    }
    return rows;
}

ReportRows sumByKeys(const db::Recordset& records, int keyCount) {
    const int fieldCount = records.columnCount();
    GroupKey key(records, 0, keyCount);
    // Texts that differ in case alone, which the engine groups together, become one.
    if (const std::vector<int> positions = numbersBelow(size_t(keyCount));
        keyCount > 0 && anyAgreeCaseBlind(key.values(), positions))
        key.sortBy(positions);
    ReportRows rows;
    rows.reserve(key.values().size());
    for (ReportRow& value : key.values()) {
        ReportRow& row = rows.emplace_back(fieldCount);
        std::ranges::move(value, row.begin());
    }

    // Each part sums the records of its own rows, so that a row's are still added in their order.
    sys::inParts(rows.size(), valuesAPartAtLeast, [&](size_t first, size_t end) {
        for (int number = 0; number < records.size(); ++number) {
            const size_t place = size_t(key.placeOf(number));
            if (place < first || place >= end)
                continue;
            ReportRow& row = rows[place];
            for (int field = keyCount; field < fieldCount; ++field) {
                if (const std::optional<double> figure = records.number(number, field))
                    row[field] = row[field].number() + *figure;
                else if (const db::Value value = records.value(number, field); !value.isNull())
                    row[field] = row[field].number() + value.number();
            }
        }
    });
    return rows;
}

void sortRows(ReportRows& rows, const std::vector<int>& positions) {
    ReportRows sorted;
    sorted.reserve(rows.size());
    for (const int row : sortedOrder(rows, positions))
        sorted.push_back(std::move(rows[row]));
    rows = std::move(sorted);
}

CellValue SharedTexts::cellOf(const db::Recordset& records, int row, int field) {
    if (!records.isText(row, field))
        return records.value(row, field);
    const QByteArrayView bytes = records.bytes(row, field);
    const auto [cell, isNew] = m_cells.try_emplace(std::string_view(bytes.data(), size_t(bytes.size())));
    if (isNew)
        cell->second = records.value(row, field);
    return cell->second;
}

RecordsByCode::RecordsByCode(const db::Sql& sql) : RecordsByCode(db::query(sql)) {}

RecordsByCode::RecordsByCode(db::Recordset records) : m_records(std::move(records)) {
    const int count = m_records.size();
    m_codes.reserve(count);
    for (int place = 0; place < count; ++place) {
        if (m_records.isText(place, 0)) {
            m_codes.push_back(m_records.bytes(place, 0));
        } else {
            m_spelled.push_back(m_records.value(place, 0).text().toUtf8());
            m_codes.push_back(m_spelled.back());
        }
    }
    size_t size = 16;
    while (size < 2 * size_t(count))
        size *= 2;
    m_slots.assign(size, -1);
    for (int place = 0; place < count; ++place)
        m_slots[slotOf(m_codes[place], firstSlotOf(m_codes[place]))] = place;
}

size_t RecordsByCode::firstSlotOf(QByteArrayView code) const {
    return qHash(code) & (m_slots.size() - 1);
}

size_t RecordsByCode::slotOf(QByteArrayView code, size_t slot) const {
    while (m_slots[slot] >= 0 && m_codes[m_slots[slot]] != code)
        slot = (slot + 1) & (m_slots.size() - 1);
    return slot;
}

int RecordsByCode::placeOf(QByteArrayView code) const {
    return m_slots[slotOf(code, firstSlotOf(code))];
}

std::vector<int> RecordsByCode::placesOf(const std::vector<QByteArrayView>& codes) const {
    // The codes lie in no order among the slots, so each search would wait for memory three times: for its slot,
    // for the code that the slot names and for that code's bytes. Those of later codes are fetched meanwhile, and the
    // codes are searched for in parts at once.
    constexpr size_t ahead = 12; // the slot's, then the code's at two thirds, then the bytes' at a third
    std::vector<size_t> firstSlots(codes.size());
    std::vector<int> places(codes.size());
    const auto firstPlace = [&](size_t number) -> const int& { return m_slots[firstSlots[number]]; };
    sys::inParts(codes.size(), valuesAPartAtLeast, [&](size_t first, size_t end) {
        for (size_t number = first; number < std::min(end, first + ahead); ++number) {
            firstSlots[number] = firstSlotOf(codes[number]);
            __builtin_prefetch(&firstPlace(number));
        }
        for (size_t number = first; number < end; ++number) {
            if (const size_t next = number + ahead; next < end) {
                firstSlots[next] = firstSlotOf(codes[next]);
                __builtin_prefetch(&firstPlace(next));
            }
            if (const size_t next = number + ahead * 2 / 3; next < end && firstPlace(next) >= 0)
                __builtin_prefetch(&m_codes[size_t(firstPlace(next))]);
            if (const size_t next = number + ahead / 3; next < end && firstPlace(next) >= 0)
                __builtin_prefetch(m_codes[size_t(firstPlace(next))].data());
            places[number] = m_slots[slotOf(codes[number], firstSlots[number])];
        }
    });
    return places;
}

template <class RowOf>
std::vector<int> RecordsByCode::placesIn(const db::Recordset& records, int field, size_t count, RowOf rowOf) const {
    // A code that is not a text, as a number, is found by its text, which its bytes are not.
    std::vector<QByteArrayView> codes(count);
    std::vector<size_t> notTexts;
    for (size_t number = 0; number < count; ++number) {
        if (records.isText(rowOf(number), field))
            codes[number] = records.bytes(rowOf(number), field);
        else
            notTexts.push_back(number);
    }
    std::vector<int> places = placesOf(codes);
    for (const size_t number : notTexts)
        places[number] = placeOf(records.value(rowOf(number), field).text());
    return places;
}

std::vector<int> RecordsByCode::placesIn(const db::Recordset& records, int field) const {
    return placesIn(records, field, size_t(records.size()), [](size_t number) { return int(number); });
}

std::vector<int> RecordsByCode::placesIn(const db::Recordset& records, int field, std::span<const int> rows) const {
    return placesIn(records, field, rows.size(), [rows](size_t number) { return rows[number]; });
}

int RecordsByCode::placeOf(const QString& code) const {
    return placeOf(QByteArrayView(code.toUtf8()));
}

CellValue RecordsByCode::field(const QString& code, int position) const {
    const std::optional<db::Row> record = recordOf(code);
    return record ? CellValue((*record)[position]) : CellValue();
}

std::optional<db::Row> RecordsByCode::recordOf(const QString& code) const {
    const int place = placeOf(code);
    return place < 0 ? std::nullopt : std::optional(m_records[place]);
}

RecordsByCode recordsOfCodes(const QStringList& codes, const db::Sql& codeColumn,
                             const std::function<db::Sql(const db::Sql& range)>& statement) {
    QList<QByteArray> spelled;
    spelled.reserve(codes.size());
    for (const QString& code : codes)
        spelled << code.toUtf8();
    return recordsOfCodes(spelled, codeColumn, statement);
}

RecordsByCode recordsOfCodes(const QList<QByteArray>& codes, const db::Sql& codeColumn,
                             const std::function<db::Sql(const db::Sql& range)>& statement) {
    // A range reads every record between its codes, and a day's lines name a few codes among the whole table: a
    // slice of few codes seeks each of them instead.
    constexpr qsizetype soughtAtMost = 500;
    // The slices go by places among the codes in the column's order. A code is made a value only where a statement
    // binds it, for a year names tens of thousands.
    const std::vector<qsizetype> sorted = db::orderOfCodes(codes);
    const auto codeAt = [&](qsizetype place) {
        return place < qsizetype(sorted.size()) ? db::Value(QString::fromUtf8(codes[sorted[size_t(place)]]))
                                                : db::aboveEveryText();
    };
    QList<db::Value> places;
    for (qsizetype place = 0; !sorted.empty() && place <= qsizetype(sorted.size()); ++place)
        places << place;
    return RecordsByCode(db::querySliced(places, [&](const db::Value& from, const db::Value& to) {
        const qsizetype first = from.integer64(), end = to.integer64();
        if (end - first <= soughtAtMost) {
            QList<db::Value> sought;
            for (qsizetype place = first; place < end; ++place)
                sought << codeAt(place);
            return statement(db::in(codeColumn, sought));
        }
        return statement(codeColumn + db::Sql(" >= ? AND ", codeAt(first)) + codeColumn + db::Sql(" < ?", codeAt(end)));
    }));
}

namespace {

// Different values, each spelled as the bytes of its fields, each ended by a zero, and kept end to end in one buffer.
// An open table finds them: a slot holds a value's hash, place and spelling.
class Spellings {
public:
    struct Slot {
        quint32 hash = 0;
        int place = -1;
        quint32 start = 0, size = 0;
    };

    int count() const { return int(m_byPlace.size()); }
    const Slot& at(int place) const { return m_byPlace[size_t(place)]; }
    std::string_view spelling(const Slot& slot) const {
        return std::string_view(m_bytes).substr(slot.start, slot.size);
    }

    // Where the value of this hash and spelling is, or would go.
    Slot& slotOf(quint32 hash, std::string_view spelling) {
        for (size_t slot = hash & (m_table.size() - 1);; slot = (slot + 1) & (m_table.size() - 1)) {
            const Slot& known = m_table[slot];
            if (known.place < 0 ||
                (known.hash == hash && known.size == spelling.size() && this->spelling(known) == spelling))
                return m_table[slot];
        }
    }
    // Asks the processor to fetch the slot of this hash and, later, the spelling that it holds.
    void prefetchSlot(quint32 hash) const { __builtin_prefetch(&m_table[hash & (m_table.size() - 1)]); }
    void prefetchSpelling(quint32 hash) const {
        if (const Slot& slot = m_table[hash & (m_table.size() - 1)]; slot.place >= 0)
            __builtin_prefetch(m_bytes.data() + slot.start);
    }

    // Adds a value at the free slot that slotOf() found for it, and gives its place.
    int add(Slot& free, quint32 hash, std::string_view spelling) {
        const int place = count();
        free = {hash, place, quint32(m_bytes.size()), quint32(spelling.size())};
        m_byPlace.push_back(free);
        m_bytes += spelling;
        if (2 * m_byPlace.size() > m_table.size()) {
            m_table.assign(2 * m_table.size(), Slot());
            for (const Slot& entry : m_byPlace)
                slotOf(entry.hash, this->spelling(entry)) = entry;
        }
        return place;
    }

private:
    std::string m_bytes;
    std::vector<Slot> m_table = std::vector<Slot>(64);
    std::vector<Slot> m_byPlace;
};

// The different values among records [first, end), in the order of their first records.
struct ValuesFound {
    int first = 0;
    Spellings spellings;
    std::vector<int> places;    // for each record
    std::vector<int> firstUses; // for each value
};

ValuesFound valuesIn(const db::Recordset& records, int firstField, int fieldCount, int first, int end) {
    ValuesFound found{first};
    Spellings& spellings = found.spellings;
    // The records name their values in no order, so each lookup would wait for memory. Records are spelled some way
    // ahead of their lookup, so that their slots, and then the spellings there, are fetched early. The lines of a
    // document, and the documents of a day, come one after the other: a record that repeats the one before needs no
    // lookup.
    constexpr int ahead = 16; // a power of two
    struct Spelled {
        std::string spelling;
        quint32 hash = 0;
        bool repeats = false;
    };
    std::array<Spelled, ahead> spelled;
    const auto spell = [&](int number) {
        Spelled& next = spelled[number % ahead];
        const std::string& before = spelled[(number + ahead - 1) % ahead].spelling;
        next.spelling.clear();
        for (int field = firstField; field < firstField + fieldCount; ++field) {
            const QByteArrayView bytes = records.bytes(number, field);
            next.spelling.append(bytes.data(), bytes.size()).push_back('\0');
        }
        next.repeats = number > first && next.spelling == before;
        if (!next.repeats) {
            next.hash = quint32(qHash(QByteArrayView(next.spelling)));
            spellings.prefetchSlot(next.hash);
        }
    };
    for (int number = first; number < std::min(end, first + ahead - 1); ++number)
        spell(number);

    found.places.reserve(size_t(end - first));
    for (int number = first; number < end; ++number) {
        if (number + ahead - 1 < end)
            spell(number + ahead - 1);
        if (const Spelled& half = spelled[(number + ahead / 2) % ahead]; number + ahead / 2 < end && !half.repeats)
            spellings.prefetchSpelling(half.hash);
        const Spelled& current = spelled[number % ahead];
        if (current.repeats) {
            found.places.push_back(found.places.back());
            continue;
        }
        Spellings::Slot& slot = spellings.slotOf(current.hash, current.spelling);
        if (slot.place >= 0) {
            found.places.push_back(slot.place);
            continue;
        }
        found.places.push_back(spellings.add(slot, current.hash, current.spelling));
        found.firstUses.push_back(number);
    }
    return found;
}

} // namespace

GroupKey::GroupKey(const db::Recordset& records, int firstField, int fieldCount)
    : m_records(records), m_firstField(firstField) {
    // The values of each part of the records are found at once, and then those of later parts added to the first's,
    // which keeps them in the order of their first records.
    std::vector<ValuesFound> parts =
        sys::resultsOfParts<ValuesFound>(size_t(records.size()), recordsAPartAtLeast, [&](size_t first, size_t end) {
            return valuesIn(records, firstField, fieldCount, int(first), int(end));
        });
    ValuesFound& all = parts.front();
    m_firstUses = std::move(all.firstUses);
    std::vector<std::vector<int>> placesInAll(parts.size()); // for each later part, of each of its values
    for (size_t part = 1; part < parts.size(); ++part) {
        const Spellings& own = parts[part].spellings;
        std::vector<int>& places = placesInAll[part];
        places.reserve(size_t(own.count()));
        for (int place = 0; place < own.count(); ++place) {
            const Spellings::Slot& value = own.at(place);
            const std::string_view spelling = own.spelling(value);
            Spellings::Slot& slot = all.spellings.slotOf(value.hash, spelling);
            if (slot.place >= 0) {
                places.push_back(slot.place);
            } else {
                places.push_back(all.spellings.add(slot, value.hash, spelling));
                m_firstUses.push_back(parts[part].firstUses[size_t(place)]);
            }
        }
    }
    if (parts.size() == 1) {
        m_places = std::move(all.places);
    } else {
        m_places.resize(size_t(records.size()));
        sys::inParts(parts.size(), 1, [&](size_t part, size_t) {
            const ValuesFound& found = parts[part];
            int* places = m_places.data() + found.first;
            for (size_t record = 0; record < found.places.size(); ++record)
                places[record] = part == 0 ? found.places[record] : placesInAll[part][size_t(found.places[record])];
        });
    }

    // Making the values' cells takes about as long as finding them, and each value is made by itself.
    m_values.resize(m_firstUses.size());
    reserveHere(m_values, fieldCount);
    sys::inParts(m_values.size(), valuesAPartAtLeast, [&](size_t first, size_t end) {
        for (size_t place = first; place < end; ++place) {
            ReportRow& value = m_values[place];
            for (int field = firstField; field < firstField + fieldCount; ++field)
                value.emplace_back(records.value(m_firstUses[place], field));
        }
    });
}

QStringList GroupKey::codes() const {
    QStringList codes;
    codes.reserve(qsizetype(m_values.size()));
    for (const ReportRow& value : m_values)
        codes << value.front().text();
    return codes;
}

QList<QByteArray> GroupKey::codeBytes() const {
    QList<QByteArray> codes;
    codes.reserve(qsizetype(m_values.size()));
    for (size_t number = 0; number < m_values.size(); ++number) {
        if (const int use = m_firstUses[number]; m_records.isText(use, m_firstField)) {
            const QByteArrayView bytes = m_records.bytes(use, m_firstField);
            codes << QByteArray::fromRawData(bytes.data(), bytes.size());
        } else {
            codes << m_values[number].front().text().toUtf8();
        }
    }
    return codes;
}

void GroupKey::lookUp(const RecordsByCode& table, const ReportRow& notOnFile) {
    const db::Recordset& records = table.records();
    // Codes are found by their bytes, all at once. Where a code is a text the record's own is the value's.
    const std::vector<int> places = table.placesIn(m_records, m_firstField, m_firstUses);

    // A text that many values find, as a class's name is for its products, is made once in each part and shared by
    // its values. The records lie in no order, so those of later values are fetched meanwhile.
    reserveHere(m_values, table.fieldCount());
    sys::inParts(m_values.size(), valuesAPartAtLeast, [&](size_t first, size_t end) {
        SharedTexts texts;
        constexpr size_t ahead = 8;
        for (size_t number = first; number < end; ++number) {
            if (const size_t next = number + ahead; next < end && places[next] >= 0) {
                for (int field = 1; field < table.fieldCount(); ++field)
                    __builtin_prefetch(records.bytes(places[next], field).data());
            }
            ReportRow& value = m_values[number];
            const int place = places[number];
            for (int field = 0; field < table.fieldCount(); ++field) {
                if (place < 0) {
                    value.push_back(field < std::ssize(notOnFile) ? notOnFile[field] : CellValue());
                } else if (field == 0 && m_records.isText(m_firstUses[number], m_firstField) &&
                           records.isText(place, 0)) {
                    CellValue code = value.front(); // the vector has room, but a copy is plainly safe
                    value.push_back(std::move(code));
                } else if (field > 0) {
                    value.push_back(texts.cellOf(records, place, field));
                } else {
                    value.push_back(records.value(place, field));
                }
            }
        }
    });
}

void GroupKey::sortBy(const std::vector<int>& positions) {
    // As the engine groups them: texts without regard to case.
    const auto agree = [&positions](const ReportRow& a, const ReportRow& b) {
        return std::ranges::all_of(positions, [&](int position) {
            const CellValue& first = a[position];
            const CellValue& second = b[position];
            if (first.isCopyOf(second) || first.isNumber() != second.isNumber())
                return first == second;
            return compareCells(first, second, false) == 0;
        });
    };
    ReportRows sorted;
    sorted.reserve(m_values.size());
    std::vector<int> firstUses;
    firstUses.reserve(m_values.size());
    std::vector<int> newPlaces(m_values.size());
    // Values that agree share a hash and come side by side, so only those of one hash are compared.
    const std::vector<quint64> hashes = caseBlindHashes(m_values, positions);
    int last = -1; // the place of the value before
    for (const int place : sortedOrder(m_values, positions)) {
        if (sorted.empty() || hashes[size_t(place)] != hashes[size_t(last)] || !agree(sorted.back(), m_values[place])) {
            sorted.push_back(std::move(m_values[place]));
            firstUses.push_back(m_firstUses[place]);
        }
        newPlaces[place] = int(sorted.size()) - 1;
        last = place;
    }
    m_firstUses = std::move(firstUses);
    m_values = std::move(sorted);
    sys::inParts(m_places.size(), recordsAPartAtLeast, [&](size_t first, size_t end) {
        for (size_t record = first; record < end; ++record)
            m_places[record] = newPlaces[size_t(m_places[record])];
    });
}

Groups Groups::byKeys(int recordCount, std::span<const GroupKey> keys) {
    if (keys.size() == 1) { // each value is a group
        const GroupKey& key = keys.front();
        Groups groups{.firstRecords = std::vector<int>(key.values().size(), -1)};
        groups.ofRecord.reserve(recordCount);
        for (int record = 0; record < recordCount; ++record) {
            const int place = key.placeOf(record);
            groups.ofRecord.push_back(place);
            if (groups.firstRecords[place] < 0)
                groups.firstRecords[place] = record;
        }
        return groups;
    }
    std::vector<int> sorted = numbersBelow(recordCount);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        sorted = sortedByKey(sorted, *key);

    const auto differ = [keys](int a, int b) {
        return std::ranges::any_of(keys, [=](const GroupKey& key) { return key.placeOf(a) != key.placeOf(b); });
    };
    Groups groups{.ofRecord = std::vector<int>(recordCount)};
    for (const int record : sorted) {
        if (groups.firstRecords.empty() || differ(groups.firstRecords.back(), record))
            groups.firstRecords.push_back(record);
        groups.ofRecord[record] = groups.count() - 1;
    }
    return groups;
}

Groups Groups::ofOneRecordEach(int recordCount) {
    return {numbersBelow(recordCount), numbersBelow(recordCount)};
}
