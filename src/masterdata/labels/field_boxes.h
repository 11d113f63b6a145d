// The eight places for text around a label's bars, and how they map to the four fields and the layout that are stored.
#pragma once

#include "masterdata/labels/sheet_settings.h"

#include <array>

// Four rows of a left and a right place: two rows above the bars, then two below. An unused place is empty.
struct FieldBoxes {
    static constexpr int rowCount = 4;
    static constexpr int count = 2 * rowCount;

    std::array<QString, count> names;

    static FieldBoxes of(const LabelFields& fields);
    LabelFields fields() const;

    bool isInUse(int row) const;
    // A label has at most two lines of text, and they are neighbours.
    bool canUse(int row) const;
};
