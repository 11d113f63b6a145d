#include "masterdata/addresses/road_addresses.h"

#include "core/query_builders.h"
#include "platform/text/number.h"

#include <QStringList>

namespace {

struct NumberParts {
    QString main;
    QString sub;
};

// A third part is passed over in a parcel number, and spoils a building number.
NumberParts partsOf(const AddressFilter& filter) {
    return {filter.number.section(u'-', 0, 0),
            filter.number.section(u'-', 1, filter.form == AddressForm::Road ? -1 : 1)};
}

db::Sql numberIs(const db::Sql& column, const QString& typed) {
    const std::optional<double> number = text::parseNumber(typed);
    return number ? column + db::Sql(" = ?", *number) : db::Sql();
}

db::Sql nameCondition(const AddressFilter& filter) {
    if (filter.name.isEmpty())
        return {};
    if (text::parseNumber(filter.name))
        return {"우편번호 = ?", filter.name};
    if (filter.form == AddressForm::Road) // keyboards have no middle dot
        return {"도로명 IN (?, ?)", filter.name, QString(filter.name).replace(u'.', u'·')};
    return BuildSearchWhere("행정동명,법정동명,읍면,리명", filter.name, SearchMode::StartsWith);
}

QString joined(QStringList parts, const QString& separator = " ") {
    parts.removeAll(QString());
    return parts.join(separator);
}

QString numberText(const db::Value& main, const db::Value& sub) {
    return sub.number() == 0 ? main.text() : main.text() + u'-' + sub.text();
}

QString wordIf(const db::Value& flag, const QString& word) {
    return flag.number() == 0 ? QString() : word;
}

} // namespace

bool AddressFilter::hasValidNumber() const {
    const auto isValid = [](const QString& part) { return part.isEmpty() || text::parseNumber(part); };
    const NumberParts parts = partsOf(*this);
    return isValid(parts.main) && isValid(parts.sub);
}

db::Sql selectAddresses() {
    return "SELECT 우편번호, 시도, 시군구, 행정동명, 법정동명, 읍면, 리명, 산여부, 지번본번, 지번부번, 도로명, 지하여부,"
           " 건물번호본번, 건물번호부번, 다량배달처명, 시군구용건물명 FROM Post";
}

db::Sql addressQuery(const AddressFilter& filter) {
    const bool byRoad = filter.form == AddressForm::Road;
    const NumberParts number = partsOf(filter);
    const db::Sql conditions = db::where({
        equalsUnlessEmpty("시군구", filter.district),
        nameCondition(filter),
        numberIs(byRoad ? "건물번호본번" : "지번본번", number.main),
        numberIs(byRoad ? "건물번호부번" : "지번부번", number.sub),
        filter.building.isEmpty() ? db::Sql()
                                  : BuildSearchWhere("시군구용건물명", filter.building, SearchMode::Contains),
    });
    const char* order =
        byRoad ? "우편번호, 시도, 시군구, 도로명, 건물번호본번, 건물번호부번, 읍면, 리명, 법정동명, 지번본번, 지번부번"
               : "시도, 시군구, 법정동명, 읍면, 리명, 지번본번, 지번부번, 도로명, 건물번호본번, 건물번호부번";
    return selectAddresses() + conditions + " ORDER BY " + order;
}

db::Sql districtQuery() {
    return "SELECT DISTINCT 시군구 FROM Post ORDER BY 시군구";
}

QString postalCodeOf(const db::Row& address) {
    return address["우편번호"].text().trimmed();
}

QString roadAddressOf(const db::Row& address) {
    const QString reference = joined({address["법정동명"].text(), address["시군구용건물명"].text()}, ", ");
    return joined({address["시도"].text(), address["시군구"].text(), address["읍면"].text(), address["도로명"].text(),
                   wordIf(address["지하여부"], "지하"), numberText(address["건물번호본번"], address["건물번호부번"]),
                   reference.isEmpty() ? reference : u'(' + reference + u')'});
}

QString parcelAddressOf(const db::Row& address) {
    return joined({address["시도"].text(), address["시군구"].text(), address["읍면"].text(), address["법정동명"].text(),
                   address["리명"].text(), wordIf(address["산여부"], "산"),
                   numberText(address["지번본번"], address["지번부번"]), address["시군구용건물명"].text()});
}

QString remarkOf(const db::Row& address) {
    const QString neighbourhood = address["행정동명"].text();
    return neighbourhood.isEmpty() ? neighbourhood : "행정동: " + neighbourhood;
}

QString streetPartOf(const QString& address, AddressForm searchedBy) {
    const QString fourth = address.section(u' ', 3, 3);
    const bool isTown = searchedBy == AddressForm::Road && (fourth.endsWith(u'읍') || fourth.endsWith(u'면'));
    return address.section(u' ', isTown ? 4 : 3).trimmed();
}
