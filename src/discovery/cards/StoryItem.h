#pragma once

#include "config/Config.h"
#include "data/progress/StoryProgress.h"
#include "discovery/genres/CategoryItem.h"
#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// A story's card: what the story is, how far the user has read it, and the ways into it.
class StoryItem : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(StoryItemBase)

public:
    /// `Config::IconType`, where QML can name it.
    enum class IconType { ICON, RECT, RECT2X, COVER };
    Q_ENUM(IconType)

    SHOWN(Zintu::StoryItem::IconType, iconType)
    SHOWN(bool, loadImageOnLoad) // Else the pictures wait until the card is in view.
    WIRED(Zintu::CategoryItem, categoryItem)

    SHOWN(QString, StoryID)
    SHOWN(QString, thumbnail) // This and `nameImage` are storage paths.
    SHOWN(QString, nameImage)
    SHOWN(QString, nameText)
    SHOWN(QString, descriptionText)
    SHOWN(bool, showsDescription)
    SHOWN(QString, continueText)
    SHOWN(QString, totalEpisodesText)
    SHOWN(QString, notificationText) // The unread badge, hidden while empty.
    SHOWN(qreal, progressImage)
    SHOWN(bool, isLoaded)
    SHOWN(bool, isVisiblToPlayer)

public:
    void SetData(const QString& storyID);
    /// Reads the story and the user's progress again, and shows what changed in place of what is shown.
    void ReadAgain();

    bool HasCategory(const QString& category) const { return storyCategories.contains(category); }
    bool IsNameHasString(const QString& str) const { return nameText.value().contains(str, Qt::CaseInsensitive); }
    void CalculateeWeight();

    Q_INVOKABLE void OnVisibleToPlayer();
    /// Counts the unread episodes by `viewedEpisodes`, in place of the user's progress.
    Q_INVOKABLE void UpdateNotificationText();
    void UpdateNotificationTextWithEpisodeComplete(int totalEpisodes, int completed);
    void HideNotfication() { notificationText = QString(); }

    // Taps in the menu scene.
    Q_INVOKABLE void OnSelectStory();
    Q_INVOKABLE void OnContinue();
    Q_INVOKABLE void OnSelectStoryFromHomeExplore() { emit featureRequested(StoryID); }
    // Taps in the reading scene.
    Q_INVOKABLE void OnContinueFromEndsScreen();
    Q_INVOKABLE void ShowStoryCover();

    MaybeDocument storyData;
    QStringList storyCategories;
    StoryProgress storyProgress; ///< With the resume point.
    int weight = 0;
    qint64 updatedDate = 0;
    int siblingIndex = 0;
    int viewedEpisodes = -1;

signals:
    void loaded();
    /// The story is not for this user, and the card has hidden itself.
    void withheld();
    void fillChanged();
    void featureRequested(const QString& storyID);

private:
    void Loaded(const DocumentMap& story);
    void ShowProgress(const StoryProgress& progress);
    void ShowDescriptionTest() { showsDescription = true; }
    void LoadImages();
    void SendImpression();

    bool m_isWithheld = false;
};

} // namespace Zintu
