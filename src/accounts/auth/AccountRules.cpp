/*
 * Checks the sign-up and sign-in forms, reporting the first fault as a message and success as an
 * empty text, and splits a full name into document fields.
 */
#include "accounts/auth/AccountRules.h"

#include "config/Config.h"
#include "platform/services/Support.h"

#include <QRegularExpression>

namespace Zintu::AccountRules {

namespace {

constexpr int shortestPassword = 8;
const QString invalidEmail = "Error: Invalid email address";

} // namespace

bool IsValidEmail(const QString& text)
{
    static const QRegularExpression punctuation(R"([<>()\[\],;:"\\])");
    return IsEmailAddress(text) && !text.contains(punctuation);
}

QString SignUpError(const QString& email, const QString& password, const QString& confirmation)
{
    if (!IsValidEmail(email))
        return invalidEmail;
    // Length comes before equality: 8 characters confirmed with 5 give the length message, not the
    // mismatch.
    if (password.size() < shortestPassword || confirmation.size() < shortestPassword)
        return "Error: Password length should 8 or more";
    return password == confirmation ? "" : "Error: Password doesn't match";
}

QString SignInError(const QString& email, const QString& password)
{
    if (!IsValidEmail(email))
        return invalidEmail;
    // The minimum length is a sign-up rule; here a password only has to be present.
    return password.isEmpty() ? "Error: Password required" : "";
}

DocumentMap NameFields(const QString& fullName)
{
    if (fullName.isEmpty())
        return {};
    return {{Config::User_FirstName, Config::GetFirstName(fullName)},
            {Config::User_LastName, Config::GetLastName(fullName)}};
}

} // namespace Zintu::AccountRules
