// The key that the cipher makes of a password and the salt that heads the file, made here once so that the readers
// of a sliced read open without making it again.
#pragma once

#include <QByteArray>

namespace db {

// The pinned cipher settings: PBKDF2 with HMAC-SHA1, 64,000 rounds, a 16-byte salt and a 32-byte key.
constexpr qsizetype cipherSaltBytes = 16;

QByteArray cipherKey(const QByteArray& password, const QByteArray& salt);

} // namespace db
