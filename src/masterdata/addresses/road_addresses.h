// Searching a province's file, and writing its addresses in their road-name and parcel-number forms.
#pragma once

#include "platform/db/recordset.h"
#include "platform/db/sql.h"

#include <QString>

enum class AddressForm { Parcel = 0, Road = 1 };

// Empty members narrow nothing.
struct AddressFilter {
    AddressForm form = AddressForm::Parcel;
    QString district;
    QString name;   // a whole road name, the start of a town's, or a postal code
    QString number; // of the building or the parcel: "12" or "12-3"
    QString building;

    bool namesEnough() const { return name.size() >= 2 || !building.isEmpty(); }
    bool hasValidNumber() const;
};

db::Sql selectAddresses();
db::Sql addressQuery(const AddressFilter& filter);
db::Sql districtQuery();

// Of a row of those address queries.
QString postalCodeOf(const db::Row& address);
QString roadAddressOf(const db::Row& address);
QString parcelAddressOf(const db::Row& address);
QString remarkOf(const db::Row& address);

// What follows the first three words and, in a search by road, a town ("…읍", "…면") after them.
QString streetPartOf(const QString& address, AddressForm searchedBy);
