/*
 * Declares the form, its picture choice and its waiting state, for a screen that works on behalf
 * of `ProfileMenu`. That menu shows the editor and then fills it through `SetData`; the editor in
 * turn changes the picture on the menu's page and has the menu read the user again after a save.
 */
#pragma once

#include "community/profile/ProfileMenu.h"

namespace Zintu {

/// Edits the current user's names, bio, date of birth and picture. Nothing takes effect before it is saved.
class ProfileEditMenu : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProfileEditMenuBase)
    SHOWN(QString, firstNameInput)
    SHOWN(QString, lastNameInput)
    SHOWN(QString, bioInput)
    SHOWN(QString, bioTextCounter)
    SHOWN(int, longestBio, 140)
    SHOWN(QString, dobText)
    SHOWN(QString, messageText)
    SHOWN(bool, canLeave) // A new user cannot, without saving.
    SHOWN(bool, waitingScreen)
    WIRED(Zintu::ImageViewer, profilePhoto)
    WIRED(Zintu::ProfileMenu, profileMenu)
    WIRED(QQuickItem, categoryMenu)

public:
    explicit ProfileEditMenu(QQuickItem* parent = nullptr);

    void SetData(const MaybeDocument& data);

    Q_INVOKABLE void UpdateDateofBirth();
    Q_INVOKABLE void Upload();
    void OnImagePicked(const QString& path);
    Q_INVOKABLE void Delete();

    bool IsNameLengthValid() const;
    bool IsBioValid() const;
    Q_INVOKABLE void Save();
    Q_INVOKABLE void Cancel() { setVisible(false); }
    Q_INVOKABLE void Back() { setVisible(false); }
    void OnDataAdded();

    // At most one of these two is set. With neither, saving leaves the stored picture alone.
    bool isProfilePhotoUpdated = false;
    bool isProfileImageDeleted = false;
    // Counts only while `isProfilePhotoUpdated` is set; a deletion leaves the old path here.
    QString imagePath;

protected:
    void OnCreate() override;
    void OnEnable() override;
    // A date, picture or answer that comes after closing must not reach the next edit.
    void OnDisable() override { DropAnswers(); }

private:
    ProfilePicture& StoredPhoto() const { return *profileMenu->page->photo; }
    void MirrorStoredPhoto();
    void OnSaved(bool succeeded);

    // The date of birth as `SetData` last received it.
    QString m_storedDob;
};

} // namespace Zintu
