// Whole files of UTF-8 text. A failure is shown in a message box.
#pragma once

#include <QString>

// False for a folder.
bool FileExists(const QString& path);

// Empty after a failure.
QString ReadTextFile(const QString& path);

// Replaces the file, which starts with a byte-order mark. This one shows its failure; writeTextFile() throws it.
bool WriteTextFile(const QString& path, const QString& text);
void writeTextFile(const QString& path, const QString& text);
