#pragma once

#include "community/profile/ProfileMenu.h"

namespace Zintu {

/// Another user's profile, on which a creator can be followed.
class OtherUserProfileMenu : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(OtherUserProfileMenuBase)
    SHOWN(QString, followButtonText)
    SHOWN(bool, isFollowing)
    SHOWN(bool, isDone, true) // No follow or unfollow is under way.
    SHOWN(bool, loadingScreen)
    SHOWN(bool, hasFailed)
    SHOWN(bool, canFollow)                      // Only a creator, and never oneself.
    SHOWN(int, selectedTab, ProfilePage::NoTab) // Set it after `LoadUserData` to choose a creator's first tab.
    WIRED(Zintu::ProfilePage, page)
    WIRED(Zintu::ProfileMenu, profileMenu) // Only in a scene that has the own profile.

public:
    explicit OtherUserProfileMenu(QQuickItem* parent = nullptr);

    /// Shows the screen, for this user.
    Q_INVOKABLE void LoadUserData(const QString& userID);
    /// The same, opening on the feed.
    Q_INVOKABLE void ShowActivityFeed(const QString& userID);
    Q_INVOKABLE void Reload() { LoadUserData(UserID); }
    void SetData(const MaybeDocument& data);
    /// Reads this profile and the own one again.
    void UpdateData();

    Q_INVOKABLE void OnFollowPress();
    Q_INVOKABLE void Back() { setVisible(false); }

    QString UserID;

signals:
    void opened();

protected:
    void OnCreate() override;

private:
    /// Draws `user` on the page; `inPlace`, over what it shows, drawing only what changed.
    void Show(const MaybeDocument& user, bool inPlace);
    /// Draws again what the server has since changed, once it answers after a silence.
    void CatchUp();
    void FetchUser(const Notice& onFailure = {});
    void ReadFollowState();

    MaybeDocument m_user; ///< As last shown.
    Tether m_followStateRead;
};

} // namespace Zintu
