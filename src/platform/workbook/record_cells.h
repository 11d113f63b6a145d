// The cells that FreeXL leaves empty or reads wrongly, read from the records themselves: the last results of
// formulas, true, false and error values, and the cells of the shared texts. A formula's number that its cell shows as
// a date or time is given as FreeXL gives such a value cell.
#pragma once

#include "platform/workbook/workbook_cell.h"

#include <QByteArray>
#include <QStringList>

namespace workbook {

struct PlacedCell {
    int sheet = 0;
    int row = 0;
    int column = 0;
    Cell cell;
};

// Walks the records of a workbook stream, whose text cells point into `sharedTexts`. Gives nothing when they stop
// in the middle of a sheet.
std::optional<std::vector<PlacedCell>> readRecordCells(const QByteArray& records, const QStringList& sharedTexts);

} // namespace workbook
