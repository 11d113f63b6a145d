// One cell of an Excel workbook, as it is written and read.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace workbook {

struct Cell {
    // Written as it stands, never as a formula. A number that was read also has its plain digits here.
    QString text;
    // When set, the cell is a number and `text` is not written.
    std::optional<double> number;
    // How Excel shows a written number, such as "#,##0.00"; empty for its general format.
    QString numberFormat;
};

using Row = std::vector<Cell>;

// How Excel shows the error value of a cell, such as "#DIV/0!"; a cell that was read holds it as its text.
QString errorText(quint8 code);
// Whether the text is one of those. Typed into a cell, they make an error value too.
bool isErrorText(QStringView text);

} // namespace workbook
