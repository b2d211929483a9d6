/*
 * Collects edits to the current user's profile and applies them on saving. `Save` checks the names
 * and bio and writes the text fields; once that has succeeded, `OnSaved` replaces or removes the
 * stored picture and closes the editor. Until then a picked or deleted picture lives in the
 * preview and two flags, and while neither flag is set the preview follows the stored picture.
 */
#include "community/profile/ProfileEditMenu.h"

#include "community/users/UserState.h"
#include "config/Fields.h"
#include "core/dates/DatePicker.h"
#include "core/manager/AppManager.h"
#include "data/FirestoreManager.h"
#include "platform/runtime/accessibility/ScreenReader.h"
#include "platform/services/Dialogs.h"
#include "platform/services/Services.h"

namespace Zintu {

ProfileEditMenu::ProfileEditMenu(QQuickItem* parent) : SceneComponent(parent)
{
    bioTextCounter.setBinding(
        [this] { return QString("Short Bio (%1/%2)").arg(bioInput.value().size()).arg(longestBio.value()); });
}

void ProfileEditMenu::SetData(const MaybeDocument& data)
{
    firstNameInput = Fields::TextOrEmpty(data, Config::User_FirstName);
    lastNameInput = Fields::TextOrEmpty(data, Config::User_LastName);
    bioInput = Fields::TextOrEmpty(data, Config::User_Bio);
    // The stored date is kept beside the edited one, so that `Save` can tell whether it was
    // changed.
    dobText = m_storedDob = Fields::TextOrEmpty(data, Config::DoB);
}

void ProfileEditMenu::UpdateDateofBirth()
{
    AppManager::Instance()->NewDatePicker()->Show(DatePicker::Today(),
                                                  Tie([this](QDate date) { dobText = DatePicker::ToDobText(date); }));
}

void ProfileEditMenu::Upload()
{
    Services::Current().dialogs->PickImage({}, Tie([this](const QString& path) { OnImagePicked(path); }));
}

void ProfileEditMenu::OnImagePicked(const QString& path)
{
    // The choice changes once the picture has been opened; until then an earlier pick or deletion
    // stands.
    const auto show = [this, path](const QImage& picture) {
        profilePhoto->SetImage(picture);
        imagePath = path;
        isProfilePhotoUpdated = true;
        isProfileImageDeleted = false;
        ScreenReader::MoveInto(profilePhoto); // What was chosen is heard.
    };
    ProfilePicture::Open(path, Tie(show));
}

void ProfileEditMenu::Delete()
{
    // Deleting takes back an earlier pick, just as a pick takes back a deletion.
    isProfilePhotoUpdated = false;
    isProfileImageDeleted = true;
    profilePhoto->Clear();
    ScreenReader::MoveInto(profilePhoto);
}

bool ProfileEditMenu::IsNameLengthValid() const
{
    // One name is enough: a first name without a last name passes, and so does the reverse.
    return !firstNameInput.value().isEmpty() || !lastNameInput.value().isEmpty();
}

bool ProfileEditMenu::IsBioValid() const
{
    return bioInput.value().count(' ') >= 2;
}

void ProfileEditMenu::Save()
{
    if (!IsNameLengthValid())
        return Alert("Error", "Enter valid name");
    if (!IsBioValid())
        return Alert("Error", "Bio must have atleast 3 words");

    waitingScreen = true;
    DocumentMap fields{{Config::User_FirstName, firstNameInput.value()},
                       {Config::User_LastName, lastNameInput.value()},
                       {Config::User_Bio, bioInput.value()},
                       {Config::DoB, dobText.value()}};
    // The time stamp is otherwise written only where it is missing, and would go on telling the old date.
    if (const auto birth = UserState::BirthTime(dobText); birth && dobText.value() != m_storedDob)
        fields.insert(Config::DoB_Time, *birth);
    FirestoreManager::UpdateUser(Config::UserID, fields, Tie([this](bool succeeded) { OnSaved(succeeded); }));
}

void ProfileEditMenu::OnDataAdded()
{
    waitingScreen = false;
    setVisible(false);
    // Reads and clears the flag in one step, so the categories are offered after a new user's
    // first save and not after later ones.
    if (std::exchange(AppState::IsNewUser, false))
        categoryMenu->setVisible(true);
    profileMenu->LoadUserData();
}

void ProfileEditMenu::OnCreate()
{
    // The stored picture may arrive while the editor is open, and the preview then takes it over.
    // When a change of it ends, the profile is read again.
    connect(StoredPhoto().viewer, &Picture::imageChanged, this, &ProfileEditMenu::MirrorStoredPhoto);
    connect(&StoredPhoto(), &ProfilePicture::changeEnded, profileMenu, &ProfileMenu::LoadUserData);
}

void ProfileEditMenu::OnEnable()
{
    canLeave = !AppState::IsNewUser;
    messageText = QString();
    // Hiding the editor drops the answer to a save, which would have ended the wait, so the wait
    // is ended here.
    waitingScreen = false;
    // Cleared before mirroring; with a flag left from an abandoned edit, the preview would keep
    // the discarded picture.
    isProfilePhotoUpdated = isProfileImageDeleted = false;
    MirrorStoredPhoto();
}

void ProfileEditMenu::MirrorStoredPhoto()
{
    // A stored picture that arrives late must not cover the user's own choice.
    if (!isProfilePhotoUpdated && !isProfileImageDeleted)
        profilePhoto->SetImage(StoredPhoto().viewer->Image());
}

void ProfileEditMenu::OnSaved(bool succeeded)
{
    messageText = succeeded ? "Success!" : "Unknown Error!";
    waitingScreen = false;
    // The editor stays open with its fields and picture choice, so the user can save again.
    if (!succeeded)
        return;

    AppState::age = Config::GetAgeFromDob(dobText);
    // The picture is touched only after the text fields were stored, so a refused save leaves it
    // as it was.
    if (isProfilePhotoUpdated)
        StoredPhoto().Replace(imagePath, profilePhoto->Image());
    else if (isProfileImageDeleted)
        StoredPhoto().Remove();
    OnDataAdded();
}

} // namespace Zintu
