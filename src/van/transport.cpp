/*
 * Sends one request to the VAN company and judges whether it was approved. SendVanRequest()
 * chooses a path by g_nVanCode; a path that gets as far as sending goes through send(), which adds
 * the common inputs, and answerOf(), which makes the VanAnswer. What counts as approval differs by
 * path: a code read by the plug-in, or bytes at a fixed place in the reply. The global records
 * must be filled beforehand, because two of the paths send their fields and not the request text.
 */
#include "van/transport.h"

#include "platform/ui/application.h"
#include "van/config.h"
#include "van/messages/replies.h"
#include "van/messages/requests.h"
#include "van/records.h"
#include "van/reply_text.h"
#include "van/windows/sign_pad.h"

#include <QScopedValueRollback>

namespace {

using van::Outcome;
using van::Values;

const QString approvedCode = "0000";
const VanAnswer unsignedRequest{.problem = "서명을 받지 못했습니다."};

// The company and kind are read from the globals at the moment of sending, which lets
// reverseNice() send under another kind by changing g_nVanKind.
Outcome send(Values inputs) {
    const bool local = g_nVanCode == VanCode::KsnetCat;
    inputs.add({{"van", int(g_nVanCode)},
                {"kind", int(g_nVanKind)},
                {"test", int(g_bVanTest)},
                {"host", van::companySetting("HOST", local ? "127.0.0.1" : "")},
                {"port", van::companySetting("PORT", local ? "27015" : "")}});
    const ui::WaitCursor waiting;
    return van::call("send", inputs);
}

// A refusal that carries a message is a proper answer and leaves `problem` empty. Only when the
// message is blank is the outcome unknown, and then the user is told to ask the company before
// trying again, as the money may have moved. A result of -1 with no message ends in "[-1]".
VanAnswer answerOf(const Outcome& outcome, bool approved) {
    VanAnswer answer{approved, outcome.text("reply"), outcome.outputs};
    if (!approved && ITrim(outcome.text("message")).isEmpty())
        answer.problem = QString("VAN사의 응답이 없거나 올바르지 않습니다. [%1]\r\n"
                                 "다시 요청하기 전에 VAN사에서 승인 여부를 확인하세요.")
                             .arg(outcome.result);
    return answer;
}

// For the companies whose reply only the plug-in can read.
VanAnswer sendAndAskPlugin(const Values& inputs) {
    const Outcome outcome = send(inputs);
    // Result 0 alone only says that the operation ran; the company's response code must agree.
    // ITrim() takes off padding that would spoil the comparison.
    return answerOf(outcome, outcome.result == 0 && ITrim(outcome.text("response")) == approvedCode);
}

VanAnswer sendKiccWithPad(const QString& request, QWidget* owner) {
    // Visible to the signature window while it is open, and put back on every way out, including
    // the early return below.
    const QScopedValueRollback pending(g_sPreRequest, request);
    if (g_bSignNeeded && !van::takeSignaturePicture(VanCode::KiccPad, {}, owner))
        return unsignedRequest;
    return sendAndAskPlugin({{"request", request}, {"sign_file", g_bSignNeeded ? van::signatureFile() : QString()}});
}

VanAnswer sendKsnet(const QString& request) {
    // Mode 1 is only for card kinds under Ksnet; KsnetPad gets 2 even for a card.
    const int mode = g_nVanCode == VanCode::Ksnet && van::isCard(g_nVanKind) ? 1 : 2;
    const Outcome outcome = send({{"request", request}, {"mode", mode}});
    // Here a positive result means success, not 0 as in sendAndAskPlugin(). The 34th byte of the
    // reply, counted from 1, must be "O".
    return answerOf(outcome, outcome.result > 0 && ExtractByteRange(outcome.text("reply"), 34, 1) == "O");
}

VanAnswer sendKsnetCat(const QString& request) {
    const Outcome outcome = send({{"request", request}});
    return answerOf(outcome, outcome.result > 0 && ExtractByteRange(outcome.text("reply"), 41, 1).toUpper() == "O");
}

bool niceAccepted(const Outcome& outcome) {
    // The reply code is in bytes 56 to 59 of the reply.
    return outcome.result == 0 && ExtractByteRange(outcome.text("reply"), 56, 4) == approvedCode;
}

// Takes back a request whose fate is unknown. A card gets up to three tries and a cash receipt
// one, stopping at the first that is accepted.
bool reverseNice() {
    const bool card = van::isCard(g_nVanKind);
    // Each request below is built and sent under the reversal kind. The rollback restores the real
    // kind afterwards, so later users of g_nVanKind still see the original exchange.
    const QScopedValueRollback reversing(g_nVanKind, card ? VanKind::CardReversal : VanKind::CashReversal);
    for (int triesLeft = card ? 3 : 1; triesLeft > 0; --triesLeft) {
        if (niceAccepted(send({{"request", BuildVanRequest()}})))
            return true;
    }
    return false;
}

VanAnswer sendNice(const QString& request) {
    const Outcome outcome = send({{"request", request}});
    VanAnswer answer = answerOf(outcome, niceAccepted(outcome));
    // The order of the conditions matters, since reverseNice() sends something. It runs only after
    // a negative result and never for a cancellation; a refusal that did arrive has nothing to
    // take back. When the reversal succeeds, the answer stays as answerOf() made it.
    if (outcome.result < 0 && !van::isCancel(g_nVanKind) && !reverseNice())
        answer.problem = "통신에 실패하였고 망취소도 되지 않았습니다. VAN사에서 승인 여부를 확인하세요.";
    return answer;
}

// The request text serves only the signature step; what is sent comes from g_tKisReq. Every card
// kind asks for a signature here, whatever g_bSignNeeded says.
VanAnswer sendKis(const QString& request, QWidget* owner) {
    if (van::isCard(g_nVanKind) && !van::takeSignaturePicture(VanCode::Kis, request, owner))
        return unsignedRequest;

    const KisRequest& record = g_tKisReq;
    const Outcome outcome = send({{"message_code", record.sMsgCode},
                                  {"terminal", record.sTermNo},
                                  {"cashier", record.sCashier},
                                  {"entry", record.sEntry},
                                  {"card_data", record.sCardData},
                                  {"purpose", record.sPurpose},
                                  {"instalments", record.sAllot},
                                  {"amount", record.sAmount},
                                  {"zero_amount", record.sZeroAmount},
                                  {"original_no", record.sOrgAgreeNo},
                                  {"original_date", record.sOrgAgreeDate},
                                  {"sign_mark", record.sSignMark},
                                  {"sign_file", record.abSignFile}});
    // The split reply is kept in g_tKisRes, whose reply code decides the approval. The raw text in
    // the answer is then replaced by the joined form.
    g_tKisRes = van::splitKisReply(outcome.text("reply"));
    VanAnswer answer = answerOf(outcome, g_tKisRes.replyCode() == approvedCode);
    answer.reply = JoinKisReply();
    return answer;
}

VanAnswer sendFirstData() {
    FdRequest& record = g_tFdReq;
    // Port 0 means no pad: the request then goes out with the signature field as it stands in the
    // record.
    if (const int port = van::signPadPort(); port != 0 && van::isCard(g_nVanKind)) {
        const Outcome signature = van::call("fd.pad.sign", {{"port", port}, {"amount", g_tVanReq.sPrice}});
        if (signature.result != 0)
            return unsignedRequest;
        // Makes the field exactly 1601 bytes: a signature of 1500 gets 101 zero bytes, and a
        // longer one is cut.
        record.abSignData = signature.outputs.bytes("signature").leftJustified(FdRequest::signatureBytes, '\0', true);
    }
    return sendAndAskPlugin({{"terminal", g_tVanReq.sDanNo},
                             {"soft_id", record.sSoftId},
                             {"soft_tag", record.sSoftTag},
                             {"card_data", record.sCardData},
                             {"cash_id", record.sCashId},
                             {"entry", record.sEntry},
                             {"instalments", record.sAllot},
                             {"purpose", record.sPurpose},
                             {"amount", record.sAmount},
                             {"reserved1", record.sReserved1},
                             {"vat", record.sVatAmount},
                             {"reserved2", record.sReserved2},
                             {"reserved3", record.sReserved3},
                             {"reserved4", record.sReserved4},
                             {"reserved5", record.sReserved5},
                             {"signature", record.abSignData},
                             {"zero_flag", record.sZeroFlag},
                             {"original_no", record.sOrgAgreeNo},
                             {"original_date", record.sOrgAgreeDate}});
}

} // namespace

VanAnswer SendVanRequest(const QString& request, QWidget* owner) {
    // Asked first, so that nobody signs for a request that cannot be sent.
    if (const QString problem = van::pluginProblem(); !problem.isEmpty())
        return {.problem = problem};
    if (request.isEmpty())
        return {.problem = "승인 요청을 보내지 않았습니다."};

    switch (g_nVanCode) {
    case VanCode::Kicc:
    case VanCode::StarPos:
    case VanCode::JtNet:
        return sendAndAskPlugin({{"request", request}});
    case VanCode::KiccPad:
        return sendKiccWithPad(request, owner);
    case VanCode::Ksnet:
    case VanCode::KsnetPad:
        return sendKsnet(request);
    case VanCode::KsnetCat:
        return sendKsnetCat(request);
    case VanCode::Nice:
        return sendNice(request);
    case VanCode::Kis:
        return sendKis(request, owner);
    case VanCode::FirstData:
        return sendFirstData();
    default:
        return {.problem = QString("이 VAN구분(%1)으로는 전송할 수 없습니다.").arg(int(g_nVanCode))};
    }
}
