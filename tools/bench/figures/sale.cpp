// The sale screen, worked through its entry line and its payment window. Every time includes the painting.
#include "bench/bench.h"
#include "core/connection.h"
#include "core/options.h"
#include "core/schema/patch.h"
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

constexpr int scansPerSale = 20;
constexpr int sales = 25;
constexpr int scans = sales * scansPerSale;

// The best sellers and the far end of the catalogue alike.
int scannedProduct(int scan) {
    return scan % 2 == 0 ? 1 + scan / 2 : shop::largePlan.products - scan * 97;
}

void pressEnter(QWidget* field) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QApplication::processEvents();
}

void scan(fPMain1024& screen, int number) {
    auto* entry = screen.findChild<HCText*>("txtInput");
    entry->setText(shop::barcodeOf(scannedProduct(number)));
    pressEnter(entry);
}

double percentile(int percent, QList<double> times) {
    std::ranges::sort(times);
    return times[(times.size() - 1) * percent / 100];
}

struct Times {
    QList<double> scans;
    QList<double> payments;
};

Times ringUp(const QString& customer) {
    SaveOption("영수증매수", "0");
    fPMain1024& screen = g_frmPosMain();
    Times times;
    for (int sale = 0; sale < sales; ++sale) {
        Cart opened;
        opened.setCustomer(customer);
        opened.add("000001");
        screen.InitControl();
        QApplication::processEvents();
        for (int i = 0; i < scansPerSale; ++i)
            times.scans << bench::elapsedMs([&] { scan(screen, sale * scansPerSale + i); });
        require(screen.cart().sale().sumOf(&SaleLine::quantity) == scansPerSale + 1, "every scan in the cart");

        auto& account = ui::window<fPAccount>();
        account.SetFormMode(screen.cart().sale().code);
        account.open();
        QApplication::processEvents();
        times.payments << bench::elapsedMs([&] { pressEnter(account.findChild<HCText*>("htCash")); });
        require(screen.cart().isEmpty(), "a completed sale");
        ui::destroyClosedWindows();
    }
    return times;
}

// A shop with nothing but the products that are scanned.
Times ringUpInEmptyShop() {
    const QString largeShop = g_sDBFile;
    const auto back = qScopeGuard([&] { shop::openAsAdministrator(largeShop, g_sDBPassword); });
    const QString file = sys::programPath("DBS/empty.mdb");
    createEmptyShop(file, g_sDBPassword);
    shop::openAsAdministrator(file, g_sDBPassword);

    db::Transaction transaction;
    for (int i = 0; i < scans; ++i) {
        const int number = scannedProduct(i);
        db::insert("product", {{"code", QString::number(number).rightJustified(6, '0')},
                               {"gcode", defaultClassCode},
                               {"bcode1", shop::barcodeOf(number)},
                               {"pname", QString("시험용 상품 %1").arg(number)},
                               {"sprice", 1'500},
                               {"taxmode", 1}});
    }
    transaction.commit();
    return ringUp(walkInCustomerCode);
}

const bench::Figures figures{
    {"sale_scan_p99", 16, "ms", [] { return percentile(99, ringUp(walkInCustomerCode).scans); }},
    {"sale_scan_large_to_empty", 1.5, "x",
     [] {
         const double large = percentile(50, ringUp(walkInCustomerCode).scans);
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
