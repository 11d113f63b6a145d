// A page header or footer as the designer shows it: nine lines with a left, a centre and a right part.
#pragma once

#include "grid/print/print_codes.h"

#include <array>

struct HeaderDesign {
    static constexpr int lineCount = 9;
    static constexpr int partCount = 3;
    // What stands for these in a part's text.
    static inline const QString pageNumber = "<Page Number>";
    static inline const QString pageCount = "<Page Count>";

    struct Part {
        QString text;
        PrintFont font;

        bool operator==(const Part&) const = default;
    };

    // Each part takes the font in force where its text starts.
    static HeaderDesign of(const CodeText& parsed);
    QString codes() const;

    bool operator==(const HeaderDesign&) const = default;

    std::array<std::array<Part, partCount>, lineCount> lines;

private:
    QString GetCellData(int part, int line) const;
};
