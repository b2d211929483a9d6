#pragma once

#include "core/scrolling/ScrollRectLatestStory.h"
#include "discovery/home/HomeScreenLayout.h"
#include "discovery/home/LibraryScreen.h"
#include "discovery/home/PullToRefresh.h"

namespace Zintu {

/// The home screen: the featured stories, the user's reading list and the library. It also routes push messages.
class HomeExploreMenu : public Zintu::LibraryScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(HomeExploreMenuBase)
    WIRED(Zintu::StoryListViewer, featuredStoriesListViewer)
    WIRED(Zintu::StoryListViewer, featuredStoriesCoverListViewer)
    WIRED(Zintu::StoryListViewer, mystoryListViewer)
    WIRED(Zintu::ScrollRectLatestStory, libraryScrollView)
    WIRED(Zintu::HomeScreenLayout, homeScreenLayout)
    WIRED(Zintu::PullToRefresh, pullToRefresh)
    WIRED(Zintu::DeepLinkStory, deepLinkStory)

    SHOWN(QString, categoryMenuText, "Genres")
    SHOWN(qreal, loadingSeconds)
    SHOWN(bool, loadingScreen)
    SHOWN(bool, showsFeatured)
    SHOWN(bool, showsMyStories)
    SHOWN(bool, showsGenres, true)

public:
    Q_INVOKABLE void SetCurrentFeatureStory(const QString& id);
    Q_INVOKABLE void Refresh();
    void FetchMyStories();

signals:
    // A push message leads to an activity feed.
    void ownFeedRequested();
    void feedRequested(const QString& userID);

protected:
    void OnStart() override;

private:
    void LoadData();
    /// Draws again what the server has since changed, once it answers after a silence.
    void CatchUp();
    void FetchExploreDocuments();
    void OnLibraryStoresLoaded(const DocumentList& list);
    void ShowFeatured(const DocumentMap& featured);
    void ShowMyStories(const DocumentList& records);
    void UpdateLayout(bool val);
    void PutFeaturedOnTop();
    void HideLoadingScreen();
    void RoutePushPath();

    DocumentList m_sections;    ///< As last drawn.
    DocumentList m_readingList; ///< As last drawn.
    bool isManuallySelected = false;
    QString m_selectedStoryID;
};

} // namespace Zintu
