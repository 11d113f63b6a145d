/*
 * Keeps a slip as one header row and its line rows, and moves the stock with each line it writes.
 * The three line writes follow one path: open a transaction, require the header, change the line
 * row, then pass the line as it was and as it is now to moveStock. The commit comes last, so an
 * exception or an early return leaves nothing half done. linesWhere is the shared way of reading
 * lines, for whole slips as well as for the single line that a change or deletion starts from.
 */
#include "documents/slips/slip_store.h"

#include "core/codes.h"
#include "core/options.h"
#include "core/session.h"
#include "core/stock.h"
#include "core/trades.h"
#include "documents/write_failure.h"
#include "platform/db/record_map.h"
#include "platform/system/clock.h"

namespace {

// Serves insertSlip for writing and loadSlipHeader for reading, so a column added here takes part
// in both. updateSlipHeader names its columns itself and does not follow.
const db::RecordMap<SlipHeader> headerColumns{
    {"dealdate", &SlipHeader::date}, {"dealtime", &SlipHeader::time}, {"ccode", &SlipHeader::customer},
    {"posno", &SlipHeader::posNo},   {"bigo", &SlipHeader::memo},     {"tprice", &SlipHeader::supply},
    {"tax", &SlipHeader::vat},       {"total", &SlipHeader::total},
};

// Insert and update both go through here, because loadSlipHeader joins customer on ccode and would
// not find a slip that names none.
QString customerOf(const SlipHeader& header) {
    return header.customer.isEmpty() ? walkInCustomerCode : header.customer;
}

// Purchases get no now_state, so a `returned` set on a purchase line is not stored; linesWhere
// gives false for it in turn.
db::Fields slipLineFields(TradeKind kind, const DocumentLine& line) {
    db::Fields fields = lineFields(line) + db::Fields{{"sale", line.discount}};
    if (kind == TradeKind::Sale)
        fields.append({"now_state", line.returned ? SaleState::Returned : SaleState::Completed});
    return fields;
}

// The join on product drops a line whose product is gone. As loadLine reads through here,
// updateSlipLine and deleteSlipLine treat such a line as gone too.
std::vector<DocumentLine> linesWhere(TradeKind kind, const QString& slipCode, const db::Sql& condition) {
    const db::Sql sql = "SELECT t.*, p.pices FROM " + lineTable(kind) +
                        " AS t CROSS JOIN product AS p ON p.code = t.pcode" +
                        db::where({{"t.gcode = ?", slipCode}, condition}) + " ORDER BY t.code";
    std::vector<DocumentLine> lines;
    for (const db::Row& row : db::query(sql)) {
        DocumentLine& line = lines.emplace_back(lineOf(row));
        line.discount = row["sale"].number();
        line.returned = kind == TradeKind::Sale && row["now_state"] == SaleState::Returned;
    }
    return lines;
}

std::optional<DocumentLine> loadLine(TradeKind kind, const QString& slipCode, const QString& lineCode) {
    const std::vector<DocumentLine> lines = linesWhere(kind, slipCode, {"t.code = ?", lineCode});
    return lines.empty() ? std::nullopt : std::optional(lines.front());
}

// An empty line stands for one that does not exist yet, or no longer.
void moveStock(TradeKind kind, const DocumentLine& before, const DocumentLine& after) {
    const QString failure = "상품 데이타 업데이트중 오류가 발생했습니다.";
    // Both products and both quantities are passed, so a line changed from 3 of A to 5 of B is one
    // call with A, B, 3, 5. A false result becomes an exception, which takes the caller past its
    // commit, so the line is not stored without its stock.
    const auto move = [&] { return UpdateStock(kind, before.product, after.product, before.quantity, after.quantity); };
    if (!failingWith(failure, move))
        throw WriteFailure(failure);
}

} // namespace

QString insertSlip(TradeKind kind, const SlipHeader& header) {
    SlipHeader stored = header;
    stored.customer = customerOf(header);

    db::Transaction transaction;
    // The code is built from today and the user's own g_sPosNo, while dealdate and posno come from
    // the header. A slip dated the 1st but entered on the 5th has a code of the 5th.
    const QString code = nextTradeCode(kind, sys::today(), g_sPosNo);
    db::insert(headerTable(kind), db::Fields{{"code", code}, {"ocode", g_nOfficeCode}, {"scode", g_nStaffCode}} +
                                      headerColumns.fields(stored));
    InsertDummyDetail(kind, code);
    transaction.commit();
    return code;
}

bool updateSlipHeader(TradeKind kind, const QString& slipCode, const SlipHeader& header) {
    // The memo, the till number and the sums in `header` are ignored here; changing them in the
    // struct alone does not store them.
    const db::Fields fields{{"dealdate", header.date},
                            {"dealtime", header.time},
                            {"ccode", customerOf(header)},
                            {"update_chk", changeStamp()}};
    return db::update(headerTable(kind), fields, {"code = ?", slipCode}) > 0;
}

QString insertSlipLine(TradeKind kind, const QString& slipCode, DocumentLine line) {
    db::Transaction transaction;
    requireDocument(headerTable(kind), slipCode);
    // Replaces whatever code the caller left in its copy of the line.
    line.code = nextLineCode(lineTable(kind), slipCode);
    db::insert(lineTable(kind), db::Fields{{"gcode", slipCode}} + slipLineFields(kind, line));
    moveStock(kind, {}, line);
    transaction.commit();
    return line.code;
}

std::optional<DocumentLine> updateSlipLine(TradeKind kind, const QString& slipCode, const QString& lineCode,
                                           const std::function<void(DocumentLine&)>& change) {
    db::Transaction transaction;
    requireDocument(headerTable(kind), slipCode);
    // Read inside the transaction, since the stock must move from the quantity really stored. If
    // another PC has made 3 into 4 and `change` sets 6, the stock moves by the step from 4 to 6,
    // not from 3.
    const std::optional<DocumentLine> stored = loadLine(kind, slipCode, lineCode);
    if (!stored)
        return std::nullopt;
    DocumentLine line = *stored;
    change(line);
    db::update(lineTable(kind), slipLineFields(kind, line), isLine(slipCode, lineCode));
    moveStock(kind, *stored, line);
    transaction.commit();
    return line;
}

bool deleteSlipLine(TradeKind kind, const QString& slipCode, const QString& lineCode,
                    const std::optional<QString>& product) {
    db::Transaction transaction;
    requireDocument(headerTable(kind), slipCode);
    // Read before the DELETE, because moveStock needs the product and the quantity to undo once
    // the row is gone.
    const std::optional<DocumentLine> stored = loadLine(kind, slipCode, lineCode);
    if (!stored || (product && stored->product != *product))
        return false;
    db::exec("DELETE FROM " + lineTable(kind) + db::where({isLine(slipCode, lineCode)}));
    moveStock(kind, *stored, {});
    transaction.commit();
    return true;
}

bool isSlipStored(TradeKind kind, const QString& slipCode) {
    return ExistsWhere(headerTable(kind), "code", slipCode);
}

std::optional<SlipHeader> loadSlipHeader(TradeKind kind, const QString& slipCode) {
    return headerColumns.load("SELECT t.* FROM " + headerTable(kind) +
                              db::Sql(" AS t JOIN customer AS c ON c.code = t.ccode WHERE t.code = ?", slipCode));
}

std::vector<DocumentLine> loadSlipLines(TradeKind kind, const QString& slipCode) {
    // Leaves out the marker line that insertSlip adds, so a slip without goods gives an empty
    // list.
    return linesWhere(kind, slipCode, {"t.code <> ?", markerLineCode});
}
