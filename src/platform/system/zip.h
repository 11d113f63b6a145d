// Reading zip archives.
#pragma once

#include <QString>

namespace sys {

// Well above any file that we unpack: an address file, like the files it replaces, stays below 2 GB.
constexpr qint64 maxUnpackedSize = qint64(4) << 30;

// Writes the entry of that name to `target`. The archive's own names never become paths. Throws when the entry is
// missing, damaged, cut off or larger than `maxSize`, and `target` is then as it was.
void extractZipEntry(const QString& archive, const QString& entryName, const QString& target,
                     qint64 maxSize = maxUnpackedSize);

} // namespace sys
