/*
 * Makes the random nonce for a sign-in request and the hash of it that is sent out.
 */
#include "accounts/auth/Nonce.h"

#include <QCryptographicHash>

#include <stdexcept>

namespace Zintu::Nonce {

namespace {
constexpr QLatin1StringView alphabet("0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._");
}

QString Generate(int length, QRandomGenerator& source)
{
    if (length <= 0)
        throw std::invalid_argument("Expected nonce to have positive length");

    QString nonce;
    while (nonce.size() < length) {
        // The alphabet has 64 characters. Byte 10 gives 'A', while byte 200 is past the end and is
        // dropped for another draw.
        if (const auto byte = quint8(source.generate()); byte < alphabet.size())
            nonce += alphabet[byte];
    }
    return nonce;
}

QString Hash(const QString& rawNonce)
{
    return QString::fromLatin1(QCryptographicHash::hash(rawNonce.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace Zintu::Nonce
