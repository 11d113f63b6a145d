/*
 * Inserts subtotal rows below runs of rows with the same key, with a cumulative and a spacer row
 * on request, and completes the grand total row. The steps of write() depend on their order: the
 * total row's formulas are frozen, the groups found and summed, those without a subtotal dropped,
 * all new rows inserted together and filled from top to bottom, and the total row filled last.
 * Groups keep the row numbers from before the insertion until writeGroups shifts them. Running and
 * carried sums grow along the way, so one writer serves one call.
 */
#include "grid/subtotals.h"

#include "grid/totals.h"
#include "platform/db/text_order.h"
#include "platform/system/parts.h"

#include <QSet>

#include <algorithm>

namespace {

constexpr QColor subtotalColor(224, 255, 224);
constexpr QColor alternativeColor(255, 192, 192);
constexpr int alternativeLabelLength = 7;
constexpr double spacerHeightFactor = 1.5;

struct Group {
    int first;
    int last;
    QString key;
    std::vector<double> sums; // of the sum columns, over the group's data rows
};

// As the report's rows were ordered, by the engine's order of texts: "MART" and "mart" are one group.
bool sameKey(const QString& a, const QString& b) {
    // Identical texts are settled without converting them to UTF-8.
    return a == b || db::compareNoCase(a.toUtf8(), b.toUtf8()) == 0;
}

// Finds the groups first and then opens all their rows at once, which keeps a long list linear.
class SubtotalWriter {
public:
    SubtotalWriter(CellTable& sheet, const Subtotals& options)
        : m_sheet(sheet),
          m_options(options),
          m_hasTotalRow(sheet.rowKind(sheet.rowCount()) == RowKind::GrandTotal),
          m_sumColumns(options.sumColumns.empty() ? summedColumns(sheet) : options.sumColumns) {
        // A column of zero or less means none, here as in copyCells.
        std::erase_if(m_sumColumns, [](int column) { return column <= 0; });
        m_runningSums.resize(m_sumColumns.size());
        m_carriedSums.resize(options.carriedColumns.size());
    }

    void write() {
        if (m_hasTotalRow)
            m_sheet.freezeFormulas(m_sheet.rowCount()); // or they would count the subtotals too
        // In cumulative mode the total row is still kept out of the groups by default, but it is
        // not completed here.
        const bool reservesTotalRow = m_hasTotalRow && !m_options.cumulative;
        // Two rows are the least that get subtotals, or three when the last of them is the total
        // row.
        if (m_sheet.lastFilledRow() < (reservesTotalRow ? 3 : 2))
            return;

        // The end is exclusive. With 10 rows of which the last is the total it is 10, so row 9 is
        // the last one read; without a total row it is 11.
        const int end = m_options.endRow.value_or(m_sheet.rowCount() + (m_hasTotalRow ? 0 : 1));
        std::vector<Group> groups = findGroups(std::min(end, m_sheet.rowCount() + 1));
        // Counted before any group is dropped, because completeTotalRow goes by the groups found.
        // A single group gets no subtotal where the total row would only repeat it.
        const bool isOneGroup = groups.size() == 1;
        if (!(isOneGroup && reservesTotalRow)) {
            std::erase_if(groups, [this](const Group& group) { return !getsSubtotal(group); });
            writeGroups(groups, end);
        }
        if (reservesTotalRow)
            completeTotalRow(isOneGroup);
    }

private:
    QString keyOf(int row) const {
        const QString key = m_sheet.text(row, m_options.keyColumn);
        return m_options.twoColumnKey ? m_sheet.text(row, m_options.keyColumn - 1) + key : key;
    }

    // Whether the row's key cells are copies of those of the row above, as the lines of one customer often are: their
    // texts need no look then.
    bool repeatsKey(int row) const {
        const auto repeats = [&](int column) {
            const CellValue* cell = m_sheet.storedValue(row, column);
            const CellValue* above = m_sheet.storedValue(row - 1, column);
            // A cell without a stored value counts as not repeated, which only means that
            // findGroups compares the texts.
            return cell && above && cell->isCopyOf(*above);
        };
        return repeats(m_options.keyColumn) && (!m_options.twoColumnKey || repeats(m_options.keyColumn - 1));
    }

    void addToSums(Group& group, int row) const {
        // Rows of other kinds can lie within a group but add nothing to its sums.
        if (m_sheet.rowKind(row) != RowKind::Data)
            return;
        for (size_t i = 0; i < m_sumColumns.size(); ++i) {
            const CellValue* cell = m_sheet.storedValue(row, m_sumColumns[i]);
            group.sums[i] += cell ? cell->number() : m_sheet.number(row, m_sumColumns[i]);
        }
    }

    // With their sums, in the same pass: a long list is read from memory only once.
    std::vector<Group> findGroups(int first, int end) const {
        std::vector<Group> groups;
        for (int row = first; row < end; ++row) {
            // The first row of a range is not compared with the one above, which lies outside the
            // range. A key that is no copy does not yet start a group; sameKey decides that.
            if (groups.empty() || !repeatsKey(row)) {
                const QString key = keyOf(row);
                if (groups.empty() || !sameKey(groups.back().key, key))
                    groups.push_back({row, row, key, std::vector<double>(m_sumColumns.size())});
            }
            groups.back().last = row;
            addToSums(groups.back(), row);
        }
        return groups;
    }

    // A long list is read in parts at once where reading it changes nothing. A group that goes on from one part to
    // the next is summed again in one pass, so that its sums are added up in the order of its rows as before.
    std::vector<Group> findGroups(int end) const {
        constexpr size_t rowsAPart = 4096;
        const int first = m_options.firstRow;
        if (m_sheet.hasFormulas())
            return findGroups(first, end);
        std::vector<std::vector<Group>> parts = sys::resultsOfParts<std::vector<Group>>(
            size_t(std::max(end - first, 0)), rowsAPart,
            [this, first](size_t from, size_t to) { return findGroups(first + int(from), first + int(to)); });
        std::vector<Group> groups = std::move(parts.front());
        for (auto part = parts.begin() + 1; part != parts.end(); ++part) {
            std::vector<Group>& next = *part;
            auto from = next.begin();
            // Only the first group of a part can continue the one before. Cut after row 4096, a
            // group of rows 4090 to 4100 arrives as 4090 to 4096 and 4097 to 4100 and is made one
            // here. A group that runs through several parts is joined once for each.
            if (!groups.empty() && from != next.end() && sameKey(from->key, groups.back().key)) {
                Group& joined = groups.back();
                joined.last = from->last;
                std::ranges::fill(joined.sums, 0.0);
                for (int row = joined.first; row <= joined.last; ++row)
                    addToSums(joined, row);
                ++from;
            }
            groups.insert(groups.end(), std::make_move_iterator(from), std::make_move_iterator(next.end()));
        }
        return groups;
    }

    bool getsSubtotal(const Group& group) const {
        // A single row is its own subtotal unless the options ask for one-row groups along with
        // the alternative label. A group that ends in a row other than data, such as an earlier
        // subtotal, gets none either.
        const bool takesOneRow = m_options.alternativeLabelColumn > 0 && m_options.oneRowGroups;
        return (group.last > group.first || takesOneRow) && !group.key.contains(u"[전기이월]") &&
               m_sheet.rowKind(group.last) == RowKind::Data;
    }

    void writeGroups(const std::vector<Group>& groups, int end) {
        // The two flags count as 0 or 1, so a group gets one to three rows.
        const int rowsEach = 1 + m_options.cumulative + m_options.spacer;
        std::vector<int> places;
        // Places are in the numbering before the insertion, one entry for each new row. With two
        // rows each, groups 1 to 3 and 4 to 6 give 4, 4, 7 and 7. The second group then lies in
        // rows 6 to 8 and its subtotal in row 9.
        for (const Group& group : groups)
            places.insert(places.end(), rowsEach, group.last + 1);
        m_sheet.insertRowsBefore(places);

        int shift = 0;
        for (const Group& group : groups) {
            writeGroup({group.first + shift, group.last + shift, group.key, group.sums});
            shift += rowsEach;
            // The shift already counts this group's own new rows, so the break comes before the
            // next group: row 3 + 2 + 1 = 6 in the example above. Nothing is set after the last
            // row of the range.
            if (m_options.pageBreaks && group.last + 1 < end)
                m_sheet.setPageBreakBefore(group.last + shift + 1);
        }
    }

    void writeGroup(const Group& group) {
        const int row = group.last + 1;
        m_sheet.markGroupStart(group.first);
        openRow(row, group, labelOf(group));
        if (m_options.cumulative)
            openRow(row + 1, group, "[누 계]");
        // Follows openRow, which sets the height of the subtotal row that is read here.
        if (m_options.spacer)
            openSpacer(row + 1 + m_options.cumulative, m_sheet.rowHeight(row));

        for (size_t i = 0; i < m_sumColumns.size(); ++i) {
            m_runningSums[i] += group.sums[i];
            m_sheet.setValue(row, m_sumColumns[i], group.sums[i]);
            if (m_options.cumulative)
                m_sheet.setValue(row + 1, m_sumColumns[i], m_runningSums[i]);
        }
        // Copied after the sums are set, so a column in both lists ends with the value of the
        // group's last row.
        copyCells(group.last, row, m_options.copyColumns);
        copyCells(group.last, row, m_options.carriedColumns);
        // Reads the subtotal row that copyCells has just filled. Thus the groups' closing values
        // are added up and not all their rows: 300 and 500 make 800.
        for (size_t i = 0; i < m_carriedSums.size(); ++i)
            m_carriedSums[i] += m_sheet.number(row, m_options.carriedColumns[i]);
    }

    void openRow(int row, const Group& group, const QString& label) {
        const bool isAlternative = m_options.alternativeLabelColumn > 0;
        m_sheet.setRowKind(row, RowKind::Subtotal);
        m_sheet.setRowHeight(row, m_sheet.rowHeight(group.last));
        m_sheet.formatRow(
            row, {.back = isAlternative ? alternativeColor : subtotalColor, .bold = m_options.bold, .locked = true});
        if (m_options.fillKey) {
            const int key = m_options.keyColumn;
            // A key of two columns is no cell's value, so its joined text is written; a single key
            // is copied as a value.
            m_sheet.setValue(row, key, m_options.twoColumnKey ? group.key : m_sheet.value(group.last, key));
            copyCells(group.last, row, {m_options.alternativeLabelColumn});
            copyCells(group.last, row, m_options.keyCopyColumns);
        }
        // Written last, so that the label stays when its column is also one of those filled above.
        m_sheet.setValue(row, m_options.labelColumn, label);
    }

    void openSpacer(int row, double subtotalHeight) {
        m_sheet.setRowKind(row, RowKind::Spacer);
        m_sheet.setRowHeight(row, subtotalHeight * spacerHeightFactor);
        m_sheet.addSpan({row, 1, row, m_sheet.columnCount()});
    }

    void copyCells(int fromRow, int toRow, const std::vector<int>& columns) {
        for (const int column : columns) {
            if (column > 0)
                m_sheet.setValue(toRow, column, m_sheet.value(fromRow, column));
        }
    }

    QString labelOf(const Group& group) const {
        // The key is cut to seven characters, so ABCDEFGHIJ gives [ABCDEFG계]. This label goes
        // before one with an item count.
        if (m_options.alternativeLabelColumn > 0)
            return '[' + group.key.left(alternativeLabelLength) + "계]";
        if (m_options.itemCountColumn > 0)
            return m_options.label + ' ' + itemCountText(group.first, group.last);
        return m_options.label;
    }

    QString itemCountText(int firstRow, int lastRow) const {
        QSet<QString> items;
        for (int row = firstRow; row <= lastRow; ++row) {
            if (m_sheet.rowKind(row) == RowKind::Data)
                items.insert(m_sheet.text(row, m_options.itemCountColumn));
        }
        // A blank is no item: the texts A, B, A and a blank count as 2.
        items.remove({});
        return "품목 가짓수 : " + QString::number(items.size());
    }

    void completeTotalRow(bool isOneGroup) {
        // Asked for only now, because the inserted rows have moved the total row down.
        const int row = m_sheet.rowCount();
        for (size_t i = 0; i < m_carriedSums.size(); ++i) {
            const int column = m_options.carriedColumns[i];
            // With one group nothing was inserted and the carried sums are still zero, so the
            // value comes from the row above.
            if (column > 0)
                m_sheet.setValue(row, column, isOneGroup ? m_sheet.value(row - 1, column) : m_carriedSums[i]);
        }
        // The range takes in the inserted rows too, but itemCountText looks at data rows only.
        if (m_options.itemCountColumn > 0)
            m_sheet.setValue(row, m_options.labelColumn, QString("[총] " + itemCountText(1, row - 1)));
    }

    CellTable& m_sheet;
    const Subtotals& m_options;
    bool m_hasTotalRow;
    std::vector<int> m_sumColumns;
    // Over the groups written so far, for the cumulative rows; in step with m_sumColumns.
    std::vector<double> m_runningSums;
    // The closing values of the groups written so far, in step with the options' carriedColumns.
    std::vector<double> m_carriedSums;
};

} // namespace

void InsertSubTotal(CellTable& sheet, const Subtotals& subtotals) {
    // Lives until write() has returned or thrown, so that all its changes fall within one batch.
    const CellTable::Batch batch(sheet);
    SubtotalWriter(sheet, subtotals).write();
}
