/*
 * Turns cash events into rows of havemoney. Both public writers build a list of entries and pass
 * it to one function, which stores the list together or shows a notice and returns false.
 */
#include "pos/desk/cash_journal.h"

#include "common/messages.h"
#include "common/phrases.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/options.h"
#include "platform/system/clock.h"

namespace {

struct Entry {
    CashEvent event;
    double amount;
    Cashier cashier = {};
    db::Fields details = {};
};

bool record(const QList<Entry>& entries) {
    // Taken once, so the rows of one closing and opening carry the same time.
    const QDateTime now = sys::now();
    const bool stored = execTogether([&] {
        for (const Entry& entry : entries) {
            const db::Fields row{{"code", nextDocumentCode("havemoney", now.date(), g_sPosNo)},
                                 {"ocode", entry.cashier.office},
                                 {"scode", entry.cashier.staff},
                                 {"posno", g_sPosNo},
                                 {"dealdate", now.date()},
                                 {"dealtime", now.time()},
                                 {"inout10", entry.amount},
                                 {"inoutgu", entry.event}};
            db::insert("havemoney", row + entry.details);
        }
    });
    if (!stored)
        ShowFloatingNotice(phrase::notSaved);
    return stored;
}

} // namespace

double CashCount::sum() const {
    double sum = other;
    // Pieces and denominations share their order: three of 10,000, two of 500 and 40 in other make
    // 31,040.
    for (size_t i = 0; i < pieces.size(); ++i)
        sum += pieces[i] * denominations[i].won;
    return sum;
}

bool SaveHaveMoney(CashEvent event, const CashCount& count, double total, const QString& memo) {
    db::Fields details{{"inout9", count.other}, {"bigo", memo}};
    for (size_t i = 0; i < denominations.size(); ++i)
        details.append({denominations[i].column, count.pieces[i]});
    // The total is stored as given, not worked out from the count.
    return record({Entry{.event = event, .amount = total, .details = details}});
}

bool WriteCashFloat(const Cashier& leaving, double balance, std::optional<double> nextFloat) {
    QList<Entry> entries{Entry{CashEvent::Closing, balance, leaving}};
    // A float of 0 still opens the desk; only an absent one does not.
    if (nextFloat)
        entries.append({CashEvent::Opening, *nextFloat});
    return record(entries);
}
