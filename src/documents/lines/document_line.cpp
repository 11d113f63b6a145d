/*
 * Ties a DocumentLine to its table columns through one map, so that writing and reading a line use
 * the same names.
 */
#include "documents/lines/document_line.h"

#include "platform/db/record_map.h"

namespace {

const db::RecordMap<DocumentLine> columns{
    {"code", &DocumentLine::code},    {"pcode", &DocumentLine::product}, {"pname", &DocumentLine::name},
    {"pnorm", &DocumentLine::spec},   {"pdany", &DocumentLine::unit},    {"price", &DocumentLine::price},
    {"boxqty", &DocumentLine::boxes}, {"qty", &DocumentLine::quantity},  {"tprice", &DocumentLine::supply},
    {"tax", &DocumentLine::vat},      {"total", &DocumentLine::total},
};

} // namespace

void DocumentLine::setAmounts(const VatSplit& amounts) {
    supply = amounts.supply;
    vat = amounts.vat;
    total = amounts.total();
}

db::Fields lineFields(const DocumentLine& line) {
    return columns.fields(line);
}

DocumentLine lineOf(const db::Row& row) {
    DocumentLine line = columns.read(row);
    // Read apart from the map because it belongs to the product; in the map, lineFields would try
    // to write it to the line's table.
    line.piecesPerBox = row["pices"].number();
    return line;
}
