// One finished cell of a line, and what it means for the rest of the line.
#pragma once

#include "documents/lines/document_line.h"

struct LineEdit {
    // Also the columns of the grid.
    enum Field { Tick = 1, Name, Spec, Boxes, Quantity, Unit, Price, Supply, Vat, Total };

    Field field = Name;
    DocumentLine typed; // the row after the edit; with Name, the product that was chosen
    // The product of the stored line that the row showed; empty for the entry row. A line found under the row's code
    // with another product is another PC's, come after the row's line went.
    QString shownProduct;

    bool changesAmounts() const { return field == Name || field == Boxes || field == Quantity || field == Price; }
};

// Takes the edited field over. A product brings its unit, its price on that side and the quantity 1, and boxes give
// the quantity. The amounts are left to the caller's tax rule. Throws when the product cannot be read, and a
// WriteFailure that names the deletion when it is no longer stored.
void applyEdit(DocumentLine& line, const LineEdit& edit, TradeKind kind);
