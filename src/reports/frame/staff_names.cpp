/*
 * Builds the SQL that gives code 0 a fixed name, passed as a bound value, and lets report keys
 * look it up.
 */
#include "reports/frame/staff_names.h"

db::Sql staffName(const db::Sql& code, const db::Sql& name) {
    return "CASE " + code + db::Sql(" WHEN 0 THEN ? ELSE ", unassignedStaff) + name + " END";
}

db::Sql namedStaff() {
    return db::Sql("(SELECT code, name FROM staff WHERE code <> 0 UNION ALL SELECT 0, ?)", unassignedStaff);
}

void lookUpStaff(GroupKey& key) {
    key.lookUp(RecordsByCode("SELECT code, name FROM " + namedStaff() + " AS s"));
}
