// Who may log in, and filling the session for them. Every window that asks for a staff password checks it here;
// what staff.passwd holds is made by sys::hashPassword.
#pragma once

#include "core/options.h"
#include "core/session.h"

#include <QString>

#include <optional>

// The code of the staff member with this ID, in any letter case, and exactly this password. IDs need not be unique,
// so it is this code, never the ID, that says who logged in. From their leave date on, staff are refused like a wrong
// password, the administrator aside, whom nobody else may edit. A failed query counts as a wrong password.
std::optional<int> CheckPassword(const QString& id, const QString& password);

// The same for one staff member, such as the administrator.
bool isPasswordOf(int staffCode, const QString& password);

// Also true for an ID that nobody has.
bool PasswordIsEmpty(const QString& id);

// Throws when it cannot be read.
Authority authorityOf(int staffCode);

// Makes that staff member the current user and reads the options of their office; with g_nStaffCode it reloads the
// session, which needs no word of the options. False after a message, with the session unchanged, when the row or
// its office is missing.
bool GetLoginUserInfo(int staffCode, UnusableOptions unusable = UnusableOptions::Told);
