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
    void OnStart() override { Refresh(); }
    void OnEnable() override;

private:
    void OnLoaded(const DocumentList& sections);
    void ShowCounts(const DocumentMap& story);
    void ShowProgress(const StoryProgress& progress);

    QString featuredStoryID;
    StoryProgress m_progress;
};

} // namespace Zintu::Legacy
