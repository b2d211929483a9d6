/*
 * Adapts LocalProvider to the two sign-in interfaces, with a provider for each. Both may share a
 * data folder and a dialog queue, since the name given to the provider keeps their accounts in
 * separate files.
 */
#pragma once

#include "platform/desktop/LocalProvider.h"
#include "platform/services/SignInProviders.h"

namespace Zintu {

/// The local account chooser in place of Google's dialog.
class LocalGoogleSignIn final : public GoogleSignIn {
public:
    // The name also forms the file's name, "google-accounts.json", and the tokens' subjects, so
    // changing it would leave saved accounts behind.
    LocalGoogleSignIn(const QString& dataFolder, std::shared_ptr<DesktopDialogs> dialogs)
        : m_provider("Google", dataFolder, std::move(dialogs))
    {
    }

    bool IsSupported() const override { return m_provider.IsOffered(); }
    void SignIn(const GoogleConfiguration& configuration, Answer<GoogleUser> answer) override;
    void SignInSilently(const GoogleConfiguration& configuration, Answer<GoogleUser> answer) override;
    void SignOut() override { m_provider.SignOut(); }
    // Unlike SignOut, this also removes the account from the chooser.
    void Disconnect() override { m_provider.Forget(); }

private:
    GoogleUser UserOf(const LocalAccount& account, const GoogleConfiguration& configuration) const;

    LocalProvider m_provider;
};

/// The local account chooser in place of Apple's sheet.
class LocalAppleSignIn final : public AppleSignIn {
public:
    LocalAppleSignIn(const QString& dataFolder, std::shared_ptr<DesktopDialogs> dialogs)
        : m_provider("Apple", dataFolder, std::move(dialogs))
    {
    }

    bool IsSupported() const override { return m_provider.IsOffered(); }
    void SignIn(const QString& hashedNonce, Answer<AppleIdCredential> answer) override;

private:
    LocalProvider m_provider;
};

} // namespace Zintu
