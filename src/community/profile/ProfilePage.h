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
    /// The same over what the page shows, drawing only what changed: the tab stays unless the user has become a
    /// creator or ceased to be one.
    void Redraw(const MaybeDocument& user, bool asCreator, int creatorTab = NoTab);
    /// Shows these stories in `list`; `inPlace`, only where they differ from those it shows, whose cards read
    /// themselves again.
    void ShowStories(StoryListViewer* list, const QStringList& ids, bool inPlace = false);

    void FetchReadingList();
    /// The series and the feed, which only a creator has.
    void FetchCreatorLists();
    /// Reads the lists of stories again, and lays out anew those that changed.
    void CatchUp();

    QString userID;

signals:
    void cleared();
    void userSelected(const QString& userID);

private:
    void ShowHeader(const MaybeDocument& user, bool inPlace);
    void SelectTab(bool asCreator, int creatorTab);
    Reply<DocumentList> Fill(StoryListViewer* list, bool inPlace = false);
    Notice Unfilled(StoryListViewer* list);

    QHash<const StoryListViewer*, QStringList> m_storyIDs; ///< As last shown.
};

} // namespace Zintu
