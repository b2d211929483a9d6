#pragma once

#include "platform/desktop/DesktopDialogs.h"
#include "platform/services/Result.h"

#include <memory>
#include <optional>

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

} // namespace Zintu
