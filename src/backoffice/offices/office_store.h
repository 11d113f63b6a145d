// The shop's business places: the head office and its branches. Failures are thrown.
#pragma once

#include "core/codes.h"
#include "platform/db/db.h"

#include <QString>

#include <optional>

struct Office {
    int code = 0;
    QString tradeName;
    QString representative;
    QString businessNumber;
    QString phone;
    QString secondPhone;
    QString fax;
    QString mobile;
    QString businessType;
    QString businessItem;
    QString postalCode;
    QString address;
    QString detailAddress;
    QString memo;

    // The first telephone number it has.
    QString contact() const;

    bool operator==(const Office&) const = default;
};

std::optional<Office> loadOffice(int code);
Office officeOf(const db::Row& row);
int officeCount();

// The offices that the user may see and that meet the condition, by code.
db::Sql officeListQuery(const db::Sql& condition);

// The tables whose `ocode` keeps an office from being deleted.
inline const std::vector<Usage> officeUsages{
    {"options", "환경설정"},
    {"gproduct", "상품"},
    {"card", "카드"},
    {"priv_menu", "권한설정"},
    {"havemoney", "시재 입출금"},
    {"staff", "직원"},
    {"customer", "고객"},
    {"coupon", "쿠폰"},
    {"jego", "제고수정"},
    {"orders", "주문"},
    {"inout_price", "현금입출금"},
    {"sale", "매출"},
    {"buy", "매입"},
};

// Each gives whether it changed a row.
bool insertOffice(const Office& office);
bool updateOffice(const Office& office);
// Never the head office, nor one in use (officeUsages), whichever window asks.
bool deleteOffice(int code);
