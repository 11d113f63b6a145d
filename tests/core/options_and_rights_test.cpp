/*
 * Covers the options stored per office, their conversion to numbers, and the right to open a menu.
 * SaveOption and GetOption work on text for the office in g_nOfficeCode, a NumberOption turns that
 * text into a value or its default, and ReadOptions does so for the whole set and fills the g_
 * variables. PassAuthority keeps the menu list up to date as a side effect of being asked.
 */
#include "core/rights.h"
#include "core/vat.h"
#include "platform/settings/store.h"
#include "support/shop_test.h"

namespace {

using OptionsTest = ShopTest;
using RightsTest = ShopTest;

TEST_F(OptionsTest, EachOfficeHasItsOwnValue) {
    EXPECT_TRUE(SaveOption("인사말", "it's"));
    g_nOfficeCode = addOffice("지점");
    EXPECT_EQ(GetOption("인사말", "default"), "default");
    SaveOption("인사말", "first");
    // An empty text is a stored value like others, so the default must not replace it.
    SaveOption("인사말", "");
    EXPECT_EQ(GetOption("인사말", "default"), "");
    // The common scope reads what office 1 saved, even while a branch is the current office.
    EXPECT_EQ(GetOption("인사말", "default", OptionScope::Common), "it's");

    failStatements("UPDATE options");
    prompts.expectMessage(statementFailure);
    EXPECT_FALSE(SaveOption("인사말", "lost"));
    failStatements("FROM options");
    prompts.expectMessage(statementFailure);
    // A failed read is told twice, by the database layer and by GetOption, and then yields the
    // default.
    prompts.expectMessage("프로그램 수행도중");
    EXPECT_EQ(GetOption("인사말", "default"), "default");
}

TEST_F(OptionsTest, ANumberOptionTakesOnlyANumberInItsRange) {
    struct Case {
        const NumberOption& option;
        const char* stored;
        std::optional<double> value;
    };
    // Amounts take the leading number: "12abc" gives 12 and "1,500" stops at the comma with 1.
    // Whole-number options round halves to the even neighbour, 10.5 to 10 and 11.5 to 12. Options
    // that choose among modes are stricter, so "2abc" is no mode. Whatever falls outside the range
    // gives no value at all instead of the nearest limit.
    const Case cases[] = {
        {option::vatRate, "12abc", 12},     {option::vatRate, "1,500", 1},       {option::vatRate, " 7", 7},
        {option::vatRate, "10.5", 10},      {option::vatRate, "11.5", 12},       {option::vatRate, "100", 100},
        {option::vatRate, "101", {}},       {option::vatRate, "-10", {}},        {option::vatRate, "ten", {}},
        {option::vatRate, "", {}},          {option::vatRate, "1e308", {}},      {option::amountDecimals, "-1", {}},
        {option::amountDecimals, "4", 4},   {option::vatRounding, "3", 3},       {option::vatRounding, "7", {}},
        {option::vatMode, "2", 2},          {option::vatMode, "2abc", {}},       {option::vatMode, "", {}},
        {option::posNumber, "03", 3},       {option::posNumber, "123", {}},      {option::posNumber, "0", {}},
        {option::fixedMileage, "1.5", 1.5}, {option::productNameBytes, "0", {}}, {option::productNameBytes, "600", 600},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.option.valueOf(test.stored), test.value) << test.option.code.toStdString() << " " << test.stored;

    QStringList heard;
    // The callback hears the stored text only when it is unusable. The first read finds nothing
    // stored and stays silent, which is why heard ends with "abc" alone.
    const auto read = [&] {
        return numberOption(option::quantityDigits, [&](const QString& stored) { heard << stored; });
    };
    EXPECT_EQ(read(), 3);
    SaveOption("수량자리수", "5");
    EXPECT_EQ(read(), 5);
    SaveOption("수량자리수", "abc");
    EXPECT_EQ(read(), 3);
    EXPECT_EQ(heard, QStringList{"abc"});
    g_nOfficeCode = addOffice("지점");
    // The common value is still the "abc" saved at office 1, hence the default 3 until 4 is
    // stored.
    EXPECT_EQ(numberOption(option::quantityDigits.in(OptionScope::Common)), 3);
    SaveOption("수량자리수", "4", OptionScope::Common);
    EXPECT_EQ(numberOption(option::quantityDigits.in(OptionScope::Common)), 4);
}

TEST_F(OptionsTest, ReadOptionsReadsEveryOptionAndNamesTheUnusableOnesInOneMessage) {
    SaveOption("부가세율", "12.5");
    settings::own().write("환경설정", "POSNO", "3");
    EXPECT_TRUE(ReadOptions());
    // 12.5 rounds to the even 12, and below it the till number 3 is padded to two digits.
    EXPECT_EQ(g_nVatRate, 12);
    EXPECT_EQ(g_sPosNo, "03");

    const std::pair<const char*, const char*> stored[] = {
        {"금액소수점수", "-1"}, {"부가세소수처리", "7"}, {"부가세", "abc"},
        {"부가세율", "ten"},    {"영수증매수", "x"},     {"수량자리수", "abc"},
    };
    for (const auto& [code, value] : stored)
        SaveOption(code, value);
    // These usable values sit among the unusable ones and must still arrive: one bad option may
    // not stop the reading of the rest.
    SaveOption("수량소수점수", "2");
    settings::own().write("Config", "DISPLAY_CHAR_LEN", "20");
    settings::own().write("환경설정", "SCANPORT", "COM3");
    prompts.expectMessage("다음 설정값은 사용할 수 없어 기본값으로 대신합니다.");
    EXPECT_TRUE(ReadOptions());
    const QString told = prompts.lastMessage().text;
    // A line gives the option, the stored text, the default used instead and the allowed range.
    for (const char* line :
         {"- 금액소수점수: [-1] → 0 (0 ~ 4)", "- 부가세소수처리: [7] → 0 (0 ~ 3)", "- 부가세: [abc] → 1 (0 ~ 2)",
          "- 부가세율: [ten] → 10 (0 ~ 100)", "- 영수증매수: [x] → 1 (0 ~ 9)", "- 수량자리수: [abc] → 3 (0 ~ 9)",
          "- SCANPORT: [COM3] → 0 (0 ~ 9)"})
        EXPECT_TRUE(told.contains(line)) << line << "\n" << told.toStdString();
    EXPECT_EQ(g_nQtyDec, 2);
    EXPECT_EQ(g_nAmtDec, 0);
    EXPECT_EQ(g_nVatRound, VatRounding::Down);
    EXPECT_EQ(g_nVatMode, VatMode::Included);
    EXPECT_EQ(g_nVatRate, 10);
    EXPECT_EQ(g_sPosNo, "03") << "read after the unusable ones";
    EXPECT_EQ(g_nDispCharLen, 20) << "read after the unusable ones";
}

// A 1,234 item with VAT added on top, as the till sells it after options that it could not use.
TEST_F(OptionsTest, UnusableVatOptionsSplitAsTheirDefaults) {
    SaveOption("부가세", "2");
    const std::array<const char*, 3> cases[] = {
        {"부가세소수처리", "7", "0"}, {"부가세율", "-10", "10"}, {"금액소수점수", "-1", "0"}};
    for (const auto& [code, value, usual] : cases) {
        SaveOption(code, value);
        prompts.expectMessage(code);
        ReadOptions();
        // 10 % of 1234 is 123.4, rounded down to 123. A rate of -10 or -1 decimals taken literally
        // would give another amount.
        const VatSplit split = SplitVAT(g_nVatMode, 1, 1234);
        EXPECT_EQ(split.supply, 1234) << code;
        EXPECT_EQ(split.vat, 123) << code;
        // Puts a usable value back, so the next round has a single unusable option to name.
        SaveOption(code, usual);
    }
}

TEST_F(RightsTest, AMenuIsListedOnUseAndOpensOnlyWithItsRight) {
    // The administrator passes without a row in priv_menu. Asking also lists the menu, under the
    // name given here.
    EXPECT_TRUE(PassAuthority("frmOptions", "환경"));
    logInAs(addStaff("KIM"));
    prompts.expectMessage("사용권한이 없습니다");
    EXPECT_FALSE(PassAuthority("FrmOptions", "환경설정창"));
    // Ids are kept in capitals, so both spellings share one row, and the name follows the latest
    // call even though that call was refused.
    EXPECT_EQ(rowsOf("SELECT menuid, menuname FROM menu"), QStringList{"FRMOPTIONS|환경설정창"});

    db::insert("priv_menu", {{"menuid", "FRMOPTIONS"}, {"scode", g_nStaffCode}});
    EXPECT_TRUE(PassAuthority("frmOptions", "환경설정창"));
    failStatements("priv_menu");
    prompts.expectMessage("in procedure PassAuthority");
    // When the rights cannot be read, the answer is no, although the row granting the right
    // exists.
    EXPECT_FALSE(PassAuthority("frmOptions", "환경설정창"));
}

} // namespace
