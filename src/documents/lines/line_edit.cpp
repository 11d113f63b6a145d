/*
 * Carries one finished cell over into a line, together with what follows directly from it. A
 * chosen product resets quantity, price and pieces per box, and the pieces per box then turn boxes
 * into a quantity.
 */
#include "documents/lines/line_edit.h"

#include "common/phrases.h"
#include "documents/write_failure.h"
#include "masterdata/products/product_store.h"

namespace {

void takeProduct(DocumentLine& line, const DocumentLine& chosen, TradeKind kind) {
    line.product = chosen.product;
    line.name = chosen.name;
    line.spec = chosen.spec;
    line.quantity = 1;
    line.price = 0;
    line.piecesPerBox = 0;
    // The blank product has no record to load, so the line keeps its former unit, with price 0 and
    // no pieces per box.
    if (line.product == blankProductCode)
        return;
    const std::optional<Product> product = loadProduct(line.product);
    if (!product) // chosen from a list read before another PC deleted it
        throw WriteFailure(phrase::deletedMeanwhile);
    // The line already has the new name and quantity when the throw above happens, so it is half
    // changed.
    line.unit = product->unit;
    line.price = kind == TradeKind::Sale ? product->salePrice : product->buyPrice;
    line.piecesPerBox = product->piecesPerBox;
}

} // namespace

void applyEdit(DocumentLine& line, const LineEdit& edit, TradeKind kind) {
    const DocumentLine& typed = edit.typed;
    switch (edit.field) {
    case LineEdit::Tick:
        line.returned = typed.returned;
        break;
    case LineEdit::Name:
        takeProduct(line, typed, kind);
        break;
    case LineEdit::Spec:
        line.spec = typed.spec;
        break;
    case LineEdit::Boxes:
        line.boxes = typed.boxes;
        // 3 boxes of 12 pieces give 36. With no pieces per box the quantity becomes 0.
        line.quantity = typed.boxes * line.piecesPerBox;
        break;
    case LineEdit::Quantity:
        line.quantity = typed.quantity;
        // The boxes stay as they were; the quantity is not divided back into them.
        break;
    case LineEdit::Unit:
        line.unit = typed.unit;
        break;
    case LineEdit::Price:
        line.price = typed.price;
        break;
    case LineEdit::Supply:
        line.supply = typed.supply;
        break;
    case LineEdit::Vat:
        line.vat = typed.vat;
        break;
    case LineEdit::Total:
        line.total = typed.total;
        break;
    }
}
