#pragma once

#include <QRandomGenerator>
#include <QString>

namespace Zintu::Nonce {

/// A random text of `length` characters. Throws `std::invalid_argument` unless that is above 0.
QString Generate(int length, QRandomGenerator& source = *QRandomGenerator::system());
/// The SHA-256 digest, in lower-case hexadecimal digits.
QString Hash(const QString& rawNonce);

} // namespace Zintu::Nonce
