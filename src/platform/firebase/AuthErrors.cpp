/*
 * Turns a failed answer of Firebase Authentication into an Error for the user, and tells which
 * failures end a sign-in. Both functions go by the first word of the service's message; a reason
 * that the table lacks falls back on the HTTP status.
 */
#include "platform/firebase/AuthErrors.h"

#include "platform/firebase/Http.h"

#include <QHash>

namespace Zintu {

namespace {

/// The service's name for what went wrong. Its message may go on after a blank.
QString ReasonOf(const HttpResponse& response)
{
    // "WEAK_PASSWORD : Too short" gives "WEAK_PASSWORD". A response without an error gives an
    // empty string, which matches no reason below.
    return response.ServiceError()["message"].toString().section(' ', 0, 0);
}

} // namespace

Error AuthErrorOf(const HttpResponse& response)
{
    using enum Error::Code;
    // One text for both reasons that use it, so the user is not told which of the two was wrong.
    static const Error wrongPassword{Denied, "The e-mail address or the password is wrong."};
    static const Error logInAgain{Denied, "Please log out and in again, then try once more."};
    static const QHash<QString, Error> errors{
        {"EMAIL_EXISTS", {AlreadyExists, "This e-mail address has an account already. Log in instead."}},
        {"EMAIL_NOT_FOUND", {NotFound, "There is no account with this e-mail address."}},
        {"INVALID_EMAIL", {InvalidArgument, "This is not a valid e-mail address."}},
        {"WEAK_PASSWORD", {InvalidArgument, "Choose a longer password."}},
        {"MISSING_PASSWORD", {InvalidArgument, "Enter your password."}},
        {"INVALID_PASSWORD", wrongPassword},
        {"INVALID_LOGIN_CREDENTIALS", wrongPassword},
        {"INVALID_IDP_RESPONSE", {Denied, "The sign-in could not be confirmed. Please try again."}},
        {"OPERATION_NOT_ALLOWED", {Denied, "This way of signing in is not available. Please choose another."}},
        {"USER_DISABLED", {Denied, "This account has been disabled."}},
        {"TOO_MANY_ATTEMPTS_TRY_LATER", {Unavailable, "There were too many attempts. Please try again later."}},
        {"CREDENTIAL_TOO_OLD_LOGIN_AGAIN", logInAgain},
        {"INVALID_ID_TOKEN", logInAgain},
        {"TOKEN_EXPIRED", logInAgain},
        {"USER_NOT_FOUND", logInAgain},
    };
    // Callers also come here when the status was fine but the body was not what they needed. There
    // is no reason to look up then, so the answer counts as unreadable.
    return response.Ok() ? UnreadableAnswer() : errors.value(ReasonOf(response), response.Failure());
}

bool EndsTheSignIn(const HttpResponse& response)
{
    // Other failures, such as a lost connection, leave the user signed in, and the refresh can be
    // tried again later.
    static const QStringList reasons{"TOKEN_EXPIRED", "USER_DISABLED", "USER_NOT_FOUND", "INVALID_REFRESH_TOKEN"};
    return reasons.contains(ReasonOf(response));
}

} // namespace Zintu
