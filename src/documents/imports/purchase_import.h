// Purchase slips from the rows of a sheet, one for each row, and the overwriting of product names from such a sheet.
#pragma once

#include "documents/imports/import_pass.h"

#include <QDate>

namespace purchaseImport {

enum Field {
    Day,
    Barcode,
    Name,
    Spec,
    Quantity,
    Unit,
    Price,
    VatFlag,
    Supply,
    Vat,
    Discount,
    Memo,
    Class, // read by nothing
    Code,
};

// In the order of Field.
QList<ImportField> fields();

// How a row's product is found.
enum class Recognition { ByCode = 0, ByBarcode = 1, ByNameAndSpec = 2 };

struct Options {
    QDate month; // any day of it, for a day cell that is not a whole date
    QString supplier;
    Recognition recognition = Recognition::ByBarcode;
    bool supplierInBarcodeField = false; // the barcode's field holds each row's supplier by name, and no barcode
};

// What the window asks for and each row must hold: of a slip, by the way its products are recognised, and of a rename
// that finds its products by `key`, their code or barcode.
RowFields slipFields(const Options& options);
RowFields renameFields(Field key);

// Logs what is too long and the first row that is wrong, and writes nothing.
void check(ImportPass& pass, const Options& options);

// No product is created: a row whose product is not found is stored under the blank product. False when it stopped
// early.
bool ImportExl_Trade(ImportPass& pass, const Options& options);

// Renames the products found by code or barcode, in every slip too; an empty spec keeps the stored one. False when it
// stopped early.
bool ImportExl_PNameOnly(ImportPass& pass);

} // namespace purchaseImport
