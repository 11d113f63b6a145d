#include "core/rights.h"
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
    SaveOption("인사말", "");
    EXPECT_EQ(GetOption("인사말", "default"), "");
    EXPECT_EQ(GetOption("인사말", "default", OptionScope::Common), "it's");

    failStatements("UPDATE options");
    prompts.expectMessage(statementFailure);
    EXPECT_FALSE(SaveOption("인사말", "lost"));
    failStatements("FROM options");
    prompts.expectMessage(statementFailure);
    prompts.expectMessage("프로그램 수행도중");
    EXPECT_EQ(GetOption("인사말", "default"), "default");
}

TEST_F(OptionsTest, ReadOptionsConvertsAndStopsAtABadValue) {
    SaveOption("부가세율", "12.5");
    settings::own().write("환경설정", "POSNO", "3");
    EXPECT_TRUE(ReadOptions());
    EXPECT_EQ(g_nVatRate, 12);
    EXPECT_EQ(g_sPosNo, "03");

    SaveOption("금액소수점수", "2");
    SaveOption("부가세", "");
    SaveOption("부가세율", "7");
    prompts.expectMessage("in procedure ReadOptions of Module MduMain");
    EXPECT_FALSE(ReadOptions());
    EXPECT_EQ(g_nAmtDec, 2);
    EXPECT_EQ(g_nVatRate, 12);
}

TEST_F(OptionsTest, ANumberOptionThatHoldsNoNumberTakesItsDefaultAndSaysWhatItHeld) {
    QStringList heard;
    const auto read = [&](int least = std::numeric_limits<int>::min()) {
        return numberOption(
            "수량자리수", 3, OptionScope::Office, [&](const QString& stored) { heard << stored; }, least);
    };
    EXPECT_EQ(read(), 3);
    for (const auto& [stored, number] :
         {std::pair("12abc", 12), {"1,500", 1}, {" 7", 7}, {"-2", -2}, {"abc", 3}, {"", 3}}) {
        SaveOption("수량자리수", stored);
        EXPECT_EQ(read(), number) << stored;
    }
    EXPECT_EQ(heard, (QStringList{"abc", ""}));
    SaveOption("수량자리수", "-2");
    EXPECT_EQ(read(0), 3);
    EXPECT_EQ(heard.last(), "-2") << "below the least";

    SaveOption("부가세율", "십");
    EXPECT_TRUE(ReadOptions());
    EXPECT_EQ(g_nVatRate, 10);
}

TEST_F(RightsTest, AMenuIsListedOnUseAndOpensOnlyWithItsRight) {
    EXPECT_TRUE(PassAuthority("frmOptions", "환경"));
    logInAs(addStaff("KIM"));
    prompts.expectMessage("사용권한이 없습니다");
    EXPECT_FALSE(PassAuthority("FrmOptions", "환경설정창"));
    EXPECT_EQ(rowsOf("SELECT menuid, menuname FROM menu"), QStringList{"FRMOPTIONS|환경설정창"});

    db::insert("priv_menu", {{"menuid", "FRMOPTIONS"}, {"scode", g_nStaffCode}});
    EXPECT_TRUE(PassAuthority("frmOptions", "환경설정창"));
    failStatements("priv_menu");
    prompts.expectMessage("in procedure PassAuthority");
    EXPECT_FALSE(PassAuthority("frmOptions", "환경설정창"));
}

} // namespace
