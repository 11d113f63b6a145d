// The text message recipients and the special-price pairs, read in short statements, give what one statement gives,
// in its order; they and the product lists see a record committed between two statements only where it is still to
// be read.
#include "core/balances.h"
#include "core/session.h"
#include "masterdata/products/product_store.h"
#include "masterdata/sms/recipients.h"
#include "masterdata/special_prices/special_price_store.h"
#include "platform/db/db.h"
#include "support/shop_test.h"
#include "support/slicing.h"

#include <functional>
#include <utility>

namespace {

class SlicedPartnerListsTest : public ShopTest {
protected:
    static QDate dayOf(int day) { return sys::today().addDays(day - 2); }
};

QStringList pairsOf(const PairFilter& filter) {
    QStringList pairs;
    const PricePairs pages(filter, 5);
    for (int page = 1; page <= pages.pageCount(); ++page) {
        pages.visitPage(page, [&](const db::Row& customer, const db::Row& product, const PriceTerms* terms) {
            pairs << customer["code"].text() + "|" + product["code"].text() + "|" +
                         (terms ? QString::number(terms->price) : QString());
        });
    }
    return pairs;
}

QStringList textsOf(const QList<Recipient>& recipients) {
    QStringList texts;
    for (const Recipient& recipient : recipients)
        texts << QStringList{recipient.name, recipient.phone, recipient.mobile, recipient.remark.text()}.join('|');
    return texts;
}

TEST_F(SlicedPartnerListsTest, RecipientsComeAsFromOneStatement) {
    // Names that differ in case only or not at all, so that the codes decide; sales over three days.
    const QString cola = addProduct("콜라", 1100);
    QStringList members;
    for (const char* name : {"b", "김민준", "A", "a", "김민준", "Z", "이서연"})
        members << addCustomer(name, {{"telno1", QString("02-%1").arg(members.size())}, {"bigo", name}});
    addSupplier("a");
    for (int day = 0; day < 3; ++day) {
        for (int member = day; member < members.size(); member += 3)
            addSale({{cola, 1}}, {{"dealdate", dayOf(day)}, {"ccode", members[member]}, {"cash_price", 0}});
    }
    addSale({{cola, 1}}, {{"dealdate", dayOf(2)}, {"ccode", members[1]}, {"now_state", SaleState::Returned}});
    // Date texts at the edges of the periods below, as an import may store them: a first day, a last day followed by
    // a space, a day that February has not, and the last day of all.
    const char* const edges[]{"2025-12-01", "2025-12-31 ", "2026-02-30", "9999-12-31"};
    for (int edge = 0; edge < 4; ++edge)
        addSale({{cola, 1}}, {{"dealdate", edges[edge]}, {"ccode", members[edge]}});

    const RecipientSearch searches[]{
        {},
        {.filter = RecipientFilter::Balance, .balanceAbove = 0},
        {.filter = RecipientFilter::TradedWithin, .period = {dayOf(1), dayOf(1)}},
        {.filter = RecipientFilter::TradedWithin, .period = {dayOf(0), dayOf(2)}},
        {.filter = RecipientFilter::TradedWithin, .period = {QDate(2025, 12, 1), QDate(2025, 12, 31)}},
        {.filter = RecipientFilter::TradedWithin, .period = {QDate(2025, 12, 31), QDate(2026, 2, 28)}},
        {.filter = RecipientFilter::TradedWithin, .period = {QDate(2025, 11, 30), QDate(2026, 3, 1)}},
        {.filter = RecipientFilter::TradedWithin, .period = {QDate(9999, 12, 30), QDate(9999, 12, 31)}},
        {.filter = RecipientFilter::NoTradeSince, .since = dayOf(1)},
        {.filter = RecipientFilter::NoTradeSince, .since = dayOf(3)},
        {.kind = TradeKind::Purchase, .filter = RecipientFilter::NoTradeSince, .since = dayOf(0)},
    };
    for (const RecipientSearch& search : searches) {
        const QStringList whole = textsOf(readWith(oneSlice(), [&] { return findRecipients(search); }));
        EXPECT_EQ(textsOf(readWith(eachStep(), [&] { return findRecipients(search); })), whole);
        EXPECT_FALSE(whole.isEmpty());

        const db::Sql kind{"chk = ?", search.kind};
        const db::Sql documents = headerTable(search.kind);
        if (search.filter == RecipientFilter::TradedWithin) {
            EXPECT_EQ(whole,
                      rowsOf("SELECT cname, telno1, hno, bigo FROM customer WHERE " + kind +
                             " AND code IN (SELECT ccode FROM " + documents +
                             db::Sql(" WHERE dealdate BETWEEN ? AND ?)", search.period.first, search.period.last) +
                             " ORDER BY cname"));
        } else if (search.filter == RecipientFilter::NoTradeSince) {
            EXPECT_EQ(whole, rowsOf("SELECT cname, telno1, hno, (SELECT MAX(dealdate) FROM " + documents +
                                    " WHERE ccode = c.code) FROM customer AS c WHERE " + kind +
                                    " AND code NOT IN (SELECT ccode FROM " + documents +
                                    db::Sql(" WHERE dealdate >= ?)", search.since) + " ORDER BY cname"));
        }
    }
}

TEST_F(SlicedPartnerListsTest, SpecialPricePairsComeByCustomerClassAndProduct) {
    // Products whose codes interleave their classes, and a class of another office.
    const QString drinks = addProductClass("음료");
    const QString snacks = addProductClass("과자");
    const QString elsewhere = addProductClass("지점", {{"ocode", addOffice("지점")}});
    for (const QString& classCode : {snacks, drinks, elsewhere, drinks, snacks, snacks})
        addProduct("상품", 1000, {{"gcode", classCode}});
    QStringList customers{walkInCustomerCode};
    for (const char* name : {"b", "A", "a"})
        customers << addCustomer(name);
    saveSpecialPrices(
        {{{1, customers[2], rowsOf({"SELECT code FROM product WHERE gcode = ?", drinks})[0]}, {.price = 700}}});

    for (const PairFilter& filter : {PairFilter{.office = 1}, PairFilter{.office = 1, .classCode = snacks},
                                     PairFilter{.office = 1, .customer = customers[2]}}) {
        const QStringList whole = readWith(oneSlice(), [&] { return pairsOf(filter); });
        EXPECT_EQ(readWith(eachStep(), [&] { return pairsOf(filter); }), whole);
        EXPECT_EQ(whole,
                  rowsOf(db::Sql("SELECT c.code, p.code, ifnull(s.price, '') FROM customer AS c, product AS p"
                                 " JOIN gproduct AS pg ON pg.code = p.gcode LEFT JOIN special_price AS s"
                                 " ON s.c_office = 1 AND s.c_customer = c.code AND s.c_product = p.code"
                                 " WHERE pg.ocode = 1 AND p.code <> ?",
                                 blankProductCode) +
                         (filter.classCode.isEmpty() ? db::Sql() : db::Sql(" AND pg.code = ?", filter.classCode)) +
                         (filter.customer.isEmpty() ? db::Sql() : db::Sql(" AND c.code = ?", filter.customer)) +
                         " ORDER BY c.code, pg.code, p.code"));
    }
}

TEST_F(SlicedPartnerListsTest, ARecordCommittedBetweenSlicesIsListedOnlyWhereItIsStillToBeRead) {
    const QString drinks = addProductClass("음료");
    const QString cola = addProduct("콜라", 1100, {{"gcode", drinks}});
    for (const char* name : {"사이다", "우유", "식빵"})
        addProduct(name, 1000, {{"gcode", drinks}});
    for (const char* name : {"김민준", "이서연", "박지훈"})
        addCustomer(name);
    const QString quiet = addCustomer("최유나"); // no sale in the period until another PC sells to her
    for (int day = 0; day < 3; ++day)
        addSale({{cola, 1}}, {{"dealdate", dayOf(day)}, {"ccode", walkInCustomerCode}});

    // Early: a code below every other, or a sale on the first day, both read already; late: the next code, which lies
    // in the last slice, or a sale on the last day.
    const auto product = [&](bool early) {
        return addProduct("라면", 900,
                          early ? db::Fields{{"gcode", drinks}, {"code", "0"}} : db::Fields{{"gcode", drinks}});
    };
    const auto customer = [](bool early) {
        return addCustomer("정하은",
                           early ? db::Fields{{"code", "0"}, {"telno1", "02-9"}} : db::Fields{{"telno1", "02-9"}});
    };
    const auto sale = [&](bool early) {
        return addSale({{cola, 2}}, {{"dealdate", dayOf(early ? 0 : 2)}, {"ccode", quiet}});
    };
    const auto removeProduct = [](const QString& code) { db::exec({"DELETE FROM product WHERE code = ?", code}); };
    const auto removeCustomer = [](const QString& code) { db::exec({"DELETE FROM customer WHERE code = ?", code}); };
    const auto removeSale = [](const QString& code) {
        db::exec({"DELETE FROM sale_detail WHERE gcode = ?", code});
        db::exec({"DELETE FROM sale WHERE code = ?", code});
    };
    const auto codesOf = [](const std::vector<db::Row>& rows) { return rowsOf(rows, {"code"}); };
    // Some lists are two reads, one after the other; the record comes between two slices of the one it is in.
    enum Read { First, Last };
    const struct {
        const char* list;
        std::function<QString(bool early)> add;
        std::function<void(const QString& code)> remove;
        Read during;
        std::function<QStringList()> read;
    } cases[]{
        {"products", product, removeProduct, First, [&] { return codesOf(readProductList({})); }},
        {"price pairs by product", product, removeProduct, Last, [] { return pairsOf({.office = g_nOfficeCode}); }},
        {"price pairs by customer", customer, removeCustomer, First, [] { return pairsOf({.office = g_nOfficeCode}); }},
        {"recipients", customer, removeCustomer, First, [] { return textsOf(findRecipients({})); }},
        {"recipients of the period", sale, removeSale, First,
         [] {
             return textsOf(findRecipients({.filter = RecipientFilter::TradedWithin, .period = {dayOf(0), dayOf(2)}}));
         }},
    };
    for (const auto& [list, add, remove, during, read] : cases) {
        int pauses = 0;
        db::Slicing slicing = eachStep();
        slicing.betweenSlices = [&] { ++pauses; };
        readWith(slicing, read);
        // After the first slice of the first read, or the last but one slice of the last.
        const int pause = during == First ? 1 : pauses;
        for (const bool early : {true, false}) {
            QString added;
            int paused = 0;
            slicing.betweenSlices = [&] {
                if (++paused == pause)
                    added = add(early);
            };
            const QStringList before = readWith(oneSlice(), read);
            const QStringList seen = readWith(slicing, read);
            const QStringList after = readWith(oneSlice(), read);
            ASSERT_FALSE(added.isEmpty()) << list;
            EXPECT_NE(after, before) << list;
            EXPECT_EQ(seen, early ? before : after) << list << (early ? " early" : " late");
            remove(added);
        }
    }
}

} // namespace
