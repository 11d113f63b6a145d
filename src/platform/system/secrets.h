// Password hashes, and secrets that this PC must be able to read back.
#pragma once

#include <QString>

namespace sys {

// A salted Argon2id hash of about a hundred ASCII characters; an empty password stays empty.
QString hashPassword(const QString& password);
// Letter case counts.
bool passwordMatches(const QString& password, const QString& hash);

// Encrypts under a key in the config folder that only this user of the PC can read; an empty secret stays empty.
// Throws Error when the key cannot be stored.
QString sealSecret(const QString& secret);
QString secretKeyPath();
// Empty when the text was not sealed with this user's key.
QString unsealSecret(const QString& sealed);

} // namespace sys
