#include "masterdata/sms/recipients.h"

#include "core/balances.h"
#include "core/query_builders.h"
#include "platform/db/db.h"

namespace {

db::Sql conditionOf(const RecipientSearch& search) {
    switch (search.filter) {
    case RecipientFilter::Word:
        return BuildSearchWhere("cname,tname,sname,telno1,telno2,telno3,telno4,faxno,hno,bigo", search.word,
                                SearchMode::Contains);
    case RecipientFilter::TradedWithin:
        return "code IN (SELECT ccode FROM " + headerTable(search.kind) +
               db::Sql(" WHERE dealdate BETWEEN ? AND ?)", search.period.first, search.period.last);
    case RecipientFilter::NoTradeSince:
        return "code NOT IN (SELECT ccode FROM " + headerTable(search.kind) +
               db::Sql(" WHERE dealdate >= ?)", search.since);
    default:
        return {};
    }
}

db::Recordset partnersOf(const RecipientSearch& search) {
    const db::Sql remark = search.filter == RecipientFilter::NoTradeSince
                               ? "(SELECT MAX(dealdate) FROM " + headerTable(search.kind) + " WHERE ccode = c.code)"
                               : db::Sql("bigo");
    return db::query("SELECT code, cname, telno1, hno, " + remark + " AS remark FROM customer AS c" +
                     db::where({{"chk = ?", search.kind}, conditionOf(search)}) + " ORDER BY cname");
}

} // namespace

QList<Recipient> findRecipients(const RecipientSearch& search) {
    const bool byBalance = search.filter == RecipientFilter::Balance;
    const bool byAccount = byBalance || search.filter == RecipientFilter::Points;
    const BalanceTable accounts = byAccount ? balancesOfAllCustomers(search.kind) : BalanceTable();

    QList<Recipient> recipients;
    for (const db::Row& partner : partnersOf(search)) {
        Recipient recipient{partner["cname"].text(), partner["telno1"].text(), partner["hno"].text(),
                            partner["remark"]};
        if (byAccount) {
            const CustomerAccount account = FindInCalcCache2(accounts, partner["code"].text());
            recipient.remark = byBalance ? account.balance : account.points;
            if (recipient.remark.number() <= (byBalance ? search.balanceAbove : search.pointsAbove))
                continue;
        }
        recipients << recipient;
    }
    return recipients;
}
