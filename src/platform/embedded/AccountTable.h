#pragma once

#include "platform/embedded/Passwords.h"
#include "platform/services/Auth.h"

namespace Zintu {

class Database;

/// An account that signs in with an e-mail address and a password.
struct PasswordAccount {
    QString uid;
    QString email;
    QString password;
};

/// The table `accounts` of a database, and the rules of signing up and in. Addresses are kept in lower case.
namespace AccountTable {

void Create(Database& database);

QString NewUid();
/// Refuses a malformed address and a password that is too short.
Result<> Check(const PasswordAccount& account);

Result<AuthUser> Add(Database& database, const PasswordAccount& account, PasswordCost cost);
Result<AuthUser> Find(Database& database, const QString& email);
Result<AuthUser> SignIn(Database& database, const QString& email, const QString& password);
/// The credential's token is a JSON object of claims: "sub", "email", "name" and, from Apple, "nonce".
/// The first sign-in makes the account.
Result<AuthUser> SignIn(Database& database, const Credential& credential);
void Remove(Database& database, const QString& uid);

} // namespace AccountTable

} // namespace Zintu
