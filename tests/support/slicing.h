// Reads in short statements (platform/db/slices.h) with slices of a chosen width.
//
//     EXPECT_EQ(readWith(eachStep(), [] { return stockOfAllProducts(); }), readWith(oneSlice(), …));
#pragma once

#include "platform/db/slices.h"
#include "platform/system/seam.h"

// Each slice one step of its key wide, or one slice for the whole.
inline db::Slicing eachStep() {
    return {.fixedSteps = 1};
}
inline db::Slicing oneSlice() {
    return {.fixedSteps = 1'000'000};
}

template <typename Read>
auto readWith(db::Slicing slicing, const Read& read) {
    const sys::Override<db::Slicing> width(slicing);
    return read();
}
