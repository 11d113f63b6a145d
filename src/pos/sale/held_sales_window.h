// Offers the held sales of this POS. The code of the picked one goes to the lookup mailbox.
#pragma once

#include "pos/lookup/pick_window.h"
#include "pos/sale/cart.h"

class HeldSalesWindow : public PosPickWindow {
public:
    HeldSalesWindow();

    void list(const QList<HeldSale>& sales);
};
