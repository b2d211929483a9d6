/*
 * Declares the embedded `Auth`, whose account operations all take the form of a `Lookup`: a
 * function that runs on the account database and results in a user or an error. The private
 * methods differ in what they do with that result.
 */
#pragma once

#include "platform/embedded/BackendFolder.h"
#include "platform/embedded/DatabaseThread.h"
#include "platform/embedded/Passwords.h"
#include "platform/services/Auth.h"

namespace Zintu {

class Device;
class Mail;

/// The accounts of the embedded backend. The device remembers its user in a file that only its owner can read.
class EmbeddedAuth final : public Auth {
public:
    /// Throws `DatabaseError`.
    EmbeddedAuth(const BackendFolder& backend, PasswordCost cost, const Device& device, std::shared_ptr<Mail> mail);

    // Answers from memory, without asking whether the account table still holds the user.
    std::optional<AuthUser> CurrentUser() const override { return m_user; }

    void CreateUser(const QString& email, const QString& password, Answer<AuthUser> answer) override;
    void SignIn(const QString& email, const QString& password, Answer<AuthUser> answer) override;
    void SignInWithCredential(const Credential& credential, Answer<AuthUser> answer) override;
    void SignInAnonymously(Answer<AuthUser> answer) override;
    // Needs no lookup, so it works offline as well.
    void SignOut() override { SetUser(std::nullopt); }

    void SendEmailVerification(Answer<> answer) override;
    void SendPasswordResetEmail(const QString& email, Answer<> answer) override;
    void DeleteCurrentUser(Answer<> answer) override;

private:
    using Lookup = std::function<Result<AuthUser>(Database&)>;

    void Request(Lookup lookup, Answer<AuthUser> answer);
    void SignInAs(Lookup lookup, Answer<AuthUser> answer);
    void MailTo(const QString& email, void (Mail::*send)(const QString&), Answer<> answer);
    void SetUser(const std::optional<AuthUser>& user);

    PasswordCost m_cost;
    const Device& m_device;
    std::shared_ptr<Mail> m_mail;
    // Must stay declared before `m_user`, whose initializer loads from this path.
    QString m_userFile;
    std::optional<AuthUser> m_user;
    // Declared last and so destroyed first, while the members that pending answers use still
    // exist.
    DatabaseThread m_database;
};

} // namespace Zintu
