#pragma once

#include "core/layout/FoldableText.h"
#include "core/tabs/Tabs.h"
#include "discovery/cover/EpisodeListViewer.h"
#include "discovery/cover/SeasonsMenu.h"
#include "discovery/cover/StoryCoverCreatorPanel.h"

namespace Zintu {

/// The page of one story, in the menu and as the reader's about box. Its button opens the reading position as it
/// stands.
class StoryCoverMenu : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(StoryCoverMenuBase)
    SHOWN(bool, isReadscreen)
    WIRED(Zintu::Tabs, tabesBar)
    WIRED(Zintu::Tab, episodesTab)
    WIRED(Zintu::SeasonsMenu, seasonsMenu)
    WIRED(Zintu::EpisodeListViewer, episodeListViewer)
    WIRED(Zintu::StoryCoverCreatorPanel, creatorPanel)
    WIRED(Zintu::FoldableText, descriptionText)

    SHOWN(QString, storyImage) // A storage path.
    SHOWN(QString, storyNameText)
    SHOWN(QString, viewCountText)
    SHOWN(QString, likeCountText)
    SHOWN(QString, reviewsCountText)
    SHOWN(QString, continueText)
    SHOWN(QString, followButtonText)
    SHOWN(QString, selectSeasonText)
    SHOWN(QString, noEpisodesText) // Why there are no rows, once that is known.
    SHOWN(qreal, progressImage)
    SHOWN(bool, isLiked)
    SHOWN(bool, isFollowing)
    SHOWN(bool, showsLikeButton)
    SHOWN(bool, showsReviewButtons)
    SHOWN(bool, showsTabs)

public:
    /// The page of the open scene, if it has one.
    static StoryCoverMenu* Current();
    /// Shows a story on that page.
    static void Open(const DocumentMap& data, double progress);

    void SetData(const DocumentMap& data, double progress);
    Q_INVOKABLE void Back();
    /// Hides the page without cleaning it.
    Q_INVOKABLE void Close() { setVisible(false); }
    void Clean();

    Q_INVOKABLE void OnContinueSelect();
    Q_INVOKABLE void OnContinueFromReadinScreen() { OnContinueSelect(); }
    Q_INVOKABLE void SeasonSelect() { seasonsMenu->setVisible(true); }
    Q_INVOKABLE void ShowReviews();
    Q_INVOKABLE void Share();
    /// The change is written when the page is left.
    Q_INVOKABLE void Like();
    Q_INVOKABLE void OnFollowPress();

    // For the season picker.
    void SetTotalEpisodes(int total);
    void OnSelectedSeason(const SeasonItem* seasonItem);
    void InitEpisodes(const QString& storyID, const QString& seasonID, const DocumentList& list);
    void OnEpisodesUnavailable();

    QString ID;
    DocumentMap storyData;

signals:
    /// The page shows a story anew: time to fetch its reviews.
    void opened();
    void closed();
    /// The tabs should fill the page.
    void tabsWanted();
    /// The user's list of followed stories has changed.
    void followChanged();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowStory(const DocumentMap& data);
    void ShowProgress(double progress);
    /// Draws again what the server has since changed, once it answers after a silence.
    void CatchUp();
    void LoadCounts();
    void ShowCounts(const DocumentMap& story);
    void LoadLike(const DocumentMap& story);
    void ShowLike(const MaybeDocument& record);
    void CountLike();
    void SaveLike();
    void LoadFollowing();
    void ReadFollowingAgain();
    void ShowFollowing(bool following);
    void WaitForFollowing();

    bool likeInitialStatus = false;
    int likeCount = 0;
    bool isDone = true; ///< No follow request is under way.
    int m_followPresses = 0;
    bool m_isOpening = false;
};

} // namespace Zintu
