#pragma once

#include <QString>

#include <optional>

namespace Zintu {

/// How much time and memory a password's hash takes. `Cheapest` protects nothing, and is for tests.
enum class PasswordCost { Interactive, Cheapest };

/// A salted Argon2id hash; none when the memory for it cannot be had.
std::optional<QString> HashPassword(const QString& password, PasswordCost cost);
bool VerifyPassword(const QString& password, const QString& hash);

} // namespace Zintu
