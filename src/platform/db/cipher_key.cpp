#include "platform/db/cipher_key.h"

#include "platform/system/error.h"

#include <openssl/evp.h>

namespace db {

QByteArray cipherKey(const QByteArray& password, const QByteArray& salt) {
    // By the library that the cipher itself makes its keys with.
    constexpr int rounds = 64'000, keyBytes = 32;
    QByteArray key(keyBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), rounds,
                          EVP_sha1(), keyBytes, reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw Error(Error::Internal, "DB 암호의 키를 만들 수 없습니다.");
    return key;
}

} // namespace db
