#include "masterdata/addresses/provinces.h"

#include "common/http_file.h"
#include "core/startup/server_addresses.h"
#include "masterdata/addresses/address.h"
#include "masterdata/addresses/road_addresses.h"
#include "platform/db/connection.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/zip.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QDate lastOldVersion{2015, 8, 7};

QDate versionDate(QString version) {
    version = version.trimmed().section(u' ', 0, 0).replace(u'.', u'-').replace(u'/', u'-');
    return QDate::fromString(version, version.contains(u'-') ? u"yyyy-M-d" : u"yyyyMMdd");
}

// Nothing when the archive came; otherwise the failure of the transfer.
std::optional<cHTTPFile::Result> fetch(cHTTPFile& transfer, const Province& province, const QString& folder) {
    const QString url = "http://" + makerWebHost() + "/download/zipcode2/db/" + province.archiveName();
    std::optional<cHTTPFile::Result> failure;
    QObject::connect(&transfer, &cHTTPFile::DownloadFailed, [&](cHTTPFile::Result error) { failure = error; });
    if (const cHTTPFile::Result connected = transfer.Connect(url); connected != cHTTPFile::Result::Success)
        return connected;
    if (transfer.Download(true, url, folder, province.archiveName()))
        return std::nullopt;
    return failure.value_or(cHTTPFile::Result::BadAddress);
}

QString refusalOf(const cHTTPFile& transfer, const Province& province, cHTTPFile::Result failure) {
    using enum cHTTPFile::Result;
    if (failure == TooLarge)
        return province.archiveName() + " 파일이 " + sys::sizeInWords(transfer.limits().maxSize) +
               "보다 커서 받지 않았습니다.";
    if (failure == TooSlow)
        return province.archiveName() + " 파일을 " +
               QString::number(std::chrono::ceil<std::chrono::minutes>(transfer.limits().maxDuration).count()) +
               "분 안에 다 받지 못해 그만두었습니다. 인터넷 연결을 확인해 주세요.";
    return transfer.WriteFailure(); // a full or lost folder is no file missing on the server
}

void install(const Province& province, const QDir& folder) {
    const QString unpacked = folder.filePath(province.fileName());
    sys::extractZipEntry(folder.filePath(province.archiveName()), province.fileName(), unpacked);
    // A file that cannot be searched must not replace one that can.
    db::Connection(unpacked, {}, db::Access::ReadOnly).query(selectAddresses() + " LIMIT 1");
    if (std::rename(QFile::encodeName(unpacked).constData(), QFile::encodeName(province.path()).constData()) != 0)
        throw Error::fileAccess(province.path(), qt_error_string());
}

} // namespace

QString Province::path() const {
    return addressFilePath(fileName());
}

bool Province::isInstalled() const {
    return QFile::exists(path());
}

const QList<Province>& provinces() {
    static const QList<Province> all{
        {"서울특별시", "dbPost_Seoul"},     {"경기도", "dbPost_Gyeonggi"},       {"인천광역시", "dbPost_Incheon"},
        {"부산광역시", "dbPost_Busan"},     {"대전광역시", "dbPost_Daejeon"},    {"광주광역시", "dbPost_Gwangju"},
        {"대구광역시", "dbPost_Daegu"},     {"울산광역시", "dbPost_Ulsan"},      {"강원도", "dbPost_Gangwon"},
        {"경상남도", "dbPost_Gyeongsang2"}, {"경상북도", "dbPost_Gyeongsang"},   {"전라남도", "dbPost_Jeolla2"},
        {"전라북도", "dbPost_Jeolla"},      {"충청남도", "dbPost_Chungcheong2"}, {"충청북도", "dbPost_Chungcheong"},
        {"제주도", "dbPost_Jeju"},          {"세종시", "dbPost_Sejong"},
    };
    return all;
}

bool IsOldAreaDB(const Province& province) {
    try {
        db::Connection file(province.path(), {}, db::Access::ReadOnly);
        const QDate version = versionDate(file.value("SELECT ver FROM PostVer").text());
        return !version.isValid() || version <= lastOldVersion;
    } catch (const Error&) {
        return true;
    }
}

DownloadResult downloadProvince(const Province& province) {
    // Beside the old file, so that one rename replaces it.
    const QTemporaryDir folder(addressFilePath("download-XXXXXX"));
    if (!folder.isValid())
        return {Download::Unusable, "폴더를 만들 수 없습니다: " + addressFolder() + " (" + folder.errorString() + ')'};
    cHTTPFile transfer;
    if (const auto failure = fetch(transfer, province, folder.path())) {
        const QString refusal = refusalOf(transfer, province, *failure);
        return {refusal.isEmpty() ? Download::NotFetched : Download::Unusable, refusal};
    }
    try {
        install(province, folder.path());
        return {Download::Installed};
    } catch (const Error& error) {
        qWarning("%s: %s", qUtf8Printable(province.archiveName()), error.what());
        return {Download::Unusable, error.description()};
    }
}
