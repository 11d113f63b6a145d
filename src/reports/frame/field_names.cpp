/*
 * Searches a list of names from its end and turns a miss into a thrown error, except where the
 * list is empty.
 */
#include "reports/frame/field_names.h"

#include "platform/db/errors.h"

std::optional<int> findName(const QStringList& names, QAnyStringView name) {
    // Going backwards, "name" among "code", "name", "name" gives 2.
    for (qsizetype place = names.size() - 1; place >= 0; --place) {
        if (QAnyStringView::compare(names[place], name) == 0)
            return int(place);
    }
    return std::nullopt;
}

int placeOfName(const QStringList& names, QAnyStringView name) {
    if (names.isEmpty())
        return 0;
    if (const std::optional<int> place = findName(names, name))
        return *place;
    throwNoSuchName(name);
}

void throwNoSuchName(QAnyStringView name) {
    throw Error(db::errors::noSuchField, "조회 결과에 없는 항목입니다: " + name.toString());
}
