#include "van/messages/requests.h"

#include "van/config.h"
#include "van/messages/fields.h"

namespace van {

namespace {

Layout amountFields(const VanRequest& request) {
    const Field price = amount(request.sPrice, 12);
    switch (g_nVanKind) {
    case VanKind::CardApproval:
        return {instalments(), price, zeros(24), left("00", 18), zeros(13)};
    case VanKind::CardCancel:
        return {instalments(), price, right(request.sOrgAgreeNo, 12), request.sOrgAgreeDate, left("000000", 18)};
    default:
        return {"1", price, zeros(24)};
    }
}

} // namespace

QString starPosRequest() {
    const VanRequest& request = g_tVanReq;
    if (g_nVanKind == VanKind::TerminalOpening)
        return g_bVanTest ? openingRequest(request.sDanNo, companySetting("BIZNO", zeros(10)), "053") : g_sPreRequest;
    if (!isPayment(g_nVanKind))
        return {};

    const Layout head{
        byKind("020010", "042010", "020040", "042040"),
        left(request.sDanNo, 8),
        "0000",
        entry("@", "A"),
        left(request.sCardData, 37),
    };
    return write(head + amountFields(request));
}

QString openingRequest(const QString& terminal, const QString& businessNumber, const QString& areaCode) {
    return write({"020090", left(terminal, 8), left(businessNumber, 10), "N", left(areaCode, 3)});
}

} // namespace van
