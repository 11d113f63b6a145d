/*
 * Sums chosen fields of the records, or takes their least, into one flat array that holds m_width
 * figures for each group in turn. Starting values are set first, then parts of the groups are
 * worked out at once, and last the figures that no value reached are cleared.
 */
#include "reports/frame/group_sums.h"

#include "platform/system/parts.h"

#include <algorithm>
#include <limits>

std::optional<double> figureOf(const db::Recordset& records, int record, int field) {
    if (const std::optional<double> number = records.number(record, field))
        return number;
    const db::Value value = records.value(record, field);
    return value.isNull() ? std::nullopt : std::optional(value.number());
}

GroupSums::GroupSums(const db::Recordset& records, const Groups& groups, const std::vector<GroupFigure>& figures)
    : m_width(figures.size()), m_figures(size_t(groups.count()) * m_width), m_reached(m_figures.size()) {
    for (size_t figure = 0; figure < figures.size(); ++figure) {
        const size_t field = size_t(figures[figure].field);
        // Indexed by field, with -1 for one that has no figure: figures of fields 5 and 2 give -1,
        // -1, 1, -1, -1, 0.
        m_places.resize(std::max(m_places.size(), field + 1), -1);
        m_places[field] = int(figure);
        // Starts at the largest double, so that the first value replaces it; from 0, a least of
        // positive values would stay 0.
        if (figures[figure].of == GroupFigure::Least) {
            for (size_t group = 0; group < size_t(groups.count()); ++group)
                m_figures[group * m_width + figure] = std::numeric_limits<double>::max();
        }
    }
    // Each part sums the records of its own groups, so that a group's are still added in their order.
    sys::inParts(size_t(groups.count()), sys::smallPart, [&](size_t first, size_t end) {
        // Every part reads all the records but writes only its own groups' figures, so parts need
        // no lock.
        for (int record = 0; record < records.size(); ++record) {
            const size_t group = size_t(groups.ofRecord[size_t(record)]);
            if (group < first || group >= end)
                continue;
            double* sums = &m_figures[group * m_width];
            char* reached = &m_reached[group * m_width];
            for (size_t figure = 0; figure < m_width; ++figure) {
                const int field = figures[figure].field;
                const std::optional<double> value = figureOf(records, record, field);
                if (!value)
                    continue;
                sums[figure] =
                    figures[figure].of == GroupFigure::Sum ? sums[figure] + *value : std::min(sums[figure], *value);
                reached[figure] = true;
            }
        }
    });
    for (size_t place = 0; place < m_figures.size(); ++place) {
        if (!m_reached[place])
            m_figures[place] = 0; // a least of nothing is no figure
    }
}
