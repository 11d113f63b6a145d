#include "masterdata/sms/recipients.h"

#include "core/balances.h"
#include "core/codes.h"
#include "core/query_builders.h"
#include "platform/db/db.h"
#include "platform/db/row_order.h"
#include "platform/db/slices.h"
#include "platform/db/text_order.h"

#include <QHash>
#include <QSet>

namespace {

db::Sql conditionOf(const RecipientSearch& search) {
    if (search.filter == RecipientFilter::Word)
        return BuildSearchWhere("cname,tname,sname,telno1,telno2,telno3,telno4,faxno,hno,bigo", search.word,
                                SearchMode::Contains);
    return {};
}

// The customers that traded in the period, from its documents a few days at a time.
QSet<db::NoCaseKey> tradedWithin(const RecipientSearch& search) {
    QSet<db::NoCaseKey> traded;
    const db::Recordset documents = db::querySliced(
        dayBounds(search.period.first, search.period.last), [&](const db::Value& from, const db::Value& to) {
            return "SELECT ccode FROM " + headerTable(search.kind) + " WHERE " +
                   daysWithin("dealdate", from, to, search.period.last);
        });
    for (const db::Row& document : documents)
        traded.insert(document[0].text());
    return traded;
}

// Each customer's last document date, from all documents in slices of whole days of their codes. Dates compare as
// the engine's max(dealdate) compares them.
QHash<db::NoCaseKey, db::NoCaseKey> lastTradeDates(TradeKind kind) {
    QHash<db::NoCaseKey, db::NoCaseKey> last;
    const db::Recordset documents = db::querySliced(tradeCodeBounds(kind), [&](const db::Value& from,
                                                                               const db::Value& to) {
        return "SELECT ccode, dealdate FROM " + headerTable(kind) + db::Sql(" WHERE code >= ? AND code < ?", from, to);
    });
    for (const db::Row& document : documents) {
        db::NoCaseKey& date = last[document[0].text()];
        if (db::compareNoCase(document.bytes(1), date.utf8()) > 0)
            date = db::NoCaseKey(document.bytes(1));
    }
    return last;
}

// By name, in ranges of codes so that no statement holds the tills up for long.
std::vector<db::Row> partnersOf(const RecipientSearch& search) {
    const db::Recordset partners =
        db::querySliced(customerCodeBounds(), [&](const db::Value& from, const db::Value& to) {
            return "SELECT code, cname, telno1, hno, bigo FROM customer" +
                   db::where({{"code >= ? AND code < ?", from, to}, {"chk = ?", search.kind}, conditionOf(search)});
        });
    return db::orderedByFields(partners, {"cname"});
}

} // namespace

QList<Recipient> findRecipients(const RecipientSearch& search) {
    const bool byBalance = search.filter == RecipientFilter::Balance;
    const bool byAccount = byBalance || search.filter == RecipientFilter::Points;
    const BalanceTable accounts = byAccount ? balancesOfAllCustomers(search.kind) : BalanceTable();
    const bool byLastTrade = search.filter == RecipientFilter::NoTradeSince;
    const auto lastTrades = byLastTrade ? lastTradeDates(search.kind) : QHash<db::NoCaseKey, db::NoCaseKey>();
    const bool byPeriod = search.filter == RecipientFilter::TradedWithin;
    const QSet<db::NoCaseKey> traded = byPeriod ? tradedWithin(search) : QSet<db::NoCaseKey>();
    const QByteArray since = search.since.toString(Qt::ISODate).toUtf8();

    QList<Recipient> recipients;
    for (const db::Row& partner : partnersOf(search)) {
        const QString code = partner["code"].text();
        Recipient recipient{partner["cname"].text(), partner["telno1"].text(), partner["hno"].text(), partner["bigo"]};
        if (byAccount) {
            const CustomerAccount account = FindInCalcCache2(accounts, code);
            recipient.remark = byBalance ? account.balance : account.points;
            if (recipient.remark.number() <= (byBalance ? search.balanceAbove : search.pointsAbove))
                continue;
        }
        if (byPeriod && !traded.contains(code))
            continue;
        if (byLastTrade) {
            const auto last = lastTrades.constFind(code);
            if (last != lastTrades.cend() && db::compareNoCase(last->utf8(), since) >= 0)
                continue;
            recipient.remark = last == lastTrades.cend() ? db::Value() : db::Value(last->text());
        }
        recipients << recipient;
    }
    return recipients;
}
