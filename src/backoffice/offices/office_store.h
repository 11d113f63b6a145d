// The shop's business places: the head office and its branches. Failures are thrown.
#pragma once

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
};

std::optional<Office> loadOffice(int code);
Office officeOf(const db::Row& row);
int officeCount();

// The offices that the user may see and that meet the condition, by code.
db::Sql officeListQuery(const db::Sql& condition);

// Each gives whether it changed a row.
bool insertOffice(const Office& office);
bool updateOffice(const Office& office);
bool deleteOffice(int code);
