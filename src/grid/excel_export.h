// Writes what a grid shows into an Excel file.
#pragma once

#include "platform/sheet/cell_table.h"

#include <optional>

// The defaults are what the Excel button of a list does.
struct ExcelExport {
    struct Period {
        QString from;
        QString to;
    };

    QString sheetName = "Sheet1";
    bool ask = true;
    bool openAfterwards = true;
    bool withCaptions = true;
    bool allowEmpty = false;
    QString baseName;             // "Exp" with the date and time, unless given
    QString folder;               // ExpExcel in the program folder, unless given
    std::optional<Period> period; // a first row that names it
};

// The path of the workbook; empty when none was written. Hidden rows and columns are left out.
QString ExportToExcelFile(const CellTable& sheet, const ExcelExport& options = {});
