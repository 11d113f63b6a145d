#include "van/messages/requests.h"

#include "van/config.h"
#include "van/messages/fields.h"

using namespace van;

namespace {

void addCardFields(FdRequest& record, const VanRequest& request) {
    record.sCardData = left(request.sCardData, 37);
    record.sAllot = instalments();
    record.sReserved4 = spaces(2);
    record.abSignData = QByteArray(FdRequest::signatureBytes, '\0');
    if (isCancel(g_nVanKind)) {
        record.sOrgAgreeNo = cancelledNumber(12);
        record.sOrgAgreeDate = left(approvalDate(request.sOrgAgreeDate, "yyMMdd"), 6);
    }
}

} // namespace

QString van::firstDataRequest() {
    const VanRequest& request = g_tVanReq;
    const bool charge = g_nVanKind == VanKind::CardApproval;
    const QString vatText = isCashReceipt(g_nVanKind) && !request.sVat.isEmpty() ? request.sVat : vatShare();
    const Field price = amount(charge ? request.sPrice : absolute(request.sPrice), 10, u' ');
    const Field vat = amount(charge ? vatText : absolute(vatText), 10, u' ');
    if (!isPayment(g_nVanKind) || !price.fits || !vat.fits)
        return {};

    g_tFdReq = {
        .sSoftId = fdSoftId,
        .sSoftTag = fdSoftTag,
        .sEntry = entry("K", "S"),
        .sAmount = price.text,
        .sReserved1 = spaces(10),
        .sVatAmount = vat.text,
        .sZeroFlag = charge ? "" : "0",
    };
    if (isCard(g_nVanKind)) {
        addCardFields(g_tFdReq, request);
    } else {
        g_tFdReq.sCashId = left(request.sCardData, 37);
        g_tFdReq.sPurpose = purpose("00", "01");
    }
    return BuildFdRequestText(g_nVanKind);
}

QString BuildFdRequestText(VanKind kind) {
    if (!isPayment(kind))
        return {};
    const FdRequest& record = g_tFdReq;
    const bool card = isCard(kind);
    Layout layout{record.sSoftId, record.sSoftTag, card ? record.sCardData : record.sCashId, record.sEntry};
    layout += {card ? record.sAllot : record.sPurpose, record.sAmount, record.sReserved1, record.sVatAmount};
    if (card)
        layout += {record.sReserved2, record.sReserved3, record.sReserved4, record.sReserved5};
    if (kind == VanKind::CardCancel)
        layout += {record.sOrgAgreeDate, record.sOrgAgreeNo};
    return write(layout);
}
