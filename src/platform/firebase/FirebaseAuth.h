/*
 * Implements Auth on top of a FirebaseSession that it shares with others: the public calls become
 * requests, and the session keeps who is signed in.
 */
#pragma once

#include "platform/services/Auth.h"

#include <QJsonObject>

#include <memory>

namespace Zintu {

struct HttpResponse;

class FirebaseSession;

/// Accounts in Firebase Authentication.
class FirebaseAuth final : public Auth {
public:
    // The session must not be null: the constructor connects to it at once.
    explicit FirebaseAuth(std::shared_ptr<FirebaseSession> session);

    std::optional<AuthUser> CurrentUser() const override;

    void CreateUser(const QString& email, const QString& password, Answer<AuthUser> answer) override;
    void SignIn(const QString& email, const QString& password, Answer<AuthUser> answer) override;
    void SignInWithCredential(const Credential& credential, Answer<AuthUser> answer) override;
    void SignInAnonymously(Answer<AuthUser> answer) override;
    void SignOut() override;

    void SendEmailVerification(Answer<> answer) override;
    void SendPasswordResetEmail(const QString& email, Answer<> answer) override;
    void DeleteCurrentUser(Answer<> answer) override;

private:
    // Gives the JSON object of a successful answer, or the error that AuthErrorOf makes of it.
    void Call(const QString& method, const QJsonObject& body, Answer<QJsonObject> answer);
    // Gives the raw response, for callers that must see more than its JSON.
    void Send(const QString& method, const QJsonObject& body, std::function<void(const HttpResponse&)> done);
    /// Takes the service's answer to a sign-in or a sign-up.
    void Begin(const Result<QJsonObject>& result, const Answer<AuthUser>& answer);
    // Fails without a request when nobody is signed in.
    void CallAsUser(const QString& method, const QJsonObject& body, Answer<> answer);
    // Takes the body by value, to add to it what every sign-in asks for.
    void SignInBy(const QString& method, QJsonObject body, Answer<AuthUser> answer);

    std::shared_ptr<FirebaseSession> m_session;
};

} // namespace Zintu
