#include "backoffice/maintenance/clearing.h"

#include "platform/db/db.h"

namespace {

constexpr const char* productStatements[] = {"DELETE FROM product WHERE code <> '000000'",
                                             "DELETE FROM gproduct WHERE code <> '0001'"};
constexpr const char* documentTables[] = {"orders_detail", "orders",    "sale_detail", "sale",       "buy_detail",
                                          "buy",           "havemoney", "jego",        "inout_price"};
static_assert(std::size(productStatements) + std::size(documentTables) == clearingSteps);

} // namespace

void clearData(Clearing what, const std::function<void()>& stepDone) {
    db::Transaction transaction;
    for (const char* statement : productStatements) {
        if (what == Clearing::DocumentsAndProducts)
            db::exec(statement);
        stepDone();
    }
    for (const char* table : documentTables) {
        db::exec("DELETE FROM " + db::Sql(table));
        stepDone();
    }
    transaction.commit();
}
