/*
 * Fills the explore screen from the library's sections: the story list from one section, the
 * featured story from another. A full load cleans the screen and draws everything, while a
 * catch-up compares with `m_sections` and redraws only what differs. The featured story then needs
 * two more reads, one for its data and one for the reader's progress. Their answers may arrive
 * after another story has taken its place, so several callbacks compare ids first.
 */
#include "legacy/home/ExploreMenu.h"

#include "config/AppState.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/LateAnswers.h"
#include "data/Paths.h"
#include "discovery/OpenReader.h"

namespace Zintu::Legacy {

namespace {

// Gives the first section with that id, or nothing, so that two lookups can be compared even when
// one finds none.
std::optional<DocumentMap> Section(const DocumentList& sections, const QString& id)
{
    const auto section = std::ranges::find(sections, id, [](const DocumentMap& each) { return Fields::Id(each); });
    return section != sections.end() ? std::optional(*section) : std::nullopt;
}

} // namespace

void ExploreMenu::OnStart()
{
    Refresh();
    LateAnswers::Follow(*this, [this] { CatchUp(); });
}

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
    // The categories are loaded again only while the mark of a failed load is set.
    if (pullToRefresh->hasFailed)
        categoryMenu->Refresh();
}

void ExploreMenu::CatchUp()
{
    // Passes no failure callback, so a catch-up that fails leaves the screen as it is.
    FirestoreManager::GetLibraryStories(Tie([this](const DocumentList& sections) {
        if (pullToRefresh->hasFailed)
            OnLoaded(sections); // In place of the offer to try again.
        else
            ShowSections(sections, true);
    }));
}

void ExploreMenu::OnLoaded(const DocumentList& sections)
{
    // Comes before the new requests, so that answers meant for the old sections cannot land on the
    // cleaned screen.
    DropAnswers();
    storyList->Clean();
    // With nothing left to compare with, `ShowSections` draws the library even if it is the same
    // as before.
    m_sections.clear();
    ShowSections(sections, false);
    pullToRefresh->OnLoaded();
}

void ExploreMenu::ShowSections(const DocumentList& sections, bool isCatchUp)
{
    // Absent both times counts as equal and does nothing; a library that has gone empties the
    // list.
    if (const auto library = Section(sections, Config::Explore_Library);
        library != Section(m_sections, Config::Explore_Library))
        library ? storyList->SetData(*library, false) : storyList->Clean();

    const auto story = Fields::Text(Section(sections, Config::Explose_Featured), Config::Story);
    // Replaced only after the comparison above, and before the early return, so the next catch-up
    // compares with these sections even when no story is featured.
    m_sections = sections;
    if (!story)
        return;
    // A catch-up reads the story that stays featured again, without the fill going back to nothing meanwhile.
    if (isCatchUp && *story == featuredStoryID) {
        // The id is copied into the callback because `featuredStoryID` may have changed by the
        // time the data comes.
        FirestoreManager::GetStoryData(*story, Tie([this, id = *story](const DocumentMap& data) {
            if (id == featuredStoryID)
                ShowFeatured(data);
        }));
    } else {
        FirestoreManager::GetStoryData(*story, Tie([this](const DocumentMap& data) { SetFeaturedStory(data); }));
    }
}

// The id is set first, since the image path and the progress request are built from it. The empty
// progress clears the former story's fill and resume point, which `OnContinue` would otherwise
// hand over until the new ones arrive.
void ExploreMenu::SetFeaturedStory(const DocumentMap& data)
{
    featuredStoryID = Fields::Id(data);
    storyImage = Paths::Story(featuredStoryID) + '/' + Config::Cover;
    ShowProgress({});
    ShowFeatured(data);
}

void ExploreMenu::ShowFeatured(const DocumentMap& story)
{
    storyNameText = Fields::TextOrEmpty(story, Config::Name);
    ShowCounts(story);
    StoryProgress::Walk(Config::UserID, featuredStoryID, Tie([this, id = featuredStoryID](const StoryProgress& found) {
                            if (id == featuredStoryID)
                                ShowProgress(found);
                        }));
}

void ExploreMenu::UpdataData()
{
    // No story is featured before the first load has answered, so the screen's first showing asks
    // for nothing here.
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
    // A fill of 0 hides the bar and offers "Start"; anything above it shows the bar and offers
    // "Continue".
    showsProgress = progress.fill > 0;
    continueText = progress.fill > 0 ? "Continue" : "Start";
}

void ExploreMenu::OnContinue()
{
    // With the fills, since the reader works out from them what this reading adds to the story's progress.
    m_progress.HandOff(featuredStoryID);
    // The name and the resume point are both set before the reader opens, so that it can find them
    // from its start.
    AppState::currentStoryName = storyNameText;
    OpenReader();
}

} // namespace Zintu::Legacy
