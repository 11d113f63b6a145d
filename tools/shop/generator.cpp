/*
 * Fills a new shop file with days of made-up trade, and can open it as the program's current shop.
 * generate points the global connection at the new file and runs one Generator inside one
 * transaction, taking the indexes off first and building them again before the commit. The
 * Generator adds offices, staff, products and customers, then walks the days in order. Closing
 * stock and debts are carried in memory and written after the last day. Names, amounts and choices
 * come from one seeded random sequence, so the order of calls shapes the result.
 */
#include "shop/generator.h"

#include "core/connection.h"
#include "core/login/login.h"
#include "core/options.h"
#include "core/schema/patch.h"
#include "core/schema/tables.h"
#include "core/session.h"
#include "platform/settings/store.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "shop/names.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>

#include <cmath>

namespace shop {
namespace {

struct Product {
    QString code;
    Goods goods;
    QString unit;
    double cost;
    double price;
    bool taxed;
    double stock;
    // Units sold but not yet redelivered; restock takes whole tens off it and leaves the rest for
    // a later day.
    double soldSinceDelivery = 0;
};

// Points into m_products, so selling or restocking through a line changes the running stock. The
// pointer holds only while that list neither grows nor is copied.
struct Line {
    Product* product;
    double quantity;
};

struct Sums {
    double supply = 0;
    double vat = 0;
    double points = 0;

    double total() const { return supply + vat; }
};

// Fills with zeros on the left, so 42 in width 6 gives "000042". A number longer than the width is
// kept whole, not cut.
QString padded(qint64 number, int width) {
    return QString::number(number).rightJustified(width, '0');
}

// Rounds to the nearest multiple of the unit, halves upwards for positive amounts: 1250 to the
// unit 100 gives 1300.
double roundTo(double amount, double unit) {
    return std::round(amount / unit) * unit;
}

// Writes rows directly rather than through the program's rules, which would take minutes for the large shop.
class Generator {
public:
    // The day of `until` counts as the last one, hence the 1: a plan of 100 days starts 99 days
    // earlier. m_day is set from m_firstDay, which must therefore stay declared before it.
    Generator(const Plan& plan, const QDateTime& until)
        : m_plan(plan), m_until(until), m_firstDay(until.date().addDays(1 - plan.days)), m_day(m_firstDay) {}

    // Products come before customers because special prices refer to them, and both come before
    // any trade.
    void run() {
        addOfficesAndStaff();
        addProducts();
        addCustomers();
        for (int day = 0; day < m_plan.days; ++day) {
            m_day = m_firstDay.addDays(day);
            // Document codes contain the date, so numbering can start again each day without a
            // clash.
            m_sequences.clear();
            // The difference of two running totals spreads the sales evenly and still adds up to
            // exactly m_plan.sales. With 250,000 sales in 730 days, the first three days get 342,
            // 342 and 343.
            trade(qint64(m_plan.sales) * (day + 1) / m_plan.days - qint64(m_plan.sales) * day / m_plan.days);
            // Only the last five days have orders, alternating between sale and purchase. Delivery
            // is set a week after the order, so it falls after the end of the trade.
            if (day >= m_plan.days - 5 && happened(orderTime))
                addOrder(day % 2 ? TradeKind::Sale : TradeKind::Purchase);
        }
        // Each product and customer is updated once here instead of after every document that
        // touched it.
        for (const Product& product : m_products)
            db::update("product", {{"nstock", product.stock}}, {"code = ?", product.code});
        for (auto owed = m_owed.cbegin(); owed != m_owed.cend(); ++owed)
            db::update("customer", {{"nowprice", owed.value()}}, {"code = ?", owed.key()});
    }

private:
    // bounded(100) gives 0 to 99, so chance(1) holds for one value in a hundred. Each call uses up
    // a random number, so adding, removing or moving one changes everything generated after it.
    bool chance(int percent) { return m_random.bounded(100) < percent; }
    // Today's trade goes on only up to the moment the shop is made.
    bool happened(QTime time) const { return QDateTime(m_day, time) <= m_until; }
    // Low numbers come up more often: the first hundredth about one time in ten.
    int favourite(int count) { return static_cast<int>(std::pow(m_random.generateDouble(), 2) * count); }
    // Squaring the random number means half of the picks fall in the first quarter of the list:
    // 0.5 of 240 products gives index 60.
    Product& someProduct() { return m_products[favourite(m_plan.products)]; }
    QString someMember() { return padded(1 + favourite(m_plan.members), 6); }
    // Suppliers are numbered straight after the members: with 60 members and 8 suppliers they run
    // from "000061" to "000068".
    QString someSupplier() { return padded(m_plan.members + 1 + m_random.bounded(m_plan.suppliers), 6); }

    void addOfficesAndStaff() {
        // Braced lists are evaluated from left to right, so the random draws in these fields
        // happen in a fixed order.
        const auto office = [&](const char* name) {
            return db::Fields{{"tname", name},
                              {"sname", personName(m_random)},
                              {"sno", businessNumber(m_random)},
                              {"address", streetAddress(m_random)},
                              {"telno1", phoneNumber("02", m_random)},
                              {"upta", "소매"},
                              {"jongmok", "식품잡화"}};
        };
        db::upsert("office", {{"code", headOfficeCode}}, office("솔바람마트"));
        db::upsert("office", {{"code", 2}}, office("솔바람마트 새터점"));
        // The demo shop has the card simulator, and a till without a terminal number takes no cards.
        for (const int code : {headOfficeCode, 2})
            db::upsert("options", {{"code", "단말기번호"}, {"ocode", code}}, {{"detail", "12345678"}});
        const auto addStaff = [&](int code, const char* id, const char* grade, Authority authority) {
            db::insert("staff", {{"code", code},
                                 {"id", id},
                                 {"name", personName(m_random)},
                                 {"grade", grade},
                                 {"auth", authority},
                                 {"joindate", m_firstDay},
                                 {"hno", phoneNumber("010", m_random)}});
        };
        // addSale uses till + 1 as the staff code, so the sellers of tills 1 and 2 must have the
        // codes 2 and 3.
        addStaff(2, "POS1", "계산원", Authority::Seller);
        addStaff(3, "POS2", "계산원", Authority::Seller);
        addStaff(4, "MANAGER", "점장", Authority::Both);
    }

    void addProducts() {
        const QList<ProductClass>& classes = productClasses();
        // Group codes start at "0002"; the gcode of the products below has to use the same offset.
        for (int i = 0; i < classes.size(); ++i)
            db::insert("gproduct", {{"code", padded(i + 2, 4)}, {"ocode", headOfficeCode}, {"name", classes[i].name}});
        // Products go round the classes in turn, and i / classes.size() counts the rounds. With 11
        // classes, i = 24 is in the class at index 2 and is number 2 of its goods.
        for (int i = 0; i < m_plan.products; ++i) {
            const ProductClass& kind = classes[i % classes.size()];
            const double price = roundTo(m_random.bounded(kind.lowestPrice, kind.highestPrice), 100);
            // The cost is 62 to 81 percent of the price, rounded to tens: 70 percent of 2,500
            // gives 1,750. The opening stock is 30 to 80, in whole tens like the deliveries.
            const Product product{.code = padded(i + 1, 6),
                                  .goods = goodsOf(kind, i / classes.size(), m_random),
                                  .unit = kind.unit,
                                  .cost = roundTo(price * m_random.bounded(62, 82) / 100, 10),
                                  .price = price,
                                  .taxed = kind.taxed,
                                  .stock = 10.0 * m_random.bounded(3, 9)};
            db::insert("product", {{"code", product.code},
                                   {"gcode", padded(i % classes.size() + 2, 4)},
                                   {"bcode1", barcodeOf(i + 1)},
                                   {"pname", product.goods.name},
                                   {"pnorm", product.goods.size},
                                   {"pdany", product.unit},
                                   {"pices", 10},
                                   {"bprice", product.cost},
                                   {"sprice", price},
                                   {"taxmode", product.taxed},
                                   {"bstock", product.stock},
                                   {"fstock", i % 4 == 3 ? 5 : 0},
                                   {"hidden", 1},
                                   {"idate", m_firstDay},
                                   {"mdate", m_firstDay.toString(Qt::ISODate) + " 09:00:00"},
                                   {"mpointper", 1},
                                   {"mpoint", price / 100}});
            // The same opening quantity as bstock above; the two must agree.
            db::insert("invn_base", {{"c_product", product.code}, {"qnt", product.stock}});
            m_products << product;
        }
    }

    // One run of numbers covers both kinds: up to m_plan.members they are members with a card and
    // points, beyond that suppliers with a business number.
    void addCustomers() {
        for (int number = 1; number <= m_plan.members + m_plan.suppliers; ++number) {
            const bool member = number <= m_plan.members;
            const QString code = padded(number, 6);
            const QString person = personName(m_random);
            const QString name = member ? person : supplierName(m_random);
            const double points = member ? 100 * m_random.bounded(30) : 0;
            db::insert("customer", {{"code", code},
                                    {"ocode", headOfficeCode},
                                    {"tname", name},
                                    {"cname", name},
                                    {"sname", person},
                                    {"sno", member ? "" : businessNumber(m_random)},
                                    {"card", member ? "77" + code : ""},
                                    {"address", streetAddress(m_random)},
                                    {"telno1", phoneNumber("02", m_random)},
                                    {"hno", phoneNumber("010", m_random)},
                                    {"mpoint", points},
                                    {"dealdate", m_firstDay},
                                    {"taxmode", VatMode::Included},
                                    {"chk", member}});
            db::insert("cust_base", {{"c_customer", code}, {"point", points}});
            // Starts the running balance that addSale checks before it lets a member spend points.
            m_points[code] = points;
            // Members 1, 11, 21 and so on get one product at ten percent off, so 2,500 becomes
            // 2,250. The remainder keeps the index inside the product list when there are more
            // members than products.
            if (member && number % 10 == 1) {
                const Product& product = m_products[number % m_plan.products];
                db::insert(
                    "special_price",
                    {{"c_product", product.code}, {"c_customer", code}, {"price", roundTo(product.price * 0.9, 10)}});
            }
        }
    }

    // Plays one day in time order: opening cash, perhaps a small expense, the sales, then
    // delivery, payments and losses. On the last day it stops at the first step that lies after
    // m_until.
    void trade(qint64 sales) {
        if (!happened(openingTime))
            return;
        addCashRecord("01", 0, openingTime, 200'000);
        addCashRecord("02", 0, openingTime, 200'000);
        if (chance(20) && happened(spendingTime))
            addCashRecord("01", 2, spendingTime, 10'000 * m_random.bounded(1, 5), "소모품 구입");
        constexpr int openSeconds = 12 * 3600;
        // Each sale falls at a random point in its own equal slice of the twelve hours, so the
        // times rise without sorting. With 24 sales a slice is 1,800 seconds, and sale 3 with a
        // draw of 0.5 falls at 10:45.
        for (qint64 i = 0; i < sales; ++i) { // in the order of their times
            const QTime time = QTime(9, 0).addSecs(static_cast<int>(
                (static_cast<double>(i) + m_random.generateDouble()) * openSeconds / static_cast<double>(sales)));
            // Returning skips the delivery as well, which comes later in the day than any sale.
            if (!happened(time))
                return;
            addSale(time);
        }
        if (!happened(deliveryTime))
            return;
        restock();
        // Runs at least once, even on a day without sales; 342 sales give four rounds.
        for (qint64 i = 0; i <= sales / 100; ++i) {
            settle(TradeKind::Sale, someMember());
            settle(TradeKind::Purchase, someSupplier());
            if (chance(30))
                addLoss();
        }
    }

    // The columns that start a sale, a purchase and a cash record.
    db::Fields heading(const QString& code, int staff, const QString& pos, QTime time) const {
        return {{"code", code}, {"ocode", headOfficeCode}, {"scode", staff},
                {"posno", pos}, {"dealdate", m_day},       {"dealtime", time}};
    }

    // The code is date, POS and a four-digit number counted for each table and POS: the seventh
    // sale at POS 01 on 31 January 2024 is "240131010007". A missing counter starts at 0, so the
    // first number is 0001.
    QString nextCode(const QString& table, const QString& pos) {
        return m_day.toString("yyMMdd") + pos + padded(++m_sequences[table + pos], 4);
    }

    // One to seven lines, four on average. Three quarters have quantity 1, the others 2 to 4, and
    // a product may turn up twice.
    QList<Line> basket() {
        QList<Line> lines(m_random.bounded(1, 8));
        for (Line& line : lines)
            line = {&someProduct(), chance(75) ? 1.0 : m_random.bounded(2, 5)};
        return lines;
    }

    // Writes the numbered lines of one document and returns their sums for its head row. Sales and
    // sale orders use the selling price, purchases the cost. `more` holds the columns that only
    // the caller's table needs.
    Sums addLines(const db::Sql& table, const QString& document, TradeKind kind, const QList<Line>& lines,
                  bool earnsPoints, const db::Fields& more) {
        Sums sums;
        int number = 0;
        for (const auto& [product, quantity] : lines) {
            const double price = kind == TradeKind::Sale ? product->price : product->cost;
            const double total = price * quantity;
            // Prices include VAT. Only the supply part is rounded and the tax is what remains, so
            // the two always add up to the total: 2,500 splits into 2,273 and 227.
            const double supply = product->taxed ? std::round(total / 1.1) : total;
            // One point for each full 100, rounded down line by line: 2,550 earns 25.
            const double points = earnsPoints ? std::floor(total / 100) : 0;
            db::Fields row{{"gcode", document},
                           {"code", padded(++number, 4)},
                           {"pcode", product->code},
                           {"pname", product->goods.name},
                           {"pnorm", product->goods.size},
                           {"pdany", product->unit},
                           {"price", price},
                           {"qty", quantity},
                           {"tprice", supply},
                           {"tax", total - supply},
                           {"total", total}};
            if (earnsPoints)
                row << db::Field{"mpoint", points};
            db::insert(table, row + more);
            sums = {sums.supply + supply, sums.vat + total - supply, sums.points + points};
        }
        return sums;
    }

    static db::Fields amounts(const QString& customer, const Sums& sums) {
        return {{"ccode", customer}, {"tprice", sums.supply}, {"tax", sums.vat}, {"total", sums.total()}};
    }

    // Sales and purchases get this extra line on the blank product, under a code of its own
    // outside the numbering of addLines. Orders get none.
    static void addMarkerLine(TradeKind kind, const QString& document) {
        db::insert(lineTable(kind), {{"gcode", document}, {"code", markerLineCode}, {"pcode", blankProductCode}});
    }

    // Writes one sale with its lines, then carries its effect into the stock, points and debt kept
    // in memory.
    void addSale(QTime time) {
        const int till = m_random.bounded(1, 3);
        const QString pos = padded(till, 2);
        const QString code = nextCode("sale", pos);
        const bool member = chance(40);
        const QString customer = member ? someMember() : walkInCustomerCode;
        const SaleState state = chance(1) ? SaleState::Returned : SaleState::Completed;
        const QList<Line> lines = basket();

        addMarkerLine(TradeKind::Sale, code);
        const Sums sums = addLines("sale_detail", code, TradeKind::Sale, lines, member, {{"now_state", state}});
        // The discount takes off what exceeds a full thousand: 12,340 gets 340 off.
        const double discount = chance(8) && sums.total() > 5000 ? std::fmod(sums.total(), 1000) : 0;
        // The balance is checked first, so spending never takes a member below zero. As the total
        // is above 5,000, the amount due stays above 3,000 even with a discount.
        const bool usesPoints = member && m_points[customer] >= 1000 && sums.total() > 5000 && chance(15);
        const double pointsUsed = usesPoints ? 1000 : 0;
        const double due = sums.total() - discount - pointsUsed;
        const bool onCredit = member && chance(12);
        // This is the name of the column that takes the whole amount due; a sale is never split
        // between tenders. Only members buy on credit.
        const char* tender = onCredit ? "credit" : chance(60) ? "card_price" : "cash_price";
        db::insert("sale", heading(code, chance(25) ? adminStaffCode : till + 1, pos, time) + amounts(customer, sums) +
                               db::Fields{{"sale", discount},
                                          {"mpoint_p", sums.points},
                                          {"mpoint_m", pointsUsed},
                                          {tender, due},
                                          {"now_state", state}});
        // A returned sale keeps its rows but leaves stock, points and debt as they were.
        if (state == SaleState::Returned)
            return;

        m_points[customer] += sums.points - pointsUsed;
        m_owed[customer] += onCredit ? due : 0;
        for (const auto& [product, quantity] : lines) {
            product->stock -= quantity;
            product->soldSinceDelivery += quantity;
        }
    }

    // Whatever has sold a box of ten is delivered again.
    void restock() {
        constexpr int linesPerSlip = 12;
        QList<Line> lines;
        for (Product& product : m_products) {
            if (product.soldSinceDelivery < 10)
                continue;
            // Only full tens are delivered: 27 sold brings 20, and 7 wait for the next time.
            const double quantity = std::floor(product.soldSinceDelivery / 10) * 10;
            product.soldSinceDelivery -= quantity;
            product.stock += quantity;
            lines << Line{&product, quantity};
        }
        // mid() stops at the end of the list, so 30 lines become slips of 12, 12 and 6. Without
        // lines there is no purchase.
        for (qsizetype first = 0; first < lines.size(); first += linesPerSlip)
            addPurchase(lines.mid(first, linesPerSlip));
    }

    // Each slip goes to a random supplier, and half of them are bought on credit. POS "00" keeps
    // the codes apart from those of the tills.
    void addPurchase(const QList<Line>& lines) {
        const QString code = nextCode("buy", "00");
        const QString supplier = someSupplier();
        addMarkerLine(TradeKind::Purchase, code);
        const Sums sums = addLines("buy_detail", code, TradeKind::Purchase, lines, false, {});
        const bool onCredit = chance(50);
        db::insert("buy", heading(code, adminStaffCode, "00", deliveryTime) + amounts(supplier, sums) +
                              db::Fields{{onCredit ? "credit" : "cash_price", sums.total()}});
        m_owed[supplier] += onCredit ? sums.total() : 0;
    }

    // Pays off whole ten thousands, about every second time: of 37,500 owed, 30,000 is paid and
    // 7,500 stays. A smaller debt is left alone.
    void settle(TradeKind kind, const QString& customer) {
        const double amount = std::floor(m_owed[customer] / 10'000) * 10'000;
        if (amount <= 0 || chance(50))
            return;
        // Must come before the insert, whose total column records the balance after the payment.
        m_owed[customer] -= amount;
        db::insert("inout_price", {{"ocode", headOfficeCode},
                                   {"scode", adminStaffCode},
                                   {"dealdate", m_day},
                                   {"ccode", customer},
                                   {"gu", kind},
                                   {"tprice", amount},
                                   {"total", m_owed[customer]},
                                   {"bigo", kind == TradeKind::Sale ? "외상 입금" : "대금 결제"}});
    }

    // Removes one to three units. They do not count as sold, so restock does not replace them.
    void addLoss() {
        Product& product = someProduct();
        const int quantity = -m_random.bounded(1, 4);
        product.stock += quantity;
        db::insert("jego", {{"ocode", headOfficeCode},
                            {"scode", adminStaffCode},
                            {"dealdate", m_day},
                            {"pcode", product.code},
                            {"qty", quantity},
                            {"bigo", chance(50) ? "파손" : "유통기한 경과"}});
    }

    // Stores the amount twice, once in units of ten thousand: 200,000 gives 20 in inout2.
    void addCashRecord(const QString& pos, int kind, QTime time, double amount, const char* memo = "") {
        db::insert("havemoney",
                   heading(nextCode("havemoney", pos), adminStaffCode, pos, time) +
                       db::Fields{{"inoutgu", kind}, {"inout2", amount / 10'000}, {"inout10", amount}, {"bigo", memo}});
    }

    // An order only writes its own rows; stock and debts stay untouched.
    void addOrder(TradeKind kind) {
        const QString code = nextCode("orders", "01");
        const Sums sums = addLines("orders_detail", code, kind, basket(), false, {{"ordtype", kind}});
        db::insert("orders", amounts(kind == TradeKind::Sale ? someMember() : someSupplier(), sums) +
                                 db::Fields{{"code", code},
                                            {"ordtype", kind},
                                            {"scode", adminStaffCode},
                                            {"orddate", m_day},
                                            {"ordtime", orderTime},
                                            {"deldate", m_day.addDays(7)}});
    }

    inline static const QTime openingTime{8, 50};
    inline static const QTime spendingTime{8, 55};
    inline static const QTime orderTime{11, 0};
    inline static const QTime deliveryTime{21, 30}; // and the day's payments and losses with it

    const Plan m_plan;
    const QDateTime m_until;
    const QDate m_firstDay;
    QDate m_day;
    // The fixed seed makes a shop repeatable. A change in the draws changes the rows, which calls
    // for a higher generatorVersion.
    QRandomGenerator m_random{2024};
    // Must not grow after addProducts, since lines hold pointers into it.
    QList<Product> m_products;
    // By customer code: what a member owes the shop, or the shop owes a supplier. The codes never
    // overlap, so one map serves both.
    QMap<QString, double> m_owed;
    QMap<QString, double> m_points;
    QMap<QString, int> m_sequences; // of the day, by table and POS
};

// Building an index once is much quicker than keeping it up row by row.
void dropIndexes() {
    // Indexes that SQLite makes itself for UNIQUE and PRIMARY KEY have no SQL text and cannot be
    // dropped, so they are left out.
    for (const db::Row& index : db::query("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"))
        db::exec("DROP INDEX " + db::Sql::raw(index["name"].text()));
}

} // namespace

void generate(const QString& file, const QString& password, const Plan& plan, const QDateTime& until) {
    createEmptyShop(file, password);
    // Set only after createEmptyShop has succeeded, so a file that was already there is not
    // deleted when that call throws.
    auto removeUnfinished = qScopeGuard([&] { QFile::remove(file); });
    db::Connection previous = std::exchange(g_oConn, db::Connection(file, password));
    const auto restore = qScopeGuard([&] { g_oConn = std::move(previous); });

    // Declared after both guards so that it ends first, while its connection is still in place.
    // Then the previous connection comes back, and only then is an unfinished file removed.
    db::Transaction transaction;
    dropIndexes();
    Generator(plan, until).run();
    schema::createIndexes();
    transaction.commit();
    removeUnfinished.dismiss();
}

// The connection is opened first; if that throws, the path and password globals keep their old
// values.
void openAsAdministrator(const QString& file, const QString& password) {
    g_oConn = db::Connection(file, password);
    g_sDBPath = QFileInfo(file).absolutePath();
    g_sDBFile = file;
    g_sDBPassword = password;
    GetLoginUserInfo(adminStaffCode);
    settings::own().write("환경설정", "OpenSeeIDPort1", 0); // no caller-ID unit is attached
}

// The folder has to exist before the file is made. As generate refuses an existing file, a second
// call throws until dbMain.mdb is gone.
void openDemoShop() {
    const QString folder = sys::programPath("DBS");
    const QString file = folder + "/dbMain.mdb";
    sys::makeFolder(folder);
    generate(file, configuredDatabasePassword(), demoPlan, sys::now());
    openAsAdministrator(file, configuredDatabasePassword());
}

} // namespace shop
