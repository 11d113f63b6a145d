/*
 * Writes the exchange held in the global records to two tables and reads the approvals of a sale
 * back from them. InsertVandata() stores request and reply as separate rows with no key between
 * them, so approvalsOf() has to pair them again through replyTo(). What was taken back later is
 * not kept with the approval either: cancelledOf() adds it up from the cancellation rows.
 * lastExchange() gives the same Exchange from memory, without the database.
 */
#include "van/store.h"

#include "common/file_trouble.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "core/connection.h"
#include "core/session.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/cp949.h"
#include "platform/text/date.h"
#include "platform/text/number.h"
#include "van/card_number.h"
#include "van/records.h"

#include <QLocale>

#include <algorithm>

namespace {

// `sno` and `cardno` hold the same value: the number as storedCardNumber() gives it, cut where
// needed and then wrapped by db::secret().
db::Fields requestRow(const VanRequest& request) {
    QString card = van::storedCardNumber(request.sCardData);
    // For these two codes the number is stored at its full length; for the others at most 16
    // characters are kept.
    if (g_nVanCode != VanCode::Van16 && g_nVanCode != VanCode::Van17)
        card.truncate(16);
    return {{"cashcard", QString::number(int(g_nVanKind))},
            {"sno", db::secret(card)},
            {"danno", request.sDanNo},
            {"cardgu", request.bKeyIn ? "@" : "A"},
            {"cardno", db::secret(card)},
            {"yearmon", request.sYearMon},
            {"price", text::leadingNumber(request.sPrice)},
            {"allot", request.sAllot},
            {"agreeno", request.sOrgAgreeNo},
            {"agreedate", request.sOrgAgreeDate},
            {"passwd", ""},
            {"vat", text::leadingNumber(request.sVat)}};
}

// `account` is the trade number from its tenth character on: 12 characters leave the last 3, and 9
// or fewer leave it empty. `buyiino` keeps the last 10 characters.
db::Fields replyRow(const VanReply& reply) {
    return {{"response", reply.sResponse},
            {"buycom", reply.sBuyCom},
            {"buyiino", reply.sBuyIINo.right(10)},
            {"agreedate", reply.sAgreeDate},
            {"agreeweek", reply.sAgreeWeek},
            {"unino", reply.sUniNo},
            {"agreeno", reply.sAgreeNo},
            {"outcom", reply.sOutCom},
            {"memno", reply.sMemNo},
            {"memcom", reply.sMemCom},
            {"account", reply.sTradeNo.mid(9)},
            {"tradeno", g_nVanCode == VanCode::Van17 ? reply.sTradeNo17 : reply.sTradeNo}};
}

// Each row is stored by itself: half a record of money that has moved is better than none.
void insertRow(const db::Sql& table, const db::Fields& fields, const QString& side) {
    trap("InsertVandata of Module modCashCard", [&] {
        const QDateTime now = sys::now();
        const db::Fields common{{"ocode", g_nOfficeCode},
                                {"fcode", g_tVanReq.sFCode},
                                {"dealdate", text::dateText(now.date())},
                                {"dealtime", text::timeText(now.time())}};
        // A missing row count is read as 0, so it brings the same message as an insert that stored
        // nothing.
        if (ExecSQL(db::insertSql(table, common + fields)).value_or(0) < 1)
            MsgInfo(side + phrase::notSaved);
    });
}

// Reverses requestRow(), which writes the kind as its enum number.
VanKind kindOf(const db::Row& request) {
    return VanKind(text::leadingInt(request["cashcard"].text()));
}

// Only their order links the rows of a sale. Where one of them could not be stored, the time has to tell.
std::optional<db::Row> replyTo(const db::Recordset& requests, int index, const db::Recordset& replies) {
    // Pairing by position needs both recordsets in the same order. With 3 requests and 2 replies
    // the position says nothing, so the first reply with the same date and time is taken, or none.
    if (requests.size() == replies.size())
        return replies[index];
    for (const db::Row& reply : replies) {
        if (reply["moment"].text() == requests[index]["moment"].text())
            return reply;
    }
    return std::nullopt;
}

// A cancellation names no sale, only the number of the approval that it takes back.
double cancelledOf(const db::Row& request, const QString& approvalNumber) {
    // An empty number would otherwise match cancellations that were stored without one.
    if (approvalNumber.isEmpty())
        return 0;
    const VanKind cancel = van::isCard(kindOf(request)) ? VanKind::CardCancel : VanKind::CashCancel;
    // `code > ?` counts only cancellations stored after this approval, so an older one with the
    // same approval number is left out.
    const db::Value sum = db::value({"SELECT total(price) FROM vanindata"
                                     " WHERE fcode = '' AND code > ? AND cashcard = ? AND trim(agreeno) = ?",
                                     request["code"], QString::number(int(cancel)), approvalNumber});
    // Never more than the approval itself: cancellations of 6000 and 6000 against 10000 count as
    // 10000, so standing() gives 0 and not -2000.
    return std::min(sum.number(), request["price"].number());
}

} // namespace

// Call this while the global records still describe the exchange, thus before ClearVanData(): both
// rows are built from them here, and the kind and company are read from globals too.
void InsertVandata() {
    insertRow("vanindata", requestRow(g_tVanReq), "SEND 데이타");
    insertRow("vanoutdata", replyRow(g_tVanRes), "RECEIVE 데이타");
}

// Only for looking into an exchange afterwards: the card is approved whether it is written or not.
void WriteLog(const QString& text) {
    const QString path = sys::programPath("cashcardlog.txt");
    const QString stamp = QLocale(QLocale::Korean).toString(sys::now(), u"yyyy-MM-dd AP hh:mm:ss");
    // An Error is reported here and goes no further, so a log that cannot be written does not
    // interrupt the caller.
    try {
        sys::appendToFile(path, text::toCp949(QString(stamp + ' ' + text + "\r\n")));
    } catch (const Error& error) {
        tellFileTrouble(path, error);
    }
}

// A row with an empty `unino` is treated like no row at all. The caller has to stop on an empty
// result, since the user has already been told that the cancellation is impossible.
QString LookupUniNo(const QString& agreeNo) {
    const QString uniNo = GetValue({"SELECT unino FROM vanoutdata WHERE agreeno = ?", agreeNo}).text();
    if (uniNo.isEmpty())
        MsgInfo("승인번호[" + agreeNo + "]에 해당하는 자료를 확인할수 없어\r\n승인을 취소할수 없습니다.\r\n");
    return uniNo;
}

// The moment is the time of this call, so call it right after the approval. The card number of the
// reply is preferred, and that of the request fills in when the reply has none.
van::Exchange van::lastExchange() {
    return {.kind = g_nVanKind,
            .moment = sys::now().toString(u"yyyy-MM-dd HH:mm:ss"),
            .cardNumber = storedCardNumber(g_tVanRes.sCardNo.isEmpty() ? g_tVanReq.sCardData : g_tVanRes.sCardNo),
            .expiry = g_tVanReq.sYearMon,
            .amount = text::leadingNumber(g_tVanReq.sPrice),
            .instalments = g_tVanReq.sAllot,
            .cardName = g_tVanRes.sOutCom,
            .merchantNumber = g_tVanRes.sMemNo,
            .approvalNumber = g_tVanRes.sAgreeNo,
            .slipNumber = g_tVanRes.sTradeNo,
            .notice = g_tVanRes.sVanNotice,
            .expenseProof = g_tVanReq.bExpenseProof};
}

QList<van::Exchange> van::approvalsOf(const QString& saleCode) {
    if (saleCode.isEmpty()) // cancellations are stored without a sale
        return {};
    // Both tables are read with the same condition and order, which is what lets replyTo() pair by
    // position; `moment` is there for its fallback.
    const auto rowsOf = [&](const db::Sql& table) {
        return db::query("SELECT *, dealdate || ' ' || dealtime AS moment FROM " + table +
                         db::Sql(" WHERE fcode = ? ORDER BY code", saleCode));
    };
    const db::Recordset requests = rowsOf("vanindata");
    const db::Recordset replies = rowsOf("vanoutdata");

    QList<Exchange> approvals;
    for (const db::Row& request : requests) {
        // One approval is appended in each pass, so the size of the list is the index of the
        // current request.
        const std::optional<db::Row> reply = replyTo(requests, int(approvals.size()), replies);
        // Without a reply these columns stay empty. The approval is still listed, and
        // cancelledOf() gives 0 for it.
        const auto answered = [&](const char* column) { return reply ? (*reply)[column].text() : QString(); };
        approvals.append({.kind = kindOf(request),
                          .moment = request["moment"].text(),
                          .cardNumber = request["cardno"].text(),
                          .expiry = request["yearmon"].text(),
                          .amount = request["price"].number(),
                          .instalments = request["allot"].text(),
                          .cardName = answered("outcom"),
                          .merchantNumber = answered("memno"),
                          .approvalNumber = answered("agreeno"),
                          .slipNumber = answered("tradeno"),
                          .cancelled = cancelledOf(request, answered("agreeno"))});
    }
    return approvals;
}
