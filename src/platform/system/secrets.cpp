/*
 * Hashes passwords one way and seals other secrets reversibly, both with libsodium. Sealing uses a
 * key file that is made when first needed, and its result carries all else that unsealing needs.
 * Failures while sealing or hashing throw, whereas a text that cannot be unsealed gives an empty
 * one.
 */
#include "platform/system/secrets.h"

#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <QFile>

#include <sodium.h>

namespace sys {

namespace {

constexpr qsizetype keySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype macSize = crypto_secretbox_MACBYTES;

// Must come before other libsodium calls. Repeating it is harmless, as sodium_init() gives 1 when
// it has already run.
void startSodium() {
    if (sodium_init() < 0)
        throw Error(Error::Internal, "암호화 라이브러리를 시작할 수 없습니다.");
}

unsigned char* bytesOf(QByteArray& array) {
    return reinterpret_cast<unsigned char*>(array.data());
}

QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, 0);
    randombytes_buf(bytes.data(), size);
    return bytes;
}

// A key file that is missing, unreadable or of another length counts as no key: sealSecret() then
// writes a new one, and unsealSecret() gives up.
std::optional<QByteArray> storedKey() {
    const std::optional<QByteArray> key = readFile(secretKeyPath());
    return key && key->size() == keySize ? key : std::nullopt;
}

QByteArray makeKey() {
    const QByteArray key = randomBytes(keySize);
    makeFolder(configFolder());
    FileWriter file(secretKeyPath(), QFile::ReadOwner | QFile::WriteOwner);
    file.write(key);
    // Committed before the key is returned, so nothing is sealed under a key that did not reach
    // the disk.
    file.commit();
    return key;
}

} // namespace

QString hashPassword(const QString& password) {
    if (password.isEmpty())
        return "";
    startSodium();
    const QByteArray plain = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // The result is NUL-terminated text that holds the salt and the cost settings too, so
    // verifying needs no other stored value.
    if (crypto_pwhash_str_alg(hash, plain.constData(), plain.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Error(Error::Internal, "메모리가 부족합니다.");
    return QString::fromLatin1(hash);
}

bool passwordMatches(const QString& password, const QString& hash) {
    // An empty password matches only an empty hash, the pair that hashPassword() makes.
    if (password.isEmpty() || hash.isEmpty())
        return password.isEmpty() && hash.isEmpty();
    startSodium();
    const QByteArray plain = password.toUtf8();
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), plain.constData(), plain.size()) == 0;
}

QString secretKeyPath() {
    return configFolder() + "/secret.key";
}

QString sealSecret(const QString& secret) {
    if (secret.isEmpty())
        return "";
    startSodium();
    const std::optional<QByteArray> stored = storedKey();
    QByteArray key = stored ? *stored : makeKey();
    // A new nonce for each call, so sealing the same secret twice gives different texts.
    QByteArray nonce = randomBytes(nonceSize);
    QByteArray plain = secret.toUtf8();
    QByteArray box(macSize + plain.size(), 0);
    crypto_secretbox_easy(bytesOf(box), bytesOf(plain), plain.size(), bytesOf(nonce), bytesOf(key));
    // The nonce goes in front in the clear. A secret of 10 bytes makes 24 + 16 + 10 = 50 bytes, or
    // 68 characters of Base64.
    return QString::fromLatin1((nonce + box).toBase64());
}

QString unsealSecret(const QString& sealed) {
    QByteArray nonce = QByteArray::fromBase64(sealed.toLatin1());
    QByteArray box = nonce.mid(nonceSize);
    std::optional<QByteArray> key = storedKey();
    // Keeps the size of `plain` from going negative. A box of at least 16 bytes also means that a
    // full nonce came before it.
    if (!key || box.size() < macSize)
        return {};
    startSodium();
    QByteArray plain(box.size() - macSize, 0);
    // Fails when the text was altered or sealed under another key, as the MAC then does not match.
    if (crypto_secretbox_open_easy(bytesOf(plain), bytesOf(box), box.size(), bytesOf(nonce), bytesOf(*key)) != 0)
        return {};
    return QString::fromUtf8(plain);
}

} // namespace sys
