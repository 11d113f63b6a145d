// The people who log in, and their menu rights. Failures are thrown.
#pragma once

#include "core/codes.h"
#include "core/rights.h"
#include "core/session.h"
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

#include <optional>

struct Staff {
    int code = 0;
    int office = 0;
    QString name;
    QString position;
    QString id;
    Authority authority = Authority::Seller;
    QString joinDate;
    QString leaveDate; // once set, it takes the member off the lists; from that day on they cannot log in
    QString phone;
    QString mobile;
    QString residentNumber;
    QString postalCode;
    QString address;
    QString memo;

    bool operator==(const Staff&) const = default;
};

std::optional<Staff> loadStaff(int code);
bool hasPassword(int code);

// The staff of the offices that the user may see. Neither query reads the password.
db::Sql staffListQuery();
// The staff of every office that meet the condition.
db::Sql staffPickQuery(const db::Sql& condition);
// The IDs of those who have no leave date.
QStringList activeStaffIds();

// Adding and changing staff is the right of the staff list, also from the staff picker of a report.
inline const MenuRight staffRight{"mnuStaff", "사용자(직원) 관리(&U))"};

// The tables whose `scode` keeps a staff member from being deleted.
inline const std::vector<Usage> staffUsages{
    {"buy", "매입"},      {"sale", "매출"},          {"havemoney", "시재입출금"},   {"orders", "주문"},
    {"jego", "재고조정"}, {"priv_menu", "사용권한"}, {"inout_price", "입출금관리"},
};

// Each gives whether it changed a row. The password comes as its hash; without one, the stored password stays.
// The administrator's record is changed only by the administrator and keeps its ID, CHIEF, and it is never deleted,
// whichever window asks.
bool insertStaff(const Staff& staff, const QString& passwordHash);
bool updateStaff(const Staff& staff, const std::optional<QString>& passwordHash);
// Nor one in use (staffUsages).
bool deleteStaff(int code);

// Every menu that has been used, as granted, menuname and menuid. The administrator has them all.
db::Sql menuRightsQuery(int staffCode);
// Only the administrator grants rights, and its own stay as they are, whichever window asks: false then.
bool setMenuRights(int staffCode, const QStringList& menuIds, bool granted);
