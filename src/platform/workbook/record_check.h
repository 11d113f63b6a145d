// What must hold of a workbook's records before FreeXL is trusted with them.
#pragma once

#include <QByteArray>

namespace workbook {

// Whether every stated size and cell lies within a sheet, and every text within its record. FreeXL takes the file's
// word for these, and then reads and writes beyond its own memory.
bool recordsFitSheets(const QByteArray& records);

} // namespace workbook
