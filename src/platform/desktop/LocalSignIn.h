#pragma once

#include "platform/desktop/DesktopDialogs.h"
#include "platform/services/SignInProviders.h"

namespace Zintu {

/// One provider's accounts on this device, and the chooser among them. Its tokens are plain JSON claims that nobody
/// signed, so only the embedded backend and the auth emulator take them.
class LocalProvider {
public:
    struct Choice {
        LocalAccount account;
        bool isFirst = false;
    };

    /// Without `dialogs` the provider is not offered.
    LocalProvider(const QString& name, const QString& dataFolder, std::shared_ptr<DesktopDialogs> dialogs);

    bool IsOffered() const { return m_dialogs != nullptr; }
    void Choose(Answer<Choice> answer);
    QString TokenOf(const LocalAccount& account, const QString& nonce = {}) const;

    /// The account that was chosen last, until `SignOut`.
    std::optional<LocalAccount> SignedIn() const;
    void SignOut();
    /// Signs out, and takes that account off the chooser.
    void Forget();

private:
    void Save() const;

    QString m_name;
    QString m_file;
    std::shared_ptr<DesktopDialogs> m_dialogs;
    QMap<QString, QString> m_names; ///< By address.
    QString m_signedIn;
};

/// The local account chooser in place of Google's dialog.
class LocalGoogleSignIn final : public GoogleSignIn {
public:
    LocalGoogleSignIn(const QString& dataFolder, std::shared_ptr<DesktopDialogs> dialogs)
        : m_provider("Google", dataFolder, std::move(dialogs))
    {
    }

    bool IsSupported() const override { return m_provider.IsOffered(); }
    void SignIn(const GoogleConfiguration& configuration, Answer<GoogleUser> answer) override;
    void SignInSilently(const GoogleConfiguration& configuration, Answer<GoogleUser> answer) override;
    void SignOut() override { m_provider.SignOut(); }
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
