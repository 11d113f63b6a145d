// Whole-file reading and writing. Failures throw Error.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace sys {

// Nothing when the file is missing or unreadable.
std::optional<QByteArray> readFile(const QString& path);

// Replaces the file in one step: a crash or a full disk leaves the old content.
void writeFile(const QString& path, const QByteArray& content);

void appendToFile(const QString& path, const QByteArray& content);

// Makes the folder and those above it, where missing.
void makeFolder(const QString& path);

// A size as people read it, such as "4GB".
QString sizeInWords(qint64 bytes);

} // namespace sys
