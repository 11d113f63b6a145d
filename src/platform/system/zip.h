// Reading zip archives.
#pragma once

#include <QString>

namespace sys {

// Writes the entry of that name to `target`. The archive's own names never become paths. Throws when the entry is
// missing, damaged or cut off, and `target` is then as it was.
void extractZipEntry(const QString& archive, const QString& entryName, const QString& target);

} // namespace sys
