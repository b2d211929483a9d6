/*
 * Turns a fresh account into one with a user document. `OnUserNotExist` stores the account and its
 * fields, `Resume` asks for what is missing, and `CompleteOperationForNewUser` writes the result,
 * merging in this device's guest if there is one. `OnWritten` then either announces the end or
 * arranges another try. The user ID and answers stay in memory until a write succeeds, and two
 * preferences mark the unfinished set-up across a restart.
 */
#include "accounts/auth/NewUserSetup.h"

#include "accounts/auth/AccountRules.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "data/FirestoreManager.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {

using Existence = FirestoreManager::Existence;

const QString unfinishedUserKey = QStringLiteral("setup_user");
const QString unfinishedLoginKey = QStringLiteral("setup_login_type");

/// The guest goes last, and only when nothing of theirs can be lost.
void MergeGuest(const QString& guestID, const QString& userID, const DocumentMap& fields, const Outcome& done)
{
    // The copy comes first and the new fields after it, so that the user's answers win over the
    // guest's values. A failed copy still lets the account be written, but then the guest is kept.
    FirestoreManager::CopyData(guestID, userID, [=](bool isCopied) {
        const auto onWritten = [=](bool isWritten) {
            if (isWritten && isCopied)
                FirestoreManager::DeleteUser(guestID);
            else if (isWritten)
                Alert("Error", "Some of your reading could not be moved to your account. It stays on this device.");
            done(isWritten);
        };
        if (isCopied)
            FirestoreManager::UpdateUser(userID, fields, onWritten);
        else
            FirestoreManager::AddUser(userID, fields, onWritten); // The user type may not have come across.
    });
}

void WriteNewUser(const QString& userID, DocumentMap fields, const Outcome& done)
{
    const QString guestID = AppState::GetID();
    FirestoreManager::CheckUserExist(guestID, [=](Existence guest) mutable {
        // Without knowing whether a guest exists, writing could leave its data behind, so this
        // counts as a failed attempt and writes nothing.
        if (guest == Existence::Unknown)
            return done(false);
        if (guest == Existence::Exists)
            return MergeGuest(guestID, userID, fields, done);
        fields.insert(Config::FirstOpen, Clock::Current().Now());
        FirestoreManager::AddUser(userID, fields, done);
    });
}

} // namespace

void NewUserSetup::OnUserNotExist(const QString& userID, const DocumentMap& fields)
{
    m_userID = userID;
    m_fields = fields;
    // The sign-in is remembered already, so a restart must not open the menu for an account without its document.
    Preferences::Current().SetString(unfinishedUserKey, userID);
    // `LoginType` reads `m_fields`, so the fields must be stored before this.
    Preferences::Current().SetString(unfinishedLoginKey, LoginType());
    Resume();
}

std::optional<QString> NewUserSetup::UnfinishedLoginType(const QString& userID)
{
    const Preferences& preferences = Preferences::Current();
    // An empty ID, as when nobody is signed in, must not match an empty stored value.
    if (userID.isEmpty() || preferences.GetString(unfinishedUserKey) != userID)
        return std::nullopt;
    return preferences.GetString(unfinishedLoginKey);
}

void NewUserSetup::ForgetUnfinished()
{
    Preferences::Current().DeleteKey(unfinishedUserKey);
    Preferences::Current().DeleteKey(unfinishedLoginKey);
}

// Each call takes the next step. An email user gives the date of birth, then the name, then the
// write starts; a Google or Apple user goes from the date straight to the write.
void NewUserSetup::Resume()
{
    if (!m_fields.contains(Config::DoB)) {
        dobUI->Show([this](const QString& dob) {
            m_fields.insert(Config::DoB, dob);
            Resume();
        });
    } else if (LoginType() == Config::Email) {
        nameUI->Show([this](const QString& name) {
            m_fields.insert(AccountRules::NameFields(name));
            CompleteOperationForNewUser();
        });
    } else {
        CompleteOperationForNewUser();
    }
}

// Keeps `m_userID` and the answers, so a later sign-in to the same account carries on from them.
void NewUserSetup::GiveUp()
{
    disconnect(m_onReturn);
    nameUI->setVisible(false);
    emit givenUp();
}

QString NewUserSetup::LoginType() const
{
    return m_fields.value(Config::LoginType).toString();
}

void NewUserSetup::CompleteOperationForNewUser()
{
    // "Next" and a returning connection can both ask for a write; the second request is dropped
    // while the first runs.
    if (isWriting)
        return;
    isWriting = true;
    WriteNewUser(m_userID, m_fields, Tie([this](bool isWritten) { OnWritten(isWritten); }));
}

void NewUserSetup::OnWritten(bool isWritten)
{
    isWriting = false;
    if (!isWritten) {
        Alert("Error", "Check internet connection");
        // With the name question still up, "Next" tries again, and so does a connection that comes back. Otherwise
        // the next sign-in or start does.
        if (!nameUI->isVisible())
            return GiveUp();
        // Without this, a second failure would leave two connections, and each return of the
        // network would call twice.
        disconnect(m_onReturn);
        m_onReturn = connect(Services::Current().device.get(), &Device::onlineChanged, this, [this] {
            if (IsOnlineByLastProbe() && nameUI->isVisible() && !m_userID.isEmpty())
                CompleteOperationForNewUser();
        });
        return;
    }
    disconnect(m_onReturn);
    // Ends the unfinished state in memory. The stored preferences stay until `ForgetUnfinished` is
    // called.
    m_userID.clear();
    nameUI->setVisible(false);
    AppState::IsNewUser = true;
    emit finished(LoginType());
}

} // namespace Zintu
