/*
 * Carries one payment request from g_tVanReq to the company and its answer back into g_tVanRes.
 * LoadVanConfig() must come first, because it rewrites the request that the message is then built
 * from. Only an approved answer is stored.
 */
#include "van/approval.h"

#include "common/byte_text.h"
#include "common/messages.h"
#include "van/config.h"
#include "van/messages/replies.h"
#include "van/messages/requests.h"
#include "van/store.h"
#include "van/transport.h"

namespace {

constexpr int replyBufferSize = 1042;

} // namespace

bool RequestVanApproval(VanKind kind, bool test, QWidget* owner) {
    g_nVanKind = kind;
    if (!LoadVanConfig(test))
        return false;

    // Copied only after LoadVanConfig() has taken the dashes out, for the logs are masked by
    // looking for this text.
    const QString cardData = g_tVanReq.sCardData;
    const QString request = BuildVanRequest();
    WriteLog("IN:" + van::hideCardData(request, {cardData}));

    const VanAnswer answer = SendVanRequest(request, owner);
    const QString buffer = RPad2(answer.reply, replyBufferSize);
    ParseVanResponse(buffer, answer.fields);
    // A terminal that reads the card itself names it only in the reply.
    WriteLog("OUT:" + van::hideCardData(buffer, {cardData, g_tVanRes.sCardNo}));

    if (answer.approved) {
        InsertVandata();
        return true;
    }
    // Set after the parsing, so that it replaces whatever message the reply held.
    if (!answer.problem.isEmpty())
        g_tVanRes.sVanMsg = answer.problem;
    MsgInfo("정상적으로 승인받지 못했습니다\r\n오류메세지 : " + g_tVanRes.sVanMsg + "\r\n" + g_tVanRes.sVanNotice);
    return false;
}
