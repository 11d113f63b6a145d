// Who may open which back-office menu, and the user log.
#pragma once

#include <QString>

// A right as the rights window lists it. Both are stored, so neither may be respelled.
struct MenuRight {
    QString id;
    QString name;
};

// Whether the logged-in staff member may open the menu; a refusal or failure has been shown.
// It also lists the menu, under its present caption, in the rights window.
bool PassAuthority(const QString& menuId, const QString& menuName);
bool PassAuthority(const MenuRight& right);

// Work on the whole shop that cannot be undone is the administrator's alone, logged in as CHIEF and giving its
// password once more. Each tells a refusal.
bool isAdministratorLoggedIn();
bool isAdministratorPassword(const QString& password);
// Both, the password asked for in a box of its own. A cancelled box refuses without a word.
bool confirmAdministrator();

// Shows the refusal; throws when the rights cannot be read.
bool GetMenuRight(int staffCode, const QString& menuId);

inline bool g_bUserLog = false;

// Records an event of the logged-in user while g_bUserLog is on.
void WriteUserLog(const QString& text);
