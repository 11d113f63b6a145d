// The customers' names that reports show beside their codes, looked up in our code as the engine's joins find them.
#pragma once

#include "reports/frame/group_key.h"
#include "reports/frame/records_by_code.h"

// The customers of these codes, with the fields "code", "cname" (the person's name) and "tname" (the trade name),
// read a range of codes at a time.
RecordsByCode customersOf(const QList<QByteArray>& codes);
// The same of every customer, for a list that looks them up as it goes.
RecordsByCode everyCustomer();

// Extends each of the key's values by its customer's fields, Null where no customer has its code.
void lookUpCustomers(GroupKey& key);

// A trade name as the reports show it: namelessCustomer where it is Null or "", as for a customer not on file.
CellValue shownTradeName(const CellValue& tradeName);
