#include "van/messages/requests.h"

#include "platform/system/clock.h"
#include "van/config.h"
#include "van/messages/fields.h"

QString van::kiccRequest() {
    g_bSignNeeded = g_nVanCode == VanCode::KiccPad && g_nVanKind == VanKind::CardApproval && !signatureWaived();
    if (!isPayment(g_nVanKind))
        return {};

    const VanRequest& request = g_tVanReq;
    const bool sameDay = request.sOrgAgreeDate == sys::today().toString(u"yyMMdd");
    return write({
        byKind("D1", sameDay ? "D2" : "D4", "B1", "B2"),
        "= 40",
        left(request.sDanNo, 8),
        spaces(3),
        isCancel(g_nVanKind) ? entry("P", "Q") : entry("@", "A"),
        left(request.sCardData, 37),
        spaces(4),
        byKind(instalments(), instalments(), "  ", "1 "),
        amount(request.sPrice, 9, u' '),
        right(isCard(g_nVanKind) ? "" : purpose("00", "01"), 20),
        cancelledNumber(12),
        cancelOnly(request.sOrgAgreeDate, 6),
        spaces(25),
        amount(vatShare(), 9, u' '),
        g_bSignNeeded ? "Y" : "N",
        spaces(167),
    });
}
