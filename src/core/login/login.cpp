/*
 * Checks staff passwords against the staff table and fills the session globals for whoever logs
 * in. A password check narrows the rows by SQL and compares the stored passwords in code, yielding
 * a staff code; GetLoginUserInfo takes that code, loads the person with their office and then
 * reads the options. A failed password query is not shown but treated as finding nobody.
 */
#include "core/login/login.h"

#include "common/messages.h"
#include "core/connection.h"
#include "core/options.h"
#include "core/session.h"
#include "platform/system/clock.h"
#include "platform/system/secrets.h"

namespace {

db::Sql hasId(const QString& id) {
    return {"upper(id) = upper(?)", id};
}

// Whole rows are read, because the slow log records a single value but only counts rows.
db::Recordset credentials(const db::Sql& condition) {
    try {
        return db::query("SELECT code, passwd FROM staff WHERE " + condition + " ORDER BY code");
    } catch (const Error&) {
        // This also makes PasswordIsEmpty answer true after a failed query.
        return {};
    }
}

std::optional<int> firstWithPassword(const db::Sql& condition, const QString& password) {
    // If staff 3 and 7 share an ID and only 7 has this password, 7 is returned; if both have it,
    // the lower code wins.
    for (const db::Row& row : credentials(condition)) {
        if (sys::passwordMatches(password, row["passwd"].text()))
            return row["code"].integer();
    }
    return std::nullopt;
}

void fillSession(const db::Row& row) {
    g_sUserID = row["id"].text().toUpper();
    g_nStaffCode = row["code"].integer();
    g_sStaffCode = QString::number(g_nStaffCode);
    g_sStaffName = row["name"].text();
    g_nAuth = Authority(row["auth"].integer());
    g_nOfficeCode = row["ocode"].integer();
    g_sOfficeName = row["tname"].text();
    g_sBizNo = row["sno"].text();
}

} // namespace

std::optional<int> CheckPassword(const QString& id, const QString& password) {
    // `hidden` is set as soon as a leave date is, however far ahead; only the date itself takes access away.
    const db::Sql stillWorking{" AND (leavedate = '' OR leavedate > ? OR code = ?)", sys::today(), adminStaffCode};
    return firstWithPassword(hasId(id) + stillWorking, password);
}

bool isPasswordOf(int staffCode, const QString& password) {
    return firstWithPassword({"code = ?", staffCode}, password).has_value();
}

bool PasswordIsEmpty(const QString& id) {
    const std::optional<db::Row> row = credentials(hasId(id)).first();
    return !row || (*row)["passwd"].isEmpty();
}

Authority authorityOf(int staffCode) {
    return Authority(db::value({"SELECT auth FROM staff WHERE code = ?", staffCode}).integer());
}

bool GetLoginUserInfo(int staffCode, UnusableOptions unusable) {
    // Office 0 only stands for "all offices" in lists; nobody works there.
    const auto found = trap("GetLoginUserInfo of Module modMain", [&] {
        return db::query({"SELECT s.code, s.id, s.ocode, s.name, s.auth, b.sno, b.tname"
                          " FROM staff AS s JOIN office AS b ON b.code = s.ocode WHERE s.code = ? AND b.code >= ?",
                          staffCode, headOfficeCode});
    });
    if (!found)
        return false;
    if (found->isEmpty()) {
        MsgInfo("사원의 소속 사업장을 찾을 수 없습니다.\r\n관리자에게 사원 정보의 확인을 요청하세요.");
        return false;
    }
    // The session comes first, since ReadOptions looks up options by the g_nOfficeCode set here.
    fillSession((*found)[0]);
    // Its result is not passed on: true means that the session is filled.
    ReadOptions(unusable);
    return true;
}
