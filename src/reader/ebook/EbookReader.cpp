/*
 * Loads an e-book episode in a chain of answers, each starting the next step: the saved place, the
 * story, the episode's text, then a page built behind the loading screen. After a pause the age
 * gate decides between showing the page and leaving. From then on m_isReading admits scroll
 * reports, which move currentProgress, and the ways out clear it so that the final save happens
 * once. previousProgress is the mark that a new place must pass to be saved as progress.
 */
#include "reader/ebook/EbookReader.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "core/loading/SceneLoadingMenu.h"
#include "core/manager/AppManager.h"
#include "data/FirestoreManager.h"
#include "data/progress/DevicePlace.h"
#include "platform/services/Services.h"
#include "reader/AgeGate.h"
#include "reader/Leaving.h"

namespace Zintu {

namespace {

constexpr double endOfPage = 0.99;    // Further than this counts as read.
constexpr double timeForPictures = 1; // Seconds, before the page shows.

} // namespace

EbookReader* EbookReader::Instance()
{
    return Stage::Current().Find<EbookReader>();
}

void EbookReader::OnCreate()
{
    // The place is copied once, so later moves of the shared reading position don't change which
    // episode is saved.
    static_cast<OpenEpisode&>(*this) = AtReadingPosition();
    m_openedAt = Clock::Current().Seconds();

    // Another story's cover page moves the reading position, by which the comments here are reported.
    connect(storyCoverMenu, &QQuickItem::visibleChanged, this, [this] {
        if (m_isReading && !storyCoverMenu->isVisible())
            TakeReadingPosition();
    });
    // m_isReading stays set, so leaving later still saves and reports the reading.
    connect(&Stage::Current(), &Stage::sentAway, this, [this] {
        if (m_isReading)
            WriteProgress();
    });
}

void EbookReader::OnStart()
{
    DevicePlace(Config::UserID, StoryID, SeasonID, EpisodeID).DropMisfit(std::nullopt);
    const auto onProgress = [this](const MaybeDocument& saved) {
        const MaybeDocument place = DevicePlace::Raise(Config::UserID, StoryID, SeasonID, EpisodeID, saved);
        ReadStory(Fields::Number(place, Config::Progress).value_or(0));
    };
    // Not knowing the place is no reason to keep the episode shut: a save never lowers what is stored.
    FirestoreManager::GetEpisodeProgress(Config::UserID, StoryID, SeasonID, EpisodeID, Tie(onProgress),
                                         Tie([this] { ReadStory(AppState::progress); }));
}

void EbookReader::ReadStory(double savedProgress)
{
    previousProgress = std::clamp(savedProgress, 0.0, 1.0);
    // OnSroll keeps places in the saver, so it has to exist before ShowPage sets m_isReading.
    m_saver.emplace(StoryID, SeasonID, EpisodeID, previousProgress);
    FirestoreManager::GetStoryData(StoryID, Tie([this](const DocumentMap& story) { ReadEpisode(story); }),
                                   FailureNotice());
}

void EbookReader::ReadEpisode(const DocumentMap& story)
{
    storyData = story;
    storyNameText = StoryName = Fields::TextOrEmpty(story, Config::Name);
    FirestoreManager::GetEpisodeDetail(StoryID, SeasonID, EpisodeID,
                                       Tie([this](const MaybeDocument& episode) { BuildPage(episode); }),
                                       FailureNotice());
}

void EbookReader::BuildPage(const MaybeDocument& episode)
{
    const auto episodeString = Fields::Text(episode, Config::Data);
    if (!episodeString) {
        Alert("Failed", EpisodeLoadingScreen::NoEpisode);
        return SceneLoadingMenu::Current()->LoadScene(Config::Menu_Scene);
    }

    episodeData = *episode;
    EpisodeName = Fields::TextOrEmpty(episode, Config::Name);
    // Waits until both names are known, because it publishes them along with the ids.
    TakeReadingPosition();

    const auto index = Fields::Text(episode, Config::Index);
    page->episodeNumberText = index ? "Episode: " + *index : QString();
    page->episodeNameText = EpisodeName;
    paragraphs = SplitEbookText(*episodeString);
    page->Build(paragraphs);
    episodeEndScreen->SetData(StoryID, SeasonID, EpisodeID, episodeData, storyData);
    Invoke("HideLoading", timeForPictures, [this] { HideLoading(); });
}

void EbookReader::HideLoading()
{
    const bool isResumed = previousProgress > 0;
    ReportOpening(isResumed);
    RunAgeGate(storyData, loadingScreen, Tie([this] { ShowPage(); }), Tie([this] { Back(); }));
    AppManager::StarEpisode();
    FirestoreManager::UpdateViewsCount(StoryID);
    if (isResumed)
        ReportStoryStart(storyData);
}

void EbookReader::ShowPage()
{
    isOpen = true;
    // An episode read to the end opens at the top again, while one left at 0.4 opens at 0.4.
    // previousProgress keeps its 1, so rereading doesn't lower it.
    currentProgress = previousProgress < 1 ? previousProgress : 0;
    page->OpenAt(currentProgress);
    loadingScreen->setVisible(false);
    // Restarted here so that the reported reading time leaves out the loading.
    m_openedAt = Clock::Current().Seconds();
    m_isReading = true;
}

void EbookReader::OnSroll(QPointF delta)
{
    if (!m_isReading)
        return;
    // A delta.y of 0.4 is a progress of 0.6; overshoot past either end is clamped.
    currentProgress = std::clamp(1 - delta.y(), 0.0, 1.0);
    // The place of a page is how far it is scrolled, as its progress is.
    m_saver->Keep(EpisodePlace::pageIndex, currentProgress > endOfPage ? 1 : currentProgress.value());
    if (progressSaved || currentProgress <= endOfPage || previousProgress == 1)
        return;
    // Set before the answer arrives, or each further scroll near the end would start another save.
    progressSaved = true;
    SaveProgress(Tie([this] { previousProgress = 1; }));
}

void EbookReader::SaveProgress(const Notice& onSaved)
{
    // Goes first, because it may raise currentProgress to 1, which the report should carry.
    WriteProgress(onSaved);
    ReportReading(currentProgress, Clock::Current().Seconds() - m_openedAt);
}

void EbookReader::WriteProgress(const Notice& onSaved)
{
    if (currentProgress > endOfPage)
        currentProgress = 1;
    // Opened at 0.4 and left at 0.3, the episode takes the other branch; left at 0.995, it was
    // raised to 1 above and is saved as read.
    if (currentProgress > previousProgress) {
        qInfo().nospace() << "SaveProgress " << currentProgress.value() << "   " << previousProgress;
        m_saver->Save(EpisodePlace::pageIndex, currentProgress, onSaved);
    } else { // The page may have opened at a place that only this device held.
        m_saver->SaveKept(onSaved);
    }
}

void EbookReader::Back()
{
    // Cleared first, so that OnDisable doesn't save and report a second time.
    m_isReading = false;
    DropAnswers();
    // Otherwise the delayed call could still run the age gate and open the page during the
    // leaving.
    CancelInvoke("HideLoading");
    LeaveForMenu([this](const Notice& onSaved) { SaveProgress(onSaved); });
}

void EbookReader::OpenNextEpisode()
{
    // Its row can be tapped a little short of the page's end.
    m_isReading = false;
    currentProgress = 1;
    SaveAndThen([this](const Notice& onSaved) { SaveProgress(onSaved); },
                Tie([this] { episodeEndScreen->nextEpisode->OnSelectFromeEndScreen(); }));
}

void EbookReader::OnDisable()
{
    // The window is closing, or something other than the reader has changed the scene.
    if (std::exchange(m_isReading, false))
        SaveProgress();
}

void EbookReader::TakeReadingPosition() const
{
    AppState::currentStoryID = StoryID;
    AppState::currentSeasonID = SeasonID;
    AppState::currentEpisodeID = EpisodeID;
    AppState::currentStoryName = StoryName;
    AppState::currentEpisodeName = EpisodeName;
}

Notice EbookReader::FailureNotice()
{
    return Tie([this] { loadingScreen->Fail(EpisodeLoadingScreen::NoConnection); });
}

} // namespace Zintu
