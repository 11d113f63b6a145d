// What the customer list and the customer picker share: the two name columns, and adding and editing from the grid.
#pragma once

#include "grid/frames/list_window.h"
#include "masterdata/customers/customer_store.h"

class CustomerGridWindow : public ListWindow {
public:
    // Appends or rewrites the one row; a partner of the other kind has none.
    void SyncUpdateCust(const Customer& customer, EditMode mode);

protected:
    // The grid starts with these; only one of the names shows at a time.
    enum { Code = 1, TradeName, ShortName };

    using ListWindow::ListWindow;

    virtual TradeKind shownKind() const = 0;
    virtual std::vector<CellValue> cellsOf(const Customer& customer) const = 0;

    QCheckBox* makeNameSwitch(const QString& caption);

    // The dialog, set up to report to this window, but not yet shown.
    EditFrame& dialogFor(EditMode mode, const QString& code = {});
    void edit();

private:
    void showTradeNames(bool shown);
};
