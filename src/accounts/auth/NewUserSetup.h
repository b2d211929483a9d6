#pragma once

#include "accounts/auth/NameUI.h"
#include "core/dates/DateOfBirthUI.h"
#include "platform/services/DocumentStore.h"

namespace Zintu {

/// Sets up an account that has no user document: it asks the new-user questions, writes the document, and takes over
/// what this device's guest has read. After a failure it keeps the answers for the next attempt.
class NewUserSetup : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    WIRED(Zintu::DateOfBirthUI, dobUI)
    WIRED(Zintu::NameUI, nameUI)
    SHOWN(bool, isWriting)

public:
    /// `fields` is what the sign-in has told of the user, with the login type.
    void OnUserNotExist(const QString& userID, const DocumentMap& fields);

    /// Whether this account's set-up has begun and not ended. Its document, if there is one, is half written.
    bool IsUnfinished(const QString& userID) const { return userID == m_userID; }
    /// Goes on from the first question without an answer.
    void Resume();
    /// The login type of an account whose set-up had begun when the app last closed, and not ended.
    static std::optional<QString> UnfinishedLoginType(const QString& userID);
    static void ForgetUnfinished();
    Q_INVOKABLE void GiveUp();

signals:
    void finished(const QString& loginType);
    void givenUp();

private:
    QString LoginType() const;
    void CompleteOperationForNewUser();
    void OnWritten(bool isWritten);

    QString m_userID;
    DocumentMap m_fields;
    QMetaObject::Connection m_onReturn;
};

} // namespace Zintu
