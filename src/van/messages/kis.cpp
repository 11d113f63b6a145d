#include "van/messages/requests.h"

#include "platform/text/cp949.h"
#include "van/messages/fields.h"

using namespace van;

QString van::kisRequest() {
    const VanRequest& request = g_tVanReq;
    const Field price = amount(request.sPrice, 8);
    if (!isPayment(g_nVanKind) || !price.fits)
        return {};

    KisRequest& record = g_tKisReq;
    record = {
        .sMsgCode = byKind("D1", "D2", "H1", "H2"),
        .sTermNo = left(request.sDanNo, 10),
        .sCashier = right(g_sKisCashier, 9, u'0'),
        .sEntry = entry("K", "S"),
        .sCardData = left(request.sCardData, 39),
        .sAmount = price.text,
        .sZeroAmount = zeros(8),
    };
    if (isCard(g_nVanKind)) {
        record.sAllot = instalments();
        record.sOrgAgreeNo = cancelledNumber(8);
        record.sOrgAgreeDate = cancelOnly(left(request.sOrgAgreeDate, 6), 8);
        record.sSignMark = "B";
        record.abSignFile = text::toCp949(signatureFile());
        record.nSignFileLen = int(record.abSignFile.size());
    } else {
        record.sPurpose = purpose("00", "01");
    }
    return BuildKisRequestText(g_nVanKind);
}

QString BuildKisRequestText(VanKind kind) {
    if (!isPayment(kind))
        return {};
    const KisRequest& record = g_tKisReq;
    Layout layout{record.sMsgCode, record.sTermNo, record.sCashier, record.sEntry, record.sCardData};
    layout += {isCard(kind) ? record.sAllot : record.sPurpose, record.sAmount, record.sZeroAmount};
    if (isCard(kind)) {
        layout += {record.sOrgAgreeNo, record.sOrgAgreeDate, record.sSignMark, text::fromCp949(record.abSignFile),
                   QString::number(record.nSignFileLen)};
    }
    return write(layout);
}
