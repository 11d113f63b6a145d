/*
 * Loads a sale with its lines, derives its sums and writes them back to the header. The sums come
 * from the lines each time; the header's own totals are written by storeLineSums but not read
 * here. What customers owe and have earned is worked out by the balance functions, not taken from
 * the customer's row.
 */
#include "pos/sale/sale_record.h"

#include "common/number_format.h"
#include "core/balances.h"
#include "core/money.h"
#include "platform/db/db.h"

namespace {

// The most decimal places a shop can choose. Older lines may have more of them than the shop uses today.
constexpr int storedDecimals = 4;

// The LEFT JOIN keeps a line whose product no longer exists; name, spec and price come from the
// line itself, so they stay as they were sold.
QList<SaleLine> loadLines(const QString& saleCode) {
    const db::Recordset rows =
        db::query({"SELECT d.code, d.pcode, p.bcode1, d.pname, d.pnorm, p.taxmode = 0, d.price, d.qty, d.tprice,"
                   " d.tax, d.mpoint FROM sale_detail AS d LEFT JOIN product AS p ON p.code = d.pcode"
                   " WHERE d.gcode = ? AND d.code <> ? AND d.now_state = 0 ORDER BY d.code",
                   saleCode, markerLineCode});
    QList<SaleLine> lines;
    lines.reserve(rows.size());
    for (const db::Row& row : rows) {
        // Filled by position: the SELECT list, these eleven values and the fields of SaleLine
        // share one order, and a change to one must be made in all three.
        lines.append({row[0].text(), row[1].text(), row[2].text(), row[3].text(), row[4].text(), row[5].integer() != 0,
                      row[6].number(), row[7].number(), row[8].number(), row[9].number(), row[10].number()});
    }
    return lines;
}

} // namespace

double SaleRecord::sumOf(double SaleLine::*figure) const {
    double sum = 0;
    for (const SaleLine& line : lines)
        sum += line.*figure;
    return RoundHalf(sum, storedDecimals);
}

// roundMoney sees the whole sum once, so rounding does not pile up line by line: three lines of
// 10.4 reach it as 31.2.
double SaleRecord::total() const {
    return roundMoney(sumOf(&SaleLine::supply) + sumOf(&SaleLine::vat));
}

// A total of 10000 with 3000 in cash and 5000 by card leaves 2000. Tenders above the total make it
// negative.
double SaleRecord::credit() const {
    return roundMoney(total() - tenders.sum());
}

std::optional<SaleRecord> loadSale(const QString& code) {
    const auto found = db::row({"SELECT now_state, ocode, ccode, dealdate, dealtime, cash_price, card_price, sale,"
                                " mpoint_m, coupon, card_num FROM sale WHERE code = ?",
                                code});
    // An unknown code is an ordinary answer and not an error; the lines are then not queried.
    if (!found)
        return std::nullopt;
    const db::Row& header = *found;
    return SaleRecord{.code = code,
                      .state = static_cast<SaleState>(header["now_state"].integer()),
                      .officeCode = header["ocode"].integer(),
                      .customerCode = header["ccode"].text(),
                      .date = header["dealdate"].text(),
                      .time = header["dealtime"].text(),
                      .tenders = {.cash = header["cash_price"].number(),
                                  .card = header["card_price"].number(),
                                  .discount = header["sale"].number(),
                                  .points = header["mpoint_m"].number(),
                                  .coupon = header["coupon"].number()},
                      .cardNumber = header["card_num"].text(),
                      .lines = loadLines(code)};
}

// Supply and tax keep up to four decimals while the total is rounded as money, so the stored total
// can differ slightly from tprice plus tax.
void storeLineSums(const SaleRecord& sale) {
    db::update("sale",
               {{"tprice", sale.sumOf(&SaleLine::supply)},
                {"tax", sale.sumOf(&SaleLine::vat)},
                {"total", sale.total()},
                {"mpoint_p", sale.sumOf(&SaleLine::points)},
                {"update_chk", changeStamp()}},
               {"code = ?", sale.code});
}

// An unknown code gives nothing as well. The same saleLeftOut goes to both figures, so balance and
// points describe the same state of the account.
std::optional<Member> loadMember(const QString& customerCode, const QString& saleLeftOut) {
    if (customerCode == walkInCustomerCode)
        return std::nullopt;
    const auto found = db::row({"SELECT tname, card, telno1, hno, address FROM customer WHERE code = ?", customerCode});
    if (!found)
        return std::nullopt;
    const db::Row& row = *found;
    return Member{.name = row["tname"].text(),
                  .card = row["card"].text(),
                  .telephone = row["telno1"].text(),
                  .mobile = row["hno"].text(),
                  .address = row["address"].text(),
                  .balance = GetCustBalance(customerCode, TradeKind::Sale, saleLeftOut),
                  .points = GetCustPoint(customerCode, saleLeftOut)};
}

// A count of one or less gives the bare name, so "외 0건" does not appear.
QString itemSummary(const QString& name, int lineCount) {
    return lineCount > 1 ? name + QString(" 외 %1건").arg(lineCount - 1) : name;
}
