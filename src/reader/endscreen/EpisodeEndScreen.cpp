/*
 * Runs the panel at an episode's end in two stages. SetData notes the episode and requests what
 * the panel will offer: the next episode, or another story once the season is over, and the user's
 * like. OnEnable, when the panel opens, reports the completion, may start the next episode or
 * schedule the login menu, and saves the progress. Taps on the like only change likeToggle;
 * OnDisable compares it with likeStatus, the stored state, and sends the difference, if there is
 * one.
 */
#include "reader/endscreen/EpisodeEndScreen.h"

#include "analytics/EventsManager.h"
#include "community/users/UserState.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "core/manager/AppManager.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "platform/services/Services.h"
#include "reader/Leaving.h"
#include "reader/endscreen/NextEpisode.h"
#include "reader/haptics/VibrationHandler.h"

namespace Zintu {

namespace {

const QString loginMenuCall = QStringLiteral("ShowLoginMenu");
constexpr double loginMenuDelay = 1;
constexpr int signInEpisode = 2;
// Any fill above 0 keeps an episode opened from here from counting as the story's start.
constexpr double startedStoryProgress = 0.1;

} // namespace

void EpisodeEndScreen::SetData()
{
    m_episode = OpenEpisode::AtReadingPosition();
    storyId = m_episode.StoryID;
    const QString cover = Paths::Story(m_episode.StoryID) + '/' + Config::Cover;
    episodeIcon->LoadTextureFromURLWithOptionalURL(m_episode.Path() + '/' + Config::Icon, cover);
    storyImage->LoadTextureFromURL(cover);

    FirestoreManager::GetEpisodesOfSeason(m_episode.StoryID, m_episode.SeasonID,
                                          Tie([this](const DocumentList& episodes) { ShowWhatFollows(episodes); }));
    LoadLike();
}

void EpisodeEndScreen::ShowWhatFollows(const DocumentList& episodes)
{
    const NextEpisode next = FindNextEpisode(episodes, m_episode.EpisodeID);
    episdeNumberText = next.numberText;
    // Autoplay in OnEnable depends on this, so SetData has to have its answer by the time the
    // panel opens.
    hasNextEpisode = next.episode.has_value();
    if (next.episode)
        nextEpisode->SetData(m_episode.StoryID, m_episode.SeasonID, *next.episode);
    else if (next.isSeasonOver)
        FindNextStory();
}

void EpisodeEndScreen::FindNextStory()
{
    // A list already in memory saves the read; otherwise the featured entry is looked up among the
    // library's lists.
    if (const QStringList& featured = AppManager::Instance()->featuredStoriesArray; !featured.isEmpty())
        return OfferStory(featured);

    FirestoreManager::GetLibraryStories(Tie([this](const DocumentList& lists) {
        const auto featured = std::ranges::find(lists, Config::Explose_Featured, Fields::Id);
        if (featured == lists.end())
            qWarning() << "There are no featured stories to offer";
        else
            OfferStory(Fields::StringList(*featured, Config::Stories_Ref).value_or(QStringList()));
    }));
}

void EpisodeEndScreen::OfferStory(const QStringList& candidates)
{
    // With story B open, the candidates B, C, D offer C. If B is the only one, nextStory is left
    // as it was.
    const auto other = std::ranges::find_if(candidates, [this](const QString& id) { return id != m_episode.StoryID; });
    if (other != candidates.end())
        nextStory->SetData(*other);
}

void EpisodeEndScreen::LoadLike()
{
    // The user is noted at the time of the request: an answer for the account that was in use
    // before a sign-in is discarded.
    const auto show = [this, userID = Config::UserID](const MaybeDocument& record) {
        if (userID != Config::UserID)
            return;
        likeStatus = Fields::Int(record, Config::Story_Likes) == 1;
        // An early tap outlives the answer, while likeStatus still takes the stored value. A tap
        // to like what is already liked thus sends nothing on closing.
        if (!m_hasTouchedLike)
            likeToggle = likeStatus;
        showsLike = true;
    };
    FirestoreManager::GetUserEpisodeLikeStatus(m_episode.StoryID, m_episode.SeasonID, m_episode.EpisodeID, Tie(show));
}

void EpisodeEndScreen::OnEnable()
{
    // A link or a card opens the episode without knowing these names.
    m_episode.StoryName = readingScreen->storyNameText;
    episodeNameText = m_episode.EpisodeName = readingScreen->EpisodeName;

    VibrationHandler::Instance()->Stop();
    EventsManager::EpisodeCompleteEvent(m_episode.StoryName, m_episode.StoryID, m_episode.EpisodeName,
                                        m_episode.EpisodeID);
    AppState::storyProgress = startedStoryProgress;
    if (hasNextEpisode && AppState::AutoPlayNextEpisode())
        nextEpisode->OnSelectFromeEndScreen();
    AppManager::CompleteEpisode();
    if (IsSignInDue())
        Invoke(loginMenuCall, loginMenuDelay, [this] { ShowLoginMenu(); });
    readingScreen->SaveProgress();
}

void EpisodeEndScreen::OnDisable()
{
    // Closing the panel within the second of delay keeps the login menu from appearing afterwards.
    CancelInvoke(loginMenuCall);
    // The exchange makes the toggle the new stored state and compares the old one with it. On and
    // off again sends nothing, and reopening the panel doesn't send the same like twice.
    if (std::exchange(likeStatus, likeToggle) == likeToggle)
        return;
    FirestoreManager::UpdateEpisodeLikes(Config::UserID, m_episode.StoryID, m_episode.SeasonID, m_episode.EpisodeID,
                                         likeToggle ? 1 : -1);
    if (likeToggle)
        EventsManager::HeartEvent(m_episode.StoryName, m_episode.StoryID, m_episode.EpisodeName, m_episode.EpisodeID);
}

bool EpisodeEndScreen::IsSignInDue() const
{
    // Both tests ask for exactly 2, so a count or an index of 3 doesn't bring up the menu.
    const bool isFunnelThere = AppState::newuser && AppState::episodeCountForNewUser == signInEpisode;
    return !AppState::IsLoggedIn && (isFunnelThere || readingScreen->currentEpisodeIndex == signInEpisode);
}

void EpisodeEndScreen::ShowLoginMenu()
{
    // Drops the delayed call if the menu is opened sooner by other means, so it isn't shown and
    // reported twice.
    CancelInvoke(loginMenuCall);
    loginMenu->setVisible(true);
    EventsManager::NUXRegisterEvent(AppState::isOrganicUser, m_episode.StoryID, Config::UserID,
                                    EventsManager::nux_reg_start);
}

void EpisodeEndScreen::OnSignedIn()
{
    UserState::Restore([] {});
    LoadLike(); // The account may like the episode already.
}

void EpisodeEndScreen::OnHomePress()
{
    LeaveForMenu([](const Notice& onSaved) { Notify(onSaved); }); // It was saved when the panel opened.
}

void EpisodeEndScreen::SharePress()
{
    AppManager::Instance()->ShareEpisode();
    EventsManager::ShareEvent(m_episode.StoryName, m_episode.StoryID, m_episode.EpisodeName, m_episode.EpisodeID);
}

void EpisodeEndScreen::AddComment()
{
    const QString text = commentInput;
    if (text.trimmed().isEmpty())
        return;
    if (AppManager::Instance()->HasBadWord(text))
        return Alert("Failed", "Your comment has some bad words");

    showsCommentBox = false;
    const auto giveBack = Tie([this, text] {
        // If the box was reopened meanwhile, it may hold a new comment, which the failed one must
        // not overwrite.
        if (!showsCommentBox)
            commentInput = text;
        showsCommentBox = true;
    });
    FirestoreManager::AddComment(m_episode.StoryID, text, [giveBack](bool succeeded) {
        if (succeeded)
            return;
        giveBack();
        Alert("Failed", "Your comment could not be posted. Please try again.");
    });
}

void EpisodeEndScreen::Like(bool isOn)
{
    m_hasTouchedLike = true;
    likeToggle = isOn;
}

} // namespace Zintu
