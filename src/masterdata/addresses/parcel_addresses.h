// The search in the file of parcel-number addresses.
#pragma once

#include "platform/db/sql.h"

// By postal code when the word is a number, else by the beginning of the town's name.
db::Sql parcelQuery(const QString& word);
