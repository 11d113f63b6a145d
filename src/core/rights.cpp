#include "core/rights.h"

#include "common/messages.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/session.h"
#include "platform/system/clock.h"
#include "platform/system/error.h"

bool PassAuthority(const QString& menuId, const QString& menuName) {
    try {
        const QString id = menuId.toUpper();
        const auto listed = db::row({"SELECT menuname FROM menu WHERE menuid = ?", id});
        if (!listed && !ExecSQL({"INSERT OR IGNORE INTO menu (menuid, menuname) VALUES (?, ?)", id, menuName}))
            return false;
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

bool GetMenuRight(int staffCode, const QString& menuId) {
    if (staffCode == adminStaffCode || ExistsWhere("priv_menu", "menuid", menuId, {"scode = ?", staffCode}))
        return true;
    MsgInfo("해당메뉴 사용권한이 없습니다.");
    return false;
}

void WriteUserLog(const QString& text) {
    if (!g_bUserLog || g_nStaffCode == 0)
        return;
    const QDateTime time = sys::now();
    ExecSQL(db::insertSql(
        "userlog",
        {{"ucode", g_nStaffCode}, {"logdate", time.date()}, {"logtime", time.toString("HH:mm")}, {"bigo", text}}));
}
