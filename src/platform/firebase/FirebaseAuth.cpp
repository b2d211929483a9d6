/*
 * Puts sign-ups, sign-ins and other account requests to Firebase Authentication, and leaves the
 * user and the tokens to the shared session. Each request goes out through Send; Call makes a JSON
 * object or an error of the response, and CallAsUser first gets a token for the current user.
 * Sign-ins and sign-ups end in Begin, which checks the account and starts the session before it
 * answers.
 */
#include "platform/firebase/FirebaseAuth.h"

#include "platform/firebase/AuthErrors.h"
#include "platform/firebase/FirebaseSession.h"
#include "platform/services/Paths.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {

// Lets a caller that needs no more than success or failure use Call: the JSON is dropped, an error
// is passed on.
Answer<QJsonObject> WithoutValue(Answer<> answer)
{
    return [answer = std::move(answer)](const Result<QJsonObject>& result) {
        answer(result.Ok() ? Result<>() : result.Failure());
    };
}

} // namespace

FirebaseAuth::FirebaseAuth(std::shared_ptr<FirebaseSession> session) : m_session(std::move(session))
{
    // The session reports a change of user whatever caused it, so a sign-in that ends during a
    // token refresh is announced here too.
    connect(m_session.get(), &FirebaseSession::userChanged, this, &Auth::stateChanged);
}

std::optional<AuthUser> FirebaseAuth::CurrentUser() const
{
    return m_session->User();
}

void FirebaseAuth::CreateUser(const QString& email, const QString& password, Answer<AuthUser> answer)
{
    const QJsonObject body{{"email", email}, {"password", password}, {"returnSecureToken", true}};
    // Uses Send rather than Call, because the raw response is needed to see whether the request
    // went twice. Without wasSentAgain, an address that was taken all along would turn into an
    // attempt to log in.
    Send("signUp", body, [=, this](const HttpResponse& response) {
        // Where the first try had made the account before its connection closed, the second finds it taken, and
        // the password that made it logs in.
        if (response.wasSentAgain && response.ServiceError()["message"].toString().startsWith("EMAIL_EXISTS"))
            return SignIn(email, password, answer);
        Begin(response.Json().Ok() ? Result<QJsonObject>(response.Json().Value().object()) : AuthErrorOf(response),
              answer);
    });
}

void FirebaseAuth::SignIn(const QString& email, const QString& password, Answer<AuthUser> answer)
{
    SignInBy("signInWithPassword", {{"email", email}, {"password", password}}, std::move(answer));
}

void FirebaseAuth::SignInWithCredential(const Credential& credential, Answer<AuthUser> answer)
{
    // Encoded because the form is itself made of "&" and "=", which would otherwise split a value.
    QString form = "id_token=" + QUrl::toPercentEncoding(credential.idToken);
    if (credential.provider == Credential::Provider::Google)
        form += "&providerId=google.com";
    else
        form += "&providerId=apple.com&nonce=" + QUrl::toPercentEncoding(credential.rawNonce);
    // The service asks for the address of a redirect even where none takes place.
    SignInBy("signInWithIdp", {{"postBody", form}, {"requestUri", "http://localhost"}}, std::move(answer));
}

void FirebaseAuth::SignInAnonymously(Answer<AuthUser> answer)
{
    // A sign-up without an e-mail address and password makes an anonymous account.
    SignInBy("signUp", {}, std::move(answer));
}

void FirebaseAuth::SignOut()
{
    m_session->End();
}

void FirebaseAuth::SendEmailVerification(Answer<> answer)
{
    CallAsUser("sendOobCode", {{"requestType", "VERIFY_EMAIL"}}, std::move(answer));
}

void FirebaseAuth::SendPasswordResetEmail(const QString& email, Answer<> answer)
{
    // Goes without a token, since whoever forgot the password cannot be signed in for it.
    Call("sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", email}}, WithoutValue(std::move(answer)));
}

void FirebaseAuth::DeleteCurrentUser(Answer<> answer)
{
    // The uid is kept from the moment of the request. If A asks for deletion and B has signed in
    // by the time the answer comes, the uids differ and B's session goes on.
    CallAsUser("delete", {}, [this, uid = m_session->Uid(), answer = std::move(answer)](const Result<>& deleted) {
        if (deleted.Ok() && m_session->Uid() == uid)
            m_session->End();
        answer(deleted);
    });
}

void FirebaseAuth::Call(const QString& method, const QJsonObject& body, Answer<QJsonObject> answer)
{
    Send(method, body, [answer = std::move(answer)](const HttpResponse& response) {
        const Result<QJsonDocument> json = response.Json();
        // AuthErrorOf reads the service's own reason, where the failure in json would go by the
        // status alone.
        answer(json.Ok() ? Result<QJsonObject>(json.Value().object()) : AuthErrorOf(response));
    });
}

void FirebaseAuth::Send(const QString& method, const QJsonObject& body, std::function<void(const HttpResponse&)> done)
{
    // The method follows a colon and the key comes last, as in "accounts:signUp?key=...".
    HttpRequest request = HttpRequest::Post(m_session->WithKey(m_session->project.identityUrl + ':' + method), body);
    // A second sign-up would find the account that the first one made.
    request.isSentOnce = method == "signUp";
    // Every call is a reader's press.
    TryNetwork([session = std::weak_ptr(m_session), request, done = std::move(done)] {
        // The session is held weakly, so a waiting call does not keep it alive. Once it is gone,
        // nothing is sent.
        if (const std::shared_ptr<FirebaseSession> live = session.lock())
            live->http.Send(request, done);
    });
}

void FirebaseAuth::CallAsUser(const QString& method, const QJsonObject& body, Answer<> answer)
{
    auto call = [this, method, body, answer = std::move(answer)](const Result<QString>& token) {
        if (!token.Ok())
            return answer(token.Failure());
        QJsonObject signedBody = body;
        // These methods take the token in the body, not in a header. The body is copied because
        // the captured one is const.
        signedBody["idToken"] = token.Value();
        Call(method, signedBody, WithoutValue(answer));
    };
    // The uid is fixed now. Should another user sign in while the token is awaited, the session
    // fails the call instead of signing it with the wrong token.
    m_session->WithToken(m_session->Uid(), std::move(call));
}

void FirebaseAuth::SignInBy(const QString& method, QJsonObject body, Answer<AuthUser> answer)
{
    // Asks the service for the tokens, without which Begin could not start a session.
    body["returnSecureToken"] = true;
    Call(method, body,
         [this, answer = std::move(answer)](const Result<QJsonObject>& result) { Begin(result, answer); });
}

void FirebaseAuth::Begin(const Result<QJsonObject>& result, const Answer<AuthUser>& answer)
{
    if (!result.Ok())
        return answer(result.Failure());
    const QJsonObject& account = result.Value();
    // Such an answer has a successful status but signs nobody in, so it is looked for before the
    // uid and the token are.
    if (account["needConfirmation"].toBool())
        return answer(Error{Error::Code::AlreadyExists, "This e-mail address logs in another way."});

    const AuthUser user{account["localId"].toString(), account["email"].toString(), account["displayName"].toString(),
                        account["isNewUser"].toBool()};
    // The session checks a stored uid in the same way at the next start, and would forget a user
    // whose uid fails.
    if (!IsValidId(user.uid) || !account["idToken"].isString())
        return answer(UnreadableAnswer());
    // Before the answer, so that CurrentUser already gives the new user when the caller hears of
    // it.
    m_session->Begin(user, account);
    answer(user);
}

} // namespace Zintu
