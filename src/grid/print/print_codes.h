// The "/" codes in which page headers and footers are written:
//   /n new line    /l /c /r left, centre, right    /p page number    /pc page count    // a slash
//   /fn"name" /fz"size"    /fb /fi /fu /fk + 0 or 1: bold, italic, underline, strike-out
//   /fs + digit: store the font in that slot    /f + digit: use that slot
#pragma once

#include "platform/print/print_page.h"

#include <array>
#include <vector>

struct CodeRun {
    enum class Kind { Text, PageNumber, PageCount };

    Kind kind = Kind::Text;
    QString text;
    PrintFont font;

    QString printed(const QString& pageNumber, const QString& pageCount) const;
};

struct CodeLine {
    // Left, centre and right.
    std::array<std::vector<CodeRun>, 3> parts{};
    // Of its tallest run; of the font in force when it has none.
    double height = 0;
};

struct CodeText {
    enum class Fault { None, FontName, FontSize };

    std::vector<CodeLine> lines;
    // A quoted value that does not end; `lines` holds what came before it.
    Fault fault = Fault::None;

    double height() const;
    // Lays the lines out downward from the origin.
    PrintPage render(double width, int pageNumber, int pageCount) const;
};

CodeText parsePrintCodes(const QString& codes);

// Makes any text print as it stands.
QString escapePrintCodes(QString text);

// The codes that set every attribute of `font`.
QString fontCodes(const PrintFont& font);
