#include "reports/frame/staff_names.h"

void lookUpStaff(GroupKey& key) {
    key.lookUp(RecordsByCode(db::Sql("SELECT code, name FROM staff")));
}
