#include "masterdata/addresses/parcel_addresses.h"

#include "core/query_builders.h"
#include "platform/text/number.h"

db::Sql parcelQuery(const QString& word) {
    db::Sql condition;
    if (text::parseNumber(QString(word).remove(u'-')))
        condition = {"ZIPCODE = ?", word};
    else if (!word.isEmpty())
        condition = BuildSearchWhere("DONG", word, SearchMode::StartsWith);
    return "SELECT ZIPCODE, SIDO, GUGUN, DONG, BUNJI FROM Post" + db::where({condition}) + " ORDER BY ZIPCODE";
}
