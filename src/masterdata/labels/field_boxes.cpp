/*
 * Converts between the stored form, four field names and a layout, and eight boxes in four rows of
 * two. The layout decides the first box, and the names are copied as one unbroken run from there,
 * so both directions must use the same firstBoxOf. On the way back the layout is worked out anew
 * from the rows that hold text.
 */
#include "masterdata/labels/field_boxes.h"

#include <algorithm>
#include <cstdlib>

namespace {

enum { FarAbove, Above, Below, FarBelow };

int firstBoxOf(LabelLayout layout) {
    switch (layout) {
    case LabelLayout::BarsOnly:
        return FieldBoxes::count - 1;
    case LabelLayout::OneLineAbove:
    case LabelLayout::AboveAndBelow:
        return 2 * Above;
    case LabelLayout::OneLineBelow:
    case LabelLayout::TwoLinesBelow:
        return 2 * Below;
    default:
        return 2 * FarAbove;
    }
}

// The outermost row decides: text in the top row gives the two-line layout even when the row
// beneath it is empty.
LabelLayout layoutOf(const FieldBoxes& boxes) {
    if (boxes.isInUse(FarAbove))
        return LabelLayout::TwoLinesAbove;
    if (boxes.isInUse(Above))
        return boxes.isInUse(Below) ? LabelLayout::AboveAndBelow : LabelLayout::OneLineAbove;
    if (boxes.isInUse(FarBelow))
        return LabelLayout::TwoLinesBelow;
    return boxes.isInUse(Below) ? LabelLayout::OneLineBelow : LabelLayout::BarsOnly;
}

// How many of the four fields have a place from that box on.
int placesFrom(int firstBox) {
    return std::min(4, FieldBoxes::count - firstBox);
}

} // namespace

FieldBoxes FieldBoxes::of(const LabelFields& fields) {
    FieldBoxes boxes;
    const int first = firstBoxOf(fields.layout);
    std::copy_n(fields.names.begin(), placesFrom(first), boxes.names.begin() + first);
    return boxes;
}

LabelFields FieldBoxes::fields() const {
    LabelFields fields{.layout = layoutOf(*this)};
    const int first = firstBoxOf(fields.layout);
    std::copy_n(names.begin() + first, placesFrom(first), fields.names.begin());
    return fields;
}

bool FieldBoxes::isInUse(int row) const {
    return !names[2 * row].isEmpty() || !names[2 * row + 1].isEmpty();
}

bool FieldBoxes::canUse(int row) const {
    for (int other = 0; other < rowCount; ++other) {
        // Rows two or more apart exclude each other: text in row 0 bars rows 2 and 3, but leaves
        // row 1 open.
        if (std::abs(other - row) > 1 && isInUse(other))
            return false;
    }
    return true;
}
