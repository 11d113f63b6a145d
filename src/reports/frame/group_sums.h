// The figures of each group of records, as the engine's sum() and min() make them of a field.
#pragma once

#include "reports/frame/group_key.h"

#include <optional>
#include <vector>

// A figure of a record as the engine's sum() reads it: its number, or else the value read as a number; none for a
// Null. The number is taken without making a value, for a field nearly always holds one.
std::optional<double> figureOf(const db::Recordset& records, int record, int field);

// A figure of one field of a group's records: their sum, or the least of them.
struct GroupFigure {
    int field;
    enum { Sum, Least } of = Sum;
};

// Each group's figures, found by their fields. A group's records are added in their order, so that a sum of doubles
// comes out the same however the groups are parted. Each value counts as figureOf() reads it; a Null as nothing.
class GroupSums {
public:
    GroupSums(const db::Recordset& records, const Groups& groups, const std::vector<GroupFigure>& figures);

    // 0 for a figure that no value reached.
    double of(int group, int field) const { return m_figures[at(group, field)]; }
    // Whether a value reached it: the engine's sum of nothing but Nulls is Null.
    bool reached(int group, int field) const { return m_reached[at(group, field)]; }

private:
    size_t at(int group, int field) const {
        Q_ASSERT_X(size_t(field) < m_places.size() && m_places[size_t(field)] >= 0, "GroupSums", "a field not summed");
        return size_t(group) * m_width + size_t(m_places[size_t(field)]);
    }

    size_t m_width = 0;        // figures a group
    std::vector<int> m_places; // of each field among a group's figures
    std::vector<double> m_figures;
    std::vector<char> m_reached; // not vector<bool>: parts write their own groups' at once
};
