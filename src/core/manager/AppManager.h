#pragma once

#include "config/AppState.h"
#include "platform/runtime/SceneComponent.h"
#include "platform/runtime/Singleton.h"

namespace Zintu {

class AlertPopup;
class DatePicker;

/// What the screens of one scene share: start-up, the version check, the bad-words list, sharing, the new-user
/// funnel and the dialog templates. What outlives the scene is in its base `AppState`.
class AppManager : public Zintu::SceneComponent, public Singleton<AppManager>, public AppState {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppManagerBase)
    SHOWN(bool, deleteAll) // Clears the preferences at start.
    WIRED(QQuickItem, loadingScreen)
    WIRED(QQmlComponent, updatePopup)
    WIRED(QQmlComponent, alertPopup)
    WIRED(QQmlComponent, datePicker)

public:
    /// Opens the forced-update dialog when a newer version is published, and else lifts the start-up cover.
    void CheckForUpdate();
    void ShowUpdateAlert();

    // Fresh dialogs above the scene, for the caller to `Show`.
    AlertPopup* NewAlertPopup();
    DatePicker* NewDatePicker();

    bool HasBadWord(const QString& comment) const;

    void SetCategoryWeight(const QString& categoryID, int weight);
    void UpdateCategoryWeight(const QString& categoryID, int weight);

    /// Notes a story's percentage, and returns the highest of all.
    int GetMaxStoryProgress(const QString& storyID, int percent);
    int GetTotalStartedStories() const;
    int GetTotalCompletedStories() const;

    // The new-user funnel.
    static void StarEpisode();
    static void CompleteEpisode();
    static void ContinueEpisode();
    static void ContinueToNextStory();

    static void UpdateBrazeDataForSkippedUser();

    void ShareStory();
    void ShareEpisode();
    static void ShareLink(QString link);

    QHash<QString, int> storyiesProgress;
    QHash<QString, int> categoriesWeight;
    QStringList storyImpressionList;
    QStringList featuredStoriesArray;
    QString BadWords;

signals:
    void categoriesWeightChanged();
    /// Whoever makes the invite link hands it to `ShareLink`. For a whole story the last two are empty.
    void shareLinkRequested(const QString& storyID, const QString& seasonID, const QString& episodeID);

protected:
    void OnStart() override;

private:
    void LoadModratorFile();
};

} // namespace Zintu
