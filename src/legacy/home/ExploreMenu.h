#pragma once

#include "data/progress/StoryProgress.h"
#include "discovery/home/LibraryScreen.h"
#include "discovery/home/PullToRefresh.h"

namespace Zintu::Legacy {

/// The explore screen: one featured story with its counts and its own resume point, above the library.
class ExploreMenu : public Zintu::LibraryScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExploreMenuBase)
    WIRED(Zintu::PullToRefresh, pullToRefresh)
    SHOWN(QString, storyImage) // A storage path; empty while no story is featured.
    SHOWN(QString, storyNameText)
    SHOWN(QString, viewCountText)
    SHOWN(QString, likeCountText)
    SHOWN(QString, reviewsCountText)
    SHOWN(QString, continueText)
    SHOWN(qreal, progressImage)
    SHOWN(bool, showsProgress)

public:
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void OnContinue();
    void SetFeaturedStory(const DocumentMap& data);
    /// Reads the featured story's counts again.
    void UpdataData();

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    /// Draws again what the server has since changed, once it answers after a silence.
    void CatchUp();
    void OnLoaded(const DocumentList& sections);
    /// In place of what was drawn, where it has changed.
    void ShowSections(const DocumentList& sections, bool isCatchUp);
    void ShowFeatured(const DocumentMap& story);
    void ShowCounts(const DocumentMap& story);
    void ShowProgress(const StoryProgress& progress);

    QString featuredStoryID;
    DocumentList m_sections; ///< As last drawn.
    StoryProgress m_progress;
};

} // namespace Zintu::Legacy
