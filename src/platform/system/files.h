// Whole-file reading and writing. Failures throw Error.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <optional>

namespace sys {

// What one look at a file found: its bytes, or that it is missing; neither when it is there and cannot be read.
struct FileContents {
    std::optional<QByteArray> bytes;
    bool missing = false;
};

// Reads files for the program. A test puts its own in place to have another program change a file just then.
class FileReader {
public:
    virtual ~FileReader() = default;
    virtual FileContents read(const QString& path) const;
};

FileContents lookAtFile(const QString& path);

// Nothing when the file is missing or unreadable.
std::optional<QByteArray> readFile(const QString& path);

// Puts the bytes taken so far on the disk. A drive that cannot sync at all says so at once and counts as written, its
// bytes taken by the write; false, with errno set, when the sync fails.
bool syncToDisk(int handle);

// The one way a file is written whole: its bytes go to a draft beside it, which takes its place only once every write,
// flush and sync has gone well. Any failure throws Error naming the file and drops the draft, so that the old file
// stays as it was; so does a writer that is destroyed without commit().
class FileWriter {
public:
    explicit FileWriter(const QString& path, std::optional<QFileDevice::Permissions> permissions = std::nullopt);

    void write(const char* bytes, qsizetype size);
    void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }
    qint64 size() const { return m_written; }
    void commit();

private:
    [[noreturn]] void fail(const QString& reason) const;
    [[noreturn]] void failWithErrno() const;
    void putOnDisk();

    QSaveFile m_file;
    qint64 m_written = 0;
    qint64 m_onDisk = 0;
};

// Replaces the file in one step, as FileWriter does.
void writeFile(const QString& path, const QByteArray& content);

void appendToFile(const QString& path, const QByteArray& content);

// Opens a file that the program keeps in a shared folder, where whoever may write the folder may have put something
// else in its place: never through a link, never blocking on what is not a file, and only a plain file. The handle,
// or -1 with errno set, and then `trouble`, when given, says what stands there instead, or stays empty when nothing
// does or the file cannot be opened for another reason.
int openPlainFile(const QString& path, int flags, unsigned mode = 0666, QString* trouble = nullptr);

// What stands at the path instead of a plain file, as openPlainFile says it; empty for a plain file or nothing.
QString notAPlainFile(const QString& path);

// Makes the folder and those above it, where missing.
void makeFolder(const QString& path);

// A size as people read it, such as "4GB".
QString sizeInWords(qint64 bytes);

} // namespace sys
