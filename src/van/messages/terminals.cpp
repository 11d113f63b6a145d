// Codes 9 to 13: terminals that read the card themselves, so no request carries it.
#include "van/messages/requests.h"

#include "platform/text/number.h"
#include "van/config.h"
#include "van/messages/fields.h"

namespace van {

namespace {

const QString selfIssueNumber = "01000001234";

QString cancelledDate() {
    return cancelOnly(right(QString(g_tVanReq.sOrgAgreeDate).remove('-').mid(2, 6), 6), 6);
}

QString idKindText() {
    return QString::number(int(g_tVanReq.nIdKind));
}

// Empty unless the receipt is for a consumer or a business.
QString idPurpose() {
    const IdKind kind = g_tVanReq.nIdKind;
    return kind == IdKind::Consumer ? "00" : kind == IdKind::Business ? "01" : "";
}

QString cashReceiptCode() {
    if (idPurpose().isEmpty())
        return isCancel(g_nVanKind) ? "B4" : "B3";
    return isCancel(g_nVanKind) ? "B2" : "B1";
}

// Without any VAT the whole amount is free of tax.
QString taxFreeAmount() {
    if (isStated(g_tVanReq.sAmt2))
        return g_tVanReq.sAmt2;
    return text::leadingNumber(statedVat()) == 0 ? g_tVanReq.sPrice : "0";
}

// The fields of the KS-NET CAT request that depend on its kind.
struct CatFields {
    QString type;
    QString card;
    QString terms;
    QString cancelled;
    QString signatureFlag = "X";
};

CatFields catFields(const VanRequest& request) {
    if (!isPayment(g_nVanKind))
        return {};
    const bool card = isCard(g_nVanKind);
    const bool business = request.nIdKind == IdKind::Unstated ? request.bExpenseProof //
                                                              : request.nIdKind == IdKind::Business;
    return {
        .type = byKind("IC010200", "IC010420", "HK010200", "HK010420"),
        .card = !card && request.nIdKind == IdKind::SelfIssued ? selfIssueNumber : "",
        .terms = byKind(instalments(), instalments(), business ? "01" : "00", business ? "11" : "10"),
        .cancelled = cancelledNumber(12) + cancelledDate(),
        .signatureFlag = card && signatureWaived() ? "X" : " ",
    };
}

} // namespace

QString kcpRequest() {
    if (!isPayment(g_nVanKind))
        return {};
    const QString code = byKind("a1", "b1", "c1", "d1");
    const bool terminalPrints = text::leadingNumber(setting("KCP인증단말기자체영수증")) == 1;
    const QString body = write({
        terminalPrints ? code.toUpper() : code,
        instalments(),
        isCard(g_nVanKind) ? " " : idKindText(),
        g_nVanKind == VanKind::CashCancel ? "1" : " ",
        amount(g_tVanReq.sPrice, 9),
        amount(statedVat(), 9),
        amount(taxFreeAmount(), 9),
        zeros(9),
        cancelledDate(),
        cancelledNumber(9),
        "0001",
        etx,
    });
    return body.isEmpty() ? body : stx + withLength(body);
}

QString ksnetCatRequest() {
    const VanRequest& request = g_tVanReq;
    const CatFields fields = catFields(request);
    const QString taxFree = hasTaxFreePart() ? request.sAmt2 : "0";
    return withLength(write({
        stx,
        fields.type,
        "N",
        request.sDanNo,
        spaces(4),
        zeros(12),
        spaces(114),
        left(fields.card, 37),
        fs,
        fields.terms,
        amount(request.sPrice, 12),
        zeros(12),
        amount(statedVat(), 12),
        amount(minus(minus(request.sPrice, statedVat()), taxFree), 12),
        amount(taxFree, 12),
        spaces(18),
        fields.cancelled,
        spaces(163),
        fields.signatureFlag,
        etx,
        cr,
    }));
}

QString van11Request() {
    if (!isPayment(g_nVanKind))
        return {};
    const QString cashCode = g_tVanReq.nIdKind == IdKind::Unstated ? "" : cashReceiptCode();
    return write({
        byKind("D1", "D4", cashCode, cashCode),
        "A",
        spaces(40),
        isCard(g_nVanKind) ? instalments() : left(idPurpose(), 2),
        cancelledDate(),
        cancelledNumber(12),
        amount(g_tVanReq.sPrice, 8, u' '),
        right("0", 8),
        amount(statedVat(), 8, u' '),
        spaces(20),
    });
}

QString van12Request() {
    if (!isPayment(g_nVanKind))
        return {};
    const bool card = isCard(g_nVanKind);
    const bool cancel = isCancel(g_nVanKind);
    const Layout head{
        byKind("D1", "D4", cashReceiptCode(), cashReceiptCode()),
        card ? "" : idPurpose(),
        g_tVanReq.sPrice,
        card ? instalments() : "",
        cancel ? cancelledDate() : "",
        cancel ? cancelledNumber(12) : "",
    };
    return write(head + Layout(5, "") + Layout{"30", 'M' + statedVat()}, "^") + '^';
}

QString van13Request() {
    if (!isPayment(g_nVanKind))
        return {};
    const bool card = isCard(g_nVanKind);
    const Layout layout{
        byKind("D1", "D2", "D3", "D4"),
        card ? "" : right(idKindText(), 2, u'0'),
        card ? "" : "@",
        card ? instalments() : "",
        taxFreeAmount(),
        "0",
        g_tVanReq.sPrice,
        byKind(statedVat(), cancelledNumber(12), " ", "1"),
        g_nVanKind == VanKind::CardApproval ? "" : cancelledDate(),
        byKind("", "", statedVat(), g_tVanReq.sOrgAgreeNo),
        "",
    };
    return write(layout, fs) + fs;
}

} // namespace van
