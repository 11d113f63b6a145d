// The customer list.
#include "bench/bench.h"
#include "bench/till_wait.h"
#include "core/codes.h"
#include "masterdata/customers/customer_list.h"

namespace {

// Opening, painting, both checks and closing all count towards the time.
void openCustomerList(int) {
    auto& list = ui::window<FrmCust_admin>();
    list.open();
    list.grab();
    const int balanceColumn = 9;
    // One of the counted customers is not expected in the list, hence the 1 taken off.
    bench::require(list.spList->rowCount() == GetCount("customer", "chk = 1") - 1, "all the customers");
    // A sum of zero would mean that the rows came without balances.
    bench::require(list.spList->sumOfDataRows(balanceColumn) != 0, "their balances");
    list.close();
}

const bench::Figures figures{
    {"customer_list", 2000, "ms", [] { return bench::medianMs(3, openCustomerList); }},
    {"till_wait_customer_list_with_balances", 100, "ms", [] { return bench::tillWaitMs([] { openCustomerList(0); }); }},
};

} // namespace
