#include "van/messages/requests.h"

#include "platform/system/clock.h"
#include "van/messages/fields.h"
#include "van/store.h"

#include <map>

namespace van {

namespace {

struct Message {
    const char* length;
    const char* type;
    bool card;
    bool tagAtRight;
    const char* ending;
};

const std::map<VanKind, Message> messages{
    {VanKind::CardApproval, {"0257", "020010", true, false, "N"}},
    {VanKind::CardCancel, {"0257", "042030", true, true, "N"}},
    {VanKind::CashApproval, {"0256", "020021", false, false, ""}},
    {VanKind::CashCancel, {"0256", "042021", false, false, ""}},
    {VanKind::CardReversal, {"0256", "042010", true, true, ""}},
    {VanKind::CashReversal, {"0256", "042025", false, false, ""}},
};

QString newTransactionNumber() {
    const QDateTime now = sys::now();
    return QString::number(now.date().year() % 10) + right(QString::number(now.date().dayOfYear() - 1), 3, u'0') +
           now.toString(u"HHmmss");
}

// Empty when the approval to cancel is not known here.
QString cancelledApproval() {
    if (g_nVanKind != VanKind::CardCancel)
        return spaces(26);
    const QString uniNo = LookupUniNo(g_tVanReq.sOrgAgreeNo);
    return uniNo.isEmpty() ? QString() : write({cancelledNumber(8), left(g_tVanReq.sOrgAgreeDate, 6), uniNo});
}

} // namespace

QString niceRequest() {
    if (!messages.contains(g_nVanKind))
        return {};
    if (isPayment(g_nVanKind)) // a reversal repeats the number of what it reverses
        g_sKisCashier = newTransactionNumber();
    const QString cancelled = cancelledApproval();
    if (cancelled.isEmpty())
        return {};

    const Message& message = messages.at(g_nVanKind);
    const VanRequest& request = g_tVanReq;
    return write({
        message.length,
        "TAX",
        left(request.sDanNo, 10),
        g_sKisCashier,
        message.type,
        "H1",
        spaces(10),
        left(request.sDanNo, 10),
        entry("@", "A"),
        "37",
        left(request.sCardData, 37),
        message.card ? instalments() : purpose("01", "02"),
        zeros(18),
        amount(request.sPrice, 9),
        cancelled,
        zeros(10),
        message.tagAtRight ? right("1234567", 13) : left("1234567", 13),
        spaces(67),
        message.ending,
    });
}

} // namespace van
