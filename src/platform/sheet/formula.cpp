/*
 * Turns a formula's text into a list of steps and evaluates it for a given cell. The parser emits
 * each operator after its operands, so evaluation is one pass over the steps with a stack and
 * needs no tree. Cell values come from the caller's sum function, for single references as well as
 * for ranges. Renumbering edits the references within the steps, so a formula follows its rows and
 * columns without being parsed again.
 */
#include "platform/sheet/formula.h"

#include "platform/system/error.h"

#include <QVarLengthArray>

// Descends from sums through products to single factors, which gives * and / their precedence over
// + and -. "2+3*4" becomes 2, 3, 4, multiply, add.
class Formula::Parser {
public:
    // With spaces and case gone, "sum( r1c2 )" reads like "SUM(R1C2)".
    explicit Parser(const QString& text) : m_text(text.toUpper().remove(' ')) {}

    std::vector<Step> parse() {
        expression();
        // Rejects leftovers, such as the last bracket of "(1+2))".
        require(m_position == m_text.size());
        return m_steps;
    }

private:
    void expression() {
        term();
        while (true) {
            const bool adds = accept(u"+");
            if (!adds && !accept(u"-"))
                return;
            term();
            // Emitted as soon as the right operand is read, so equal ranks group from the left:
            // "9-3-2" gives 4.
            m_steps.push_back({adds ? Step::Add : Step::Subtract});
        }
    }

    void term() {
        factor();
        while (true) {
            const bool multiplies = accept(u"*");
            if (!multiplies && !accept(u"/"))
                return;
            factor();
            m_steps.push_back({multiplies ? Step::Multiply : Step::Divide});
        }
    }

    void factor() {
        if (accept(u"-")) {
            // A leading minus becomes a subtraction from zero, so evaluate needs no step for
            // negation.
            m_steps.push_back({Step::Constant});
            factor();
            m_steps.push_back({Step::Subtract});
        } else if (accept(u"(")) {
            expression();
            require(accept(u")"));
        } else if (accept(u"SUM(")) {
            const Reference first = reference();
            const Reference last = accept(u":") ? reference() : first;
            require(accept(u")"));
            m_steps.push_back({Step::Sum, 0, first, last});
        } else if (const std::optional<double> constant = number()) {
            m_steps.push_back({Step::Constant, *constant});
        } else {
            const Reference cell = reference();
            // A single cell is a sum over a range of one.
            m_steps.push_back({Step::Sum, 0, cell, cell});
        }
    }

    // Either number may be missing: "RC3" means column 3 in the row of the cell being evaluated.
    Reference reference() {
        Reference result;
        require(accept(u"R"));
        result.row = number();
        require(accept(u"C"));
        result.column = number();
        return result;
    }

    std::optional<double> number() {
        const qsizetype start = m_position;
        while (m_position < m_text.size() && (m_text[m_position].isDigit() || m_text[m_position] == '.'))
            ++m_position;
        if (m_position == start)
            return std::nullopt;
        return m_text.sliced(start, m_position - start).toDouble();
    }

    bool accept(QStringView token) {
        if (!QStringView(m_text).sliced(m_position).startsWith(token))
            return false;
        m_position += token.size();
        return true;
    }

    void require(bool holds) const {
        if (!holds)
            throw Error(Error::InvalidArgument, "Invalid formula: " + m_text);
    }

    QString m_text;
    qsizetype m_position = 0;
    std::vector<Step> m_steps;
};

Formula::Formula(const QString& text) : m_steps(Parser(text).parse()) {}

std::optional<double> Formula::evaluate(CellAddress at, const SumOfRange& sum) const {
    QVarLengthArray<double, 8> stack;
    const auto pop = [&stack] {
        const double top = stack.back();
        stack.pop_back();
        return top;
    };
    for (const Step& step : m_steps) {
        switch (step.kind) {
        case Step::Constant:
            stack.push_back(step.constant);
            break;
        case Step::Sum:
            // A missing row or column is filled in from the cell at hand, so one column formula
            // serves every row.
            stack.push_back(sum({step.first.row.value_or(at.row), step.first.column.value_or(at.column),
                                 step.last.row.value_or(at.row), step.last.column.value_or(at.column)}));
            break;
        case Step::Add:
            stack.push_back(pop() + pop());
            break;
        case Step::Subtract: {
            // The right operand was pushed last and comes off first; the left one is changed in
            // place. Addition and multiplication don't depend on that order.
            const double subtrahend = pop();
            stack.back() -= subtrahend;
            break;
        }
        case Step::Multiply:
            stack.push_back(pop() * pop());
            break;
        case Step::Divide: {
            const double divisor = pop();
            // A zero divisor anywhere leaves the whole formula without a result.
            if (divisor == 0)
                return std::nullopt;
            stack.back() /= divisor;
            break;
        }
        }
    }
    return stack.back();
}

// The two ends take separate functions so that a removal can draw them towards each other. Missing
// numbers stay missing, as they follow the cell anyway.
void Formula::renumberRows(const Renumber& first, const Renumber& last) {
    for (Step& step : m_steps) {
        if (step.first.row)
            step.first.row = first(*step.first.row);
        if (step.last.row)
            step.last.row = last(*step.last.row);
    }
}

void Formula::renumberColumns(const Renumber& first, const Renumber& last) {
    for (Step& step : m_steps) {
        if (step.first.column)
            step.first.column = first(*step.first.column);
        if (step.last.column)
            step.last.column = last(*step.last.column);
    }
}
