#pragma once

#include "community/feed/ActivityFeedView.h"
#include "community/follows/FollowListViewer.h"
#include "community/profile/ProfilePicture.h"
#include "core/tabs/Tabs.h"
#include "discovery/lists/StoryListViewer.h"

namespace Zintu {

/// What the own profile and those of others have in common: the header, the six tabs and their lists.
class ProfilePage : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProfilePageBase)
    SHOWN(QString, nameText)
    SHOWN(QString, bioText)
    SHOWN(bool, isCreator) // An administrator counts as one.
    WIRED(Zintu::ProfilePicture, photo)
    WIRED(Zintu::ProfilePicture, backgroundImage)
    WIRED(Zintu::StoryListViewer, storyListViewer)
    WIRED(Zintu::StoryListViewer, followingStoriesListViewer)
    WIRED(Zintu::StoryListViewer, mySeriesList)
    WIRED(Zintu::FollowListViewer, followersList)
    WIRED(Zintu::FollowListViewer, followingList)
    WIRED(Zintu::ActivityFeedView, activityFeedList)
    WIRED(Zintu::Tabs, tabs)

public:
    enum TabIndex { NoTab = -1, LibraryTab = 0, PeopleTab = 2, SeriesTab = 4, FeedTab = 5 };
    Q_ENUM(TabIndex)

    /// Empties the page for another user.
    void Reset(const QString& id);
    /// Fills the header and the follow lists, and opens `creatorTab` for a creator and the first tab for others.
    void ShowUser(const MaybeDocument& user, bool asCreator, int creatorTab = NoTab);

    void FetchReadingList();
    /// The series and the feed, which only a creator has.
    void FetchCreatorLists();

    QString userID;

signals:
    void cleared();
    void userSelected(const QString& userID);

private:
    Reply<DocumentList> Fill(StoryListViewer* list) const;
};

} // namespace Zintu
