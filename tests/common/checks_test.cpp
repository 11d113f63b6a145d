#include "common/checks.h"
#include "common/field_values.h"

#include "support/app_test.h"

namespace {

using Checks = AppTest;
using Cases = std::initializer_list<std::pair<QString, QString>>;

TEST_F(Checks, ShortDatesAreCompletedFromToday) {
    for (auto [text, date] : Cases{{"5", "2024-03-05"},
                                   {"101", "2024-01-01"},
                                   {"0229", "2024-02-29"},
                                   {"991231", "2099-12-31"},
                                   {"20040101", "2004-01-01"},
                                   {"2004/1/15", "2004-01-15"}}) {
        EXPECT_TRUE(CheckDateText(text));
        EXPECT_EQ(text, date);
    }
    for (const QString typed : {"0", "20040230", "1301", "12345", "ab", ""}) {
        QString text = typed;
        prompts.expectMessage('[' + typed + "]는 날짜형식이 아닙니다.");
        EXPECT_FALSE(CheckDateText(text));
        EXPECT_EQ(text, typed);
    }
    EXPECT_EQ(GetWeekName({2024, 3, 17}), "일요일");
    EXPECT_EQ(GetWeekName({2024, 3, 18}, WeekName::Short), "월");
}

TEST_F(Checks, TimesAreCompletedOrExplained) {
    for (auto [text, time] : Cases{{"9", "09:00"}, {"1425", "14:25"}, {"14.25", "14:25"}, {"00:00", "00:00"}}) {
        EXPECT_TRUE(CheckTimeText(text));
        EXPECT_EQ(text, time);
    }
    for (auto [text, quoted] : Cases{{"24", "[24:00]"}, {"9:00", "[9::00]"}, {"1260", "[12:60]"}, {"930", ""}}) {
        if (!quoted.isEmpty())
            prompts.expectMessage(quoted);
        const QString typed = text;
        EXPECT_FALSE(CheckTimeText(text));
        EXPECT_EQ(text, typed);
    }
}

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

TEST_F(Checks, ABusinessNumberNeedsTenDigitsAndItsCheckDigit) {
    EXPECT_TRUE(CheckBizNo("1234567891"));
    EXPECT_TRUE(CheckBizNo(" 123-45-67891 "));
    for (const char* text : {"1234567890", "0100000007", "123456789", "abcdefghij", "000000000x"})
        EXPECT_FALSE(CheckBizNo(text)) << text;
}

TEST_F(Checks, FieldValuesAreReadLeniently) {
    EXPECT_EQ(ToNumber("1,234.5"), 1234.5);
    EXPECT_EQ(ToNumber("12abc"), 12);
    EXPECT_EQ(ValueOrDefault("-5", "1"), "1");
    EXPECT_EQ(ValueOrDefault("003", "1"), "003");

    const QChar nul = QChar::Null;
    EXPECT_EQ(SplitCodeName(QString("7") + nul + "콜라" + nul + "캔"), (CodeName{"7", QString("콜라") + nul + "캔"}));
    EXPECT_FALSE(SplitCodeName(nul + QString("콜라")));
}

} // namespace
