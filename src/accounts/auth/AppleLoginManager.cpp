/*
 * Runs one Apple sign-in at a time: it makes a nonce, sends Apple its hash, and answers through
 * `Finish` with the credential and the raw nonce, or with neither.
 */
#include "accounts/auth/AppleLoginManager.h"

#include "accounts/auth/Nonce.h"
#include "config/AppState.h"
#include "data/Callbacks.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {
constexpr int nonceLength = 32;
}

void AppleLoginManager::SignInWithApple(CallBack onAnswer)
{
    DropAnswers();
    callback = std::move(onAnswer);
    const Services& services = Services::Current();
    // The caller gets an empty answer here too, so that it can lower its waiting cover.
    if (services.device->GetPlatform() != Platform::Ios || !services.apple->IsSupported())
        return Finish();

    const QString rawNonce = Nonce::Generate(nonceLength);
    const auto onCredential = Tie([this, rawNonce](const Result<AppleIdCredential>& credential) {
        if (!credential.Ok()) {
            const Error& error = credential.Failure();
            qWarning().noquote() << "Sign in with Apple failed" << int(error.code) << error.message;
            return Finish();
        }
        // Apple tells the address only once.
        if (!credential.Value().email.isEmpty())
            AppState::SetEmail(credential.Value().email);
        Finish(credential.Value(), rawNonce);
    });
    // Apple puts this hash in the identity token. Firebase later hashes the raw nonce and compares
    // the two, so both must come from the same request.
    services.apple->SignIn(Nonce::Hash(rawNonce), onCredential);
}

void AppleLoginManager::Finish(const std::optional<AppleIdCredential>& credential, const QString& rawNonce)
{
    // The member is emptied before the call, so the callback runs once and may itself start
    // another sign-in.
    Notify(std::exchange(callback, {}), credential, rawNonce);
}

} // namespace Zintu
