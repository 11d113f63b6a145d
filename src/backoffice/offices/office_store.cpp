/*
 * Reads and writes the office table. One map of columns to members serves loading, inserting and
 * updating, so the three cannot disagree about a column.
 */
#include "backoffice/offices/office_store.h"

#include "core/query_builders.h"
#include "platform/db/record_map.h"

namespace {

// A new member of Office needs an entry here, or it is neither read nor written.
const db::RecordMap<Office> columns{
    {"code", &Office::code},
    {"tname", &Office::tradeName},
    {"sname", &Office::representative},
    {"sno", &Office::businessNumber},
    {"telno1", &Office::phone},
    {"telno2", &Office::secondPhone},
    {"faxno", &Office::fax},
    {"hno", &Office::mobile},
    {"upta", &Office::businessType},
    {"jongmok", &Office::businessItem},
    {"zipcode", &Office::postalCode},
    {"address", &Office::address},
    {"address2", &Office::detailAddress},
    {"bigo", &Office::memo},
};

} // namespace

// Falls through to the mobile number when both telephone numbers are empty, so the result is empty
// if that is too.
QString Office::contact() const {
    return !phone.isEmpty() ? phone : !secondPhone.isEmpty() ? secondPhone : mobile;
}

std::optional<Office> loadOffice(int code) {
    return columns.load({"SELECT * FROM office WHERE code = ?", code});
}

Office officeOf(const db::Row& row) {
    return columns.read(row);
}

int officeCount() {
    return GetCount("office", isRealOffice);
}

db::Sql officeListQuery(const db::Sql& condition) {
    // The caller's condition is added to the two limits and does not replace them.
    return "SELECT * FROM office" + db::where({isRealOffice, ownOfficeUnlessHead("code"), condition}) +
           " ORDER BY code";
}

bool insertOffice(const Office& office) {
    return db::exec(db::insertSql("office", columns.fields(office))) > 0;
}

bool updateOffice(const Office& office) {
    // The code is among the fields written, but the row is found by that same code, so an update
    // cannot renumber an office.
    return db::update("office", columns.fields(office), {"code = ?", office.code}) > 0;
}

bool deleteOffice(int code) {
    // The head office is ruled out first, so neither the usage check nor the DELETE runs for it.
    return code != headOfficeCode && deleteUnlessInUse(officeUsages, "ocode", code, [&] {
               return db::exec({"DELETE FROM office WHERE code = ?", code}) > 0;
           });
}
