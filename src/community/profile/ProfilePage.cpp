/*
 * Draws a user's profile: the header, the follow lists, the shelves of stories and the feed.
 * `Reset` has to point it at a user first, because the fetches take the id from `userID`. A full
 * draw also chooses a tab, whereas a redraw in place leaves alone the tab and whatever has not
 * changed. Story lists pass through `ShowStories`, which remembers the ids last given to each
 * list.
 */
#include "community/profile/ProfilePage.h"

#include "community/users/UserDocument.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"

namespace Zintu {

void ProfilePage::Reset(const QString& id)
{
    DropAnswers();
    userID = id;
    // Drawing no user blanks the header and follow lists, and returns the page to the library tab.
    ShowUser(std::nullopt, false);
    activityFeedList->userID = id;
    storyListViewer->Clean();
    mySeriesList->Clean();
    // Goes with the lists emptied above: remembered ids that matched the next answer would make
    // `ShowStories` skip it and leave the shelf bare.
    m_storyIDs.clear();
    emit cleared();
}

void ProfilePage::ShowUser(const MaybeDocument& user, bool asCreator, int creatorTab)
{
    ShowHeader(user, false);
    SelectTab(asCreator, creatorTab);
}

void ProfilePage::Redraw(const MaybeDocument& user, bool asCreator, int creatorTab)
{
    ShowHeader(user, true);
    // The tab the user is on survives a redraw unless the kind of user has changed.
    if (asCreator != isCreator)
        SelectTab(asCreator, creatorTab);
}

void ProfilePage::ShowStories(StoryListViewer* list, const QStringList& ids, bool inPlace)
{
    // `contains` tells a list never filled from one filled with nothing. Without it, a first
    // answer with no stories would equal the default empty list and `SetData` would not be called.
    if (inPlace && m_storyIDs.contains(list) && m_storyIDs[list] == ids)
        return;
    m_storyIDs[list] = ids;
    list->SetData(ids);
}

void ProfilePage::ShowHeader(const MaybeDocument& user, bool inPlace)
{
    nameText = UserDocument::FullName(user);
    bioText = Fields::TextOrEmpty(user, Config::User_Bio);
    for (ProfilePicture* picture : {photo.get(), backgroundImage.get()})
        inPlace ? picture->ShowStoredIfChanged(user) : picture->ShowStored(user);
    // They keep the rows of those still listed.
    followersList->SetData(UserDocument::Ids(user, Config::Followers));
    followingList->SetData(UserDocument::Ids(user, Config::Following));
}

void ProfilePage::SelectTab(bool asCreator, int creatorTab)
{
    isCreator = asCreator;
    if (!asCreator)
        tabs->OnSelected(LibraryTab);
    else
        tabs->OnSelected(creatorTab == NoTab ? SeriesTab : creatorTab);
}

void ProfilePage::CatchUp()
{
    // No failure notice is passed here, so a failed read keeps the stories already shown.
    FirestoreManager::GetUserStories(userID, Fill(storyListViewer, true));
    if (isCreator)
        FirestoreManager::GetCreatorStories(userID, Fill(mySeriesList, true));
}

void ProfilePage::FetchReadingList()
{
    FirestoreManager::GetUserStories(userID, Fill(storyListViewer), Unfilled(storyListViewer));
}

void ProfilePage::FetchCreatorLists()
{
    if (!isCreator)
        return;
    FirestoreManager::GetCreatorStories(userID, Fill(mySeriesList), Unfilled(mySeriesList));
    activityFeedList->FetchActivityFeeds();
}

Reply<DocumentList> ProfilePage::Fill(StoryListViewer* list, bool inPlace)
{
    // Tied, so that after a `Reset` the former user's stories cannot fill the new user's shelf.
    return Tie([this, list, inPlace](const DocumentList& stories) {
        QStringList ids;
        std::ranges::transform(stories, std::back_inserter(ids), Fields::Id);
        ShowStories(list, ids, inPlace);
    });
}

Notice ProfilePage::Unfilled(StoryListViewer* list)
{
    // A shelf whose read failed says that it has nothing, as one with no stories does.
    return Tie([this, list] { ShowStories(list, {}, false); });
}

} // namespace Zintu
