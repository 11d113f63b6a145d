/*
 * Sends whole requests through RequestVanApproval to the simulator and checks what each leaves
 * behind: the result, the message shown, the payment log and the rows of vanindata and vanoutdata.
 * A test first picks a company and queues the simulator's behaviour and the messages it expects,
 * since both are met while the exchange runs. The request and the reply lie in the globals
 * g_tVanReq and g_tVanRes, which fillRequest clears before each exchange. Across the tests the
 * card number must reach the log and the tables only in masked form. The last test checks the
 * masking functions by themselves.
 */
#include "van/van_test.h"

#include "platform/system/files.h"
#include "platform/system/paths.h"

using enum VanKind;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Those that take no signature with the settings as they come.
const QList<VanCode> companies{VanCode::Kicc,  VanCode::Ksnet,     VanCode::Nice,    VanCode::StarPos,
                               VanCode::JtNet, VanCode::FirstData, VanCode::KsnetCat};

using Approval = VanTest;

TEST_F(Approval, IsLoggedAndStoredWithoutTheCardNumber) {
    setNow("2024-03-15 14:07:09");
    simulator.next("approve|acquirer_no=123456789012");
    ASSERT_TRUE(exchange());
    EXPECT_EQ(MaskCardNo(g_tVanRes.sCardNo), "9410-12**-****-9012");

    // The stored number keeps six digits and the last four; yearmon is the 2712 that follows the
    // "=" of the track.
    EXPECT_THAT(rowsOf("SELECT ocode, fcode, cashcard, sno, danno, cardgu, cardno, yearmon, price, vat, allot, agreeno,"
                       " dealdate, dealtime FROM vanindata"),
                ElementsAre("1|240315010007|0|941012******9012|T123456789|A|941012******9012|2712|11000|0|3||"
                            "2024-03-15|14:07:09"));
    // Of the twelve digits of acquirer_no only the last ten are stored, 3456789012.
    EXPECT_THAT(rowsOf("SELECT fcode, response, buycom, buyiino, agreedate, unino, agreeno, outcom, memno, memcom,"
                       " account, tradeno FROM vanoutdata"),
                ElementsAre("240315010007|0000|01|3456789012|20240315140709|900030000001|30000001|모의카드|700012345|"
                            "모의매입사|0001|0000030000001"));

    // Masking puts one star for each character, 6 digits and 31 stars for the 37 of the track, so
    // the fields behind it keep their offsets in the log.
    const QString masked = simulator.sent().value(0).replace(track, "941012" + QString(31, '*'));
    const QString reply = QString(33, ' ') + 'O' + QString(30, ' ') + masked;
    EXPECT_EQ(simulator.paymentLog(), "2024-03-15 오후 02:07:09 IN:" + masked +
                                          "\r\n2024-03-15 오후 02:07:09 OUT:" + reply.leftJustified(1042) + "\r\n");
}

TEST_F(Approval, EveryCompanyApprovesAndCancels) {
    // The card cancel of VanCode::Nice looks up the unino of the approval it cancels by its
    // agreeno, and builds no message without this row.
    db::insert("vanoutdata", {{"agreeno", "7654321"}, {"unino", "U23456789012"}});
    for (const VanCode company : companies) {
        simulator.use(company);
        for (const VanKind kind : {CardApproval, CardCancel, CashApproval, CashCancel})
            EXPECT_TRUE(exchange(kind)) << int(company);
    }
    // Seven companies with two card and two cash kinds each make 14 rows of either sort.
    EXPECT_THAT(rowsOf("SELECT cardno, count(*) FROM vanindata GROUP BY cardno"),
                ElementsAre("010****5432|14", "941012******9012|14"));
    // Seven digits are looked for because a masked card still shows its first six; a seventh would
    // mean that the mask had failed.
    EXPECT_FALSE(simulator.paymentLog().contains(cardNo.left(7)));
    EXPECT_FALSE(simulator.paymentLog().contains(phone.left(7)));
}

TEST_F(Approval, AnythingButAnApprovalFailsAndStoresNothing) {
    const std::pair<QString, QString> failures[]{{"decline|notice=카드사 문의", "한도 초과\r\n카드사 문의"},
                                                 {"timeout", "응답 시간 초과"},
                                                 {"short", "VAN사의 응답이 없거나"},
                                                 {"garbled", "VAN사의 응답이 없거나"}};
    // Kis can join the list here because a cash approval opens no signature window.
    for (const VanCode company : companies + QList{VanCode::Kis}) {
        simulator.use(company);
        for (const auto& [behaviour, reason] : failures) {
            simulator.next(behaviour);
            // The failure has to be announced before the exchange, which shows it before it
            // returns.
            expectFailure(reason);
            EXPECT_FALSE(exchange(CashApproval)) << int(company) << behaviour;
        }
    }
    EXPECT_THAT(rowsOf("SELECT code FROM vanindata UNION ALL SELECT code FROM vanoutdata"), IsEmpty());
}

TEST_F(Approval, WithoutAPluginEveryExchangeSaysSo) {
    simulator.uninstall();
    // Three of these companies sign on a pad, yet no signature window is announced: the lack of
    // the plugin must be told before a customer is asked to sign.
    for (const VanCode company : {VanCode::Kicc, VanCode::JtNet, VanCode::KiccPad, VanCode::Kis, VanCode::KsnetPad}) {
        simulator.use(company);
        expectFailure("카드 결제 플러그인(van_plugin.so)이 설치되어 있지 않습니다.");
        EXPECT_FALSE(exchange());
    }
    // A file that is there but cannot be loaded gets a message of its own.
    sys::writeFile(sys::programPath("van_plugin.so"), "no library");
    expectFailure("카드 결제 플러그인을 불러올 수 없습니다.");
    EXPECT_FALSE(exchange());
}

TEST_F(Approval, SomeCodesAreLoggedAndNeverSent) {
    for (const int code : {9, 11, 12, 13, 16, 17}) {
        simulator.use(VanCode(code));
        expectFailure("이 VAN구분");
        EXPECT_FALSE(exchange());
    }
    EXPECT_THAT(simulator.operations(), IsEmpty());
    // This beginning is that of the message of code 12, so a request that is never sent is logged
    // all the same.
    EXPECT_TRUE(simulator.paymentLog().contains("IN:D1^^11000^"));
}

// After a failed send nobody knows whether the company booked the payment, so a reversal follows;
// its type stands at offset 27 of the message.
TEST_F(Approval, AFailedNiceSendIsReversed) {
    simulator.use(VanCode::Nice);
    qsizetype seen = 0;
    // Runs one exchange that must fail and gives the types of the messages it sent; seen skips
    // those of the earlier calls.
    const auto typesSent = [&](VanKind kind, const QStringList& fates, const QString& reason) {
        for (const QString& fate : fates)
            simulator.next(fate);
        expectFailure(reason);
        EXPECT_FALSE(exchange(kind));
        // A reversal is built under a kind of its own, so the kind asked for must be put back
        // afterwards.
        EXPECT_EQ(g_nVanKind, kind);
        QStringList types;
        for (const QString& request : simulator.sent().mid(seen))
            types << request.mid(27, 6);
        seen += types.size();
        return types.join(' ');
    };
    const QString unreversed = "통신에 실패하였고 망취소도 되지 않았습니다.";
    // A card is reversed up to three times, until one reversal is approved; a cash approval is
    // reversed once, and a cash cancel not at all. A plain decline is an answer, so it needs no
    // reversal.
    EXPECT_EQ(typesSent(CardApproval, {"timeout", "decline", "approve"}, "응답 시간 초과"), "020010 042010 042010");
    EXPECT_EQ(typesSent(CardApproval, QStringList(4, "timeout"), unreversed), "020010 042010 042010 042010");
    EXPECT_EQ(typesSent(CashApproval, QStringList(2, "timeout"), unreversed), "020021 042025");
    EXPECT_EQ(typesSent(CashCancel, {"timeout"}, "응답 시간 초과"), "042021");
    EXPECT_EQ(typesSent(CardApproval, {"decline"}, "한도 초과"), "020010");
    // Five exchanges sent 11 messages, but each is logged as one request.
    EXPECT_EQ(simulator.paymentLog().count(" IN:"), 5);
    EXPECT_THAT(rowsOf("SELECT code FROM vanoutdata"), IsEmpty());
}

TEST_F(Approval, StandsWhenItCannotBeLoggedOrStored) {
    // A folder in the place of the log file makes it impossible to open.
    sys::makeFolder(sys::programPath("cashcardlog.txt"));
    failStatements("INTO vanindata");
    // The log is told once, for its request and its reply alike.
    for (const QString& message :
         QStringList{sys::programPath("cashcardlog.txt"), statementFailure, "SEND 데이타수정된 내용이 없거나"})
        prompts.expectMessage(message);
    // The company has approved the payment by then, so trouble in the shop's own records must not
    // turn it into a failure.
    EXPECT_TRUE(exchange());
    EXPECT_THAT(rowsOf("SELECT agreeno FROM vanoutdata"), ElementsAre("30000001"));
}

TEST_F(Approval, TestModeUsesTheTestTerminalAndHost) {
    setVan("HOST_1", "real.example");
    setVan("TEST_HOST_1", "test.example");
    setVan("TEST_DANNO_1", "TEST000001");
    EXPECT_TRUE(exchange(CashApproval));
    fillRequest(CardApproval);
    EXPECT_TRUE(RequestVanApproval(CardApproval, true));
    EXPECT_THAT(simulator.sent("host"), ElementsAre("real.example", "test.example"));
    EXPECT_THAT(simulator.sent("mode"), ElementsAre("2", "1"));
    // The terminal number is padded to the 14 bytes of its field, so the fields after it stay in
    // place.
    EXPECT_EQ(simulator.sent().last().mid(7, 14), "TEST000001    ");

    simulator.use(VanCode::Kis);
    // Kis has no test mode here: it refuses before anything is signed or sent.
    prompts.expectMessage("현재는 실제 환경입니다.");
    EXPECT_FALSE(RequestVanApproval(CardApproval, true));
}

TEST_F(Approval, ACardThatOnlyTheReplyNamesIsMaskedToo) {
    simulator.use(VanCode::KsnetCat);
    simulator.next("approve|card_no=" + cardNo + "|reply=" + QString(40, ' ') + "o" + track);
    // The request holds no card at all, so the log can learn what to mask only from the reply. The
    // blank expected after the stars shows that the mask ends with the track.
    ClearVanData();
    g_tVanReq.sPrice = "1000";
    EXPECT_TRUE(RequestVanApproval(CardApproval, false));
    EXPECT_TRUE(simulator.paymentLog().contains("o941012" + QString(31, '*') + ' '));
}

TEST(CardNumber, IsMaskedByItsLength) {
    const std::pair<QString, QString> cases[]{
        {"9410-1234-5678-9012", "9410-12**-****-9012"},
        {"941012345678901=2712", "9410-12**-****-901"},
        {"9001011234567", "900101-*******"},
        {"01098765432", "010-****-5432"},
        {"0100001234", "010-***-1234"},
        {"123456", "12-**-56"},
        {"", ""},
    };
    for (const auto& [number, masked] : cases) {
        EXPECT_EQ(MaskCardNo(number), masked);
        // Masking a number already masked for storage gives the same text, so stored rows can be
        // shown in the same way as fresh ones.
        EXPECT_EQ(MaskCardNo(van::storedCardNumber(number)), masked);
    }
    EXPECT_EQ(MaskCardNo("9410123456789012", false), "9410-1234-5678-9012");
    // Beginnings of the secret are hidden too, as a field may cut it short: 19 characters become 6
    // digits and 13 stars, 9 become 6 and 3.
    EXPECT_EQ(van::hideCardData("<9410123456789012=27><941012345>", {"9410123456789012=2712"}),
              "<941012*************><941012***>");
}

} // namespace
