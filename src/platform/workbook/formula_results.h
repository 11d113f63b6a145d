// The last calculated values of formula cells, which FreeXL leaves empty.
#pragma once

#include "platform/workbook/workbook_cell.h"

#include <QByteArray>

namespace workbook {

struct FormulaResult {
    int sheet = 0;
    int row = 0;
    int column = 0;
    Cell cell;
};

// Walks the records of a workbook stream. Gives nothing when they stop in the middle of a sheet.
std::optional<std::vector<FormulaResult>> readFormulaResults(const QByteArray& records);

} // namespace workbook
