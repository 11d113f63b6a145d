// The sale screen, worked through its entry line and its payment window. Times include the painting, but for
// the comparison with the bare SQL.
#include "bench/bench.h"
#include "core/connection.h"
#include "core/options.h"
#include "core/schema/patch.h"
#include "core/trades.h"
#include "platform/system/paths.h"
#include "pos/payment/payment_window.h"
#include "pos/sale/sale_screen.h"
#include "shop/generator.h"
#include "shop/names.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>

#include <algorithm>
#include <malloc.h>

namespace {

using bench::require;

// 25 sales of 20 scans make 500 scans, numbered 0 to 499 across the sales.
constexpr int scansPerSale = 20;
constexpr int sales = 25;
constexpr int scans = sales * scansPerSale;

// The best sellers and the far end of the catalogue alike.
int scannedProduct(int scan) {
    // Even scans walk up from product 1, so scan 498 gives 250; odd ones step down from the end by
    // 97 each, so scan 499 gives the plan's last product less 48,403. The plan must hold more than
    // 48,653 products for the two halves not to meet. Raising the number of scans raises that
    // minimum.
    return scan % 2 == 0 ? 1 + scan / 2 : shop::largePlan.products - scan * 97;
}

// sendEvent calls the field's handler directly and returns when it is done, so a time taken around
// it holds the whole reaction to the key, whether or not the field has the focus.
void pressEnter(QWidget* field) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
}

void scan(fPMain1024& screen, int number) {
    auto* entry = screen.findChild<HCText*>("txtInput");
    entry->setText(shop::barcodeOf(scannedProduct(number)));
    pressEnter(entry);
}

// Updates that the work has only requested are painted by the event loop, hence the events are
// processed before the clock stops.
double paintedMs(const std::function<void()>& work) {
    return bench::elapsedMs([&] {
        work();
        QApplication::processEvents();
    });
}

// Sorts its own copy and rounds the position down: of 500 times the 99th percentile is index 494,
// of 25 the median is index 12. The list must not be empty.
double percentile(int percent, QList<double> times) {
    std::ranges::sort(times);
    return times[(times.size() - 1) * percent / 100];
}

struct Times {
    QList<double> scans;
    QList<double> payments;
};

// Each sale is opened through a Cart with the customer and one product, and InitControl then makes
// the screen take it up. The scans and the cash payment are timed one by one; preparing the sale,
// opening the payment window and the checks stay outside the times.
Times ringUp(const QString& customer) {
    SaveOption("영수증매수", "0");
    fPMain1024& screen = g_frmPosMain();
    Times times;
    for (int sale = 0; sale < sales; ++sale) {
        Cart opened;
        opened.setCustomer(customer);
        opened.add("000001");
        screen.InitControl();
        // Paints the fresh screen now, so that the first scan is not charged for it.
        QApplication::processEvents();
        for (int i = 0; i < scansPerSale; ++i)
            times.scans << paintedMs([&] { scan(screen, sale * scansPerSale + i); });
        // The extra one is the product added through the Cart: 20 scans and 1 make 21, which also
        // shows that the screen took up that sale.
        require(screen.cart().sale().sumOf(&SaleLine::quantity) == scansPerSale + 1, "every scan in the cart");

        auto& account = ui::window<fPAccount>();
        // The payment window is told which sale it settles before it opens.
        account.SetFormMode(screen.cart().sale().code);
        account.open();
        QApplication::processEvents();
        times.payments << paintedMs([&] { pressEnter(account.findChild<HCText*>("htCash")); });
        require(screen.cart().isEmpty(), "a completed sale");
        ui::destroyClosedWindows();
    }
    return times;
}

// A shop with nothing but the products that are scanned.
Times ringUpInEmptyShop() {
    // The path is copied because opening the other shop changes the current one. The guard is
    // declared before the transaction and so runs after it is gone, also when a check throws.
    const QString largeShop = g_sDBFile;
    const auto back = qScopeGuard([&] { shop::openAsAdministrator(largeShop, g_sDBPassword); });
    const QString file = sys::programPath("DBS/empty.mdb");
    createEmptyShop(file, g_sDBPassword);
    shop::openAsAdministrator(file, g_sDBPassword);

    db::Transaction transaction;
    // The same numbers as the scans use, so every barcode is found. Scan 0 gives product 1, stored
    // as 000001, which ringUp also needs to open its sales.
    for (int i = 0; i < scans; ++i) {
        const int number = scannedProduct(i);
        db::insert("product", {{"code", QString::number(number).rightJustified(6, '0')},
                               {"gcode", defaultClassCode},
                               {"bcode1", shop::barcodeOf(number)},
                               {"pname", QString("시험용 상품 %1").arg(number)},
                               {"sprice", 1'500},
                               {"taxmode", 1}});
    }
    // Committed before the sales start, as they write to the same shop.
    transaction.commit();
    return ringUp(walkInCustomerCode);
}

// The least that a scan can ask of the engine: find the product, store the line, move the stock and add to the header.
void bareScan(const QString& saleCode, int number) {
    // Taking the first row relies on the barcode being in the catalogue.
    const db::Row product = db::query(
        {"SELECT code, pname, sprice FROM product WHERE bcode1 = ?", shop::barcodeOf(scannedProduct(number))})[0];
    db::Transaction transaction;
    // Adding the scan number keeps the line codes distinct: 1000 to 1499 over the whole run.
    db::insert("sale_detail", {{"gcode", saleCode},
                               {"code", QString::number(1000 + number)},
                               {"pcode", product["code"]},
                               {"pname", product["pname"]},
                               {"qty", 1},
                               {"total", product["sprice"]}});
    db::exec({"UPDATE product SET nstock = nstock - 1 WHERE code = ?", product["code"]});
    db::exec({"UPDATE sale SET total = total + ? WHERE code = ?", product["sprice"], saleCode});
    transaction.commit();
}

// In turns, so that both meet the same load on the disk.
double scanToBareSql() {
    // Each turn pairs 20 scans on the screen with 20 bare ones on a sale of their own. InitControl
    // comes before that other sale is opened; in the reverse order, as in ringUp, the screen would
    // take it up, and the check for exactly 20 would fail.
    fPMain1024& screen = g_frmPosMain();
    QList<double> whole, bare;
    for (int first = 0; first < scans; first += scansPerSale) {
        screen.InitControl();
        Cart other;
        other.add("000001");
        for (int number = first; number < first + scansPerSale; ++number) {
            // Clears the painting left by the previous scan outside both times, since bare SQL
            // paints nothing.
            QApplication::processEvents();
            whole << bench::elapsedMs([&] { scan(screen, number); });
            bare << bench::elapsedMs([&] { bareScan(other.sale().code, number); });
        }
        require(screen.cart().sale().sumOf(&SaleLine::quantity) == scansPerSale, "every scan in the cart");
        // Both sales go, so that the next InitControl does not find one still open.
        deleteTrade(TradeKind::Sale, screen.cart().sale().code);
        deleteTrade(TradeKind::Sale, other.sale().code);
    }
    return percentile(50, whole) / percentile(50, bare);
}

const bench::Figures figures{
    {"sale_scan_p99", 16, "ms", [] { return percentile(99, ringUp(walkInCustomerCode).scans); }},
    {"sale_scan_to_bare_sql", 3, "x", scanToBareSql},
    {"sale_scan_large_to_empty", 1.5, "x",
     [] {
         const double large = percentile(50, ringUp(walkInCustomerCode).scans);
         // The windows of the large shop are closed before the database is switched under them.
         ui::closeAllWindows();
         return large / percentile(50, ringUpInEmptyShop().scans);
     }},
    {"sale_pay_walk_in", 50, "ms", [] { return percentile(50, ringUp(walkInCustomerCode).payments); }},
    {"sale_pay_member", 50, "ms", [] { return percentile(50, ringUp("000001").payments); }},
    {"sale_screen_memory", 200, "MB",
     [] {
         malloc_trim(0); // what earlier figures have freed
         ringUp("000001");
         return bench::residentMegabytes();
     }},
};

} // namespace
