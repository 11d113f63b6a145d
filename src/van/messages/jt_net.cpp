#include "van/messages/requests.h"

#include "common/byte_text.h"
#include "platform/system/clock.h"
#include "van/messages/fields.h"
#include "van/plugin/plugin.h"
#include "van/reply_text.h"

#include <QRandomGenerator>

#include <optional>

namespace van {

namespace {

constexpr int cardTextSize = 40;

std::optional<QString> cryptCard(int keyIndex) {
    const QString& data = g_tVanReq.sCardData;
    const QString plain = isCashReceipt(g_nVanKind) && data.size() < 15 ? GetFirstToken(data, "=") + "=CASH" : data;
    const Outcome outcome =
        call("jtnet.encipher", {{"mode", 1}, {"key", keyIndex}, {"plain", RPad2(plain, cardTextSize)}});
    if (outcome.result != 0)
        return std::nullopt;
    return rpad(outcome.text("cipher"), cardTextSize, QChar::Null);
}

Layout paymentFields(const QString& cipher) {
    const VanRequest& request = g_tVanReq;
    if (isCashReceipt(g_nVanKind))
        return {purpose("0", "1"), cipher, zeros(18), amount(request.sPrice, 9)};
    return {
        cipher,
        instalments(),
        zeros(18),
        amount(request.sPrice, 9),
        "KRW",
        cancelOnly(request.sOrgAgreeDate, 8),
        cancelOnly(right(request.sOrgAgreeNo, 8), 8),
    };
}

} // namespace

QString jtNetRequest() {
    const int keyIndex = QRandomGenerator::global()->bounded(1, 100);
    const auto cipher = isPayment(g_nVanKind) ? cryptCard(keyIndex) : std::nullopt;
    if (!cipher)
        return {};

    const QDateTime now = sys::now();
    const Layout head{
        byKind("10", "20", "50", "51"),
        now.toString(u"yyyyMMddHHmmss"),
        left(g_tVanReq.sDanNo, 10),
        g_nVanKind == VanKind::CardApproval ? right(now.toString(u"yyMMddHHmmss"), 16, u'0') : spaces(16),
        "RQ",
        entry("K", "@"),
    };
    const Layout tail{spaces(32), right(QString::number(keyIndex), 2, u'0'), spaces(18), cr};
    return write(head + paymentFields(*cipher) + tail);
}

} // namespace van
