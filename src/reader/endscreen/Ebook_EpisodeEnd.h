#pragma once

#include "community/comments/CommentsScreen.h"
#include "community/profile/OtherUserProfileMenu.h"
#include "discovery/cover/EpisodeItem.h"
#include "discovery/lists/StoryListViewer.h"

namespace Zintu {

/// What follows an e-book episode's text: its like and comments, and the next episode or the author's other stories.
class Ebook_EpisodeEnd : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(Ebook_EpisodeEndBase)
    SHOWN(QString, likeCountText)
    SHOWN(bool, likeFill)
    SHOWN(bool, isLikeKnown)         // Until then there is no heart to tap.
    SHOWN(QString, episdeNumberText) // Empty without a next episode.
    SHOWN(QString, authorId)         // Empty before the season's last episode.
    SHOWN(QString, authorNameText)
    SHOWN(QString, authorImage) // A storage path.
    WIRED(Zintu::CommentsHandler, endCommentsHandler)
    WIRED(Zintu::CommentsScreen, commentsScreen)
    WIRED(Zintu::EpisodeItem, nextEpisode)
    WIRED(Zintu::StoryListViewer, storiesListViewer)
    WIRED(Zintu::OtherUserProfileMenu, creatorProfile)

public:
    void SetData(const QString& storyId, const QString& seasonId, const QString& episodeId,
                 const DocumentMap& episodedata, const DocumentMap& storydata);

    Q_INVOKABLE void OnLike();
    Q_INVOKABLE void ViewAllComments();
    void BeckFromComments();
    Q_INVOKABLE void AboutAuthor() { creatorProfile->LoadUserData(authorId); }

private:
    void ShowWhatFollows(const DocumentList& episodes);
    void ShowOtherStories(const DocumentList& stories);
    void ShowAuthor(const MaybeDocument& author);
    void ShowLike(const MaybeDocument& record);
    void LoadEndComments();

    QString StoryID;
    QString SeasonID;
    QString EpisodeID;
    DocumentMap episodeData;
    DocumentMap storyData;
    int likesCount = 0;
};

} // namespace Zintu
