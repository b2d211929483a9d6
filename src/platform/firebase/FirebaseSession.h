#pragma once

#include "platform/firebase/FirebaseProject.h"
#include "platform/firebase/Http.h"
#include "platform/runtime/Tether.h"
#include "platform/services/Auth.h"

#include <QDateTime>

namespace Zintu {

/// This device's connection to a project: who is signed in, remembered between runs, and requests in their name.
class FirebaseSession : public QObject {
    Q_OBJECT

public:
    FirebaseSession(FirebaseProject project, const Device& device, std::chrono::milliseconds timeout);

    const std::optional<AuthUser>& User() const { return m_user; }
    /// "" for a guest.
    QString Uid() const { return m_user ? m_user->uid : QString(); }

    /// Takes the service's answer to a sign-in.
    void Begin(const AuthUser& user, const QJsonObject& answer);
    void End();

    /// Gives a token that is good for a while yet, and fails unless `uid` is the one signed in.
    void WithToken(const QString& uid, Answer<QString> answer);
    /// Sends with that user's token, or for "" with none. A token that is turned down is refreshed, once.
    void SendAs(const QString& uid, const HttpRequest& request, Http::Done done, const QByteArray& scheme = "Bearer");

    /// An address of Firebase Authentication with the project's key.
    QString WithKey(const QString& url) const;

    const FirebaseProject project;
    Http http;

signals:
    void userChanged();

private:
    void SendWithToken(const QString& uid, const HttpRequest& request, const QByteArray& scheme, Http::Done done);
    void Refresh();
    void Keep(const QJsonValue& idToken, const QJsonValue& refreshToken, const QJsonValue& lifetime);
    void AnswerWaiting(const Result<QString>& token);

    QString m_file;
    std::optional<AuthUser> m_user;
    QString m_refreshToken;
    QString m_idToken;
    QDateTime m_expiry;
    QList<Answer<QString>> m_waitingForToken;
    Tether m_refresh;
};

} // namespace Zintu
