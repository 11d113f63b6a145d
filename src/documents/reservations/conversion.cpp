/*
 * Turns the ticked open lines of a reservation into one slip inside a single transaction. The
 * ticks are first checked against what is stored now, then narrowed to the lines still open; from
 * these come the slip's header, its lines and the amount by which the customer's balance moves.
 * The reservation is marked and stamped last, just before the commit.
 */
#include "documents/reservations/conversion.h"

#include "core/balances.h"
#include "documents/reservations/reservation_store.h"
#include "documents/slips/slip_store.h"
#include "documents/write_failure.h"
#include "platform/system/clock.h"
#include "platform/text/date.h"

#include <algorithm>

namespace {

const QString lineNotConvertedText = "자료 전환중에 Detail에서 오류가 발생했습니다.";

// Sums the lines being converted, not the reservation's own totals, which cover all its lines.
// With lines of 11,000 and 22,000 and only the first ticked, the slip's total is 11,000.
SlipHeader slipHeaderOf(const Reservation& reservation, const std::vector<DocumentLine>& lines) {
    SlipHeader header{.date = reservation.orderDate,
                      .time = text::timeText(sys::now().time()),
                      .customer = reservation.customer,
                      .memo = reservation.memo};
    for (const DocumentLine& line : lines) {
        header.supply += line.supply;
        header.vat += line.vat;
        header.total += line.total;
    }
    return header;
}

// `line` is a copy, so setting its boxes to 0 affects the slip line alone; the reservation's row
// keeps its count and changes only in `chg`.
void ConvertDetail(const Reservation& reservation, DocumentLine line, const QString& slipCode) {
    line.boxes = 0;
    insertSlipLine(reservation.kind, slipCode, line);
    db::update("orders_detail", {{"chg", LineState::Converted}}, isLine(reservation.code, line.code));
}

} // namespace

std::optional<QString> convertReservation(TradeKind kind, const QString& code, const std::vector<TickedLine>& ticked,
                                          std::optional<double> typedBalance) {
    // The lines are read under the write lock: another PC may have converted some since they were shown.
    db::Transaction transaction;
    requireDocument("orders", code);
    const std::optional<Reservation> reservation = loadReservation(kind, code);
    // Ticks are checked against open and converted lines together. One converted meanwhile passes
    // and is dropped below, while one deleted, or holding another product now, stops the whole
    // conversion.
    std::vector<DocumentLine> lines = loadReservationLines(code, LineState::Open);
    std::vector<DocumentLine> stored = loadReservationLines(code, LineState::Converted);
    stored.insert(stored.end(), lines.begin(), lines.end());
    for (const TickedLine& row : ticked) {
        if (std::ranges::none_of(
                stored, [&](const DocumentLine& line) { return line.code == row.code && line.product == row.product; }))
            throw GoneMeanwhile(lineNotConvertedText);
    }
    // Keeps the ticked lines and counts the open ones removed. With B, C and D open and A, B and C
    // ticked, where A is already converted, B and C remain and leftOpen is 1, so the reservation
    // stays Open.
    const size_t leftOpen = std::erase_if(lines, [&](const DocumentLine& line) {
        return std::ranges::none_of(ticked, [&](const TickedLine& row) { return row.code == line.code; });
    });
    if (!reservation || lines.empty())
        return std::nullopt;

    const SlipHeader header = slipHeaderOf(*reservation, lines);
    const QString slipCode = insertSlip(kind, header);
    for (const DocumentLine& line : lines)
        failingWith(lineNotConvertedText, [&] { ConvertDetail(*reservation, line, slipCode); });

    // A typed balance is the base before this slip: 50,000 typed and a slip of 11,000 store
    // 61,000.
    if (typedBalance)
        db::update("customer", {{"nowprice", *typedBalance + header.total}}, {"code = ?", reservation->customer});
    else
        moveCachedBalance(reservation->customer, header.total);
    db::update("orders", {{"chg", leftOpen > 0 ? LineState::Open : LineState::Converted}}, {"code = ?", code});
    StampMaster(code);
    transaction.commit();
    return slipCode;
}
