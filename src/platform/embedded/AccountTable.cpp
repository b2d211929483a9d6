/*
 * Keeps user accounts in one SQLite table and decides who may sign up and sign in. A password
 * account passes Check, is hashed and then inserted; a credential account is made by its first
 * sign-in, from the claims in the token. The UNIQUE columns settle whether an address or identity
 * is taken, with no lookup beforehand that another writer could overtake. Addresses are lowered
 * before they are stored or looked up, so their case makes no difference. Create must have run on
 * a database before accounts are added or sought in it.
 */
#include "platform/embedded/AccountTable.h"

#include "platform/runtime/Database.h"
#include "platform/services/Paths.h"
#include "platform/services/Support.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace Zintu::AccountTable {

namespace {

constexpr int uidLength = 28;
constexpr int shortestPassword = 6;

Error MalformedAddress()
{
    return {Error::Code::InvalidArgument, "The email address is badly formatted."};
}

// Expects the columns uid, email and name in that order. No rows, as after an ignored insert,
// gives no user.
std::optional<AuthUser> FirstUser(const QList<QVariantList>& rows)
{
    if (rows.isEmpty())
        return std::nullopt;
    return AuthUser{rows[0][0].toString(), rows[0][1].toString(), rows[0][2].toString()};
}

/// Adds the user unless the address is taken. Exactly one of `hash` and `identity` is given.
std::optional<AuthUser> Insert(Database& database, const AuthUser& user, const QVariant& hash, const QVariant& identity)
{
    // RETURNING yields a row just when one was inserted, so a conflict shows as an empty result
    // and needs no second query. SQLite's UNIQUE lets many rows hold NULL, so accounts without an
    // identity do not collide.
    return FirstUser(database.Execute("INSERT OR IGNORE INTO accounts (uid, email, name, password_hash, identity) "
                                      "VALUES (?, ?, ?, ?, ?) RETURNING uid, email, name",
                                      {user.uid, user.email.toLower(), user.displayName, hash, identity}));
}

bool HasItsNonce(const Credential& credential, const QJsonObject& claims)
{
    // The claim holds the SHA-256 of the raw nonce as lower-case hex, which is the form toHex
    // gives.
    const QByteArray hashed = QCryptographicHash::hash(credential.rawNonce.toUtf8(), QCryptographicHash::Sha256);
    return claims["nonce"].toString() == hashed.toHex();
}

} // namespace

void Create(Database& database)
{
    database.Execute("CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE, "
                     "name TEXT, password_hash TEXT, identity TEXT UNIQUE)");
}

QString NewUid()
{
    return RandomId(uidLength);
}

Result<> Check(const PasswordAccount& account)
{
    if (!IsValidId(account.uid))
        return Error{Error::Code::InvalidArgument, "The user id is not valid."};
    if (!IsEmailAddress(account.email))
        return MalformedAddress();
    // The size counts UTF-16 units: five letters are refused, six pass, and an emoji outside the
    // basic plane counts as two.
    if (account.password.size() < shortestPassword)
        return Error{Error::Code::InvalidArgument,
                     QString("The password must be at least %1 characters long.").arg(shortestPassword)};
    return {};
}

Result<AuthUser> Add(Database& database, const PasswordAccount& account, PasswordCost cost)
{
    // Checked before hashing, so that a refused account costs no hash.
    if (const Result<> checked = Check(account); !checked.Ok())
        return checked.Failure();
    const std::optional<QString> hash = HashPassword(account.password, cost);
    if (!hash)
        return Error{Error::Code::Internal, "There is not enough memory to protect the password."};
    if (const auto user = Insert(database, {account.uid, account.email}, *hash, {}))
        return *user;
    return Error{Error::Code::AlreadyExists, "The email address is already in use by another account."};
}

Result<AuthUser> Find(Database& database, const QString& email)
{
    if (!IsEmailAddress(email))
        return MalformedAddress();
    const auto rows = database.Execute("SELECT uid, email, name FROM accounts WHERE email = ?", {email.toLower()});
    if (const auto user = FirstUser(rows))
        return *user;
    return Error{Error::Code::NotFound, "There is no account with this email address."};
}

Result<AuthUser> SignIn(Database& database, const QString& email, const QString& password)
{
    Result<AuthUser> user = Find(database, email);
    if (!user.Ok())
        return user;
    // AuthUser carries no hash, hence a second query. The value(0) calls give an empty value where
    // indexing would go out of range, should the row be gone by now.
    const auto rows = database.Execute("SELECT password_hash FROM accounts WHERE uid = ?", {user.Value().uid});
    if (!VerifyPassword(password, rows.value(0).value(0).toString()))
        return Error{Error::Code::Denied, "The password is wrong, or this account has no password."};
    return user;
}

Result<AuthUser> SignIn(Database& database, const Credential& credential)
{
    // Text that is not a JSON object gives empty claims, which the check of the subject below
    // refuses.
    const QJsonObject claims = QJsonDocument::fromJson(credential.idToken.toUtf8()).object();
    const bool isApple = credential.provider == Credential::Provider::Apple;
    // A new uid is drawn at each sign-in, but is used just when the insert below makes an account.
    // A returning user gets the stored one.
    const AuthUser claimed{NewUid(), claims["email"].toString(), claims["name"].toString()};
    const QString subject = claims["sub"].toString();
    if (subject.isEmpty() || !IsEmailAddress(claimed.email) || (isApple && !HasItsNonce(credential, claims)))
        return Error{Error::Code::Denied, "The sign-in credential is not valid."};

    // Nobody vouches for the address in a local token, so it never opens an account that was made another way.
    const QString identity = (isApple ? "apple.com/" : "google.com/") + subject;
    // Three outcomes: the first sign-in with subject 42 inserts "google.com/42" and is marked new;
    // the next one conflicts, and is found by its identity below; one whose address belongs to
    // another account conflicts too, but matches no identity and is refused.
    if (auto made = Insert(database, claimed, {}, identity)) {
        made->isNew = true;
        return *made;
    }
    const auto rows = database.Execute("SELECT uid, email, name FROM accounts WHERE identity = ?", {identity});
    if (const auto user = FirstUser(rows))
        return *user;
    return Error{Error::Code::AlreadyExists, "An account with this email address exists, and signs in another way."};
}

void Remove(Database& database, const QString& uid)
{
    database.Execute("DELETE FROM accounts WHERE uid = ?", {uid});
}

} // namespace Zintu::AccountTable
