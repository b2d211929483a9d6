/*
 * Loads the home screen's sections and the user's reading list, keeps the two featured lists in
 * one order and follows the path of a push message. OnStart requests the content under a loading
 * screen; a timer, not the answers, takes that screen away and then routes the path. Refresh asks
 * for everything again, while CatchUp redraws only what differs from m_sections and m_readingList.
 */
#include "discovery/home/HomeExploreMenu.h"

#include "config/AppState.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/LateAnswers.h"
#include "data/Paths.h"
#include "platform/runtime/Markup.h"

namespace Zintu {

namespace {

const QString hasShownLoadingKey = QStringLiteral("showloading");
constexpr double firstLoadingSeconds = 4;
constexpr double laterLoadingSeconds = 1;
constexpr int shortestReadingList = 2;

// A section without the field counts as switched on.
bool IsSwitchedOn(const DocumentMap& section)
{
    return Fields::Bool(section, "active").value_or(true);
}

} // namespace

void HomeExploreMenu::OnStart()
{
    for (const StoryListViewer* list : {featuredStoriesListViewer.data(), featuredStoriesCoverListViewer.data()})
        connect(list, &StoryListViewer::arranged, this, &HomeExploreMenu::PutFeaturedOnTop);
    UpdateLayout(false);
    LoadData();
    LateAnswers::Follow(*this, [this] { CatchUp(); });
}

void HomeExploreMenu::LoadData()
{
    FetchExploreDocuments();
    // HideLoadingScreen sets the key, so the wait is 4 seconds until it has run once and 1 second
    // from then on.
    loadingSeconds = Preferences::Current().GetInt(hasShownLoadingKey) ? laterLoadingSeconds : firstLoadingSeconds;
    loadingScreen = true;
    Invoke("HideLoadingScreen", loadingSeconds, [this] { HideLoadingScreen(); });
    FetchMyStories();
}

void HomeExploreMenu::Refresh()
{
    // Answers still on their way are dropped before the new requests are made, so an older list
    // can't replace a newer one.
    DropAnswers();
    FetchExploreDocuments();
    categoryMenu->Refresh();
    FetchMyStories();
}

void HomeExploreMenu::CatchUp()
{
    // The lists' cards read their stories again by themselves: only a changed list is laid out anew.
    FirestoreManager::GetLibraryStories(Tie([this](const DocumentList& list) {
        if (list != m_sections)
            OnLibraryStoresLoaded(list);
    }));
    FirestoreManager::GetUserStories(Config::UserID, Tie([this](const DocumentList& records) {
                                         if (records != m_readingList)
                                             ShowMyStories(records);
                                     }));
}

void HomeExploreMenu::FetchExploreDocuments()
{
    FirestoreManager::GetLibraryStories(Tie([this](const DocumentList& list) { OnLibraryStoresLoaded(list); }),
                                        Tie([this] { pullToRefresh->OnFailed(); }));
}

void HomeExploreMenu::OnLibraryStoresLoaded(const DocumentList& list)
{
    m_sections = list;
    storyList->Clean();
    for (const DocumentMap& section : list) {
        const QString id = Fields::Id(section);
        const auto name = Fields::Text(section, Config::Name);
        if (id == Config::Explore_Library) {
            storyList->LoadWithDelay(section, false, 0);
        } else if (id == Config::Explose_Featured) {
            ShowFeatured(section);
        } else if (id == "MyStories" && name) {
            mystoryListViewer->titleText = Markup::Escape(*name);
        } else if (id == "Genres") {
            showsGenres = IsSwitchedOn(section);
            categoryMenuText = name.value_or(categoryMenuText);
        }
    }
    pullToRefresh->OnLoaded();
}

// A section switched off hides the featured part but leaves its lists as they are. Stories that
// can't be read as a list change nothing, while an empty list is passed on and then hidden.
void HomeExploreMenu::ShowFeatured(const DocumentMap& featured)
{
    if (!IsSwitchedOn(featured))
        return UpdateLayout(false);
    const auto stories = Fields::StringList(featured, Config::Stories_Ref);
    if (!stories)
        return;
    featuredStoriesListViewer->SetData(*stories);
    featuredStoriesCoverListViewer->SetData(*stories);
    UpdateLayout(!stories->isEmpty());
}

void HomeExploreMenu::FetchMyStories()
{
    FirestoreManager::GetUserStories(Config::UserID,
                                     Tie([this](const DocumentList& records) { ShowMyStories(records); }));
}

void HomeExploreMenu::ShowMyStories(const DocumentList& records)
{
    // Kept even when too short to draw, so that CatchUp compares with the latest answer. With
    // fewer than two records the method ends below, and a reading list already shown stays.
    m_readingList = records;
    if (records.size() < shortestReadingList)
        return;

    QStringList stories;
    for (const DocumentMap& record : records) {
        stories.append(Fields::Id(record));
        FirestoreManager::SubscribeToPath(Config::UserID,
                                          Paths::Below(Paths::Story(stories.last()), Config::Subscribers));
    }
    mystoryListViewer->SetData(stories);
    for (const DocumentMap& record : records) {
        if (const auto viewed = Fields::Int(record, Config::ViewedEpisode))
            mystoryListViewer->UpdateNewEpisodesNotification(Fields::Id(record), *viewed);
    }
    showsMyStories = true;
    libraryScrollView->alwaysScrollable = false;
}

void HomeExploreMenu::UpdateLayout(bool val)
{
    showsFeatured = val;
    homeScreenLayout->UpdateSize(!val);
    // Once the reading list is shown, the featured part no longer affects scrolling. Before that,
    // the page is forced to scroll only while nothing featured is shown.
    if (!showsMyStories)
        libraryScrollView->alwaysScrollable = !val;
}

void HomeExploreMenu::SetCurrentFeatureStory(const QString& id)
{
    isManuallySelected = true;
    m_selectedStoryID = id;
    PutFeaturedOnTop();
}

void HomeExploreMenu::PutFeaturedOnTop()
{
    // The covers follow the strip's order, so that a swipe goes on to the next poster.
    QStringList frontToBack = featuredStoriesListViewer->ToStoryIDArray();
    if (isManuallySelected)
        frontToBack.prepend(m_selectedStoryID);
    // Only the chosen story's first place counts.
    frontToBack.removeDuplicates();
    // Each call puts a story above those before it, so the walk goes from back to front. With the
    // strip A, B, C and C chosen, the list is C, A, B; the calls are B, A, C, and C ends on top.
    std::for_each(frontToBack.crbegin(), frontToBack.crend(),
                  [this](const QString& id) { featuredStoriesCoverListViewer->MakeItToTop(id); });
}

void HomeExploreMenu::HideLoadingScreen()
{
    pullToRefresh->EnablePullToLoad();
    loadingScreen = false;
    Preferences::Current().SetInt(hasShownLoadingKey, 1);
    RoutePushPath();
}

void HomeExploreMenu::RoutePushPath()
{
    if (!AppState::IsLoggedIn)
        return;
    // Taken only after the login check, so that the path stays in place while nobody is logged in.
    // Taking it clears both values; if they were equal, the path was left to the reader or there
    // was none.
    const QString path = std::exchange(AppState::deepPath, {});
    if (path == std::exchange(AppState::deepPathLeftToReader, {}))
        return;

    const QStringList parts = path.split('/');
    if (path.contains(Config::ActivityFeedPath)) {
        if (parts[1] == Config::UserID)
            emit ownFeedRequested();
        else if (!parts[1].isEmpty())
            emit feedRequested(parts[1]);
    } else if (path.contains(Config::StoryReviewsPath)) {
        // The first list that can select the story ends the search, so a story in several lists is
        // selected once.
        for (const auto& list : {mystoryListViewer, storyList, featuredStoriesListViewer}) {
            if (list->SelectStory(parts[1]))
                break;
        }
    } else if (path.contains(Config::BlockReviewsPath)) {
        qInfo() << "Parts of the path to a block's comments:" << parts.size();
        if (parts.size() <= 4)
            return;
        // Both are set alike, so the next run of this method clears them instead of routing the
        // message again.
        AppState::deepPath = AppState::deepPathLeftToReader = path;
        deepLinkStory->LoadData(parts[1], parts[2], parts[3]);
    }
}

} // namespace Zintu
