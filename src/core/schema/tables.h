// How tables and columns are declared. No column is ever Null, and text compares without regard to letter case.
#pragma once

#include "platform/db/sql.h"

#include <QList>

namespace schema {

// Each gives the definitions of one or more columns, whose names are separated by blanks.
db::Sql texts(const char* names);
db::Sql codes(const char* names, int length, const char* defaultValue = ""); // refuses a longer text
db::Sql integers(const char* names, int defaultValue = 0);
db::Sql reals(const char* names); // amounts and quantities

// Neither touches a table that exists.
void createTable(const char* name, const QList<db::Sql>& columns);
// The rows are stored in the order of the key, so a document's lines lie together.
void createKeyedTable(const char* name, const char* key, const QList<db::Sql>& columns);

// The tables and seed rows of a version-0 database; the patch steps do the rest.
void createBaseTables();
void createIndexes();

} // namespace schema
