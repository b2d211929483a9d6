/*
 * Runs the cover page of a story: its texts, counts, progress, seasons and episodes. Open finds
 * the page and tries the network, then SetData clears the previous story and starts the reads for
 * the new one. Seasons go to the picker, which calls back with the total and the episodes to list.
 * CatchUp repeats the reads for the same story without clearing what is drawn. ID, storyData and
 * the names in AppState have to change together, as later answers and taps rely on them.
 */
#include "discovery/cover/StoryCoverMenu.h"

#include "analytics/EventsManager.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "core/manager/AppManager.h"
#include "data/FirestoreManager.h"
#include "data/LateAnswers.h"
#include "data/Paths.h"
#include "data/progress/StoryProgress.h"
#include "discovery/OpenReader.h"
#include "platform/runtime/accessibility/ScreenReader.h"
#include "platform/services/Services.h"

#include <QScopedValueRollback>

namespace Zintu {

namespace {

enum TabIndex { EpisodesTab, ReviewsTab };

// Gives "No Episode" for 0, "Episode (1)" for 1 and "Episodes (12)" for 12.
QString EpisodesTabName(int total)
{
    if (total == 0)
        return "No Episode";
    return QString(total == 1 ? "Episode (%1)" : "Episodes (%1)").arg(total);
}

} // namespace

StoryCoverMenu* StoryCoverMenu::Current()
{
    // Each reader has a page of its own, and only one reader shows.
    const auto pages = FindAll<StoryCoverMenu>(Stage::Current().SceneLayer());
    // The test is applied to each page's parent, because a closed page is itself invisible. If no
    // parent shows, the first page is taken, or null when there is none.
    const auto canShow = std::ranges::find_if(pages, &QQuickItem::isVisible, qOverload<>(&QQuickItem::parentItem));
    return canShow != pages.end() ? *canShow : pages.value(0);
}

void StoryCoverMenu::Open(const DocumentMap& data, double progress)
{
    // The page says that there is no connection only once the network has been tried.
    TryNetwork([page = QPointer(Current()), data, progress] {
        // The page may have been destroyed while the network was being tried.
        if (page)
            page->SetData(data, progress);
    });
}

void StoryCoverMenu::SetData(const DocumentMap& data, double progress)
{
    // All is read anew below: a catch-up that comes due as the page is shown would only read it twice.
    const QScopedValueRollback opening(m_isOpening, true);
    // The like belongs to the story shown so far, so it is saved before isLiked and ID are
    // overwritten.
    SaveLike();
    Clean();
    isLiked = likeInitialStatus = false;
    showsLikeButton = false;
    for (auto* text : {&likeCountText, &viewCountText, &reviewsCountText})
        *text = QString();

    // Showing the page can run OnEnable, which goes back when the network is missing; the check
    // below then finds the page hidden. In the reading scene OnEnable makes no such try, so
    // visibility is not checked.
    setVisible(true);
    if (!isReadscreen && !isVisible())
        return; // Offline.

    // Stored ahead of ShowStory, which then sees an unchanged description and leaves it to the
    // unconditional SetText below.
    storyData = data;
    ID = AppState::currentStoryID = Fields::Id(data);
    ShowStory(data);
    storyImage = Paths::Story(ID) + '/' + Config::Cover;
    descriptionText->SetText(Fields::TextOrEmpty(data, Config::Story_Desciption));
    ShowProgress(progress);
    creatorPanel->SetData(data);
    tabesBar->OnSelected(EpisodesTab);

    LoadCounts();
    FirestoreManager::GetSeasonsOfStory(
        ID, Tie([this](const DocumentList& seasons) { seasonsMenu->SetSeasons(ID, seasons); }),
        Tie([this] { OnEpisodesUnavailable(); }));
    emit opened();
    // Also when it was open already, with another story.
    ScreenReader::MoveInto(this);
    LoadFollowing();
    // ShowStory has put the story's name in AppState by now, so the event carries the new one.
    EventsManager::PageViewEvent(AppState::currentStoryName, AppState::currentStoryID);
}

void StoryCoverMenu::ShowStory(const DocumentMap& data)
{
    const QString description = Fields::TextOrEmpty(data, Config::Story_Desciption);
    // Set again, the description would fold up under the reader.
    if (description != Fields::TextOrEmpty(storyData, Config::Story_Desciption))
        descriptionText->SetText(description);
    // Replaced only after the comparison above, which needs the old document.
    storyData = data;
    storyNameText = AppState::currentStoryName = Fields::TextOrEmpty(data, Config::Name);
    showsReviewButtons = !Fields::Bool(data, Config::IsEbook).value_or(false);
}

void StoryCoverMenu::ShowProgress(double progress)
{
    progressImage = progress;
    // A progress of 0 gives "Start", 0.4 gives "Continue" and exactly 1 gives "Read Again".
    continueText = progress == 0 ? "Start" : progress == 1 ? "Read Again" : "Continue";
}

void StoryCoverMenu::CatchUp()
{
    // An empty ID means that no story has been opened on this page yet.
    if (m_isOpening || ID.isEmpty())
        return;
    // What is drawn stays until its successor has arrived; a read that fails leaves it as it is.
    FirestoreManager::GetStoryData(ID, Tie([this](const DocumentMap& story) {
                                       ShowStory(story);
                                       creatorPanel->ReadAgain(story);
                                       LoadLike(story);
                                   }));
    FirestoreManager::GetSeasonsOfStory(
        ID, Tie([this](const DocumentList& seasons) { seasonsMenu->SetSeasons(ID, seasons); }));
    episodeListViewer->ReadProgressAgain();
    // The card that opened the page told its fill; once all is read again, the page works it out itself.
    StoryProgress::Walk(Config::UserID, ID, Tie([this](const StoryProgress& found) {
                            // A walk that is unfinished or has failed reads may not know every
                            // episode, so its fill is not shown.
                            if (found.allAnswersIn && !found.anyFailed)
                                ShowProgress(found.fill);
                        }));
    if (isDone)
        ReadFollowingAgain();
}

void StoryCoverMenu::Back()
{
    Close();
    Clean();
}

void StoryCoverMenu::Clean()
{
    DropAnswers();
    for (auto* text : {&storyImage, &selectSeasonText, &noEpisodesText})
        *text = QString();
    // The tab carries its title in its object name, so UpdateName has to follow each change. The
    // count is left out until the new seasons supply it.
    episodesTab->setObjectName("Episodes");
    tabesBar->UpdateName();
    episodeListViewer->Clean();
    seasonsMenu->Clean();
    seasonsMenu->setVisible(false);
}

void StoryCoverMenu::OnContinueSelect()
{
    OpenReader();
}

void StoryCoverMenu::ShowReviews()
{
    tabesBar->OnSelected(ReviewsTab);
    emit tabsWanted();
}

void StoryCoverMenu::Share()
{
    AppManager::Instance()->ShareStory();
}

void StoryCoverMenu::SetTotalEpisodes(int total)
{
    episodesTab->setObjectName(EpisodesTabName(total));
    tabesBar->UpdateName();
}

void StoryCoverMenu::OnSelectedSeason(const SeasonItem* seasonItem)
{
    // The tabs appear with the first chosen season; a story without seasons does not come through
    // here.
    showsTabs = true;
    selectSeasonText = seasonItem->seasonNameText.value();
}

void StoryCoverMenu::InitEpisodes(const QString& storyID, const QString& seasonID, const DocumentList& list)
{
    // The empty text also removes an earlier connection message once episodes have arrived.
    noEpisodesText = list.isEmpty() ? "No episodes yet" : "";
    episodeListViewer->SetData(storyID, seasonID, list);
}

void StoryCoverMenu::OnEpisodesUnavailable()
{
    noEpisodesText = "Check internet connection";
    episodeListViewer->Clean();
}

void StoryCoverMenu::OnCreate()
{
    LateAnswers::Follow(*this, [this] { CatchUp(); });
}

void StoryCoverMenu::OnEnable()
{
    // The network is tried again only outside the reading scene. Success needs no action; failure
    // alerts and leaves the page.
    if (isReadscreen)
        return;
    // Within `Open`, by what its own try found.
    TryNetwork([] {}, Tie([this] {
                   Alert("No internet connection", "Please check your internet connection and try again");
                   Back();
               }));
}

// Saves the like when the page is hidden. Moving to another story on an open page does not hide
// it, so SetData saves for itself.
void StoryCoverMenu::OnDisable()
{
    SaveLike();
    emit closed();
}

// The document handed to SetData may have been read some time ago, so the counts and the like come
// from a fresh read.
void StoryCoverMenu::LoadCounts()
{
    FirestoreManager::GetStoryData(ID, Tie([this](const DocumentMap& story) {
                                       ShowCounts(story);
                                       LoadLike(story);
                                   }));
}

void StoryCoverMenu::ShowCounts(const DocumentMap& story)
{
    const auto count = [&story](const QString& key) {
        return Config::GetNumberWithComma(Fields::TextOrEmpty(story, key));
    };
    viewCountText = count(Config::Story_Views);
    likeCountText = count(Config::Story_Likes);
    reviewsCountText = count(Config::Story_reviews);
    // Kept as a number beside the text, which is formatted for display with separators.
    likeCount = Fields::Int(story, Config::Story_Likes).value_or(0);
}

} // namespace Zintu
