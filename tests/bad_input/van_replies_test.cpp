// Damaged replies of the card companies.
#include "bad_input/hostile.h"

#include "platform/text/cp949.h"
#include "van/messages/replies.h"
#include "van/van_test.h"

namespace {

using DamagedReplies = VanTest;

// "|output=text" for a line of the simulator's script.
QString output(const QString& name, QString text) {
    // Both characters that structure the script, the bar and the newline, are removed from the
    // text, so damaged text cannot open another output field or another step.
    return '|' + name + '=' + text.remove('|').remove('\n');
}

TEST_F(DamagedReplies, AreStoredAsApprovedOrRefusedWithAMessage) {
    Fuzzer fuzzer;
    int approvals = 0;
    for (const VanCode company : {VanCode::Kicc, VanCode::Ksnet, VanCode::Nice, VanCode::StarPos, VanCode::JtNet,
                                  VanCode::Kis, VanCode::FirstData, VanCode::KsnetCat}) {
        simulator.use(company);
        // HasFailure ends the rounds at the first failure, so one fault is not reported again for
        // the rest of the rounds and companies.
        for (int round = 0; round < 20 && !HasFailure(); ++round) {
            SCOPED_TRACE(testing::Message() << "company " << int(company) << ", round " << round);
            const QByteArray reply = fuzzer.damaged(QByteArray(80, round % 2 ? '0' : 'O'));
            QString step = "approve" + output("reply", text::fromCp949(reply));
            for (const char* name : {"message", "approval_no", "approval_date", "unique_no", "card_no", "acquirer_no"})
                step += output(name, fuzzer.hostileText());
            simulator.next(step);

            // Stands in for the user: it confirms each message and keeps the text before the first
            // carriage return, so the comparison below does not depend on the details that follow.
            struct Listener : ScriptedPrompts {
                ui::Answer message(const ui::Message& message) override {
                    heard << message.text.section('\r', 0, 0);
                    return ui::Answer::Ok;
                }
                QStringList heard;
            } listener;
            const sys::Override<ui::Prompts> seam(listener);
            const bool approved = exchange(VanKind::CashApproval);
            // The bool adds 0 or 1, and the sum runs on across the companies. The row count is
            // compared with this running sum, so a refusal that stores a row fails as surely as an
            // approval that stores none.
            approvals += approved;
            EXPECT_EQ(listener.heard, approved ? QStringList() : QStringList{"정상적으로 승인받지 못했습니다"});
            EXPECT_EQ(db::value("SELECT count(*) FROM vanoutdata").integer(), approvals);
        }
    }
    // Without this the test would also pass if not one reply were approved.
    EXPECT_GT(approvals, 0);
}

// No field may reach beyond its place, wherever a two-byte character is cut.
TEST_F(DamagedReplies, OfFixedWidthKeepTheirFieldsApart) {
    Fuzzer fuzzer;
    // 154 single bytes are followed by 120 syllables of two bytes, 394 bytes in all, so damage can
    // fall in plain fields as well as inside a character.
    const QByteArray good = "G120" + QByteArray(150, '0') + text::toCp949(QString("정상승인").repeated(30));
    for (int round = 0; round < 1000 && !HasFailure(); ++round) {
        const QString reply = text::fromCp949(fuzzer.damaged(good));
        for (const auto parse : {ParseVan16Response, ParseVan17Response}) {
            // The result is read from the global g_tVanRes, so it is cleared before each parser
            // runs. Otherwise a number left by the previous parser could be measured instead.
            ClearVanData();
            parse(reply);
            EXPECT_LE(g_tVanRes.sAgreeNo.size(), 12) << round;
        }
        const KisReply record = van::splitKisReply(reply);
        for (size_t field = 0; field < record.fields.size(); ++field)
            EXPECT_LE(record.fields[field].size(), KisReply::widths[field]) << round;
    }
}

} // namespace
