/*
 * Turns an Excel file into rectangular sheets of cells. Records are unpacked from their container
 * where there is one, checked, and handed to FreeXL through a temporary file, and the values it
 * reports fill the sheets first. Cells read directly from the records are then laid over them, and
 * the rows are evened out last. A sheet that cannot be read gives up the whole book, while a
 * single cell is just left blank.
 */
#include "platform/workbook/workbook_reader.h"

#include "platform/system/files.h"
#include "platform/text/number.h"
#include "platform/workbook/biff_records.h"
#include "platform/workbook/compound_file.h"
#include "platform/workbook/record_cells.h"
#include "platform/workbook/record_check.h"
#include "platform/workbook/shared_strings.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <freexl.h>

#include <algorithm>
#include <cmath>

namespace workbook {
namespace {

// Excel 2 to 4 wrote their records straight into the file.
bool startsWithRecords(const QByteArray& file) {
    // The first two bytes, low one first, are the id 0x0009, 0x0209 or 0x0409. The fourth is the
    // high byte of the record's size, so the opening record must have a body shorter than 256
    // bytes.
    return file.size() > recordHeaderSize && file[0] == 0x09 && (file[1] == 0 || file[1] == 2 || file[1] == 4) &&
           file[3] == 0;
}

// Long barcodes are often stored as numbers, and must not come back with an exponent.
QString plainDigits(double number) {
    constexpr double longestCode = 1e20;
    // 8801234567890.0 gives "8801234567890". Adding 0.0 turns a negative zero into a plain one, so
    // no "-0" appears.
    if (number == std::trunc(number) && std::abs(number) < longestCode)
        return QString::number(number + 0.0, 'f', 0);
    return text::numberText(number);
}

Cell toCell(const FreeXL_CellValue& value) {
    switch (value.type) {
    case FREEXL_CELL_NULL:
        return {};
    case FREEXL_CELL_INT:
        return {.number = value.value.int_value};
    case FREEXL_CELL_DOUBLE:
        return {.number = value.value.double_value};
    case FREEXL_CELL_SST_TEXT:
        return {}; // placed from the records, as FreeXL is given only blanks for them
    default:
        // FreeXL gives dates and times as text too.
        return {.text = QString::fromUtf8(value.value.text_value)};
    }
}

void place(Worksheet& sheet, std::size_t row, std::size_t column, Cell cell) {
    // The order matters: a number that is not finite becomes text before digits are made, and an
    // empty cell leaves before the sheet grows. Placing at row 4, column 2 of an empty sheet makes
    // five rows, the last with three cells. A later value replaces an earlier one at its place.
    if (cell.number && !std::isfinite(*cell.number))
        cell = {.text = "#NUM!"}; // as Excel shows it
    if (cell.number)
        cell.text = plainDigits(*cell.number);
    if (cell.text.isEmpty() || column >= maxSheetColumns)
        return;
    sheet.rows.resize(std::max(sheet.rows.size(), row + 1));
    Row& cells = sheet.rows[row];
    cells.resize(std::max(cells.size(), column + 1));
    cells[column] = std::move(cell);
}

// Must run after the last call of place, which leaves rows of unequal length.
void squareOff(Worksheet& sheet) {
    std::size_t width = 0;
    for (const Row& row : sheet.rows)
        width = std::max(width, row.size());
    for (Row& row : sheet.rows)
        row.resize(width);
}

std::optional<Worksheet> readSheet(const void* book, unsigned short index) {
    const char* name = nullptr;
    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    // FreeXL's dimensions and cell values are those of the active sheet, so it is selected first.
    if (freexl_get_worksheet_name(book, index, &name) != FREEXL_OK ||
        freexl_select_active_worksheet(book, index) != FREEXL_OK ||
        freexl_worksheet_dimensions(book, &rowCount, &columnCount) != FREEXL_OK)
        return std::nullopt;

    Worksheet sheet{.name = QString::fromUtf8(name)};
    for (unsigned int row = 0; row < std::min<unsigned int>(rowCount, maxSheetRows); ++row) {
        for (unsigned short column = 0; column < columnCount; ++column) {
            FreeXL_CellValue value{};
            if (freexl_get_cell_value(book, row, column, &value) == FREEXL_OK)
                place(sheet, row, column, toCell(value));
        }
    }
    return sheet;
}

std::optional<std::vector<Worksheet>> readSheets(const QByteArray& content) {
    QTemporaryFile file; // FreeXL reads nothing else
    // Without the flush, FreeXL could open a file whose last bytes are still buffered.
    if (!file.open() || file.write(content) != content.size() || !file.flush())
        return std::nullopt;

    const void* book = nullptr;
    const int status = freexl_open(QFile::encodeName(file.fileName()).constData(), &book);
    // Declared after the file, so the book is closed before the temporary file is removed.
    const auto close = qScopeGuard([book] { freexl_close(book); });

    unsigned int protection = 0;
    unsigned int sheetCount = 0;
    if (status != FREEXL_OK || freexl_get_info(book, FREEXL_BIFF_PASSWORD, &protection) != FREEXL_OK ||
        protection == FREEXL_BIFF_OBFUSCATED ||
        freexl_get_info(book, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK || sheetCount == 0)
        return std::nullopt;

    std::vector<Worksheet> sheets;
    for (unsigned int index = 0; index < sheetCount; ++index) {
        std::optional<Worksheet> sheet = readSheet(book, index);
        if (!sheet)
            return std::nullopt;
        sheets.push_back(std::move(*sheet));
    }
    return sheets;
}

} // namespace

FileKind probe(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileKind::CannotOpen;
    const QByteArray start = file.read(16);
    return isCompoundFile(start) || startsWithRecords(start) ? FileKind::Workbook : FileKind::NotAWorkbook;
}

std::optional<std::vector<Worksheet>> read(const QString& path) {
    const QByteArray file = sys::readFile(path).value_or(QByteArray());
    const bool bare = startsWithRecords(file);
    const std::optional<QByteArray> records = bare ? file : unpackRecords(file);
    if (!records || !recordsFitSheets(*records))
        return std::nullopt;

    // FreeXL does not survive a damaged container, so it gets the checked records in a new one.
    const SharedStrings shared = bare ? SharedStrings() : takeSharedStrings(*records);
    // For a bare file the list is empty but present, as an absent one means failure below.
    const auto ownCells = bare ? std::vector<PlacedCell>() : readRecordCells(shared.records, shared.texts);
    auto sheets = ownCells ? readSheets(bare ? file : packRecords(shared.records)) : std::nullopt;
    if (!sheets)
        return std::nullopt;

    for (const PlacedCell& own : *ownCells) {
        // An index beyond the sheets that FreeXL found is skipped.
        if (static_cast<std::size_t>(own.sheet) < sheets->size())
            place((*sheets)[own.sheet], own.row, own.column, own.cell);
    }
    std::ranges::for_each(*sheets, squareOff);
    return sheets;
}

} // namespace workbook
