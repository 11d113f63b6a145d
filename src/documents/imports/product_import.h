// Products, their classes and their opening stock from the rows of a sheet.
#pragma once

#include "documents/imports/import_pass.h"

namespace productImport {

enum Field {
    Name,
    Spec,
    Barcode,
    Class,
    BuyPrice,
    SalePrice,
    OpeningStock,
    Memo,
    Unit,
    Taxed,
    ProperStock,
    Points,
    Code,
    StockManaged,
    PiecesPerBox,
};

// In the order of Field.
QList<ImportField> fields();
// What the window asks for and each row must hold: the product window's own checks.
const RowFields& rowFields();

// What becomes of a row whose code a product has already. Overwriting changes only the mapped fields whose cells are
// not empty.
enum class SameCode { Skip = 0, Overwrite = 1 };

// Logs what is too long, and writes nothing.
void check(ImportPass& pass);
// False when it stopped early.
bool ImportExl_Product(ImportPass& pass, SameCode sameCode);

} // namespace productImport
