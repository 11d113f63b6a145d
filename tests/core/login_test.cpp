/*
 * Exercises the login lookup against a shop database, from the typed id and password to the filled
 * session. CheckPassword answers with a staff code or with nothing, and GetLoginUserInfo takes
 * such a code and sets the g_ variables. Rows come from hire(), beside the administrator's row,
 * which a new shop already holds with an empty password.
 */
#include "core/login/login.h"

#include "core/options.h"
#include "core/session.h"
#include "platform/db/db.h"
#include "platform/system/secrets.h"
#include "support/shop_test.h"

namespace {

class Login : public ShopTest {
protected:
    // As the staff dialog stores them: a leave date hides the member from the lists.
    static void hire(int code, const QString& id, const QString& password, int office = 1,
                     const QString& leaveDate = "") {
        db::insert("staff", {{"code", code},
                             {"id", id},
                             {"passwd", sys::hashPassword(password)},
                             {"ocode", office},
                             {"name", "김하늘"},
                             {"auth", Authority::Manager},
                             {"leavedate", leaveDate},
                             {"hidden", !leaveDate.isEmpty()}});
    }
};

} // namespace

TEST_F(Login, ThePasswordChoosesAmongRowsOfOneId) {
    hire(7, "Chief", "Pw'1");
    // Two rows now answer to this id, as its letter case does not count. The empty password picks
    // the administrator's row and "Pw'1" picks row 7.
    EXPECT_EQ(CheckPassword("chief", ""), adminStaffCode);
    EXPECT_EQ(CheckPassword("CHIEF", "Pw'1"), 7);
    EXPECT_FALSE(CheckPassword("CHIEF", "pw'1"));
    // The stored hash, typed as it stands, is no password.
    EXPECT_FALSE(CheckPassword("CHIEF", db::value("SELECT passwd FROM staff WHERE code = 7").text()));
    EXPECT_FALSE(CheckPassword("' OR ''='", ""));
    EXPECT_FALSE(isPasswordOf(adminStaffCode, "Pw'1"));
    EXPECT_FALSE(isPasswordOf(7, ""));
    EXPECT_TRUE(isPasswordOf(7, "Pw'1"));
}

TEST_F(Login, StaffWhoHaveLeftAndAFailedQueryPassNowhere) {
    // The empty password fits row 7, but its leave date has passed, so only row 8 can still let
    // KIM in.
    hire(7, "KIM", "", 1, "2024-03-01");
    hire(8, "KIM", "pw");
    EXPECT_FALSE(CheckPassword("KIM", ""));
    EXPECT_EQ(CheckPassword("kim", "pw"), 8);
    db::exec("UPDATE staff SET leavedate = '2024-03-01', hidden = 1 WHERE code = 1");
    EXPECT_EQ(CheckPassword("CHIEF", ""), adminStaffCode) << "nobody else could give the administrator access back";
    // With the connection closed the query fails, and that has to end as "no such staff", not as a
    // login.
    g_oConn.close();
    EXPECT_FALSE(CheckPassword("KIM", "pw"));
}

TEST_F(Login, ALeaveDateTakesAccessAwayFromThatDayOn) {
    // Today is 2024-03-15.
    const std::vector<std::pair<QString, bool>> cases{
        {"", true}, {"2027-01-31", true}, {"2024-03-16", true}, {"2024-03-15", false}, {"2023-12-31", false}};
    int code = 10;
    for (const auto& [leaveDate, admitted] : cases) {
        // Codes run from 11 to 15, and each row gets its own id, so a case cannot be answered by
        // the row of an earlier one.
        const QString id = "P" + QString::number(++code);
        hire(code, id, "pw", 1, leaveDate);
        EXPECT_EQ(CheckPassword(id.toLower(), "pw").has_value(), admitted) << leaveDate.toStdString();
    }
}

TEST_F(Login, FillsTheSessionWhollyOrNotAtAll) {
    ASSERT_EQ(addOffice("2호점", {{"sno", "123-45-67890"}}), 2);
    db::insert("options", {{"code", "부가세율"}, {"ocode", 2}, {"detail", "7"}});
    hire(7, "kim", "", 2);
    // Office 0 does not count as an office to work in, so this login is refused below.
    hire(8, "LEE", "", 0);

    ASSERT_TRUE(GetLoginUserInfo(7));
    EXPECT_EQ((QStringList{g_sUserID, g_sStaffCode, g_sStaffName, g_sOfficeName, g_sBizNo}),
              (QStringList{"KIM", "7", "김하늘", "2호점", "123-45-67890"}));
    EXPECT_EQ(g_nAuth, Authority::Manager);
    EXPECT_EQ(g_nVatRate, 7);

    prompts.expectMessage("소속 사업장을 찾을 수 없습니다");
    EXPECT_FALSE(GetLoginUserInfo(8));
    // The refused login of 8 leaves the session of 7 as it was, office included.
    EXPECT_EQ(g_nStaffCode, 7);
    EXPECT_EQ(g_nOfficeCode, 2);
}
