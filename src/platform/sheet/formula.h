// Cell formulas in R1C1 notation: numbers, cells, SUM(range), + - * / and brackets.
// "R2C5" is row 2 of column 5; a number left out, as in "RC5", means the formula's own row or column.
#pragma once

#include "platform/sheet/cell_range.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Formula {
public:
    // Gives the sum of the numbers in a block; a single cell is a block too.
    using SumOfRange = std::function<double(const CellRange&)>;
    using Renumber = std::function<int(int)>;

    // Throws when the text is not a formula.
    explicit Formula(const QString& text);

    // Nothing after a division by zero.
    std::optional<double> evaluate(CellAddress at, const SumOfRange& sum) const;

    // Keep the references on their cells when rows or columns move. The first and the last line of a block
    // are renumbered apart, so that a block shrinks when one of them is removed.
    void renumberRows(const Renumber& first, const Renumber& last);
    void renumberColumns(const Renumber& first, const Renumber& last);

private:
    class Parser;

    struct Reference {
        std::optional<int> row;
        std::optional<int> column;
    };

    struct Step {
        enum Kind { Constant, Sum, Add, Subtract, Multiply, Divide } kind;
        double constant = 0;
        Reference first;
        Reference last;
    };

    std::vector<Step> m_steps; // in postfix order
};
