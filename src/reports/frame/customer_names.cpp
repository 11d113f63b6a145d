#include "reports/frame/customer_names.h"

#include "reports/frame/report_filter.h"

namespace {

const db::Sql customerFields = "SELECT code, cname, tname FROM customer";

} // namespace

RecordsByCode customersOf(const QList<QByteArray>& codes) {
    return recordsOfCodes(codes, "code", [](const db::Sql& range) { return customerFields + " WHERE " + range; });
}

RecordsByCode everyCustomer() {
    return RecordsByCode(customerFields);
}

void lookUpCustomers(GroupKey& key) {
    key.lookUp(customersOf(key.codeBytes()));
}

CellValue shownTradeName(const CellValue& tradeName) {
    return tradeName.isEmpty() ? CellValue(namelessCustomer) : tradeName;
}
