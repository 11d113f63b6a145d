// The staff's names that reports show beside their codes. A shop has a few, so they are read whole.
#pragma once

#include "platform/db/sql.h"
#include "reports/frame/group_key.h"

// What every report names the staff member of a document without one: code 0, as imports leave it.
inline constexpr char unassignedStaff[] = "미지정";

// The SQL of the name that reports show for staff member `code`, whose name on file is `name`.
db::Sql staffName(const db::Sql& code, const db::Sql& name = "s.name");
// The staff as reports name them, a table of code and name to join: those on file, and code 0 as unassignedStaff.
db::Sql namedStaff();

// Extends each of the key's values by its staff member's fields "code" and "name", as namedStaff() names them, and
// Null where no one has its code.
void lookUpStaff(GroupKey& key);
