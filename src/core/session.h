// Who is logged in, and for which office. The login fills these.
#pragma once

#include <QString>

// staff.auth: the screens a staff member may open.
enum class Authority { Seller = 0, Manager = 1, Both = 2 };

constexpr bool mayUseSaleScreen(Authority authority) {
    return authority == Authority::Seller || authority == Authority::Both;
}

constexpr bool mayUseBackOffice(Authority authority) {
    return authority >= Authority::Manager;
}

constexpr int headOfficeCode = 1; // also holds what is common to all offices
constexpr int adminStaffCode = 1;

inline QString g_sUserID;
inline int g_nStaffCode = 0;
inline QString g_sStaffCode;
inline QString g_sStaffName;
inline QString g_sBizNo;
inline int g_nOfficeCode = headOfficeCode;
inline QString g_sOfficeName;
inline Authority g_nAuth = Authority::Seller;

inline bool IsHeadOffice() {
    return g_nOfficeCode == headOfficeCode;
}

// By code: another staff member may have been given the ID "CHIEF" too.
inline bool IsAdminUser() {
    return g_nStaffCode == adminStaffCode;
}
