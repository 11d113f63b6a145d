/*
 * Checks the CP949 conversion and the reading, rounding and writing of numbers against results
 * written out by hand; the tests share no state.
 */
#include "platform/text/cp949.h"
#include "platform/text/number.h"

#include "platform/system/error.h"
#include "support/app_test.h"

// The 11,172 syllables from U+AC00 to U+D7A3 take two bytes each and must come back unchanged.
TEST(Cp949, CoversEveryHangulSyllable) {
    QString syllables;
    for (char16_t code = 0xAC00; code <= 0xD7A3; ++code)
        syllables += QChar(code);

    const QByteArray bytes = text::toCp949(syllables);
    EXPECT_EQ(bytes.size(), syllables.size() * 2);
    EXPECT_TRUE(text::fromCp949(bytes) == syllables);
    // `b0a1` is 가, `41` the single byte of `A`, and `8c63` is 똠, which CP949 has beyond EUC-KR.
    EXPECT_EQ(text::toCp949(u"가A똠"), QByteArray::fromHex("b0a1418c63"));
}

// The emoji is two UTF-16 units but counts as one byte, its question mark: two bytes of `a😀b` hold
// `a😀`, and one byte only `a`.
TEST(Cp949, AForeignCharacterIsOneQuestionMarkAndIsNeverHalved) {
    EXPECT_EQ(text::toCp949(u"a😀ก"), "a??");
    EXPECT_EQ(text::leftBytes(u"a😀b", 2).toString(), "a😀");
    EXPECT_EQ(text::leftBytes(u"a😀b", 1).toString(), "a");
    EXPECT_EQ(text::rightBytes(u"a😀b", 1).toString(), "b");
}

// Spaces are skipped, even between digits, while a comma ends the number. An exponent without
// digits is left out, and a number too large for a double reads as 0.
TEST(Numbers, ReadsTheLeadingNumber) {
    const std::pair<QString, double> cases[] = {{"12abc", 12}, {" 1 2.5x", 12.5}, {"1,500", 1}, {"-.5", -0.5},
                                                {"+7", 7},     {"1e3", 1000},     {"1e", 1},    {"", 0},
                                                {"nan", 0},    {"--3", 0},        {"1e999", 0}, {"가3", 0}};
    for (const auto& [written, number] : cases)
        EXPECT_EQ(text::leadingNumber(written), number) << written;
    // Tells a text that reads as 0 for want of a number from one that really begins with 0.
    for (const QString written : {"", "nan", "--3", "가3", "#DIV/0!"})
        EXPECT_FALSE(text::startsWithNumber(written)) << written;
    EXPECT_TRUE(text::startsWithNumber(u" 0원"));
}

// Unlike `leadingNumber`, takes thousands separators but refuses a space between digits.
TEST(Numbers, ParsesOnlyAWholeText) {
    EXPECT_EQ(text::parseNumber(u" -1,234.5 "), -1234.5);
    for (const QString written : {"", "-", ".", "12a", "1 2", "inf"})
        EXPECT_FALSE(text::parseNumber(written)) << written;
}

TEST(Numbers, ConvertsHalvesToEvenAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(text::toInt(2.5), 2);
    EXPECT_EQ(text::toInt(-3.5), -4);
    EXPECT_THROW(text::toInt(3e9), Error);
    // Where `toInt` throws, `leadingInt` stops at the largest `int`.
    EXPECT_EQ(text::leadingInt(u"99999999999"), 2147483647);
}

TEST(Numbers, WritesFifteenDigits) {
    // The sum is 0.30000000000000004 at 17 digits.
    EXPECT_EQ(text::numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(text::numberText(8801234567890.0), "8801234567890");
    EXPECT_EQ(text::numberText(0.00001), "0.00001");
    EXPECT_EQ(text::numberText(-0.0), "0");
}

// Halves go away from zero here, unlike in `toInt`: -2.5 gives -3. 1.005 gives 1.01 although the
// double lies just below it. `#` writes no needless zero, so 0.4 can come out empty, and the point
// of `12.` stays.
TEST(Numbers, FormatsByPattern) {
    const std::tuple<double, QString, QString> cases[] = {
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {1.005, "0.00", "1.01"},
        {-2.5, "0", "-3"},
        {999.5, "#,##0", "1,000"},
        {0.5, "0", "1"},
        {0.004, "0.00", "0.00"},
        {0.05, "0.00", "0.05"},
        {-0.4, "#,##0", "0"},
        {0.4, "#,###", ""},
        {12.001, "#,##0.##", "12."},
        {7, "00", "07"},
        {123, "00", "123"},
        {12345, "000-000", "012-345"},
        {1e18, "#,##0", "1,000,000,000,000,000,000"},
    };
    for (const auto& [value, pattern, written] : cases)
        EXPECT_EQ(text::formatNumber(value, pattern), written) << value << " as " << pattern;
}
