#pragma once

#include "core/storage/ImageViewer.h"
#include "discovery/cards/StoryItem.h"
#include "discovery/cover/EpisodeItem.h"
#include "reader/chat/ReadingScreen.h"

namespace Zintu {

/// The chat reader's end panel. It is filled while the episode loads, and showing it completes the episode.
class EpisodeEndScreen : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(EpisodeEndScreenBase)
    SHOWN(QString, storyId)
    SHOWN(QString, episodeNameText)
    SHOWN(QString, episdeNumberText)
    SHOWN(bool, hasNextEpisode)
    SHOWN(bool, likeToggle)
    SHOWN(bool, showsLike) // The stored like is known.
    SHOWN(QString, commentInput)
    SHOWN(bool, showsCommentBox)
    WIRED(Zintu::ReadingScreen, readingScreen)
    WIRED(Zintu::ImageViewer, episodeIcon)
    WIRED(Zintu::ImageViewer, storyImage)
    WIRED(Zintu::EpisodeItem, nextEpisode)
    WIRED(Zintu::StoryItem, nextStory)
    WIRED(QQuickItem, loginMenu)

public:
    /// For the episode at the reading position.
    Q_INVOKABLE void SetData();

    Q_INVOKABLE void OnHomePress();
    Q_INVOKABLE void SharePress();
    Q_INVOKABLE void CommentPress() { showsCommentBox = !showsCommentBox; }
    /// Posts what was typed as a review of the story.
    Q_INVOKABLE void AddComment();
    /// The change is written when the panel is left.
    Q_INVOKABLE void Like(bool isOn);

    Q_INVOKABLE void ShowLoginMenu();
    Q_INVOKABLE void OnSignedIn();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowWhatFollows(const DocumentList& episodes);
    void FindNextStory();
    void OfferStory(const QStringList& candidates);
    void LoadLike();
    bool IsSignInDue() const;

    OpenEpisode m_episode;
    bool likeStatus = false; ///< As it is stored.
    bool m_hasTouchedLike = false;
};

} // namespace Zintu
