#include "legacy/home/ExploreMenu.h"

#include "config/AppState.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "discovery/OpenReader.h"

namespace Zintu::Legacy {

void ExploreMenu::OnEnable()
{
    LibraryScreen::OnEnable();
    showsProgress = false;
    UpdataData();
}

void ExploreMenu::Refresh()
{
    const auto onLoaded = [this](const DocumentList& sections) { OnLoaded(sections); };
    FirestoreManager::GetLibraryStories(Tie(onLoaded), Tie([this] { pullToRefresh->OnFailed(); }));
    if (pullToRefresh->hasFailed)
        categoryMenu->Refresh();
}

void ExploreMenu::OnLoaded(const DocumentList& sections)
{
    DropAnswers();
    storyList->Clean();
    for (const DocumentMap& section : sections) {
        const auto story = Fields::Text(section, Config::Story);
        if (Fields::Id(section) == Config::Explore_Library)
            storyList->SetData(section, false);
        else if (Fields::Id(section) == Config::Explose_Featured && story)
            FirestoreManager::GetStoryData(*story, Tie([this](const DocumentMap& data) { SetFeaturedStory(data); }));
    }
    pullToRefresh->OnLoaded();
}

void ExploreMenu::SetFeaturedStory(const DocumentMap& data)
{
    featuredStoryID = Fields::Id(data);
    storyNameText = Fields::TextOrEmpty(data, Config::Name);
    storyImage = Paths::Story(featuredStoryID) + '/' + Config::Cover;
    ShowCounts(data);
    ShowProgress({});
    StoryProgress::Walk(Config::UserID, featuredStoryID,
                        Tie([this](const StoryProgress& found) { ShowProgress(found); }));
}

void ExploreMenu::UpdataData()
{
    if (!featuredStoryID.isEmpty())
        FirestoreManager::GetStoryData(featuredStoryID, Tie([this](const DocumentMap& story) { ShowCounts(story); }));
}

void ExploreMenu::ShowCounts(const DocumentMap& story)
{
    viewCountText = Config::GetNumberWithComma(Fields::TextOrEmpty(story, Config::Story_Views));
    likeCountText = Config::GetNumberWithComma(Fields::TextOrEmpty(story, Config::Story_Likes));
    reviewsCountText = Config::GetNumberWithComma(Fields::TextOrEmpty(story, Config::Story_reviews));
}

void ExploreMenu::ShowProgress(const StoryProgress& progress)
{
    // A story read through opens at its first episode, as its card does, though the button still says "Continue".
    m_progress = progress;
    progressImage = progress.fill;
    showsProgress = progress.fill > 0;
    continueText = progress.fill > 0 ? "Continue" : "Start";
}

void ExploreMenu::OnContinue()
{
    // With the fills, since the reader works out from them what this reading adds to the story's progress.
    m_progress.HandOff(featuredStoryID);
    AppState::currentStoryName = storyNameText;
    OpenReader();
}

} // namespace Zintu::Legacy
