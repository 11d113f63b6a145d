// The staff's names that reports show beside their codes. A shop has a few, so they are read whole.
#pragma once

#include "reports/frame/group_key.h"

// Extends each of the key's values by its staff member's fields "code" and "name", Null where no one has its code.
void lookUpStaff(GroupKey& key);
