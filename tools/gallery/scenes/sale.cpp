/*
 * Shows the sale screen, payment, held sales and lookups of the touch till. Scenes that need a
 * sale in progress go through withOpenSale, which makes a cart, runs the scene's callback and
 * clears up once its window closes. The others set a mode or search text and open the window.
 */
#include "gallery/scene.h"

#include "platform/ui/prompts.h"
#include "pos/lookup/quick_customer.h"
#include "pos/lookup/quick_product.h"
#include "pos/lookup/search_windows.h"
#include "pos/payment/payment_window.h"
#include "pos/sale/held_sales_window.h"
#include "pos/sale/sale_screen.h"

namespace {

const QString member = "000003";

// The sale is cancelled once the window has gone, so that other scenes do not find it.
void withOpenSale(const std::function<void(Cart&)>& show) {
    // Seven additions of six products, as 000001 comes twice. The callback must leave a window
    // loaded, because last() needs a non-empty list. The cart is refreshed before cancelling, as
    // the window may have changed the sale.
    Cart cart;
    cart.setCustomer(member);
    for (const char* product : {"000001", "000014", "000027", "000001", "000052", "000083", "000110"})
        cart.add(product);
    cart.setQuantity(2, 12);
    show(cart);
    ui::prompts().waitFor(*ui::loadedWindows().last());
    cart.refresh();
    cart.cancel();
}

template <class Search>
void showSearch(const QString& text) {
    ui::window<Search>().Refresh_Sheet(text);
    gallery::open<Search>();
}

const gallery::Scene saleScreen("fPMain1024", [] { withOpenSale([](Cart&) { g_frmPosMain(); }); });

// Needs no cart: the finished payment is passed in, and its figures must agree, 50,000 - 37,400 =
// 12,600.
const gallery::Scene paid("fPMain1024.paid", [] {
    g_frmPosMain().InitControl(Payment{.total = 37'400, .cashReceived = 50'000, .change = 12'600});
});

// The payment window finds the sale by its code, so it must be called while the cart is still
// open.
const gallery::Scene payment("fPAccount", [] {
    withOpenSale([](Cart& cart) {
        auto& account = ui::window<fPAccount>();
        account.SetFormMode(cart.sale().code);
        account.findChild<HCText*>("htDiscount")->setValue(500);
        account.findChild<HCText*>("htCash")->setValue(100'000);
        account.open();
    });
});

// The sale is held before heldSales() is read, or it would be missing from the list. Its code is
// copied beforehand for resume, which gives withOpenSale an open sale to cancel.
const gallery::Scene held("HeldSalesWindow", [] {
    withOpenSale([](Cart& cart) {
        const QString code = cart.sale().code;
        cart.hold();
        ui::window<HeldSalesWindow>().list(heldSales());
        gallery::open<HeldSalesWindow>();
        cart.resume(code);
    });
});

const gallery::Scene customerSearch("fPCust_Search", [] { showSearch<fPCust_Search>("010"); });
const gallery::Scene productSearch("fPProd_Search", [] { showSearch<fPProd_Search>("880"); });

const gallery::Scene quickCustomer("fPCust_Save", [] {
    ui::window<fPCust_Save>().SetFormMode(EditMode::Edit, member);
    gallery::open<fPCust_Save>();
});

const gallery::Scene quickProduct("fPProd_Save", [] {
    ui::window<fPProd_Save>().SetFormMode(EditMode::Edit, nullptr, "000014");
    gallery::open<fPProd_Save>();
});

} // namespace
