// Reads the values of an Excel workbook (.xls, up to Excel 2003).
#pragma once

#include "platform/workbook/workbook_cell.h"

#include <QList>

namespace workbook {

enum class FileKind { Workbook, NotAWorkbook, CannotOpen };

// A quick look at the start of the file; a workbook may still turn out to be damaged.
FileKind probe(const QString& path);

struct Worksheet {
    QString name;
    // From the sheet's first row to the last one that holds a value, all of the same length.
    // Formulas give their last result; dates are "YYYY-MM-DD", with " HH:MM:SS" where the cell shows its time.
    std::vector<Row> rows;
};

// Every sheet, in workbook order; nothing when the file is unreadable, damaged or locked with a password.
std::optional<std::vector<Worksheet>> read(const QString& path);

} // namespace workbook
