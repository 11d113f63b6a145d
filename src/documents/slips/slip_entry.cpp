/*
 * Turns one edited cell into a priced line and stores it. A line that has a code is changed inside
 * updateSlipLine, by a callback that applies the edit; a line without one is inserted, after its
 * slip if that does not exist yet. Both ways price through applySlipEdit.
 */
#include "documents/slips/slip_entry.h"

#include "core/lookups.h"
#include "documents/write_failure.h"

namespace {

void applySlipEdit(DocumentLine& line, const LineEdit& edit, TradeKind kind, const QString& customer) {
    applyEdit(line, edit, kind);
    // Runs after applyEdit, so that a customer's special price replaces the one set there; without
    // a special price that one stays.
    if (edit.field == LineEdit::Name && kind == TradeKind::Sale)
        line.price = GetSpecialPrice(customer, line.product).value_or(line.price);
    if (edit.field == LineEdit::Quantity)
        line.boxes = 0;

    // A typed supply or VAT is kept and just the total follows: 10000 and 900 give 10900.
    // Splitting again here would overwrite the typed amount.
    if (edit.changesAmounts())
        line.setAmounts(SplitVAT(customer, line.product, line.quantity, line.price));
    else if (edit.field == LineEdit::Supply || edit.field == LineEdit::Vat)
        line.total = line.supply + line.vat;
}

} // namespace

DocumentLine storeSlipEdit(TradeKind kind, QString& slipCode, const SlipHeader& header, const LineEdit& edit) {
    const auto apply = [&](DocumentLine& line) { applySlipEdit(line, edit, kind, header.customer); };
    if (!edit.typed.code.isEmpty()) {
        const auto applyToShown = [&](DocumentLine& line) {
            // The row now holds another product than the grid showed, so the edit was meant for
            // something else and must not be applied.
            if (line.product != edit.shownProduct)
                throw GoneMeanwhile(slipLineNotStoredText);
            apply(line);
        };
        const std::optional<DocumentLine> line = updateSlipLine(kind, slipCode, edit.typed.code, applyToShown);
        if (!line)
            throw GoneMeanwhile(slipLineNotStoredText);
        return *line;
    }

    // Covers slip and line together, so that a failed line does not leave a slip without lines
    // behind.
    db::Transaction transaction;
    const QString code =
        slipCode.isEmpty() ? failingWith(headerNotStoredText, [&] { return insertSlip(kind, header); }) : slipCode;
    DocumentLine line = edit.typed;
    apply(line);
    line.code = insertSlipLine(kind, code, line);
    transaction.commit();
    // Handed out after the commit, so that a throw leaves the caller's code empty.
    slipCode = code;
    return line;
}
