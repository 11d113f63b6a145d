/*
 * Reads and writes reservation headers in `orders` and their lines in `orders_detail`. A line
 * change runs in one transaction with the recalculation of the header's sums and its stamp, so the
 * header follows its lines. A header is created along with its first line and deleted along with
 * its last. Lines are looked up by reservation code plus line code, and by product where the
 * caller knows it, because another PC may have changed the row since it was shown.
 */
#include "documents/reservations/reservation_store.h"

#include "common/number_format.h"
#include "core/codes.h"
#include "core/options.h"
#include "core/query_builders.h"
#include "core/session.h"
#include "documents/write_failure.h"
#include "platform/db/record_map.h"
#include "platform/db/row_order.h"
#include "platform/db/slices.h"
#include "platform/system/clock.h"

namespace {

// Serves both loading and inserting a header. `chg`, `ordtime` and `scode` are not mapped:
// conversion sets the first and StampMaster the other two, so a loaded Reservation carries none of
// them.
const db::RecordMap<Reservation> columns{
    {"code", &Reservation::code},           {"ordtype", &Reservation::kind},   {"orddate", &Reservation::orderDate},
    {"deldate", &Reservation::plannedDate}, {"ccode", &Reservation::customer}, {"bigo", &Reservation::memo},
    {"tprice", &Reservation::supply},       {"tax", &Reservation::vat},        {"total", &Reservation::total},
};

// The left join keeps a line whose product is no longer stored; it then comes without `pices`.
std::vector<DocumentLine> linesWhere(const QString& code, const db::Sql& condition) {
    const db::Sql sql = "SELECT od.*, p.pices FROM orders_detail AS od LEFT JOIN product AS p ON p.code = od.pcode" +
                        db::where({{"od.gcode = ?", code}, condition}) + " ORDER BY od.code";
    std::vector<DocumentLine> lines;
    for (const db::Row& row : db::query(sql))
        lines.emplace_back(lineOf(row)).converted = row["chg"] == LineState::Converted;
    return lines;
}

// Splits first and rounds the two parts separately. For 3 at 1,000 with VAT included, 2,727.27 and
// 272.73 become 2,727 and 273 at 0 decimals.
void priceLine(DocumentLine& line, const QString& customer, int decimals) {
    const VatSplit split = CalcLineTax(line.quantity * line.price, line.product, customer);
    line.setAmounts({RoundHalf(split.supply, decimals), RoundHalf(split.vat, decimals)});
}

// Adds up all stored lines again instead of applying a difference, so it must run after the line
// is written and inside the caller's transaction. total() gives 0 where sum() would give NULL.
void linesHaveChanged(const QString& code) {
    const db::Row sums =
        db::query({"SELECT total(tprice), total(tax), total(total) FROM orders_detail WHERE gcode = ?", code})[0];
    db::update("orders", {{"tprice", sums[0]}, {"tax", sums[1]}, {"total", sums[2]}}, {"code = ?", code});
    StampMaster(code);
}

// A stored header is read afresh, so a line is priced for the customer in the database, not the
// one passed in. Without a code it is inserted under a new one; one let go of is inserted under
// the code it had. The kind passed in must be that of the stored header, since the load filters by
// it.
Reservation storedHeader(Reservation reservation, HeaderState state) {
    if (!reservation.code.isEmpty() && state == HeaderState::Stored) {
        requireDocument("orders", reservation.code);
        return *loadReservation(reservation.kind, reservation.code);
    }
    if (reservation.code.isEmpty())
        reservation.code = nextDocumentCode("orders", sys::today(), g_sPosNo);
    db::insert("orders", columns.fields(reservation));
    return reservation;
}

} // namespace

QString GetMaxOrderCode(TradeKind kind) {
    return db::value({"SELECT code FROM orders WHERE ordtype = ? ORDER BY code DESC LIMIT 1", kind}).text();
}

std::optional<Reservation> loadReservation(TradeKind kind, const QString& code) {
    return columns.load({"SELECT * FROM orders WHERE code = ? AND ordtype = ?", code, kind});
}

std::vector<DocumentLine> loadReservationLines(const QString& code, LineState state) {
    return linesWhere(code, {"od.chg = ?", state});
}

// The product decides first: unless its taxmode is 1 there is no VAT, whatever the customer's
// mode. For a taxed product, an amount of 11,000 gives 10,000 and 1,000 when VAT is included,
// 11,000 and 1,100 when it is added.
VatSplit CalcLineTax(double amount, const QString& productCode, const QString& customerCode) {
    if (db::value({"SELECT taxmode FROM product WHERE code = ?", productCode}).integer() != 1)
        return {amount, 0};
    switch (VatMode(db::value({"SELECT taxmode FROM customer WHERE code = ?", customerCode}).integer())) {
    case VatMode::Included:
        return {amount / 1.1, amount / 11};
    case VatMode::Added:
        return {amount, amount / 10};
    default:
        return {amount, 0};
    }
}

DocumentLine InsertDetail(Reservation& reservation, const LineEdit& edit, HeaderState state) {
    db::Transaction transaction;
    const Reservation header = failingWith(headerNotStoredText, [&] { return storedHeader(reservation, state); });
    DocumentLine line;
    applyEdit(line, edit, header.kind);
    priceLine(line, header.customer, g_nAmtDec);
    line.code = nextLineCode("orders_detail", header.code);
    db::insert("orders_detail", db::Fields{{"gcode", header.code}, {"ordtype", header.kind}} + lineFields(line));
    linesHaveChanged(header.code);
    transaction.commit();
    // Handed back after the commit, so a throw leaves the caller's reservation as it was, and one
    // without a code still has none on the next try.
    reservation = header;
    return line;
}

std::optional<DocumentLine> UpdateDetail(const Reservation& reservation, const LineEdit& edit) {
    db::Transaction transaction;
    requireDocument("orders", reservation.code);
    const std::vector<DocumentLine> found = linesWhere(reservation.code, {"od.code = ?", edit.typed.code});
    if (found.empty() || found.front().product != edit.shownProduct)
        return std::nullopt;
    // The edit is applied to the line as just read, not to the row on screen, so what another PC
    // changed in other fields is kept.
    DocumentLine line = found.front();
    applyEdit(line, edit, reservation.kind);
    if (edit.changesAmounts())
        priceLine(line, reservation.customer, 0);
    db::update("orders_detail", lineFields(line), isLine(reservation.code, line.code));
    linesHaveChanged(reservation.code);
    transaction.commit();
    return line;
}

// Leaves the sums and the customer alone, so a line stored meanwhile on another PC does not lose
// its share of the totals.
void UpdateMaster(const Reservation& reservation) {
    db::Transaction transaction;
    db::update("orders",
               {{"orddate", reservation.orderDate}, {"deldate", reservation.plannedDate}, {"bigo", reservation.memo}},
               {"code = ?", reservation.code});
    StampMaster(reservation.code);
    transaction.commit();
}

// Opens no transaction of its own; the callers here run it inside theirs, so that change and stamp
// are committed together.
void StampMaster(const QString& code) {
    db::update("orders", {{"ordtime", sys::now().time()}, {"scode", g_nStaffCode}}, {"code = ?", code});
}

bool deleteReservationLine(const QString& code, const QString& lineCode, const std::optional<QString>& product) {
    db::Transaction transaction;
    requireDocument("orders", code);
    // An empty Sql adds no condition, so without a product the line is found by its code alone.
    const db::Sql ofProduct = product ? db::Sql("pcode = ?", *product) : db::Sql();
    if (db::exec("DELETE FROM orders_detail" + db::where({isLine(code, lineCode), ofProduct})) == 0)
        return false;
    // Lines of both states count here: a converted line that remains keeps the header, even when
    // the last open one goes.
    if (ExistsWhere("orders_detail", "gcode", code))
        linesHaveChanged(code);
    else
        deleteReservation(code);
    transaction.commit();
    return true;
}

// Whether anything was found depends on the header alone; lines stored under the code are removed
// either way.
bool deleteReservation(const QString& code) {
    db::Transaction transaction;
    db::exec({"DELETE FROM orders_detail WHERE gcode = ?", code});
    const bool found = db::exec({"DELETE FROM orders WHERE code = ?", code}) > 0;
    transaction.commit();
    return found;
}

std::vector<db::Row> readReservationList(const ReservationFilter& filter) {
    // A few days at a time; a reservation's code may begin with another day than its date.
    const db::Recordset reservations = db::querySliced(
        dayBounds(filter.period.first, filter.period.last), [&](const db::Value& from, const db::Value& to) {
            return "SELECT t.*, c.cname, (SELECT count(*) FROM orders_detail WHERE gcode = t.code) AS cnt"
                   " FROM orders AS t LEFT JOIN customer AS c ON c.code = t.ccode" +
                   db::where({daysWithin("t.orddate", from, to, filter.period.last),
                              {"t.ordtype = ?", filter.kind},
                              equalsUnlessEmpty("t.ccode", filter.customer),
                              filter.withConverted ? db::Sql() : db::Sql("t.chg = ?", LineState::Open)}) +
                   " ORDER BY t.code";
        });
    // Each slice is sorted by code, but the slices follow the order date. A low code with a late
    // date would otherwise come after higher codes from earlier slices.
    return db::orderedByFields(reservations, {"code"});
}

// No stored customer gives nothing at all, which the caller can tell from a customer of the other
// side, whose phone, fax and mobile come back empty beside a real balance.
std::optional<CustomerContact> loadCustomerContact(TradeKind kind, const QString& customerCode) {
    static const db::RecordMap<CustomerContact> contact{{"telno1", &CustomerContact::phone},
                                                        {"faxno", &CustomerContact::fax},
                                                        {"hno", &CustomerContact::mobile},
                                                        {"nowprice", &CustomerContact::balance}};
    const std::optional<db::Row> customer = db::row({"SELECT * FROM customer WHERE code = ?", customerCode});
    if (!customer)
        return std::nullopt;
    const CustomerContact found = contact.read(*customer);
    return (*customer)["chk"] == kind ? found : CustomerContact{.balance = found.balance};
}
