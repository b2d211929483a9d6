/*
 * Fills the end of an e-book page from three separate reads started together: the season's
 * episodes, the user's like and the comments. The answers may come in any order, so each fills
 * only its own part. When the season is over, the list of episodes leads to two more reads, for
 * the author and the author's other stories.
 */
#include "reader/endscreen/Ebook_EpisodeEnd.h"

#include "analytics/EventsManager.h"
#include "community/users/UserDocument.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "platform/runtime/Markup.h"
#include "reader/endscreen/NextEpisode.h"

namespace Zintu {

void Ebook_EpisodeEnd::SetData(const QString& storyId, const QString& seasonId, const QString& episodeId,
                               const DocumentMap& episodedata, const DocumentMap& storydata)
{
    StoryID = storyId;
    SeasonID = seasonId;
    EpisodeID = episodeId;
    episodeData = episodedata;
    storyData = storydata;
    likeCountText = Fields::TextOrEmpty(episodeData, Config::Story_Likes);
    // Kept as a number beside the text so that OnLike can count from it; a missing count is 0.
    likesCount = Fields::Int(episodeData, Config::Story_Likes).value_or(0);

    FirestoreManager::GetEpisodesOfSeason(StoryID, SeasonID,
                                          Tie([this](const DocumentList& episodes) { ShowWhatFollows(episodes); }));
    FirestoreManager::GetUserEpisodeLikeStatus(StoryID, SeasonID, EpisodeID,
                                               Tie([this](const MaybeDocument& record) { ShowLike(record); }));
    LoadEndComments();
}

void Ebook_EpisodeEnd::OnLike()
{
    // The first tap on an unliked episode showing 7 gives 8 and sends 1; a second tap gives 7 and
    // sends -1. The display doesn't wait for the write.
    likeFill = !likeFill;
    const int change = likeFill ? 1 : -1;
    likesCount += change;
    likeCountText = QString::number(likesCount);
    FirestoreManager::UpdateEpisodeLikes(Config::UserID, StoryID, SeasonID, EpisodeID, change);
    if (likeFill)
        EventsManager::HeartEvent(Fields::TextOrEmpty(storyData, Config::Name), StoryID,
                                  Fields::TextOrEmpty(episodeData, Config::Name), EpisodeID);
}

void Ebook_EpisodeEnd::ViewAllComments()
{
    commentsScreen->Show(Tie([this] { BeckFromComments(); }));
    commentsScreen->setVisible(true);
}

void Ebook_EpisodeEnd::BeckFromComments()
{
    commentsScreen->commentsHandler->Clean();
    commentsScreen->setVisible(false);
    LoadEndComments();
}

void Ebook_EpisodeEnd::ShowWhatFollows(const DocumentList& episodes)
{
    const NextEpisode next = FindNextEpisode(episodes, EpisodeID);
    episdeNumberText = next.numberText;
    if (next.episode)
        return nextEpisode->SetData(StoryID, SeasonID, *next.episode);

    const QString creator = Fields::TextOrEmpty(storyData, "creator");
    // A missing next episode alone isn't enough: the season must be over, or authorId stays empty.
    if (!next.isSeasonOver || creator.isEmpty())
        return;
    authorId = creator;
    FirestoreManager::GetCreatorStories(creator,
                                        Tie([this](const DocumentList& stories) { ShowOtherStories(stories); }));
    FirestoreManager::GetUserData(creator, Tie([this](const MaybeDocument& author) { ShowAuthor(author); }));
}

void Ebook_EpisodeEnd::ShowOtherStories(const DocumentList& stories)
{
    QStringList others;
    for (const DocumentMap& story : stories)
        others.append(Fields::Id(story));
    others.removeAll(StoryID);
    storiesListViewer->SetData(others);
}

void Ebook_EpisodeEnd::ShowAuthor(const MaybeDocument& author)
{
    if (!author)
        return;
    authorNameText = UserDocument::FullName(author);
    authorImage = UserDocument::PicturePath(author, Config::ProfileImage);
    // The title is rich text, so a name with "<" in it would otherwise be taken for a tag.
    storiesListViewer->titleText = "Other stories from <i>" + Markup::Escape(authorNameText) + "</i>";
}

void Ebook_EpisodeEnd::ShowLike(const MaybeDocument& record)
{
    // No record reads as not liked. It is set before isLikeKnown, so the heart appears in its
    // right state.
    likeFill = Fields::Int(record, Config::Story_Likes) == 1;
    isLikeKnown = true;
}

void Ebook_EpisodeEnd::LoadEndComments()
{
    const QString path = Paths::Below(Paths::Episode(StoryID, SeasonID, EpisodeID), Config::Story_reviews);
    // The comments screen is only given the path here; the list at the page's end loads at once.
    commentsScreen->commentsHandler->loadPath = path;
    endCommentsHandler->loadPath = path;
    endCommentsHandler->Load();
}

} // namespace Zintu
