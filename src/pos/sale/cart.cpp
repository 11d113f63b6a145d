/*
 * Keeps the sale being rung up and its stored rows in step. The methods that edit the sale pass a
 * lambda to change, which loads the stored sale, lets the lambda write rows and move stock, loads
 * the result again, sums it and commits before the cart takes it over. The helpers that write rely
 * on that surrounding transaction. resume and refresh replace the cart without change, since they
 * may take up another sale.
 */
#include "pos/sale/cart.h"

#include "common/number_format.h"
#include "core/codes.h"
#include "core/lookups.h"
#include "core/options.h"
#include "core/query_builders.h"
#include "core/session.h"
#include "core/stock.h"
#include "core/trades.h"
#include "core/vat.h"
#include "platform/db/db.h"
#include "platform/system/clock.h"
#include "platform/text/number.h"
#include "pos/sale/entry.h"
#include "pos/sale/refusal.h"

#include <algorithm>

namespace {

// The option "pointstock".
enum class PointRule { ProductPercent = 0, ProductPoints = 1, ShopPercent = 2 };

db::Value productField(const db::Sql& field, const QString& productCode) {
    return db::value("SELECT " + field + db::Sql(" FROM product WHERE code = ?", productCode));
}

double listPrice(const QString& customerCode, const QString& productCode) {
    const std::optional<double> special = GetSpecialPrice(customerCode, productCode);
    // The presence of a special price decides, not its amount, so a special price of 0 counts too.
    return special ? *special : productField("sprice", productCode).number();
}

// By percent, 12,000 at 1 gives 120; by product points, 3 pieces of 50 give 150. An option value
// outside the three rules earns nothing.
double earnedPoints(const SaleLine& line, double amount) {
    switch (static_cast<PointRule>(numberOption(option::pointRule))) {
    case PointRule::ProductPercent:
        return amount * productField("mpointper", line.productCode).number() / 100;
    case PointRule::ProductPoints:
        return line.quantity * productField("mpoint", line.productCode).number();
    case PointRule::ShopPercent:
        return amount * optionValue(option::fixedMileage) / 100;
    }
    return 0;
}

// The columns that follow from the line's price and quantity and from the sale's customer.
db::Fields figuresOf(const SaleRecord& sale, const SaleLine& line) {
    // The sale must already carry the right customer, since both the VAT split and the points
    // depend on it. Points are counted on the total of the split, and only for a member.
    const VatSplit split = SplitVAT(sale.customerCode, line.productCode, line.quantity, line.price);
    return {{"price", line.price},    {"qty", line.quantity},
            {"tprice", split.supply}, {"tax", split.vat},
            {"total", split.total()}, {"mpoint", sale.hasMember() ? RoundDown(earnedPoints(line, split.total())) : 0}};
}

void moveStock(const SaleLine& line, double oldQuantity, double newQuantity) {
    UpdateStock(TradeKind::Sale, line.productCode, line.productCode, oldQuantity, newQuantity);
}

void rewriteLine(const SaleRecord& sale, SaleLine line, double quantity, double price) {
    // The stock moves while the line still holds its old quantity: a change from 2 to 5 passes 2
    // and 5, but after the assignment both would be 5. The line is a copy, so the caller's record
    // keeps the old figures.
    moveStock(line, line.quantity, quantity);
    line.quantity = quantity;
    line.price = price;
    db::update("sale_detail", figuresOf(sale, line), isLine(sale.code, line.code));
}

void deleteLine(const SaleRecord& sale, const SaleLine& line) {
    moveStock(line, line.quantity, 0);
    db::exec("DELETE FROM sale_detail WHERE " + isLine(sale.code, line.code));
}

void createHeader(SaleRecord& sale) {
    // Read once, so that the code, the date and the time agree even around midnight.
    const QDateTime now = sys::now();
    sale.code = nextTradeCode(TradeKind::Sale, now.date(), g_sPosNo);
    db::insert("sale", {{"code", sale.code},
                        {"ocode", g_nOfficeCode},
                        {"scode", g_nStaffCode},
                        {"posno", g_sPosNo},
                        {"dealdate", now.date()},
                        {"dealtime", now.time()},
                        {"ccode", sale.customerCode},
                        {"now_state", SaleState::Open}});
    InsertDummyDetail(TradeKind::Sale, sale.code);
}

void appendLine(SaleRecord& sale, const QString& productCode, double price) {
    const auto product = db::row({"SELECT pname, pnorm, pdany FROM product WHERE code = ?", productCode});
    if (!product)
        throw Refusal("등록되지 않은 상품입니다.");
    if (sale.code.isEmpty())
        createHeader(sale);

    const SaleLine line{.productCode = productCode, .price = price, .quantity = 1};
    const db::Fields identity{{"gcode", sale.code},           {"code", nextLineCode("sale_detail", sale.code)},
                              {"pcode", productCode},         {"pname", (*product)["pname"]},
                              {"pnorm", (*product)["pnorm"]}, {"pdany", (*product)["pdany"]}};
    db::insert("sale_detail", identity + figuresOf(sale, line));
    moveStock(line, 0, line.quantity);
}

void setState(const QString& code, SaleState state) {
    db::update("sale", {{"now_state", state}}, {"code = ?", code});
}

// Of a sale without lines. An approval keeps the header, or the next sale would take the code and inherit its slip.
void discard(const SaleRecord& sale) {
    if (sale.tenders.card != 0 || ExistsWhere("vanindata", "fcode", sale.code))
        setState(sale.code, SaleState::Returned);
    else
        deleteTrade(TradeKind::Sale, sale.code);
}

const SaleLine& lineAt(const SaleRecord& sale, int index) {
    if (index < 0 || index >= sale.lines.size())
        throw Refusal("먼저 상품을 입력하세요.");
    return sale.lines[index];
}

void checkQuantity(double quantity) {
    // Written as a negation so that NaN, for which both comparisons are false, is refused as well.
    if (!(quantity > 0 && quantity <= Cart::largestQuantity))
        throw Refusal("수량은 0보다 크고 " + FormatAmount(Cart::largestQuantity) + " 이하여야 합니다.");
    // With 0 decimals 1.5 is refused, as 2 and 1.5 differ. Comparing at three more decimals
    // instead of with the raw number lets binary noise through, such as 0.30000000000000004 at one
    // decimal.
    if (RoundHalf(quantity, g_nQtyDec) != RoundHalf(quantity, g_nQtyDec + 3))
        throw Refusal(g_nQtyDec == 0 ? "수량은 정수로 입력하세요."
                                     : QString("수량은 소수점 %1자리까지 입력할 수 있습니다.").arg(g_nQtyDec));
}

// Compares the line codes in order, not prices or quantities: an index then still means the same
// line, and change goes on with the stored figures anyway.
bool isSameCart(const SaleRecord& shown, const SaleRecord& stored) {
    return stored.state == SaleState::Open &&
           std::ranges::equal(shown.lines, stored.lines, {}, &SaleLine::code, &SaleLine::code);
}

} // namespace

double Cart::quantityOf(const QString& productCode) const {
    double quantity = 0;
    for (const SaleLine& line : lines())
        quantity += line.productCode == productCode ? line.quantity : 0;
    return quantity;
}

// The step gets a copy of the sale, and m_sale is assigned only after the commit, so an exception
// on the way leaves the cart as it was. A cart without a code has nothing stored to compare; the
// step may give it one by writing the first line.
void Cart::change(const std::function<void(SaleRecord&)>& step) {
    db::Transaction transaction;
    SaleRecord sale = m_sale;
    if (!sale.code.isEmpty()) {
        const std::optional<SaleRecord> stored = loadSale(sale.code);
        if (!stored || !isSameCart(sale, *stored))
            throw Refusal("이 판매는 다른 곳에서 변경되었습니다.\r\n내역을 확인한 뒤 다시 입력하세요.");
        sale = *stored;
    }

    step(sale);

    if (!sale.code.isEmpty()) {
        // Loaded again because the steps write rows without updating sale.lines; the sums and the
        // test for emptiness need the lines as stored.
        sale = loadSale(sale.code).value();
        storeLineSums(sale);
        if (sale.lines.isEmpty()) {
            discard(sale);
            // The customer stays chosen after the last line is removed, ready for the next item.
            sale = {.customerCode = sale.customerCode};
        }
    }
    transaction.commit();
    m_sale = std::move(sale);
}

int Cart::add(const QString& productCode) {
    qsizetype index = 0;
    change([&](SaleRecord& sale) {
        const bool joins = GetOption("판매품목그룹", "1") != "0";
        const auto line = std::ranges::find_if(std::as_const(sale.lines), [&](const SaleLine& each) {
            // Labels from the scale each carry their own amount, so their lines are not joined.
            return joins && each.productCode == productCode && !isScaleItem(each.barcode);
        });
        // For a new line this is the old number of lines, which is the place of the appended one:
        // after 3 lines, index 3.
        index = line - sale.lines.cbegin();
        if (line == sale.lines.cend())
            return appendLine(sale, productCode, listPrice(sale.customerCode, productCode));
        checkQuantity(line->quantity + 1);
        // The added piece takes the line's present price, even one set by hand.
        rewriteLine(sale, *line, line->quantity + 1, line->price);
    });
    return int(index);
}

int Cart::addWeighed(const QString& productCode, double amount) {
    change([&](SaleRecord& sale) { appendLine(sale, productCode, amount); });
    return int(lines().size()) - 1;
}

void Cart::setQuantity(int index, double quantity) {
    change([&](SaleRecord& sale) {
        const SaleLine& line = lineAt(sale, index);
        checkQuantity(quantity);
        rewriteLine(sale, line, quantity, line.price);
    });
}

void Cart::setPrice(int index, double price) {
    change([&](SaleRecord& sale) {
        const SaleLine& line = lineAt(sale, index);
        checkUnitPrice(price);
        rewriteLine(sale, line, line.quantity, RoundHalf(price, g_nPriceDec));
    });
}

void Cart::remove(int index) {
    change([&](SaleRecord& sale) { deleteLine(sale, lineAt(sale, index)); });
}

void Cart::setCustomer(const QString& customerCode) {
    change([&](SaleRecord& sale) {
        // The previous customer is needed to tell list prices from those set by hand: a line at
        // 5,000 that equals the previous customer's price goes to the new one's, say 4,500, while
        // one typed as 4,800 stays. Before the first line only the cart keeps the customer, and
        // createHeader stores it later.
        const QString previous = std::exchange(sale.customerCode, customerCode);
        db::update("sale", {{"ccode", customerCode}}, {"code = ?", sale.code});
        for (const SaleLine& line : std::as_const(sale.lines)) {
            const bool listed = !isScaleItem(line.barcode) && line.price == listPrice(previous, line.productCode);
            rewriteLine(sale, line, line.quantity, listed ? listPrice(customerCode, line.productCode) : line.price);
        }
    });
}

void Cart::moveToThisPos() {
    change([](SaleRecord& sale) { db::update("sale", {{"posno", g_sPosNo}}, {"code = ?", sale.code}); });
}

void Cart::cancel() {
    change([](SaleRecord& sale) {
        for (const SaleLine& line : std::as_const(sale.lines))
            deleteLine(sale, line);
    });
    // change has discarded the emptied sale but kept its customer; forget drops that too.
    forget();
}

void Cart::hold() {
    change([](SaleRecord& sale) { setState(sale.code, SaleState::Held); });
    // A held sale must leave the cart, as change would refuse it for no longer being open.
    forget();
}

void Cart::resume(const QString& code) {
    // change does not serve here, since it refuses a stored sale that is not open.
    db::Transaction transaction;
    std::optional<SaleRecord> sale = loadSale(code);
    if (!isEmpty() || !sale || !sale->isUnpaid())
        throw Refusal("보류된 판매를 불러올 수 없습니다.");
    sale->state = SaleState::Open;
    setState(code, sale->state);
    transaction.commit();
    m_sale = std::move(*sale);
}

void Cart::refresh() {
    if (!m_sale.code.isEmpty()) {
        const std::optional<SaleRecord> stored = loadSale(m_sale.code);
        const bool stillOpen = stored && stored->state == SaleState::Open && stored->officeCode == g_nOfficeCode;
        // A sale that is gone, no longer open or of another office empties the cart, even if the
        // search below finds nothing.
        m_sale = stillOpen ? *stored : SaleRecord();
        if (stillOpen)
            return;
    }
    // The state is written out, and the order kept from the key, so that the index of unfinished sales is used.
    const db::Value leftOpen = db::value("SELECT code FROM sale" +
                                         db::where({"now_state = 1", BuildScopeWhere(Scope::Pos)}) + " ORDER BY +code");
    if (!leftOpen.isEmpty())
        m_sale = loadSale(leftOpen.text()).value_or(SaleRecord());
}

QList<HeldSale> heldSales() {
    const db::Recordset codes = db::query(
        "SELECT code FROM sale" + db::where({"now_state = 2", BuildScopeWhere(Scope::Pos)}) + " ORDER BY +code DESC");
    QList<HeldSale> held;
    for (const db::Row& row : codes) {
        // A sale that can no longer be loaded is left out; value(0) gives a default line, so a
        // sale without lines does not fail here.
        if (const std::optional<SaleRecord> sale = loadSale(row[0].text())) {
            held.append({sale->code, sale->date + ' ' + sale->time.left(5), GetCustTName(sale->customerCode),
                         sale->lines.value(0).name, int(sale->lines.size()), sale->total()});
        }
    }
    return held;
}

void checkUnitPrice(double price) {
    constexpr double highestPrice = 9'999'999; // a short barcode has eight digits
    // Seven digits pass, while 88012345 read as a price exceeds the limit. NaN is refused too.
    if (!(price >= 0 && price <= highestPrice))
        throw Refusal("단가는 0 이상 " + FormatAmount(highestPrice) + " 이하여야 합니다.");
}
