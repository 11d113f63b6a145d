/*
 * Tests how typed dates, times, telephone numbers, business numbers and field values are brought
 * into one form or refused. The date and time checks rewrite the caller's string when they accept
 * it and leave it as typed when they refuse. A refusal shows a message that quotes the input, so
 * the expected message is announced to prompts before the call. Short dates are completed from the
 * test's clock, which stands in March 2024.
 */
#include "common/checks.h"
#include "common/field_values.h"

#include "support/app_test.h"

namespace {

using Checks = AppTest;
using Cases = std::initializer_list<std::pair<QString, QString>>;

TEST_F(Checks, ShortDatesAreCompletedFromToday) {
    // The pair is taken by copy because CheckDateText rewrites text in place and the elements of
    // an initializer_list are const. The last two digits are the day and the digits before them
    // the month: "101" is January 1st, and "0229" holds because 2024 is a leap year.
    for (auto [text, date] : Cases{{"5", "2024-03-05"},
                                   {"101", "2024-01-01"},
                                   {"0229", "2024-02-29"},
                                   {"991231", "2099-12-31"},
                                   {"20040101", "2004-01-01"},
                                   {"2004/1/15", "2004-01-15"}}) {
        EXPECT_TRUE(CheckDateText(text));
        EXPECT_EQ(text, date);
    }
    // Month 13, February 30th and a length of five digits fit no date. Empty text is refused with
    // a message too, unlike in the time check.
    for (const QString typed : {"0", "20040230", "1301", "12345", "ab", ""}) {
        QString text = typed;
        prompts.expectMessage('[' + typed + "]는 날짜형식이 아닙니다.");
        EXPECT_FALSE(CheckDateText(text));
        EXPECT_EQ(text, typed);
    }
    EXPECT_EQ(GetWeekName({2024, 3, 17}), "일요일");
    EXPECT_EQ(GetWeekName({2024, 3, 18}, WeekName::Short), "월");
}

// Up to two digits are an hour; with three or four the last two are the minutes, so "123" is 01:23
// and not 12:3. Seconds appear in the result only if they were typed.
TEST_F(Checks, EveryTypedTimeIsReadOneWay) {
    for (auto [typed, time] : Cases{{"9", "09:00"},
                                    {"12", "12:00"},
                                    {"930", "09:30"},
                                    {"123", "01:23"},
                                    {"0930", "09:30"},
                                    {"1425", "14:25"},
                                    {"1:02", "01:02"},
                                    {"9:5", "09:05"},
                                    {"14.25", "14:25"},
                                    {" 930 ", "09:30"},
                                    {"00:00", "00:00"},
                                    {"23:59:30", "23:59:30"},
                                    {"12:0:1", "12:00:01"}})
        EXPECT_EQ(typedTime(typed), time) << typed;
    // Undivided digits are held to the same ranges as divided ones: "1260" and "060" fail on
    // minute 60, "24" and "2400" on the hour.
    for (const char* typed : {"24", "1260", "2400", "12345", "060", "25:00", "12:60", "1:02:60", "9::00", "123:45",
                              "12:", "1-02", "ab", ""})
        EXPECT_EQ(typedTime(typed), std::nullopt) << typed;
}

TEST_F(Checks, ATimeIsWrittenBackOrExplainedAsTyped) {
    QString text = "930";
    EXPECT_TRUE(CheckTimeText(text));
    EXPECT_EQ(text, "09:30");
    for (const QString typed : {"24", "12345", "9::00"}) {
        text = typed;
        prompts.expectMessage('[' + typed + "]는 시간형식이 아닙니다.\r\n");
        EXPECT_FALSE(CheckTimeText(text));
        EXPECT_EQ(text, typed);
    }
    text.clear();
    EXPECT_FALSE(CheckTimeText(text)); // without a word
}

// Old separators are dropped before new dashes are set, which is why "02-123", too short for a
// dash, comes back as "02123". Asterisks of a masked number count as digits.
TEST_F(Checks, TelephoneNumbersGetTheirDashes) {
    for (const auto& [text, dashed] : Cases{{"0212345678", "02-1234-5678"},
                                            {"031)123 4567", "031-123-4567"},
                                            {"010****5678", "010-****-5678"},
                                            {"15881234", "1588-1234"},
                                            {"0311234", "031-1234"},
                                            {"12345", "12345"},
                                            {"02-123", "02123"}})
        EXPECT_EQ(AddTelNoDashes(text), dashed);
}

// With the usual weights 1 3 7 1 3 7 1 3 5 the digits 123456789 add up to 165, the tens of the
// last product 45 add 4, and 169 needs a 1 to reach 170. By the same sum 0100000007 has the right
// last digit and is still refused, so the check digit alone is not enough.
TEST_F(Checks, ABusinessNumberNeedsTenDigitsAndItsCheckDigit) {
    EXPECT_TRUE(CheckBizNo("1234567891"));
    EXPECT_TRUE(CheckBizNo(" 123-45-67891 "));
    for (const char* text : {"1234567890", "0100000007", "123456789", "abcdefghij", "000000000x"})
        EXPECT_FALSE(CheckBizNo(text)) << text;
}

TEST_F(Checks, FieldValuesAreReadLeniently) {
    EXPECT_EQ(ToNumber("1,234.5"), 1234.5);
    EXPECT_EQ(ToNumber("12abc"), 12);
    // A negative value gives way to the default, while an accepted one keeps its text, leading
    // zeros included.
    EXPECT_EQ(ValueOrDefault("-5", "1"), "1");
    EXPECT_EQ(ValueOrDefault("003", "1"), "003");

    const QChar nul = QChar::Null;
    // The first null character ends the code and later ones stay in the name. An empty code gives
    // no result.
    EXPECT_EQ(SplitCodeName(QString("7") + nul + "콜라" + nul + "캔"), (CodeName{"7", QString("콜라") + nul + "캔"}));
    EXPECT_FALSE(SplitCodeName(nul + QString("콜라")));
}

} // namespace
