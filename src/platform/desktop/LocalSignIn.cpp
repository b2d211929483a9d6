/*
 * Turns a choice from LocalProvider into the results that Google's and Apple's sign-in give. A
 * failed or cancelled choice is passed on as it came. Google's user holds a token and a code only
 * where the configuration asks for them, while Apple's credential has both each time.
 */
#include "platform/desktop/LocalSignIn.h"

#include "platform/services/Support.h"

namespace Zintu {

namespace {
constexpr int codeLength = 24;
}

void LocalGoogleSignIn::SignIn(const GoogleConfiguration& configuration, Answer<GoogleUser> answer)
{
    m_provider.Choose([this, configuration, answer = std::move(answer)](const Result<LocalProvider::Choice>& choice) {
        answer(choice.Ok() ? Result<GoogleUser>(UserOf(choice.Value().account, configuration)) : choice.Failure());
    });
}

void LocalGoogleSignIn::SignInSilently(const GoogleConfiguration& configuration, Answer<GoogleUser> answer)
{
    // Never opens the chooser. A saved account is not enough: without dialogs the provider is
    // unsupported, and the answer is Denied.
    if (const auto account = m_provider.SignedIn(); account && IsSupported())
        return AnswerLater(std::move(answer), UserOf(*account, configuration));
    AnswerLater(std::move(answer), Error{Error::Code::Denied, "No Google account is signed in."});
}

GoogleUser LocalGoogleSignIn::UserOf(const LocalAccount& account, const GoogleConfiguration& configuration) const
{
    return {.idToken = configuration.requestIdToken ? m_provider.TokenOf(account) : QString(),
            .authCode = configuration.requestAuthCode ? RandomId(codeLength) : QString(),
            .displayName = account.name,
            .email = account.email};
}

void LocalAppleSignIn::SignIn(const QString& hashedNonce, Answer<AppleIdCredential> answer)
{
    m_provider.Choose([this, hashedNonce, answer = std::move(answer)](const Result<LocalProvider::Choice>& choice) {
        if (!choice.Ok())
            return answer(choice.Failure());
        const auto& [account, isFirst] = choice.Value();
        // As with Apple itself, name and email come only the first time an account is chosen;
        // later they are empty here, though the token still has them.
        const LocalAccount told = isFirst ? account : LocalAccount();
        answer(AppleIdCredential{m_provider.TokenOf(account, hashedNonce).toUtf8(), RandomId(codeLength).toUtf8(),
                                 told.name, told.email});
    });
}

} // namespace Zintu
