/*
 * Decides whether the logged-in staff member may go on, and writes the user log. PassAuthority
 * first keeps the menu table up to date and then leaves the decision to GetMenuRight, while
 * confirmAdministrator joins the login check and the password check. The checks show their own
 * refusals, so a caller only has to stop on false.
 */
#include "core/rights.h"

#include "common/input_box.h"
#include "common/messages.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/login/login.h"
#include "core/session.h"
#include "platform/system/clock.h"
#include "platform/system/error.h"

bool PassAuthority(const QString& menuId, const QString& menuName) {
    try {
        // Upper case makes "abc" and "ABC" one menu, both in the table and in the search for the
        // right.
        const QString id = menuId.toUpper();
        const auto listed = db::row({"SELECT menuname FROM menu WHERE menuid = ?", id});
        if (!listed && !ExecSQL({"INSERT OR IGNORE INTO menu (menuid, menuname) VALUES (?, ?)", id, menuName}))
            return false;
        // Only the caption is at stake here, so the result is not looked at and the right is still
        // checked.
        if (listed && (*listed)["menuname"].text() != menuName)
            ExecSQL({"UPDATE menu SET menuname = ? WHERE menuid = ?", menuName, id});
        return GetMenuRight(g_nStaffCode, id);
    } catch (const Error& error) {
        reportError(error, "PassAuthority of Module modMain_SQL");
        return false;
    }
}

bool PassAuthority(const MenuRight& right) {
    return PassAuthority(right.id, right.name);
}

bool isAdministratorLoggedIn() {
    if (IsAdminUser())
        return true;
    MsgInfo("이 기능은 관리자(CHIEF)로 로그인한 경우만 처리가능합니다.\r\n관리자로 로그인후 다시 시도 하세요.");
    return false;
}

bool isAdministratorPassword(const QString& password) {
    if (isPasswordOf(adminStaffCode, password))
        return true;
    MsgInfo("관리자암호가 일치하지 않습니다.");
    return false;
}

bool confirmAdministrator() {
    if (!isAdministratorLoggedIn())
        return false;
    // Asked only once the login has passed; a cancelled box gives no value, which differs from an
    // empty password.
    const std::optional<QString> password = askPassword("관리자 암호:");
    return password && isAdministratorPassword(*password);
}

bool GetMenuRight(int staffCode, const QString& menuId) {
    // The administrator needs no row in priv_menu and is let through before the table is read.
    if (staffCode == adminStaffCode || ExistsWhere("priv_menu", "menuid", menuId, {"scode = ?", staffCode}))
        return true;
    MsgInfo("해당메뉴 사용권한이 없습니다.");
    return false;
}

void WriteUserLog(const QString& text) {
    if (!g_bUserLog || g_nStaffCode == 0)
        return;
    // Read once, so that the date and the time belong to the same moment even around midnight.
    const QDateTime time = sys::now();
    ExecSQL(db::insertSql(
        "userlog",
        {{"ucode", g_nStaffCode}, {"logdate", time.date()}, {"logtime", time.toString("HH:mm")}, {"bigo", text}}));
}
