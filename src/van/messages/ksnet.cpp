#include "van/messages/requests.h"

#include "common/messages.h"
#include "core/money.h"
#include "platform/text/number.h"
#include "van/config.h"
#include "van/messages/fields.h"
#include "van/plugin/plugin.h"
#include "van/windows/sign_pad.h"

namespace van {

namespace {

QString fieldsBeforeSignature() {
    const VanRequest& request = g_tVanReq;
    const QString number = left(request.sOrgAgreeNo, 12);
    return write({
        stx,
        byKind("JA", "JC", "JG", "JI"),
        left(request.sDanNo, 10),
        left(g_sKsnetId, 4),
        "000000000001",
        entry("K", "S"),
        left(request.sCardData, 37),
        fs,
        byKind(instalments(), instalments(), purpose("00", "01"), purpose("10", "11")),
        amount(request.sPrice, 9),
        zeros(9),
        amount(statedVat(), 9),
        amount(isStated(request.sVat) ? minus(request.sPrice, request.sVat) : request.sPrice, 9),
        "AA",
        zeros(16),
        byKind(spaces(12), number, zeros(12), number),
        byKind(spaces(6), right(request.sOrgAgreeDate, 6), zeros(6), left(request.sOrgAgreeDate, 6)),
        left(request.sWorkNum, 13),
        spaces(56),
        "N   N",
    });
}

// Empty when a signature is needed and none was given.
QString signatureBlock() {
    if (g_nVanCode != VanCode::KsnetPad || !isCard(g_nVanKind))
        return "N";
    if (signatureWaived()) {
        ShowFloatingNotice("5만원 이하 무서명 지원을 설정하였습니다.");
        return "N";
    }
    if (!pluginProblem().isEmpty())
        return {}; // the driver says so

    takeSignatureData(moneyText(text::leadingNumber(g_tVanReq.sPrice)));
    if (g_sSignData.isEmpty()) {
        MsgInfo("잘못된 서명입니다.");
        return {};
    }
    return write({"S83", spaces(16), withLength(g_sSignData)});
}

} // namespace

QString ksnetRequest() {
    const QString fields = isPayment(g_nVanKind) ? fieldsBeforeSignature() : QString();
    if (fields.isEmpty())
        return {};
    const QString signature = signatureBlock();
    return signature.isEmpty() ? QString() : withLength(fields + signature + etx + cr);
}

} // namespace van
