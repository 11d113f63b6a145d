// Copies of the cells that the rows of a part share, such as a product's name for each of its lines.
#pragma once

#include "platform/sheet/cell_value.h"

#include <vector>

// For each value that a row of the part has, a copy of each of its `width` cells, those of a value together and each
// counted once for all those rows: counting each copy by itself is a locked instruction, which waits for every store
// before it.
class PartCopies {
public:
    PartCopies() = default;
    // `places` gives the value of each row of the part, among `valueCount`; cellOf(value, n) is that value's nth cell.
    template <class Places, class CellOf>
    PartCopies(const Places& places, size_t valueCount, size_t width, const CellOf& cellOf)
        : m_width(width), m_copies(valueCount * width) {
        std::vector<qsizetype> uses(valueCount);
        for (const int place : places)
            ++uses[size_t(place)];
        for (size_t value = 0; value < valueCount; ++value) {
            for (size_t cell = 0; uses[value] > 0 && cell < width; ++cell)
                m_copies[value * width + cell] = CellCopies(cellOf(value, cell), uses[value]);
        }
    }

    // The copies of a value's cells, one after another.
    CellCopies* of(int value) { return m_copies.data() + size_t(value) * m_width; }

private:
    size_t m_width = 0;
    std::vector<CellCopies> m_copies; // for each value
};
