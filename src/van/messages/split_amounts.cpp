// Codes 16 and 17, whose requests carry the amount split into its taxed part, VAT and tax-free part.
#include "van/messages/requests.h"

#include "platform/text/number.h"
#include "van/messages/fields.h"

using namespace van;
using text::leadingNumber;

namespace {

struct Split {
    QString net;
    QString vat;
    QString taxFree;

    Split withoutSigns() const { return {absolute(net), absolute(vat), absolute(taxFree)}; }
    double sum() const { return leadingNumber(net) + leadingNumber(vat) + leadingNumber(taxFree); }
};

Split splitFor16(const QString& price, const QString& vat, const QString& taxFree) {
    if (hasTaxFreePart() ? taxFree == price : vat == "0")
        return {"0", "0", price};
    if (!hasTaxFreePart())
        return {minus(price, vat), vat, "0"};
    return {minus(minus(price, taxFree), vat), vat, taxFree};
}

Split splitFor17(QString price, QString vat, const QString& taxFree) {
    if (leadingNumber(vat) != 0 && GetSign(leadingNumber(price)) != GetSign(leadingNumber(vat))) {
        price = absolute(price);
        vat = absolute(vat);
    }
    if (!hasTaxFreePart())
        return {minus(price, vat), vat, "0"};
    if (vat == "0")
        return {"0", vat, price};
    const QString net = minus(minus(price, taxFree), vat);
    const bool counts = leadingNumber(net) > 0 && leadingNumber(net) > leadingNumber(vat);
    return {net, vat, counts ? taxFree : "0"};
}

QString cancelledDate() {
    return cancelOnly(QString(g_tVanReq.sOrgAgreeDate).remove('-'), 8);
}

} // namespace

int GetSign(double value) {
    return (value > 0) - (value < 0);
}

QString BuildVan16Request() {
    const VanRequest& request = g_tVanReq;
    Split split = splitFor16(request.sPrice, statedVat(), request.sAmt2);
    if (!isPayment(g_nVanKind) || split.sum() != leadingNumber(request.sPrice))
        return {};
    if (g_nVanKind == VanKind::CardCancel)
        split = {request.sPrice, "0", "0"};
    if (isCancel(g_nVanKind))
        split = split.withoutSigns();

    return write({
        isCard(g_nVanKind) ? "GG120" : "GG130",
        spaces(10),
        amount(split.net, 9),
        amount(split.vat, 9),
        zeros(9),
        amount(split.taxFree, 9),
        cancelledDate(),
        cancelledNumber(12),
        spaces(20),
        instalments(),
        spaces(20),
        right(QString::number(int(request.nIdKind)), 1, u'0'),
        cancelOnly("1", 1),
        spaces(40),
    });
}

QString BuildVan17Request() {
    const VanRequest& request = g_tVanReq;
    const QString price = absolute(request.sPrice);
    Split split = splitFor17(request.sPrice, statedVat(), request.sAmt2).withoutSigns();
    if (!isPayment(g_nVanKind) || split.sum() != leadingNumber(price))
        return {};
    if (g_nVanKind == VanKind::CardCancel)
        split = {price, "0", "0"};

    const bool card = isCard(g_nVanKind);
    const Layout layout{
        byKind("F1", "F2", "H3", "H4"),
        spaces(20),
        instalments(),
        amount(minus(price, split.vat), 9),
        zeros(9),
        amount(split.vat, 9),
        amount(split.taxFree, 9),
        cancelledNumber(12),
        cancelledDate(),
        card ? "I" : "T",
        card ? " " : QString::number(int(request.nIdKind)),
        spaces(13),
        cancelOnly("1", 1),
        spaces(2),
        card ? "02" : "01",
        spaces(2),
    };
    return write(layout, ";");
}
