#pragma once

#include "community/profile/ProfilePage.h"

Q_MOC_INCLUDE("community/profile/ProfileEditMenu.h")

namespace Zintu {

class ProfileEditMenu;

/// The current user's own profile. Reading their document for it also brings the app's state in line with that.
class ProfileMenu : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProfileMenuBase)
    SHOWN(bool, isSignedIn)
    WIRED(Zintu::ProfilePage, page)
    WIRED(Zintu::ProfileEditMenu, profileEditMenu)
    WIRED(QQuickItem, waitingScreen)

public:
    Q_INVOKABLE void LoadUserData() { Load({}, {}); }
    void SetData(const MaybeDocument& data);
    bool IsFollowingThisUser(const QString& id) const;
    /// Selects the feed's tab, also when the document is still to come.
    Q_INVOKABLE void ShowActivityFeed();

    Q_INVOKABLE void OnEditPress();
    Q_INVOKABLE void Back() { emit homeRequested(); }
    Q_INVOKABLE void ChangeBackground();
    Q_INVOKABLE void DeleteAccount();

    MaybeDocument userData; ///< As last read.

signals:
    void homeRequested();
    void logInRequested();
    void accountDeleted();
    void userSelected(const QString& userID);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Load(const Notice& onLoaded, const Notice& onFailure);
    /// Draws `user` on the page; `inPlace`, over what it shows, drawing only what changed.
    void Show(const DocumentMap& user, bool inPlace);
    /// Draws again what the server has since changed, once it answers after a silence.
    void CatchUp();
    void PointAtCurrentUser();
    void DeleteForGood();

    bool m_isLoaded = false;
    bool m_loadHasFailed = false;
    int m_firstTab = ProfilePage::NoTab;
};

} // namespace Zintu
