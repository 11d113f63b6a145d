// Changes to a database whose exact state differs from shop to shop. Each does nothing when its change is there.
#pragma once

#include "platform/db/sql.h"

// Whether the table, or that column of it, exists. Any other failure of the probe is thrown.
bool DBChkExistence(const db::Sql& table, const db::Sql& column = {});

// `definition` is one column from tables.h; existing rows get its default. False after showing the failure.
bool AddColumnIfMissing(const db::Sql& table, const db::Sql& definition);

// Makes `column` of the table refer to the parent's code; its rows then follow when that is deleted or renumbered.
// Rows without a parent are deleted first, if the user agrees. False after a refusal or after showing the failure.
// The table is rebuilt, so it must not be a parent itself.
bool EnsureForeignKey(const db::Sql& constraint, const db::Sql& parent, const db::Sql& table, const db::Sql& column);
