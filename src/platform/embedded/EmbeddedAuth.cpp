/*
 * Signs users in and out against the account table, and keeps the current one in memory and in a
 * file, so that the next run starts with the same user. Each sign-in wraps a table lookup that
 * goes through `SignInAs` to `Request`, which refuses it while the device is offline. A lookup
 * that succeeds ends in `SetUser`, the one place that changes the user after construction. The
 * mails use `Request` too, but leave the user alone.
 */
#include "platform/embedded/EmbeddedAuth.h"

#include "platform/embedded/AccountTable.h"
#include "platform/services/Device.h"
#include "platform/services/Mail.h"
#include "platform/services/Paths.h"
#include "platform/services/Support.h"

#include <QFile>

namespace Zintu {

namespace {

Error NobodySignedIn()
{
    return {Error::Code::Denied, "No user is signed in."};
}

// Reads the keys that `SetUser` writes, so the two must change together. A state whose uid fails
// `IsValidId` counts as nobody signed in.
std::optional<AuthUser> LoadUser(const QString& file)
{
    const QJsonObject state = LoadState(file);
    const AuthUser user{state["uid"].toString(), state["email"].toString(), state["displayName"].toString()};
    return IsValidId(user.uid) ? std::optional(user) : std::nullopt;
}

} // namespace

EmbeddedAuth::EmbeddedAuth(const BackendFolder& backend, PasswordCost cost, const Device& device,
                           std::shared_ptr<Mail> mail)
    : m_cost(cost), m_device(device), m_mail(std::move(mail)), m_userFile(device.DataFolder() + "/user.json"),
      m_user(LoadUser(m_userFile)), m_database(backend.Accounts(), AccountTable::Create)
{
}

void EmbeddedAuth::CreateUser(const QString& email, const QString& password, Answer<AuthUser> answer)
{
    // The uid is chosen before the lookup is queued, and the cost is copied into it, so the lookup
    // reads no member of this object.
    const PasswordAccount account{AccountTable::NewUid(), email, password};
    SignInAs([account, cost = m_cost](Database& database) { return AccountTable::Add(database, account, cost); },
             std::move(answer));
}

void EmbeddedAuth::SignIn(const QString& email, const QString& password, Answer<AuthUser> answer)
{
    SignInAs([=](Database& database) { return AccountTable::SignIn(database, email, password); }, std::move(answer));
}

void EmbeddedAuth::SignInWithCredential(const Credential& credential, Answer<AuthUser> answer)
{
    SignInAs([=](Database& database) { return AccountTable::SignIn(database, credential); }, std::move(answer));
}

void EmbeddedAuth::SignInAnonymously(Answer<AuthUser> answer)
{
    // Nothing can look such an account up, so the table need not hold it.
    SignInAs([](Database&) { return AuthUser{AccountTable::NewUid()}; }, std::move(answer));
}

void EmbeddedAuth::SendEmailVerification(Answer<> answer)
{
    if (!m_user)
        return AnswerLater(std::move(answer), NobodySignedIn());
    MailTo(m_user->email, &Mail::SendVerification, std::move(answer));
}

void EmbeddedAuth::SendPasswordResetEmail(const QString& email, Answer<> answer)
{
    MailTo(email, &Mail::SendPasswordReset, std::move(answer));
}

void EmbeddedAuth::DeleteCurrentUser(Answer<> answer)
{
    if (!m_user)
        return AnswerLater(std::move(answer), NobodySignedIn());
    // The lookup hands the deleted user back, because the answer must know whom it was for: the
    // current user may be another by then.
    const auto remove = [user = *m_user](Database& database) {
        AccountTable::Remove(database, user.uid);
        return user;
    };
    Request(remove, [this, answer = std::move(answer)](const Result<AuthUser>& removed) {
        if (!removed.Ok())
            return answer(removed.Failure());
        // Signs out only if the deleted user is still the current one. Whoever signed in meanwhile
        // stays signed in.
        if (m_user == removed.Value())
            SignOut();
        answer({});
    });
}

void EmbeddedAuth::Request(Lookup lookup, Answer<AuthUser> answer)
{
    if (!m_device.IsOnline())
        return AnswerLater(std::move(answer), OfflineError());
    m_database.Run(std::move(lookup), std::move(answer));
}

void EmbeddedAuth::SignInAs(Lookup lookup, Answer<AuthUser> answer)
{
    // The user is set before the caller hears of it, so `CurrentUser` is already right inside
    // `answer`. A failed sign-in keeps the previous user.
    Request(std::move(lookup), [this, answer = std::move(answer)](const Result<AuthUser>& user) {
        if (user.Ok())
            SetUser(user.Value());
        answer(user);
    });
}

void EmbeddedAuth::MailTo(const QString& email, void (Mail::*send)(const QString&), Answer<> answer)
{
    Request([email](Database& database) { return AccountTable::Find(database, email); },
            [mail = m_mail, send, answer = std::move(answer)](const Result<AuthUser>& user) {
                if (!user.Ok())
                    return answer(user.Failure());
                // The mail goes to the address that the table returned, not to the text that was
                // passed in. `send` returns nothing, so success means only that the account was
                // found and the mail handed over.
                std::invoke(send, *mail, user.Value().email);
                answer({});
            });
}

void EmbeddedAuth::SetUser(const std::optional<AuthUser>& user)
{
    // Signing in again as the same user, or signing out twice, neither touches the file nor emits
    // a signal.
    if (user == m_user)
        return;
    m_user = user;
    if (user)
        SaveState(m_userFile, {{"uid", user->uid}, {"email", user->email}, {"displayName", user->displayName}});
    else
        QFile::remove(m_userFile);
    // Comes last, so that a slot that asks for the current user gets the new one.
    emit stateChanged();
}

} // namespace Zintu
