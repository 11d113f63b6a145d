/*
 * Finds customer records for the codes in reports. The free functions fetch just the codes asked
 * for, while CustomerNames answers from the records it holds and gives one shared name when a code
 * has none.
 */
#include "reports/frame/customer_names.h"

#include "reports/frame/report_filter.h"

namespace {

const db::Sql customerFields = "SELECT code, cname, tname FROM customer";

} // namespace

RecordsByCode customersOf(const QList<QByteArray>& codes) {
    return recordsOfCodes(codes, "code", [](const db::Sql& range) { return customerFields + " WHERE " + range; });
}

void lookUpCustomers(GroupKey& key) {
    key.lookUp(customersOf(key.codeBytes()));
}

CustomerNames::CustomerNames()
    : m_customers(customerFields), m_name(m_customers.fieldOf("cname")), m_nameless(namelessCustomer) {}

CellValue CustomerNames::of(const CellValue& code) const {
    return code.isNull() ? m_nameless : of(code.text().toUtf8());
}

CellValue CustomerNames::of(const db::Row& record, int field) const {
    const QByteArrayView code = record.bytes(field);
    // The bytes are empty for a null and for an empty text alike. Only the null is nameless at
    // once; an empty code is still looked up.
    return code.isEmpty() && record[field].isNull() ? m_nameless : of(code);
}

CellValue CustomerNames::of(QByteArrayView code) const {
    const int place = m_customers.placeOf(code);
    return place < 0 ? m_nameless : CellValue(m_customers.records().value(place, m_name));
}

CellValue shownTradeName(const CellValue& tradeName) {
    return tradeName.isEmpty() ? CellValue(namelessCustomer) : tradeName;
}
