// The customers' names that reports show beside their codes, looked up in our code as the engine's joins find them.
#pragma once

#include "reports/frame/group_key.h"
#include "reports/frame/records_by_code.h"

// The customers of these codes, with the fields "code", "cname" (the person's name) and "tname" (the trade name),
// read a range of codes at a time.
RecordsByCode customersOf(const QList<QByteArray>& codes);

// Extends each of the key's values by its customer's fields, Null where no customer has its code.
void lookUpCustomers(GroupKey& key);

// The persons' names of every customer, for a list that looks them up as it goes; namelessCustomer for a Null code
// or one not on file, as the reports show such a customer.
class CustomerNames {
public:
    CustomerNames();

    CellValue of(const CellValue& code) const;
    CellValue of(const db::Row& record, int field) const; // of the code in that field

private:
    CellValue of(QByteArrayView code) const;

    RecordsByCode m_customers;
    int m_name;
    CellValue m_nameless; // one text that all such rows share
};

// A trade name as the reports show it: namelessCustomer where it is Null or "", as for a customer not on file.
CellValue shownTradeName(const CellValue& tradeName);
