/*
 * Fills a story's card from two separate reads, the story document and the user's progress, and
 * turns taps into a cover page or the reader. SetData blanks the card and starts both reads, whose
 * answers may come in either order; Loaded and ShowProgress therefore each touch their own fields.
 * An impression needs both a loaded story and a visible card, so both events try to send it. The
 * taps hand the resume point on before another page or scene opens.
 */
#include "discovery/cards/StoryItem.h"

#include "analytics/EventsManager.h"
#include "config/Fields.h"
#include "core/manager/AppManager.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "discovery/OpenReader.h"
#include "discovery/cover/StoryCoverMenu.h"

namespace Zintu {

namespace {
constexpr double descriptionDelay = 1.5;
}

void StoryItem::SetData(const QString& storyID)
{
    DropAnswers();
    // A description timer started for the previous story would otherwise reveal the text of this
    // one too early.
    CancelInvoke("ShowDescriptionTest");
    StoryID = storyID;
    storyData.reset();
    storyCategories.clear();
    storyProgress = {};
    isLoaded = false;
    updatedDate = 0;
    for (auto* text : {&thumbnail, &nameImage, &nameText, &descriptionText, &totalEpisodesText, &notificationText})
        *text = QString();
    showsDescription = false;
    progressImage = 0;
    continueText = "Start";
    if (categoryItem)
        categoryItem->SetData(DocumentMap());

    ReadAgain();
}

void StoryItem::ReadAgain()
{
    FirestoreManager::GetStoryData(StoryID, Tie([this](const DocumentMap& story) { Loaded(story); }));
    StoryProgress::Walk(Config::UserID, StoryID, Tie([this](const StoryProgress& found) { ShowProgress(found); }));
}

void StoryItem::Loaded(const DocumentMap& story)
{
    const auto status = Fields::Text(story, Config::StoryStatusKey);
    // A story without a status text is shown. A withheld one returns before isLoaded is set, so it
    // sends no impression and schedules no description.
    if (status && !Config::isAccessable(*status, Config::userType, StoryID)) {
        m_isWithheld = true;
        setVisible(false);
        emit withheld();
        return;
    }
    // Only a card that was hidden by the branch above is shown again; one hidden by other code
    // stays hidden.
    if (std::exchange(m_isWithheld, false))
        setVisible(true);

    storyData = story;
    updatedDate = Fields::Int64(story, "updatedAt").value_or(0);
    nameText = Fields::TextOrEmpty(story, Config::Name);
    descriptionText = Fields::TextOrEmpty(story, Config::Story_Desciption);
    Invoke("ShowDescriptionTest", descriptionDelay, [this] { ShowDescriptionTest(); });
    storyCategories = Fields::StringList(story, Config::Categories).value_or(QStringList());
    if (categoryItem && !storyCategories.isEmpty())
        categoryItem->SetData(storyCategories.first());
    if (loadImageOnLoad)
        LoadImages();

    // Has to precede SendImpression, which does nothing while this is false.
    isLoaded = true;
    emit loaded();
    SendImpression();
}

void StoryItem::ShowProgress(const StoryProgress& progress)
{
    storyProgress = progress;
    // With no episode counted, the texts and the fill stay as they are.
    if (progress.episodesCounted == 0)
        return;
    totalEpisodesText = QString::number(progress.episodesCounted) + " Episodes";
    UpdateNotificationTextWithEpisodeComplete(progress.episodesCounted, progress.completedEpisodes);
    // A story read through says "Read Again" whatever its fill; otherwise a fill of 0.4 gives
    // "Continue" and 0 gives "Start".
    continueText = progress.isReadThrough ? "Read Again" : progress.fill > 0 ? "Continue" : "Start";
    AppManager::Instance()->storyiesProgress[StoryID] = progress.Percent();
    if (progressImage != progress.fill) {
        progressImage = progress.fill;
        emit fillChanged();
    }
}

// A finished story gets -1. Otherwise the weight rises with the fill and with the weights of the
// story's genres; before either read has answered it comes to 0.
void StoryItem::CalculateeWeight()
{
    if (progressImage >= 1) {
        weight = -1;
        return;
    }
    weight = qCeil(progressImage * Config::StoryCompleteWeight);
    for (const QString& genre : std::as_const(storyCategories))
        weight += AppManager::Instance()->categoriesWeight.value(genre);
}

void StoryItem::OnVisibleToPlayer()
{
    isVisiblToPlayer = true;
    SendImpression();
}

void StoryItem::LoadImages()
{
    const QString folder = Paths::Story(StoryID) + '/';
    thumbnail = folder + Config::GetIconName(Config::IconType(iconType.value()));
    nameImage = folder + Config::NameImage;
}

// Runs when the story loads and when the card comes into view, and passes its guard once both have
// happened. The list of reported stories is kept in AppManager, so a second card of the same story
// sends no second event.
void StoryItem::SendImpression()
{
    if (!isLoaded || !isVisiblToPlayer)
        return;
    LoadImages();
    QStringList& reported = AppManager::Instance()->storyImpressionList;
    if (reported.contains(StoryID.value()))
        return;
    reported.append(StoryID);
    EventsManager::ImpressionEvent(nameText, StoryID);
}

void StoryItem::UpdateNotificationText()
{
    if (viewedEpisodes > 0)
        UpdateNotificationTextWithEpisodeComplete(Fields::Int(storyData, Config::TotalEpisodes).value_or(0),
                                                  viewedEpisodes);
}

void StoryItem::UpdateNotificationTextWithEpisodeComplete(int totalEpisodes, int completed)
{
    // With 10 episodes and 7 completed the badge reads 3; with all 10 completed it is empty.
    notificationText = completed < totalEpisodes ? QString::number(totalEpisodes - completed) : QString();
}

void StoryItem::OnSelectStory()
{
    // The resume point is handed on even while the story document is still missing; only the cover
    // page has to wait for it.
    storyProgress.HandOff(StoryID);
    if (!storyData)
        return;
    StoryCoverMenu::Open(*storyData, progressImage);
    for (const QString& genre : std::as_const(storyCategories)) {
        FirestoreManager::UpdateCategoryWeightFortStoryCoverView(Config::UserID, genre);
        AppManager::Instance()->UpdateCategoryWeight(genre, Config::CoverPageWeight);
    }
}

void StoryItem::OnContinue()
{
    // The handoff comes before OpenReader, which checks the reading position in AppState.
    storyProgress.HandOff(StoryID);
    AppState::currentEpisodeName.clear();
    AppState::currentStoryName = nameText;
    OpenReader();
}

void StoryItem::OnContinueFromEndsScreen()
{
    OnContinue();
    AppManager::ContinueToNextStory();
}

// Unlike OnSelectStory, this leaves the genre weights and the resume point alone.
void StoryItem::ShowStoryCover()
{
    AppState::storyProgress = progressImage;
    if (storyData)
        StoryCoverMenu::Open(*storyData, progressImage);
}

} // namespace Zintu
