#pragma once

#include "discovery/cards/StoryItem.h"

#include <QSet>

namespace Zintu {

/// One card for each story of a list, the last updated first, and in a personalised list the best suited.
/// It sorts when something has changed, and at most once in a frame.
class StoryListViewer : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, titleText) // Rich text.
    SHOWN(bool, isPersonalized)
    SHOWN(bool, isReversedList)
    SHOWN(bool, orderByUpdateDate, true) // Off for a list whose given order says something.
    SHOWN(int, count)
    SHOWN(int, shownCount) // Of the cards that pass the filter.
    SHOWN(bool, isFilled)  // It has been given its stories, so that a list of none may say so.
    WIRED(QQuickItem, parentContent)
    WIRED(QQmlComponent, storyItemPrefab)

public:
    using Filter = std::function<bool(const StoryItem&)>;

    /// From a document with `name` and `stories`. A stack takes the stories in reverse, so the first lies on top.
    void SetData(const DocumentMap& data, bool isStack);
    void SetData(const QStringList& storiesList);
    void LoadWithDelay(const DocumentMap& data, bool isStack, double time);
    void Clean();

    /// Shows only the cards that pass, also of those whose story arrives later. An empty filter shows all.
    void SetFilter(Filter filter);
    void SortBuyUpdatedDate();
    void SortByPersonalize();
    void MakeItToTop(const QString& id);

    QStringList ToStoryIDArray() const;
    /// Opens the reviews of a story, if it has a card here.
    bool SelectStory(const QString& id);
    /// How far from the top of a stack lies the story of the cover page.
    int GetIndexOfCurrentStory() const;
    /// In a personalised stack, brings that story to the front.
    Q_INVOKABLE void ResetLayout();
    void UpdateNewEpisodesNotification(const QString& storyID, int viewed);

    QList<StoryItem*> storyItems;

signals:
    /// The cards or their order have changed.
    void arranged();

protected:
    void OnCreate() override;

private:
    void AddCard(const QString& storyID);
    void RemoveCard(StoryItem* card);
    StoryItem* CardOf(const QString& storyID) const;
    void ApplyFilter(StoryItem* card);
    void RequestSort();
    void SortAsDue();
    void PlaceCards();

    Filter m_filter;
    QSet<const StoryItem*> m_shownCards;
    Clock::Ticket m_nextSort;
    bool m_isDateSortDue = false;
};

} // namespace Zintu
