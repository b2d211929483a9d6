/*
 * Hashes and checks passwords with libsodium's Argon2id. The hash text carries its own salt and
 * cost, so old hashes still verify after the cost is changed.
 */
#include "platform/embedded/Passwords.h"

#include <sodium.h>

namespace Zintu {

std::optional<QString> HashPassword(const QString& password, PasswordCost cost)
{
    const bool cheap = cost == PasswordCost::Cheapest;
    const auto passes = cheap ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
    const auto memory = cheap ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;

    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_argon2id_STRBYTES] = {};
    // `sodium_init` returns 1 when it has already run, so only a negative result is a failure.
    // Hashing itself can fail for want of memory.
    if (sodium_init() < 0 || crypto_pwhash_argon2id_str(hash, bytes.constData(), bytes.size(), passes, memory) != 0)
        return std::nullopt;
    return QString::fromLatin1(hash);
}

bool VerifyPassword(const QString& password, const QString& hash)
{
    const QByteArray bytes = password.toUtf8();
    // Padded with zeros, because libsodium declares this parameter as an array of that full size.
    const QByteArray stored = hash.toLatin1().leftJustified(crypto_pwhash_argon2id_STRBYTES, '\0');
    return sodium_init() >= 0 &&
           crypto_pwhash_argon2id_str_verify(stored.constData(), bytes.constData(), bytes.size()) == 0;
}

} // namespace Zintu
