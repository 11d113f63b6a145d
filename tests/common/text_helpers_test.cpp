/*
 * Tests the helpers for text measured in bytes, for amounts and rounding, for stored encodings and
 * for messages. Several of them report bad input as a message and return an empty string instead
 * of throwing, so those messages are announced to prompts first.
 */
#include "common/byte_text.h"
#include "common/codecs.h"
#include "common/messages.h"
#include "common/number_format.h"

#include "support/app_test.h"

using TextHelpers = AppTest;

// A Korean syllable counts as two bytes. Three bytes of "가나다" end inside the second syllable,
// whose half becomes a space or is dropped. MidHan counts from 1. rpad fills up to four bytes, but
// RPad2 up to four characters, hence its extra space.
TEST_F(TextHelpers, CutsAndPadsByBytesWithoutHalvingASyllable) {
    const std::pair<QString, QString> cases[] = {
        {LeftHan("가나다", 3), "가 "},  {LeftHan("가나다", 3, CutHalf::Dropped), "가"},
        {LeftHan("abc", 10), "abc"},    {LeftHan("가", 0), ""},
        {RightHan("가나다", 3), "다"},  {MidHan("가나다", 2, 2), "가"},
        {MidHan("가나다", 2, 3), "가"}, {MidHan("가나다", 3), "나다"},
        {MidHan("abc", 4), ""},         {LPad("7", 3, '0'), "007"},
        {LPad("가나", 3, '0'), "가 "},  {rpad("가", 4), "가  "},
        {RPad2("가", 4), "가   "},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result, expected);

    EXPECT_EQ(SplitByBytes("가a나다", 3), (QStringList{"가a", "나", "다"}));
    // A syllable is never split, so a part may exceed a limit that is smaller than one syllable.
    EXPECT_EQ(SplitByBytes("가나", 1), (QStringList{"가", "나"}));
    EXPECT_EQ(SplitByBytes("", 3), QStringList{""});

    prompts.expectMessage("in procedure rpad of Class Module CKoreanString");
    EXPECT_EQ(rpad("a", -1), "");
}

TEST_F(TextHelpers, FormatsAmounts) {
    EXPECT_EQ(FormatAmount(1234, 2), "1,234.00");
    EXPECT_EQ(FormatAmount(0, 2, Separators::Yes, Zero::Blank), "");
    // Zero is judged after rounding: 0.4 without decimals is 0 and therefore blank.
    EXPECT_EQ(FormatAmount(0.4, 0, Separators::Yes, Zero::Blank), "");
    EXPECT_EQ(FormatAmount(-1234, 0, Separators::No), "-1234");

    // A global setting that changes later calls: zeros at the end of the decimals now go, so
    // 12.001 becomes 12.00 and then "12".
    SetFixedDecimals(false);
    EXPECT_EQ(FormatAmount(1234.5, 2), "1,234.5");
    EXPECT_EQ(FormatAmount(12.001, 2), "12");
}

TEST_F(TextHelpers, Rounds) {
    // Halves go away from zero. In binary 1.005 lies just below its written value and 1100 / 1.1
    // just below 1000, so plain rounding would give 1 and 999.
    const std::pair<double, double> cases[] = {
        {RoundHalf(1.005, 2), 1.01}, {RoundHalf(-2.5), -3},         {RoundHalf(1234.5, -1), 1230},
        {RoundUp(10.05), 10},        {RoundUp(10.1), 11},           {RoundUp(-10.1), -11},
        {RoundDown(-1.29, 1), -1.2}, {RoundDown(1100 / 1.1), 1000},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_DOUBLE_EQ(result, expected);
}

TEST_F(TextHelpers, EncodesAsTheStoredFilesDo) {
    // Each UTF-16 unit is written with its low byte first: "가" is AC00 and becomes "00AC".
    const std::pair<QString, QString> hex[] = {
        {"abc", "006100620063"}, {"가나", "00AC98B0"}, {"\t\r\n", "09000D000A00"}, {"α", "B103"}};
    for (const auto& [text, encoded] : hex) {
        EXPECT_EQ(StrToHexCode(text), encoded);
        EXPECT_EQ(HexCodeToStr(encoded), text);
    }
    EXPECT_EQ(EncodeStr("ab"), "YWI=");
    EXPECT_EQ(DecodeStr("YWJjYW"), "abc");

    prompts.expectMessage("Error 6 (오버플로) in procedure EncodeStr");
    prompts.expectMessage("in procedure DecodeStr");
    // EncodeStr takes characters that fit into one byte, so a syllable overflows. DecodeStr
    // accepts missing padding, as above, but no line break.
    EXPECT_EQ(EncodeStr("가"), "");
    EXPECT_EQ(DecodeStr("YWJj\nYWJj"), "");
}

TEST_F(TextHelpers, MessagesCarryTheirValuesAndTheError) {
    // The number picks the value, so one value can appear twice, and a placeholder without a value
    // stays as it is.
    EXPECT_EQ(FormatMsg("%0, %0, %1, %2", {"a", "b"}), "a, a, b, %2");

    prompts.expectMessage("실패\r\n오류번호 : 6\r\n오류내용 : 오버플로");
    MsgError("실패", Error::overflow());
    EXPECT_EQ(prompts.lastMessage().title, "오류");
}
