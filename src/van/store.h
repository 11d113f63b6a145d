// The traces of an exchange: two lines in the payment log and, when it was approved, two rows in the database.
#pragma once

#include <QString>

// Stores the live records in vanindata and vanoutdata. A failure is shown; the approval stands all the same.
void InsertVandata();

// Appends a dated line to cashcardlog.txt; a failure is shown. The caller masks card data first.
void WriteLog(const QString& text);

// The company's own number of an earlier approval; empty after telling the user that there is none.
QString LookupUniNo(const QString& agreeNo);
