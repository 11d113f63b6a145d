/*
 * Reads and writes the staff table and, in priv_menu, one row for each menu granted to a member.
 * The columns map serves loading and storing alike, and fieldsOf adds what needs special handling.
 * The rules for the administrator's record are checked here as well as in the windows.
 */
#include "backoffice/staff/staff_store.h"

#include "core/query_builders.h"
#include "core/session.h"
#include "platform/db/record_map.h"

namespace {

// A pair added here is both loaded and stored. The resident number and the password are left out
// on purpose: fieldsOf wraps them in db::secret.
const db::RecordMap<Staff> columns{
    {"code", &Staff::code},
    {"ocode", &Staff::office},
    {"name", &Staff::name},
    {"grade", &Staff::position},
    {"id", &Staff::id},
    {"auth", &Staff::authority},
    {"joindate", &Staff::joinDate},
    {"leavedate", &Staff::leaveDate},
    {"telno", &Staff::phone},
    {"hno", &Staff::mobile},
    {"zipcode", &Staff::postalCode},
    {"address", &Staff::address},
    {"bigo", &Staff::memo},
};

db::Fields fieldsOf(const Staff& staff, const std::optional<QString>& passwordHash) {
    db::Fields fields = columns.fields(staff);
    // hidden is derived from the leave date at each write: with a date the member is hidden, and
    // clearing the date brings the member back.
    fields.append({{"sno", db::secret(staff.residentNumber)}, {"hidden", !staff.leaveDate.isEmpty()}});
    // Without a hash the column is not named at all, so an update leaves the stored password
    // alone.
    if (passwordHash)
        fields.append({"passwd", db::secret(*passwordHash)});
    return fields;
}

} // namespace

std::optional<Staff> loadStaff(int code) {
    const auto row = db::row({"SELECT * FROM staff WHERE code = ?", code});
    if (!row)
        return std::nullopt;
    Staff staff = columns.read(*row);
    // Not in the columns map, so it has to be copied by hand.
    staff.residentNumber = (*row)["sno"].text();
    return staff;
}

bool hasPassword(int code) {
    return ExistsWhere("staff", "code", code, "passwd <> ''");
}

// An inner join: a member whose office has no row in the office table is not listed.
db::Sql staffListQuery() {
    return "SELECT s.code, o.tname, s.name, s.hno, s.id FROM staff AS s JOIN office AS o ON o.code = s.ocode" +
           db::where({ownOfficeUnlessHead("s.ocode")}) + " ORDER BY s.code";
}

db::Sql staffPickQuery(const db::Sql& condition) {
    return "SELECT code, name, grade, id FROM staff" + db::where({condition}) + " ORDER BY code";
}

QStringList activeStaffIds() {
    QStringList ids;
    for (const db::Row& row : db::query("SELECT id FROM staff WHERE hidden = 0 AND id <> '' ORDER BY id"))
        ids << row["id"].text();
    return ids;
}

bool insertStaff(const Staff& staff, const QString& passwordHash) {
    return db::exec(db::insertSql("staff", fieldsOf(staff, passwordHash))) > 0;
}

bool updateStaff(const Staff& staff, const std::optional<QString>& passwordHash) {
    // Refused before anything is written. The ID is compared without regard to case or outer
    // blanks, as in the dialog.
    if (staff.code == adminStaffCode && (!IsAdminUser() || staff.id.trimmed().toUpper() != "CHIEF"))
        return false;
    return db::update("staff", fieldsOf(staff, passwordHash), {"code = ?", staff.code}) > 0;
}

bool deleteStaff(int code) {
    if (code == adminStaffCode)
        return false;
    return deleteUnlessInUse(staffUsages, "scode", code, [&] {
        // The result rests on the staff row alone; rights removed after it do not count.
        const bool found = db::exec({"DELETE FROM staff WHERE code = ?", code}) > 0;
        db::exec({"DELETE FROM priv_menu WHERE scode = ?", code});
        return found;
    });
}

// The first parameter is true for the administrator, which makes granted true for every menu
// without any rows in priv_menu. For others it is false, and the EXISTS decides for the code in
// the second.
db::Sql menuRightsQuery(int staffCode) {
    return {"SELECT ? OR EXISTS (SELECT 1 FROM priv_menu AS p WHERE p.menuid = m.menuid AND p.scode = ?) AS granted,"
            " m.menuname, m.menuid FROM menu AS m ORDER BY m.menuname",
            staffCode == adminStaffCode, staffCode};
}

bool setMenuRights(int staffCode, const QStringList& menuIds, bool granted) {
    if (!IsAdminUser() || staffCode == adminStaffCode)
        return false;
    // The commit comes after the last menu, so that a failure on the way does not leave half of
    // the menus changed.
    db::Transaction transaction;
    for (const QString& menuId : menuIds) {
        const db::Fields right{{"menuid", menuId}, {"scode", staffCode}};
        // Deleting first serves both directions: it takes the right away, and it keeps a menu
        // granted twice from having two rows.
        db::exec("DELETE FROM priv_menu WHERE " + db::matching(right));
        if (granted)
            db::insert("priv_menu", right);
    }
    transaction.commit();
    return true;
}
