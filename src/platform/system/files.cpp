#include "platform/system/files.h"

#include "platform/system/error.h"
#include "platform/system/seam.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

FileContents FileReader::read(const QString& path) const {
    // One look: a file set aside by another program between a check and a read would pass for an empty one.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return {.missing = errno == ENOENT};
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return {};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    return {.bytes = std::move(bytes)};
}

FileContents lookAtFile(const QString& path) {
    static FileReader real;
    return Override<FileReader>::valueOr(real).read(path);
}

std::optional<QByteArray> readFile(const QString& path) {
    return lookAtFile(path).bytes;
}

bool syncToDisk(int handle) {
    return fdatasync(handle) == 0 || errno == EINVAL || errno == ENOTSUP;
}

FileWriter::FileWriter(const QString& path, std::optional<QFileDevice::Permissions> permissions) : m_file(path) {
    if (!m_file.open(QIODevice::WriteOnly) || (permissions && !m_file.setPermissions(*permissions)))
        fail(m_file.errorString());
}

void FileWriter::write(const char* bytes, qsizetype size) {
    // The disk takes a file's bytes ahead of a till's commit that comes after them, and a till's commit waits for the
    // disk: so a large file goes out a few megabytes at a time, each on the disk before the next.
    constexpr qint64 piece = 4 << 20;
    for (qsizetype at = 0; at < size;) {
        const qsizetype part = std::min<qsizetype>(size - at, piece - (m_written - m_onDisk));
        errno = 0;
        if (m_file.write(bytes + at, part) != part)
            failWithErrno();
        at += part;
        m_written += part;
        if (m_written - m_onDisk == piece)
            putOnDisk();
    }
}

void FileWriter::commit() {
    // The save file's own commit lets a failed flush of what is left in its buffer pass, and would rename a cut draft.
    putOnDisk();
    errno = 0;
    if (!m_file.commit())
        failWithErrno();
}

void FileWriter::putOnDisk() {
    errno = 0;
    if (!m_file.flush())
        failWithErrno();
    if (!syncToDisk(m_file.handle()))
        fail(qt_error_string(errno));
    m_onDisk = m_written;
}

void FileWriter::fail(const QString& reason) const {
    throw Error::fileAccess(m_file.fileName(), reason);
}

// After a failed write the save file still says "Unknown error": the system's word is the true reason.
void FileWriter::failWithErrno() const {
    fail(errno != 0 ? qt_error_string(errno) : m_file.errorString());
}

void writeFile(const QString& path, const QByteArray& content) {
    FileWriter file(path);
    file.write(content);
    file.commit();
}

void appendToFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(content) != content.size() || !file.flush())
        throw Error::fileAccess(path, file.errorString());
}

namespace {

QString troubleOf(mode_t mode) {
    if (S_ISLNK(mode))
        return "보통 파일이 아니라 링크입니다.";
    if (S_ISDIR(mode))
        return "보통 파일이 아니라 폴더입니다.";
    return "보통 파일이 아닙니다.";
}

} // namespace

int openPlainFile(const QString& path, int flags, unsigned mode, QString* trouble) {
    const QByteArray name = QFile::encodeName(path);
    const int handle = ::open(name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode_t(mode));
    struct stat status = {};
    if (handle >= 0 && ::fstat(handle, &status) == 0 && S_ISREG(status.st_mode)) {
        // The flag was for the open alone: a share's client may heed it in reads and writes.
        ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
        return handle;
    }
    const int failure = handle >= 0 ? ELOOP : errno;
    if (handle >= 0)
        ::close(handle);
    // A link, or what cannot be opened as a file, as a folder cannot be for writing.
    if (trouble && (failure == ELOOP || failure == EISDIR || failure == ENXIO || handle >= 0))
        *trouble = notAPlainFile(path);
    errno = failure;
    return -1;
}

QString notAPlainFile(const QString& path) {
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    return troubleOf(status.st_mode);
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw Error(Error::FileAccess, "폴더를 만들 수 없습니다: " + path);
}

QString sizeInWords(qint64 bytes) {
    constexpr qint64 megabyte = 1 << 20;
    constexpr qint64 gigabyte = 1 << 30;
    return bytes >= gigabyte && bytes % gigabyte == 0 ? QString::number(bytes / gigabyte) + "GB"
           : bytes >= megabyte                        ? QString::number(bytes / megabyte) + "MB"
                                                      : QString::number(bytes) + "바이트";
}

} // namespace sys
