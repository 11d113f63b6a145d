// The special-price list, which pairs every customer with every product, and the recipients of text messages.
#include "bench/bench.h"
#include "bench/till_wait.h"
#include "masterdata/sms/recipients.h"
#include "masterdata/special_prices/special_price_list.h"
#include "platform/db/db.h"

namespace {

using bench::medianMs;
using bench::require;

// Without any filter, from loading the window to its first picture.
void listAllPairs(int) {
    auto& list = ui::window<frmProd_Special>();
    list.Refresh_Sheet();
    require(list.spList->rowCount() == PricePairs::defaultPageSize, "a full page");
    list.open();
    list.grab();
    ui::closeAllWindows();
}

double turnPages() {
    auto& list = ui::window<frmProd_Special>();
    list.Refresh_Sheet();
    list.open();
    auto* page = list.findChild<QSpinBox*>("spnPage");
    const double time = medianMs(5, [&](int run) {
        page->setValue(page->maximum() - 1 - 1000 * run);
        list.grab();
    });
    ui::closeAllWindows();
    return time;
}

// The transaction is rolled back, so that the shop stays as it is; its commit is not measured.
void priceWholePage(int) {
    QList<SpecialPrice> prices;
    PricePairs({.office = 1}).visitPage(2, [&](const db::Row& customer, const db::Row& product, const PriceTerms*) {
        prices.append({{1, customer["code"].text(), product["code"].text()}, {.price = 100}});
    });
    const db::Transaction rolledBack;
    saveSpecialPrices(prices);
    require(db::value("SELECT count(*) FROM special_price WHERE price = 100").integer() >= prices.size(),
            "every price");
}

void findLapsedCustomers(int) {
    const QDate lastDay = QDate::fromString(db::value("SELECT MAX(dealdate) FROM sale").text(), Qt::ISODate);
    require(!findRecipients({.filter = RecipientFilter::NoTradeSince, .since = lastDay}).isEmpty(), "some customers");
}

const bench::Figures figures{
    {"special_price_list", 1000, "ms", [] { return medianMs(3, listAllPairs); }},
    {"till_wait_special_price_list", 100, "ms", [] { return bench::tillWaitMs([] { listAllPairs(0); }); }},
    {"special_price_page", 500, "ms", turnPages},
    {"special_price_batch", 5000, "ms", [] { return medianMs(1, priceWholePage); }},
    {"sms_lapsed_customers", 2000, "ms", [] { return medianMs(3, findLapsedCustomers); }},
    {"till_wait_sms_selection", 100, "ms", [] { return bench::tillWaitMs([] { findLapsedCustomers(0); }); }},
};

} // namespace
