/*
 * Maps a Customer to its row in `customer` and keeps its opening figures per office in
 * `cust_base`. Insert and update write both inside one transaction, so that a partner and its
 * figures change together. Changing and deleting first check the office that owns the row,
 * whatever the calling window has checked already. The windows get their list as a query to run,
 * not as Customer objects.
 */
#include "masterdata/customers/customer_store.h"

#include "core/balances.h"
#include "core/codes.h"
#include "core/options.h"
#include "core/query_builders.h"
#include "core/session.h"
#include "platform/db/record_map.h"
#include "platform/system/clock.h"
#include "platform/text/date.h"

namespace {

// Serves reading and writing alike. The office and the opening figures are left out because
// loadCustomer takes the figures from `cust_base` and rowOf adds all three itself.
const db::RecordMap<Customer> columns{
    {"code", &Customer::code},           {"chk", &Customer::kind},
    {"tname", &Customer::tradeName},     {"cname", &Customer::shortName},
    {"sno", &Customer::businessNumber},  {"sname", &Customer::representative},
    {"dname", &Customer::contactPerson}, {"card", &Customer::memberCard},
    {"upta", &Customer::businessType},   {"jongmok", &Customer::businessItem},
    {"zipcode", &Customer::postalCode},  {"address", &Customer::address},
    {"telno1", &Customer::phone},        {"telno2", &Customer::secondPhone},
    {"faxno", &Customer::fax},           {"hno", &Customer::mobile},
    {"bigo", &Customer::memo},           {"dealdate", &Customer::registeredOn},
    {"taxmode", &Customer::vatMode},     {"hidden", &Customer::tradeStopped},
};

// The row keeps a copy of the opening figures for the clean-up tool; those that count are in cust_base.
db::Fields rowOf(const Customer& customer) {
    // Every save stamps the user's office on the row, which is why updateCustomer must rule out
    // another office's partner first.
    return columns.fields(customer) + db::Fields{{"ocode", g_nOfficeCode},
                                                 {"basicprice", customer.openingBalance},
                                                 {"mpoint", customer.openingPoints}};
}

} // namespace

Customer newCustomer(TradeKind kind) {
    return {.kind = kind, .registeredOn = text::dateText(sys::today()), .vatMode = g_nVatMode};
}

QString StripCorpMarks(QString tradeName) {
    // Removes each mark wherever it stands but no blanks: "가나(주)" gives "가나", while "(주) 가나" keeps
    // its leading blank.
    return tradeName.remove("(주)").remove("(유)").remove("㈜");
}

QString nextCustomerCode(const QString& prefix) {
    return GetNextCode("customer", "code", customerCodeLength, prefix);
}

std::optional<Customer> loadCustomer(const QString& code) {
    // The left join still finds a partner that has no opening figures in this office. The office
    // is bound first because its placeholder comes first in the text.
    const std::optional<db::Row> row =
        db::row({"SELECT c.*, b.balance, b.point FROM customer AS c"
                 " LEFT JOIN cust_base AS b ON b.c_customer = c.code AND b.c_office = ? WHERE c.code = ?",
                 g_nOfficeCode, code});
    if (!row)
        return std::nullopt;
    Customer customer = columns.read(*row);
    customer.openingBalance = (*row)["balance"].number();
    customer.openingPoints = (*row)["point"].number();
    return customer;
}

bool belongsToAnotherOffice(const QString& code) {
    return ExistsWhere("customer", "code", code, {"ocode <> ?", g_nOfficeCode});
}

QString insertCustomer(Customer customer) {
    db::Transaction transaction;
    // The parameter is a copy, so the generated code can be put into it and then serves the row,
    // the opening figures and the result.
    if (customer.code.isEmpty())
        customer.code = nextCustomerCode();
    db::insert("customer", rowOf(customer));
    SaveCustBase(customer.code, customer.openingBalance, customer.openingPoints);
    transaction.commit();
    return customer.code;
}

PartnerSave updateCustomer(const Customer& customer) {
    db::Transaction transaction;
    // This return and the next leave before the commit, and neither has changed a row by then.
    if (belongsToAnotherOffice(customer.code))
        return PartnerSave::NotOurs;
    if (db::update("customer", rowOf(customer), {"code = ?", customer.code}) == 0)
        return PartnerSave::Missing;
    // Only after the update has found its row, so that a missing partner gets no opening figures.
    SaveCustBase(customer.code, customer.openingBalance, customer.openingPoints);
    transaction.commit();
    return PartnerSave::Saved;
}

bool deleteCustomer(const QString& code) {
    return deleteUnlessInUse(customerUsages, "ccode", code, [&] {
        // The tests come before the DELETE in one && chain, so a refused partner never reaches it.
        // No deleted row also counts as false.
        return code != walkInCustomerCode && !belongsToAnotherOffice(code) &&
               db::exec({"DELETE FROM customer WHERE code = ?", code}) > 0;
    });
}

db::Sql customerListQuery(TradeKind kind, const db::Sql& condition, const db::Sql& order) {
    // The column names in both windows' setColumns come from this select list, so a new grid
    // column needs its place here. `order` is appended as SQL text, such as "c.tname".
    return "SELECT code, tname, cname, sname, dname, telno1, hno, sno, nowprice, address, bigo FROM customer AS c" +
           db::where(
               {{"c.code <> ? AND c.chk = ?", walkInCustomerCode, kind}, commonOrOwnOffice("c.ocode"), condition}) +
           " ORDER BY " + order;
}
