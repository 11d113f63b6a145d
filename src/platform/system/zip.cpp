#include "platform/system/zip.h"

#include "platform/system/error.h"
#include "platform/system/files.h"

#include <QFile>

#include <memory>
#include <zip.h>

namespace sys {

void extractZipEntry(const QString& archive, const QString& entryName, const QString& target, qint64 maxSize) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, nullptr), zip_discard);
    if (!zip)
        throw Error::fileAccess(archive, "not a zip archive");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen(zip.get(), entryName.toUtf8().constData(), ZIP_FL_NOCASE), zip_fclose);
    if (!entry)
        throw Error::fileAccess(archive, zip_strerror(zip.get()));

    const Error tooLarge(Error::DiskFull, entryName + "의 압축을 풀면 " + sizeInWords(maxSize) +
                                              "보다 커지므로 풀지 않았습니다. 받은 파일이 잘못되었습니다.");
    // The stored length may lie, so what is written is counted too.
    if (zip_stat_t stated; zip_stat(zip.get(), entryName.toUtf8().constData(), ZIP_FL_NOCASE, &stated) == 0 &&
                           (stated.valid & ZIP_STAT_SIZE) && stated.size > zip_uint64_t(maxSize))
        throw tooLarge;

    FileWriter file(target);
    QByteArray chunk(256 * 1024, Qt::Uninitialized);
    // The checksum is compared by the read that reaches the end.
    while (const zip_int64_t size = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        if (size < 0)
            throw Error::fileAccess(archive, zip_file_strerror(entry.get()));
        if (file.size() + size > maxSize)
            throw tooLarge;
        file.write(chunk.constData(), size);
    }
    // An entry whose stored length is damaged can end at once, with no checksum compared.
    zip_stat_t stated;
    if (zip_stat(zip.get(), entryName.toUtf8().constData(), ZIP_FL_NOCASE, &stated) != 0 ||
        stated.size != zip_uint64_t(file.size()))
        throw Error::fileAccess(archive, "the entry is cut off");
    file.commit();
}

} // namespace sys
