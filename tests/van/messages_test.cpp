/*
 * Builds the request of each company from one filled-in sale and compares it whole with an
 * expected text, so that a field one byte out of place fails. bytesAt makes that text from blanks
 * and the values at their offsets; check adds what differs by kind to what a company's messages
 * share. build sets the globals that BuildVanRequest reads: the company, g_tVanReq, g_nVanKind and
 * the loaded settings. Further tests cover amounts too wide for their field, kinds without a
 * message and waived signatures. The last ones go the other way and cut replies into g_tVanRes.
 */
#include "van/van_test.h"

#include "platform/system/paths.h"
#include "platform/text/cp949.h"
#include "van/config.h"
#include "van/messages/replies.h"
#include "van/messages/requests.h"
#include "van/reply_text.h"

using enum VanKind;

namespace {

using Placed = QList<std::pair<int, QString>>;

// A message of that many bytes: blanks, but for the texts at those offsets.
QString bytesAt(int size, const Placed& texts) {
    // Offsets and sizes count bytes of CP949, in which a Korean character takes two, so the text
    // is laid out in a QByteArray and turned into a QString only at the end.
    QByteArray message(size, ' ');
    // Each text replaces as many bytes as it has itself, so the size stays the same and a later
    // text overwrites an earlier one at the same place.
    for (const auto& [offset, value] : texts)
        message.replace(offset, text::byteWidth(value), text::toCp949(value));
    return text::fromCp949(message);
}

QString noughts(int count) {
    return {count, u'0'};
}

class Messages : public VanTest {
protected:
    // Gives the message for a kind, or an empty text when none can be built. The change has to run
    // after fillRequest, which replaces the whole request, and the settings are loaded last, so
    // that values written with setVan by the test count.
    static QString build(VanCode code, VanKind kind, const std::function<void(VanRequest&)>& change = {}) {
        VanSimulator::use(code);
        fillRequest(kind);
        if (change)
            change(g_tVanReq);
        g_nVanKind = kind;
        LoadVanConfig(false);
        return BuildVanRequest();
    }

    // A change that sets the amounts; what is left out becomes empty. The values are captured by
    // copy because the change runs after this call has returned.
    static auto priced(const QString& price, const QString& vat = {}, const QString& taxFree = {}) {
        return [=](VanRequest& request) {
            request.sPrice = price;
            request.sVat = vat;
            request.sAmt2 = taxFree;
        };
    }

    static void forExpenses(VanRequest& request) { request.bExpenseProof = true; }

    // What one kind adds to the texts common to a company's messages, and the size of its message
    // in bytes.
    struct Case {
        VanKind kind;
        int size;
        Placed texts;
    };

    // The texts of the case come after the common ones and so win where they overlap. For code 16
    // the common texts put 36 noughts at offset 15, and an approval writes 000011000 over the last
    // nine of them, at 42.
    static void check(VanCode code, const Placed& common, const QList<Case>& cases) {
        for (const Case& expected : cases)
            EXPECT_EQ(build(code, expected.kind), bytesAt(expected.size, common + expected.texts))
                << int(expected.kind);
    }
};

// clang-format off
TEST_F(Messages, Kicc) {
    // No VAT is given in the request, so the 1000 at offset 138 is worked out from the price:
    // 11000 / 11.
    check(VanCode::Kicc, {{2, "="}, {4, "40T1234567"}, {65, "11000"}, {138, "1000N"}}, {
        {CardApproval, 310, {{0, "D1"}, {17, "A"}, {18, track}, {59, "03"}}},
        {CardCancel, 310, {{0, "D4"}, {17, "Q"}, {18, track}, {59, "03"}, {90, "7654321"}, {102, "240314"}}},
        {CashApproval, 310, {{0, "B1"}, {17, "@"}, {18, phone}, {88, "00"}}},
        {CashCancel, 310, {{0, "B2"}, {17, "P"}, {18, phone}, {59, "1"}, {88, "00"}, {90, "7654321"}, {102, "240314"}}},
    });
    EXPECT_EQ(build(VanCode::Kicc, CashApproval, forExpenses).mid(88, 2), "01");
    // The approval to be cancelled is of 2024-03-14. On that same day the cancel is a D2, on a
    // later day a D4 as above.
    setNow("2024-03-14 23:59:00");
    EXPECT_EQ(build(VanCode::Kicc, CardCancel).left(2), "D2");
}

TEST_F(Messages, Ksnet) {
    // Only the first four characters are sent, at offset 17, where the field ends.
    setVan("KSNET_ID", "ABCDEFGH");
    // The message opens with the count of the bytes behind those four digits: 223 - 4 = 0219.
    check(VanCode::Ksnet,
          {{0, "0219\x02"}, {7, "T123456789"}, {17, "ABCD"}, {21, "000000000001"}, {71, "\x1c"}, {74, "000011000"},
           {83, noughts(18)}, {101, "000011000"}, {110, "AA"}, {112, noughts(16)}, {146, "1234567891"}, {215, "N"},
           {219, "NN\x03\r"}}, {
        {CardApproval, 223, {{5, "JA"}, {33, "S"}, {34, track}, {72, "03"}}},
        {CardCancel, 223, {{5, "JC"}, {33, "S"}, {34, track}, {72, "03"}, {128, "7654321"}, {140, "240314"}}},
        {CashApproval, 223, {{5, "JG"}, {33, "K"}, {34, phone}, {72, "00"}, {128, noughts(18)}}},
        {CashCancel, 223, {{5, "JI"}, {33, "K"}, {34, phone}, {72, "10"}, {128, "7654321"}, {140, "240314"}}},
    });
    // The two digits are independent: the first is 1 for a cancel, the second 1 for an expense
    // proof.
    EXPECT_EQ(build(VanCode::Ksnet, CashCancel, forExpenses).mid(72, 2), "11");
    // With a VAT given, the supply value is what remains of the price: 11000 - 1100 = 9900.
    // Without one, as in the cases above, the VAT is nought and the supply value is the whole
    // price.
    EXPECT_EQ(build(VanCode::Ksnet, CardApproval, priced("11000", "1100")).mid(92, 18), "000001100000009900");
}

TEST_F(Messages, Nice) {
    // The card cancel must carry the unino of this row, found by the number of the approval.
    db::insert("vanoutdata", {{"agreeno", "7654321"}, {"unino", "U23456789012"}});
    const Placed common{{4, "TAXT123456789"}, {17, "4074103000"}, {33, "H1"}, {45, "T123456789"}, {56, "37"},
                        {97, noughts(18)}, {115, "000011000"}, {150, noughts(10)}};
    const Placed card{{55, "A"}, {58, track}, {95, "03"}};
    const Placed cash{{55, "@"}, {58, phone + "=0000"}, {95, "01"}, {160, "1234567"}};
    // The four digits in front are 16 more than the size of the text built here: 0257 for 241
    // bytes and 0256 for 240.
    check(VanCode::Nice, common, {
        {CardApproval, 241, card + Placed{{0, "0257"}, {27, "020010"}, {160, "1234567"}, {240, "N"}}},
        {CardCancel, 241, card + Placed{{0, "0257"}, {27, "042030"}, {124, "7654321"}, {132, "240314"},
                                        {138, "U23456789012"}, {166, "1234567"}, {240, "N"}}},
        {CashApproval, 240, cash + Placed{{0, "0256"}, {27, "020021"}}},
        {CashCancel, 240, cash + Placed{{0, "0256"}, {27, "042021"}}},
    });

    // Builds a request and then, a minute later, its reversal from the same globals without
    // filling them again. The reversal must repeat the 4074103000 of the request, time 10:30:00
    // included, although the clock has moved on to 10:31.
    const auto reversalOf = [&](VanKind kind, VanKind reversal) {
        setNow("2024-03-15 10:30:00");
        build(VanCode::Nice, kind);
        setNow("2024-03-15 10:31:00");
        g_nVanKind = reversal;
        return BuildVanRequest();
    };
    EXPECT_EQ(reversalOf(CardApproval, CardReversal),
              bytesAt(240, common + card + Placed{{0, "0256"}, {27, "042010"}, {166, "1234567"}}));
    EXPECT_EQ(reversalOf(CashApproval, CashReversal),
              bytesAt(240, common + cash + Placed{{0, "0256"}, {27, "042025"}}));
    EXPECT_EQ(build(VanCode::Nice, CashApproval, forExpenses).mid(95, 2), "02");
}

TEST_F(Messages, StarPos) {
    // A card has two digits of instalments at offset 56 where a cash receipt has a single
    // character, so the amount starts at 58 for the one and at 57 for the other.
    const Placed card{{18, "A"}, {19, track}, {56, "03"}, {58, "000000011000"}};
    const Placed cash{{18, "@"}, {19, phone}, {56, "1"}, {57, "000000011000"}, {69, noughts(24)}};
    check(VanCode::StarPos, {{6, "T1234567"}, {14, "0000"}}, {
        {CardApproval, 125, card + Placed{{0, "020010"}, {70, noughts(24)}, {94, "00"}, {112, noughts(13)}}},
        {CardCancel, 108, card + Placed{{0, "042010"}, {75, "7654321"}, {82, "20240314"}, {90, "000000"}}},
        {CashApproval, 93, cash + Placed{{0, "020040"}}},
        {CashCancel, 93, cash + Placed{{0, "042040"}}},
    });
}

TEST_F(Messages, JtNet) {
    const QString cipher = QString("abcde").repeated(8);
    // The enciphered text is scripted to be the same 40 characters each time, so that it can be
    // expected in the message.
    simulator.script("jtnet.encipher|0|always|cipher=" + cipher);
    const Placed common{{2, "20240315103000"}, {16, "T123456789"}, {42, "RQ"}};
    const Placed card{{44, "@"}, {45, cipher}, {85, "03"}, {87, noughts(18)}, {105, "000011000KRW"}, {185, "\r"}};
    const Placed cash{{44, "K0"}, {46, cipher}, {86, noughts(18)}, {104, "000011000"}, {165, "\r"}};
    const QList<Case> cases{
        {CardApproval, 186, card + Placed{{0, "10"}, {26, "0000240315103000"}}},
        {CardCancel, 186, card + Placed{{0, "20"}, {117, "20240314"}, {126, "7654321"}}},
        {CashApproval, 166, cash + Placed{{0, "50"}}},
        {CashCancel, 166, cash + Placed{{0, "51"}}},
    };
    // These cases cannot go through check, as the key is not known beforehand: its number is read
    // back from what the simulator was given, and is expected in two digits near the end of the
    // message.
    for (const Case& expected : cases) {
        const QString request = build(VanCode::JtNet, expected.kind);
        const Placed key{{van::isCard(expected.kind) ? 165 : 145,
                          simulator.inputs("jtnet.encipher", "key").last().rightJustified(2, '0')}};
        EXPECT_EQ(request, bytesAt(expected.size, common + key + expected.texts));
    }
    // Entries 1 and 2 are the card cancel and the cash approval. Both plain texts are filled up
    // with blanks to 40 characters: a track of 37 gets three, and a telephone number gets "=CASH"
    // first.
    EXPECT_EQ(simulator.inputs("jtnet.encipher", "plain").mid(1, 2),
              (QStringList{track + "   ", QString(phone + "=CASH").leftJustified(40)}));
}

TEST_F(Messages, Kis) {
    // A folder with a Korean name shows that the length behind the path counts bytes:
    // "/포스1/sign.bmp" has 13 characters but 15 bytes. The message is as long as its path requires,
    // so its size of 113 holds for this folder only.
    sys::setProgramFolder("/포스1");
    const Placed card{{21, "S"}, {22, track}, {61, "03"}};
    const Placed cash{{21, "K"}, {22, phone}, {61, "00"}};
    check(VanCode::Kis, {{2, "T123456789"}, {12, "001010007"}, {63, "00011000"}, {71, noughts(8)}}, {
        {CardApproval, 113, card + Placed{{0, "D1"}, {95, "B/포스1/sign.bmp15"}}},
        {CardCancel, 111, card + Placed{{0, "D2"}, {79, "7654321"}, {87, "240314"}, {93, "B/포스1/sign.bmp15"}}},
        {CashApproval, 79, cash + Placed{{0, "H1"}}},
        {CashCancel, 79, cash + Placed{{0, "H2"}}},
    });
}

TEST_F(Messages, FirstData) {
    check(VanCode::FirstData, {{0, "GJWIRGLLO___"}, {12, "__NNAX__"}, {65, "11000"}, {86, "1000"}}, {
        {CardApproval, 92, {{20, track}, {57, "S03"}}},
        {CardCancel, 110, {{20, track}, {57, "S03"}, {92, "240314"}, {98, "7654321"}}},
        {CashApproval, 90, {{20, phone}, {57, "K00"}}},
        {CashCancel, 90, {{20, phone}, {57, "K00"}}},
    });
    // The sign of a negative price is dropped, and both amounts are set to the right of their
    // fields: 110 at offset 67, and its VAT of 110 / 11 = 10 at 88.
    EXPECT_EQ(build(VanCode::FirstData, CardCancel, priced("-110")).mid(60, 30), bytesAt(30, {{7, "110"}, {28, "10"}}));
}

TEST_F(Messages, Kcp) {
    // The length counts what follows it: 67 bytes less the opening byte and the four digits
    // themselves make 0062. No card or telephone number is in the message.
    check(VanCode::Kcp, {{0, "\x02"}, {1, "0062"}, {11, "000011000"}, {20, noughts(9)}, {29, "000011000"},
                         {38, noughts(9)}, {62, "0001\x03"}}, {
        {CardApproval, 67, {{5, "a103"}}},
        {CardCancel, 67, {{5, "b103"}, {47, "240314"}, {53, "7654321"}}},
        {CashApproval, 67, {{5, "c1000"}}},
        {CashCancel, 67, {{5, "d10001"}, {47, "240314"}, {53, "7654321"}}},
    });
    // With this setting the message type takes a capital letter, A1 for a1.
    setVan("KCP인증단말기자체영수증", "1");
    EXPECT_EQ(build(VanCode::Kcp, CardApproval).mid(5, 2), "A1");
}

TEST_F(Messages, KsnetCat) {
    // As with VanCode::Ksnet, the length leaves out its own four digits, 456 - 4 = 0452, but the
    // amounts here have twelve digits.
    check(VanCode::KsnetCat,
          {{0, "0452\x02"}, {7, "01"}, {13, "NT123456789"}, {28, noughts(12)}, {191, "\x1c"}, {194, "000000011000"},
           {206, noughts(24)}, {230, "000000011000"}, {242, noughts(12)}, {454, "\x03\r"}}, {
        {CardApproval, 456, {{5, "IC"}, {9, "0200"}, {192, "03"}}},
        {CardCancel, 456, {{5, "IC"}, {9, "0420"}, {192, "03"}, {272, "7654321"}, {284, "240314"}}},
        {CashApproval, 456, {{5, "HK"}, {9, "0200"}, {192, "00"}}},
        {CashCancel, 456, {{5, "HK"}, {9, "0420"}, {192, "10"}, {272, "7654321"}, {284, "240314"}}},
    });
    EXPECT_EQ(build(VanCode::KsnetCat, CashApproval, forExpenses).mid(192, 2), "01");
    EXPECT_EQ(build(VanCode::KsnetCat, CashCancel, forExpenses).mid(192, 2), "11");
}

TEST_F(Messages, Codes11To13) {
    // A cash receipt has no instalments, so its later fields stand two bytes earlier than those of
    // a card: the amount is at 64, not 66.
    check(VanCode::Van11, {}, {
        {CardApproval, 107, {{0, "D1A"}, {43, "03"}, {66, "11000"}, {78, "0"}, {86, "0"}}},
        {CardCancel, 107, {{0, "D4A"}, {43, "03240314"}, {51, "7654321"}, {66, "11000"}, {78, "0"}, {86, "0"}}},
        {CashApproval, 105, {{0, "A"}, {64, "11000"}, {76, "0"}, {84, "0"}}},
        {CashCancel, 105, {{0, "A"}, {43, "240314"}, {49, "7654321"}, {64, "11000"}, {76, "0"}, {84, "0"}}},
    });
    const auto forBusiness = [](VanRequest& request) { request.nIdKind = IdKind::Business; };
    EXPECT_EQ(build(VanCode::Van11, CashCancel, forBusiness).left(45), bytesAt(45, {{0, "B2A"}, {43, "01"}}));

    // The fields of code 12 are told apart by "^" and not by their offsets; even so, the number of
    // the cancelled approval is padded to 12 characters.
    EXPECT_EQ(build(VanCode::Van12, CardApproval), "D1^^11000^03^^^^^^^^30^M0^");
    EXPECT_EQ(build(VanCode::Van12, CardCancel), "D4^^11000^03^240314^7654321     ^^^^^^30^M0^");
    EXPECT_EQ(build(VanCode::Van12, CashApproval), "B3^^11000^^^^^^^^^30^M0^");
    EXPECT_EQ(build(VanCode::Van12, CashCancel), "B4^^11000^^240314^7654321     ^^^^^^30^M0^");

    // Code 13 separates its fields by the control character 0x1C, shown as a bar to make the
    // expected texts readable. Its cash approval has blanks, one and six, in the fields where a
    // cancel has 1 and the date.
    const auto barred = [](VanKind kind) { return build(VanCode::Van13, kind).replace('\x1c', '|'); };
    EXPECT_EQ(barred(CardApproval), "D1|||03|11000|0|11000|0||||");
    EXPECT_EQ(barred(CardCancel), "D2|||03|11000|0|11000|7654321     |240314|||");
    EXPECT_EQ(barred(CashApproval), "D3|00|@||11000|0|11000| |      |0||");
    EXPECT_EQ(barred(CashCancel), "D4|00|@||11000|0|11000|1|240314|7654321||");
}

TEST_F(Messages, Codes16And17) {
    const Placed cancelled16{{51, "20240314"}, {59, "7654321"}, {114, "1"}};
    // The 36 noughts are four amounts of nine digits. With no VAT given, an approval puts the
    // whole price into the fourth, at 42, and a cancel into the first, at 15.
    check(VanCode::Van16, {{15, noughts(36)}, {113, "0"}}, {
        {CardApproval, 155, {{0, "GG120"}, {42, "000011000"}, {91, "03"}}},
        {CardCancel, 155, cancelled16 + Placed{{0, "GG120"}, {15, "000011000"}, {91, "03"}}},
        {CashApproval, 155, {{0, "GG130"}, {42, "000011000"}, {91, "00"}}},
        {CashCancel, 155, cancelled16 + Placed{{0, "GG130"}, {42, "000011000"}, {91, "00"}}},
    });

    Placed common17{{27, "000011000"}, {37, noughts(29)}};
    // A semicolon stands in the byte before each of these fields. They are added after the noughts
    // because they must overwrite some: the 29 noughts from 37 on become three amounts of nine
    // digits, parted at 46 and 56.
    for (const int field : {3, 24, 27, 37, 47, 57, 67, 80, 89, 91, 93, 107, 109, 112, 115})
        common17.append({field - 1, ";"});
    const Placed cancelled17{{67, "7654321"}, {80, "20240314"}, {107, "1"}};
    check(VanCode::Van17, common17, {
        {CardApproval, 117, {{0, "F1"}, {24, "03"}, {89, "I"}, {112, "02"}}},
        {CardCancel, 117, cancelled17 + Placed{{0, "F2"}, {24, "03"}, {89, "I"}, {112, "02"}}},
        {CashApproval, 117, {{0, "H3"}, {24, "00"}, {89, "T"}, {91, "0"}, {112, "01"}}},
        {CashCancel, 117, cancelled17 + Placed{{0, "H4"}, {24, "00"}, {89, "T"}, {91, "0"}, {112, "01"}}},
    });
}
// clang-format on

TEST_F(Messages, Codes16And17SplitTheAmount) {
    const auto split16 = [](auto change) { return build(VanCode::Van16, CardApproval, change).mid(15, 36); };
    // The parts are supply value, VAT, a field of noughts and the tax-free amount: 16000 - 1000 -
    // 5000 leaves 10000. When the whole price is tax-free, the VAT given is dropped as well.
    EXPECT_EQ(split16(priced("16000", "1000", "5000")), "000010000000001000000000000000005000");
    EXPECT_EQ(split16(priced("16000", "1000", "16000")), "000000000000000000000000000000016000");
    EXPECT_EQ(split16(priced("11000", "1000")), "000010000000001000000000000000000000");

    const auto split17 = [](auto change) { return build(VanCode::Van17, CardApproval, change).mid(27, 39); };
    // Code 17 keeps the tax-free amount within its first part, 16000 - 1000 = 15000, and names it
    // again in the fourth. Negative prices are sent without their sign.
    EXPECT_EQ(split17(priced("16000", "1000", "5000")), "000015000;000000000;000001000;000005000");
    EXPECT_EQ(split17(priced("-11000", "1000")), "000010000;000000000;000001000;000000000");
    EXPECT_EQ(split17(priced("6500", "1000", "5000")), ""); // the parts do not add up
}

// A price with more digits than its field must give no message: cut to fit, it would ask for
// another amount.
TEST_F(Messages, AnAmountIsNeverCut) {
    const std::pair<int, int> widths[]{{0, 9},  {1, 9}, {2, 9},   {3, 12}, {4, 9},  {6, 8},
                                       {8, 10}, {9, 9}, {10, 12}, {11, 8}, {16, 9}, {17, 9}};
    // For code 6, eight digits still give a message and nine give none. The cancel tried is that
    // of a cash receipt, because a card cancel may need a stored approval, which this test does
    // not have.
    for (const auto& [code, width] : widths) {
        for (const VanKind kind : {CardApproval, CashCancel}) {
            EXPECT_NE(build(VanCode(code), kind, priced(QString(width, '1'))), "") << code;
            EXPECT_EQ(build(VanCode(code), kind, priced(QString(width + 1, '1'))), "") << code;
        }
    }
    EXPECT_EQ(build(VanCode::KsnetPad, CardApproval, priced("1000000000")), ""); // nobody is asked to sign
}

TEST_F(Messages, NothingIsBuiltWithoutAMessage) {
    // An opening of a terminal is not one of the kinds these messages know, whatever company is
    // set.
    for (const int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 16, 17})
        EXPECT_EQ(build(VanCode(code), TerminalOpening), "") << code;
    EXPECT_EQ(build(VanCode(14), CardApproval), "");

    // There is no row in vanoutdata in this test, so the cancel cannot name the approval it
    // belongs to.
    prompts.expectMessage("승인번호[7654321]에 해당하는 자료를 확인할수 없어");
    EXPECT_EQ(build(VanCode::Nice, CardCancel), "");
    // When enciphering fails, here with 7, no message may be built, least of all one with the card
    // number in plain text.
    simulator.script("jtnet.encipher|7");
    EXPECT_EQ(build(VanCode::JtNet, CardApproval), "");
}

TEST_F(Messages, TheSignatureMayBeWaivedUpTo50000Won) {
    // Until the setting is made, even 100 won ask for a signature.
    EXPECT_EQ(build(VanCode::KiccPad, CardApproval, priced("100")).mid(142, 1), "Y");
    settings::own().write("Config", "POS_5만원이하무서명", "1");
    EXPECT_EQ(build(VanCode::KiccPad, CardApproval, priced("50001")).mid(142, 1), "Y");
    // The limit is inclusive: 50000 needs no signature, 50001 does.
    EXPECT_EQ(build(VanCode::KiccPad, CardApproval, priced("50000")).mid(142, 1), "N");
    EXPECT_EQ(build(VanCode::KsnetCat, CardApproval, priced("50000")).mid(453, 1), "X");
    // A cash receipt is never signed, so it leaves the place of the waiver blank.
    EXPECT_EQ(build(VanCode::KsnetCat, CashApproval, priced("50000")).mid(453, 1), " ");
    // With the waiver a notice is shown in place of the signature window, and the message closes
    // with N where a signature would begin.
    prompts.expectNotice("5만원 이하 무서명 지원을 설정하였습니다.");
    EXPECT_EQ(build(VanCode::KsnetPad, CardApproval, priced("50000")).mid(220), "N\x03\r");
}

TEST_F(Messages, ABusinessNumberIsAnExpenseProof) {
    build(VanCode::Kicc, CashApproval, [](VanRequest& request) { request.sCardData = "123-45-67891"; });
    // The kind of number decides and not the count of its digits: this one and the telephone
    // number below both have ten. The outcome is written into the request while the message is
    // built.
    EXPECT_TRUE(g_tVanReq.bExpenseProof);
    build(VanCode::Kicc, CashApproval, [](VanRequest& request) { request.sCardData = "0100001234"; });
    EXPECT_FALSE(g_tVanReq.bExpenseProof);
}

// Joins the fields of the reply into one text, so that a value put into the wrong field shows in a
// single comparison. The card number comes padded with blanks and is trimmed; sVanMsg is left out
// and checked apart.
QString replyFields() {
    const VanReply& reply = g_tVanRes;
    return QStringList{reply.sResponse, reply.sAgreeDate, reply.sAgreeNo, reply.sUniNo,     reply.sOutCom,
                       reply.sBuyCom,   reply.sMemCom,    reply.sMemNo,   reply.sTradeNo17, reply.sCardNo.trimmed()}
        .join('|');
}

// clang-format off
TEST_F(Messages, RepliesOfCodes16And17) {
    ClearVanData();
    // The x right behind the 16 bytes of the last field would show up in M1 if the field were cut
    // too long. The Korean names make the same point about bytes and characters.
    ParseVan16Response(bytesAt(491, {{0, "G120"}, {82, "20240315103000"}, {96, "0001"}, {100, "정상"}, {180, cardNo},
        {220, "A1"}, {232, "U1"}, {265, "모의카드"}, {277, "B1"}, {281, "매입사"}, {293, "M1"}, {309, "x"}}));
    EXPECT_EQ(replyFields(), "0001|20240315103000|A1|U1|모의카드|B1|매입사|M1||" + cardNo);
    // The card number goes back into the request too, as the 19 bytes of its field: 16 digits and
    // three blanks.
    EXPECT_EQ(g_tVanReq.sCardData, cardNo + "   ");

    // The globals are not cleared between the two, so each field must be overwritten. The quotes
    // around the card number are removed.
    ParseVan17Response(bytesAt(431, {{31, "S2"}, {61, "0000"}, {65, "U2"}, {77, "A2"}, {89, "20240316090000"},
        {135, "'9410'"}, {191, "둘째카드"}, {203, "B2"}, {207, "둘째"}, {215, "M2"}, {231, "x"}}));
    EXPECT_EQ(replyFields(), "0000|20240316090000|A2|U2|둘째카드|B2|둘째|M2|S2|9410");

    // A refusal gives its message in the full 32 bytes of its field, "거절" and 28 blanks, with the
    // response code behind it.
    ParseVan17Response(bytesAt(431, {{61, "0001"}, {77, "A3"}, {103, "거절"}}));
    EXPECT_EQ(g_tVanRes.sVanMsg, "거절" + QString(28, ' ') + "(0001)");
    // A reply that begins with a blank holds no fields, only the text of an error.
    ParseVan16Response(" 회선 오류");
    EXPECT_EQ(g_tVanRes.sVanMsg, "회선 오류");
    // The number was taken from the approved reply; the A3 of the refused one has not replaced it.
    EXPECT_EQ(g_tVanReq.sOrgAgreeNo, "A2");
}
// clang-format on

TEST(ReplyText, CutsByBytes) {
    QString rest = "A한B";
    // The second byte falls into the middle of 한. The field gets a blank for it, and the character
    // stays whole for the next field; asking for more than is left takes the rest.
    EXPECT_EQ(TakeField(rest, 2), "A ");
    EXPECT_EQ(TakeField(rest, 9), "한B");
    EXPECT_EQ(rest, "");

    // The first number is a position counted from 1, the second a length. A character belongs to
    // the range that holds its last byte: 한 takes bytes 2 and 3, so byte 2 alone gives nothing and
    // byte 3 gives the character.
    EXPECT_EQ(ExtractByteRange("A한B", 2, 1), "");
    EXPECT_EQ(ExtractByteRange("A한B", 3, 1), "한");
    EXPECT_EQ(ExtractByteRange("A한B", 4, 5), "B");
    EXPECT_EQ(ExtractByteRange("A한B", 9, 1), "");
    // The length of 7 is passed because the text would otherwise end at the zero byte, which ITrim
    // has to take out along with the blanks at the end.
    EXPECT_EQ(ITrim(QString::fromLatin1("AB\0C   ", 7)), "ABC");
}

} // namespace
