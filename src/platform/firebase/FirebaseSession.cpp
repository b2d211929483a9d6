/*
 * Keeps the signed-in user and the tokens, and sends requests in that user's name. WithToken hands
 * out the ID token while it is fresh; otherwise callers queue up and one refresh answers them all.
 * A sign-in, a sign-out or the end of a refresh empties that queue through AnswerWaiting. The user
 * and the refresh token are saved to a file, but the ID token is not, so the first request after a
 * start refreshes.
 */
#include "platform/firebase/FirebaseSession.h"

#include "platform/firebase/AuthErrors.h"
#include "platform/runtime/Clock.h"
#include "platform/services/Device.h"
#include "platform/services/Paths.h"
#include "platform/services/Support.h"

#include <QFile>

namespace Zintu {

namespace {

// A token that lasts 3600 s is handed out while more than 300 s remain, so for not quite its first
// 3300 s.
constexpr int refreshAheadSeconds = 300;
constexpr int unauthorized = 401;

Error NotSignedIn()
{
    return {Error::Code::Denied, "Please log in again."};
}

} // namespace

FirebaseSession::FirebaseSession(FirebaseProject project, const Device& device, std::chrono::milliseconds timeout)
    : project(std::move(project)), http(device, timeout), m_file(device.DataFolder() + "/firebase-user.json")
{
    const QJsonObject state = LoadState(m_file);
    // A user saved for another project is ignored, as the refresh token would mean nothing here.
    // The member is named through this because the parameter of the same name has been moved from.
    if (state["project"] != this->project.id || !IsValidId(state["uid"].toString()))
        return;
    m_user = {state["uid"].toString(), state["email"].toString(), state["displayName"].toString()};
    m_refreshToken = state["refreshToken"].toString();
}

void FirebaseSession::Begin(const AuthUser& user, const QJsonObject& answer)
{
    // Compared before m_user is replaced. A guest's uid is empty, so a sign-in from there counts
    // as another user.
    const bool isAnother = Uid() != user.uid;
    m_user = user;
    Keep(answer["idToken"], answer["refreshToken"], answer["expiresIn"]);
    // Whoever waits asked for the earlier user's token. The same user may have the new one; for
    // another, the request must fail rather than go out in the wrong name.
    AnswerWaiting(isAnother ? Result<QString>(NotSignedIn()) : m_idToken);
    if (isAnother)
        emit userChanged();
}

void FirebaseSession::End()
{
    if (!m_user)
        return;
    // All is cleared before anyone is told, so that a callback which asks for the user or a token
    // already finds none.
    m_user.reset();
    m_refreshToken.clear();
    m_idToken.clear();
    QFile::remove(m_file);
    AnswerWaiting(NotSignedIn());
    emit userChanged();
}

void FirebaseSession::WithToken(const QString& uid, Answer<QString> answer)
{
    if (!m_user || m_user->uid != uid)
        return AnswerLater(std::move(answer), NotSignedIn());
    if (!m_idToken.isEmpty() && Clock::Current().Now().secsTo(m_expiry) > refreshAheadSeconds)
        return answer(m_idToken);

    m_waitingForToken.append(std::move(answer));
    // The first to wait starts the refresh, and those who come later share it.
    if (m_waitingForToken.size() == 1)
        Refresh();
}

void FirebaseSession::SendAs(const QString& uid, const HttpRequest& request, Http::Done done, const QByteArray& scheme)
{
    if (uid.isEmpty())
        return http.Send(request, std::move(done));

    SendWithToken(uid, request, scheme, [=, this](const HttpResponse& response) {
        // If the user has changed meanwhile, the refusal stands: a second try would not be in the
        // name of the one who asked.
        if (response.status != unauthorized || uid != Uid())
            return done(response);
        // Forces WithToken to refresh, though the token's time is not up. The second response goes
        // straight to done, so there is no third try.
        m_idToken.clear();
        SendWithToken(uid, request, scheme, done);
    });
}

QString FirebaseSession::WithKey(const QString& url) const
{
    return url + "?key=" + QUrl::toPercentEncoding(project.apiKey);
}

void FirebaseSession::SendWithToken(const QString& uid, const HttpRequest& request, const QByteArray& scheme,
                                    Http::Done done)
{
    WithToken(uid, [this, request, scheme, done = std::move(done)](const Result<QString>& token) {
        // Failures become responses, so that done has one kind of result to handle: 401 for a
        // refused sign-in, 0, as when offline, for the rest.
        if (!token.Ok())
            return done({token.Failure().code == Error::Code::Denied ? unauthorized : 0});
        HttpRequest authorized = request;
        authorized.authorization = scheme + ' ' + token.Value().toUtf8();
        http.Send(authorized, done);
    });
}

void FirebaseSession::Refresh()
{
    const HttpRequest request{"POST", WithKey(project.tokenUrl),
                              "grant_type=refresh_token&refresh_token=" + QUrl::toPercentEncoding(m_refreshToken),
                              "application/x-www-form-urlencoded"};
    const auto onResponse = [this](const HttpResponse& response) {
        if (EndsTheSignIn(response))
            return End();
        const Result<QJsonDocument> json = response.Json();
        // The user stays signed in after such a failure, and the next WithToken starts another
        // refresh.
        if (!json.Ok() || !json.Value()["id_token"].isString())
            return AnswerWaiting(AuthErrorOf(response));
        Keep(json.Value()["id_token"], json.Value()["refresh_token"], json.Value()["expires_in"]);
        AnswerWaiting(m_idToken);
    };
    http.Send(request, m_refresh.Tie(onResponse));
}

void FirebaseSession::Keep(const QJsonValue& idToken, const QJsonValue& refreshToken, const QJsonValue& lifetime)
{
    m_idToken = idToken.toString();
    // An answer without a refresh token leaves the old one in use.
    m_refreshToken = refreshToken.toString(m_refreshToken);
    // Reads "3600" and 3600 alike. A missing lifetime counts as 0, so the next WithToken
    // refreshes.
    m_expiry = Clock::Current().Now().addSecs(lifetime.toVariant().toInt());
    SaveState(m_file, {{"project", project.id},
                       {"uid", m_user->uid},
                       {"email", m_user->email},
                       {"displayName", m_user->displayName},
                       {"refreshToken", m_refreshToken}});
}

void FirebaseSession::AnswerWaiting(const Result<QString>& token)
{
    m_refresh.Cut(); // A refresh that is still under way has been overtaken.
    // The list is emptied before the first answer runs. An answer that calls WithToken again may
    // thus join a new queue and start its own refresh, without changing the list being walked.
    for (const Answer<QString>& answer : std::exchange(m_waitingForToken, {}))
        answer(token);
}

} // namespace Zintu
