#include "van/messages/replies.h"

#include "common/byte_text.h"
#include "van/reply_text.h"

#include <QStringList>

#include <algorithm>
#include <span>

namespace {

// Later fields are not read.
constexpr std::array van16Widths{4, 4, 10, 5, 2, 10, 9, 9, 9, 8, 12, 14, 4, 80, 40, 12, 20, 8, 1, 4, 12, 4, 12, 16};
constexpr std::array van17Widths{2, 2, 2, 1, 10, 14, 10, 20, 4, 12, 12, 14, 32, 40, 12, 4, 12, 4, 8, 16};

QStringList split(QString reply, std::span<const int> widths) {
    QStringList fields;
    for (const int width : widths)
        fields << TakeField(reply, width);
    return fields;
}

struct NumberedField {
    int number; // from 1
    QString VanReply::*member;
};

void takeApproval(const QStringList& fields, const QString& card, std::initializer_list<NumberedField> used) {
    VanReply& reply = g_tVanRes;
    reply.sBuyIINo = reply.sAgreeWeek = reply.sTradeNo = reply.sTradeNo17 = QString();
    for (const auto& [number, member] : used)
        reply.*member = fields[number - 1].trimmed();
    g_tVanReq.sCardData = reply.sCardNo = card;
    g_tVanReq.sOrgAgreeNo = reply.sAgreeNo;
    g_tVanReq.sOrgAgreeDate = reply.sAgreeDate;
}

void takeNamedFields(const van::Values& fields) {
    static const std::pair<const char*, QString VanReply::*> names[]{
        {"response", &VanReply::sResponse},       {"message", &VanReply::sVanMsg},
        {"notice", &VanReply::sVanNotice},        {"approval_no", &VanReply::sAgreeNo},
        {"approval_date", &VanReply::sAgreeDate}, {"approval_weekday", &VanReply::sAgreeWeek},
        {"card_name", &VanReply::sOutCom},        {"acquirer_code", &VanReply::sBuyCom},
        {"acquirer_no", &VanReply::sBuyIINo},     {"acquirer_name", &VanReply::sMemCom},
        {"merchant_no", &VanReply::sMemNo},       {"slip_no", &VanReply::sTradeNo},
    };
    for (const auto& [name, member] : names)
        g_tVanRes.*member = ITrim(fields.text(name));
    // It goes back into a cancellation as it came, blanks included.
    g_tVanRes.sUniNo = fields.text("unique_no");
    if (const QString card = ITrim(fields.text("card_no")); !card.isEmpty())
        g_tVanRes.sCardNo = card;
}

} // namespace

void ParseVanResponse(const QString& reply, const van::Values& fields) {
    if (g_nVanCode == VanCode::Van16)
        ParseVan16Response(reply);
    else if (g_nVanCode == VanCode::Van17)
        ParseVan17Response(reply);
    else
        takeNamedFields(fields);
}

void ParseVan16Response(const QString& reply) {
    const QStringList fields = split(reply, van16Widths);
    if (!QStringList{"G120", "G130", "G140", "G160"}.contains(fields[0])) {
        g_tVanRes.sVanMsg = LeftHan(reply, 64).trimmed();
        return;
    }
    const QString &response = fields[12], &message = fields[13], &card = fields[14];
    g_tVanRes.sResponse = response;
    if (response != "0000" && response != "0001") {
        g_tVanRes.sVanMsg = message + '(' + response + ')';
        return;
    }
    takeApproval(fields, card.left(19),
                 {{12, &VanReply::sAgreeDate},
                  {16, &VanReply::sAgreeNo},
                  {17, &VanReply::sUniNo},
                  {21, &VanReply::sOutCom},
                  {22, &VanReply::sBuyCom},
                  {23, &VanReply::sMemCom},
                  {24, &VanReply::sMemNo}});
}

void ParseVan17Response(const QString& reply) {
    const QStringList fields = split(reply, van17Widths);
    const QString &response = fields[8], &message = fields[12], &card = fields[13];
    g_tVanRes.sResponse = response.trimmed();
    if (response != "0000") {
        g_tVanRes.sVanMsg = message + '(' + response + ')';
        return;
    }
    takeApproval(fields, QString(card).remove('\''),
                 {{7, &VanReply::sTradeNo17},
                  {10, &VanReply::sUniNo},
                  {11, &VanReply::sAgreeNo},
                  {12, &VanReply::sAgreeDate},
                  {17, &VanReply::sOutCom},
                  {18, &VanReply::sBuyCom},
                  {19, &VanReply::sMemCom},
                  {20, &VanReply::sMemNo}});
}

QString JoinKisReply() {
    return QStringList(g_tKisRes.fields.begin(), g_tKisRes.fields.end()).join(QString());
}

KisReply van::splitKisReply(const QString& reply) {
    KisReply record;
    std::ranges::copy(split(reply, KisReply::widths), record.fields.begin());
    return record;
}
