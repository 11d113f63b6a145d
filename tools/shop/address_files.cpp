/*
 * Writes small address databases with invented places, one layout for parcel addresses and one for
 * road addresses. Both start from an empty file, so they can be made again at the same path.
 */
#include "shop/address_files.h"

#include "platform/db/connection.h"

#include <QFile>

namespace shop {

namespace {

// Removes an old file first, since CREATE TABLE would fail on tables already there. A missing file
// is no error.
db::Connection newFile(const QString& path) {
    QFile::remove(path);
    return db::Connection(path, {}, db::Access::Create);
}

} // namespace

void makeParcelFile(const QString& path) {
    db::Connection file = newFile(path);
    file.exec("CREATE TABLE Post (ZIPCODE TEXT, SIDO TEXT, GUGUN TEXT, DONG TEXT, BUNJI TEXT)");
    file.exec("INSERT INTO Post VALUES ('100012', '서울', '가람구', '새싹2동', '1~250'),"
              " ('100011', '서울', '가람구', '새싹1동', '251~480'), ('012345', '강원', '누리군', '별빛면', NULL)");
}

void makeRoadFile(const QString& path, const QString& province, const QString& version) {
    db::Connection file = newFile(path);
    // Groups the statements, so that the file gets its tables and rows together at the commit.
    db::Transaction transaction(file);
    file.exec("CREATE TABLE PostVer (ver TEXT)");
    file.exec({"INSERT INTO PostVer VALUES (?)", version});
    file.exec(
        "CREATE TABLE Post (우편번호 TEXT, 시도 TEXT, 시군구 TEXT, 행정동명 TEXT, 법정동명 TEXT, 읍면 TEXT, 리명 TEXT,"
        " 산여부 INTEGER, 지번본번 INTEGER, 지번부번 INTEGER, 도로명 TEXT, 지하여부 INTEGER, 건물번호본번 INTEGER,"
        " 건물번호부번 INTEGER, 다량배달처명 TEXT, 시군구용건물명 TEXT)");
    // The rows cover an underground building, a mountain lot, numbers with and without a second
    // part, and both empty and NULL names.
    file.exec(
        "INSERT INTO Post VALUES"
        " ('01001', '', '가람구', '새싹1동', '새싹동', '', '', 0, 12, 3, '새싹로', 0, 10, 0, '', '한빛빌딩'),"
        " ('01001', '', '가람구', '새싹1동', '새싹동', '', '', 0, 12, 0, '새싹로', 1, 10, 2, '', ''),"
        " ('01002', '', '가람구', '새싹2동', '새싹동', '', '', 0, 88, 0, '새싹로', 0, 45, 0, '', '푸른아파트'),"
        " ('02001', '', '누리시 해솔구', NULL, NULL, '별빛면', '달맞이리', 1, 7, 0, '3·1길', 0, 5, 0, NULL, NULL)");
    // Fills the province left empty above, so the same four rows serve any province; binding it
    // avoids quoting.
    file.exec({"UPDATE Post SET 시도 = ?", province});
    transaction.commit();
}

} // namespace shop
